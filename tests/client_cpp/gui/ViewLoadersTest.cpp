// The loaders of grids, track bars, status bars, rich edits, banners, combo
// boxes and list boxes over real skin files into real Widgets controls.
#include "LoaderFixture.h"

#include "gui/base/ResDataProvider.h"
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/Banner.h"
#include "scl/ui/ComboBox.h"
#include "scl/ui/Control.h"
#include "scl/ui/Edit.h"
#include "scl/ui/RichEdit.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/ListBox.h"

#include <QTableView>

#include <memory>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using guitest::kBlue;
using guitest::kGreen;
using guitest::kRed;

class CViewLoaderEvents : public IGridEvents,
                          public ITrackBarEvents,
                          public IRichEditEvents,
                          public IComboBoxEvents,
                          public IListBoxEvents
{
public:
    int gridRowCount(CGrid*) override { return 0; }
    CStringUtf8 gridRowColData(CGrid*, int, const CStringUtf8&) override { return CStringUtf8(); }
    void trackBarValueChanged(ITrackBar*, int) override {}
    void trackBarReleased(ITrackBar*) override {}
};

class ViewLoadersTest : public guitest::CLoaderFixture
{
protected:
    std::unique_ptr<CGrid> grid() { return std::make_unique<CGrid>(&m_events); }
    std::unique_ptr<IRichEdit> richEdit()
    {
        return std::unique_ptr<IRichEdit>(
            IRichEdit::createInstance(WindowingSubsystem::wsWidgets, &m_events));
    }
    std::unique_ptr<IComboBox> comboBox()
    {
        return std::unique_ptr<IComboBox>(
            IComboBox::createInstance(WindowingSubsystem::wsWidgets, &m_events));
    }
    std::unique_ptr<IBanner> banner()
    {
        return std::unique_ptr<IBanner>(IBanner::createInstance(WindowingSubsystem::wsWidgets));
    }
    CStringUtf8 skinFile(const char* name) const
    {
        return CStringUtf8("file://") + fromQString(QDir::cleanPath(pathOf(name)));
    }

    CViewLoaderEvents m_events;
};

