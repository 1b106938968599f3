#include "scl/private/platforms/linux/FormWindowPolicy.h"

#include "scl/base/DepthScope.h"
#include "scl/ui/Form.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Zavez::scl
{

namespace
{

// X11 tells no end of a player's resize: it ends after this much quiet.
constexpr int kPlayerResizeQuietMs = 150;
// A window manager answers a state change with a round trip of its own,
// late on a loaded desktop: its sizes count as the policy's own this long.
constexpr int kSettlingQuietMs = 500;
// Every resize is reported as one at the bottom-right corner.
constexpr int kPlayerResizeEdges = 10;
constexpr Qt::WindowFlags kPolicyButtonHints = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
constexpr Qt::WindowStates kPolicyEnlargedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

CSize policyCSize(const QSize& size)
{
    return CSize(size.width(), size.height());
}

QSize policyQSize(const CSize& size)
{
    return QSize(size.width, size.height);
}

} // namespace

CFormWindowPolicy::CFormWindowPolicy(IForm* form, std::function<void()> afterPlayerResize)
    : m_form(form), m_afterPlayerResize(std::move(afterPlayerResize)), m_quietTimer(new QTimer(this))
{
    SCL_ASSERT(form != nullptr && !form->isPanel());
    m_quietTimer->setSingleShot(true);
    m_quietTimer->setTimerType(Qt::PreciseTimer);
    connect(m_quietTimer, &QTimer::timeout, this, &CFormWindowPolicy::onQuietTimeout);
    setup();
}

CFormWindowPolicy::~CFormWindowPolicy()
{
    release();
}

CPosition CFormWindowPolicy::standardFrame(const CPosition& area, const CSize& decoration,
                                           const SizeFitter& fit)
{
    const CSize content(area.width - decoration.width, area.height - decoration.height);
    CSize size = content;
    if (fit)
        fit(size);
    CPosition frame = area;
    frame.width = size.width + decoration.width;
    frame.height = size.height + decoration.height;
    // Integer division rounds toward zero: an odd remainder leaves the
    // extra pixel on the right.
    frame.x = area.x + (content.width - size.width) / 2;
    frame.y = area.y + area.height - frame.height;
    return frame;
}

bool CFormWindowPolicy::isFormAlive() const
{
    return m_form && m_formObject && WIN(m_form)->isWindow() && WIN(m_form)->qObject() == m_formObject;
}

bool CFormWindowPolicy::isManualResize() const
{
    return m_form && m_form->isManualResize();
}

void CFormWindowPolicy::setup()
{
    if (!m_form || !WIN(m_form)->isWindow())
        return;
    QObject* object = WIN(m_form)->qObject();
    if (object != m_formObject)
    {
        if (m_formObject)
            m_formObject->removeEventFilter(this);
        m_formObject = object;
        m_window = nullptr;
        // Installed after the watcher's filter, so it runs first: a player's
        // resize opens before the watcher hears of it.
        object->installEventFilter(this);
    }
    QWindow* window = nullptr;
    if (auto* widget = qobject_cast<QWidget*>(object))
        window = widget->windowHandle();
    else
        window = qobject_cast<QWindow*>(object);
    // No native window yet: the next Show binds.
    if (!window || !window->handle() || (window == m_window && window->winId() == m_windowId))
        return;
    m_window = window;
    m_windowId = window->winId();
    if (!qobject_cast<QWidget*>(object))
    {
        m_ownMinimum = window->minimumSize();
        m_ownMaximum = window->maximumSize();
    }
    applyHints(false);
    rememberNormalFrame();
    if (isManualResize())
        unpin();
    else
        pin();
    const QVariant attached = object->property("IsAttachedWindow");
    if (!m_attachedLogged && attached.isValid() && attached.toBool())
    {
        // X11 has no portable request for a window that must not be moved.
        m_attachedLogged = true;
        qDebug() << "IsAttachedWindow: no portable X11 request keeps a window in place; it stays movable";
    }
}

void CFormWindowPolicy::release()
{
    m_quietTimer->stop();
    m_quiet = QuietMode::None;
    m_burstOpen = false;
    if (m_formObject)
        m_formObject->removeEventFilter(this);
    if (m_window && m_pinned)
        unpin();
    m_form = nullptr;
    m_formObject = nullptr;
    m_window = nullptr;
    m_windowId = 0;
}

Qt::WindowStates CFormWindowPolicy::windowStates() const
{
    if (auto* widget = qobject_cast<QWidget*>(m_formObject))
        return widget->windowState();
    if (m_window)
        return m_window->windowStates();
    return Qt::WindowNoState;
}

void CFormWindowPolicy::setWindowStates(Qt::WindowStates states)
{
    if (auto* widget = qobject_cast<QWidget*>(m_formObject))
        widget->setWindowState(states);
    else if (m_window)
        m_window->setWindowStates(states);
}

void CFormWindowPolicy::applyHints(bool recreate)
{
    auto* widget = qobject_cast<QWidget*>(m_formObject);
    if (!widget && !m_window)
        return;
    const Qt::WindowFlags flags = widget ? widget->windowFlags() : m_window->flags();
    Qt::WindowFlags wanted = flags;
    if (isManualResize())
        wanted |= kPolicyButtonHints;
    else
    {
        // Listing the buttons replaces the defaults: the ones a fixed window
        // keeps are named too.
        if (!(flags & Qt::CustomizeWindowHint))
            wanted |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint;
        wanted &= ~kPolicyButtonHints;
    }
    if (wanted == flags)
        return;
    if (!widget)
    {
        m_window->setFlags(wanted);
        return;
    }
    if (recreate)
    {
        // Window managers read the hints when the window is mapped: the
        // window gets a new native window with the new flags, bound before
        // it is shown again.
        const bool visible = widget->isVisible();
        widget->setWindowFlags(wanted);
        if (QWindow* handle = widget->windowHandle())
        {
            if (visible)
                widget->hide();
            handle->destroy();
            handle->create();
            setup();
            if (visible)
                widget->show();
        }
        return;
    }
    // Before the first show the native window exists but is not mapped yet.
    widget->overrideWindowFlags(wanted);
    if (QWindow* handle = widget->windowHandle())
        handle->setFlags(wanted);
}

void CFormWindowPolicy::pin()
{
    if (!m_window || !isFormAlive())
        return;
    const QSize size = policyQSize(WIN(m_form)->getClientRect().size());
    if (size.isEmpty())
        return;
    m_pinned = true;
    if (m_window->minimumSize() == size && m_window->maximumSize() == size)
        return;
    m_window->setMinimumSize(size);
    m_window->setMaximumSize(size);
    m_pinned = true;
}

void CFormWindowPolicy::unpin()
{
    m_pinned = false;
    if (!m_window)
        return;
    if (auto* widget = qobject_cast<QWidget*>(m_formObject))
    {
        m_window->setMinimumSize(widget->minimumSize());
        m_window->setMaximumSize(widget->maximumSize());
        return;
    }
    m_window->setMinimumSize(m_ownMinimum);
    m_window->setMaximumSize(m_ownMaximum);
}

void CFormWindowPolicy::rememberNormalFrame()
{
    if (!isFormAlive() || (windowStates() & (kPolicyEnlargedStates | Qt::WindowMinimized)))
        return;
    IWindow* window = WIN(m_form);
    m_normalFrame = window->getFrameRect();
    const CPosition client = window->getClientRect();
    m_decoration = CSize(m_normalFrame.width - client.width, m_normalFrame.height - client.height);
}

void CFormWindowPolicy::formGeometryChanging()
{
    if (m_pinned)
        unpin();
}

void CFormWindowPolicy::formGeometryChanged()
{
    if (!isFormAlive() || m_burstOpen)
        return;
    rememberNormalFrame();
    if (!isManualResize())
        pin();
}

void CFormWindowPolicy::manualResizeChanged()
{
    if (!isFormAlive() || !m_window)
        return;
    if (isManualResize())
        unpin();
    else
    {
        rememberNormalFrame();
        pin();
    }
    applyHints(true);
}

bool CFormWindowPolicy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_formObject || !m_form)
        return false;
    CDepthScope busy(m_busy);
    switch (event->type())
    {
    case QEvent::Show:
        setup();
        return false;
    case QEvent::WindowStateChange:
        handleWindowState();
        return false;
    case QEvent::Move:
        // The window manager's frame comes with the first move after the
        // window is mapped: the decoration is known from then on.
        if (!m_applying && m_quiet != QuietMode::Settling)
            rememberNormalFrame();
        return false;
    case QEvent::Resize:
        return handleResize(static_cast<const QResizeEvent&>(*event));
    default:
        return false;
    }
}

