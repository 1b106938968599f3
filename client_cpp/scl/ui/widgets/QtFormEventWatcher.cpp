#include "scl/ui/widgets/QtFormEventWatcher.h"

#include "platform/VirtualKeys.h"
#include "scl/base/DepthScope.h"
#include "scl/base/QtText.h"
#include "scl/private/platforms/linux/FormWindowPolicy.h"
#include "scl/ui/Button.h"
#include "scl/ui/Form.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/QtGestureRecognizer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGestureEvent>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace Zavez::scl
{

namespace
{

constexpr int kResizeCorrectionDelayMs = 50;
// The size correction lets a difference below this pass.
constexpr int kSizeTolerance = 2;
// Every resize is reported as one at the bottom-right corner.
constexpr int kBottomRightEdges = 10;

constexpr int kResultCancel = 0;
constexpr int kResultOk = 1;
constexpr int kResultYes = 5;
constexpr int kResultNo = 6;

const QPoint kNoDrag(INT_MIN, INT_MIN);

int readModalResult(const QObject* object)
{
    const QVariant value = object->property(kPropDlgModalResult);
    bool ok = false;
    const int result = value.toInt(&ok);
    return value.isValid() && ok ? result : 0;
}

CPoint toPoint(const QPointF& point)
{
    const QPoint rounded = point.toPoint();
    return CPoint(rounded.x(), rounded.y());
}

CPoint toPoint(const QPoint& point)
{
    return CPoint(point.x(), point.y());
}

CSize toSize(const QSize& size)
{
    return CSize(size.width(), size.height());
}

bool isLeft(Qt::MouseButton button)
{
    return button == Qt::LeftButton;
}

bool isRight(Qt::MouseButton button)
{
    return button == Qt::RightButton;
}

// The first visible, enabled button among the window's direct children
// whose dialog control id is one of the two.
IButton* findDialogButton(IWindow* window, int id, int otherId)
{
    for (IWindow* child : window->childWindows())
    {
        auto* button = dynamic_cast<IButton*>(child);
        if (!button || !child->isWindow() || !child->isVisible() || !child->isEnabled())
            continue;
        const int childId = child->dlgCtrlId();
        if (childId == id || childId == otherId)
            return button;
    }
    return nullptr;
}

} // namespace

QtFormEventWatcherBase::QtFormEventWatcherBase(IForm* form) : m_sclForm(form)
{
    SCL_ASSERT(form != nullptr);
    QObject* object = WIN(form)->qObject();
    m_formObject = object;
    m_formObjectGuard = object;
    object->installEventFilter(this);
    if (!form->isDialog() && !form->isPanel())
    {
        if (QScreen* screen = QGuiApplication::primaryScreen())
        {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation |
                                             Qt::InvertedPortraitOrientation |
                                             Qt::InvertedLandscapeOrientation);
            QT_WARNING_POP
            connect(screen, &QScreen::orientationChanged, this,
                    &QtFormEventWatcherBase::onOrientationChanged);
        }
    }
    connect(object, &QObject::destroyed, this, &QtFormEventWatcherBase::onDestroyed);
    m_lastFocusObject = QGuiApplication::focusObject();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusObjectChanged, this,
                &QtFormEventWatcherBase::onFocusObjectChanged);
}

QtFormEventWatcherBase::~QtFormEventWatcherBase()
{
    releaseDeferredTimer();
    releaseWindowDelegate();
    disconnect();
    if (m_formObjectGuard)
    {
        m_formObjectGuard->removeEventFilter(this);
        disconnect(m_formObjectGuard, nullptr, this, nullptr);
    }
}

void QtFormEventWatcherBase::detachForm()
{
    releaseDeferredTimer();
    releaseWindowDelegate();
    if (m_formObjectGuard)
    {
        m_formObjectGuard->removeEventFilter(this);
        disconnect(m_formObjectGuard, nullptr, this, nullptr);
    }
    m_formObjectGuard = nullptr;
    m_formObject = nullptr;
    m_sclForm = nullptr;
}

