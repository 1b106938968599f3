// The Quick swipe view in a real Quick form on the software scene graph:
// pages added, inserted, taken and removed with the view, its items list
// and the page indicator's dots in step; the player's tap on a dot; pages of
// the Widgets back-end refused; the skin's dot images.

#include "QuickPickerFixtures.h"

#include "scl/private/Quick/QtQuickSwipeView.h"
#include "scl/ui/quick/QuickSwipeView.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWidget>

#include <memory>
#include <vector>

namespace Zavez::scl::test
{
namespace
{

class QuickSwipeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shown.show());
        for (auto& page : pages)
            ASSERT_TRUE(page.create(&shown.form, CPosition(0, 0, 200, 150)));
        ISwipeView* made = ISwipeView::createInstance(WindowingSubsystem::wsQuick);
        ASSERT_NE(made, nullptr);
        view.reset(dynamic_cast<CQuickSwipeView*>(made));
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { view.reset(); }

    void createView()
    {
        view->create(&shown.form, CPosition(10, 10, 200, 150), 0, 12);
        ASSERT_TRUE(view->isWindow());
    }
    int dots() const { return static_cast<int>(view->quickSwipeView()->indicatorDots().size()); }
    std::vector<IWindow*> pagesInOrder(std::initializer_list<int> order)
    {
        std::vector<IWindow*> result;
        for (int i : order)
            result.push_back(&pages[i]);
        return result;
    }

    CShownQuickForm shown;
    CQuickTestControl pages[4];
    std::unique_ptr<CQuickSwipeView> view;
};

TEST_F(QuickSwipeViewTest, ThreePagesAndATapOnTheSecondDot)
{
    createView();
    for (int i = 0; i < 3; ++i)
        view->addSwipeViewItem(&pages[i]);
    EXPECT_EQ(view->count(), 3);
    EXPECT_EQ(dots(), 3);
    EXPECT_EQ(view->items(), pagesInOrder({0, 1, 2}));
    EXPECT_EQ(view->currentIndex(), 0);
    EXPECT_EQ(view->currentItem(), &pages[0]);
    EXPECT_EQ(view->itemAt(2), &pages[2]);
    EXPECT_EQ(view->itemAt(3), nullptr);

    // The player taps the second dot once the indicator is laid out.
    const QList<QQuickItem*> shownDots = view->quickSwipeView()->indicatorDots();
    ASSERT_EQ(shownDots.size(), 3);
    ASSERT_TRUE(waitUntil([&] {
        return shownDots[0]->x() < shownDots[1]->x() && shownDots[1]->x() < shownDots[2]->x();
    }));
    // One frame more, so that the indicator's place is the drawn one.
    QSignalSpy frame(shown.window(), &QQuickWindow::frameSwapped);
    shown.window()->update();
    frame.wait(2000);
    clickItem(shownDots[1]);
    ASSERT_TRUE(waitUntil([&] { return view->currentIndex() == 1; }));
    EXPECT_EQ(view->currentItem(), &pages[1]);

    view->incrementCurrentIndex();
    EXPECT_EQ(view->currentIndex(), 2);
    view->decrementCurrentIndex();
    view->decrementCurrentIndex();
    EXPECT_EQ(view->currentIndex(), 0);
}

