// The open-file dialogs of the avatar, sound and web-page media choices, and
// the platform's standard folders.
#include "utils/QtWidgetUtils.h"

#include "scl/base/QtText.h"

#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinLS.h"
#include "scl/base/Image.h"
#include "scl/base/Resizer.h"
#include "scl/ui/Window.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

namespace
{

class CQtFileChooser : public IFileChooser
{
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                         const QString& selectedFilter) override
    {
        QString selected = selectedFilter;
        return QFileDialog::getOpenFileName(parent, caption, folder, filter, &selected);
    }
};

// GUI thread only, like the dialogs.
std::shared_ptr<IFileChooser> s_chooser;
QString s_lastAvatarFolder;
QString s_lastMediaFolder;

IFileChooser& chooser()
{
    if (!s_chooser)
        s_chooser = std::make_shared<CQtFileChooser>();
    return *s_chooser;
}



QWidget* dialogParent(scl::IWindow* window)
{
    return window != nullptr ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

bool firstLocation(QStandardPaths::StandardLocation location, QString& folder)
{
    const QStringList folders = QStandardPaths::standardLocations(location);
    if (folders.isEmpty())
        return false;
    folder = folders.first();
    return true;
}

bool lastLocation(QStandardPaths::StandardLocation location, QString& folder)
{
    const QStringList folders = QStandardPaths::standardLocations(location);
    if (folders.isEmpty())
        return false;
    folder = folders.last();
    return true;
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// "video/mp4" wants exactly that type (or one derived from it), "image/*"
// or "image" any image. The content decides, not only the name.
bool mediaTypeMatches(const QString& path, const QString& requested)
{
    const QString wanted = requested.trimmed().toLower();
    if (wanted.isEmpty())
        return true;
    // By content: a renamed file is not taken for what its name says.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent);
    const QString actual = type.name().toLower();
    const int slash = wanted.indexOf(QLatin1Char('/'));
    if (slash < 0 || wanted.mid(slash + 1) == QLatin1String("*") || wanted.mid(slash + 1).isEmpty())
    {
        const QString group = (slash < 0 ? wanted : wanted.left(slash)) + QLatin1Char('/');
        return actual.startsWith(group);
    }
    return actual == wanted || type.inherits(wanted);
}

} // namespace

void setFileChooser(std::shared_ptr<IFileChooser> chooser)
{
    s_chooser = std::move(chooser);
}

void resetChooserFolders()
{
    s_lastAvatarFolder.clear();
    s_lastMediaFolder.clear();
}

bool documentsFolder(QString& folder)
{
    return firstLocation(QStandardPaths::DocumentsLocation, folder);
}

bool documentsFolder(CStringUtf8& folder)
{
    QString found;
    if (!documentsFolder(found))
        return false;
    folder = scl::fromQString(found);
    return true;
}

bool picturesFolder(QString& folder)
{
    return lastLocation(QStandardPaths::PicturesLocation, folder);
}

bool picturesFolder(CStringUtf8& folder)
{
    QString found;
    if (!picturesFolder(found))
        return false;
    folder = scl::fromQString(found);
    return true;
}

bool chooseAvatarImage(scl::IWindow* window, const gui::CSkinLS& strings, scl::CImage& image)
{
    const QString firstFilter = scl::toQString(strings.getString("dlg.avatar-mngr.file-dialog.image-files-filter"));
    const QString filter = firstFilter + scl::toQString(strings.getString("dlg.avatar-mngr.file-dialog.all-files-filter"));
    if (s_lastAvatarFolder.isEmpty())
        picturesFolder(s_lastAvatarFolder);
    const QString path =
        chooser().openFileName(dialogParent(window), scl::toQString(strings.getString("dlg.avatar-mngr.file-dialog.caption")),
                               s_lastAvatarFolder, filter, firstFilter);
    if (path.isEmpty())
        return true;
    s_lastAvatarFolder = folderOf(path);
    return image.load(scl::fromQString(path));
}

CStringUtf8 chooseSoundFile(scl::IWindow* window, const gui::CSkinLS& strings, const CStringUtf8& folder)
{
    const QString firstFilter = scl::toQString(strings.getString("dlg.options.sound.file-dialog.sound-files-filter"));
    const QString filter = firstFilter + scl::toQString(strings.getString("dlg.options.sound.file-dialog.all-files-filter"));
    const QString path =
        chooser().openFileName(dialogParent(window), scl::toQString(strings.getString("dlg.options.sound.file-dialog.caption")),
                               scl::toQString(folder), filter, firstFilter);
    return scl::fromQString(path);
}

bool chooseMediaFile(scl::IWindow* window, const CStringUtf8& caption, const CStringUtf8& description,
                     const CStringUtf8& extensions, const CStringUtf8& mediaType, CStringUtf8& path,
                     uint64_t sizeLimit, QByteArray* bytes, uint64_t& size, CStringUtf8* base64)
{
    size = 0;
    const QString firstFilter =
        scl::toQString(gui::CNLSDictionary::translate("dlg.file-dialog.media-files-filter")).replace("%1", scl::toQString(description));
    const QString filter = firstFilter + scl::toQString(extensions);
    const QString type = scl::toQString(mediaType).toLower();
    if (s_lastMediaFolder.isEmpty())
    {
        if (type.contains(QLatin1String("video")))
            lastLocation(QStandardPaths::MoviesLocation, s_lastMediaFolder);
        else if (type.contains(QLatin1String("image")))
            picturesFolder(s_lastMediaFolder);
    }
    const QString chosen =
        chooser().openFileName(dialogParent(window), scl::toQString(caption), s_lastMediaFolder, filter, firstFilter);
    if (chosen.isEmpty())
        return false;
    s_lastMediaFolder = folderOf(chosen);
    // The whole file goes to a web page: never more than the cap, whatever
    // the page asked for.
    const uint64_t limit = sizeLimit == 0 ? kMediaFileCap : std::min(sizeLimit, kMediaFileCap);
    QFile file(chosen);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 fileSize = file.size();
    if (fileSize <= 0 || static_cast<uint64_t>(fileSize) > limit)
        return false;
    if (!mediaTypeMatches(chosen, type))
        return false;
    // One byte past the limit tells a file that grew while it was chosen.
    const QByteArray data = file.read(static_cast<qint64>(limit) + 1);
    file.close();
    path = scl::fromQString(chosen);
    size = static_cast<uint64_t>(data.size());
    if (data.isEmpty() || size > limit)
        return false;
    if (bytes != nullptr)
        *bytes = data;
    if (base64 != nullptr)
    {
        const QByteArray encoded = data.toBase64();
        *base64 = CStringUtf8(encoded.constData(), static_cast<size_t>(encoded.size()));
    }
    return true;
}

void fitImageInto(scl::CImage& image, const scl::CSize& maximum)
{
    if (image.isNull() || (image.width() <= maximum.width && image.height() <= maximum.height))
        return;
    if (maximum.width <= 0 || maximum.height <= 0)
        return;
    const double rx = static_cast<double>(image.width()) / maximum.width;
    const double ry = static_cast<double>(image.height()) / maximum.height;
    scl::CImage fitted;
    if (rx >= ry)
        image.scaled(maximum.width, scl::roundToInt(image.height() / rx), fitted);
    else
        image.scaled(scl::roundToInt(image.width() / ry), maximum.height, fitted);
    image = fitted;
}

} // namespace Zavez::utils::QtZavezUtils
