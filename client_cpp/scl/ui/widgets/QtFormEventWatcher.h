#pragma once

// The Qt event filter of one form: the one place where Qt events of a form
// window become the form's hooks. This is its core: the suspension count,
// the close of a window, the destruction of the form's Qt object by someone
// else, resizes, moves and activation, finished modal boxes and the
// deferred deletion of a finished child form. The form owns its watcher.

#include <QObject>
#include <QPointer>

namespace Zavez::scl
{

class IForm;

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

    void updateSwipeGesture(bool fromSetter, bool fromActivation);
    void updateTapAndHoldGesture(bool fromSetter, bool fromActivation);
    // Destroys the child form's window and deletes it once the current event
    // is done.
    void deleteFormLater(IForm* child);

    // True while the watcher is inside one of its own handlers: the form
    // then releases it later instead of deleting it under its feet.
    bool isDispatching() const { return m_dispatchDepth > 0; }
    // The form let go of the watcher; it reports nothing more.
    void detachForm();

public slots:
    void onModalDialogFinished(int value);
    void onDestroyed(QObject* object);
    void onDeleteForm();

protected:
    IForm* m_sclForm;

private:
    bool handleEvent(QObject* watched, QEvent* event);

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

    void grabSwipeGesture(bool grab) override;
    void grabTapAndHoldGesture(bool grab) override;
};

} // namespace Zavez::scl
