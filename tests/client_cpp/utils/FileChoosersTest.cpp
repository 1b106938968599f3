// The file choosers through a scripted chooser (no modal dialog), with the
// XDG folders of a temporary home, and the picture fitting.
#include "QtUtilsFixture.h"

#include "gui/base/SkinLS.h"
#include "scl/base/Image.h"
#include "utils/QtWidgetUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <deque>
#include <string>

namespace
{

namespace qzu = Zavez::utils::QtZavezUtils;
using hol::base::CStringUtf8;

// A skin without strings of its own: the program's strings answer.
class CPlainSkinStrings : public Zavez::gui::CSkinLS
{
public:
    Zavez::gui::CNLSDictionary& skinDictionary() const override { return m_dictionary; }

private:
    mutable Zavez::gui::CNLSDictionary m_dictionary;
};

class CScriptedChooser : public qzu::IFileChooser
{
public:
    struct SCall
    {
        QString caption;
        QString folder;
        QString filter;
        QString selected;
    };

    QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                         const QString& selectedFilter) override
    {
        (void)parent;
        calls.push_back({caption, folder, filter, selectedFilter});
        if (answers.empty())
            return QString();
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<QString> answers;
    std::vector<SCall> calls;
};

class FileChoosers : public zavez::test::CQtUtilsFixture
{
protected:
    void SetUp() override
    {
        zavez::test::CQtUtilsFixture::SetUp();
        ASSERT_TRUE(m_home.isValid());
        QDir(m_home.path()).mkpath(QStringLiteral("config"));
        QDir(m_home.path()).mkpath(QStringLiteral("Bilder"));
        QDir(m_home.path()).mkpath(QStringLiteral("Filme"));
        QDir(m_home.path()).mkpath(QStringLiteral("files"));
        QFile dirs(m_home.filePath(QStringLiteral("config/user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(QStringLiteral("XDG_PICTURES_DIR=\"%1/Bilder\"\nXDG_VIDEOS_DIR=\"%1/Filme\"\n"
                                  "XDG_DOCUMENTS_DIR=\"%1/Docs\"\n")
                       .arg(m_home.path())
                       .toUtf8());
        dirs.close();
        m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qzu::resetChooserFolders();
        qzu::setFileChooser(m_chooser);
        addStrings({"dlg.avatar-mngr.file-dialog.caption:=Choose avatar",
                    "dlg.avatar-mngr.file-dialog.image-files-filter:=Images (*.png *.jpg)",
                    "dlg.avatar-mngr.file-dialog.all-files-filter:=;;All files (*)",
                    "dlg.file-dialog.media-files-filter:=%1 files"});
    }

    void TearDown() override
    {
        qzu::setFileChooser(nullptr);
        qzu::resetChooserFolders();
        qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
        zavez::test::CQtUtilsFixture::TearDown();
    }

    QString pathOf(const char* name) const { return m_home.filePath(QString::fromUtf8(name)); }

    QString writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(pathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QString writePng(const char* name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::green);
        EXPECT_TRUE(image.save(pathOf(name), "PNG"));
        return pathOf(name);
    }

    bool chooseMedia(const QString& answer, const char* type, uint64_t limit, uint64_t& size,
                     QByteArray* bytes = nullptr, CStringUtf8* base64 = nullptr)
    {
        m_chooser->answers.push_back(answer);
        CStringUtf8 path;
        return qzu::chooseMediaFile(nullptr, "Upload", "Media", ";;(*.*)", type, path, limit, bytes, size, base64);
    }

    QTemporaryDir m_home;
    std::shared_ptr<CScriptedChooser> m_chooser = std::make_shared<CScriptedChooser>();

private:
    QByteArray m_oldConfigHome;
};

TEST_F(FileChoosers, StandardFolders)
{
    QString pictures;
    ASSERT_TRUE(qzu::picturesFolder(pictures));
    EXPECT_EQ(pictures, pathOf("Bilder"));
    CStringUtf8 documents;
    ASSERT_TRUE(qzu::documentsFolder(documents));
    EXPECT_EQ(QString::fromUtf8(documents.c_str()), pathOf("Docs"));
}

TEST_F(FileChoosers, AvatarStartsInPicturesThenTheLastFolder)
{
    const CPlainSkinStrings strings;
    const QString picture = writePng("files/me.png", 64, 32);
    Zavez::scl::CImage image;
    m_chooser->answers = {picture, QString()};
    EXPECT_TRUE(qzu::chooseAvatarImage(nullptr, strings, image));
    EXPECT_EQ(image.size(), Zavez::scl::CSize(64, 32));
    // Cancelled: true, the image untouched.
    EXPECT_TRUE(qzu::chooseAvatarImage(nullptr, strings, image));
    EXPECT_EQ(image.size(), Zavez::scl::CSize(64, 32));
    ASSERT_EQ(m_chooser->calls.size(), 2u);
    EXPECT_EQ(m_chooser->calls[0].folder, pathOf("Bilder"));
    EXPECT_EQ(m_chooser->calls[0].caption, QStringLiteral("Choose avatar"));
    EXPECT_EQ(m_chooser->calls[0].filter, QStringLiteral("Images (*.png *.jpg);;All files (*)"));
    EXPECT_EQ(m_chooser->calls[0].selected, QStringLiteral("Images (*.png *.jpg)"));
    EXPECT_EQ(m_chooser->calls[1].folder, pathOf("files"));

    // A file that is no picture answers false.
    m_chooser->answers = {writeFile("files/notes.png", "plain words")};
    EXPECT_FALSE(qzu::chooseAvatarImage(nullptr, strings, image));
}

TEST_F(FileChoosers, MediaStartFolders)
{
    const struct
    {
        const char* type;
        const char* folder;
    } cases[] = {{"video/mp4", "Filme"}, {"image/png", "Bilder"}, {"audio/mpeg", nullptr}};
    for (const auto& c : cases)
    {
        qzu::resetChooserFolders();
        m_chooser->calls.clear();
        uint64_t size = 0;
        EXPECT_FALSE(chooseMedia(QString(), c.type, 0, size));
        ASSERT_EQ(m_chooser->calls.size(), 1u);
        EXPECT_EQ(m_chooser->calls[0].folder, c.folder ? pathOf(c.folder) : QString()) << c.type;
        EXPECT_EQ(m_chooser->calls[0].filter, QStringLiteral("Media files;;(*.*)"));
        EXPECT_EQ(m_chooser->calls[0].selected, QStringLiteral("Media files"));
    }
}

TEST_F(FileChoosers, MediaSizesTypesAndTheCap)
{
    const QByteArray sixteen("0123456789abcdef");
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* type;
        uint64_t limit;
        bool accepted;
    } cases[] = {
        {"files/empty.txt", QByteArray(), "text/plain", 16, false},
        {"files/exact.txt", sixteen, "text/plain", 16, true},
        {"files/over.txt", sixteen + "!", "text/plain", 16, false},
        {"files/words.png", sixteen, "image/png", 0, false},
        {"files/words2.txt", sixteen, "image", 0, false},
        {"files/words3.txt", sixteen, "text/*", 0, true},
        {"files/capped.txt", QByteArray(int(qzu::kMediaFileCap) + 1, 'a'), "text/plain", 0, false},
        {"files/capped2.txt", QByteArray(int(qzu::kMediaFileCap) + 1, 'a'), "text/plain", 1u << 30, false},
        {"files/atcap.txt", QByteArray(int(qzu::kMediaFileCap), 'a'), "text/plain", 0, true},
    };
    for (const auto& c : cases)
    {
        uint64_t size = 99;
        QByteArray bytes;
        CStringUtf8 base64;
        const bool accepted = chooseMedia(writeFile(c.name, c.bytes), c.type, c.limit, size, &bytes, &base64);
        EXPECT_EQ(accepted, c.accepted) << c.name;
        if (accepted)
        {
            EXPECT_EQ(size, uint64_t(c.bytes.size())) << c.name;
            EXPECT_EQ(bytes, c.bytes) << c.name;
            EXPECT_EQ(std::string(base64.c_str()), c.bytes.toBase64().toStdString()) << c.name;
        }
    }
    const QString picture = writePng("files/shot.png", 8, 8);
    uint64_t size = 0;
    EXPECT_TRUE(chooseMedia(picture, "image/png", 0, size));
    EXPECT_TRUE(chooseMedia(picture, "image/*", 0, size));
    // Without out-bytes the size still comes back.
    EXPECT_EQ(size, uint64_t(QFileInfo(picture).size()));
    EXPECT_FALSE(chooseMedia(picture, "video/mp4", 0, size));
}

TEST(FitImage, ShrinksKeepingShapeNeverEnlarges)
{
    const struct
    {
        int width, height, maxWidth, maxHeight, fittedWidth, fittedHeight;
    } cases[] = {
        {1000, 500, 200, 200, 200, 100}, {1000, 500, 200, 100, 200, 100}, {500, 1000, 200, 200, 100, 200},
        {100, 50, 200, 200, 100, 50},    {300, 100, 200, 200, 200, 67},
    };
    for (const auto& c : cases)
    {
        Zavez::scl::CImage image(c.width, c.height, 0xff0000ffu);
        qzu::fitImageInto(image, Zavez::scl::CSize(c.maxWidth, c.maxHeight));
        EXPECT_EQ(image.size(), Zavez::scl::CSize(c.fittedWidth, c.fittedHeight)) << c.width << "x" << c.height;
    }
    Zavez::scl::CImage null;
    qzu::fitImageInto(null, Zavez::scl::CSize(10, 10));
    EXPECT_TRUE(null.isNull());
}

} // namespace