bool QtFormEventWatcherBase::isWatchable() const
{
    return m_sclForm && m_suspendCount <= 0 && WIN(m_sclForm)->isWindow();
}

bool QtFormEventWatcherBase::isTopLevelForm() const
{
    return !m_sclForm->isDialog() && !m_sclForm->isPanel();
}

void QtFormEventWatcherBase::installWindowDelegate()
{
    // A form whose window does not exist yet gets one too: it binds on the
    // next Show.
    if (m_windowDelegate || !m_sclForm || m_sclForm->isPanel())
        return;
    m_windowDelegate = new CFormWindowPolicy(m_sclForm, [this]() { correctSize(); });
}

void QtFormEventWatcherBase::releaseWindowDelegate()
{
    if (!m_windowDelegate)
        return;
    // The policy may be inside one of its own handlers (a hook that closed
    // the form): its links go now, the object once the handler is done.
    m_windowDelegate->release();
    if (m_windowDelegate->isBusy())
        m_windowDelegate->deleteLater();
    else
        delete m_windowDelegate;
    m_windowDelegate = nullptr;
}

void QtFormEventWatcherBase::formGeometryChanging()
{
    if (m_windowDelegate)
        m_windowDelegate->formGeometryChanging();
}

void QtFormEventWatcherBase::formGeometryChanged()
{
    if (m_windowDelegate)
        m_windowDelegate->formGeometryChanged();
}

void QtFormEventWatcherBase::manualResizeChanged()
{
    if (m_windowDelegate)
        m_windowDelegate->manualResizeChanged();
}

bool QtFormEventWatcherBase::eventFilter(QObject* watched, QEvent* event)
{
    if (!isWatchable())
        return false;
    CDepthScope scope(m_dispatchDepth);
    return handleEvent(watched, event);
}

bool QtFormEventWatcherBase::handleEvent(QObject* watched, QEvent* event)
{
    IWindow* window = WIN(m_sclForm);
    QObject* formObject = window->qObject();
    if (watched != formObject)
    {
        // A Quick window's content item stands for the window.
        auto* quickWindow = qobject_cast<QQuickWindow*>(formObject);
        if (window->windowingSubsystem() != WindowingSubsystem::wsQuick || m_sclForm->isPanel() ||
            !quickWindow || watched != quickWindow->contentItem())
            return false;
    }

    const QEvent::Type type = event->type();
    if (type == QEvent::Close && watched == formObject)
        return handleClose(watched, event);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)
        handleBorderlessDrag(watched, event);
    if (!m_sclForm)
        return false;
    if (isTopLevelForm())
        handleActivation(watched, event);
    if (!m_sclForm)
        return false;
    return dispatch(watched, event);
}

bool QtFormEventWatcherBase::handleClose(QObject* watched, QEvent* event)
{
    // A Widgets dialog ends through its done (); everything else here.
    if (m_sclForm->isDialog() && WIN(m_sclForm)->windowingSubsystem() == WindowingSubsystem::wsWidgets)
        return false;
    IForm* form = m_sclForm;
    const int result = form->modalResult();
    if (form->canClose(result))
    {
        form->onClose(result);
        if (form->isDialog())
        {
            // The dialog's own object, so that a Quick window's run ends too.
            form->onModalDialogFinished(watched, result);
            return true;
        }
        return false;
    }
    event->ignore();
    watched->setProperty(kPropDlgModalResult, QVariant());
    return true;
}

