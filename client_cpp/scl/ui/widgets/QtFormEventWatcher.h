#pragma once

// The Qt event filter of one form: the one place where Qt events of a form
// window become the form's hooks (mouse, keys, wheel, context menu, moves,
// resizes, activation, focus, gestures). It also decides whether a form may
// close and with which result, drags borderless windows, grabs gestures
// while a window is active, corrects the size after a resize so that a form
// keeps its proportions, re-applies the geometry after the screen turned and
// hands tool tips to a graphics scene lying under the form's controls.
// The base holds the logic both back-ends share; the form owns its watcher.

#include "scl/base/Position.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <climits>
#include <utility>

class QContextMenuEvent;
class QEvent;
class QGestureEvent;
class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class QWidget;
class QWindow;

namespace Zavez::scl
{

class CFormWindowPolicy;
class IForm;
class IWindow;

class QtFormEventWatcherBase : public QObject
{
    Q_OBJECT

public:
    explicit QtFormEventWatcherBase(IForm* form);
    ~QtFormEventWatcherBase() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void grabSwipeGesture(bool grab) = 0;
    virtual void grabTapAndHoldGesture(bool grab) = 0;

    // While the count is above 0 the watcher ignores the form's events.
    int suspendCount() const { return m_suspendCount; }
    void suspend() { ++m_suspendCount; }
    void resume() { --m_suspendCount; }

    void updateSwipeGesture(bool fromSetter = true, bool fromActivation = false);
    void updateTapAndHoldGesture(bool fromSetter = true, bool fromActivation = false);
    // Destroys the child form's window and deletes it once the current event
    // is done.
    void deleteFormLater(IForm* child);

    // True while the watcher is inside one of its own handlers: the form
    // then releases it later instead of deleting it under its feet.
    bool isDispatching() const { return m_dispatchDepth > 0; }
    // The form let go of the watcher; it reports nothing more.
    void detachForm();

    // A resize of the form's window: the stale and wrongly turned ones are
    // dropped, the rest reach resizeControls, and a form that keeps its
    // proportions gets one size correction 50 ms after the last of a burst.
    // current: the size is the window's own already (a Quick item reports
    // its rounded edges, which its truncated client size may not match).
    void handleResize(const QSize& oldSize, const QSize& newSize, bool current = false);
    void notifyMoved(const QPoint& oldPos, const QPoint& newPos);
    void startResizeTimer();
    bool hasDeferredTimer() const { return m_deferredTimer != nullptr; }
    // The native window policy of the form's window (none for a panel, none
    // before the first Show).
    CFormWindowPolicy* windowPolicy() const { return m_windowDelegate; }
    // The form changes its own geometry between these two; the policy lifts
    // its size pin meanwhile.
    void formGeometryChanging();
    void formGeometryChanged();
    // The form's manual-resize flag changed.
    void manualResizeChanged();
    // The size correction of a form that keeps its proportions, as after a
    // burst of resizes; nothing while the form changes its geometry, for a
    // full-screen window or one that keeps no proportions.
    void correctSize();
    // Qt::CustomGesture until the swipe recognizer is registered.
    Qt::GestureType swipeGestureType() const { return m_swipeGestureType; }

    // The swipe directions (QSwipeGesture's codes) as the form's edge bits
    // (1 left, 2 right, 4 top, 8 bottom): {towards, from}, {0, 0} for none.
    static std::pair<int, int> swipeEdges(int horizontal, int vertical);

public slots:
    void onOrientationTimerFired();
    void onResizeTimerFired();
    void onOrientationChanged(Qt::ScreenOrientation orientation);
    void onFocusObjectChanged(QObject* now);
    void onModalDialogFinished(int value);
    void onDestroyed(QObject* object);
    void onDeleteForm();

protected:
    bool isWatchable() const;
    bool isTopLevelForm() const;
    // The geometry the form ends with after the size correction; quiet
    // applies it without the form's geometry hooks.
    CPosition applySizeConstraints(bool quiet);
    CPosition applyGeometry(const CPosition& old, const CPosition& requested);
    void startOrientationTimer();
    void releaseDeferredTimer();
    // The native window policy of the form's window, made on its first Show
    // and let go with the watcher.
    void installWindowDelegate();
    void releaseWindowDelegate();

    IForm* m_sclForm;
    QPoint m_dragStartPos{INT_MIN, INT_MIN};
    QTimer* m_deferredTimer = nullptr;
    CFormWindowPolicy* m_windowDelegate = nullptr;
    QPointer<QObject> m_lastFocusObject;
    Qt::GestureType m_swipeGestureType = Qt::CustomGesture;

private:
    bool handleEvent(QObject* watched, QEvent* event);
    bool keepsProportionsNow() const;
    bool handleClose(QObject* watched, QEvent* event);
    void handleBorderlessDrag(QObject* watched, QEvent* event);
    void handleActivation(QObject* watched, QEvent* event);
    bool dispatch(QObject* watched, QEvent* event);
    bool acceptsMouseEvent(const QMouseEvent& event) const;
    bool handleKey(QKeyEvent& event);
    bool handleContextMenu(const QContextMenuEvent& event);
    bool handleToolTip(QHelpEvent& event);
    bool handleGesture(QGestureEvent& event);
    QWindow* gestureWindow() const;

    int m_suspendCount = 0;
    int m_dispatchDepth = 0;
    // The form's Qt object, raw to recognise it in its destroyed signal (a
    // guarded pointer already reads null there) and guarded to remove the
    // filter while it lives.
    QObject* m_formObject = nullptr;
    QPointer<QObject> m_formObjectGuard;
};

class QtFormEventWatcher : public QtFormEventWatcherBase
{
    Q_OBJECT

public:
    explicit QtFormEventWatcher(IForm* form);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void grabSwipeGesture(bool grab) override;
    void grabTapAndHoldGesture(bool grab) override;

private:
    QWidget* formWidget() const;
};

} // namespace Zavez::scl
