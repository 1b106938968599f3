// The Quick view-stack animator in a real Quick window on the software
// scene graph: the QML animators it builds (read from the objects, not
// timed), runs to the end of real QML groups through the view stack, the
// placements at once, and its public factories with a broken document.

#include "QuickFixtures.h"

#include "scl/base/Font.h"
#include "scl/private/Quick/QtQuickViewStackAnimator.h"
#include "scl/ui/ViewStackController.h"
#include "scl/ui/quick/QuickStatic.h"
#include "scl/ui/quick/QuickWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zavez::scl
{
namespace
{

using test::CQmlMessages;

class CQuickReports : public IViewStackControllerEvents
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

struct CAnimatorInfo
{
    std::string name;
    int duration;
    QEasingCurve::Type easing;
    double from;
    double to;
};

std::vector<CAnimatorInfo> animatorsOf(QObject* group)
{
    std::vector<CAnimatorInfo> result;
    if (!group)
        return result;
    QQmlListReference animations(group, "animations");
    for (int i = 0; i < animations.count(); ++i)
    {
        QObject* a = animations.at(i);
        result.push_back({a->objectName().toStdString(), a->property("duration").toInt(),
                          a->property("easing").value<QEasingCurve>().type(), a->property("from").toDouble(),
                          a->property("to").toDouble()});
    }
    return result;
}

template <typename Done> void waitUntil(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class QuickAnimator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = new QQuickWindow();
        m_window->resize(400, 300);
        m_top = std::make_unique<CQuickWindow>(m_window, true);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_stack.addEventsListener(&m_reports);
    }

    void TearDown() override
    {
        m_stack.removeEventsListener(&m_reports);
        m_views.clear();
        m_top.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    IWindow* makeView(const char* name, const QRectF& geometry = QRectF(0, 40, 400, 260), bool keep = true)
    {
        auto* item = new QQuickItem(m_window->contentItem());
        item->setPosition(geometry.topLeft());
        item->setSize(geometry.size());
        auto* view = new CQuickWindow(item, true);
        if (keep)
            m_views.emplace_back(view);
        m_reports.names[view] = name;
        return view;
    }

    static QPointF posOf(IWindow* view) { return qobject_cast<QQuickItem*>(view->qObject())->position(); }
    static QQuickItem* itemOf(IWindow* view) { return qobject_cast<QQuickItem*>(view->qObject()); }

    QQuickWindow* m_window = nullptr;
    std::unique_ptr<CQuickWindow> m_top;
    CViewStackController m_stack;
    CQuickReports m_reports;
    std::vector<std::unique_ptr<IWindow>> m_views;
};

TEST_F(QuickAnimator, AnimatorsOfTheBuiltGroups)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    CQuickStatic label;
    label.create(m_top.get(), CPosition(0, 40, 100, 30), "label", CFont(), 0, 16);
    {
        QtQuickViewStackAnimator animator(&m_stack);
        EXPECT_EQ(animator.duration(), 250);
        animator.preparePushSlide(a, b, false);
        // Only x moves: no Y animator.
        const std::vector<CAnimatorInfo> built = animatorsOf(animator.group());
        ASSERT_EQ(built.size(), 2u);
        EXPECT_EQ(built[0].name, "xAnimator");
        EXPECT_EQ(built[0].duration, 250);
        EXPECT_EQ(built[0].easing, QEasingCurve::OutCubic);
        EXPECT_EQ(built[0].from, 0);
        EXPECT_EQ(built[0].to, -400);
        EXPECT_EQ(built[1].from, 400);
        EXPECT_EQ(built[1].to, 0);
        EXPECT_EQ(animator.group()->parent(), b->qObject());
        animator.stopAndFinish();
    }
    {
        QtQuickViewStackAnimator animator(&m_stack);
        animator.prepareEdgeSlide(&label, true, 8);
        const std::vector<CAnimatorInfo> built = animatorsOf(animator.group());
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].name, "yAnimator");
        EXPECT_EQ(built[0].duration, 500);
        EXPECT_EQ(built[0].from, 300);
        EXPECT_EQ(built[0].to, 40);
        animator.stopAndFinish();
    }
    {
        QtQuickViewStackAnimator animator(&m_stack);
        animator.prepareOpacityFade(a, true);
        const std::vector<CAnimatorInfo> built = animatorsOf(animator.group());
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].name, "opacityAnimator");
        EXPECT_EQ(built[0].duration, 125);
        EXPECT_EQ(built[0].easing, QEasingCurve::InSine);
        EXPECT_EQ(itemOf(a)->opacity(), 0.0);
        animator.stopAndFinish();
        EXPECT_EQ(itemOf(a)->opacity(), 1.0);
    }
}

