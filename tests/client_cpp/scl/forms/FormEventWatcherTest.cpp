// The form event watcher on real Widgets forms: the modal key rule, the
// close rule, the deferred size correction, borderless drag, the context
// menu from the keyboard, tool tips over a scene under the controls, a swipe
// dragged over a window and the deferred deletion of a finished child form.

#include "SkeletonForm.h"
#include "TestForm.h"

#include "scl/base/Font.h"
#include "scl/ui/widgets/QtFormEventWatcher.h"
#include "scl/ui/widgets/WidgetButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

std::string pointText(const CPoint& point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

struct CSwipeRecord
{
    CPoint start;
    int from = 0;
    CPoint end;
    int towards = 0;
    double dx = 0;
    double dy = 0;
};

// Records the watcher's hooks in the order they come.
class CWatchedForm : public test::CRecordingForm, public IButtonEvents
{
public:
    std::vector<std::string> hooks;
    std::vector<int> clickedIds;
    std::vector<CSwipeRecord> swipes;
    // When set, the size the form asks for after every resize.
    CSize fixedFit;
    QElapsedTimer clock;
    std::vector<qint64> correctionTimes;

    CWatchedForm() { clock.start(); }

    void buttonClicked(IButton* source) override { clickedIds.push_back(WIN(source)->dlgCtrlId()); }

    void closeForm(int result) override
    {
        hooks.push_back("closeForm " + std::to_string(result));
        CRecordingForm::closeForm(result);
    }
    bool formKeyPressed(int key, Qt::KeyboardModifiers, const CStringUtf8& text) override
    {
        hooks.push_back("key " + std::to_string(key) + " " + std::string(text.c_str()));
        return false;
    }
    bool formKeyPressedNative(int key, Qt::KeyboardModifiers, const CStringUtf8&, unsigned) override
    {
        hooks.push_back("native " + std::to_string(key));
        return false;
    }
    void formMouseDown(const CPoint& pos, bool left, bool right) override
    {
        hooks.push_back("down " + pointText(pos) + (left ? " L" : "") + (right ? " R" : ""));
    }
    void formMouseUp(const CPoint& pos, bool left, bool right) override
    {
        hooks.push_back("up " + pointText(pos) + (left ? " L" : "") + (right ? " R" : ""));
    }
    void formMoved(const CPoint& newPos, const CPoint& oldPos) override
    {
        hooks.push_back("moved " + pointText(newPos) + " from " + pointText(oldPos));
    }
    bool formContextMenu(const CPoint& globalPos, const CPoint& pos, bool byMouse) override
    {
        hooks.push_back("menu " + pointText(globalPos) + " " + pointText(pos) +
                        (byMouse ? " mouse" : " keys"));
        return true;
    }
    void formSwipe(const CPoint& start, int fromEdges, const CPoint& end, int towardsEdges, double dx,
                   double dy) override
    {
        swipes.push_back(CSwipeRecord{start, fromEdges, end, towardsEdges, dx, dy});
    }
    void fitToLayoutAspect(CSize& size) const override
    {
        if (fixedFit.width > 0)
            size = fixedFit;
        else
            CRecordingForm::fitToLayoutAspect(size);
    }
    void formGeometryChanging(const CPosition& current) override
    {
        correctionTimes.push_back(clock.elapsed());
        CRecordingForm::formGeometryChanging(current);
    }
};

QWidget* formWidgetOf(const IWindow& window)
{
    return qobject_cast<QWidget*>(window.qObject());
}

void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

struct CKeyCase
{
    const char* name;
    std::vector<int> buttonIds;
    // Ids of buttons made hidden, or disabled.
    std::vector<int> hiddenIds;
    std::vector<int> disabledIds;
    int key;
    Qt::KeyboardModifiers modifiers;
    // The button clicked, -1 for closeForm(0), -2 for the generic hooks.
    int expected;
};

TEST(FormWatcherKeys, ModalTopLevelFormAnswersEscapeAndReturnWithItsButtons)
{
    const CKeyCase cases[] = {
        {"escape clicks cancel", {1, 0, 6}, {}, {}, Qt::Key_Escape, Qt::NoModifier, 0},
        {"escape falls back to no", {6, 5}, {}, {}, Qt::Key_Escape, Qt::NoModifier, 6},
        {"escape without cancel or no closes", {1, 5}, {}, {}, Qt::Key_Escape, Qt::NoModifier, -1},
        {"escape without buttons closes", {}, {}, {}, Qt::Key_Escape, Qt::NoModifier, -1},
        {"control period is escape", {1, 0}, {}, {}, Qt::Key_Period, Qt::ControlModifier, 0},
        {"return takes the first of ok and yes", {0, 5, 1}, {}, {}, Qt::Key_Return, Qt::NoModifier, 5},
        {"enter clicks ok", {0, 1}, {}, {}, Qt::Key_Enter, Qt::NoModifier, 1},
        {"keypad enter clicks ok", {0, 1}, {}, {}, Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"hidden cancel is passed over", {0, 6}, {0}, {}, Qt::Key_Escape, Qt::NoModifier, 6},
        {"disabled ok is passed over", {1, 5}, {}, {1}, Qt::Key_Return, Qt::NoModifier, 5},
        {"return without ok or yes is a plain key", {0, 6}, {}, {}, Qt::Key_Return, Qt::NoModifier, -2},
        {"shift return is a plain key", {1}, {}, {}, Qt::Key_Return, Qt::ShiftModifier, -2},
        {"control escape is a plain key", {0}, {}, {}, Qt::Key_Escape, Qt::ControlModifier, -2},
    };
    for (const CKeyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWatchedForm form;
        form.createTopLevelForm(nullptr);
        form.setClientSize(400, 300);
        std::vector<std::unique_ptr<CWidgetButton>> buttons;
        int x = 0;
        for (int id : c.buttonIds)
        {
            buttons.push_back(std::make_unique<CWidgetButton>(&form, false, false));
            buttons.back()->create(&form, CPosition(x, 250, 60, 30), "button", CFont(), 0, id, nullptr,
                                   nullptr);
            x += 70;
        }
        form.setWindowModality(Qt::WindowModal, false);
        form.setWindowVisible(true);
        for (std::size_t i = 0; i < buttons.size(); ++i)
        {
            const int id = c.buttonIds[i];
            for (int hidden : c.hiddenIds)
                if (hidden == id)
                    buttons[i]->setWindowVisible(false);
            for (int disabled : c.disabledIds)
                if (disabled == id)
                    buttons[i]->setEnabled(false);
        }

        sendKey(formWidgetOf(form), c.key, c.modifiers);
        QApplication::processEvents();

        if (c.expected >= 0)
        {
            EXPECT_EQ(form.clickedIds, std::vector<int>{c.expected});
            EXPECT_TRUE(form.hooks.empty());
            EXPECT_TRUE(form.isWindow());
        }
        else if (c.expected == -1)
        {
            EXPECT_TRUE(form.clickedIds.empty());
            ASSERT_FALSE(form.hooks.empty());
            EXPECT_EQ(form.hooks.front(), "closeForm 0");
            EXPECT_FALSE(form.isWindow());
            EXPECT_EQ(form.lastCloseResult, 0);
        }
        else
        {
            EXPECT_TRUE(form.clickedIds.empty());
            EXPECT_EQ(form.hooks, (std::vector<std::string>{"key " + std::to_string(c.key) + " ",
                                                            "native " + std::to_string(c.key)}));
        }
    }
}

TEST(FormWatcherKeys, NonModalFormGetsOnlyThePlainKeyHooks)
{
    CWatchedForm form;
    form.createTopLevelForm(nullptr);
    CWidgetButton cancel(&form, false, false);
    cancel.create(&form, CPosition(0, 0, 60, 30), "Cancel", CFont(), 0, 0, nullptr, nullptr);
    form.setWindowVisible(true);
    sendKey(formWidgetOf(form), Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(formWidgetOf(form), &letter);
    EXPECT_TRUE(form.clickedIds.empty());
    EXPECT_EQ(form.hooks, (std::vector<std::string>{"key " + std::to_string(Qt::Key_Escape) + " ",
                                                    "native " + std::to_string(Qt::Key_Escape),
                                                    "key " + std::to_string(Qt::Key_A) + " a",
                                                    "native " + std::to_string(Qt::Key_A)}));
    EXPECT_TRUE(form.isVisible());
}

TEST(FormWatcherKeys, EscapeTypedIntoTheWindowClosesIt)
{
    // Through the platform window as a player's key arrives: the window goes
    // away inside its own key event.
    CWatchedForm form;
    form.createTopLevelForm(nullptr);
    form.setWindowModality(Qt::ApplicationModal, false);
    form.setWindowVisible(true);
    QWindow* handle = formWidgetOf(form)->windowHandle();
    ASSERT_NE(handle, nullptr);
    QTest::keyPress(handle, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(form.isWindow());
    EXPECT_EQ(form.lastCloseResult, 0);
}

TEST(FormWatcherClose, ClosingTheWindowAsksTheFormWithTheStoredResult)
{
    CWatchedForm form;
    form.createTopLevelForm(nullptr);
    form.setWindowVisible(true);
    form.allowClose = false;
    form.setModalResult(6);
    EXPECT_FALSE(formWidgetOf(form)->close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.qObject()->property(kPropDlgModalResult).isValid());
    EXPECT_EQ(form.log, std::vector<std::string>{"canClose 6"});
    EXPECT_EQ(form.onCloseCount, 0);

    form.allowClose = true;
    form.setModalResult(5);
    EXPECT_TRUE(formWidgetOf(form)->close());
    EXPECT_EQ(form.log, (std::vector<std::string>{"canClose 6", "canClose 5", "onClose 5"}));
    EXPECT_EQ(form.lastCloseResult, 5);
    EXPECT_EQ(form.eventWatcher(), nullptr);
    QApplication::processEvents();
}

// A top-level form laid out for 800 x 600 that keeps its proportions.
void makeProportionalForm(CWatchedForm& form, int x, int y, int width, int height)
{
    form.createTopLevelForm(nullptr);
    form.setReferenceLayoutSize(CSize(800, 600));
    form.setGeometry(CPosition(x, y, width, height));
    form.setWindowVisible(true);
    QApplication::processEvents();
}

bool waitForCorrection(const CWatchedForm& form, std::size_t count)
{
    return QTest::qWaitFor([&]() { return form.correctionTimes.size() >= count; }, 5000);
}

TEST(FormWatcherResize, BurstOfResizesGivesOneCorrectionAfterTheLast)
{
    CWatchedForm form;
    makeProportionalForm(form, 10, 10, 400, 300);
    form.resizes.clear();
    form.correctionTimes.clear();

    form.setClientSize(500, 300);
    ASSERT_TRUE(form.eventWatcher()->hasDeferredTimer());
    // No event runs meanwhile, so the first timer cannot fire before the
    // second resize replaces it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Read before the call that arms the timer: a reading after it may lie
    // a millisecond later than the arming, and the wait would look short.
    const qint64 second = form.clock.elapsed();
    form.setClientSize(520, 300);
    ASSERT_EQ(form.resizes.size(), 2u);

    ASSERT_TRUE(waitForCorrection(form, 1));
    EXPECT_GE(form.correctionTimes[0] - second, 50);
    // The correction's own resize arms the timer once more; that run finds
    // the size right and changes nothing.
    QTest::qWait(150);
    EXPECT_EQ(form.correctionTimes.size(), 1u);
    EXPECT_FALSE(form.eventWatcher()->hasDeferredTimer());
    EXPECT_EQ(form.getClientRect().size(), CSize(400, 300));
    EXPECT_EQ(form.log, (std::vector<std::string>{"changing", "resizing 10", "changed size"}));
}

TEST(FormWatcherResize, FirstStaleAndWronglyTurnedResizesCallNoHook)
{
    CWatchedForm form;
    makeProportionalForm(form, 10, 10, 400, 300);
    form.resizes.clear();
    QtFormEventWatcherBase* watcher = form.eventWatcher();
    watcher->handleResize(QSize(-1, -1), QSize(400, 300));
    watcher->handleResize(QSize(400, 300), QSize(410, 300));
    EXPECT_TRUE(form.resizes.empty());
    EXPECT_FALSE(watcher->hasDeferredTimer());

    form.setOrientation(1);
    form.setClientSize(500, 300);
    EXPECT_TRUE(form.resizes.empty());
    EXPECT_FALSE(watcher->hasDeferredTimer());
    form.setClientSize(300, 400);
    EXPECT_EQ(form.resizes.size(), 1u);
    EXPECT_TRUE(watcher->hasDeferredTimer());
}

TEST(FormWatcherResize, CorrectionGrowsTowardsTheScreenCentre)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct CGrowCase
    {
        const char* name;
        QPoint corner;
        int expectedDx;
        int expectedDy;
    } cases[] = {
        {"upper left stays", area.topLeft() + QPoint(10, 10), 0, 0},
        {"right half grows left", QPoint(area.center().x() + 20, area.top() + 10), -100, 0},
        {"lower right grows up and left", area.center() + QPoint(20, 20), -100, -40},
    };
    for (const CGrowCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWatchedForm form;
        makeProportionalForm(form, c.corner.x(), c.corner.y(), 300, 250);
        const CPosition before = form.getFrameRect();
        form.fixedFit = CSize(400, 300);
        form.setClientSize(300, 260);
        ASSERT_TRUE(waitForCorrection(form, 1));
        const CPosition after = form.getFrameRect();
        EXPECT_EQ(form.getClientRect().size(), CSize(400, 300));
        EXPECT_EQ(after.x - before.x, c.expectedDx);
        EXPECT_EQ(after.y - before.y, c.expectedDy);
    }
}

TEST(FormWatcherResize, SkeletonLobbyKeepsItsProportions)
{
    // The skin lays the lobby out for its background's size; a player's
    // resize keeps the width and gets the height that fits it.
    test::CSkeletonForm form;
    form.build();
    form.setReferenceLayoutSize(CSize(test::kSkeletonWidth, test::kSkeletonHeight));
    form.setWindowVisible(true);
    auto* widget = formWidgetOf(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    form.setClientSize(1000, 900);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return form.getClientRect().size() == CSize(1000, 750); }, 5000))
        << form.getClientRect().width << " x " << form.getClientRect().height;
    const QImage shot = widget->grab().toImage();
    shot.save(QDir::temp().filePath("zavez_scl_skeleton_resized.png"));
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(1000, 750));
}

