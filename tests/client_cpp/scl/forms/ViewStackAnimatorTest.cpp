// The Widgets view-stack animator over real widgets: the durations and
// easings of the groups it builds, runs to the end of real groups, the
// snapshot overlay of a cross-fade, the opacity effects of a fade, and the
// cases that used to leave it stuck or a view reported wrongly.

#include "scl/base/Font.h"
#include "scl/ui/ViewStackController.h"
#include "scl/ui/widgets/QtCustomGraphicsOpacityEffect.h"
#include "scl/ui/widgets/QtViewStackAnimator.h"
#include "scl/ui/widgets/WidgetStatic.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zavez::scl
{
namespace
{

class CReports : public IViewStackControllerEvents
{
public:
    std::vector<std::string> events;
    std::map<const IWindow*, std::string> names;

    void viewStackDidShowView(CViewStackController*, IWindow* view, const CViewStackItemInfo*, bool) override
    {
        events.push_back("didShow " + names[view]);
    }
    void viewStackDidHideView(CViewStackController*, IWindow* view, bool) override
    {
        events.push_back("didHide " + names[view]);
    }
    void viewStackDidResizeView(CViewStackController*, IWindow* view, bool) override
    {
        events.push_back("didResize " + names[view]);
    }
};

void spin(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

template <typename Done> void waitUntil(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint posOf(IWindow* view)
{
    return qobject_cast<QWidget*>(view->qObject())->pos();
}

class WidgetsAnimator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_container.resize(400, 300);
        m_container.show();
        m_stack.addEventsListener(&m_reports);
    }

    void TearDown() override
    {
        m_stack.removeEventsListener(&m_reports);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    IWindow* makeView(const char* name, const QRect& geometry = QRect(0, 40, 400, 260))
    {
        auto* widget = new QWidget(&m_container);
        widget->setGeometry(geometry);
        widget->setAutoFillBackground(true);
        widget->setPalette(QPalette(Qt::red));
        auto* view = new CWidgetWindow(widget, true);
        m_views.emplace_back(view);
        m_reports.names[view] = name;
        return view;
    }

    static QParallelAnimationGroup* groupOf(const QtViewStackAnimatorBase& animator)
    {
        return qobject_cast<QParallelAnimationGroup*>(animator.group());
    }

    void waitIdle(const QtViewStackAnimatorBase& animator)
    {
        waitUntil([&] { return !animator.isAnimation(); });
    }

    QWidget m_container;
    CWidgetWindow m_containerWindow{&m_container, false};
    CViewStackController m_stack;
    CReports m_reports;
    std::vector<std::unique_ptr<IWindow>> m_views;
};

TEST_F(WidgetsAnimator, DurationsAndEasingsOfTheBuiltGroups)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    CWidgetStatic label;
    label.create(&m_containerWindow, CPosition(0, 40, 100, 30), "label", CFont(), 0, 16);
    auto* mainWindow = new QMainWindow();
    mainWindow->resize(300, 200);
    mainWindow->show();
    CWidgetWindow top(mainWindow, true);
    CWidgetWindow otherTop(new QWidget(), true);
    qobject_cast<QWidget*>(otherTop.qObject())->resize(300, 200);

    struct Case
    {
        const char* name;
        std::function<void(QtViewStackAnimator&)> prepare;
        std::vector<int> durations;
        QEasingCurve::Type easing;
    };
    const std::vector<Case> cases = {
        {"push",
         [&](QtViewStackAnimator& an) { an.preparePushSlide(a, b, false); },
         {200, 200},
         QEasingCurve::OutCubic},
        {"pop",
         [&](QtViewStackAnimator& an) { an.preparePopSlide(a, b, false); },
         {200, 200},
         QEasingCurve::OutCubic},
        {"hide to the right",
         [&](QtViewStackAnimator& an) { an.prepareEdgeSlide(a, false, 2); },
         {400},
         QEasingCurve::OutCubic},
        {"show from the top",
         [&](QtViewStackAnimator& an) { an.prepareEdgeSlide(a, true, 4); },
         {200},
         QEasingCurve::OutCubic},
        {"hide to the top",
         [&](QtViewStackAnimator& an) { an.prepareEdgeSlide(a, false, 4); },
         {300},
         QEasingCurve::OutCubic},
        {"static from the top",
         [&](QtViewStackAnimator& an) { an.prepareEdgeSlide(&label, true, 4); },
         {600},
         QEasingCurve::OutCubic},
        {"static to the left",
         [&](QtViewStackAnimator& an) { an.prepareEdgeSlide(&label, false, 1); },
         {1200},
         QEasingCurve::OutCubic},
        {"two edge slides",
         [&](QtViewStackAnimator& an)
         {
             an.prepareEdgeSlide(a, true, 8);
             an.prepareEdgeSlide(b, true, 8);
         },
         {200, 200},
         QEasingCurve::OutCubic},
        {"resize",
         [&](QtViewStackAnimator& an) { an.prepareResize(a, CPosition(10, 50, 200, 100)); },
         {100, 100},
         QEasingCurve::OutCubic},
        {"opacity fade",
         [&](QtViewStackAnimator& an) { an.prepareOpacityFade(a, true); },
         {150},
         QEasingCurve::InSine},
        {"cross-fade of a child",
         [&](QtViewStackAnimator& an) { an.prepareCrossFade(a, nullptr, true); },
         {200},
         QEasingCurve::InSine},
        {"cross-fade of a main window",
         [&](QtViewStackAnimator& an) { an.prepareCrossFade(&top, &otherTop, true); },
         {600},
         QEasingCurve::InSine},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QtViewStackAnimator animator(&m_stack);
        c.prepare(animator);
        QParallelAnimationGroup* group = groupOf(animator);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->animationCount(), static_cast<int>(c.durations.size()));
        for (int i = 0; i < group->animationCount(); ++i)
        {
            auto* animation = qobject_cast<QPropertyAnimation*>(group->animationAt(i));
            ASSERT_NE(animation, nullptr);
            EXPECT_EQ(animation->duration(), c.durations[i]);
            EXPECT_EQ(animation->easingCurve().type(), c.easing);
        }
        animator.stopAndFinish();
        EXPECT_EQ(animator.group(), nullptr);
    }
}

TEST_F(WidgetsAnimator, SlidesRunFromAndToTheirPlaces)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    QtViewStackAnimator animator(&m_stack);
    // A push: the new view comes in from the right, the old one leaves left.
    animator.preparePushSlide(a, b, false);
    QParallelAnimationGroup* group = groupOf(animator);
    ASSERT_EQ(group->animationCount(), 2);
    auto* oldMove = qobject_cast<QPropertyAnimation*>(group->animationAt(0));
    auto* newMove = qobject_cast<QPropertyAnimation*>(group->animationAt(1));
    EXPECT_EQ(oldMove->targetObject(), a->qObject());
    EXPECT_EQ(oldMove->startValue().toPoint(), QPoint(0, 40));
    EXPECT_EQ(oldMove->endValue().toPoint(), QPoint(-400, 40));
    EXPECT_EQ(newMove->startValue().toPoint(), QPoint(400, 40));
    EXPECT_EQ(newMove->endValue().toPoint(), QPoint(0, 40));
    animator.stopAndFinish();
    // The old view waits, hidden, at the new view's place.
    EXPECT_EQ(posOf(a), QPoint(0, 40));
    EXPECT_FALSE(a->isVisible());

    // An edge slide in from the bottom starts just below the parent's
    // client area.
    animator.prepareEdgeSlide(a, true, 8);
    auto* up = qobject_cast<QPropertyAnimation*>(groupOf(animator)->animationAt(0));
    EXPECT_EQ(up->startValue().toPoint(), QPoint(0, 300));
    EXPECT_EQ(up->endValue().toPoint(), QPoint(0, 40));
    animator.stopAndFinish();
}

