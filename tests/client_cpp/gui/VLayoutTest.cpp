// The vertical layout of window groups over real Widgets statics and a real
// grid under a shown parent: moving bands up and back, hidden groups, the
// stretch share, ids and the reported shift.
#include "gui/base/VLayout.h"

#include "scl/ui/Static.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using Zavez::gui::CVLayout;
using Zavez::scl::CPosition;
using Zavez::scl::IStatic;
using Zavez::scl::WIN;

class CNoGridRows final : public Zavez::scl::IGridEvents
{
public:
    int gridRowCount(Zavez::scl::CGrid*) override { return 0; }
    hol::base::CStringUtf8 gridRowColData(Zavez::scl::CGrid*, int, const hol::base::CStringUtf8&) override
    {
        return {};
    }
};

class VLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_widget = std::make_unique<QWidget>();
        m_widget->resize(400, 500);
        m_widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_widget.get()));
        m_parent = std::make_unique<Zavez::scl::CWidgetWindow>(m_widget.get(), false);
    }
    void TearDown() override
    {
        m_statics.clear();
        m_parent.reset();
        m_widget.reset();
    }

    IStatic* band(int y, int height)
    {
        m_statics.emplace_back(IStatic::createInstance(Zavez::scl::WindowingSubsystem::wsWidgets, nullptr));
        IStatic* control = m_statics.back().get();
        CPosition position(10, y, 200, height);
        position.widthGiven = true;
        position.heightGiven = true;
        control->create(m_parent.get(), position, "band", Zavez::scl::CFont(), 0,
                        static_cast<int>(m_statics.size()));
        WIN(control)->setVisible(true);
        return control;
    }
    static int topOf(IStatic* control) { return Zavez::scl::CTRL(control)->position().top(); }
    static int heightOf(IStatic* control) { return Zavez::scl::CTRL(control)->position().height; }
    static CVLayout::Group groupOf(IStatic* control, bool stretchable = false, bool movable = true)
    {
        CVLayout::Group group;
        group.addItem(CVLayout::Item(WIN(control), stretchable, movable));
        return group;
    }

    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<Zavez::scl::CWidgetWindow> m_parent;
    std::vector<std::unique_ptr<IStatic>> m_statics;
};

TEST_F(VLayoutTest, HidingAGroupMovesTheLowerOnesUpAndShowingPutsThemBack)
{
    std::vector<int> shifts;
    CVLayout layout([&shifts](CVLayout&, int shift) { shifts.push_back(shift); });
    IStatic* first = band(0, 100);
    IStatic* middle = band(100, 50);
    IStatic* third = band(150, 80);
    layout.addGroup(groupOf(first));
    const int middleId = layout.addGroup(groupOf(middle));
    layout.addGroup(groupOf(third));

    layout.hideGroup(middleId);
    EXPECT_TRUE(WIN(middle)->isHidden());
    layout.relayout();
    EXPECT_EQ(topOf(first), 0);
    EXPECT_EQ(topOf(third), 100);
    EXPECT_EQ(WIN(third)->getFrameRect().top(), 100);
    EXPECT_EQ(Zavez::scl::CTRL(third)->referencePosition().top(), 100);

    layout.showGroup(middleId);
    EXPECT_FALSE(WIN(middle)->isHidden());
    layout.relayout();
    EXPECT_EQ(topOf(middle), 100);
    EXPECT_EQ(topOf(third), 150);
    EXPECT_EQ(heightOf(third), 80);
    EXPECT_EQ(shifts, (std::vector<int>{-50, 50}));
}

TEST_F(VLayoutTest, AGroupOfHiddenWindowsAddsNoHeight)
{
    CVLayout layout;
    IStatic* first = band(0, 100);
    IStatic* hidden = band(100, 50);
    IStatic* third = band(150, 80);
    WIN(hidden)->setVisible(false);
    layout.addGroup(groupOf(first));
    const int hiddenId = layout.addGroup(groupOf(hidden));
    layout.addGroup(groupOf(third));
    EXPECT_TRUE(layout.findGroup(hiddenId)->currentArea().isNull());
    layout.relayout();
    EXPECT_EQ(topOf(third), 100);
}

