// The touch list view loader over real skin files into a real Widgets list:
// descriptor naming across loads, cell sizes, sub-cell layouts, header cells
// and sub-cell texts through a dialog's skin strings or the global ones.
#include "GuiTestSupport.h"
#include "LoaderFixture.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "scl/ui/TouchedListView.h"

#include <vector>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;

class CNoListRows final : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView*) override { return 0; }
};

// A window that is also a dialog's string source, as a poker dialog is.
class CDialogWindow final : public CWidgetWindow, public Zavez::gui::CSkinLS
{
public:
    using CWidgetWindow::CWidgetWindow;
    Zavez::gui::CNLSDictionary& skinDictionary() const override { return m_strings; }
    mutable Zavez::gui::CNLSDictionary m_strings;
};

class TouchListLoaderTest : public guitest::CLoaderFixture
{
protected:
    void SetUp() override
    {
        guitest::CLoaderFixture::SetUp();
        m_list.reset(ITouchedListView::createInstance(WindowingSubsystem::wsWidgets, &m_rows, false));
    }
    void TearDown() override
    {
        m_list.reset();
        guitest::CLoaderFixture::TearDown();
    }
    void loadList(const char* path = "/dlg/list", IWindow* parent = nullptr)
    {
        m_loader.loadTouchedListView(parent != nullptr ? parent : m_parent.get(), 9, path, 0, m_list);
    }
    std::vector<CStringUtf8> subCellNames(const CTouchedListCellDesc& cell) const
    {
        std::vector<CStringUtf8> names;
        for (const CTouchedListSubCellDesc& sub : cell.subCells)
            names.push_back(sub.name);
        return names;
    }

    guitest::CGlobalStrings m_global;
    CNoListRows m_rows;
    std::unique_ptr<ITouchedListView> m_list;
};

TEST_F(TouchListLoaderTest, CellDescriptorsAreNamedOnceAndStableOnReload)
{
    load("<res><dlg><list><pos x='0' y='0' w='300' h='400'/>"
         "<cell><pos w='300' h='40'/><bg/></cell>"
         "<cell id='small'><pos w='300' h='20'/><bg/></cell></list>"
         "<reversed><pos x='0' y='0' w='300' h='400'/><cell id='small'><pos w='300' h='20'/><bg/></cell>"
         "<cell><pos w='300' h='40'/><bg/></cell></reversed>"
         "<single><pos x='0' y='0' w='300' h='400'/><cell id='row'><bg/></cell></single></dlg></res>");
    loadList();
    ASSERT_EQ(m_list->m_cellDesc.size(), 2u);
    EXPECT_EQ(m_list->m_cellDesc[0].name, CStringUtf8());
    EXPECT_EQ(m_list->m_cellDesc[0].size, CSize(300, 40));
    EXPECT_EQ(m_list->m_cellDesc[1].name, CStringUtf8("small"));
    EXPECT_EQ(m_list->m_cellDesc[1].size, CSize(300, 20));
    EXPECT_EQ(m_list->m_cellDesc[1].designSize, CSize(300, 20));
    EXPECT_TRUE(WIN(*m_list).isWindow());
    EXPECT_FALSE(WIN(*m_list).isHidden());
    loadList();
    EXPECT_EQ(m_list->m_cellDesc.size(), 2u);

    // A named cell before the unnamed one does not take the first layout.
    m_list.reset(ITouchedListView::createInstance(WindowingSubsystem::wsWidgets, &m_rows, false));
    loadList("/dlg/reversed");
    ASSERT_EQ(m_list->m_cellDesc.size(), 2u);
    EXPECT_EQ(m_list->m_cellDesc[0].size, CSize(300, 40));
    EXPECT_EQ(m_list->cellDesc("small").size, CSize(300, 20));

    m_list.reset(ITouchedListView::createInstance(WindowingSubsystem::wsWidgets, &m_rows, false));
    loadList("/dlg/single");
    ASSERT_EQ(m_list->m_cellDesc.size(), 1u);
    EXPECT_EQ(m_list->m_cellDesc[0].name, CStringUtf8("row"));
}

