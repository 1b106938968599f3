// The Quick form and its watcher on real Quick windows offscreen: window
// flags, transient parents, the panel's scroll wrapper, the clear colour,
// dialog buttons ending modal runs, tap-and-hold and swipe recognised by
// the watcher itself, and the panel item's geometry and hover reports.

#include "QuickTestForm.h"

#include "../forms/TestForm.h"
#include "scl/base/Font.h"
#include "scl/private/Quick/QtQuickFormEventWatcher.h"
#include "scl/ui/quick/QuickButton.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <QTouchEvent>

#include <memory>

namespace Zavez::scl::test
{
namespace
{

// Qt::MaximizeUsingFullscreenGeometryHint, which every top-level form adds.
constexpr unsigned kFullscreenGeometryHint = 0x00400000u;

unsigned flagsOf(const IWindow& window)
{
    return static_cast<unsigned>(quickWindowOf(window)->flags());
}

QtQuickFormEventWatcher* quickWatcher(const IForm& form)
{
    return qobject_cast<QtQuickFormEventWatcher*>(form.eventWatcher());
}

// The scroll bars of a wrapper, by orientation: {horizontal, vertical}
// policies (ScrollBar.AlwaysOff 1, AlwaysOn 2).
std::pair<int, int> barPolicies(const QQuickItem* wrapper)
{
    int horizontal = -1;
    int vertical = -1;
    for (QQuickItem* child : wrapper->findChildren<QQuickItem*>())
    {
        if (!QByteArray(child->metaObject()->className()).contains("ScrollBar"))
            continue;
        const int policy = child->property("policy").toInt();
        (child->property("orientation").toInt() == Qt::Horizontal ? horizontal : vertical) = policy;
    }
    return {horizontal, vertical};
}

class QuickFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCursor::setPos(1500, 900);
        top.createTopLevelForm(nullptr);
        ASSERT_TRUE(top.isWindow());
        top.setGeometry(CPosition(30, 30, 400, 300));
    }
    void TearDown() override
    {
        panel.destroyWindow();
        dialog.destroyWindow();
        top.destroyWindow();
    }

    void show()
    {
        top.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindowOf(top)));
    }

    CRecordingQuickForm top;
    CRecordingQuickForm dialog;
    CRecordingQuickForm panel;
};

TEST_F(QuickFormTest, WindowFlagsAndTransientParents)
{
    EXPECT_EQ(CQuickForm::kTopLevelFlags, flagsOf(top) & ~kFullscreenGeometryHint);
    EXPECT_EQ(nullptr, quickWindowOf(top)->transientParent());

    // A Quick owner's window.
    dialog.createDialog(&top);
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_EQ(CQuickForm::kDialogFlags, flagsOf(dialog));
    EXPECT_EQ(quickWindowOf(top), quickWindowOf(dialog)->transientParent());
    dialog.destroyWindow();

    // A Widgets owner through its native window.
    CRecordingForm widgets;
    widgets.createTopLevelForm(nullptr);
    ASSERT_TRUE(widgets.isWindow());
    widgetOf(widgets)->winId();
    dialog.createDialog(&widgets);
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_EQ(widgetOf(widgets)->windowHandle(), quickWindowOf(dialog)->transientParent());
    dialog.destroyWindow();
    widgets.destroyWindow();

    // One screen here: no owner screen is ever set.
    EXPECT_FALSE(quickWindowOf(top)->property(kPropOwnerScreen).isValid());
}

TEST_F(QuickFormTest, BorderlessWindowsAreTransparentAndFramedOnesBlack)
{
    EXPECT_EQ(QColor(Qt::black), quickWindowOf(top)->color());
    top.setBorderless();
    top.updateStyle();
    EXPECT_EQ(QColor(Qt::transparent), quickWindowOf(top)->color());
}

