#include "scl/ui/Form.h"

#include "scl/base/QtText.h"
#include "scl/ui/Control.h"
#include "scl/ui/Translation.h"
#include "scl/ui/quick/QuickForm.h"
#include "scl/ui/widgets/QtFormEventWatcher.h"
#include "scl/ui/widgets/WidgetForm.h"

#include "hol/base/Exception.h"
#include "platform/AttentionRequests.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

QWidget* formWidget(const IForm& form)
{
    const IWindow* window = WIN(&form);
    return window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

QWindow* formQWindow(const IForm& form)
{
    const IWindow* window = WIN(&form);
    return window->isWindow() ? qobject_cast<QWindow*>(window->qObject()) : nullptr;
}

int roundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

IForm::IForm() : CFormBackground(this) {}

IForm::~IForm()
{
    // Boxes of a form without a watcher report to the form itself.
    for (const CModalWindowEntry& entry : m_modalWindows)
        QObject::disconnect(entry.finishedConnection);
}

void IForm::destroyFormParts()
{
    deleteEventWatcher();
    destroyBackgroundWindow();
}

void IForm::deleteEventWatcher()
{
    QtFormEventWatcherBase* watcher = m_eventWatcher;
    m_eventWatcher = nullptr;
    if (!watcher)
        return;
    // Closing from inside one of the watcher's own handlers: it must not go
    // while that handler still runs.
    if (watcher->isDispatching())
    {
        watcher->detachForm();
        watcher->deleteLater();
    }
    else
        delete watcher;
}

bool IForm::isCreatedDialog() const
{
    return m_isDialog && WIN(this)->isWindow();
}

bool IForm::isCreatedPanel() const
{
    return m_isPanel && WIN(this)->isWindow();
}

void IForm::setSwipeGestureEnabled(bool enabled)
{
    if (m_swipeGestureEnabled == enabled)
        return;
    m_swipeGestureEnabled = enabled;
    if (m_eventWatcher)
        m_eventWatcher->updateSwipeGesture(true, false);
}

void IForm::setTapAndHoldEnabled(bool enabled)
{
    if (m_tapAndHoldEnabled == enabled)
        return;
    m_tapAndHoldEnabled = enabled;
    if (m_eventWatcher)
        m_eventWatcher->updateTapAndHoldGesture(true, false);
}

int IForm::modalResult() const
{
    const QVariant value = WIN(this)->qObject()->property(kPropDlgModalResult);
    bool ok = false;
    const int result = value.toInt(&ok);
    return value.isValid() && !value.isNull() && ok ? result : 0;
}

void IForm::setModalResult(int result)
{
    WIN(this)->qObject()->setProperty(kPropDlgModalResult, result);
}

Qt::WindowFlags IForm::windowFlags() const
{
    if (m_isPanel)
        return Qt::WindowFlags();
    if (QWidget* widget = formWidget(*this))
        return widget->windowFlags();
    if (QWindow* window = formQWindow(*this))
        return window->flags();
    return Qt::WindowFlags();
}

void IForm::setWindowFlags(Qt::WindowFlags flags)
{
    if (m_isPanel)
        return;
    if (QWidget* widget = formWidget(*this))
        widget->setWindowFlags(flags);
    else if (QWindow* window = formQWindow(*this))
        window->setFlags(flags);
}

bool IForm::canClose(int result)
{
    (void)result;
    return true;
}

bool IForm::isMinimized() const
{
    if (m_isPanel)
        return false;
    if (QWidget* widget = formWidget(*this))
        return widget->isMinimized();
    if (QWindow* window = formQWindow(*this))
        return (window->windowStates() & Qt::WindowMinimized) != 0;
    return false;
}

void IForm::minimize()
{
    if (m_isPanel || isMinimized())
        return;
    if (QWidget* widget = formWidget(*this))
        widget->setWindowState(widget->windowState() | Qt::WindowMinimized);
    else if (QWindow* window = formQWindow(*this))
        window->setWindowState(Qt::WindowMinimized);
}

bool IForm::isMaximized() const
{
    if (m_isPanel)
        return false;
    if (QWidget* widget = formWidget(*this))
        return widget->isMaximized();
    if (QWindow* window = formQWindow(*this))
        return (window->windowStates() & Qt::WindowMaximized) != 0;
    return false;
}

void IForm::maximize()
{
    if (m_isPanel || isMaximized() || WIN(this)->isFullScreen())
        return;
    bringToFront();
    if (QWidget* widget = formWidget(*this))
        widget->setWindowState(widget->windowState() | Qt::WindowMaximized);
    else if (QWindow* window = formQWindow(*this))
        window->setWindowState(Qt::WindowMaximized);
}

void IForm::activate()
{
    if (m_isPanel || WIN(this)->isActiveWindow())
        return;
    if (QWidget* widget = formWidget(*this))
        widget->activateWindow();
    else if (QWindow* window = formQWindow(*this))
        window->requestActivate();
}

void IForm::showNormal()
{
    if (m_isPanel)
        return;
    if (QWidget* widget = formWidget(*this))
    {
        const Qt::WindowStates mask = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (widget->windowState() & mask)
            widget->setWindowState(widget->windowState() & ~mask);
    }
    else if (QWindow* window = formQWindow(*this))
        window->showNormal();
}

void IForm::requestUserAttention(bool on)
{
    QWindow* window = nullptr;
    if (IForm* host = hostForm())
    {
        if (QWidget* widget = formWidget(*host))
            window = widget->window()->windowHandle();
        else
            window = formQWindow(*host);
    }
    platform::CAttentionRequests::shared().request(on, window);
}

IWindow* IForm::resolveOwner(IForm* parent)
{
    for (IForm* current = parent; current;)
    {
        if (current->isCreatedPanel())
        {
            IWindow* up = WIN(current)->parentWindow(true);
            if (IForm* upForm = dynamic_cast<IForm*>(up))
            {
                current = upForm;
                continue;
            }
        }
        return WIN(current);
    }
    return nullptr;
}

void IForm::createTopLevelForm(IForm* parent)
{
    SCL_ASSERT(!WIN(*this).isWindow() && !m_isDialog && !m_isPanel);
    m_isDialog = false;
    m_isPanel = false;
    m_isWindowed = true;
    QObject* object = createUnderlyingObject(resolveOwner(parent));
    if (!object)
        return;
    WIN(this)->postCreateWindow(object, -1);
}

void IForm::createDialog(IForm* parent)
{
    SCL_ASSERT(!WIN(*this).isWindow() && !m_isPanel);
    m_isDialog = true;
    m_isPanel = false;
    m_isWindowed = true;
    if (QObject* object = createUnderlyingObject(resolveOwner(parent)))
        WIN(this)->postCreateWindow(object, -1);
    if (WIN(this)->isWindow())
    {
        WIN(this)->setWindowModality(1, false);
        updateData(false);
    }
}

void IForm::createPanel(IWindow* parent)
{
    SCL_ASSERT(!WIN(*this).isWindow() && !m_isDialog);
    m_isDialog = false;
    m_isPanel = true;
    m_isWindowed = false;
    if (QObject* object = createUnderlyingObject(parent))
        WIN(this)->postCreateWindow(object, -1);
}

void IForm::closeForm(int result)
{
    IWindow* window = WIN(this);
    if (window->isWindow())
        setModalResult(result);
    if (isCreatedDialog())
    {
        if (window->isVisible())
            endModal(result);
        else
            window->destroyWindow();
        return;
    }
    if (isCreatedPanel())
    {
        if (!canClose(result))
            return;
        onClose(result);
        window->destroyWindow();
        return;
    }
    if (window->isWindow())
    {
        QPointer<QObject> object = window->qObject();
        QWidget* widget = qobject_cast<QWidget*>(object);
        QWindow* qwindow = qobject_cast<QWindow*>(object);
        const bool closed = widget ? widget->close() : (qwindow ? qwindow->close() : true);
        if (!closed && object)
            return;
    }
    window->destroyWindow();
}

IForm* IForm::hostForm()
{
    if (!isCreatedPanel())
        return this;
    for (IWindow* up = WIN(this)->parentWindow(true); up; up = up->parentWindow(true))
    {
        IForm* form = dynamic_cast<IForm*>(up);
        if (form && !form->isCreatedPanel())
            return form;
    }
    return nullptr;
}

bool IForm::isActive(bool countOwnModals)
{
    IForm* host = hostForm();
    if (!host)
        return false;
    const bool appActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (countOwnModals)
    {
        if (QWidget* modal = QApplication::activeModalWidget())
        {
            bool foreignBox = false;
            if (qobject_cast<QMessageBox*>(modal))
            {
                foreignBox = true;
                for (const CModalWindowEntry& entry : m_modalWindows)
                    if (entry.window == modal)
                        foreignBox = false;
            }
            if (!foreignBox)
                return appActive;
        }
    }
    const IWindow* hostWindow = WIN(host);
    if (!hostWindow->isWindow())
        return false;
    if (hostWindow->windowingSubsystem() == WindowingSubsystem::wsWidgets)
    {
        QWidget* widget = qobject_cast<QWidget*>(hostWindow->qObject());
        if (!widget)
            return false;
        return (widget == QApplication::activeWindow() || widget == QApplication::activeModalWidget()) &&
               appActive;
    }
    if (hostWindow->windowingSubsystem() == WindowingSubsystem::wsQuick)
    {
        auto* window = qobject_cast<QQuickWindow*>(hostWindow->qObject());
        SCL_ASSERT(window != nullptr);
        return (window == QGuiApplication::focusWindow() || window == QGuiApplication::modalWindow()) &&
               appActive;
    }
    return false;
}

bool isFormActiveWindow(const IForm& form)
{
    IForm* host = const_cast<IForm&>(form).hostForm();
    if (!host)
        return false;
    const IWindow* window = WIN(host);
    if (!window->isWindow())
        return false;
    if (window->windowingSubsystem() == WindowingSubsystem::wsWidgets)
    {
        QWidget* widget = qobject_cast<QWidget*>(window->qObject());
        return widget && widget == QApplication::activeWindow();
    }
    if (window->windowingSubsystem() == WindowingSubsystem::wsQuick)
    {
        auto* quick = qobject_cast<QQuickWindow*>(window->qObject());
        return quick && quick == QGuiApplication::focusWindow();
    }
    return false;
}

void IForm::bringToFront(bool raiseWithoutActivation)
{
    (void)raiseWithoutActivation;
    IForm* host = hostForm();
    if (!host)
        return;
    IWindow* window = WIN(host);
    if (window->isHidden())
        window->setWindowVisible(true);
    if (host->isMinimized())
        host->showNormal();
    host->activate();
    window->raise();
}

bool IForm::isBorderlessFlagSet() const
{
    const IWindow* window = WIN(this);
    if (!window->isWindow())
        return false;
    const QVariant value = window->qObject()->property(kPropBorderlessFlag);
    return value.isValid() && value.toBool();
}

void IForm::setBorderless()
{
    if (m_isPanel || isBorderlessFlagSet())
        return;
    IWindow* window = WIN(this);
    window->qObject()->setProperty(kPropBorderlessFlag, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (window->windowingSubsystem() == WindowingSubsystem::wsWidgets)
        if (QWidget* widget = formWidget(*this))
            widget->setAttribute(Qt::WA_TranslucentBackground);
    window->updateStyle();
}

void IForm::lockWindowSize()
{
    if (m_isPanel)
        return;
    const bool modal = WIN(this)->isWindow() && WIN(this)->isModal();
    const unsigned mask = (isCreatedDialog() || modal) ? 0x7ffe3fffu : 0x7ffe7fffu;
    unsigned flags = static_cast<unsigned>(windowFlags()) & mask;
    if (!isBorderlessFlagSet())
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(Qt::WindowFlags(static_cast<int>(flags)));
}

void IForm::centerWindow()
{
    IWindow* window = WIN(this);
    IWindow* owner = window->rootWindow(true);
    CPosition area;
    CPosition target;
    if (owner)
    {
        area = availableScreenRect(owner);
        target = owner->getFrameRect();
    }
    else
    {
        area = availableScreenRect(window);
        target = area;
    }
    CPosition rect = window->getFrameRect();
    if (rect.isNull())
    {
        window->setGeometry(rect);
        return;
    }
    int frameWidth = 0;
    int frameHeight = 0;
    if (!isCreatedPanel() && !isBorderlessFlagSet())
    {
        const CPosition client = window->getClientRect();
        frameWidth = rect.width - client.width;
        if (frameWidth <= 0)
            frameWidth = 8;
        frameHeight = rect.height - client.height;
        if (frameHeight <= 0)
            frameHeight = 22;
    }
    rect.x = (target.width - frameWidth - rect.width) / 2 + target.x;
    rect.y = (target.height - frameHeight - rect.height) / 2 + target.y;
    if (owner)
        fitIntoArea(rect, area, frameWidth, frameHeight);
    window->setGeometry(rect);
}

void IForm::fitIntoArea(CPosition& rect, const CPosition& area, int frameWidth, int frameHeight)
{
    if (area.width < rect.width)
        rect.setLeft((area.width - (rect.width + frameWidth)) / 2 + area.x);
    else if (rect.left() < area.left())
        rect.setLeft(area.left());
    else if (rect.right() > area.right())
        rect.setLeft(area.right() - frameWidth - rect.width);

    if (area.height < rect.height)
        rect.setTop((area.height - (rect.height + frameHeight)) / 2 + area.y);
    else if (rect.top() < area.top())
        rect.setTop(area.top());
    else if (rect.bottom() > area.bottom())
        rect.setTop(area.bottom() - frameHeight - rect.height);
}

void IForm::setFormGeometry(const CPosition& rect)
{
    IWindow* window = WIN(this);
    const CPosition current = window->getFrameRect();
    if (rect == current)
        return;
    CPosition proposed = rect;
    formGeometryChanging(current);
    formResizing(current, proposed, 10);
    window->setGeometry(proposed);
    formGeometryChanged(proposed, proposed.size() != current.size());
}

void IForm::setFormGeometry(int x, int y, int width, int height)
{
    setFormGeometry(CPosition(x, y, width, height, 0, 0));
}

bool IForm::isEventWatcherSuspended() const
{
    return m_eventWatcher && m_eventWatcher->suspendCount() > 0;
}

void IForm::suspendEventWatcher()
{
    if (m_eventWatcher)
        m_eventWatcher->suspend();
}

void IForm::resumeEventWatcher()
{
    if (m_eventWatcher)
        m_eventWatcher->resume();
}

bool IForm::updateData(bool save)
{
    (void)save;
    return true;
}

bool IForm::formKeyPressedNative(int key, Qt::KeyboardModifiers modifiers, const CStringUtf8& text,
                                 unsigned nativeVirtualKey)
{
    (void)key, (void)modifiers, (void)text, (void)nativeVirtualKey;
    return false;
}

bool IForm::formKeyPressed(int key, Qt::KeyboardModifiers modifiers, const CStringUtf8& text)
{
    (void)key, (void)modifiers, (void)text;
    return false;
}

void IForm::formGeometryChanging(const CPosition& current)
{
    (void)current;
    m_inGeometryChange = true;
    if (m_eventWatcher)
        m_eventWatcher->formGeometryChanging();
}

void IForm::formGeometryChanged(const CPosition& newRect, bool sizeChanged)
{
    (void)newRect, (void)sizeChanged;
    m_inGeometryChange = false;
    if (m_eventWatcher)
        m_eventWatcher->formGeometryChanged();
}

void IForm::manualResizeChanged()
{
    if (m_eventWatcher)
        m_eventWatcher->manualResizeChanged();
}

void IForm::onClose(int result)
{
    (void)result;
    deleteEventWatcher();
}

void IForm::fitToLayoutAspect(CSize& size) const
{
    fitToAspect(size, m_referenceLayoutSize);
}

void IForm::fitToAspect(CSize& size, const CSize& aspect) const
{
    if (aspect.width <= 0 || aspect.height <= 0)
        return;
    const double ratio = static_cast<double>(aspect.width) / aspect.height;
    int width = size.width;
    int height = roundHalfAway((size.width - extraWidth()) / ratio) + extraHeight();
    if (size.height < height)
    {
        width = roundHalfAway(ratio * (size.height - extraHeight())) + extraWidth();
        height = size.height;
    }
    size = CSize(width, height);
}

bool IForm::isResized() const
{
    return m_referenceLayoutSize != currentLayoutSize();
}

void IForm::shiftControls(int dy)
{
    for (IWindow* child : WIN(this)->childWindows())
    {
        auto* control = dynamic_cast<IControl*>(child);
        if (!control)
            continue;
        CPosition moved = control->referencePosition();
        moved.y += dy;
        control->setReferencePosition(moved);
        child->setGeometry(moved);
        control->updateGeometry();
    }
}

IForm* IForm::createMessageBoxForm(int kind, const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                                   const CStringUtf8& checkBoxText, bool checked,
                                   const CStringUtf8& firstButtonText, const CStringUtf8& secondButtonText)
{
    (void)kind, (void)text, (void)caption, (void)yesNo, (void)checkBoxText, (void)checked;
    (void)firstButtonText, (void)secondButtonText;
    return nullptr;
}

void IForm::formMoved(const CPoint& newPos, const CPoint& oldPos)
{
    (void)newPos, (void)oldPos;
}

void IForm::formActivated(bool active, bool frontmost)
{
    (void)active, (void)frontmost;
}

bool IForm::formResizing(const CPosition& current, CPosition& proposed, int edges)
{
    (void)current, (void)proposed, (void)edges;
    return false;
}

void IForm::formMouseMove(const CPoint& pos, bool leftHeld, bool rightHeld)
{
    (void)pos, (void)leftHeld, (void)rightHeld;
}

void IForm::formMouseDown(const CPoint& pos, bool left, bool right)
{
    (void)pos, (void)left, (void)right;
}

void IForm::formMouseUp(const CPoint& pos, bool left, bool right)
{
    (void)pos, (void)left, (void)right;
}

void IForm::formMouseDoubleClick(const CPoint& pos, bool left, bool right)
{
    (void)pos, (void)left, (void)right;
}

void IForm::formMouseEnter(const CPoint& pos)
{
    (void)pos;
}

void IForm::formMouseLeave() {}

bool IForm::formContextMenu(const CPoint& globalPos, const CPoint& pos, bool byMouse)
{
    (void)globalPos, (void)pos, (void)byMouse;
    return false;
}

bool IForm::formWheel(const CPoint& pos, int delta)
{
    (void)pos, (void)delta;
    return false;
}

void IForm::formSwipe(const CPoint& start, int fromEdges, const CPoint& end, int towardsEdges,
                      double dxMillimetres, double dyMillimetres)
{
    (void)start, (void)fromEdges, (void)end, (void)towardsEdges, (void)dxMillimetres, (void)dyMillimetres;
}

void IForm::formTapAndHold(const CPoint& pos)
{
    (void)pos;
}

void IForm::formFocusChanged(IWindow* oldWindow, IWindow* newWindow)
{
    (void)oldWindow, (void)newWindow;
}

void IForm::menuBarSizeChanged(IMenu* menuBar, const CSize& oldSize, const CSize& newSize)
{
    (void)menuBar;
    const int dy = newSize.height - oldSize.height;
    if (dy == 0)
        return;
    if (!m_inGeometryChange)
    {
        const int width = backgroundWidth();
        const int height = backgroundHeight();
        if (width <= 0 || height <= 0)
            return;
        suspendEventWatcher();
        WIN(this)->setClientSize(width, height);
        resumeEventWatcher();
    }
    shiftControls(dy);
}

void IForm::menuItemSelected(IMenu* menu, IMenuItem* item, int commandId)
{
    (void)menu, (void)item, (void)commandId;
}

IForm* IForm::createInstance(int kind)
{
    switch (kind)
    {
    case static_cast<int>(WindowingSubsystem::wsWidgets):
        return new CWidgetForm();
    case static_cast<int>(WindowingSubsystem::wsQuick):
        return new CQuickForm();
    default:
        return nullptr;
    }
}

namespace
{

QScreen* screenOf(IWindow* window)
{
    QScreen* screen = window && window->isWindow() ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

CSize IForm::screenSize(IWindow* window)
{
    IForm* form = FORM(window);
    QScreen* screen = screenOf(window);
    CSize size = screen ? CSize(screen->geometry().width(), screen->geometry().height()) : CSize();
    if (form && form->orientation() == 2 && size.width < size.height)
        size = CSize(size.height, size.width);
    return size;
}

CPosition IForm::availableScreenRect(IWindow* window)
{
    QScreen* screen = screenOf(window);
    return screen ? CPosition(screen->availableGeometry(), 0, 0) : CPosition();
}

CSize IForm::availableScreenSize(IWindow* window)
{
    return availableScreenRect(window).size();
}

void IForm::applyOwnerScreen(QObject* object)
{
    if (!object)
        return;
    const QVariant value = object->property(kPropOwnerScreen);
    if (!value.isValid())
        return;
    auto* screen = value.value<QScreen*>();
    if (!screen)
    {
        object->setProperty(kPropOwnerScreen, QVariant());
        return;
    }
    QWindow* handle = nullptr;
    if (auto* widget = qobject_cast<QWidget*>(object))
        handle = widget->windowHandle();
    else
        handle = qobject_cast<QWindow*>(object);
    if (!handle)
        return;
    object->setProperty(kPropOwnerScreen, QVariant());
    if (screen == handle->screen())
        return;
    handle->setScreen(screen);
    if (IWindow* window = IWindow::windowFromQObject(object))
        FORM(window)->centerWindow();
}

double IForm::convertToDouble(const CStringUtf8& text)
{
    if (text.isEmpty())
        return 0.0;
    const QString qtext = toQString(text);
    bool ok = false;
    double value = QLocale().toDouble(qtext, &ok);
    if (ok)
        return value;
    value = QLocale(toQString(numberLocaleName())).toDouble(qtext, &ok);
    if (ok)
        return value;
    CStringUtf8 message("Conversion to float: '");
    message += text;
    message += CStringUtf8("' has bad format.");
    throw hol::base::EConversionException(message);
}

CStringUtf8 IForm::convertToString(double value)
{
    // Shortest exact digits: chip amounts of a million and more keep every
    // digit instead of turning into an exponent.
    return fromQString(
        QLocale(toQString(numberLocaleName())).toString(value, 'f', QLocale::FloatingPointShortest));
}

} // namespace Zavez::scl