// Presses at (20, 20), drags by (10, 5) and releases where the pointer
// rests: over the same point of a window that followed it.
void dragBy(QWindow* handle, bool windowFollows)
{
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseMove(handle, QPoint(30, 25));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier,
                        windowFollows ? QPoint(20, 20) : QPoint(30, 25));
}

TEST(FormWatcherDrag, BorderlessWindowFollowsTheMouseButNeverADialog)
{
    CWatchedForm form;
    form.createTopLevelForm(nullptr);
    form.setBorderless();
    form.setGeometry(CPosition(100, 100, 300, 200));
    form.setWindowVisible(true);
    QApplication::processEvents();
    const CPosition before = form.getFrameRect();
    dragBy(formWidgetOf(form)->windowHandle(), true);
    const CPosition after = form.getFrameRect();
    EXPECT_EQ(after.x - before.x, 10);
    EXPECT_EQ(after.y - before.y, 5);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(std::find(form.hooks.begin(), form.hooks.end(), "down 20,20 L"), form.hooks.end());

    CWatchedForm dialog;
    dialog.createDialog(&form);
    dialog.qObject()->setProperty(kPropBorderlessFlag, true);
    dialog.setGeometry(CPosition(50, 50, 200, 150));
    dialog.setWindowVisible(true);
    QApplication::processEvents();
    const CPosition dialogBefore = dialog.getFrameRect();
    dragBy(formWidgetOf(dialog)->windowHandle(), false);
    EXPECT_EQ(dialog.getFrameRect().topLeft(), dialogBefore.topLeft());
}

