#include "scl/ui/widgets/QtTouchedListView.h"

#include "scl/ui/widgets/WidgetTouchedListView.h"

#include <QApplication>
#include <QEasingCurve>
#include <QGestureEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScrollerProperties>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Zavez::scl
{

namespace
{

// How far a press may move along the scroll axis and still become a click.
constexpr qreal kClickSlop = 10;
constexpr int kBarFadeMs = 500;
constexpr int kCellFadeMs = 400;
constexpr int kCellSlideMs = 450;

QPropertyAnimation* startCellAnimation(QtTouchedListViewCell* cell, const char* property,
                                       const QVariant& from, const QVariant& to, int duration)
{
    auto* animation = new QPropertyAnimation(cell, property);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace

QtTouchedListViewPort::QtTouchedListViewPort(QtTouchedListView* view, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_view(view)
{
}

QRectF QtTouchedListViewPort::boundingRect() const
{
    return QRectF(0, 0, m_view->contentWidth(), m_view->contentHeight());
}

// ---------------------------------------------------------------- bars

QtTouchedListScrollBar::QtTouchedListScrollBar(QtTouchedListView* view, bool vertical)
    : m_view(view), m_vertical(vertical)
{
}

void QtTouchedListScrollBar::setBarOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_barOpacity))
        return;
    m_barOpacity = opacity;
    update();
    // A fade stays smooth only when its frames reach the screen at once.
    if (QWidget* viewport = m_view->viewport(); viewport != nullptr && viewport->isVisible())
        viewport->repaint(m_view->mapFromScene(sceneBoundingRect()).boundingRect());
}

QRectF QtTouchedListScrollBar::boundingRect() const
{
    if (m_vertical)
        return QRectF(0, 0, kThickness, m_view->height() - m_view->headerHeight());
    return QRectF(0, 0, m_view->width(), kThickness);
}

void QtTouchedListScrollBar::thumb(qreal& start, qreal& length) const
{
    start = 0;
    length = 0;
    const QtTouchedListViewPort* content = m_view->contentItem();
    const qreal extent = m_vertical ? boundingRect().height() : boundingRect().width();
    const qreal contentExtent = m_vertical ? m_view->contentHeight() : m_view->contentWidth();
    if (content == nullptr || contentExtent <= 0 || extent <= 0)
        return;
    const qreal ratio = extent / contentExtent;
    qreal len = extent * ratio;
    if (len > extent)
        return;
    const qreal shift = ratio * (m_vertical ? content->y() : content->x());
    qreal top = 0;
    if (shift > 0)
    {
        // Pulled past its start: the thumb shrinks at the start.
        len -= shift;
    }
    else
    {
        top = -shift;
        if (top + len > extent)
            len = extent - top;
    }
    if (len < kThickness)
    {
        len = kThickness;
        if (top + kThickness > extent)
            top = extent - kThickness;
    }
    start = top;
    length = len;
}

void QtTouchedListScrollBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_barOpacity <= 0)
        return;
    qreal start = 0;
    qreal length = 0;
    thumb(start, length);
    if (length <= 0)
        return;
    const qreal k = kThickness;
    const qreal half = k / 2;
    QPainterPath path;
    if (m_vertical)
    {
        path.moveTo(k, start + half);
        path.arcTo(QRectF(0, start, k, k), 0, 180);
        if (length > k)
            path.addRect(QRectF(QPointF(0, start + half), QPointF(k, start + length - half)));
        path.moveTo(0, start + length - half);
        path.arcTo(QRectF(0, start + length - k, k, k), 180, 180);
    }
    else
    {
        path.moveTo(start + half, 0);
        path.arcTo(QRectF(start, 0, k, k), 90, 180);
        if (length > k)
            path.addRect(QRectF(QPointF(start + half, 0), QPointF(start + length - half, k)));
        path.moveTo(start + length - half, k);
        path.arcTo(QRectF(start + length - k, 0, k, k), -90, 180);
    }
    path.setFillRule(Qt::WindingFill);
    const qreal opacity = painter->opacity();
    painter->setOpacity(m_barOpacity);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(144, 144, 144, 180));
    painter->drawPath(path);
    painter->setOpacity(opacity);
}

// ---------------------------------------------------------------- list object

QtTouchedListObject::QtTouchedListObject(QtTouchedListView* view, bool touch)
    : m_view(view), m_content(new QtTouchedListViewPort(view, this)), m_touch(touch)
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    m_content->setPos(0, 0);
    grabGesture(Qt::TapAndHoldGesture);
}

