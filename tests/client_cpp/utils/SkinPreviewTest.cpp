// Skin previews built from skin folders made for each case: plain files,
// res.xml elements with and without "pos", the phone variants, no preview.
#include "clientcore/SimpleAppManager.h"
#include "scl/base/Image.h"
#include "utils/QtWidgetUtils.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

namespace qzu = Zavez::utils::QtZavezUtils;
using hol::base::CStringUtf8;
using Zavez::scl::CSize;

const QRgb kPreview = qRgb(200, 0, 0);
const QRgb kLogo = qRgb(0, 0, 200);

class SkinPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath(QStringLiteral("skin"));
    }
    void TearDown() override
    {
        Zavez::cc::setUiIdiom(0);
        Zavez::scl::CImage::clearCaches();
    }

    QString skinPath(const char* name = "") const
    {
        return m_root.filePath(QStringLiteral("skin/") + QString::fromUtf8(name));
    }

    void png(const QString& path, int width, int height, QRgb colour) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    void resXml(const char* text) const
    {
        QFile file(skinPath("res.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    bool preview(const CSize& target, QImage& out) const
    {
        Zavez::scl::CImage image;
        const QByteArray folder = skinPath().toUtf8();
        const bool found = qzu::loadSkinPreview(CStringUtf8(folder.constData()), target, image);
        out = found ? image.pixmap().toImage() : QImage();
        if (!found)
        {
            EXPECT_TRUE(image.isNull());
        }
        return found;
    }

    QTemporaryDir m_root;
};

struct SProbe
{
    int x, y;
    QRgb colour;
};

void expectPixels(const QImage& image, std::initializer_list<SProbe> probes)
{
    for (const SProbe& p : probes)
        EXPECT_EQ(QColor(image.pixel(p.x, p.y)).rgb(), p.colour) << p.x << "," << p.y;
}

TEST_F(SkinPreview, PlainFilesCentreTheLogo)
{
    png(skinPath("preview.png"), 100, 80, kPreview);
    png(skinPath("logo.png"), 20, 10, kLogo);
    QImage image;
    ASSERT_TRUE(preview(CSize(100, 80), image));
    EXPECT_EQ(image.size(), QSize(100, 80));
    expectPixels(image, {{40, 35, kLogo}, {59, 44, kLogo}, {39, 35, kPreview}, {60, 44, kPreview}, {40, 45, kPreview}});
}

TEST_F(SkinPreview, SameSizeLogoAtOrigin)
{
    png(skinPath("preview.png"), 60, 40, kPreview);
    png(skinPath("logo.png"), 60, 40, kLogo);
    QImage image;
    ASSERT_TRUE(preview(CSize(60, 40), image));
    expectPixels(image, {{0, 0, kLogo}, {59, 39, kLogo}});
}

TEST_F(SkinPreview, ParentFolderLogo)
{
    png(skinPath("preview.png"), 100, 80, kPreview);
    png(m_root.filePath(QStringLiteral("logo.png")), 20, 10, kLogo);
    QImage image;
    ASSERT_TRUE(preview(CSize(100, 80), image));
    expectPixels(image, {{50, 40, kLogo}, {10, 10, kPreview}});
}

TEST_F(SkinPreview, ResElementsWithPosition)
{
    png(skinPath("shot.png"), 100, 80, kPreview);
    png(skinPath("mark.png"), 20, 10, kLogo);
    resXml("<res><preview-image><img src=\"shot.png\"/></preview-image>"
           "<logo-image><img src=\"mark.png\"/><pos x=\"5\" y=\"6\" w=\"40\" h=\"20\"/></logo-image></res>");
    QImage image;
    ASSERT_TRUE(preview(CSize(100, 80), image));
    expectPixels(image, {{5, 6, kLogo}, {44, 25, kLogo}, {4, 6, kPreview}, {45, 26, kPreview}});

    // Without a size the logo keeps its own.
    resXml("<res><preview-image><img src=\"shot.png\"/></preview-image>"
           "<logo-image><img src=\"mark.png\"/><pos x=\"5\" y=\"6\"/></logo-image></res>");
    ASSERT_TRUE(preview(CSize(100, 80), image));
    expectPixels(image, {{5, 6, kLogo}, {24, 15, kLogo}, {25, 16, kPreview}});
}

// The picture is scaled from its design size to the target; the logo's
// position is read as the loader reads it (without a resize rule, as given).
TEST_F(SkinPreview, ScaledToTheTargetSize)
{
    png(skinPath("shot.png"), 100, 80, kPreview);
    png(skinPath("mark.png"), 20, 10, kLogo);
    // The skin loader rescales only images whose rule applies to scaled
    // loaders.
    resXml("<res><preview-image><img src=\"shot.png\"><resize w=\"K\" h=\"K\" apply-to-scaled=\"true\"/></img>"
           "</preview-image>"
           "<logo-image><img src=\"mark.png\"/><pos x=\"10\" y=\"20\" w=\"40\" h=\"20\"/></logo-image></res>");
    QImage image;
    ASSERT_TRUE(preview(CSize(50, 40), image));
    EXPECT_EQ(image.size(), QSize(50, 40));
    expectPixels(image, {{10, 20, kLogo}, {49, 39, kLogo}, {9, 20, kPreview}, {10, 19, kPreview}});
}

TEST_F(SkinPreview, PhoneElementsAndTheirFallback)
{
    png(skinPath("shot.png"), 100, 80, kPreview);
    png(skinPath("phone.png"), 30, 60, kPreview);
    png(skinPath("preview.png"), 70, 70, kPreview);
    resXml("<res><preview-image><img src=\"shot.png\"/></preview-image>"
           "<preview-image_xphone><img src=\"phone.png\"/></preview-image_xphone></res>");
    Zavez::cc::setUiIdiom(3);
    QImage image;
    ASSERT_TRUE(preview(CSize(30, 60), image));
    EXPECT_EQ(image.size(), QSize(30, 60));
    resXml("<res><preview-image><img src=\"shot.png\"/></preview-image></res>");
    ASSERT_TRUE(preview(CSize(30, 60), image));
    EXPECT_EQ(image.size(), QSize(70, 70));
}

TEST_F(SkinPreview, NoPreviewAnswersFalse)
{
    png(skinPath("logo.png"), 20, 10, kLogo);
    QImage image;
    EXPECT_FALSE(preview(CSize(100, 80), image));
    resXml("<res><preview-image><img src=\"missing.png\"/></preview-image></res>");
    EXPECT_FALSE(preview(CSize(100, 80), image));
    resXml("<res><preview-image><img src=\"");
    EXPECT_FALSE(preview(CSize(100, 80), image));
}

} // namespace