bool CFormWindowPolicy::handleResize(const QResizeEvent& event)
{
    if (!m_window || !isFormAlive())
        return false;
    // Maximize and full screen have their own rules (handleWindowState).
    if (windowStates() & (kPolicyEnlargedStates | Qt::WindowMinimized))
        return false;
    if (m_quiet == QuietMode::Settling && event.spontaneous())
    {
        m_quietTimer->start(kSettlingQuietMs);
        return false;
    }
    const bool own = !event.spontaneous() || m_applying || (m_form->inGeometryChange() && !m_burstOpen);
    if (own)
    {
        // A change of the program's outside the form's geometry hooks (a
        // client size set directly) is the form's own too.
        if (!m_burstOpen && !m_form->inGeometryChange() && !m_applying)
        {
            rememberNormalFrame();
            if (!isManualResize())
                pin();
        }
        return false;
    }
    if (!isManualResize())
    {
        // The form never hears of a size it did not choose.
        QTimer::singleShot(0, this, &CFormWindowPolicy::restorePinnedSize);
        return true;
    }
    playerResizeStep(event.oldSize(), event.size());
    return false;
}

void CFormWindowPolicy::playerResizeStep(const QSize& oldSize, const QSize& newSize)
{
    IWindow* window = WIN(m_form);
    const CPosition current = window->getFrameRect();
    CPosition before = current;
    if (oldSize.isValid())
    {
        before.width += oldSize.width() - newSize.width();
        before.height += oldSize.height() - newSize.height();
    }
    if (!m_burstOpen)
    {
        m_burstOpen = true;
        m_form->formGeometryChanging(before);
        if (!isFormAlive())
            return;
    }
    startQuiet(QuietMode::PlayerResize);
    qDebug().nospace() << "windowWillResize: proposed (" << current.width << ", " << current.height << ")";
    CPosition proposal = current;
    CSize result = current.size();
    if (m_form->formResizing(before, proposal, kPlayerResizeEdges) && isFormAlive())
    {
        result = proposal.size();
        if (!(proposal == current))
            applyOwnGeometry(proposal);
    }
    qDebug().nospace() << "windowWillResize: fixed (" << result.width << ", " << result.height << ")";
}