TEST_F(QuickFormTest, APanelThatDoesNotFitIsWrapped)
{
    show();
    top.setClientSize(299, 199);
    panel.createPanel(&top);
    ASSERT_TRUE(panel.isWindow());
    panel.setGeometry(CPosition(0, 0, 300, 200));
    panel.setWindowVisible(true);

    panel.checkForScrollable(true);
    EXPECT_EQ(nullptr, panel.scrollWrapper()) << "within the 2-pixel tolerance";

    top.setClientSize(297, 300);
    panel.checkForScrollable(true);
    QQuickItem* wrapper = panel.scrollWrapper();
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(QStringLiteral("scrollView"), wrapper->objectName());
    EXPECT_EQ(std::make_pair(2, 1), barPolicies(wrapper)) << "horizontal always on, vertical off";
    EXPECT_EQ(QSizeF(297, 300), wrapper->size());
    EXPECT_EQ(&top, panel.parentWindow(true));
    EXPECT_EQ(panel.scrollArea(), wrapper);

    // Resizing grows the wrapper and its content by the same amount.
    panel.setGeometry(CPosition(0, 0, 310, 205));
    EXPECT_EQ(QSizeF(307, 305), wrapper->size());
    EXPECT_EQ(310, wrapper->property("contentWidth").toInt());
    EXPECT_EQ(205, wrapper->property("contentHeight").toInt());
    EXPECT_EQ(QSizeF(310, 205), qobject_cast<QQuickItem*>(panel.qObject())->size());
    // Moving only moves the wrapper.
    panel.setGeometry(CPosition(4, 6, 310, 205));
    EXPECT_EQ(QPointF(4, 6), wrapper->position());
    EXPECT_EQ(QSizeF(307, 305), wrapper->size());

    // Fitting again puts the panel back where the wrapper was.
    top.setClientSize(400, 400);
    panel.checkForScrollable(true);
    EXPECT_EQ(nullptr, panel.scrollWrapper());
    auto* item = qobject_cast<QQuickItem*>(panel.qObject());
    EXPECT_EQ(quickWindowOf(top)->contentItem(), item->parentItem());
    EXPECT_EQ(QPointF(4, 6), item->position());

    // A panel starting at or beyond the parent's width is never wrapped.
    panel.setGeometry(CPosition(400, 0, 300, 200));
    panel.checkForScrollable(true);
    EXPECT_EQ(nullptr, panel.scrollWrapper());
}

TEST_F(QuickFormTest, DialogOkEndsTheRunOnlyWhenTheDataIsTaken)
{
    CClickRecorder sink;
    dialog.createDialog(&top);
    ASSERT_TRUE(dialog.isWindow());
    dialog.setGeometry(CPosition(60, 60, 200, 120));
    CQuickButton ok(&sink, false, false);
    ok.create(&dialog, CPosition(10, 10, 80, 30), "OK", CFont(), 0, 1, nullptr, nullptr);
    dialog.acceptData = false;

    bool stillOpen = false;
    QTimer::singleShot(50,
                       [&]
                       {
                           ok.click();
                           QTimer::singleShot(100,
                                              [&]
                                              {
                                                  stillOpen = dialog.isWindow() && dialog.isVisible();
                                                  dialog.acceptData = true;
                                                  ok.click();
                                              });
                       });
    // Never a hang: a run still going after five seconds is canceled. The
    // timer ends with the test, so it never fires into a later one.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout,
                     [&]
                     {
                         if (dialog.isWindow())
                             dialog.endModal(0);
                     });
    watchdog.start(5000);
    const int result = dialog.doModal(&top);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(1, result);
    EXPECT_EQ(0, sink.clicks());
    const std::vector<std::string> expected{"updateData", "updateData", "canClose 1"};
    EXPECT_EQ(expected, dialog.log);
}

