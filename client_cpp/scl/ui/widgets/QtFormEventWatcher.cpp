#include "scl/ui/widgets/QtFormEventWatcher.h"

#include "scl/ui/Form.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMessageBox>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

namespace Zavez::scl
{

namespace
{

// Counts the watcher's own handlers on the stack.
class CDispatchScope
{
public:
    explicit CDispatchScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~CDispatchScope() { --m_depth; }
    CDispatchScope(const CDispatchScope&) = delete;
    CDispatchScope& operator=(const CDispatchScope&) = delete;

private:
    int& m_depth;
};

int readModalResult(const QObject* object)
{
    const QVariant value = object->property(kPropDlgModalResult);
    bool ok = false;
    const int result = value.toInt(&ok);
    return value.isValid() && ok ? result : 0;
}

} // namespace

QtFormEventWatcherBase::QtFormEventWatcherBase(IForm* form) : m_sclForm(form)
{
    SCL_ASSERT(form != nullptr);
    QObject* object = WIN(form)->qObject();
    m_formObject = object;
    m_formObjectGuard = object;
    object->installEventFilter(this);
    connect(object, &QObject::destroyed, this, &QtFormEventWatcherBase::onDestroyed);
}

QtFormEventWatcherBase::~QtFormEventWatcherBase()
{
    if (m_formObjectGuard)
    {
        m_formObjectGuard->removeEventFilter(this);
        disconnect(m_formObjectGuard, nullptr, this, nullptr);
    }
}

void QtFormEventWatcherBase::detachForm()
{
    if (m_formObjectGuard)
    {
        m_formObjectGuard->removeEventFilter(this);
        disconnect(m_formObjectGuard, nullptr, this, nullptr);
    }
    m_formObjectGuard = nullptr;
    m_formObject = nullptr;
    m_sclForm = nullptr;
}

bool QtFormEventWatcherBase::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_sclForm || m_suspendCount > 0)
        return false;
    CDispatchScope scope(m_dispatchDepth);
    return handleEvent(watched, event);
}

bool QtFormEventWatcherBase::handleEvent(QObject* watched, QEvent* event)
{
    IWindow* window = WIN(m_sclForm);
    if (!window->isWindow() || watched != window->qObject())
        return false;
    const bool topLevel = !m_sclForm->isDialog() && !m_sclForm->isPanel();

    switch (event->type())
    {
    case QEvent::Close:
    {
        // A Widgets dialog ends through its done (); everything else here.
        if (m_sclForm->isDialog() && window->windowingSubsystem() == WindowingSubsystem::wsWidgets)
            return false;
        const int result = m_sclForm->modalResult();
        if (m_sclForm->canClose(result))
        {
            IForm* form = m_sclForm;
            form->onClose(result);
            if (form->isDialog())
            {
                form->onModalDialogFinished(qobject_cast<QWidget*>(watched), result);
                return true;
            }
            return false;
        }
        event->ignore();
        watched->setProperty(kPropDlgModalResult, QVariant());
        return true;
    }
    case QEvent::Resize:
    {
        auto* resize = static_cast<QResizeEvent*>(event);
        if (!resize->oldSize().isValid())
            return false;
        m_sclForm->resizeControls(CSize(resize->oldSize().width(), resize->oldSize().height()),
                                  CSize(resize->size().width(), resize->size().height()));
        if (topLevel)
            IForm::applyOwnerScreen(watched);
        return false;
    }
    case QEvent::Move:
    {
        auto* move = static_cast<QMoveEvent*>(event);
        if (move->pos() != move->oldPos())
            m_sclForm->formMoved(CPoint(move->pos().x(), move->pos().y()),
                                 CPoint(move->oldPos().x(), move->oldPos().y()));
        return false;
    }
    case QEvent::LayoutRequest:
        if (topLevel)
            IForm::applyOwnerScreen(watched);
        return false;
    case QEvent::WindowActivate:
        if (topLevel)
            m_sclForm->formActivated(true, m_sclForm->isActive(false));
        return false;
    case QEvent::WindowDeactivate:
        if (topLevel)
            m_sclForm->formActivated(false, false);
        return false;
    default:
        return false;
    }
}

void QtFormEventWatcherBase::updateSwipeGesture(bool fromSetter, bool fromActivation)
{
    if (!m_sclForm || !WIN(m_sclForm)->isWindow())
        return;
    const bool visible = WIN(m_sclForm)->isVisible();
    if (m_sclForm->isSwipeGestureEnabled() && ((fromActivation && !fromSetter) || (fromSetter && visible)))
        grabSwipeGesture(true);
    else
        grabSwipeGesture(false);
}

void QtFormEventWatcherBase::updateTapAndHoldGesture(bool fromSetter, bool fromActivation)
{
    if (!m_sclForm || !WIN(m_sclForm)->isWindow())
        return;
    const bool visible = WIN(m_sclForm)->isVisible();
    grabTapAndHoldGesture(m_sclForm->isTapAndHoldEnabled() &&
                          ((fromActivation && !fromSetter) || (fromSetter && visible)));
}

void QtFormEventWatcherBase::deleteFormLater(IForm* child)
{
    if (!child || !WIN(child)->isWindow())
        return;
    auto* timer = new QTimer();
    timer->setSingleShot(true);
    timer->setProperty("sclForm", QVariant::fromValue(WIN(child)->qObject()));
    connect(timer, &QTimer::timeout, this, &QtFormEventWatcherBase::onDeleteForm);
    timer->start(0);
}

void QtFormEventWatcherBase::onDeleteForm()
{
    auto* timer = qobject_cast<QTimer*>(sender());
    if (!timer)
        return;
    auto* object = timer->property("sclForm").value<QObject*>();
    if (IForm* form = object ? dynamic_cast<IForm*>(IWindow::windowFromQObject(object)) : nullptr)
    {
        WIN(form)->destroyWindow();
        delete form;
    }
    timer->deleteLater();
}

void QtFormEventWatcherBase::onModalDialogFinished(int value)
{
    if (!m_sclForm)
        return;
    CDispatchScope scope(m_dispatchDepth);
    QObject* from = sender();
    if (qobject_cast<QMessageBox*>(from))
        value = (value & (QMessageBox::Ok | QMessageBox::Yes)) ? 1 : 0;
    m_sclForm->onModalDialogFinished(qobject_cast<QWidget*>(from), value);
}

void QtFormEventWatcherBase::onDestroyed(QObject* object)
{
    if (!m_sclForm || m_suspendCount > 0 || object != m_formObject)
        return;
    CDispatchScope scope(m_dispatchDepth);
    IForm* form = m_sclForm;
    const int result = readModalResult(object);
    m_formObjectGuard = nullptr;
    m_formObject = nullptr;
    form->onClose(result);
    WIN(form)->detachQObject();
}

QtFormEventWatcher::QtFormEventWatcher(IForm* form) : QtFormEventWatcherBase(form)
{
    SCL_ASSERT(WIN(m_sclForm)->windowingSubsystem() == WindowingSubsystem::wsWidgets);
}

void QtFormEventWatcher::grabSwipeGesture(bool grab)
{
    // The swipe recognizer joins with the watcher's gesture handling.
    (void)grab;
}

void QtFormEventWatcher::grabTapAndHoldGesture(bool grab)
{
    auto* widget = qobject_cast<QWidget*>(WIN(m_sclForm)->qObject());
    if (!widget)
        return;
    if (grab)
        widget->grabGesture(Qt::TapAndHoldGesture);
    else
        widget->ungrabGesture(Qt::TapAndHoldGesture);
}

} // namespace Zavez::scl