TEST(FormWatcherEvents, SuspendedWatcherRaisesNoHook)
{
    CWatchedForm form;
    form.createTopLevelForm(nullptr);
    form.setWindowVisible(true);
    form.suspendEventWatcher();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(formWidgetOf(form), &press);
    form.move(40, 40);
    sendKey(formWidgetOf(form), Qt::Key_A, Qt::NoModifier);
    EXPECT_TRUE(form.hooks.empty());
    form.resumeEventWatcher();
    QApplication::sendEvent(formWidgetOf(form), &press);
    EXPECT_EQ(form.hooks, std::vector<std::string>{"down 5,5 L"});
}

TEST(FormWatcherEvents, MovesAndContextMenus)
{
    CWatchedForm form;
    form.createTopLevelForm(nullptr);
    form.setGeometry(CPosition(20, 30, 300, 200));
    form.setWindowVisible(true);
    QApplication::processEvents();
    form.hooks.clear();
    form.move(25, 40);
    ASSERT_EQ(form.hooks.size(), 1u);
    EXPECT_EQ(form.hooks[0], "moved 25,40 from 20,30");

    form.hooks.clear();
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(7, 8), QPoint(107, 108));
    QApplication::sendEvent(formWidgetOf(form), &byMouse);
    // From the keyboard Qt gives no place: the client rectangle's top-left.
    QContextMenuEvent byKeys(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(formWidgetOf(form), &byKeys);
    const CPoint corner = form.mapToGlobal(CPoint(0, 0));
    EXPECT_EQ(form.hooks, (std::vector<std::string>{"menu 107,108 7,8 mouse",
                                                    "menu " + pointText(corner) + " 0,0 keys"}));
}