TEST_F(ViewLoadersTest, GridColumnsTakeTheirDefaultsAndShareBackgrounds)
{
    writeStrip("head.png", 10, 20, {kRed});
    load("<res><lobby><grid><pos x='5' y='6' w='300' h='200'/><font color='#00ff00' bold='true'/>"
         "<col id='amount'/><col id='name' title='x' width='80' align='right' textColor='' bold='false'/>"
         "<col/>"
         "<col id='a'><bkgnd-img src='head.png'/></col><col id='b'><bkgnd-img src='head.png'/></col>"
         "<col id='c'><bkgnd-img w='4' h='5' color='#0000ff'/></col>"
         "<col id='d'><bkgnd-img w='4' h='5' color='#0000ff'/></col>"
         "<col id='e'><bkgnd-img w='4' h='5' color='#ff0000'/></col>"
         "<item odd-background-color='#010203'/>"
         "</grid></lobby></res>");
    auto control = grid();
    m_loader.loadGrid(m_parent.get(), 7, "/lobby/grid", 0, control);
    ASSERT_TRUE(WIN(*control).isWindow());
    EXPECT_EQ(CTRL(*control).position().width, 300);

    const std::vector<CGridColumn>& columns = control->columns();
    ASSERT_EQ(columns.size(), 8u);
    const struct
    {
        size_t index;
        const char* id;
        const char* title;
        int width;
        int align;
        uint32_t textColor;
        bool bold;
    } cases[] = {{0, "amount", "amount", 50, 0, 0xff00ff00u, true},
                 {1, "name", "x", 80, 2, 0xff000000u, false},
                 {2, "n/a", "", 50, 0, 0xff00ff00u, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        const CGridColumn& column = columns[c.index];
        EXPECT_EQ(column.id, CStringUtf8(c.id));
        EXPECT_EQ(column.title, CStringUtf8(c.title));
        EXPECT_EQ(column.width, c.width);
        EXPECT_EQ(column.align, c.align);
        EXPECT_EQ(column.textColor, c.textColor);
        EXPECT_EQ(column.bold, c.bold);
    }

    ASSERT_NE(control->columnBackgroundImage(3), nullptr);
    EXPECT_FALSE(control->columnBackgroundImage(3)->isNull());
    EXPECT_EQ(control->columnBackgroundImage(3), control->columnBackgroundImage(4));
    EXPECT_EQ(control->columnBackgroundImage(5), control->columnBackgroundImage(6));
    EXPECT_NE(control->columnBackgroundImage(5), control->columnBackgroundImage(7));
    EXPECT_EQ(control->columnBackgroundImage(0), nullptr);

    EXPECT_TRUE(control->oddRowColorSet());
    EXPECT_EQ(control->oddRowColorValue(), 0xff030201u);
    EXPECT_FALSE(control->evenRowColorSet());
    EXPECT_EQ(control->rowSelectionColor(), 0u);
    EXPECT_TRUE(control->sectionSeparator());
}

TEST_F(ViewLoadersTest, GridHeaderAndScaledSettings)
{
    load("<res><lobby><grid><pos x='0' y='0' w='300' h='200'/>"
         "<header><section-separator enabled='false'/>"
         "<gradient><start><pos x='0' y='0'/></start><final_stop><pos x='0' y='1'/></final_stop>"
         "<stops><stop position='0' color='#ff0000'/><stop position='1' color='#0000ff'/></stops></gradient>"
         "</header>"
         "<bkgnd-color value='#102030'/>"
         "<settings row-height='20' header-height='30' header-text-padding='4'><resize h='K'/></settings>"
         "</grid>"
         "<nocolor><bkgnd-color/></nocolor>"
         "<badwidth><col id='a' width='wide'/></badwidth></lobby></res>");
    m_loader.setSizes(CSize(400, 300), CSize(600, 450));
    auto control = grid();
    m_loader.loadGrid(m_parent.get(), 7, "/lobby/grid", 0, control.get());
    EXPECT_EQ(control->getFixedRowHeight(), 30);
    EXPECT_EQ(control->getFixedHeaderHeight(), 45);
    EXPECT_EQ(control->headerTextPadding(), 6);
    // Never given: the grid's own padding stays.
    EXPECT_EQ(control->cellTextPadding(), 5);
    EXPECT_FALSE(control->sectionSeparator());
    EXPECT_TRUE(control->hasBkgndColor());
    EXPECT_EQ(control->bkgndColor(), 0xff302010u);
    // The separator flag reached the header's style.
    EXPECT_FALSE(control->headerSheetText().contains("border-left"));
    EXPECT_TRUE(control->headerSheetText().contains("padding-left: 6px"));

    m_loader.resetSizes();
    auto broken = grid();
    EXPECT_THROW(m_loader.loadGrid(m_parent.get(), 8, "/lobby/nocolor", 0, broken.get()),
                 hol::base::xml::EAttributeNotFound);
    auto badWidth = grid();
    EXPECT_THROW(m_loader.loadGrid(m_parent.get(), 8, "/lobby/badwidth", 0, badWidth.get()),
                 hol::base::EConversionException);
    auto missing = grid();
    EXPECT_THROW(m_loader.loadGrid(m_parent.get(), 8, "/lobby/none", 0, missing.get()),
                 hol::base::xml::EElementNotFound);
    EXPECT_FALSE(WIN(*missing).isWindow());
}

TEST_F(ViewLoadersTest, TrackBarThumbRowsAndOrientation)
{
    writeStrip("thumb.png", 20, 20, {kRed, kGreen});
    load("<res><dlg><bar vertical='true'><pos x='0' y='0' w='100' h='40'/><img-thumb src='thumb.png'/></bar>"
         "<flat vertical='false'><pos x='0' y='0' w='100' h='40'/></flat>"
         "<same><pos x='0' y='0' w='100' h='40'/></same></dlg></res>");
    const struct
    {
        int style;
        int rows;
        int cellHeight;
    } cases[] = {{0x8, 2, 20}, {0, 1, 40}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        std::unique_ptr<ITrackBar> bar(ITrackBar::createInstance(WindowingSubsystem::wsWidgets, &m_events));
        m_loader.loadTrackBar(m_parent.get(), 1, "/dlg/bar", c.style, bar);
        EXPECT_EQ(bar->m_thumbImages.rows(), c.rows);
        EXPECT_EQ(bar->m_thumbImages.cellWidth(), 20);
        EXPECT_EQ(bar->m_thumbImages.cellHeight(), c.cellHeight);
        EXPECT_TRUE(bar->m_vertical);
        EXPECT_TRUE(bar->m_images.isEmpty());
    }
    std::unique_ptr<ITrackBar> bar(ITrackBar::createInstance(WindowingSubsystem::wsWidgets, &m_events));
    m_loader.loadTrackBarControl(m_parent.get(), 1, "/dlg/bar", 0, bar.get());
    m_loader.loadTrackBarControl(m_parent.get(), 1, "/dlg/flat", 0, bar.get());
    EXPECT_FALSE(bar->m_vertical);
    EXPECT_TRUE(bar->m_thumbImages.isEmpty());
    bar->m_vertical = true;
    m_loader.loadTrackBarControl(m_parent.get(), 1, "/dlg/same", 0, bar.get());
    EXPECT_TRUE(bar->m_vertical);
}

TEST_F(ViewLoadersTest, StatusBarKeepsNamedPanelsOnly)
{
    writeStrip("led.png", 8, 8, {kGreen});
    load("<res><dlg><status><pos x='0' y='380' w='500' h='20'/>"
         "<colors top-gradient-color='#ff0000'/>"
         "<img name='online' src='led.png'/><img name='lost' src='missing.png'/>"
         "<panel name='conn' statictext='Online'/><panel name='time'/><panel statictext='orphan'/>"
         "</status></dlg></res>");
    CStatusBar status;
    m_loader.loadStatusBar(m_parent.get(), 1, "/dlg/status", 0, &status);
    EXPECT_EQ(status.getPanelIds(), (std::vector<CStringUtf8>{"conn", "time"}));
    ASSERT_NE(status.panel("conn"), nullptr);
    EXPECT_EQ(status.panel("conn")->staticText, CStringUtf8("Online"));
    EXPECT_TRUE(status.panel("time")->staticText.isEmpty());
}

TEST_F(ViewLoadersTest, RichEditColoursIconsAndImageList)
{
    writeStrip("emo.png", 16, 16, {kRed, kGreen});
    writeStrip("icon.png", 12, 12, {kBlue});
    load("<res><chat><edit><pos x='0' y='0' w='300' h='200'/><text>Hello <b>all</b></text>"
         "<icons><icon id='vip' src='icon.png'/></icons>"
         "<colorset admin='#ff0000'/><background_colors even='#00ff00'/></edit>"
         "<emoticons cols='1' rows='2'><img src='emo.png'/><e id=':)' imgIndex='0'/><e id=':(' imgIndex='1'/>"
         "</emoticons>"
         "<black><pos x='0' y='0' w='300' h='200'/><colorset player=''/></black></chat></res>");

    auto chat = richEdit();
    chat->m_imagesElement = "emoticons";
    m_loader.loadRichEdit(m_parent.get(), 1, "/chat/edit", 0, chat, "player", "admin", "system");
    EXPECT_EQ(chat->m_textColors, (std::vector<uint32_t>{0xff000000u, 0xff0000ffu, 0xff000000u}));
    EXPECT_EQ(chat->m_evenRowColor, 0xff00ff00u);
    EXPECT_EQ(chat->m_oddRowColor, 0u);
    EXPECT_EQ(chat->m_namedImages.count("vip"), 1u);
    EXPECT_EQ(chat->m_namedImages.count(":)"), 1u);
    EXPECT_EQ(chat->m_namedImages.count(":("), 1u);
    EXPECT_TRUE(chat->getTextWithImageNames().find(CStringUtf8("Hello")) !=
                chat->getTextWithImageNames().end());

    // A second load replaces the colours; no names leave them alone.
    m_loader.loadRichEditControl(m_parent.get(), 1, "/chat/edit", 0, chat.get(), "admin", nullptr);
    EXPECT_EQ(chat->m_textColors, (std::vector<uint32_t>{0xff0000ffu}));
    chat->m_evenRowColor = 7;
    m_loader.loadRichEditControlColors(m_parent.get(), 1, "/chat/edit", 0, chat.get(), {});
    EXPECT_EQ(chat->m_textColors, (std::vector<uint32_t>{0xff0000ffu}));
    EXPECT_EQ(chat->m_evenRowColor, 7u);

    // An empty colour text is opaque black; without the list element no
    // image is added from it.
    auto black = richEdit();
    black->m_imagesElement = "smileys";
    m_loader.loadRichEdit(m_parent.get(), 2, "/chat/black", 0, black, "player");
    EXPECT_EQ(black->m_textColors, (std::vector<uint32_t>{0xff000000u}));
    EXPECT_TRUE(black->m_namedImages.empty());

    // The path readers.
    std::vector<uint32_t> colors;
    m_loader.loadColorSet("/chat/none", colors, "a", "b", "c", nullptr);
    EXPECT_EQ(colors, (std::vector<uint32_t>(3, 0xff000000u)));
    EXPECT_EQ(m_loader.loadBackgroundColors("/chat/edit"), std::make_pair(0xff00ff00u, 0u));
    EXPECT_EQ(m_loader.loadBackgroundColors("/chat/none"), std::make_pair(0u, 0u));
}

TEST_F(ViewLoadersTest, BannerSizeFromImageAndPageAddresses)
{
    writeStrip("promo.png", 300, 250, {kRed});
    ASSERT_TRUE(QDir().mkpath(pathOf("pages")));
    load("<res><lobby><promo><pos x='10' y='10' w='300'/><img src='promo.png'/>"
         "<params url='pages/promo.html' default='pages/wait.html' scrollbars='true'/></promo>"
         "<based><pos x='0' y='0' w='100' h='50'/><params url='pages/promo.html' "
         "base-url='https://cdn.test/'/>"
         "</based>"
         "<query><pos x='0' y='0' w='100' h='50'/><params url='https://ads.test/x?a=1'/></query>"
         "<plain><pos x='0' y='0' w='100' h='50'/><params url='https://ads.test/x'/></plain>"
         "<marked><pos x='0' y='0' w='100' h='50'/><params url='https://ads.test/x?webview=true'/></marked>"
         "<escape><pos x='0' y='0' w='100' h='50'/><params url='../../x.html' default='../../etc/passwd'/>"
         "</escape>"
         "</lobby>"
         "<table><url src='pages/table.html'/><ad><pos x='0' y='0' w='100' h='50'/><url src='own.html'/></ad>"
         "</table></res>");

    auto promo = banner();
    m_loader.loadBanner(m_parent.get(), 1, "/lobby/promo", 0, promo);
    EXPECT_EQ(CTRL(*promo).position().width, 300);
    EXPECT_EQ(CTRL(*promo).position().height, 250);
    EXPECT_EQ(promo->m_sourceUrl, skinFile("pages/promo.html"));
    EXPECT_EQ(promo->m_url, skinFile("pages/promo.html") + "?webview=true");
    EXPECT_TRUE(promo->m_scrollbars);
    EXPECT_EQ(promo->m_defaultPage, fromQString(QDir::cleanPath(pathOf("pages/wait.html"))));

    const struct
    {
        const char* path;
        const char* sourceUrl;
        const char* url;
    } cases[] = {{"/lobby/based", "pages/promo.html", "pages/promo.html"},
                 {"/lobby/query", "https://ads.test/x?a=1", "https://ads.test/x?a=1&webview=true"},
                 {"/lobby/plain", "https://ads.test/x", "https://ads.test/x?webview=true"},
                 {"/lobby/marked", "https://ads.test/x?webview=true", "https://ads.test/x?webview=true"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto control = banner();
        m_loader.loadBannerControl(m_parent.get(), 1, c.path, 0, control.get());
        EXPECT_EQ(control->m_sourceUrl, CStringUtf8(c.sourceUrl));
        EXPECT_EQ(control->m_url, CStringUtf8(c.url));
    }

    // A page outside the skin folder is never loaded.
    auto escape = banner();
    escape->m_sourceUrl = "https://given.test/";
    m_loader.loadBannerControl(m_parent.get(), 1, "/lobby/escape", 0, escape.get());
    EXPECT_EQ(escape->m_sourceUrl, CStringUtf8("https://given.test/"));
    EXPECT_EQ(escape->m_url, CStringUtf8("https://given.test/"));
    EXPECT_TRUE(escape->m_defaultPage.isEmpty());

    // Without "params" the form's "url" serves, not the banner's own.
    auto ad = banner();
    m_loader.loadBannerControl(m_parent.get(), 1, "/table/ad", 0, ad.get());
    EXPECT_EQ(ad->m_sourceUrl, skinFile("pages/table.html"));
}

TEST_F(ViewLoadersTest, ComboBoxRowsStyleAndPopupColours)
{
    writeStrip("combo.png", 80, 20, {kRed, kGreen, kBlue});
    load("<res><dlg><hot align='right' valign='bottom' editable='true'><pos x='0' y='0' w='80' h='20'/>"
         "<img src='combo.png' hasHot='true'/><style-sheet>QComboBox { color: red; }</style-sheet>"
         "<popup-colors><color type='bg' color='#ff0000'/></popup-colors></hot>"
         "<cold><pos x='0' y='0' w='80' h='20'/><img src='combo.png' hasHot='false'/></cold></dlg>"
         "<combobox-popup-colors><color type='text' color='#00ff00'/></combobox-popup-colors></res>");
    const struct
    {
        const char* path;
        int style;
        int rows;
        int resultStyle;
    } cases[] = {{"/dlg/hot", 0, 3, 0xA}, {"/dlg/cold", 0x2A, 3, 0x20}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto combo = comboBox();
        m_loader.loadComboBox(m_parent.get(), 1, c.path, c.style, combo);
        EXPECT_EQ(combo->m_images.rows(), c.rows);
        EXPECT_EQ(CTRL(*combo).style(), c.resultStyle);
    }

    auto own = comboBox();
    m_loader.loadComboBoxControl(m_parent.get(), 1, "/dlg/hot", 0, own.get());
    EXPECT_EQ(own->m_popupBackgroundColor, 0xff0000ffu);
    EXPECT_EQ(own->m_popupTextColor, 0u);
    EXPECT_EQ(own->m_hAlign, 2);
    EXPECT_EQ(own->m_vAlign, 2);
    EXPECT_TRUE(own->isEditable());

    auto document = comboBox();
    document->setPopupBackgroundColor(5);
    m_loader.loadComboBoxControl(m_parent.get(), 1, "/dlg/cold", 0, document.get());
    EXPECT_EQ(document->m_popupTextColor, 0xff00ff00u);
    EXPECT_EQ(document->m_popupBackgroundColor, 0u);

    load("<res><dlg><cold><pos x='0' y='0' w='80' h='20'/></cold></dlg></res>");
    auto none = comboBox();
    none->setPopupPressedColor(9);
    m_loader.loadComboBoxControl(m_parent.get(), 1, "/dlg/cold", 0, none.get());
    for (const uint32_t color :
         {none->m_popupBackgroundColor, none->m_popupBorderColor, none->m_popupTextColor,
          none->m_popupSelectionColor, none->m_popupSelectionTextColor, none->m_popupPressedColor})
        EXPECT_EQ(color, 0u);
}

TEST_F(ViewLoadersTest, ListBoxReadsItemImagesOnlyWithItsBit)
{
    writeStrip("items.png", 40, 10, {kRed, kGreen});
    load("<res><dlg><list><pos x='0' y='0' w='100' h='100'/>"
         "<item-background cols='1' rows='2'><img src='items.png'/></item-background>"
         "<item-font size='14'/></list></dlg></res>");
    const struct
    {
        int style;
        int rows;
        double itemSize;
    } cases[] = {{0x200, 2, 14.0}, {0, 0, CFont().pointSize()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        CListBox list(&m_events);
        m_loader.loadListBox(m_parent.get(), 1, "/dlg/list", c.style, &list);
        EXPECT_EQ(list.m_itemBkgndImages.rows(), c.rows);
        EXPECT_DOUBLE_EQ(list.m_itemFont.pointSize(), c.itemSize);
        EXPECT_TRUE(list.isWindow());
    }
}

} // namespace