QtTouchedListObject::~QtTouchedListObject()
{
    if (m_verticalFade != nullptr)
        m_verticalFade->stop();
    if (m_horizontalFade != nullptr)
        m_horizontalFade->stop();
    m_touchedCell = nullptr;
    if (m_scrollerConnected)
        disconnect(QScroller::scroller(this), nullptr, this, nullptr);
    if (QScroller::hasScroller(this))
        QScroller::ungrabGesture(this);
}

QRectF QtTouchedListObject::boundingRect() const
{
    return QRectF(0, 0, m_view->width(), m_view->height());
}

bool QtTouchedListObject::isAnyCellAnimating() const
{
    for (QGraphicsItem* child : m_content->childItems())
        if (static_cast<QtTouchedListViewCell*>(child)->isAnimating())
            return true;
    return false;
}

std::vector<QtTouchedListViewCell*> QtTouchedListObject::sortedCells() const
{
    std::vector<QtTouchedListViewCell*> cells;
    const QList<QGraphicsItem*> children = m_content->childItems();
    cells.reserve(static_cast<size_t>(children.size()));
    for (QGraphicsItem* child : children)
    {
        auto* cell = static_cast<QtTouchedListViewCell*>(child);
        if (!cell->isKilled())
            cells.push_back(cell);
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const QtTouchedListViewCell* a, const QtTouchedListViewCell* b)
                     { return a->index() < b->index(); });
    return cells;
}

bool QtTouchedListObject::sceneEvent(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::TouchBegin:
        event->accept();
        return true;
    case QEvent::GraphicsSceneWheel:
    case QEvent::Gesture:
        // The scene hands these to items here; the object's own handling
        // is in event().
        return QtTouchedListObject::event(event);
    default:
        return QGraphicsObject::sceneEvent(event);
    }
}

bool QtTouchedListObject::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::WindowActivate:
        QTimer::singleShot(0, this, &QtTouchedListObject::setupScroller);
        break;
    case QEvent::WindowDeactivate:
        QTimer::singleShot(0, this, &QtTouchedListObject::releaseScroller);
        break;
    case QEvent::GraphicsSceneWheel:
    {
        auto* wheel = static_cast<QGraphicsSceneWheelEvent*>(event);
        CWidgetTouchedListView* list = m_view->list();
        if (list == nullptr || list->m_systemScrollBars || wheel->buttons() != Qt::NoButton ||
            QApplication::mouseButtons() != Qt::NoButton || wheel->delta() == 0)
            break;
        handleWheel(wheel->delta());
        wheel->accept();
        return true;
    }
    case QEvent::Gesture:
        if (handleTapAndHold(event))
            return true;
        break;
    case QEvent::ScrollPrepare:
    {
        auto* prepare = static_cast<QScrollPrepareEvent*>(event);
        const QSizeF viewport(m_view->width(), m_view->height() - m_view->headerHeight());
        prepare->setViewportSize(viewport);
        prepare->setContentPosRange(QRectF(0, 0,
                                           std::max<qreal>(0, m_view->contentWidth() - viewport.width()),
                                           std::max<qreal>(0, m_view->contentHeight() - viewport.height())));
        prepare->setContentPos(-m_content->pos());
        prepare->accept();
        return true;
    }
    case QEvent::Scroll:
    {
        auto* scroll = static_cast<QScrollEvent*>(event);
        const QPointF p = scroll->contentPos();
        const QPointF o = scroll->overshootDistance();
        CWidgetTouchedListView* list = m_view->list();
        const bool systemBars = list != nullptr && list->m_systemScrollBars;
        if (o.x() == o.y() && o.x() == kSystemScrollOvershoot && systemBars)
        {
            m_content->setPos(-p);
            return true;
        }
        if (QScroller::hasScroller(this) && QScroller::scroller(this)->state() == QScroller::Dragging)
            scrollerStateChanged(QScroller::Dragging);
        if (m_touchedCell == nullptr)
            m_content->setPos(-p - o);
        if (systemBars)
        {
            if (!list->m_horizontal)
            {
                const QSignalBlocker blocker(m_view->verticalScrollBar());
                m_view->verticalScrollBar()->setValue(static_cast<int>(-m_content->y()));
            }
            else
            {
                const QSignalBlocker blocker(m_view->horizontalScrollBar());
                m_view->horizontalScrollBar()->setValue(static_cast<int>(-m_content->x()));
            }
        }
        if (m_view->verticalBar() != nullptr)
            m_view->verticalBar()->update();
        if (m_view->horizontalBar() != nullptr)
            m_view->horizontalBar()->update();
        return true;
    }
    default:
        break;
    }
    return QGraphicsObject::event(event);
}

