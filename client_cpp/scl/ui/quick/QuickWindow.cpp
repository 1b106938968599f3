#include "scl/ui/quick/QuickWindow.h"

#include "scl/base/Assert.h"
#include "scl/base/Image.h"
#include "scl/base/PackedColor.h"
#include "scl/base/QtText.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSharedPointer>
#include <QThread>

#include <cmath>

namespace Zavez::scl
{

namespace
{

const char* const kPropHidden = "hidden";

// The other window as a Quick window; null when it belongs to another
// back-end or has no Qt object.
CQuickWindow* asQuick(IWindow* other)
{
    if (other == nullptr || !other->isWindow() || other->windowingSubsystem() != WindowingSubsystem::wsQuick)
        return nullptr;
    return dynamic_cast<CQuickWindow*>(other);
}

// Puts an item below (or above) all its siblings; an item already there, or
// one without a parent item, is left alone.
void moveItemToEnd(QQuickItem* item, bool top)
{
    if (item->parentItem() == nullptr)
        return;
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    if (siblings.isEmpty())
        return;
    if (top && siblings.last() != item)
        item->stackAfter(siblings.last());
    else if (!top && siblings.first() != item)
        item->stackBefore(siblings.first());
}

} // namespace

CQuickWindow::CQuickWindow(QObject* object, bool owns) : IWindow(object, owns) {}

CQuickWindow::~CQuickWindow() = default;

QQuickWindow* CQuickWindow::qWindow() const
{
    SCL_ASSERT(isTopLevel());
    return static_cast<QQuickWindow*>(qObject());
}

QQuickItem* CQuickWindow::qItem() const
{
    SCL_ASSERT(!isTopLevel());
    return qobject_cast<QQuickItem*>(qObject());
}

QQuickItem* CQuickWindow::contentItem() const
{
    return qWindow()->contentItem();
}

bool CQuickWindow::isTopLevel() const
{
    return qobject_cast<QQuickWindow*>(qObject()) != nullptr;
}

void CQuickWindow::getText(hol::base::CStringUtf8& text) const
{
    if (isTopLevel())
        text = fromQString(qWindow()->title());
}

void CQuickWindow::setText(const hol::base::CStringUtf8& text)
{
    if (isTopLevel())
        qWindow()->setTitle(toQString(displayText(text)));
}

bool CQuickWindow::isEnabled() const
{
    if (isTopLevel())
    {
        const QQuickItem* const content = contentItem();
        return content == nullptr || content->isEnabled();
    }
    return qItem()->isEnabled();
}

void CQuickWindow::setEnabled(bool enabled)
{
    if (isTopLevel())
    {
        if (QQuickItem* const content = contentItem())
            content->setEnabled(enabled);
    }
    else
        qItem()->setEnabled(enabled);
    updateControl();
    updateStyle();
}

bool CQuickWindow::hasFocus() const
{
    return isTopLevel() ? qWindow()->isActive() : qItem()->hasActiveFocus();
}

bool CQuickWindow::isTabStop() const
{
    return isTopLevel() ? false : qItem()->activeFocusOnTab();
}

void CQuickWindow::setTabStop(bool tabStop)
{
    if (!isTopLevel())
        qItem()->setActiveFocusOnTab(tabStop);
}

void CQuickWindow::setFocus()
{
    if (isTopLevel())
        qWindow()->requestActivate();
    else
        qItem()->setFocus(true, Qt::MouseFocusReason);
}

IWindow* CQuickWindow::parentWindow(bool includeTopLevel) const
{
    if (isTopLevel())
        return windowFromQObject(
            qWindow()->parent(includeTopLevel ? QWindow::IncludeTransients : QWindow::ExcludeTransients));
    return parentWindowOfItem(qItem());
}

IWindow* CQuickWindow::parentWindowOfItem(const QQuickItem* item)
{
    QQuickWindow* const window = item->window();
    if (window != nullptr && item->parentItem() == window->contentItem())
        return windowFromQObject(window);
    return windowFromQObject(item->parentItem());
}

void CQuickWindow::setParent(IWindow* parent)
{
    CQuickWindow* const quickParent = asQuick(parent);
    if (parent != nullptr && quickParent == nullptr)
        return;
    if (isTopLevel())
    {
        if (parent == nullptr)
        {
            qWindow()->setParent(nullptr);
            return;
        }
        SCL_ASSERT(parent->isTopLevel());
        qWindow()->setParent(quickParent->qWindow());
        return;
    }
    if (parent == nullptr)
        qItem()->setParentItem(nullptr);
    else if (parent->isTopLevel())
        qItem()->setParentItem(quickParent->contentItem());
    else
        qItem()->setParentItem(quickParent->qItem());
}

QCursor CQuickWindow::getCursor() const
{
    return isTopLevel() ? qWindow()->cursor() : qItem()->cursor();
}

void CQuickWindow::setCursor(const QCursor& cursor)
{
    if (isTopLevel())
        qWindow()->setCursor(cursor);
    else
        qItem()->setCursor(cursor);
}

void CQuickWindow::unsetCursor()
{
    if (isTopLevel())
        qWindow()->unsetCursor();
    else
        qItem()->unsetCursor();
}

bool CQuickWindow::isVisible() const
{
    return isTopLevel() ? qWindow()->isVisible() : qItem()->isVisible();
}

bool CQuickWindow::isHidden() const
{
    if (isTopLevel())
        return !qWindow()->isVisible();
    const QQuickItem* const item = qItem();
    if (item->isVisible())
        return false;
    return item->property(kPropHidden).toBool();
}

bool CQuickWindow::isModal() const
{
    return isTopLevel() && qWindow()->modality() != Qt::NonModal;
}

bool CQuickWindow::isActiveWindow() const
{
    return isTopLevel() ? qWindow()->isActive() : hasFocus();
}

bool CQuickWindow::isFullScreen() const
{
    return isTopLevel() && (qWindow()->windowStates() & Qt::WindowFullScreen) != 0;
}

CSize CQuickWindow::clientSize(const QRect& frame, const QMargins& margins)
{
    const QRect client = frame.marginsRemoved(margins);
    return CSize(client.width(), client.height());
}

CPosition CQuickWindow::getClientRect() const
{
    if (isTopLevel())
    {
        const QQuickWindow* const window = qWindow();
        return CPosition(CPoint(0, 0), clientSize(window->frameGeometry(), window->frameMargins()), 0, 0);
    }
    const QQuickItem* const item = qItem();
    return CPosition(0, 0, static_cast<int>(item->width()), static_cast<int>(item->height()));
}

CPosition CQuickWindow::getFrameRect() const
{
    if (isTopLevel())
        return CPosition(qWindow()->frameGeometry());
    const QQuickItem* const item = qItem();
    return CPosition(static_cast<int>(item->x()), static_cast<int>(item->y()),
                     static_cast<int>(item->width()), static_cast<int>(item->height()));
}

CPosition CQuickWindow::getWindowRect() const
{
    return getFrameRect();
}

CPoint CQuickWindow::mapFromGlobal(const CPoint& point) const
{
    if (isTopLevel())
    {
        const QPoint mapped = qWindow()->mapFromGlobal(QPoint(point.x, point.y));
        return CPoint(mapped.x(), mapped.y());
    }
    const QPointF mapped = qItem()->mapFromGlobal(QPointF(point.x, point.y));
    return CPoint(static_cast<int>(mapped.x()), static_cast<int>(mapped.y()));
}

CPoint CQuickWindow::mapToGlobal(const CPoint& point) const
{
    if (isTopLevel())
    {
        const QPoint mapped = qWindow()->mapToGlobal(QPoint(point.x, point.y));
        return CPoint(mapped.x(), mapped.y());
    }
    const QPointF mapped = qItem()->mapToGlobal(QPointF(point.x, point.y));
    return CPoint(static_cast<int>(mapped.x()), static_cast<int>(mapped.y()));
}

hol::base::CStringUtf8 CQuickWindow::styleSheetText() const
{
    return hol::base::CStringUtf8();
}

bool CQuickWindow::isAncestorOf(IWindow* other) const
{
    CQuickWindow* const quickOther = asQuick(other);
    if (quickOther == nullptr)
        return false;
    if (isTopLevel())
    {
        if (quickOther->isTopLevel())
            return qWindow()->isAncestorOf(quickOther->qWindow(), QWindow::IncludeTransients);
        const QQuickItem* const content = contentItem();
        return content != nullptr && content->isAncestorOf(quickOther->qItem());
    }
    if (quickOther->isTopLevel())
        return false;
    return qItem()->isAncestorOf(quickOther->qItem());
}

void CQuickWindow::close()
{
    if (isTopLevel())
        qWindow()->close();
}

void CQuickWindow::invalidate()
{
    updateControl();
    if (isTopLevel())
    {
        if (qWindow()->isVisible())
            qWindow()->requestUpdate();
        return;
    }
    QQuickItem* const item = qItem();
    if (item->isVisible() && (item->flags() & QQuickItem::ItemHasContents) != 0)
        item->update();
}

void CQuickWindow::lockUpdates(bool /*lock*/) {}

bool CQuickWindow::renderToImage(CImage& image, const CPoint& offset)
{
    if (isTopLevel())
    {
        const QImage grabbed = qWindow()->grabWindow();
        if (grabbed.isNull())
            return false;
        return drawGrabbedImage(grabbed, image, offset);
    }

    QQuickItem* const item = qItem();
    QSize targetSize(-1, -1);
    const bool scaled = isHighDpi();
    const double ratio = devicePixelRatio();
    if (scaled)
    {
        const CPosition frame = getFrameRect();
        targetSize = QSize(static_cast<int>(std::lround(frame.width * ratio)),
                           static_cast<int>(std::lround(frame.height * ratio)));
    }
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(targetSize);
    if (result.isNull())
        return false;

    if (result->image().isNull())
    {
        // The flag lives on this stack frame: the receiver ends the
        // connection when the wait is over, even if the grab finishes later.
        bool ready = false;
        QObject receiver;
        QObject::connect(result.data(), &QQuickItemGrabResult::ready, &receiver,
                         [&ready]() { ready = true; });
        const QPointer<QObject> guard(m_window);
        constexpr int kRounds = 250;
        constexpr unsigned long kRoundMs = 20;
        for (int round = 0; round < kRounds && !ready; ++round)
        {
            QCoreApplication::processEvents();
            if (guard.isNull())
                return false;
            if (ready)
                break;
            QThread::msleep(kRoundMs);
        }
        if (!ready || guard.isNull())
            return false;
    }

    QImage grabbed = result->image();
    if (grabbed.devicePixelRatio() < ratio)
        grabbed.setDevicePixelRatio(ratio);
    else if (scaled)
        grabbed.setDevicePixelRatio(ratio * 2);
    return drawGrabbedImage(grabbed, image, offset);
}

bool CQuickWindow::drawGrabbedImage(const QImage& grabbed, CImage& target, const CPoint& at) const
{
    CImage drawn;
    drawn.setPixmap(QPixmap::fromImage(grabbed));
    if (drawn.isNull())
        return false;
    if (target.isNull())
        target = CImage(drawn.width(), drawn.height());
    drawn.drawOn(at.x, at.y, target, 255);
    return true;
}

void CQuickWindow::setWindowModality(int modality, bool applicationModal)
{
    if (isTopLevel())
        qWindow()->setModality(applicationModal ? Qt::ApplicationModal
                                                : static_cast<Qt::WindowModality>(modality));
}

void CQuickWindow::setGeometry(const CPosition& position)
{
    const CPoint corner = position.topLeft();
    if (isTopLevel())
    {
        const CPosition frame = getFrameRect();
        const CPosition client = getClientRect();
        QQuickWindow* const window = qWindow();
        window->setPosition(corner.x, corner.y);
        window->resize(position.width - (frame.width - client.width),
                       position.height - (frame.height - client.height));
        return;
    }
    QQuickItem* const item = qItem();
    item->setPosition(QPointF(corner.x, corner.y));
    item->setSize(QSizeF(position.width, position.height));
    updateControl();
}

void CQuickWindow::refresh()
{
    invalidate();
}

CSize CQuickWindow::getMinimumSize() const
{
    if (!isTopLevel())
        return CSize(0, 0);
    const QSize size = qWindow()->minimumSize();
    return CSize(size.width(), size.height());
}

void CQuickWindow::setMinimumSize(const CSize& size)
{
    if (isTopLevel())
        qWindow()->setMinimumSize(QSize(size.width, size.height));
}

void CQuickWindow::setWindowVisible(bool show)
{
    if (show != isHidden())
        return;
    if (isTopLevel())
    {
        if (show)
            qWindow()->show();
        else
            qWindow()->hide();
        return;
    }
    QQuickItem* const item = qItem();
    item->setVisible(show);
    item->setProperty(kPropHidden, show ? QVariant() : QVariant(true));
}

void CQuickWindow::setQFont(const QFont& font)
{
    QObject* const target = isTopLevel() ? contentItem() : qItem();
    if (target != nullptr)
        target->setProperty("font", font);
}

void CQuickWindow::pushText(const hol::base::CStringUtf8& /*text*/) {}

void CQuickWindow::updateStyle()
{
    QObject* const target = isTopLevel() ? contentItem() : qItem();
    if (target != nullptr)
        target->setProperty("color", packedToQColor(activeFont().color()));
}

void CQuickWindow::contentChanged() {}

void CQuickWindow::lower()
{
    if (isTopLevel())
        qWindow()->lower();
    else
        moveItemToEnd(qItem(), false);
}

void CQuickWindow::raise()
{
    if (isTopLevel())
        qWindow()->raise();
    else
        moveItemToEnd(qItem(), true);
}

void CQuickWindow::stackUnder(IWindow* other)
{
    CQuickWindow* const quickOther = asQuick(other);
    if (quickOther == nullptr || quickOther->isTopLevel() != isTopLevel())
        return;
    if (isTopLevel())
    {
        qWindow()->raise();
        quickOther->qWindow()->raise();
        return;
    }
    qItem()->stackBefore(quickOther->qItem());
}

} // namespace Zavez::scl
