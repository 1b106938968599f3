#include "scl/ui/widgets/QtTouchedListView.h"

#include "scl/ui/widgets/WidgetTouchedListView.h"

#include <QEasingCurve>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScrollEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QTouchEvent>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

const char* const kPostSelectedIndex = "postSelectedIndex";

} // namespace

QtTouchedListView::QtTouchedListView(CWidgetTouchedListView* list, QWidget* parent)
    : QGraphicsView(parent), m_list(list), m_scene(new QGraphicsScene())
{
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setFrameStyle(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!m_list->m_images.isEmpty())
    {
        setBackgroundBrush(Qt::NoBrush);
        m_scene->setBackgroundBrush(Qt::NoBrush);
        createBackground();
    }
    else
    {
        QPalette transparent = palette();
        transparent.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
        setPalette(transparent);
        viewport()->setPalette(transparent);
    }
    setScene(m_scene);
    m_listObject = new QtTouchedListObject(this, false);
    const int header = headerHeight();
    m_listObject->setZValue(1);
    m_listObject->setPos(0, header);
    m_scene->addItem(m_listObject);
    if (!m_list->m_systemScrollBars)
    {
        m_verticalBar = new QtTouchedListScrollBar(this, true);
        m_verticalBar->setZValue(3);
        m_verticalBar->setPos(width() - QtTouchedListScrollBar::kThickness, header);
        m_scene->addItem(m_verticalBar);
        m_horizontalBar = new QtTouchedListScrollBar(this, false);
        m_horizontalBar->setZValue(3);
        m_horizontalBar->setPos(0, height() - QtTouchedListScrollBar::kThickness);
        m_scene->addItem(m_horizontalBar);
    }
    reload(-1);
}

QtTouchedListView::~QtTouchedListView()
{
    delete m_verticalBar;
    m_verticalBar = nullptr;
    delete m_horizontalBar;
    m_horizontalBar = nullptr;
    // The cells see the list object gone and leave embedded windows to die
    // with their proxies.
    QtTouchedListObject* object = m_listObject;
    m_listObject = nullptr;
    delete object;
    delete m_background;
    m_background = nullptr;
    qDeleteAll(m_headerCells);
    m_headerCells.clear();
    setScene(nullptr);
    delete m_scene;
}

QtTouchedListViewPort* QtTouchedListView::contentItem() const
{
    return m_listObject != nullptr ? m_listObject->contentItem() : nullptr;
}

QtTouchedListViewCell* QtTouchedListView::cellItem(int index) const
{
    QtTouchedListViewPort* content = contentItem();
    if (content == nullptr)
        return nullptr;
    for (QGraphicsItem* child : content->childItems())
    {
        auto* cell = static_cast<QtTouchedListViewCell*>(child);
        if (cell->index() == index && !cell->isKilled())
            return cell;
    }
    return nullptr;
}

bool QtTouchedListView::isCellSelected(int index) const
{
    const QtTouchedListViewCell* cell = cellItem(index);
    return cell != nullptr && cell->isSelected();
}

int QtTouchedListView::headerHeight() const
{
    if (m_list == nullptr || !m_list->m_eventProcessor->listViewHasHeader(m_list))
        return 0;
    return static_cast<const ITouchedListView*>(m_list)->headerCellDesc(CStringUtf8()).size.height;
}

QPoint QtTouchedListView::pointerPosition() const
{
    return m_pointerKnown ? m_pointer : QCursor::pos();
}

void QtTouchedListView::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    QtTouchedListViewPort* content = contentItem();
    if (content == nullptr)
        return;
    const QSignalBlocker blocker(m_scene);
    for (QGraphicsItem* child : content->childItems())
    {
        const bool select = static_cast<QtTouchedListViewCell*>(child)->index() == index;
        if (child->isSelected() != select)
            child->setSelected(select);
    }
}

void QtTouchedListView::clearSelection()
{
    if (m_selectedIndex < 0)
        return;
    m_selectedIndex = -1;
    clearCellsSelection();
}

void QtTouchedListView::clearCellsSelection()
{
    {
        const QSignalBlocker blocker(m_scene);
        for (QGraphicsItem* item : m_scene->selectedItems())
        {
            item->setSelected(false);
            // A later selection of the cell shows its overlay at full strength.
            if (auto* cell = dynamic_cast<QtTouchedListViewCell*>(item))
                cell->setSelectionOpacity(1.0);
        }
    }
    // The index an animated clear left is used once, so later clears clear.
    const QVariant post = property(kPostSelectedIndex);
    if (post.isValid())
    {
        setProperty(kPostSelectedIndex, QVariant());
        setSelectedIndex(post.toInt());
    }
    else if (m_list != nullptr)
    {
        m_list->m_eventProcessor->listViewCellSelected(m_list, -1, -1);
    }
}