void QtFormEventWatcherBase::handleBorderlessDrag(QObject* watched, QEvent* event)
{
    IWindow* window = WIN(m_sclForm);
    const QVariant flag = window->qObject()->property(kPropBorderlessFlag);
    if (!flag.isValid() || !flag.toBool() || m_sclForm->isDialog() || window->isModal())
        return;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->localPos().toPoint();
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        if (!(mouse->buttons() & Qt::LeftButton))
            return;
        if (window->windowingSubsystem() == WindowingSubsystem::wsQuick)
        {
            // Pressing a control of a Quick window works the control; only
            // its bare surface and its texts drag the window.
            auto* quickWindow = qobject_cast<QQuickWindow*>(window->qObject());
            QQuickItem* content =
                quickWindow ? quickWindow->contentItem() : qobject_cast<QQuickItem*>(watched);
            QQuickItem* item = content ? content->childAt(pos.x(), pos.y()) : nullptr;
            IWindow* control = item ? IWindow::windowFromQObject(item) : nullptr;
            if (control && !dynamic_cast<IStatic*>(control))
                return;
        }
        m_dragStartPos = pos;
        return;
    case QEvent::MouseButtonRelease:
        if (!(mouse->buttons() & Qt::LeftButton))
            m_dragStartPos = kNoDrag;
        return;
    case QEvent::MouseMove:
    {
        if (!(mouse->buttons() & Qt::LeftButton) || m_dragStartPos == kNoDrag)
            return;
        const QPoint offset = pos - m_dragStartPos;
        if (offset.isNull())
            return;
        const CPosition frame = window->getFrameRect();
        window->setGeometry(CPosition(frame.x + offset.x(), frame.y + offset.y(), frame.width, frame.height));
        return;
    }
    default:
        return;
    }
}

void QtFormEventWatcherBase::handleActivation(QObject* watched, QEvent* event)
{
    const bool quick = WIN(m_sclForm)->windowingSubsystem() == WindowingSubsystem::wsQuick;
    const bool formObject = watched == WIN(m_sclForm)->qObject();
    const QEvent::Type type = event->type();
    const bool activated = type == QEvent::Show || (!quick && type == QEvent::WindowActivate) ||
                           (quick && formObject && type == QEvent::FocusIn);
    const bool deactivated = type == QEvent::Hide || (!quick && type == QEvent::WindowDeactivate) ||
                             (quick && formObject && type == QEvent::FocusOut);
    if (activated)
    {
        if (m_sclForm->isSwipeGestureEnabled())
            updateSwipeGesture(false, true);
        if (m_sclForm && m_sclForm->isTapAndHoldEnabled())
            grabTapAndHoldGesture(true);
    }
    else if (deactivated)
    {
        if (m_sclForm->isSwipeGestureEnabled() && m_swipeGestureType != Qt::CustomGesture)
            grabSwipeGesture(false);
        if (m_sclForm->isTapAndHoldEnabled())
            grabTapAndHoldGesture(false);
    }
}

bool QtFormEventWatcherBase::acceptsMouseEvent(const QMouseEvent& event) const
{
    IWindow* window = WIN(m_sclForm);
    if (m_sclForm->isPanel() || window->windowingSubsystem() == WindowingSubsystem::wsWidgets)
        return true;
    // A form inside a Quick window gets its mouse through its own watcher.
    const QPoint pos = event.localPos().toPoint();
    for (IWindow* child : window->childWindows())
    {
        if (!dynamic_cast<IForm*>(child) || !child->isWindow() || !child->isVisible() || !child->isEnabled())
            continue;
        const CPosition frame = child->getFrameRect();
        if (QRect(frame.x, frame.y, frame.width, frame.height).contains(pos))
            return false;
    }
    return true;
}