void CFormWindowPolicy::handleWindowState()
{
    if (!m_window || !isFormAlive())
        return;
    const Qt::WindowStates states = windowStates();
    if (!(states & kPolicyEnlargedStates) || m_applying)
        return;
    if (!isManualResize())
    {
        QTimer::singleShot(0, this, &CFormWindowPolicy::restorePinnedSize);
        return;
    }
    if (states & Qt::WindowFullScreen)
    {
        // Full screen keeps the window's size; the form's resize rules centre
        // its layout, at the size its proportions allow.
        QScreen* screen = m_window->screen();
        const QSize proposed = screen ? screen->geometry().size() : QSize();
        CSize size = policyCSize(proposed);
        m_form->fitToLayoutAspect(size);
        qDebug().nospace() << "windowWillUseFullScreenContentSize: proposed (" << proposed.width() << ", "
                           << proposed.height() << ")";
        qDebug().nospace() << "windowWillUseFullScreenContentSize: fixed (" << size.width << ", "
                           << size.height << ")";
        return;
    }
    QTimer::singleShot(0, this, &CFormWindowPolicy::zoom);
}

void CFormWindowPolicy::restorePinnedSize()
{
    CDepthScope busy(m_busy);
    if (!m_window || !isFormAlive() || isManualResize())
        return;
    const Qt::WindowStates states = windowStates();
    m_applying = true;
    if (states & kPolicyEnlargedStates)
        setWindowStates(states & ~kPolicyEnlargedStates);
    m_applying = false;
    if (!isFormAlive())
        return;
    if (!(WIN(m_form)->getFrameRect() == m_normalFrame))
        applyOwnGeometry(m_normalFrame);
    m_settleTarget = m_normalFrame;
    startQuiet(QuietMode::Settling);
}