bool QtTouchedListObject::handleWheel(int delta)
{
    CWidgetTouchedListView* list = m_view->list();
    const bool horizontal = list->m_horizontal;
    int step = delta / 4;
    if (step == 0)
        step = delta;
    // The content stays between its start and the point where its end meets
    // the view's end (the area below the header for a vertical list).
    const qreal viewExtent = horizontal ? m_view->width() : m_view->height() - m_view->headerHeight();
    const qreal contentExtent = horizontal ? m_view->contentWidth() : m_view->contentHeight();
    const qreal at = horizontal ? m_content->x() : m_content->y();
    const qreal lowest = std::min<qreal>(0, viewExtent - contentExtent);
    const qreal target = std::clamp(at + step, lowest, 0.0);
    if (horizontal)
        m_content->setX(target);
    else
        m_content->setY(target);
    QtTouchedListScrollBar* bar = horizontal ? m_view->horizontalBar() : m_view->verticalBar();
    if (bar != nullptr)
        bar->update();
    revealScrollBars(!horizontal, horizontal);
    return true;
}

bool QtTouchedListObject::handleTapAndHold(QEvent* event)
{
    if (m_touchedCell == nullptr)
        return false;
    auto* gestures = static_cast<QGestureEvent*>(event);
    auto* hold = static_cast<QTapAndHoldGesture*>(gestures->gesture(Qt::TapAndHoldGesture));
    CWidgetTouchedListView* list = m_view->list();
    if (hold == nullptr || list == nullptr)
        return false;
    const QPoint global = hold->position().toPoint();
    const QPointF scenePoint = m_view->mapToScene(m_view->viewport()->mapFromGlobal(global));
    QGraphicsItem* top = m_view->scene()->itemAt(scenePoint, QTransform());
    if (top != m_touchedCell)
        return false;
    const QPointF local = m_touchedCell->mapFromScene(scenePoint);
    if (!list->m_eventProcessor->listViewCellTapAndHold(list, m_touchedCell->row(), m_touchedCell->column(),
                                                        CPoint(qRound(local.x()), qRound(local.y()))))
        return false;
    // The form answered the long press: the highlight stays, no click follows.
    m_touchedCell->clearTouched(false);
    m_touchedCell = nullptr;
    m_pressPoint = QPointF();
    if (QScroller::hasScroller(this))
        QScroller::scroller(this)->stop();
    gestures->accept(hold);
    return true;
}

void QtTouchedListObject::setupScroller()
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return;
    setupKineticScrolling(this, m_touch, list->m_orientation);
    if (!QScroller::hasScroller(this))
        return;
    QScroller* scroller = QScroller::scroller(this);
    if (list->m_horizontal)
    {
        QScrollerProperties properties = scroller->scrollerProperties();
        properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                                   QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
        properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                                   QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
        scroller->setScrollerProperties(properties);
    }
    connect(scroller, &QScroller::stateChanged, this, &QtTouchedListObject::scrollerStateChanged,
            Qt::UniqueConnection);
    m_scrollerConnected = true;
}

void QtTouchedListObject::releaseScroller()
{
    if (m_view->isVisible())
        return;
    forgetTouch(true);
    if (QScroller::hasScroller(this))
    {
        disconnect(QScroller::scroller(this), &QScroller::stateChanged, this,
                   &QtTouchedListObject::scrollerStateChanged);
        m_scrollerConnected = false;
        QScroller::ungrabGesture(this);
    }
}

void QtTouchedListObject::forgetTouch(bool deselect)
{
    if (m_touchedCell != nullptr)
        m_touchedCell->clearTouched(deselect);
    m_touchedCell = nullptr;
    m_pressPoint = QPointF();
}