TEST_F(TouchListLoaderTest, CellSizeSubCellsAndColours)
{
    writeStrip("cell.png", 320, 44, {QColor(1, 2, 3), QColor(4, 5, 6)});
    load("<res><dlg><list><pos x='0' y='0' w='320' h='400'/><font face='DejaVu Sans' size='11'/>"
         "<cell id='big'><pos w='300' h='40'/><sel-text color='#ff0000'/>"
         "<bg><imgm cols='1' rows='2'><img src='cell.png'/></imgm><normal color='#112233'/>"
         "<selected color='#445566'/></bg><control-center x='12' y='8'/>"
         "<left><text text='k'/></left></cell>"
         "<cell id='items'><bg/><items><item id='a'><pos x='4' y='5' w='10' h='10'/></item><item "
         "id='b'/></items></cell>"
         "</list></dlg></res>");
    loadList();
    const CTouchedListCellDesc& big = m_list->m_cellDesc[0];
    EXPECT_EQ(big.name, CStringUtf8("big"));
    // The background cells win over the pos.
    EXPECT_EQ(big.size, CSize(320, 44));
    EXPECT_EQ(big.selTextColor, 0xff0000ffu);
    EXPECT_EQ(big.bkgndColor, 0xff332211u);
    EXPECT_EQ(big.selBkgndColor, 0xff665544u);
    EXPECT_EQ(big.bkgndImages.rows(), 2);
    EXPECT_EQ(big.controlCenter, CPoint(12, 8));
    EXPECT_EQ(subCellNames(big), (std::vector<CStringUtf8>{"leftImage", "leftText", "leftSubText",
                                                           "rightImage", "rightText", "rightSubText"}));
    const CTouchedListSubCellDesc* text = big.findSubCellDesc("leftText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->pos.isNull());
    EXPECT_EQ(text->font.pointSize(), 11);
    EXPECT_EQ(text->text, CStringUtf8("k"));

    const CTouchedListCellDesc& items = m_list->cellDesc("items");
    EXPECT_EQ(subCellNames(items), (std::vector<CStringUtf8>{"a", "b"}));
    EXPECT_EQ(items.subCells[0].pos.x, 4);
    EXPECT_EQ(items.subCells[0].designPos.x, 4);
}

TEST_F(TouchListLoaderTest, HeaderCellFallsBackToTheFirstCell)
{
    load("<res><dlg><list><pos x='0' y='0' w='300' h='400'/><resize w='K'/>"
         "<cell><pos w='300' h='40'/><bg><normal color='#010203'/></bg></cell>"
         "<header-cell><bg/><text><pos x='2' y='3' w='50' h='20'/></text></header-cell>"
         "</list></dlg></res>");
    loadList();
    ASSERT_EQ(m_list->m_headerCellDesc.size(), 1u);
    const CTouchedListHeaderCellDesc& header = m_list->m_headerCellDesc[0];
    EXPECT_EQ(header.size, CSize(300, 40));
    EXPECT_EQ(header.bkgndColor, 0xff030201u);
    EXPECT_EQ(header.resizeParams.widthMode, 2);
    ASSERT_NE(header.findSubCellDesc("text"), nullptr);
    EXPECT_EQ(header.findSubCellDesc("text")->pos.width, 50);
    EXPECT_EQ(header.subCells.size(), 4u);
}

TEST_F(TouchListLoaderTest, SubCellTextThroughTheDialogsSkinStrings)
{
    guitest::fill(Zavez::gui::CNLSDictionary::instance(), {"list.title:=Global title"});
    load("<res><dlg><list><pos x='0' y='0' w='300' h='400'/>"
         "<cell><bg/><right><text text='list.title'/></right></cell></list></dlg></res>");
    loadList();
    EXPECT_EQ(m_list->m_cellDesc[0].findSubCellDesc("rightText")->text, CStringUtf8("Global title"));

    CDialogWindow dialog(m_widget.get(), false);
    guitest::fill(dialog.m_strings, {"list.title:=Skin title"});
    m_list.reset(ITouchedListView::createInstance(WindowingSubsystem::wsWidgets, &m_rows, false));
    loadList("/dlg/list", &dialog);
    EXPECT_EQ(m_list->m_cellDesc[0].findSubCellDesc("rightText")->text, CStringUtf8("Skin title"));
}

TEST_F(TouchListLoaderTest, SkinErrorsThrowBeforeTheListIsCreated)
{
    load("<res><dlg><nobg><pos x='0' y='0' w='3' h='4'/><cell/></nobg>"
         "<noid><pos x='0' y='0' w='3' h='4'/><cell><bg/><items><item/></items></cell></noid>"
         "<nocolor><pos x='0' y='0' w='3' h='4'/><cell><bg><normal/></bg></cell></nocolor></dlg></res>");
    EXPECT_THROW(loadList("/dlg/nobg"), hol::base::xml::EElementNotFound);
    EXPECT_THROW(loadList("/dlg/noid"), hol::base::xml::EAttributeNotFound);
    EXPECT_THROW(loadList("/dlg/nocolor"), hol::base::xml::EAttributeNotFound);
    EXPECT_THROW(loadList("/dlg/missing"), hol::base::xml::EElementNotFound);
    EXPECT_FALSE(WIN(*m_list).isWindow());
}

} // namespace