TEST(FormWatcherToolTip, ToolTipOverATransparentViewReachesTheSceneItem)
{
    CWatchedForm form;
    form.createTopLevelForm(nullptr);
    form.setGeometry(CPosition(0, 0, 400, 300));
    QWidget* widget = formWidgetOf(form);
    QGraphicsScene scene(0, 0, 200, 150);
    auto* item = scene.addRect(0, 0, 100, 100);
    item->setToolTip("Seat 3: 1,200 chips");
    auto* view = new QGraphicsView(&scene, widget);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setGeometry(50, 40, 200, 150);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    form.setWindowVisible(true);
    QApplication::processEvents();

    // Over the item (scene 10,10) and beyond it (scene 150,120).
    QHelpEvent over(QEvent::ToolTip, QPoint(60, 50), widget->mapToGlobal(QPoint(60, 50)));
    over.ignore();
    QApplication::sendEvent(widget, &over);
    EXPECT_TRUE(over.isAccepted());
    EXPECT_EQ(QToolTip::text(), "Seat 3: 1,200 chips");
    QToolTip::hideText();

    QHelpEvent beyond(QEvent::ToolTip, QPoint(200, 160), widget->mapToGlobal(QPoint(200, 160)));
    QApplication::sendEvent(widget, &beyond);
    EXPECT_FALSE(beyond.isAccepted());

    // A view that takes the mouse itself answers its own tool tips.
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    QHelpEvent direct(QEvent::ToolTip, QPoint(200, 160), widget->mapToGlobal(QPoint(200, 160)));
    direct.setAccepted(false);
    QApplication::sendEvent(widget, &direct);
    EXPECT_FALSE(direct.isAccepted());
    delete view;
}