TEST_F(QuickFormTest, PanelButtonsReachTheirSink)
{
    show();
    CClickRecorder sink;
    panel.createPanel(&top);
    panel.setGeometry(CPosition(0, 0, 200, 100));
    panel.setWindowVisible(true);
    CQuickButton ok(&sink, false, false);
    ok.create(&panel, CPosition(10, 10, 80, 30), "OK", CFont(), 0, 1, nullptr, nullptr);
    QTest::mouseClick(quickWindowOf(top), Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    QTest::qWait(0);
    EXPECT_EQ(1, sink.clicks());
    EXPECT_TRUE(panel.isWindow());
}

class QuickWatcherTest : public QuickFormTest
{
protected:
    void SetUp() override
    {
        QuickFormTest::SetUp();
        show();
    }
    QQuickWindow* window() const { return quickWindowOf(top); }
    QGesture* tapInProgress() const { return quickWatcher(top)->gestureInProgress(Qt::TapAndHoldGesture); }
};

TEST_F(QuickWatcherTest, TapAndHold)
{
    top.setTapAndHoldEnabled(true);
    ASSERT_TRUE(quickWatcher(top)->hasRecognizer(Qt::TapAndHoldGesture));
    const QPoint press(100, 100);

    // Within 40 pixels (Manhattan) for 700 ms: one tap-and-hold where the
    // press was.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, press);
    ASSERT_NE(nullptr, tapInProgress());
    QTest::mouseMove(window(), press + QPoint(30, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !top.tapAndHolds.empty(); }, 5000));
    EXPECT_EQ(CPoint(100, 100), top.tapAndHolds.front());
    EXPECT_EQ(nullptr, tapInProgress());
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, press + QPoint(30, 10));
    EXPECT_EQ(1u, top.tapAndHolds.size());

    // Each of these cancels at once: no gesture (and with it no timer) is
    // left to finish.
    const struct
    {
        const char* name;
        std::function<void()> after;
    } cancels[] = {
        {"one pixel too far", [&] { QTest::mouseMove(window(), press + QPoint(30, 11)); }},
        {"released early", [&] { QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, press); }},
    };
    for (const auto& c : cancels)
    {
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, press);
        ASSERT_NE(nullptr, tapInProgress()) << c.name;
        c.after();
        EXPECT_EQ(nullptr, tapInProgress()) << c.name;
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, press);
    }

    // Two touch points while the timer runs. The events go to the watcher
    // alone: Qt Quick keeps a pointer device for every touch device it
    // sees until the process ends.
    QTouchEvent::TouchPoint first(0);
    first.setState(Qt::TouchPointPressed);
    first.setStartScreenPos(window()->mapToGlobal(press));
    first.setScreenPos(window()->mapToGlobal(press));
    first.setStartPos(press);
    first.setPos(press);
    QTouchEvent begin(QEvent::TouchBegin, nullptr, Qt::NoModifier, Qt::TouchPointPressed, {first});
    quickWatcher(top)->eventFilter(window(), &begin);
    ASSERT_NE(nullptr, tapInProgress());
    QTouchEvent::TouchPoint second(1);
    second.setState(Qt::TouchPointPressed);
    second.setStartPos(press + QPoint(5, 5));
    second.setPos(press + QPoint(5, 5));
    first.setState(Qt::TouchPointStationary);
    QTouchEvent update(QEvent::TouchUpdate, nullptr, Qt::NoModifier,
                       Qt::TouchPointStationary | Qt::TouchPointPressed, {first, second});
    quickWatcher(top)->eventFilter(window(), &update);
    EXPECT_EQ(nullptr, tapInProgress());

    QTest::qWait(800);
    EXPECT_EQ(1u, top.tapAndHolds.size());

    // Switched off, the recognizer is gone.
    top.setTapAndHoldEnabled(false);
    EXPECT_FALSE(quickWatcher(top)->hasRecognizer(Qt::TapAndHoldGesture));
}

TEST_F(QuickWatcherTest, ADragIsOneSwipe)
{
    top.setSwipeGestureEnabled(true);
    ASSERT_TRUE(quickWatcher(top)->hasRecognizer(257));
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 150));
    for (int x = 80; x <= 320; x += 60)
        QTest::mouseMove(window(), QPoint(x, 150));
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(320, 150));
    ASSERT_EQ(1u, top.swipes.size());
    EXPECT_EQ(CPoint(20, 150), top.swipes.front().first);
    EXPECT_EQ(CPoint(320, 150), top.swipes.front().second);
}

TEST_F(QuickWatcherTest, PanelItemGeometryAndHover)
{
    panel.createPanel(&top);
    ASSERT_TRUE(panel.isWindow());
    auto* item = qobject_cast<QtCustomQuickItem*>(panel.qObject());
    ASSERT_NE(nullptr, item);
    item->setPosition(QPointF(10, 10));
    item->setSize(QSizeF(100.4, 50));
    panel.setWindowVisible(true);
    panel.moves.clear();
    panel.resizes.clear();

    item->setX(10.3);
    EXPECT_TRUE(panel.moves.empty()) << "below a pixel";
    item->setX(10.6);
    ASSERT_EQ(1u, panel.moves.size());
    EXPECT_EQ(CPoint(11, 10), panel.moves[0].first);

    item->setX(0);
    panel.resizes.clear();
    item->setWidth(100.6);
    ASSERT_EQ(1u, panel.resizes.size());
    EXPECT_EQ(CSize(100, 50), panel.resizes[0].first);
    EXPECT_EQ(CSize(101, 50), panel.resizes[0].second);

    // Hover while the watcher is suspended reports nothing.
    panel.suspendEventWatcher();
    QTest::mouseMove(window(), QPoint(50, 20));
    QTest::mouseMove(window(), QPoint(300, 250));
    EXPECT_EQ(0, panel.enters);
    EXPECT_EQ(0, panel.leaves);
    panel.resumeEventWatcher();
    QTest::mouseMove(window(), QPoint(50, 20));
    QTest::mouseMove(window(), QPoint(300, 250));
    EXPECT_EQ(1, panel.enters);
    EXPECT_EQ(1, panel.leaves);
}

} // namespace
} // namespace Zavez::scl::test