void QtTouchedListView::clearSelectionAnimated(int post)
{
    if (m_selectedIndex < 0)
    {
        // Nothing to fade: the list goes straight to the post-selected cell.
        if (post >= 0)
            setSelectedIndex(post);
        return;
    }
    m_selectedIndex = -1;
    std::vector<QtTouchedListViewCell*> selected;
    for (QGraphicsItem* item : m_scene->selectedItems())
        if (auto* cell = dynamic_cast<QtTouchedListViewCell*>(item))
            selected.push_back(cell);
    if (selected.empty())
    {
        if (post >= 0)
            setProperty(kPostSelectedIndex, post);
        clearCellsSelection();
        return;
    }
    if (post >= 0)
        setProperty(kPostSelectedIndex, post);
    QPropertyAnimation* last = nullptr;
    for (QtTouchedListViewCell* cell : selected)
    {
        auto* animation = new QPropertyAnimation(cell, "selectionOpacity");
        animation->setStartValue(1.0);
        animation->setEndValue(0.0);
        animation->setDuration(500);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        last = animation;
    }
    connect(last, &QPropertyAnimation::finished, this, &QtTouchedListView::clearCellsSelection);
}

void QtTouchedListView::clearSelectionDelayed()
{
    if (m_selectedIndex < 0)
        return;
    m_selectedIndex = -1;
    QTimer::singleShot(500, this, &QtTouchedListView::clearCellsSelection);
}

void QtTouchedListView::restoreCellSelection()
{
    QtTouchedListViewPort* content = contentItem();
    if (content == nullptr)
        return;
    const QSignalBlocker blocker(m_scene);
    for (QGraphicsItem* child : content->childItems())
        if (static_cast<QtTouchedListViewCell*>(child)->index() == m_selectedIndex && !child->isSelected())
            child->setSelected(true);
}

void QtTouchedListView::scrollToTop()
{
    if (QtTouchedListViewPort* content = contentItem())
        content->setPos(0, 0);
}