bool QtFormEventWatcherBase::dispatch(QObject* watched, QEvent* event)
{
    IForm* form = m_sclForm;
    IWindow* window = WIN(form);
    const bool formObject = watched == window->qObject();
    const bool quick = window->windowingSubsystem() == WindowingSubsystem::wsQuick;
    const bool topLevel = isTopLevelForm();

    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!acceptsMouseEvent(*mouse))
            return false;
        form->formMouseDown(toPoint(mouse->localPos()), isLeft(mouse->button()), isRight(mouse->button()));
        return quick && form->isPanel();
    }
    case QEvent::MouseButtonRelease:
    {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!acceptsMouseEvent(*mouse))
            return false;
        const bool panel = form->isPanel();
        form->formMouseUp(toPoint(mouse->localPos()), isLeft(mouse->button()), isRight(mouse->button()));
        // Quick windows get no context-menu event of their own from a click.
        if (quick && !panel && isRight(mouse->button()))
            QCoreApplication::postEvent(
                watched,
                new QContextMenuEvent(QContextMenuEvent::Mouse, mouse->localPos().toPoint(),
                                      mouse->screenPos().toPoint(), mouse->modifiers()),
                Qt::NormalEventPriority);
        return false;
    }
    case QEvent::MouseButtonDblClick:
    {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        form->formMouseDoubleClick(toPoint(mouse->localPos()), isLeft(mouse->button()),
                                   isRight(mouse->button()));
        return false;
    }
    case QEvent::MouseMove:
    {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!acceptsMouseEvent(*mouse))
            return false;
        form->formMouseMove(toPoint(mouse->localPos()), (mouse->buttons() & Qt::LeftButton) != 0,
                            (mouse->buttons() & Qt::RightButton) != 0);
        return false;
    }
    case QEvent::KeyPress:
        return formObject && handleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (formObject && topLevel && quick)
            form->formActivated(true, form->isActive(false));
        return false;
    case QEvent::FocusOut:
        if (formObject && topLevel && quick)
            form->formActivated(false, false);
        return false;
    case QEvent::Enter:
    {
        const auto* enter = static_cast<QEnterEvent*>(event);
        form->formMouseEnter(toPoint(enter->localPos()));
        return false;
    }
    case QEvent::Leave:
        form->formMouseLeave();
        return false;
    case QEvent::Move:
        if (formObject)
        {
            const auto* move = static_cast<QMoveEvent*>(event);
            notifyMoved(move->oldPos(), move->pos());
        }
        return false;
    case QEvent::Resize:
        if (formObject)
        {
            const auto* resize = static_cast<QResizeEvent*>(event);
            handleResize(resize->oldSize(), resize->size());
        }
        return false;
    case QEvent::Show:
        if (formObject && !m_windowDelegate && !form->isPanel())
            installWindowDelegate();
        return false;
    case QEvent::WindowActivate:
        if (topLevel && !quick)
            form->formActivated(true, form->isActive(false));
        return false;
    case QEvent::WindowDeactivate:
        if (topLevel && !quick)
            form->formActivated(false, false);
        return false;
    case QEvent::Wheel:
    {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        return form->formWheel(toPoint(wheel->position()), delta.y() != 0 ? delta.y() : delta.x());
    }
    case QEvent::LayoutRequest:
        if (formObject && topLevel)
            IForm::applyOwnerScreen(watched);
        return false;
    case QEvent::ContextMenu:
        return handleContextMenu(*static_cast<QContextMenuEvent*>(event));
    case QEvent::ToolTip:
        return !quick && handleToolTip(*static_cast<QHelpEvent*>(event));
    case QEvent::Gesture:
        return handleGesture(*static_cast<QGestureEvent*>(event));
    default:
        return false;
    }
}

bool QtFormEventWatcherBase::handleKey(QKeyEvent& event)
{
    IForm* form = m_sclForm;
    IWindow* window = WIN(form);
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool quick = window->windowingSubsystem() == WindowingSubsystem::wsQuick;

    // A modal window answers Escape and Return with its standard buttons;
    // Linux has no Command key, so Control+Period stands for Command+Period.
    enum class Special
    {
        None,
        Escape,
        Return
    } special = Special::None;
    if (!form->isPanel() && (isTopLevelForm() || (quick && form->isDialog())) && window->isModal())
    {
        if ((modifiers == Qt::ControlModifier && key == Qt::Key_Period) ||
            (modifiers == Qt::NoModifier && key == Qt::Key_Escape))
            special = Special::Escape;
        else if (modifiers == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter))
            special = Special::Return;
        else if ((modifiers & Qt::KeypadModifier) && key == Qt::Key_Enter)
            special = Special::Return;
    }

    if (special != Special::None)
    {
        IButton* button = special == Special::Escape ? findDialogButton(window, kResultCancel, kResultCancel)
                                                     : findDialogButton(window, kResultOk, kResultYes);
        if (!button && special == Special::Escape)
            button = findDialogButton(window, kResultNo, kResultNo);
        if (button)
        {
            event.ignore();
            if (WIN(button)->isEnabled())
                button->click();
            return true;
        }
        if (special == Special::Escape)
        {
            event.ignore();
            form->closeForm(kResultCancel);
            return true;
        }
    }

    const hol::base::CStringUtf8 text = fromQString(event.text());
    bool handled = form->formKeyPressed(key, modifiers, text);
    // The form may have closed inside its hook.
    if (!handled && m_sclForm == form)
        handled = form->formKeyPressedNative(key, modifiers, text, cc::windowsVirtualKey(event));
    return handled;
}