TEST_F(WidgetsAnimator, PushAndPopRunToTheEndOfTheirGroups)
{
    IWindow* root = makeView("root");
    m_views.back().release();
    CViewStackController stack(root, nullptr, nullptr, nullptr, nullptr, false);
    CReports reports;
    reports.names[root] = "root";
    stack.addEventsListener(&reports);

    IWindow* second = makeView("second");
    m_views.back().release();
    reports.names[second] = "second";
    QPointer<QObject> secondObject = second->qObject();
    stack.pushView(second, nullptr, true);
    ASSERT_TRUE(stack.isAnimating());
    EXPECT_TRUE(reports.events.empty());
    // Mid-way the new view is between its start and its place.
    groupOf(*stack.animator())->setCurrentTime(100);
    EXPECT_GT(posOf(second).x(), 0);
    EXPECT_LT(posOf(second).x(), 400);
    waitUntil([&] { return !stack.isAnimating(); });
    EXPECT_EQ(reports.events, (std::vector<std::string>{"didHide root", "didShow second"}));
    EXPECT_EQ(posOf(second), QPoint(0, 40));

    reports.events.clear();
    stack.popView(true);
    ASSERT_TRUE(stack.isAnimating());
    // Popped with delete: the view lives until the group has ended.
    EXPECT_TRUE(secondObject);
    EXPECT_TRUE(second->isVisible());
    waitUntil([&] { return !stack.isAnimating(); });
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"didHide second", "didShow root"}));
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(posOf(root), QPoint(0, 40));
    stack.removeEventsListener(&reports);
}