TEST(FormWatcherSwipe, DragOverAFormGivesOneSwipe)
{
    CWatchedForm form;
    form.createTopLevelForm(nullptr);
    form.setGeometry(CPosition(0, 0, 400, 300));
    form.setSwipeGestureEnabled(true);
    form.setWindowVisible(true);
    QApplication::processEvents();
    const Qt::GestureType type = form.eventWatcher()->swipeGestureType();
    ASSERT_NE(type, Qt::CustomGesture);

    QWindow* handle = formWidgetOf(form)->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
    QTest::mouseMove(handle, QPoint(80, 100));
    QTest::mouseMove(handle, QPoint(130, 100));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
    QApplication::processEvents();

    ASSERT_EQ(form.swipes.size(), 1u);
    const CSwipeRecord& swipe = form.swipes[0];
    EXPECT_EQ(swipe.towards, 2);
    EXPECT_EQ(swipe.from, 1);
    EXPECT_EQ(swipe.start, CPoint(50, 100));
    EXPECT_EQ(swipe.end, CPoint(130, 100));
    EXPECT_EQ(swipe.dy, 0.0);
    const double dpiX = handle->screen()->physicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(swipe.dx, dpiX > 0 ? 80 / (dpiX / 25.4) : 80.0);

    // Hidden and shown again, the watcher keeps its one recognizer.
    form.setWindowVisible(false);
    form.setWindowVisible(true);
    EXPECT_EQ(form.eventWatcher()->swipeGestureType(), type);
}

TEST(FormWatcherChildForms, DeleteFormLaterFreesOnlyForms)
{
    CWatchedForm top;
    top.createTopLevelForm(nullptr);
    auto* child = new CWatchedForm();
    child->createDialog(&top);
    QPointer<QObject> childObject = child->qObject();
    top.eventWatcher()->deleteFormLater(child);
    EXPECT_TRUE(childObject);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return childObject.isNull(); }, 2000));

    // A child whose window is gone before the next turn leaves nothing to run.
    auto* early = new CWatchedForm();
    early->createDialog(&top);
    top.eventWatcher()->deleteFormLater(early);
    const int timers = top.eventWatcher()->findChildren<QTimer*>().size();
    early->destroyWindow();
    delete early;
    EXPECT_EQ(top.eventWatcher()->findChildren<QTimer*>().size(), timers - 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(top.isWindow());

    // A timer naming an object that is no form only goes itself.
    QObject foreign;
    QPointer<QTimer> timer = new QTimer();
    timer->setSingleShot(true);
    timer->setProperty("sclForm", QVariant::fromValue(&foreign));
    QObject::connect(timer, &QTimer::timeout, top.eventWatcher(), &QtFormEventWatcherBase::onDeleteForm);
    timer->start(0);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return timer.isNull(); }, 2000));
    EXPECT_TRUE(top.isWindow());
}

} // namespace
} // namespace Zavez::scl