bool QtFormEventWatcherBase::handleContextMenu(const QContextMenuEvent& event)
{
    IWindow* window = WIN(m_sclForm);
    if (!event.globalPos().isNull())
        return m_sclForm->formContextMenu(toPoint(event.globalPos()), toPoint(event.pos()),
                                          event.reason() == QContextMenuEvent::Mouse);
    // From the keyboard: the menu opens at the form's top-left corner.
    const CPoint pos = window->getClientRect().topLeft();
    return m_sclForm->formContextMenu(window->mapToGlobal(pos), pos,
                                      event.reason() == QContextMenuEvent::Mouse);
}

bool QtFormEventWatcherBase::handleToolTip(QHelpEvent& event)
{
    auto* widget = qobject_cast<QWidget*>(WIN(m_sclForm)->qObject());
    if (!widget)
        return false;
    auto* view = widget->findChild<QGraphicsView*>();
    if (!view || !view->scene() || !view->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    // The view lets the mouse through, so Qt asks the form; the scene's
    // items answer only where no control lies above the view.
    QWidget* child = widget->childAt(widget->mapFromGlobal(event.globalPos()));
    if (child && child != view)
        return false;
    QGraphicsSceneHelpEvent help(QEvent::GraphicsSceneHelp);
    help.setWidget(view->viewport());
    help.setScreenPos(event.globalPos());
    help.setScenePos(view->mapToScene(view->viewport()->mapFromGlobal(event.globalPos())));
    QCoreApplication::sendEvent(view->scene(), &help);
    event.setAccepted(help.isAccepted());
    return help.isAccepted();
}

std::pair<int, int> QtFormEventWatcherBase::swipeEdges(int horizontal, int vertical)
{
    constexpr int left = 1, right = 2, top = 4, bottom = 8;
    int towards = 0;
    int from = 0;
    if (horizontal == QSwipeGesture::Right)
        towards |= right, from |= left;
    else if (horizontal == QSwipeGesture::Left)
        towards |= left, from |= right;
    if (vertical == QSwipeGesture::Up)
        towards |= top, from |= bottom;
    else if (vertical == QSwipeGesture::Down)
        towards |= bottom, from |= top;
    return {towards, from};
}

QWindow* QtFormEventWatcherBase::gestureWindow() const
{
    QObject* object = WIN(m_sclForm)->qObject();
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->window()->windowHandle();
    if (auto* quickWindow = qobject_cast<QQuickWindow*>(object))
        return quickWindow;
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return item->window();
    return nullptr;
}

bool QtFormEventWatcherBase::handleGesture(QGestureEvent& event)
{
    IWindow* window = WIN(m_sclForm);
    if (QGesture* gesture = event.gesture(Qt::TapAndHoldGesture))
    {
        if (gesture->state() != Qt::GestureStarted || !m_sclForm->isTapAndHoldEnabled())
            return false;
        const QPointF screen = static_cast<QTapAndHoldGesture*>(gesture)->position();
        const CPoint global(static_cast<int>(screen.x()), static_cast<int>(screen.y()));
        m_sclForm->formTapAndHold(window->mapFromGlobal(global));
        event.accept(gesture);
        event.accept();
        return true;
    }
    if (m_swipeGestureType == Qt::CustomGesture)
        return false;
    QGesture* gesture = event.gesture(m_swipeGestureType);
    if (!gesture)
        return false;
    auto* swipe = qobject_cast<QtSwipeGesture*>(gesture);
    if (!swipe || swipe->state() != Qt::GestureFinished)
        return true;
    const auto [towards, from] = swipeEdges(swipe->horizontalDirection(), swipe->verticalDirection());
    if (towards == 0)
        return true;
    const CPoint start = window->mapFromGlobal(toPoint(swipe->startPosition()));
    const CPoint end = window->mapFromGlobal(toPoint(swipe->lastPosition()));
    double dx = end.x - start.x;
    double dy = end.y - start.y;
    // Distances in millimetres where the screen knows its density.
    QWindow* handle = gestureWindow();
    if (QScreen* screen = handle ? handle->screen() : nullptr)
    {
        if (screen->physicalDotsPerInchX() > 0)
            dx /= screen->physicalDotsPerInchX() / 25.4;
        if (screen->physicalDotsPerInchY() > 0)
            dy /= screen->physicalDotsPerInchY() / 25.4;
    }
    m_sclForm->formSwipe(start, from, end, towards, dx, dy);
    event.accept(gesture);
    event.accept();
    return true;
}

void QtFormEventWatcherBase::notifyMoved(const QPoint& oldPos, const QPoint& newPos)
{
    if (m_sclForm && oldPos != newPos)
        m_sclForm->formMoved(toPoint(newPos), toPoint(oldPos));
}

void QtFormEventWatcherBase::handleResize(const QSize& oldSize, const QSize& newSize, bool current)
{
    IForm* form = m_sclForm;
    if (!form)
        return;
    IWindow* window = WIN(form);
    const bool topLevel = isTopLevelForm();
    if (topLevel)
        IForm::applyOwnerScreen(window->qObject());
    // The first resize after creation has no old size.
    if (oldSize.width() < 0 || oldSize.height() < 0)
        return;
    // A later resize already changed the window: this one is stale.
    if (!current && window->getClientRect().size() != toSize(newSize))
        return;
    if (topLevel)
    {
        const int orientation = form->orientation();
        if ((newSize.width() > newSize.height() && orientation == 1) ||
            (newSize.height() > newSize.width() && orientation == 2))
            return;
    }
    if (keepsProportionsNow())
        startResizeTimer();
    form->resizeControls(toSize(oldSize), toSize(newSize));
}

bool QtFormEventWatcherBase::keepsProportionsNow() const
{
    IForm* form = m_sclForm;
    if (!form || !isTopLevelForm() || !form->isWindowed())
        return false;
    const IWindow* window = WIN(form);
    const CSize reference = form->layoutReferenceSize();
    // Full screen keeps the screen's size: the form's resize rules centre
    // the layout in it instead.
    return reference.width > 0 && reference.height > 0 && window->isWindow() && !window->isHidden() &&
           !window->isFullScreen();
}

void QtFormEventWatcherBase::correctSize()
{
    if (!m_sclForm || !WIN(m_sclForm)->isWindow() || m_sclForm->inGeometryChange() || !keepsProportionsNow())
        return;
    CDepthScope scope(m_dispatchDepth);
    applySizeConstraints(false);
}

void QtFormEventWatcherBase::releaseDeferredTimer()
{
    if (!m_deferredTimer)
        return;
    m_deferredTimer->stop();
    m_deferredTimer->deleteLater();
    m_deferredTimer = nullptr;
}

void QtFormEventWatcherBase::startResizeTimer()
{
    releaseDeferredTimer();
    m_deferredTimer = new QTimer();
    m_deferredTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early: the correction waits the whole
    // delay after the last resize of a burst.
    m_deferredTimer->setTimerType(Qt::PreciseTimer);
    connect(m_deferredTimer, &QTimer::timeout, this, &QtFormEventWatcherBase::onResizeTimerFired);
    m_deferredTimer->start(kResizeCorrectionDelayMs);
}

void QtFormEventWatcherBase::startOrientationTimer()
{
    releaseDeferredTimer();
    m_deferredTimer = new QTimer();
    m_deferredTimer->setSingleShot(true);
    connect(m_deferredTimer, &QTimer::timeout, this, &QtFormEventWatcherBase::onOrientationTimerFired);
    m_deferredTimer->start();
}

void QtFormEventWatcherBase::onResizeTimerFired()
{
    if (!m_deferredTimer)
        return;
    releaseDeferredTimer();
    // While a player's resize is open the form is inside its geometry change:
    // the correction comes when the resize ends.
    if (!m_sclForm || !WIN(m_sclForm)->isWindow() || m_sclForm->inGeometryChange() ||
        WIN(m_sclForm)->isFullScreen())
        return;
    CDepthScope scope(m_dispatchDepth);
    applySizeConstraints(false);
}

void QtFormEventWatcherBase::onOrientationTimerFired()
{
    if (!m_deferredTimer)
        return;
    releaseDeferredTimer();
    if (!m_sclForm || !WIN(m_sclForm)->isWindow())
        return;
    CDepthScope scope(m_dispatchDepth);
    m_sclForm->setFormGeometry(WIN(m_sclForm)->getFrameRect());
}

void QtFormEventWatcherBase::onOrientationChanged(Qt::ScreenOrientation orientation)
{
    if (!m_sclForm)
        return;
    const int required = m_sclForm->orientation();
    const bool portrait =
        orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation;
    const bool landscape =
        orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
    if ((required == 1 && portrait) || (required == 2 && landscape))
        startOrientationTimer();
}

CPosition QtFormEventWatcherBase::applySizeConstraints(bool quiet)
{
    IForm* form = m_sclForm;
    IWindow* window = WIN(form);
    const CPosition frame = window->getFrameRect();
    const CPosition client = window->getClientRect();
    CSize wanted = client.size();
    form->fitToLayoutAspect(wanted);
    if (std::abs(client.width - wanted.width) < kSizeTolerance &&
        std::abs(client.height - wanted.height) < kSizeTolerance)
        return frame;
    // The decoration keeps its size and the window its place.
    CPosition requested = frame;
    requested.width = frame.width - client.width + wanted.width;
    requested.height = frame.height - client.height + wanted.height;
    if (quiet)
        return applyGeometry(frame, requested);
    form->formGeometryChanging(frame);
    form->formResizing(frame, requested, kBottomRightEdges);
    const CPosition applied = applyGeometry(frame, requested);
    form->formGeometryChanged(applied, applied.size() != frame.size());
    return applied;
}

CPosition QtFormEventWatcherBase::applyGeometry(const CPosition& old, const CPosition& requested)
{
    IWindow* window = WIN(m_sclForm);
    window->setGeometry(requested);
    CPosition applied = window->getFrameRect();
    int dx = applied.width - old.width;
    if (dx == 0)
        dx = applied.width - requested.width;
    int dy = applied.height - old.height;
    if (dy == 0)
        dy = applied.height - requested.height;
    if (dx == 0 && dy == 0)
        return applied;
    // A window in the right half of the screen grows to the left, one in the
    // lower half grows upward: growth goes towards the screen's centre.
    const CPosition area = IForm::availableScreenRect(window);
    const CPoint corner = applied.topLeft();
    if (2 * applied.x + applied.width > 2 * area.x + area.width)
        applied.x -= dx;
    if (2 * applied.y + applied.height > 2 * area.y + area.height)
        applied.y -= dy;
    if (applied.topLeft() != corner)
        window->setGeometry(applied);
    return applied;
}

void QtFormEventWatcherBase::onFocusObjectChanged(QObject* now)
{
    QObject* old = m_lastFocusObject.data();
    if (now == old)
        return;
    if (m_sclForm && WIN(m_sclForm)->isWindow())
    {
        CDepthScope scope(m_dispatchDepth);
        m_sclForm->formFocusChanged(old ? IWindow::windowFromQObject(old) : nullptr,
                                    now ? IWindow::windowFromQObject(now) : nullptr);
    }
    m_lastFocusObject = now;
}

void QtFormEventWatcherBase::updateSwipeGesture(bool fromSetter, bool fromActivation)
{
    if (!m_sclForm || !WIN(m_sclForm)->isWindow())
        return;
    const bool visible = WIN(m_sclForm)->isVisible();
    if (m_sclForm->isSwipeGestureEnabled() && ((fromActivation && !fromSetter) || (fromSetter && visible)))
        grabSwipeGesture(true);
    else if (m_swipeGestureType != Qt::CustomGesture)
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
    // The timer goes with the watcher, and goes at once if the child's window
    // is destroyed before it fires: it would name a deleted object.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    QObject* object = WIN(child)->qObject();
    timer->setProperty("sclForm", QVariant::fromValue(object));
    connect(timer, &QTimer::timeout, this, &QtFormEventWatcherBase::onDeleteForm);
    connect(object, &QObject::destroyed, timer, [timer]() { delete timer; });
    timer->start(0);
}

void QtFormEventWatcherBase::onDeleteForm()
{
    auto* timer = qobject_cast<QTimer*>(sender());
    if (!timer)
        return;
    auto* object = timer->property("sclForm").value<QObject*>();
    // Destroying the form's window below must not take this timer with it:
    // it is released here once the form is gone.
    if (object)
        disconnect(object, &QObject::destroyed, timer, nullptr);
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
    CDepthScope scope(m_dispatchDepth);
    QObject* from = sender();
    if (qobject_cast<QMessageBox*>(from))
        value = (value & (QMessageBox::Ok | QMessageBox::Yes)) ? kResultOk : kResultCancel;
    m_sclForm->onModalDialogFinished(qobject_cast<QWidget*>(from), value);
}

void QtFormEventWatcherBase::onDestroyed(QObject* object)
{
    if (!m_sclForm || m_suspendCount > 0 || object != m_formObject)
        return;
    CDepthScope scope(m_dispatchDepth);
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

QWidget* QtFormEventWatcher::formWidget() const
{
    if (!m_sclForm || !WIN(m_sclForm)->isWindow())
        return nullptr;
    return qobject_cast<QWidget*>(WIN(m_sclForm)->qObject());
}

bool QtFormEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // A table window whose scene lies under its controls holds a press to
    // show the scene's menus, even when the form asked for no tap-and-hold.
    if (isWatchable() && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) &&
        !m_sclForm->isTapAndHoldEnabled() && !m_sclForm->isPanel() && !m_sclForm->isDialog())
    {
        QWidget* widget = formWidget();
        if (widget && watched == widget)
        {
            const auto views = widget->findChildren<QGraphicsView*>();
            for (QGraphicsView* view : views)
                if (view->scene() && view->testAttribute(Qt::WA_TransparentForMouseEvents))
                {
                    widget->grabGesture(Qt::TapAndHoldGesture);
                    break;
                }
        }
    }
    return QtFormEventWatcherBase::eventFilter(watched, event);
}

void QtFormEventWatcher::grabSwipeGesture(bool grab)
{
    QWidget* widget = formWidget();
    if (!widget)
        return;
    if (grab)
    {
        // Qt owns the recognizer once registered; each watcher registers
        // its own at most once.
        if (m_swipeGestureType == Qt::CustomGesture)
            m_swipeGestureType = QGestureRecognizer::registerRecognizer(new QtGestureRecognizer());
        widget->grabGesture(m_swipeGestureType, Qt::GestureFlags());
    }
    else if (m_swipeGestureType != Qt::CustomGesture)
        widget->ungrabGesture(m_swipeGestureType);
}

void QtFormEventWatcher::grabTapAndHoldGesture(bool grab)
{
    QWidget* widget = formWidget();
    if (!widget)
        return;
    if (grab)
        widget->grabGesture(Qt::TapAndHoldGesture);
    else
        widget->ungrabGesture(Qt::TapAndHoldGesture);
}

} // namespace Zavez::scl