TEST_F(WidgetsAnimator, EdgeSlidesEndAtTheOriginalPlace)
{
    IWindow* view = makeView("view", QRect(30, 40, 200, 100));
    m_stack.slideViewOut(view, 2);
    ASSERT_TRUE(m_stack.isAnimating());
    groupOf(*m_stack.animator())->setCurrentTime(200);
    EXPECT_GT(posOf(view).x(), 30);
    waitUntil([&] { return !m_stack.isAnimating(); });
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(posOf(view), QPoint(30, 40));
    EXPECT_FALSE(view->qObject()->property("originalPos").isValid());
    EXPECT_FALSE(view->qObject()->property("slideInOut").isValid());

    // Left and right cancel out: nothing moves, the view still shows.
    m_reports.events.clear();
    m_stack.slideViewIn(view, 3);
    auto* move = qobject_cast<QPropertyAnimation*>(groupOf(*m_stack.animator())->animationAt(0));
    EXPECT_EQ(move->startValue().toPoint(), move->endValue().toPoint());
    waitUntil([&] { return !m_stack.isAnimating(); });
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(posOf(view), QPoint(30, 40));
    m_stack.slideViewOut(view, 12);
    waitUntil([&] { return !m_stack.isAnimating(); });
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didShow view", "didHide view"}));
}

TEST_F(WidgetsAnimator, PreparationsDuringARunAreIgnored)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    IWindow* c = makeView("c");
    c->setWindowVisible(false);
    QtViewStackAnimator animator(&m_stack);
    animator.preparePushSlide(a, b, false);
    // A second push while one is held is ignored before the run too.
    animator.preparePushSlide(b, c, false);
    EXPECT_EQ(groupOf(animator)->animationCount(), 2);
    animator.start();
    ASSERT_TRUE(animator.isAnimation());
    animator.prepareEdgeSlide(c, true, 2);
    animator.prepareOpacityFade(c, true);
    animator.prepareCrossFade(c, nullptr, true);
    animator.prepareResize(c, CPosition(0, 0, 10, 10));
    EXPECT_EQ(groupOf(animator)->animationCount(), 2);
    EXPECT_FALSE(c->isVisible());
    waitIdle(animator);
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didHide a", "didShow b"}));
}

TEST_F(WidgetsAnimator, DestroyedMidRunFinishesWithViewsInPlace)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    auto* animator = new QtViewStackAnimator(&m_stack);
    animator->preparePushSlide(a, b, false);
    animator->start();
    groupOf(*animator)->setCurrentTime(100);
    ASSERT_TRUE(animator->isAnimation());
    EXPECT_NE(posOf(b), QPoint(0, 40));
    QPointer<QObject> group = animator->group();
    delete animator;
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didHide a", "didShow b"}));
    EXPECT_EQ(posOf(b), QPoint(0, 40));
    EXPECT_FALSE(a->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(group);
}

TEST_F(WidgetsAnimator, ResizedViewPushedLaterIsReportedShown)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    QtViewStackAnimator animator(&m_stack);
    animator.prepareResize(b, CPosition(10, 50, 200, 100));
    animator.start();
    waitIdle(animator);
    EXPECT_EQ(b->getFrameRect(), CPosition(10, 50, 200, 100));
    animator.preparePushSlide(a, b, false);
    animator.start();
    waitIdle(animator);
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didResize b", "didHide a", "didShow b"}));
}