TEST_F(QuickSwipeViewTest, InsertTakeAndRemoveKeepViewItemsAndDotsInStep)
{
    createView();
    view->addSwipeViewItem(&pages[0]);
    view->addSwipeViewItem(&pages[1]);
    view->insertSwipeViewItem(0, &pages[2]);
    EXPECT_EQ(view->items(), pagesInOrder({2, 0, 1}));
    EXPECT_EQ(view->itemAt(0), &pages[2]) << "first in the view too";
    view->insertSwipeViewItem(9, &pages[3]);
    EXPECT_EQ(view->items(), pagesInOrder({2, 0, 1, 3})) << "past the end appends";
    EXPECT_EQ(view->itemAt(3), &pages[3]);
    EXPECT_EQ(dots(), 4);

    IWindow* taken = view->takeItem(1);
    EXPECT_EQ(taken, &pages[0]);
    EXPECT_EQ(view->items(), pagesInOrder({2, 1, 3}));
    EXPECT_EQ(view->count(), 3);
    EXPECT_EQ(dots(), 3);
    EXPECT_EQ(pages[0].parentWindow(true), &shown.form) << "back under the view's own parent";
    EXPECT_TRUE(pages[0].isWindow());

    view->removeItem(&pages[0]);
    EXPECT_EQ(view->count(), 3) << "not a page any more";
    view->removeItem(&pages[1]);
    EXPECT_EQ(view->items(), pagesInOrder({2, 3}));
    EXPECT_EQ(dots(), 2);
    EXPECT_EQ(view->takeItem(7), nullptr);
    EXPECT_EQ(view->count(), 2);
}

TEST_F(QuickSwipeViewTest, WidgetsPagesAreRefusedAndRecreationEmptiesItems)
{
    createView();
    CWidgetWindow widgetPage(new QWidget(), true);
    view->addSwipeViewItem(&widgetPage);
    view->insertSwipeViewItem(0, &widgetPage);
    view->addSwipeViewItem(nullptr);
    view->addSwipeViewItem(&shown.form);
    EXPECT_EQ(view->count(), 0) << "Widgets windows and top-level windows are no pages";
    EXPECT_TRUE(view->items().empty());

    view->addSwipeViewItem(&pages[0]);
    view->addSwipeViewItem(&pages[1]);
    view->setCurrentIndex(1);
    createView();
    EXPECT_TRUE(view->items().empty());
    EXPECT_EQ(view->count(), 0);
}

TEST_F(QuickSwipeViewTest, SkinDotsShowTheInactiveAndActiveImages)
{
    CImage dotsImage = filledImage(8, 16, 0xFF00FF00u);
    view->m_pageIndicatorImages.loadImage(dotsImage, 1, 2);
    createView();
    for (int i = 0; i < 3; ++i)
        view->addSwipeViewItem(&pages[i]);
    const QList<QQuickItem*> shownDots = view->quickSwipeView()->indicatorDots();
    ASSERT_EQ(shownDots.size(), 3);
    for (QQuickItem* dot : shownDots)
    {
        EXPECT_EQ(dot->objectName(), "indicatorItem");
        for (const char* name : {"inactiveImage", "activeImage"})
        {
            auto* image = dot->findChild<QQuickItem*>(QLatin1String(name));
            ASSERT_NE(image, nullptr) << name;
            EXPECT_FALSE(image->property("source").toUrl().isEmpty()) << name;
        }
    }
    view->setCurrentIndex(2);
    const auto opacityOf = [&](int dot, const char* name) {
        return shownDots[dot]->findChild<QQuickItem*>(QLatin1String(name))->opacity();
    };
    ASSERT_TRUE(waitUntil([&] { return opacityOf(2, "activeImage") > 0.94; }));
    ASSERT_TRUE(waitUntil([&] { return opacityOf(0, "activeImage") < 0.01; }));
    EXPECT_NEAR(opacityOf(2, "inactiveImage"), 0.0, 0.01);
    EXPECT_NEAR(opacityOf(0, "inactiveImage"), 0.95, 0.01);
    shown.keepGrab("scl_quick_swipe_view");
}

TEST_F(QuickSwipeViewTest, WithoutDotImagesTheStylesOwnDotsStay)
{
    createView();
    view->addSwipeViewItem(&pages[0]);
    view->addSwipeViewItem(&pages[1]);
    const QList<QQuickItem*> shownDots = view->quickSwipeView()->indicatorDots();
    ASSERT_EQ(shownDots.size(), 2);
    EXPECT_NE(shownDots[0]->objectName(), "indicatorItem");
}

} // namespace
} // namespace Zavez::scl::test
