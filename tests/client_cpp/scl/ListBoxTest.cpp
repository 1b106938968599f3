// The list box and the status bar over real Qt widgets offscreen.

#include "ControlsFixture.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/ListBox.h"

#include <QStatusBar>

#include <string>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace
{

class CListSink : public IListBoxEvents
{
public:
    void listBoxCurrentRowChanged(CListBox*, int row) override
    {
        log.push_back("current " + std::to_string(row));
    }
    void listBoxRowClicked(CListBox*, int row) override { log.push_back("clicked " + std::to_string(row)); }
    std::vector<std::string> log;
};

using CListBoxTest = CParentFixture;

TEST_F(CListBoxTest, OnlyTheCurrentRowReportsAndRecreationKeepsItemsAndRow)
{
    CListSink sink;
    CListBox list(&sink);
    list.create(m_parent.get(), CPosition(0, 0, 200, 150), textFont(), 0, 4);
    list.addItem("Classic", 1);
    list.addItem("Night", 5000000000LL);
    list.addItem("Wood", -7);
    EXPECT_EQ(list.list()->visualItemRect(list.list()->item(0)).height(), 30);
    EXPECT_EQ(list.list()->item(0)->data(Qt::SizeHintRole).toSize(), QSize(-1, 30));
    EXPECT_TRUE(sink.log.empty());

    list.setCurrentRow(1);
    EXPECT_EQ(sink.log, (std::vector<std::string>{"current 1"}));
    EXPECT_EQ(list.getItemData(1), 5000000000LL);

    sink.log.clear();
    list.create(m_parent.get(), CPosition(0, 0, 200, 150), textFont(), 0, 4);
    ASSERT_EQ(list.getCount(), 3);
    EXPECT_EQ(list.getItemText(2), CStringUtf8("Wood"));
    EXPECT_EQ(list.getItemData(2), -7);
    EXPECT_EQ(list.getCurrentRow(), 1);

    sink.log.clear();
    list.clear();
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_TRUE(sink.log.empty());
}

TEST_F(CListBoxTest, RightToLeftItemsKeepTheirTextsAtTheLeft)
{
    CListSink sink;
    CListBox list(&sink);
    list.setRightToLeft(true);
    list.create(m_parent.get(), CPosition(0, 0, 200, 150), textFont(), 0, 4);
    list.addItem("Classic", 1);
    EXPECT_EQ(list.list()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(list.list()->item(0)->textAlignment(), 145);
}

using CStatusBarTest = CParentFixture;

TEST_F(CStatusBarTest, PanelsShowTheirTextsAndEveryShownPanelButTheLastHasABorder)
{
    CStatusBar bar;
    bar.create(m_parent.get(), CPosition(0, 270, 400, 30), textFont(), 0, 5);
    bar.addImage("good", CImage(10, 10, 0xff00ff00u));
    bar.setPanels({"lobby", "game"});
    bar.setPanelStaticText("lobby", "Lobby:");
    ASSERT_NE(bar.panel("lobby")->textLabel, nullptr);
    EXPECT_EQ(bar.panel("lobby")->textLabel->text(), QString("Lobby: "));
    bar.setPanelText("lobby", "connected");
    EXPECT_EQ(bar.panel("lobby")->textLabel->text(), QString("Lobby: connected"));

    EXPECT_TRUE(bar.panel("lobby")->textLabel->styleSheet().contains("border-right"));
    EXPECT_FALSE(bar.panel("game")->textLabel->styleSheet().contains("border-right"));
    bar.setPanelVisible("game", false);
    EXPECT_EQ(bar.panel("game")->textLabel, nullptr);
    EXPECT_FALSE(bar.panel("lobby")->textLabel->styleSheet().contains("border-right"));

    bar.setPanelImage("lobby", "missing");
    EXPECT_TRUE(bar.panel("lobby")->imageName.isEmpty());
    bar.setPanelImage("lobby", "good");
    EXPECT_FALSE(bar.panel("lobby")->imageLabel->pixmap(Qt::ReturnByValue).isNull());

    // Without gradient colours the palette's button colour is the background.
    EXPECT_TRUE(bar.bar()->styleSheet().contains("background-color: rgba("));
    bar.setSizeGripEnabled(false);
    bar.create(m_parent.get(), CPosition(0, 270, 400, 30), textFont(), 0, 5);
    EXPECT_FALSE(bar.bar()->isSizeGripEnabled());
    ASSERT_NE(bar.panel("lobby")->textLabel, nullptr);
    EXPECT_EQ(bar.panel("lobby")->textLabel->text(), QString("Lobby: connected"));
}

} // namespace