void QtTouchedListObject::scrollerStateChanged(QScroller::State state)
{
    const QPointF scenePoint =
        m_view->mapToScene(m_view->viewport()->mapFromGlobal(m_view->pointerPosition()));
    CWidgetTouchedListView* list = m_view->list();
    const bool horizontal = list != nullptr && list->m_horizontal;
    switch (state)
    {
    case QScroller::Pressed:
    {
        QGraphicsItem* top = m_view->scene()->itemAt(scenePoint, QTransform());
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(top);
            proxy != nullptr && proxy->widget() != nullptr)
        {
            QWidget* widget = proxy->widget();
            if (auto* group = qobject_cast<QGroupBox*>(widget))
            {
                const QPoint inGroup = proxy->mapFromScene(scenePoint).toPoint();
                widget = group->childAt(inGroup);
            }
            // An embedded control takes the press itself; labels and
            // frames let the list scroll.
            if (widget != nullptr && qobject_cast<QLabel*>(widget) == nullptr &&
                qobject_cast<QGroupBox*>(widget) == nullptr && qobject_cast<QScroller*>(sender()) != nullptr)
            {
                static_cast<QScroller*>(sender())->stop();
                m_view->scene()->invalidate(QRectF(), QGraphicsScene::AllLayers);
                return;
            }
        }
        auto* candidate = dynamic_cast<QtTouchedListViewCell*>(top);
        if (dynamic_cast<QtTouchedListViewHeaderCell*>(top) != nullptr)
            candidate = nullptr;
        if (candidate != m_touchedCell)
        {
            if (m_touchedCell != nullptr && m_touchedCell->isTouched())
                m_touchedCell->clearTouched(true);
            m_touchedCell = candidate;
            m_pressPoint = scenePoint;
            if (candidate != nullptr)
                candidate->startTouch();
        }
        break;
    }
    case QScroller::Dragging:
    {
        const qreal moved = horizontal ? std::abs(std::abs(scenePoint.x()) - std::abs(m_pressPoint.x()))
                                       : std::abs(std::abs(scenePoint.y()) - std::abs(m_pressPoint.y()));
        if (moved >= kClickSlop)
        {
            m_view->clearCellsSelection();
            forgetTouch(true);
            QtTouchedListScrollBar* bar = horizontal ? m_view->horizontalBar() : m_view->verticalBar();
            QPropertyAnimation*& fade = horizontal ? m_horizontalFade : m_verticalFade;
            if (bar != nullptr)
            {
                if (fade != nullptr)
                    fade->stop();
                fade = nullptr;
                bar->setBarOpacity(1.0);
            }
        }
        break;
    }
    case QScroller::Inactive:
    {
        m_view->restoreCellSelection();
        if (m_touchedCell != nullptr)
        {
            QtTouchedListViewCell* cell = m_touchedCell;
            const QPointF local = cell->mapFromScene(m_pressPoint);
            m_touchedCell = nullptr;
            m_pressPoint = QPointF();
            if (!cell->isAnimating() && !isAnyCellAnimating() && QApplication::mouseButtons() == Qt::NoButton)
                cell->click(local);
            else
                cell->clearTouched(true);
        }
        m_verticalFade = startScrollBarFade(m_view->verticalBar());
        m_horizontalFade = startScrollBarFade(m_view->horizontalBar());
        break;
    }
    default:
        break;
    }
    if (m_view->verticalBar() != nullptr)
        m_view->verticalBar()->update();
    if (m_view->horizontalBar() != nullptr)
        m_view->horizontalBar()->update();
}

void QtTouchedListObject::revealScrollBars(bool vertical, bool horizontal)
{
    if (vertical && m_view->verticalBar() != nullptr)
    {
        if (m_verticalFade != nullptr)
            m_verticalFade->stop();
        m_verticalFade = nullptr;
        m_view->verticalBar()->setBarOpacity(1.0);
    }
    if (horizontal && m_view->horizontalBar() != nullptr)
    {
        if (m_horizontalFade != nullptr)
            m_horizontalFade->stop();
        m_horizontalFade = nullptr;
        m_view->horizontalBar()->setBarOpacity(1.0);
    }
    if (m_verticalFade != nullptr)
        m_verticalFade->stop();
    if (m_horizontalFade != nullptr)
        m_horizontalFade->stop();
    m_verticalFade = startScrollBarFade(m_view->verticalBar());
    m_horizontalFade = startScrollBarFade(m_view->horizontalBar());
}