TEST_F(WidgetsAnimator, CrossFadeRunsOnASnapshotOverlay)
{
    IWindow* view = makeView("view", QRect(50, 60, 100, 80));
    QtViewStackAnimator animator(&m_stack);
    // Out: the view goes at once, its snapshot fades on the overlay.
    animator.prepareCrossFade(view, nullptr, false);
    QGraphicsView* overlay = animator.overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(overlay->parentWidget(), &m_container);
    EXPECT_EQ(overlay->geometry(), QRect(50, 60, 100, 80));
    EXPECT_EQ(overlay->property("fadeInOut"), QVariant(false));
    std::vector<qreal> zValues;
    for (QGraphicsItem* item : overlay->scene()->items(Qt::AscendingOrder))
        zValues.push_back(item->zValue());
    EXPECT_EQ(zValues, (std::vector<qreal>{1, 100}));
    // The snapshot shows the view's red where the view stood.
    const QImage picture = m_container.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(100, 100)), QColor(Qt::red));
    animator.start();
    waitIdle(animator);
    EXPECT_EQ(animator.overlay(), nullptr);
    EXPECT_FALSE(view->isVisible());

    // In: the view shows once the overlay has faded it in.
    animator.prepareCrossFade(view, nullptr, true);
    ASSERT_NE(animator.overlay(), nullptr);
    EXPECT_EQ(animator.overlay()->scene()->items(Qt::DescendingOrder).front()->opacity(), 0.0);
    EXPECT_FALSE(view->isVisible());
    animator.start();
    waitIdle(animator);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didHide view", "didShow view"}));
}

TEST_F(WidgetsAnimator, TopLevelCrossFadeWithoutSnapshotHappensAtOnce)
{
    auto* mainWindow = new QMainWindow();
    mainWindow->resize(300, 200);
    CWidgetWindow top(mainWindow, true);
    m_reports.names[&top] = "top";
    QtViewStackAnimator animator(&m_stack);
    // No other view to show under it: shown now, reported, nothing held.
    animator.prepareCrossFade(&top, nullptr, true);
    EXPECT_TRUE(top.isVisible());
    EXPECT_EQ(animator.group(), nullptr);
    EXPECT_EQ(m_reports.events, std::vector<std::string>{"didShow top"});
    animator.prepareCrossFade(&top, nullptr, false);
    EXPECT_FALSE(top.isVisible());
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didShow top", "didHide top"}));
}

TEST_F(WidgetsAnimator, OpacityFadeCoversGraphicsViewsAndCalendars)
{
    IWindow* view = makeView("view");
    auto* widget = qobject_cast<QWidget*>(view->qObject());
    auto* graphicsView = new QGraphicsView(widget);
    auto* calendar = new QCalendarWidget(widget);
    QtViewStackAnimator animator(&m_stack);
    animator.prepareOpacityFade(view, false);
    EXPECT_NE(qobject_cast<QtCustomGraphicsOpacityEffect*>(widget->graphicsEffect()), nullptr);
    EXPECT_NE(graphicsView->viewport()->graphicsEffect(), nullptr);
    auto* calendarView = calendar->findChild<QWidget*>("qt_calendar_calendarview");
    ASSERT_NE(calendarView, nullptr);
    EXPECT_NE(calendarView->graphicsEffect(), nullptr);
    const int fades = groupOf(animator)->animationCount();
    EXPECT_GT(fades, 3);
    animator.start();
    waitIdle(animator);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(widget->graphicsEffect(), nullptr);
    EXPECT_EQ(graphicsView->viewport()->graphicsEffect(), nullptr);
    EXPECT_EQ(calendarView->graphicsEffect(), nullptr);
}

TEST(OpacityFade, AloneItStartsAtOnceInAGroupItWaits)
{
    std::unique_ptr<QtCustomGraphicsOpacityEffect> alone(createOpacityFade(nullptr, 0.25, 1.0));
    EXPECT_EQ(alone->opacity(), 1.0);
    waitUntil([&] { return alone->opacity() == 0.25; });
    EXPECT_EQ(alone->opacity(), 0.25);

    QSequentialAnimationGroup group;
    std::unique_ptr<QtCustomGraphicsOpacityEffect> grouped(createOpacityFade(&group, 1.0, 0.0));
    spin(200);
    EXPECT_EQ(grouped->opacity(), 0.0);
    EXPECT_EQ(group.totalDuration(), 150);
    group.start();
    waitUntil([&] { return group.state() == QAbstractAnimation::Stopped; });
    EXPECT_EQ(grouped->opacity(), 1.0);
    EXPECT_EQ(std::unique_ptr<QtCustomGraphicsOpacityEffect>(createOpacityEffect(0.5))->opacity(), 0.5);
}

} // namespace
} // namespace Zavez::scl
