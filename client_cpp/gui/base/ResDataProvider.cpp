#include "gui/base/ResDataProvider.h"

#include "gui/base/FilePaths.h"
#include "gui/base/NLSDictionary.h"
#include "logic/TextUtils.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"

#include <QByteArray>
#include <QFile>

#include <limits>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

CStringUtf8 languageVariant(const CStringUtf8& name)
{
    return insertBeforeExtension(name, CNLSDictionary::instance().getPrefix());
}

} // namespace

void CResFSDataProvider::setRootDir(const CStringUtf8& folder)
{
    m_rootDir = folder;
}

const CStringUtf8& CResFSDataProvider::getRootDir() const
{
    return m_rootDir;
}

CStringUtf8 CResFSDataProvider::getFullPath(const CStringUtf8& name) const
{
    return joinPath(m_rootDir, name);
}

int32_t CResFSDataProvider::getFileSize(const CStringUtf8& name) const
{
    const QFile file(scl::toQString(getFullPath(name)));
    if (!file.exists())
        return -1;
    const qint64 size = file.size();
    // Skin files are small; one too big to count in 32 bits is no skin file.
    if (size <= 0 || size > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(size);
}

bool CResFSDataProvider::readFile(const CStringUtf8& name, QByteArray& data) const
{
    QFile file(scl::toQString(getFullPath(name)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < 0 || size >= std::numeric_limits<int>::max())
        return false;
    // One byte more than the size asks for: a file that grew since it was
    // measured reads long and is refused rather than cut.
    data = file.read(size + 1);
    return data.size() == size;
}

bool CResFSDataProvider::loadImage(const CStringUtf8& name, scl::CImage& image) const
{
    const CStringUtf8 path = getFullPath(name);
    if (!cachedFileExists(path))
        return false;
    return image.load(path);
}

bool CResFSDataProvider::getImageSize(const CStringUtf8& name, scl::CSize& size) const
{
    const CStringUtf8 path = getFullPath(name);
    if (!cachedFileExists(path))
    {
        size = scl::CSize(0, 0);
        return false;
    }
    size = scl::CImage::imageFileSize(path);
    return size.width > 0 && size.height > 0;
}

int32_t CResFSDataProviderWithNLS::getFileSize(const CStringUtf8& name) const
{
    const int32_t size = CResFSDataProvider::getFileSize(languageVariant(name));
    return size != -1 ? size : CResFSDataProvider::getFileSize(name);
}

bool CResFSDataProviderWithNLS::readFile(const CStringUtf8& name, QByteArray& data) const
{
    const CStringUtf8 variant = languageVariant(name);
    // An empty variant is no translation: the plain file is read instead.
    if (cachedFileExists(getFullPath(variant)) && CResFSDataProvider::readFile(variant, data) &&
        !data.isEmpty())
        return true;
    return CResFSDataProvider::readFile(name, data);
}

bool CResFSDataProviderWithNLS::loadImage(const CStringUtf8& name, scl::CImage& image) const
{
    const CStringUtf8 variant = languageVariant(name);
    if (CResFSDataProvider::loadImage(variant, image))
        return true;
    return variant != name && CResFSDataProvider::loadImage(name, image);
}

bool CResFSDataProviderWithNLS::getImageSize(const CStringUtf8& name, scl::CSize& size) const
{
    const CStringUtf8 variant = languageVariant(name);
    if (CResFSDataProvider::getImageSize(variant, size))
        return true;
    return variant != name && CResFSDataProvider::getImageSize(name, size);
}

} // namespace Zavez::gui