QPropertyAnimation* QtTouchedListObject::startScrollBarFade(QtTouchedListScrollBar* bar)
{
    if (bar == nullptr || bar->barOpacity() <= 0)
        return nullptr;
    auto* animation = new QPropertyAnimation(bar, "barOpacity");
    animation->setStartValue(bar->opacity());
    animation->setEndValue(0.0);
    animation->setDuration(kBarFadeMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QPropertyAnimation::finished, this,
            &QtTouchedListObject::onScrollBarFadeAnimationFinished);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void QtTouchedListObject::onScrollBarFadeAnimationFinished()
{
    auto* animation = qobject_cast<QPropertyAnimation*>(sender());
    if (animation == nullptr)
        return;
    if (animation->targetObject() == m_view->verticalBar())
        m_verticalFade = nullptr;
    else if (animation->targetObject() == m_view->horizontalBar())
        m_horizontalFade = nullptr;
}

// ---------------------------------------------------------------- reload

QtTouchedListViewCell* QtTouchedListObject::newCell(int index)
{
    CWidgetTouchedListView* list = m_view->list();
    const int columns = m_view->columnCount();
    auto* cell = new QtTouchedListViewCell(
        list->m_eventProcessor->listViewCellDescName(list, index / columns, index % columns), -1, m_content,
        m_view);
    cell->retarget(index);
    if (index == m_view->selectedIndex())
    {
        const QSignalBlocker blocker(m_view->scene());
        cell->setSelected(true);
    }
    return cell;
}

void QtTouchedListObject::reloadCells(int changedRow)
{
    CWidgetTouchedListView* list = m_view->list();
    if (m_content == nullptr || list == nullptr)
        return;
    const int count = m_view->cellCount();
    const int columns = m_view->columnCount();
    const auto& lines = m_view->lines();

    // A reload never leaves the last row's top above the view's top.
    QPointF at = m_content->pos();
    if (at.y() < 0)
    {
        const qreal reach = count > 0 ? at.y() + lines.back().top : at.y();
        if (reach < 0)
            at.setY(count > 0 ? lines.back().height - m_view->contentHeight() : 0);
    }
    if (at.x() < 0)
    {
        if (count <= 0)
            at.setX(0);
        else if (at.x() + m_view->contentWidth() < 0)
            at.setX(-(m_view->contentWidth() / 4));
    }
    m_content->setPos(at);
    m_view->updateSystemScrollBar();
    QTimer::singleShot(0, m_view, &QtTouchedListView::updateSystemScrollBar);

    // Cells still fading out from an earlier reload are not counted: one
    // live item per index.
    std::vector<QtTouchedListViewCell*> cells = sortedCells();
    const int n = static_cast<int>(cells.size());
    const int kept = columns * (changedRow + 1);
    // Rows inserted or removed after a kept row animate in a single column
    // only; anything else is a plain reload.
    if (changedRow >= 0 && columns == 1 && kept <= n && kept <= count)
    {
        for (int i = 0; i < kept; ++i)
            cells[static_cast<size_t>(i)]->retarget(i);
        const int d = count - n;
        for (int m = kept; m < kept + d; ++m)
        {
            QtTouchedListViewCell* cell = newCell(m);
            startCellAnimation(cell, "opacity", 0.0, 1.0, kCellFadeMs);
            if (m != kept)
            {
                cell->setAnimating(true);
                QTimer::singleShot(kCellSlideMs, cell, &QtTouchedListViewCell::animationFinished);
            }
        }
        const qreal gapTop = static_cast<size_t>(changedRow + 1) < lines.size()
                                 ? lines[static_cast<size_t>(changedRow + 1)].top
                                 : m_view->contentHeight();
        for (int i = kept; i < kept - d; ++i)
        {
            QtTouchedListViewCell* cell = cells[static_cast<size_t>(i)];
            cell->markKilled();
            cell->setAnimating(true);
            QPropertyAnimation* fade = startCellAnimation(cell, "opacity", 1.0, 0.0, kCellFadeMs);
            if (i == kept)
            {
                connect(fade, &QPropertyAnimation::finished, cell, &QtTouchedListViewCell::kill);
                continue;
            }
            QPropertyAnimation* slide =
                startCellAnimation(cell, "pos", cell->pos(), QPointF(cell->x(), gapTop), kCellSlideMs);
            connect(slide, &QPropertyAnimation::finished, cell, &QtTouchedListViewCell::kill);
        }
        for (int i = kept + std::max(0, -d); i < n; ++i)
        {
            QtTouchedListViewCell* cell = cells[static_cast<size_t>(i)];
            const qreal z = cell->zValue();
            cell->retarget(cell->index() + d, false);
            cell->setZValue(z);
            cell->setAnimating(true);
            QPropertyAnimation* slide =
                startCellAnimation(cell, "pos", cell->pos(), cell->targetPosition(), kCellSlideMs);
            connect(slide, &QPropertyAnimation::finished, cell, &QtTouchedListViewCell::animationFinished);
        }
    }
    else
    {
        for (int i = count; i < n; ++i)
            delete cells[static_cast<size_t>(i)];
        for (int i = 0; i < std::min(n, count); ++i)
            cells[static_cast<size_t>(i)]->retarget(i);
        for (int i = n; i < count; ++i)
            newCell(i);
    }
    // One repaint of the whole view (it repaints in full anyway) instead of
    // one per cell.
    update();
    if (QWidget* viewport = m_view->viewport())
        viewport->update();
}

} // namespace Zavez::scl
