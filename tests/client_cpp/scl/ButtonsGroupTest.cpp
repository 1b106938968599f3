// The tab-like button group over real Widgets buttons: the push and check
// rules with marked buttons, the style bits held off while pushed, the
// lookups and the leftmost enabled button.

#include "ControlsFixture.h"

#include "scl/sclbuttonsgroup/ButtonsGroup.h"
#include "scl/ui/widgets/WidgetButton.h"

#include <stdexcept>

using namespace Zavez::scl;
using scltest::CParentFixture;

namespace
{

class CGroupClicks : public IButtonEvents
{
public:
    void buttonClicked(IButton*) override {}
};

class CButtonsGroupTest : public CParentFixture
{
protected:
    // Three buttons A, B, C with dialog ids 101..103 at the given left
    // edges, styled with hover (2|8) and link (4) bits.
    void makeButtons(const int (&lefts)[3], int style = 0x2 | 0x4 | 0x8)
    {
        for (int i = 0; i < 3; ++i)
        {
            m_buttons[i] = std::make_unique<CWidgetButton>(&m_clicks, false, false);
            m_buttons[i]->create(m_parent.get(), CPosition(lefts[i], 10, 30, 20), "tab", textFont(), style,
                                 101 + i, nullptr, nullptr);
        }
        m_group.add({a(), b(), c(), nullptr});
    }

    IButton* a() { return m_buttons[0].get(); }
    IButton* b() { return m_buttons[1].get(); }
    IButton* c() { return m_buttons[2].get(); }
    static bool down(IButton* button) { return button->m_selected; }
    static int styleOf(IButton* button) { return CTRL(*button).style(); }

    CGroupClicks m_clicks;
    std::unique_ptr<CWidgetButton> m_buttons[3];
    CButtonsGroup m_group;
};

TEST_F(CButtonsGroupTest, PushKeepsOneButtonDownAndClearsItsHoverAndLinkBits)
{
    makeButtons({10, 50, 90});
    m_group.push(a());
    EXPECT_TRUE(down(a()));
    EXPECT_EQ(styleOf(a()), 0x8);

    m_group.push(b());
    EXPECT_FALSE(down(a()));
    EXPECT_TRUE(down(b()));
    EXPECT_EQ(styleOf(a()), 0x2 | 0x4 | 0x8) << "the saved flags come back exactly";
    EXPECT_EQ(m_group.pushedIndex(), 1);
    EXPECT_EQ(m_group.pushedDlgCtlId(), 102);
    EXPECT_EQ(m_group.pushedButton(), b());

    m_group.pushByIdx(1);
    EXPECT_TRUE(down(b()));
    EXPECT_FALSE(down(a()));
    EXPECT_FALSE(down(c()));

    m_group.pushByDlgCtlId(103);
    EXPECT_EQ(m_group.pushedIndex(), 2);
    m_group.pushByDlgCtlId(999);
    EXPECT_EQ(m_group.pushedIndex(), 2) << "an unknown id changes nothing";
}

TEST_F(CButtonsGroupTest, MarkedButtonsStayDownAndAreNotThePushedOne)
{
    makeButtons({10, 50, 90});
    m_group.push(a());
    m_group.check(c(), true);
    EXPECT_TRUE(down(c()));
    EXPECT_EQ(styleOf(c()), 0x8);

    m_group.push(b());
    EXPECT_TRUE(down(c())) << "push leaves a marked button alone";
    EXPECT_EQ(m_group.pushedIndex(), 1);
    EXPECT_EQ(m_group.markedIndexes(), std::vector<int>{2});
    EXPECT_EQ(m_group.markedDlgCtlIds(), std::vector<int>{103});
    EXPECT_TRUE(m_group.isPushedByDlgCtlId(103));

    m_group.check(b(), true);
    EXPECT_TRUE(m_group.markedIndexes() == std::vector<int>{2}) << "checking the pushed button does nothing";
    EXPECT_EQ(m_group.pushedIndex(), 1);

    m_group.checkByIdx(2, false);
    EXPECT_FALSE(down(c()));
    EXPECT_EQ(styleOf(c()), 0x2 | 0x4 | 0x8);
    EXPECT_TRUE(m_group.markedIndexes().empty());

    // Pushing a marked button turns its mark into the pushed state.
    m_group.checkByDlgCtlId(101, true);
    m_group.push(a());
    EXPECT_TRUE(down(a()));
    EXPECT_TRUE(m_group.markedIndexes().empty());
    EXPECT_EQ(m_group.pushedIndex(), 0);
    EXPECT_FALSE(down(b()));
}

TEST_F(CButtonsGroupTest, ResetReleasesEverythingAndRestoresTheStyles)
{
    makeButtons({10, 50, 90}, 0x2 | 0x8 | 0x20);
    m_group.push(a());
    m_group.check(b(), true);
    m_group.reset();
    EXPECT_EQ(m_group.pushedIndex(), -1);
    EXPECT_EQ(m_group.pushedButton(), nullptr);
    EXPECT_EQ(m_group.pushedDlgCtlId(), -1);
    EXPECT_TRUE(m_group.markedIndexes().empty());
    for (IButton* button : {a(), b(), c()})
    {
        EXPECT_FALSE(down(button));
        EXPECT_EQ(styleOf(button), 0x2 | 0x8 | 0x20);
    }
}

TEST_F(CButtonsGroupTest, MostLeftTabButtonTable)
{
    struct Case
    {
        int lefts[3];
        bool enabled[3];
        int expected; // index, -1 for none
    };
    const Case cases[] = {
        {{40, 10, 10}, {true, true, true}, 1},
        {{40, 10, 10}, {true, false, true}, 2},
        {{40, 10, 10}, {false, false, false}, -1},
        {{5, 10, 10}, {true, true, true}, 0},
    };
    for (const Case& test : cases)
    {
        m_group.clear();
        makeButtons(test.lefts);
        for (int i = 0; i < 3; ++i)
            WIN(*m_buttons[i]).setEnabled(test.enabled[i]);
        IButton* expected = test.expected < 0 ? nullptr : m_buttons[test.expected].get();
        EXPECT_EQ(m_group.mostLeftTabButton(), expected) << test.lefts[0] << " expected " << test.expected;
    }
}

TEST_F(CButtonsGroupTest, ButtonsWithoutAWindowAreSkippedNotRemoved)
{
    makeButtons({10, 50, 90});
    m_group.push(b());
    WIN(*m_buttons[1]).destroyWindow();
    EXPECT_EQ(m_group.size(), 3);
    EXPECT_EQ(m_group.buttonIndex(b()), 1);
    EXPECT_EQ(m_group.pushedIndex(), -1);
    EXPECT_EQ(m_group.buttonWithDlgCtlIdIndex(102), -1);
    EXPECT_EQ(m_group.mostLeftTabButton(), a());
    m_group.push(c());
    EXPECT_TRUE(m_group.isWindow());

    m_group.enableWindow(false);
    EXPECT_FALSE(WIN(*m_buttons[0]).isEnabled());
    EXPECT_EQ(m_group.mostLeftTabButton(), nullptr);
    m_group.enableWindow(true);
    EXPECT_TRUE(WIN(*m_buttons[2]).isEnabled());

    EXPECT_EQ(m_group.buttonAt(2), c());
    EXPECT_THROW(m_group.buttonAt(3), std::out_of_range);
    EXPECT_EQ(m_group.buttonIndex(nullptr), -1);
    m_group.clear();
    EXPECT_TRUE(m_group.isEmpty());
    EXPECT_FALSE(m_group.isWindow());
}

} // namespace