void CFormWindowPolicy::zoom()
{
    CDepthScope busy(m_busy);
    if (!m_window || !isFormAlive() || !isManualResize())
        return;
    const Qt::WindowStates states = windowStates();
    if (!(states & Qt::WindowMaximized) || (states & Qt::WindowFullScreen))
        return;
    IWindow* window = WIN(m_form);
    const CPosition area = IForm::availableScreenRect(window);
    qDebug().nospace() << "windowWillUseStandardFrame: proposed (" << area.x << ", " << area.y << ", "
                       << area.width << ", " << area.height << ")";
    IForm* form = m_form;
    const CPosition frame =
        standardFrame(area, m_decoration, [form](CSize& size) { form->fitToLayoutAspect(size); });
    qDebug().nospace() << "windowWillUseStandardFrame: fixed (" << frame.x << ", " << frame.y << ", "
                       << frame.width << ", " << frame.height << ")";
    m_applying = true;
    setWindowStates(states & ~Qt::WindowMaximized);
    m_applying = false;
    if (!isFormAlive())
        return;
    applyOwnGeometry(frame);
    m_settleTarget = frame;
    startQuiet(QuietMode::Settling);
}

void CFormWindowPolicy::applyOwnGeometry(const CPosition& frame)
{
    m_applying = true;
    WIN(m_form)->setGeometry(frame);
    m_applying = false;
}

void CFormWindowPolicy::startQuiet(QuietMode mode)
{
    // A player's resize is never cut short by a settling change.
    if (m_quiet == QuietMode::PlayerResize && mode == QuietMode::Settling)
        return;
    m_quiet = mode;
    m_quietTimer->start(mode == QuietMode::Settling ? kSettlingQuietMs : kPlayerResizeQuietMs);
}

void CFormWindowPolicy::onQuietTimeout()
{
    CDepthScope busy(m_busy);
    const QuietMode mode = m_quiet;
    m_quiet = QuietMode::None;
    if (!isFormAlive())
    {
        m_burstOpen = false;
        return;
    }
    if (mode == QuietMode::Settling)
    {
        // The window manager may have answered the state change after the
        // size: the size asked for is applied once more.
        if (!(windowStates() & (kPolicyEnlargedStates | Qt::WindowMinimized)) &&
            WIN(m_form)->getFrameRect().size() != m_settleTarget.size())
            applyOwnGeometry(m_settleTarget);
        rememberNormalFrame();
        if (!isManualResize())
            pin();
        return;
    }
    if (mode != QuietMode::PlayerResize || !m_burstOpen)
        return;
    m_burstOpen = false;
    IForm* form = m_form;
    form->formGeometryChanged(WIN(form)->getFrameRect(), false);
    if (isFormAlive() && m_afterPlayerResize)
        m_afterPlayerResize();
}

} // namespace Zavez::scl