TEST_F(VLayoutTest, EmptyLayoutReportsNoShift)
{
    int calls = 0;
    int reported = -1;
    CVLayout layout(
        [&](CVLayout& self, int shift)
        {
            ++calls;
            reported = shift;
            EXPECT_TRUE(self.isEmpty());
        });
    layout.relayout();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reported, 0);
}

TEST_F(VLayoutTest, StretchableItemsTakeTheFreeHeightAndOthersKeepTheirs)
{
    IStatic* top = band(0, 100);
    IStatic* list = band(100, 50);
    IStatic* bottom = band(300, 80);

    CVLayout fixedOnly;
    fixedOnly.addGroup(groupOf(top));
    fixedOnly.addGroup(groupOf(list));
    fixedOnly.addGroup(groupOf(bottom));
    fixedOnly.relayout();
    // Without stretchable items the bands only close up; no height changes.
    EXPECT_EQ(heightOf(list), 50);
    EXPECT_EQ(topOf(bottom), 150);
    EXPECT_EQ(heightOf(bottom), 80);

    CPosition bottomPosition(10, 300, 200, 80);
    bottomPosition.widthGiven = true;
    bottomPosition.heightGiven = true;
    WIN(bottom)->setGeometry(bottomPosition);
    CVLayout layout;
    layout.addGroup(groupOf(top));
    layout.addGroup(groupOf(list, true));
    layout.addGroup(groupOf(bottom, false, false));
    layout.relayout();
    // 380 high, less 100 and 80 of the fixed bands.
    EXPECT_EQ(topOf(list), 100);
    EXPECT_EQ(heightOf(list), 200);
    EXPECT_EQ(topOf(bottom), 300);
}

TEST_F(VLayoutTest, IdsAreNeverReusedAndAnUnknownIdInsertsFirst)
{
    IStatic* a = band(0, 10);
    IStatic* b = band(10, 10);
    IStatic* c = band(20, 10);
    CVLayout layout;
    const int first = layout.addGroup(groupOf(a));
    const int second = layout.addGroup(groupOf(b));
    layout.removeGroup(second);
    const int third = layout.addGroup(groupOf(b));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(third, 3);
    const int inserted = layout.insertGroupBefore(groupOf(c), 42);
    EXPECT_EQ(inserted, 4);
    // c, first placed at the top of the stack, then a and b below it.
    layout.relayout();
    EXPECT_EQ(topOf(c), 0);
    EXPECT_EQ(topOf(a), 10);
    EXPECT_EQ(topOf(b), 20);
    const int before = layout.insertGroupBefore(groupOf(a), third);
    EXPECT_EQ(before, 5);
    EXPECT_EQ(layout.findGroup(second), nullptr);
    EXPECT_NE(layout.findGroup(before), nullptr);
    layout.clear();
    EXPECT_TRUE(layout.isEmpty());
}

TEST_F(VLayoutTest, GridsAreEnabledBeforeShowAndDisabledAfterHide)
{
    CNoGridRows rows;
    Zavez::scl::CGrid grid(&rows);
    grid.create(m_parent.get(), CPosition(0, 0, 200, 100), Zavez::scl::CFont(), Zavez::scl::CFont(), 0, 7);
    CVLayout::Group group;
    group.addItem(CVLayout::Item(&grid, false, true));
    CVLayout layout;
    const int id = layout.addGroup(group);
    layout.hideGroup(id);
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_TRUE(grid.isHidden());
    EXPECT_FALSE(layout.findGroup(id)->isEnabled());
    layout.showGroup(id);
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_FALSE(grid.isHidden());
    EXPECT_TRUE(layout.findGroup(id)->isEnabled());
}

} // namespace