void QtTouchedListView::reload(int row)
{
    if (m_list == nullptr || m_listObject == nullptr)
        return;
    ITouchedListViewEvents* owner = m_list->m_eventProcessor;
    owner->listViewBeginUpdate(m_list);
    m_contentWidth = m_list->m_cellDesc.empty() ? 0 : m_list->m_cellDesc.front().size.width;
    m_contentHeight = 0;
    m_cellCount = std::max(0, owner->listViewCellsCount(m_list));
    m_lines.clear();
    m_columnCount = m_cellCount < 1 ? 1 : std::max(1, owner->listViewColumnsCount(m_list));
    if (m_columnCount > 1)
    {
        if (m_list->m_horizontal)
        {
            m_contentWidth *= m_columnCount;
            if (m_list->m_systemScrollBars && horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
                m_contentHeight = -horizontalScrollBar()->frameGeometry().height();
        }
        else
        {
            m_contentWidth = m_list->position().width;
            if (m_list->m_systemScrollBars && verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
                m_contentWidth -= verticalScrollBar()->frameGeometry().width();
        }
    }
    const int rows = (m_cellCount + m_columnCount - 1) / m_columnCount;
    m_lines.reserve(static_cast<size_t>(rows));
    int top = 0;
    for (int r = 0; r < rows; ++r)
    {
        // An unknown name gets a layout of its own, as the owner may style it later.
        const int height = m_list->cellDesc(owner->listViewCellDescName(m_list, r, 0)).size.height;
        m_lines.push_back(SLine{top, height});
        top += height;
        m_contentHeight += height;
    }
    m_listObject->reloadCells(row);
    if (m_verticalBar != nullptr)
        m_verticalBar->update();
    if (m_horizontalBar != nullptr)
        m_horizontalBar->update();
    reloadHeader();
    owner->listViewEndUpdate(m_list);
}

void QtTouchedListView::reloadHeader()
{
    ITouchedListViewEvents* owner = m_list->m_eventProcessor;
    const size_t wanted = owner->listViewHasHeader(m_list) ? static_cast<size_t>(m_columnCount) : 0;
    while (m_headerCells.size() > wanted)
    {
        delete m_headerCells.back();
        m_headerCells.pop_back();
    }
    for (size_t c = 0; c < m_headerCells.size(); ++c)
    {
        m_headerCells[c]->setColumn(static_cast<int>(c));
        m_headerCells[c]->updatePosition();
        m_headerCells[c]->update();
    }
    // Header cells keep the name they were made with.
    for (size_t c = m_headerCells.size(); c < wanted; ++c)
    {
        const int column = static_cast<int>(c);
        auto* cell =
            new QtTouchedListViewHeaderCell(owner->listViewHeaderCellDescName(m_list, column), column, this);
        cell->setZValue(4);
        m_scene->addItem(cell);
        cell->updatePosition();
        cell->update();
        m_headerCells.push_back(cell);
    }
}

void QtTouchedListView::createBackground()
{
    if (m_background != nullptr || m_list == nullptr || m_list->m_images.isEmpty())
        return;
    const CImage* cell = m_list->backgroundCell();
    m_background = new QGraphicsPixmapItem(cell != nullptr ? cell->pixmap() : QPixmap());
    m_background->setZValue(0);
    m_background->setPos(0, 0);
    m_scene->addItem(m_background);
}

void QtTouchedListView::removeBackground()
{
    delete m_background;
    m_background = nullptr;
}

void QtTouchedListView::updateBackground()
{
    if (m_background == nullptr || m_list == nullptr)
        return;
    const CImage* cell = m_list->backgroundCell();
    m_background->setPixmap(cell != nullptr ? cell->pixmap() : QPixmap());
    m_background->setPos(0, 0);
}

void QtTouchedListView::invalidateScene()
{
    if (scene() != nullptr)
        scene()->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void QtTouchedListView::updateScene()
{
    if (scene() != nullptr)
        scene()->update(QRectF());
}

bool QtTouchedListView::event(QEvent* event)
{
    // Activation reaches the view's window, not the scene's items: the list
    // object sets its scroller up (or lets it go) from here.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) &&
        m_listObject != nullptr)
        m_listObject->event(event);
    return QGraphicsView::event(event);
}

bool QtTouchedListView::viewportEvent(QEvent* event)
{
    // The scroller states name no position: the last pointer position over
    // the view stands for the cursor (touch screens move no cursor).
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        m_pointer = static_cast<QMouseEvent*>(event)->globalPos();
        m_pointerKnown = true;
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    {
        const auto& points = static_cast<QTouchEvent*>(event)->touchPoints();
        if (!points.isEmpty())
        {
            m_pointer = points.front().screenPos().toPoint();
            m_pointerKnown = true;
        }
        break;
    }
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

void QtTouchedListView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    m_scene->setSceneRect(0, 0, width(), height());
    if (m_list != nullptr && !m_list->m_images.isEmpty())
    {
        CImageMatrix& images = m_list->m_images;
        // Only at the size the control gave it: the first resize comes at Qt's
        // default size, before the control took the images' natural size.
        const CPosition& placed = m_list->position();
        if ((images.cellWidth() != width() || images.cellHeight() != height()) && placed.width == width() &&
            placed.height == height())
        {
            images.resizeCells(width(), height());
            updateBackground();
        }
    }
    const int header = headerHeight();
    if (m_verticalBar != nullptr)
        m_verticalBar->setPos(width() - QtTouchedListScrollBar::kThickness, header);
    if (m_horizontalBar != nullptr)
        m_horizontalBar->setPos(0, height() - QtTouchedListScrollBar::kThickness);
    if (m_listObject != nullptr)
        m_listObject->setPos(0, header);
    reload(-1);
}

void QtTouchedListView::scrollContentsBy(int dx, int dy)
{
    if (m_list == nullptr || !m_list->m_systemScrollBars)
    {
        QGraphicsView::scrollContentsBy(dx, dy);
        return;
    }
    QtTouchedListViewPort* content = contentItem();
    if (content == nullptr)
        return;
    const QPointF at = content->pos();
    QScrollEvent scroll(
        QPointF(-at.x() - dx, -at.y() - dy),
        QPointF(QtTouchedListObject::kSystemScrollOvershoot, QtTouchedListObject::kSystemScrollOvershoot),
        QScrollEvent::ScrollUpdated);
    m_listObject->event(&scroll);
}

void QtTouchedListView::updateSystemScrollBar()
{
    if (m_list == nullptr || !m_list->m_systemScrollBars)
        return;
    QtTouchedListViewPort* content = contentItem();
    if (content == nullptr)
        return;
    const CPosition& control = m_list->position();
    if (!m_list->m_horizontal)
    {
        QScrollBar* bar = verticalScrollBar();
        const QSignalBlocker blocker(bar);
        bar->setRange(0, std::max(0, m_contentHeight - control.height + headerHeight()));
        content->setX(0);
        bar->setValue(static_cast<int>(-content->y()));
        setVerticalScrollBarPolicy(control.height < m_contentHeight ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
    }
    else
    {
        QScrollBar* bar = horizontalScrollBar();
        const QSignalBlocker blocker(bar);
        bar->setRange(0, std::max(0, m_contentWidth - control.width));
        content->setY(0);
        bar->setValue(static_cast<int>(-content->x()));
        setHorizontalScrollBarPolicy(control.width < m_contentWidth ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
    }
}

} // namespace Zavez::scl