TEST_F(QuickAnimator, PushAndPopRunThroughTheStack)
{
    IWindow* root = makeView("root", QRectF(0, 40, 400, 260), false);
    CViewStackController stack(root, nullptr, nullptr, nullptr, nullptr, false);
    CQuickReports reports;
    reports.names[root] = "root";
    stack.addEventsListener(&reports);
    IWindow* second = makeView("second", QRectF(0, 40, 400, 260), false);
    reports.names[second] = "second";
    QPointer<QObject> secondObject = second->qObject();

    stack.pushView(second, nullptr, true);
    ASSERT_TRUE(stack.isAnimating());
    EXPECT_EQ(stack.animator()->windowingSubsystem(), 1);
    EXPECT_TRUE(reports.events.empty());
    waitUntil([&] { return !stack.isAnimating(); });
    EXPECT_EQ(reports.events, (std::vector<std::string>{"didHide root", "didShow second"}));
    EXPECT_EQ(posOf(second), QPointF(0, 40));
    EXPECT_FALSE(root->isVisible());

    reports.events.clear();
    stack.popView(true);
    ASSERT_TRUE(stack.isAnimating());
    EXPECT_TRUE(secondObject);
    waitUntil([&] { return !stack.isAnimating(); });
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"didHide second", "didShow root"}));
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(posOf(root), QPointF(0, 40));
    stack.removeEventsListener(&reports);
}

TEST_F(QuickAnimator, NothingToMovePlacesAtOnce)
{
    IWindow* view = makeView("view", QRectF(30, 40, 100, 50));
    // Left and right cancel out: no animator, no group, the view shown now
    // and reported when started.
    QtQuickViewStackAnimator animator(&m_stack);
    view->setWindowVisible(false);
    animator.prepareEdgeSlide(view, true, 3);
    EXPECT_EQ(animator.group(), nullptr);
    EXPECT_TRUE(view->isVisible());
    animator.start();
    EXPECT_FALSE(animator.isAnimation());
    EXPECT_EQ(m_reports.events, std::vector<std::string>{"didShow view"});

    // A top-level window fades at once.
    CQuickWindow other(new QQuickWindow(), true);
    m_reports.names[&other] = "other";
    animator.prepareOpacityFade(&other, true);
    EXPECT_EQ(animator.group(), nullptr);
    EXPECT_TRUE(other.isVisible());
    animator.start();
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didShow view", "didShow other"}));
}

TEST_F(QuickAnimator, AnImmediateResizeLeavesTheAnimatorFree)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    m_stack.resizeViewAnimated(b, CPosition(10, 50, 200, 100));
    EXPECT_EQ(b->getFrameRect(), CPosition(10, 50, 200, 100));
    EXPECT_EQ(m_reports.events, std::vector<std::string>{"didResize b"});
    ASSERT_NE(m_stack.animator(), nullptr);
    EXPECT_FALSE(m_stack.isAnimating());

    // The next move animates, and the view once resized is shown.
    QtViewStackAnimatorBase* animator = m_stack.animator();
    animator->preparePushSlide(a, b, false);
    ASSERT_NE(animator->group(), nullptr);
    animator->start();
    EXPECT_TRUE(animator->isAnimation());
    waitUntil([&] { return !animator->isAnimation(); });
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didResize b", "didHide a", "didShow b"}));
}

TEST_F(QuickAnimator, FadesEndHiddenWithTheirOpacity)
{
    IWindow* view = makeView("view");
    m_stack.fadeViewOut(view);
    ASSERT_TRUE(m_stack.isAnimating());
    waitUntil([&] { return !m_stack.isAnimating(); });
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(itemOf(view)->opacity(), 1.0);

    m_stack.animateViewVisibility(view, true);
    waitUntil([&] { return !m_stack.isAnimating(); });
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(itemOf(view)->opacity(), 1.0);
    m_stack.animateViewVisibility(view, false);
    waitUntil([&] { return !m_stack.isAnimating(); });
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(itemOf(view)->opacity(), 0.0);

    // A cross-fade in shows the view from its start, so the fade is seen.
    m_stack.fadeViewIn(view, nullptr);
    ASSERT_TRUE(m_stack.isAnimating());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(itemOf(view)->opacity(), 0.0);
    waitUntil([&] { return !m_stack.isAnimating(); });
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(itemOf(view)->opacity(), 1.0);
    EXPECT_FALSE(view->qObject()->property("isFadeAnimation").isValid());
    EXPECT_EQ(m_reports.events,
              (std::vector<std::string>{"didHide view", "didShow view", "didHide view", "didShow view"}));
}

