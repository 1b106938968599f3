// The skin loader's images over generated PNG files in temporary skins:
// file names under "rpath" folders, crops and cells checked on pixels, the
// choice of prepared variants on a scaled loader with a provider that
// records what it measures and decodes, character tables, image lists and
// icons. The program also runs with QT_SCALE_FACTOR=2 (the ".scale2" tests),
// where double-resolution files are the screen's business.
#include "GuiTestSupport.h"

#include "gui/base/FilePaths.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsManager.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/base/QtText.h"

#include "hol/base/Exception.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CResLoader;
using Zavez::scl::CImage;
using Zavez::scl::CSize;

// The plain file provider, counting every file it measures or decodes.
class CRecordingProvider final : public Zavez::gui::CResFSDataProvider
{
public:
    bool loadImage(const CStringUtf8& name, CImage& image) const override
    {
        loads.push_back(name);
        return CResFSDataProvider::loadImage(name, image);
    }
    bool getImageSize(const CStringUtf8& name, CSize& size) const override
    {
        ++probes[name];
        return CResFSDataProvider::getImageSize(name, size);
    }

    mutable std::vector<CStringUtf8> loads;
    mutable std::map<CStringUtf8, int> probes;
};

class ResLoaderImagesTest : public ::testing::Test
{
protected:
    ResLoaderImagesTest() : m_loader(&m_provider, nullptr)
    {
        m_provider.setRootDir(Zavez::scl::fromQString(m_root.path()));
        CImage::clearCaches();
    }

    // A file of one colour, or of the given picture.
    void png(const QString& name, int width, int height, QColor color = Qt::red)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(color);
        save(name, image);
    }
    void save(const QString& name, const QImage& image)
    {
        const QString path = m_root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(image.save(path)) << name.toStdString();
    }
    // The pixel at a logical point, whatever the screen's pixel ratio.
    static QRgb pixelAt(const CImage& image, int x, int y)
    {
        const QPixmap& pixmap = image.pixmap();
        const double ratio = pixmap.devicePixelRatio();
        return pixmap.toImage().pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    }
    hol::base::xml::CXmlElem node(const char* path) const { return m_loader.getNode(path); }

    QTemporaryDir m_root;
    CRecordingProvider m_provider;
    CResLoader m_loader;
};

