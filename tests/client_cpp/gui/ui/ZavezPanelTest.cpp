// Panels over the panel bases inside a real top-level form (offscreen):
// show and hide reports through the data model's queue freezing a real web
// banner (without a web engine) that shown panels cover, the slide and fade
// choice and the close at the end of the hide animation, child panels from
// the skin, visibility pairs and the panel's natural size.
#include "PanelFixture.h"

#include "gui/ui/ZavezPanel.h"
#include "scl/ui/Menu.h"
#include "scl/base/Font.h"
#include "scl/ui/widgets/WidgetBanner.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using guitest::CWidgetTestForm;
using guitest::CWidgetTestPanel;
using hol::base::CStringUtf8;
using Zavez::gui::IZavezDialog;
using Zavez::gui::IZavezPanel;
using Zavez::scl::CPosition;
using Zavez::scl::CSize;

const char* const kSkin = R"(<res>
  <form>
    <original-size w="400" h="300"/>
    <img w="400" h="300" color="#203040"/>
    <panel_a><pos x="30" y="30" w="100" h="50"/><img w="100" h="50" color="#c02020"/></panel_a>
    <panel_b><pos x="60" y="40" w="100" h="50"/><img w="100" h="50" color="#20c020"/></panel_b>
    <panel_far><pos x="300" y="220" w="60" h="40"/><img w="60" h="40" color="#2020c0"/></panel_far>
    <panel_sized><img w="80" h="60" color="#808080"/><resize w="K" h="K"/></panel_sized>
  </form>
  <menus>
    <original-size w="200" h="100"/><img w="200" h="100" color="#000000"/>
    <menubar><style-sheet>QMenuBar { background: #102030; }</style-sheet>
      <params shadow-color="#80000000" shadow-offset-x="1" shadow-offset-y="2"/></menubar>
    <menu><style-sheet>QMenu { color: #ff0000; }</style-sheet><params check-mark-color="#00ff00"/></menu>
  </menus>
  <other><original-size w="200" h="100"/><img w="200" h="100" color="#000000"/></other>
</res>)";

class PanelTest : public ::testing::Test, public guitest::CModelFixture
{
protected:
    void SetUp() override
    {
        m_form.createTopLevelForm(nullptr);
        m_form.setWindowVisible(true);
        m_banner.create(&m_form, CPosition(20, 20, 240, 120), 0, 11);
        ASSERT_TRUE(m_banner.isWindow());
    }
    void TearDown() override
    {
        for (IZavezPanel*& panel : m_panels)
            IZavezDialog::closeAndDeletePanel(panel);
        QApplication::processEvents();
    }

    // A panel of the form's skin placed inside the form; the test owns it.
    CWidgetTestPanel* panel(const char* path)
    {
        CWidgetTestPanel* made = nullptr;
        IZavezPanel* placed = m_form.createChildPanel(
            &m_form,
            [&]() -> IZavezPanel*
            {
                made = new CWidgetTestPanel(&model, &pump, m_skin, path);
                return made;
            },
            true, true);
        EXPECT_EQ(placed, static_cast<IZavezPanel*>(made));
        m_panels.push_back(placed);
        return placed != nullptr ? made : nullptr;
    }

    guitest::CTestSkin m_skin{kSkin};
    CWidgetTestForm m_form{&model, &pump, m_skin, "/form"};
    Zavez::scl::CWidgetBanner m_banner;
    std::vector<IZavezPanel*> m_panels;
};

TEST_F(PanelTest, ShownPanelsFreezeTheBannerTheyCoverUntilTheLastGoes)
{
    CWidgetTestPanel* a = panel("/form/panel_a");
    CWidgetTestPanel* b = panel("/form/panel_b");
    CWidgetTestPanel* far = panel("/form/panel_far");
    ASSERT_TRUE(a && b && far);

    // A panel away from the banner is counted but freezes nothing.
    far->onPanelShown();
    deliver();
    EXPECT_EQ(m_form.shownCount(far->serialNumber()), 1);
    EXPECT_FALSE(m_banner.isFrozen());

    a->onPanelShown();
    deliver();
    EXPECT_TRUE(m_banner.isFrozen());
    b->onPanelShown();
    deliver();
    EXPECT_EQ(m_form.shownCount(b->serialNumber()), 1);

    // The first hide leaves it frozen while the other still covers it.
    a->onPanelHidden(3);
    deliver();
    EXPECT_EQ(m_form.shownCount(a->serialNumber()), 0);
    EXPECT_TRUE(m_banner.isFrozen());

    // Closed while shown (as the connection-lost panel is): it reports the
    // hide, so the banner comes back live.
    IZavezPanel* taken = b;
    m_panels[1] = nullptr;
    IZavezDialog::closeAndDeletePanel(taken);
    deliver();
    EXPECT_FALSE(m_banner.isFrozen());
    EXPECT_TRUE(m_form.shownCount(far->serialNumber()) == 1);

    // A hide the form never counted changes nothing.
    a->PostWillShowHide(false);
    deliver();
    EXPECT_FALSE(m_banner.isFrozen());
}

TEST_F(PanelTest, ReportsOfTopLevelWindowsAndDuringAReloadAreNotCounted)
{
    CWidgetTestForm other(&model, &pump, m_skin, "/other");
    other.createTopLevelForm(nullptr);
    other.PostWillShowHide(true);
    deliver();
    EXPECT_EQ(m_form.shownCount(other.serialNumber()), 0);

    CWidgetTestPanel* a = panel("/form/panel_a");
    ASSERT_NE(a, nullptr);
    // A skin reload switches the reports of the form and its panels off.
    m_form.setShowHideReporting(false);
    EXPECT_FALSE(a->isShowHideReporting());
    a->onPanelShown();
    deliver();
    EXPECT_EQ(m_form.shownCount(a->serialNumber()), 0);
    EXPECT_FALSE(m_banner.isFrozen());
    m_form.setShowHideReporting(true);
    a->onPanelHidden(0);
    deliver();
    EXPECT_FALSE(m_banner.isFrozen());
}

TEST(PanelAnimation, AnchorsChooseSlideEdgesOrFade)
{
    struct SCase
    {
        int flags;
        int vAnchor;
        int edges;
    };
    const SCase cases[] = {
        {0, 0, IZavezPanel::kAnchorTop}, {0, 1, 0},  {0, 2, IZavezPanel::kAnchorBottom},
        {3, 0, 0},                       {12, 2, 0}, {15, 1, 0},
        {5, 0, 5},                       {1, 1, 1},  {8, 0, 8},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(IZavezPanel::animationEdges(c.flags, c.vAnchor), c.edges)
            << "flags " << c.flags << ", vertical anchor " << c.vAnchor;
}

TEST_F(PanelTest, TheHideAnimationClosesThePanelWithTheFirstResult)
{
    CWidgetTestPanel* a = panel("/form/panel_a");
    ASSERT_NE(a, nullptr);
    a->onPanelShown();
    ASSERT_TRUE(guitest::eventually([&] { return !a->isViewStackAnimating(); }));
    EXPECT_TRUE(a->isVisible());

    // The end of another window's hide, or another controller's, is not
    // this panel's.
    Zavez::scl::CViewStackController stranger;
    a->viewStackDidHideView(a->viewStackController(), &m_form, true);
    a->viewStackDidHideView(&stranger, a, true);
    QTest::qWait(20);
    EXPECT_TRUE(a->closes.empty());

    a->onPanelHidden(4);
    a->onPanelHidden(9);
    ASSERT_TRUE(guitest::eventually([&] { return !a->closes.empty(); }));
    EXPECT_EQ(a->closes, std::vector<int>{4});
    EXPECT_FALSE(a->isWindow());
}

TEST_F(PanelTest, AChildPanelWithoutItsSkinElementShowsTheErrorAndGivesNull)
{
    bool made = false;
    IZavezPanel* placed = m_form.createChildPanel(
        &m_form,
        [&]() -> IZavezPanel*
        {
            made = true;
            return new CWidgetTestPanel(&model, &pump, m_skin, "/form/missing");
        },
        true, true);
    EXPECT_TRUE(made);
    EXPECT_EQ(placed, nullptr);
    QMessageBox* box = nullptr;
    ASSERT_TRUE(guitest::eventually(
        [&]
        {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* candidate = qobject_cast<QMessageBox*>(widget); candidate && candidate->isVisible())
                    box = candidate;
            return box != nullptr;
        }));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Solvanta Zavez"));
    EXPECT_FALSE(box->text().isEmpty());
    box->done(0);
    QApplication::processEvents();

    // Without error reports nothing shows, and null still comes back.
    EXPECT_EQ(m_form.createChildPanel(
                  &m_form, [&]() -> IZavezPanel* { return new CWidgetTestPanel(&model, &pump, m_skin, "/nope"); },
                  false, false),
              nullptr);
}

TEST_F(PanelTest, VisibilityPairsUnwindLastInFirstOut)
{
    CWidgetTestPanel unplaced(&model, &pump, m_skin, "/form/panel_a");
    Zavez::scl::SavedParamList saved;
    unplaced.saveVisibility(saved);
    ASSERT_EQ(saved.size(), 1u);

    CWidgetTestPanel* a = panel("/form/panel_a");
    ASSERT_NE(a, nullptr);
    a->setWindowVisible(true);
    // Saved before the window existed: hidden, so the shown panel hides.
    a->restoreVisibility(saved);
    EXPECT_TRUE(a->isHidden());

    a->saveVisibility(saved); // hidden
    a->setWindowVisible(true);
    a->saveVisibility(saved); // shown
    a->setWindowVisible(false);
    a->restoreVisibility(saved);
    EXPECT_FALSE(a->isHidden());
    a->restoreVisibility(saved);
    EXPECT_TRUE(a->isHidden());
    EXPECT_TRUE(saved.empty());
}

TEST_F(PanelTest, ThePanelSizeFollowsTheParentOnlyWhenTheParentIsResized)
{
    CWidgetTestPanel* sized = panel("/form/panel_sized");
    ASSERT_NE(sized, nullptr);
    m_form.setReferenceLayoutSize(CSize(400, 300));
    m_form.setClientSize(400, 300);
    CSize size;
    ASSERT_TRUE(sized->panelSize(size));
    EXPECT_FALSE(sized->isParentResized());
    EXPECT_EQ(size, CSize(80, 60));

    // Shown at one and a half times the skin size (the 4:3 layout keeps its
    // shape).
    m_form.setClientSize(800, 450);
    EXPECT_TRUE(sized->isParentResized());
    ASSERT_TRUE(sized->panelSize(size));
    EXPECT_EQ(size, CSize(120, 90));
}

// Whatever its skin says, a panel may shrink to 10 x 10; a new place puts
// its statics back where their skin positions say, and leaves other
// children alone.
TEST_F(PanelTest, APanelMayShrinkToTenByTenAndANewPlaceRestoresItsStatics)
{
    CWidgetTestPanel* a = panel("/form/panel_a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->minimumSize(), CSize(10, 10));

    Zavez::scl::CWidgetStatic label;
    label.create(a, CPosition(10, 10, 30, 20), "label", Zavez::scl::CFont(), 0, 5);
    auto* labelWidget = qobject_cast<QWidget*>(label.qObject());
    auto* other = new QWidget(qobject_cast<QWidget*>(Zavez::scl::WIN(a)->qObject()));
    other->setGeometry(10, 10, 30, 20);
    labelWidget->move(50, 25);
    other->move(50, 25);

    CPosition wider(30, 30, 200, 50);
    wider.widthGiven = true;
    wider.heightGiven = true;
    a->setPosition(wider);
    EXPECT_EQ(Zavez::scl::WIN(a)->getFrameRect().width, 200);
    EXPECT_EQ(labelWidget->pos(), QPoint(10, 10));
    EXPECT_EQ(other->pos(), QPoint(50, 25));
}

// Its own view stack resizing it redraws the panel's background on the next
// turn; another controller's or another view's report changes nothing.
TEST_F(PanelTest, OnlyItsOwnViewStackResizingThePanelRedrawsItsBackground)
{
    CWidgetTestPanel* a = panel("/form/panel_a");
    CWidgetTestPanel* b = panel("/form/panel_b");
    ASSERT_TRUE(a && b);
    Zavez::scl::CViewStackController* own = a->makeViewStackController();
    Zavez::scl::CViewStackController* other = b->makeViewStackController();
    QApplication::processEvents();
    const int before = a->backgroundUpdates;

    a->viewStackDidResizeView(other, Zavez::scl::WIN(a), false);
    a->viewStackDidResizeView(own, Zavez::scl::WIN(b), false);
    QApplication::processEvents();
    EXPECT_EQ(a->backgroundUpdates, before);

    a->viewStackDidResizeView(own, Zavez::scl::WIN(a), false);
    EXPECT_EQ(a->backgroundUpdates, before);
    QApplication::processEvents();
    EXPECT_EQ(a->backgroundUpdates, before + 1);
}

TEST_F(PanelTest, TogglingCreatesAndShowsThePanelThenSlidesItOut)
{
    IZavezPanel* held = nullptr;
    const auto factory = [&]() -> IZavezPanel* { return new CWidgetTestPanel(&model, &pump, m_skin, "/form/panel_a"); };
    // The panel goes into the parent of the form's window: the form here
    // is a panel of its own form.
    CWidgetTestPanel* host = panel("/form/panel_b");
    ASSERT_NE(host, nullptr);
    host->toggleChildPanel(false, held, factory);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Zavez::scl::WIN(held)->parentWindow(true), static_cast<Zavez::scl::IWindow*>(&m_form));
    EXPECT_TRUE(Zavez::scl::WIN(held)->isVisible());

    // Toggled again without animation it is closed and deleted at once.
    auto* dialog = dynamic_cast<IZavezDialog*>(held);
    host->toggleChildPanel(false, held, factory);
    EXPECT_EQ(held, nullptr);
    EXPECT_FALSE(IZavezDialog::isZavezDialog(dialog));

    // Animated: shown with a report, then slid out and closed.
    host->toggleChildPanel(true, held, factory);
    ASSERT_NE(held, nullptr);
    auto* shown = dynamic_cast<CWidgetTestPanel*>(held);
    deliver();
    EXPECT_TRUE(m_banner.isFrozen());
    host->toggleChildPanel(true, held, factory);
    ASSERT_TRUE(guitest::eventually([&] { return !shown->closes.empty(); }));
    deliver();
    EXPECT_FALSE(m_banner.isFrozen());
    m_panels.push_back(held);
}

TEST(DialogMenus, SkinStylesTheMenuBarAndEveryPopUpMenu)
{
    guitest::CModelFixture models;
    guitest::CTestSkin skin(kSkin);
    CWidgetTestForm form(&models.model, &models.pump, skin, "/menus");
    CWidgetTestForm bare(&models.model, &models.pump, skin, "/other");

    std::unique_ptr<Zavez::scl::IMenu> bar(Zavez::scl::IMenu::createInstance(0, true));
    Zavez::scl::IMenu* file = Zavez::scl::IMenu::createInstance(0, CStringUtf8("File"));
    Zavez::scl::IMenu* recent = Zavez::scl::IMenu::createInstance(0, CStringUtf8("Recent"));
    file->appendMenuItem(Zavez::scl::IMenuItem::createInstance(recent, "", false));
    bar->appendMenuItem(Zavez::scl::IMenuItem::createInstance(file, "", false));
    const auto sheet = [](Zavez::scl::IMenu* menu) { return qobject_cast<QWidget*>(menu->qObject())->styleSheet(); };

    // Without the elements nothing changes.
    bare.CustomizeMenuBar(bar.get());
    bare.CustomizeMenuItems(bar.get());
    EXPECT_TRUE(sheet(bar.get()).isEmpty());
    EXPECT_TRUE(sheet(file).isEmpty());

    form.CustomizeMenuBar(bar.get());
    EXPECT_EQ(sheet(bar.get()), QStringLiteral("QMenuBar { background: #102030; }"));
    EXPECT_TRUE(sheet(file).isEmpty());
    // The menu bar itself keeps its own style; its menus and their
    // sub-menus take the pop-up style.
    form.CustomizeMenuItems(bar.get());
    EXPECT_EQ(sheet(bar.get()), QStringLiteral("QMenuBar { background: #102030; }"));
    EXPECT_EQ(sheet(file), QStringLiteral("QMenu { color: #ff0000; }"));
    EXPECT_EQ(sheet(recent), QStringLiteral("QMenu { color: #ff0000; }"));
}

} // namespace