TEST_F(QuickAnimator, DestroyedMidRunFinishes)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    auto* animator = new QtQuickViewStackAnimator(&m_stack);
    animator->preparePushSlide(a, b, false);
    animator->start();
    ASSERT_TRUE(animator->isAnimation());
    QTest::qWait(30);
    delete animator;
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didHide a", "didShow b"}));
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(posOf(b), QPointF(0, 40));
}

TEST_F(QuickAnimator, AViewGoneMidRunEndsTheRun)
{
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    QtQuickViewStackAnimator animator(&m_stack);
    animator.preparePushSlide(a, b, false);
    animator.start();
    ASSERT_TRUE(animator.isAnimation());
    // The group hangs from the new view and goes with it.
    delete b->qObject();
    QCoreApplication::processEvents();
    EXPECT_FALSE(animator.isAnimation());
    EXPECT_EQ(animator.group(), nullptr);
    EXPECT_EQ(m_reports.events, std::vector<std::string>{"didHide a"});
}

TEST_F(QuickAnimator, FactoriesCompileAllDocumentsWithoutWarnings)
{
    CQmlMessages::clear();
    QQuickItem* root = m_window->contentItem();
    std::unique_ptr<QObject> parallel(QtQuickViewStackAnimator::createParallelAnimationGroup(m_window));
    std::unique_ptr<QObject> sequential(QtQuickViewStackAnimator::createSequentialAnimationGroup(root));
    ASSERT_TRUE(parallel && sequential);
    EXPECT_EQ(parallel->parent(), m_window);
    for (QObject* made : {QtQuickViewStackAnimator::createXAnimator(parallel.get()),
                          QtQuickViewStackAnimator::createYAnimator(parallel.get()),
                          QtQuickViewStackAnimator::createOpacityAnimator(parallel.get())})
    {
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->parent(), parallel.get());
        EXPECT_TRUE(QtQuickViewStackAnimator::addAnimationToGroup(made, parallel.get()));
    }
    QObject* number = QtQuickViewStackAnimator::createNumberAnimation(sequential.get());
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(QtQuickViewStackAnimator::addAnimationToGroup(number, sequential.get()));
    EXPECT_EQ(QQmlListReference(parallel.get(), "animations").count(), 3);
    EXPECT_EQ(QQmlListReference(sequential.get(), "animations").count(), 1);
    EXPECT_FALSE(QtQuickViewStackAnimator::addAnimationToGroup(number, nullptr));
    EXPECT_FALSE(QtQuickViewStackAnimator::addAnimationToGroup(nullptr, parallel.get()));

    IWindow* view = makeView("view", QRectF(10, 20, 30, 40));
    QQuickItem* blur = QtQuickViewStackAnimator::createFastBlurItem(itemOf(view));
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->parentItem(), root);
    EXPECT_EQ(blur->position(), QPointF(10, 20));
    EXPECT_EQ(blur->size(), QSizeF(30, 40));
    EXPECT_EQ(blur->property("source").value<QQuickItem*>(), itemOf(view));
    // Drawn once on the software scene graph: nothing, and no crash.
    m_window->grabWindow();
    delete blur;
    EXPECT_TRUE(CQmlMessages::warnings().isEmpty()) << CQmlMessages::warnings().join('\n').toStdString();
}

TEST_F(QuickAnimator, ABrokenDocumentFailsUntilItCompiles)
{
    QtQuickViewStackAnimator::setDocumentForTesting("createXAnimator",
                                                    "import QtQuick 2.12\nNoSuchAnimator {\n}");
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        CQmlMessages::clear();
        EXPECT_EQ(QtQuickViewStackAnimator::createXAnimator(m_window), nullptr);
        const QStringList messages = CQmlMessages::debugMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().startsWith("QtQuickViewStackAnimator::createXAnimator failed: "))
            << messages.front().toStdString();
        EXPECT_TRUE(messages.front().contains("NoSuchAnimator"));
    }
    // A slide with no animator to be had places its views at once.
    IWindow* a = makeView("a");
    IWindow* b = makeView("b");
    QtQuickViewStackAnimator animator(&m_stack);
    animator.preparePushSlide(a, b, false);
    EXPECT_EQ(animator.group(), nullptr);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(posOf(b), QPointF(0, 40));
    animator.start();
    EXPECT_EQ(m_reports.events, (std::vector<std::string>{"didHide a", "didShow b"}));

    QtQuickViewStackAnimator::setDocumentForTesting("createXAnimator", QString());
    std::unique_ptr<QObject> made(QtQuickViewStackAnimator::createXAnimator(m_window));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), "xAnimator");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace Zavez::scl