TEST(ResLoaderFileNames, SuffixesGoBeforeTheLastDot)
{
    const struct
    {
        const char* name;
        const char* suffix;
        bool dot;
        const char* expected;
    } cases[] = {
        {"card.png", "16x9", true, "card.16x9.png"},
        {"back", "2", true, "back.2"},
        {"card.png", "@2x", false, "card@2x.png"},
        {"img/card.16x9.png", "1", true, "img/card.16x9.1.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStringUtf8(c.expected), Zavez::gui::fileNameWithSuffix(c.name, c.suffix, c.dot)) << c.name;
}

TEST_F(ResLoaderImagesTest, FileNamesFollowTheFoldersOfEnclosingElements)
{
    png("a/b/x.png", 4, 4);
    png("abs/x.png", 4, 4);
    png("skinimg/hd/img/a.png", 4, 4);
    m_loader.loadText(R"(<res>
        <dlg><rpath src="a/"/>
          <panel><rpath src="b/"/><btn><img src="x.png"/></btn></panel>
          <abs><rpath src="/abs/"/><btn><img src="x.png"/></btn></abs>
        </dlg>
        <hd><rpath src="skinimg/" src-override="hd/"/><img src="img/a.png"/></hd>
      </res>)");
    const struct
    {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/dlg/panel/btn/img", "a/b/x.png"},
        {"/dlg/abs/btn/img", "/abs/x.png"},
        // hd/img/a.png does not exist: the plain folder goes before it.
        {"/hd/img", "skinimg/hd/img/a.png"},
    };
    for (const auto& c : cases)
    {
        const auto element = node(c.path);
        EXPECT_EQ(CStringUtf8(c.expected), m_loader.imageElementPath(element, element.attribute("src").value()))
            << c.path;
        CImage image;
        EXPECT_TRUE(m_loader.loadImageNode(element, image)) << c.path;
        EXPECT_EQ(CSize(4, 4), image.size()) << c.path;
    }
    // The override folder wins when it has the file.
    png("hd/img/a.png", 6, 6);
    Zavez::gui::clearDirExistsCache();
    CImage image;
    EXPECT_TRUE(m_loader.loadImageNode(node("/hd/img"), image));
    EXPECT_EQ(CSize(6, 6), image.size());
    EXPECT_EQ(CStringUtf8("hd/img/a.png"), m_provider.loads.back());
    EXPECT_EQ(Zavez::gui::joinPath(m_provider.getRootDir(), "x/y.png"), m_loader.getResourcePath("x/y.png"));
}

TEST_F(ResLoaderImagesTest, OffsetsCropCellsAndStripsCutIntoStates)
{
    // Every pixel tells where it came from.
    QImage grid(20, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            grid.setPixel(x, y, qRgb(x * 10, y * 5, 0));
    save("grid.png", grid);
    QImage strip(10, 30, QImage::Format_ARGB32);
    const QColor states[] = {Qt::red, Qt::green, Qt::blue};
    for (int row = 0; row < 3; ++row)
        QPainter(&strip).fillRect(0, row * 10, 10, 10, states[row]);
    save("strip.png", strip);
    m_loader.loadText(R"(<res>
        <grid cols="1" rows="2"><img src="grid.png"><offsets>
          <offset row="1" col="0" l="2" t="4" r="6" b="8"/>
          <offset row="7" col="0" l="1" t="1" r="1" b="1"/>
          <offset row="0" l="15" t="15" r="0" b="0"/>
        </offsets></img></grid>
        <strip cols="1" rows="3"><img src="strip.png"/></strip>
        <norows cols="1"><img src="strip.png"/></norows>
        <badrows cols="1" rows="x"><img src="strip.png"/></badrows>
      </res>)");

    Zavez::scl::CImageMatrix matrix;
    ASSERT_TRUE(m_loader.loadImageMatrixNode(node("/grid"), matrix));
    // "r" is the top inset and "t" the right one.
    const CImage& cropped = matrix.imageAt(0, 1);
    EXPECT_EQ(CSize(14, 6), cropped.size());
    EXPECT_EQ(qRgb(20, 130, 0), pixelAt(cropped, 0, 0));
    EXPECT_EQ(qRgb(150, 155, 0), pixelAt(cropped, 13, 5));
    // Insets that leave nothing are refused; the cell stays whole.
    EXPECT_EQ(CSize(20, 20), matrix.imageAt(0, 0).size());
    EXPECT_EQ(20, matrix.cellWidth());
    EXPECT_EQ(20, matrix.cellHeight());

    ASSERT_TRUE(m_loader.loadImageMatrixNode(node("/strip"), matrix));
    ASSERT_EQ(3, matrix.rows());
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(CSize(10, 10), matrix.imageAt(0, row).size());
        EXPECT_EQ(states[row].rgb(), pixelAt(matrix.imageAt(0, row), 5, 5)) << row;
    }
    EXPECT_FALSE(m_loader.loadImageMatrixNode(node("/norows"), matrix));
    EXPECT_THROW(m_loader.loadImageMatrixNode(node("/badrows"), matrix), hol::base::EConversionException);
    EXPECT_FALSE(m_loader.loadImageCells(node("/strip/img"), matrix, 0, 3));
}

TEST_F(ResLoaderImagesTest, UnscaledLoaderReadsThePlainFileCropsAndResamples)
{
    png("card.png", 80, 120);
    png("card.16x9.png", 100, 150);
    m_loader.setAspectTemplate(4);
    m_loader.loadText(R"(<res>
        <card src="card.png"><resize w="K" h="K"/></card>
        <small src="card.png" w="40" h="30"/>
        <part src="card.png"><pos x="10" y="20" w="30" h="40"/></part>
        <solid w="10" h="4" color="#FF0000"/>
        <flat w="10" h="0" color="#FF0000"/>
        <nothing/>
      </res>)");
    CImage image;
    bool variant = true;
    CSize size;
    ASSERT_TRUE(m_loader.loadImageFile(node("/card"), image, variant, size));
    EXPECT_FALSE(variant);
    EXPECT_EQ(CSize(80, 120), size);
    EXPECT_EQ(CSize(80, 120), image.size());
    EXPECT_EQ(0u, m_provider.probes.count("card.16x9.png"));

    ASSERT_TRUE(m_loader.loadImageFile(node("/small"), image, variant, size));
    EXPECT_EQ(CSize(40, 30), size);
    EXPECT_EQ(CSize(40, 30), image.size());

    ASSERT_TRUE(m_loader.loadImageFile(node("/part"), image, variant, size));
    EXPECT_EQ(CSize(30, 40), size);
    EXPECT_EQ(Zavez::scl::CPosition(10, 20, 30, 40), image.sourceRect());

    ASSERT_TRUE(m_loader.loadImageFile(node("/solid"), image, variant, size));
    EXPECT_EQ(CSize(10, 4), image.size());
    EXPECT_EQ(qRgb(255, 0, 0), pixelAt(image, 5, 2));
    // Zero height is no solid image, and without "src" nothing loads.
    EXPECT_FALSE(m_loader.loadImageFile(node("/flat"), image, variant, size));
    EXPECT_FALSE(m_loader.loadImageFile(node("/nothing"), image, variant, size));
    EXPECT_FALSE(m_loader.loadImageFile(node("/card"), image, variant, size, CStringUtf8(), 0, 1));
    // An override replaces "src" and skips the element's crop and size.
    ASSERT_TRUE(m_loader.loadImageFile(node("/small"), image, variant, size, "card.16x9.png"));
    EXPECT_EQ(CSize(100, 150), image.size());
}

TEST_F(ResLoaderImagesTest, ScaledLoaderChoosesThePreparedVariantAndDecodesOnlyIt)
{
    png("card.png", 80, 120);
    png("card.16x10.png", 100, 150);
    png("card.16x10.1.png", 120, 180);
    png("plain.png", 80, 120);
    png("plain.16x10.png", 100, 150);
    m_loader.setAspectTemplate(4);
    // 1.3 times: 104 x 156 wanted.
    m_loader.setSizes(CSize(100, 100), CSize(130, 130));
    m_loader.loadText(R"(<res>
        <card src="card.png"><resize w="K" h="K"/></card>
        <norule><img src="plain.png"/></norule>
      </res>)");

    CImage image;
    bool variant = false;
    CSize size;
    ASSERT_TRUE(m_loader.loadImageFile(node("/card"), image, variant, size));
    EXPECT_TRUE(variant);
    EXPECT_EQ(CSize(80, 120), size);
    EXPECT_EQ(CSize(100, 150), image.size());
    ASSERT_EQ(1u, m_provider.loads.size());
    EXPECT_EQ(CStringUtf8("card.16x10.png"), m_provider.loads[0]);
    EXPECT_EQ(1, m_provider.probes["card.16x10.1.png"]);
    EXPECT_EQ(0u, m_provider.probes.count("card.16x10.2.png"));
    for (const auto& [name, count] : m_provider.probes)
        EXPECT_EQ(1, count) << name.c_str();

    // No rule anywhere up the tree: the plain file, scaled or not.
    m_provider.loads.clear();
    ASSERT_TRUE(m_loader.loadImageFile(node("/norule/img"), image, variant, size));
    EXPECT_FALSE(variant);
    EXPECT_EQ(CStringUtf8("plain.png"), m_provider.loads.back());
    EXPECT_EQ(CSize(80, 120), image.size());
}

TEST_F(ResLoaderImagesTest, DoubleResolutionFilesOnlyWhenTheScreenDoesNotReadThem)
{
    if (qgetenv("QT_SCALE_FACTOR") == "2")
    {
        EXPECT_TRUE(Zavez::scl::isHighDpi());
    }
    png("pic.png", 80, 120);
    png("pic@2x.png", 160, 240);
    m_loader.setAspectTemplate(9);
    // 1.8 times: 144 x 216 wanted, nearer the double file than the plain one.
    m_loader.setSizes(CSize(100, 100), CSize(180, 180));
    m_loader.loadText(R"(<res><pic src="pic.png"><resize w="K" h="K"/></pic></res>)");
    CImage image;
    bool variant = false;
    CSize size;
    ASSERT_TRUE(m_loader.loadImageFile(node("/pic"), image, variant, size));
    EXPECT_EQ(CSize(80, 120), size);
    ASSERT_EQ(1u, m_provider.loads.size());
    if (Zavez::scl::isHighDpi())
    {
        EXPECT_FALSE(variant);
        EXPECT_EQ(CStringUtf8("pic.png"), m_provider.loads[0]);
        EXPECT_EQ(0u, m_provider.probes.count("pic@2x.png"));
    }
    else
    {
        EXPECT_TRUE(variant);
        EXPECT_EQ(CStringUtf8("pic@2x.png"), m_provider.loads[0]);
        EXPECT_EQ(CSize(160, 240), image.size());
    }
}

TEST_F(ResLoaderImagesTest, VariantCropsAndSizesAreMappedToTheVariantsPixels)
{
    png("big.png", 200, 40);
    png("big.1.png", 400, 80);
    m_loader.setAspectTemplate(9);
    m_loader.setSizes(CSize(100, 100), CSize(200, 200));
    m_loader.loadText(R"(<res>
        <crop src="big.png"><resize w="K" h="K"/><pos x="10" y="5"/></crop>
        <sized src="big.png" w="100" h="20"><resize w="K" h="K"/></sized>
      </res>)");
    CImage image;
    bool variant = false;
    CSize size;
    ASSERT_TRUE(m_loader.loadImageFile(node("/crop"), image, variant, size));
    ASSERT_TRUE(variant);
    // 100 x 20 design units (the position's defaults) at twice the pixels.
    EXPECT_EQ(CSize(100, 20), size);
    EXPECT_EQ(Zavez::scl::CPosition(20, 10, 200, 40), image.sourceRect());

    ASSERT_TRUE(m_loader.loadImageFile(node("/sized"), image, variant, size));
    ASSERT_TRUE(variant);
    EXPECT_EQ(CSize(100, 20), size);
    EXPECT_EQ(CSize(200, 40), image.size());
}

TEST_F(ResLoaderImagesTest, CardImagesFollowTheCardBackMinicard)
{
    // The table skin lies three levels below the data folder, beside the
    // cards folder; the selected card back "red" has no cards of its own.
    const QString skin = "skins/table/base";
    ASSERT_TRUE(QDir(m_root.path()).mkpath(skin));
    ASSERT_TRUE(QDir(m_root.path()).mkpath("skins/card_back/red"));
    QFile res(m_root.filePath("skins/card_back/red/res.xml"));
    ASSERT_TRUE(res.open(QIODevice::WriteOnly));
    res.write("<res/>");
    res.close();
    png("cards/back/base/minicard.png", 50, 70);
    png("cards/back/base/minicard.1.png", 100, 140);
    png(skin + "/c.png", 40, 56);
    png(skin + "/c.1.png", 80, 112);
    auto& backs = Zavez::gui::CClientCardBackSkinsManager::Instance();
    backs.AddSkinsManager(0);
    backs.GetSkinsManager(0)->SetSkinPath(Zavez::scl::fromQString(m_root.filePath("skins/card_back/red")));

    m_provider.setRootDir(Zavez::scl::fromQString(m_root.filePath(skin)));
    m_loader.setAspectTemplate(9);
    m_loader.setSizes(CSize(100, 100), CSize(200, 200));
    m_loader.loadText(R"(<res><card src="c.png"><resize w="K" h="K" scaling-template="minicard.png"/></card></res>)");
    CImage image;
    bool variant = false;
    CSize size;
    ASSERT_TRUE(m_loader.loadImageFile(node("/card"), image, variant, size));
    EXPECT_TRUE(variant);
    EXPECT_EQ(CStringUtf8("c.1.png"), m_provider.loads.back());
    EXPECT_EQ(1, m_provider.probes["../../../cards/back/base/minicard.1.png"]);
    EXPECT_EQ(CSize(80, 112), image.size());
}

TEST_F(ResLoaderImagesTest, NodesScaleOnlyUnderApplyToScaled)
{
    png("a.png", 30, 12);
    m_loader.setSizes(CSize(100, 100), CSize(200, 200));
    m_loader.loadText(R"(<res>
        <on src="a.png"><resize w="K" h="K" apply-to-scaled="true"/></on>
        <off src="a.png"><resize w="K" h="K"/></off>
        <w><img src="a.png"/><pos x="5" y="7"/></w>
        <icon><img src="a.png"/></icon>
      </res>)");
    CImage image;
    ASSERT_TRUE(m_loader.loadImageNode(node("/on"), image));
    EXPECT_EQ(CSize(60, 24), image.size());
    ASSERT_TRUE(m_loader.loadImageNode(node("/off"), image));
    EXPECT_EQ(CSize(30, 12), image.size());

    m_loader.resetSizes();
    Zavez::scl::CImageWithPoint placed;
    ASSERT_TRUE(m_loader.loadImageWithPoint("/w", placed));
    EXPECT_EQ(Zavez::scl::CPoint(5, 7), static_cast<const Zavez::scl::CPoint&>(placed));
    EXPECT_EQ(CSize(30, 12), placed.size());
    EXPECT_FALSE(m_loader.loadImageWithPoint("/icon", placed));
    m_loader.loadIconImage(image);
    EXPECT_EQ(CSize(30, 12), image.size());
    EXPECT_TRUE(m_loader.loadImage("/w", image));
    EXPECT_FALSE(m_loader.loadImage("/w", image, "other"));
}

TEST_F(ResLoaderImagesTest, CharacterTablesImageListsAndIcons)
{
    guitest::CGlobalStrings strings;
    guitest::fill(Zavez::gui::CNLSDictionary::instance(), {"tip.deal:=Deal now"});
    png("one.png", 5, 9);
    png("two.png", 7, 9);
    png("list.png", 8, 16);
    m_loader.loadText(R"(<res>
        <chars><img char="1" src="one.png"/><img char="1" src="two.png"/><img src="one.png"/>
          <img char="2" src="none.png"/></chars>
        <emo cols="1" rows="2"><img src="list.png"/>
          <e id="smile" imgIndex="1"/><e id="far" imgIndex="5"/><e id="noindex"/></emo>
        <chat><icons><icon id="deal" tooltip="tip.deal" src="one.png"/><icon id="gone" src="none.png"/>
          <icon src="two.png"/></icons></chat>
      </res>)");
    Zavez::scl::CCharImages table;
    ASSERT_TRUE(m_loader.loadCharImages("/chars", table));
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ(CSize(7, 9), table.at("1").size());
    EXPECT_THROW(m_loader.loadCharImages("/nochars", table), hol::base::EException);

    Zavez::gui::CIconList list;
    m_loader.loadImageListNode(node("/emo"), list);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(CStringUtf8("smile"), list[0].id);
    EXPECT_EQ(CSize(8, 8), list[0].image->size());
    EXPECT_TRUE(list[0].tooltip.isEmpty());

    m_loader.loadIconList("/chat", list);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(CStringUtf8("deal"), list[0].id);
    EXPECT_EQ(CStringUtf8("Deal now"), list[0].tooltip);
    EXPECT_TRUE(list[1].id.isEmpty());
    EXPECT_EQ(CSize(7, 9), list[1].image->size());
    m_loader.loadIconList("/nochat", list);
    EXPECT_TRUE(list.empty());
}

TEST_F(ResLoaderImagesTest, SizedImagesAreMeasuredWithoutDecoding)
{
    png("a.png", 30, 12);
    png("a.1.png", 60, 24);
    m_loader.setSizes(CSize(100, 100), CSize(200, 200));
    m_loader.loadText(R"(<res>
        <file src="a.png"><resize w="K" h="K"/></file>
        <sized src="a.png" w="5" h="6"/>
        <posed src="a.png"><pos w="40"/></posed>
        <solid w="3" h="2"/>
        <missing src="none.png"/>
      </res>)");
    const struct
    {
        const char* path;
        bool known;
        CSize expected;
    } cases[] = {
        {"/file", true, {30, 12}},  {"/sized", true, {5, 6}},     {"/posed", true, {40, 20}},
        {"/solid", true, {3, 2}},   {"/missing", false, {0, 0}},
    };
    for (const auto& c : cases)
    {
        CSize size;
        EXPECT_EQ(c.known, m_loader.loadSizedImage(node(c.path), size)) << c.path;
        if (c.known)
        {
            EXPECT_EQ(c.expected, size) << c.path;
        }
    }
    CSize size;
    EXPECT_TRUE(m_loader.loadSizedImage(node("/missing"), size, "a.1.png"));
    EXPECT_EQ(CSize(60, 24), size);
    EXPECT_FALSE(m_loader.loadSizedImage(hol::base::xml::CXmlElem(), size));
    EXPECT_TRUE(m_provider.loads.empty());
}

} // namespace
