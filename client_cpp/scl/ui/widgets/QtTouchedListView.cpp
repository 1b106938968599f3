#include "scl/ui/widgets/QtTouchedListView.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"

#include <QEasingCurve>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

bool colorIsSet(uint32_t color)
{
    return color >= 0x1000000;
}

// The picture of a sub-cell layout for the cell's state: row 1 for a
// selected cell when the grid has one.
CImage subCellImage(const CTouchedListSubCellDesc& desc, bool selected)
{
    if (desc.images.isEmpty())
        return CImage();
    return desc.images.imageAt(0, selected && desc.images.rows() > 1 ? 1 : 0);
}

TouchedListSubCellDatas presetSubCells(const TouchedListSubCellDescs& descs, bool selected,
                                       uint32_t selTextColor)
{
    TouchedListSubCellDatas subCells;
    subCells.reserve(descs.size());
    for (const CTouchedListSubCellDesc& desc : descs)
    {
        CTouchedListViewSubCellData data(desc.name);
        data.image = subCellImage(desc, selected);
        data.text = desc.text;
        data.textColor = selected && colorIsSet(selTextColor) ? selTextColor : desc.font.color();
        subCells.push_back(std::move(data));
    }
    return subCells;
}

void paintSubCells(QPainter& painter, const TouchedListSubCellDescs& descs,
                   const TouchedListSubCellDatas& datas, const QSizeF& cellSize)
{
    for (const CTouchedListSubCellDesc& desc : descs)
    {
        const auto found =
            std::find_if(datas.begin(), datas.end(),
                         [&desc](const CTouchedListViewSubCellData& d) { return d.name == desc.name; });
        if (found == datas.end())
            continue;
        CPosition pos = desc.pos;
        if (!pos.widthGiven && pos.width == 0)
            pos.width = static_cast<int>(cellSize.width()) - pos.x;
        if (!pos.heightGiven && pos.height == 0)
            pos.height = static_cast<int>(cellSize.height()) - pos.y;
        const QRect target = pos.toQRect();
        if (!found->image.isNull())
        {
            found->image.draw(painter, CPoint(target.left(), target.top()));
            continue;
        }
        if (found->text.isEmpty())
            continue;
        QString text = toQString(found->text);
        if (desc.capitalize)
            text = text.toUpper();
        CFont font = desc.font;
        font.setColor(found->textColor);
        painter.save();
        drawSkinText(text, font, target, desc.pos.hAnchor, desc.pos.vAnchor, nullptr, painter, false);
        painter.restore();
    }
}

} // namespace

QtTouchedListViewItem::QtTouchedListViewItem(QtTouchedListView* view, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_view(view)
{
}

void QtTouchedListViewItem::setGeometry(const QRectF& rect)
{
    if (rect.size() != m_size)
    {
        prepareGeometryChange();
        m_size = rect.size();
    }
    setPos(rect.topLeft());
    update();
}

QRectF QtTouchedListViewItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QtTouchedListViewCell::QtTouchedListViewCell(QtTouchedListView* view, int index, QGraphicsItem* parent)
    : QtTouchedListViewItem(view, parent), m_index(index)
{
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setZValue(index);
}

void QtTouchedListViewCell::setSelectionOpacity(qreal opacity)
{
    m_selectionOpacity = opacity;
    update();
}

void QtTouchedListViewCell::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr || m_size.isEmpty())
        return;
    const int columns = m_view->columnCount();
    const int row = m_index / columns;
    const int col = m_index % columns;
    const bool selected = isSelected();
    ITouchedListViewEvents* owner = list->m_eventProcessor;
    const CTouchedListCellDesc& desc = list->cellDesc(owner->listViewCellDescName(list, row, col));

    CTouchedListViewCellData data;
    data.color = selected ? desc.selBkgndColor : desc.bkgndColor;
    data.subCells = presetSubCells(desc.subCells, selected, desc.selTextColor);
    owner->listViewCellData(list, row, col, selected, data);

    const QRectF bounds = boundingRect();
    if (!data.image.isNull())
    {
        data.image.draw(*painter, CPosition(bounds.toRect()));
    }
    else if (!desc.bkgndImages.isEmpty())
    {
        const int bkCol = desc.bkgndImages.cols() >= 2 ? row % 2 : 0;
        desc.bkgndImages.imageAt(bkCol, 0).draw(*painter, CPosition(bounds.toRect()));
        if (selected && desc.bkgndImages.rows() > 1)
        {
            painter->save();
            painter->setOpacity(m_selectionOpacity);
            desc.bkgndImages.imageAt(bkCol, 1).draw(*painter, CPosition(bounds.toRect()));
            painter->restore();
        }
    }
    else if (colorIsSet(data.color))
    {
        painter->fillRect(bounds, skinQColor(data.color));
    }
    paintSubCells(*painter, desc.subCells, data.subCells, m_size);
}

QtTouchedListViewHeaderCell::QtTouchedListViewHeaderCell(QtTouchedListView* view, int column)
    : QtTouchedListViewItem(view), m_column(column)
{
    setZValue(4);
}

void QtTouchedListViewHeaderCell::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr || m_size.isEmpty())
        return;
    ITouchedListViewEvents* owner = list->m_eventProcessor;
    const CTouchedListHeaderCellDesc& desc =
        list->headerCellDesc(owner->listViewHeaderCellDescName(list, m_column));
    CTouchedListViewHeaderCellData data;
    data.color = desc.bkgndColor;
    data.subCells = presetSubCells(desc.subCells, false, 0);
    owner->listViewHeaderCellData(list, m_column, data);
    const QRectF bounds = boundingRect();
    if (!data.image.isNull())
        data.image.draw(*painter, CPosition(bounds.toRect()));
    else if (!desc.bkgndImages.isEmpty())
        desc.bkgndImages.imageAt(0, 0).draw(*painter, CPosition(bounds.toRect()));
    else if (colorIsSet(data.color))
        painter->fillRect(bounds, skinQColor(data.color));
    paintSubCells(*painter, desc.subCells, data.subCells, m_size);
}

QtTouchedListViewPort::QtTouchedListViewPort(QtTouchedListView* view) : m_view(view)
{
    setFlag(QGraphicsItem::ItemHasNoContents, true);
}

QRectF QtTouchedListViewPort::boundingRect() const
{
    return QRectF();
}

QtTouchedListView::QtTouchedListView(CWidgetTouchedListView* list, QWidget* parent)
    : QGraphicsView(parent), m_list(list), m_scene(new QGraphicsScene()),
      m_listObject(new QtTouchedListViewPort(this)), m_content(new QtTouchedListViewPort(this))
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
        createBackgroundItem();
    }
    else
    {
        QPalette transparent = palette();
        transparent.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
        setPalette(transparent);
        viewport()->setPalette(transparent);
    }
    setScene(m_scene);
    m_listObject->setFlag(QGraphicsItem::ItemHasNoContents, true);
    m_listObject->setZValue(1);
    m_scene->addItem(m_listObject);
    m_content->setParentItem(m_listObject);
    relayout(-1);
}

QtTouchedListView::~QtTouchedListView()
{
    setScene(nullptr);
    delete m_scene;
}

QtTouchedListViewCell* QtTouchedListView::cellItem(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_cells.size()))
        return nullptr;
    return m_cells[static_cast<size_t>(index)];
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
    return m_list->headerCellDesc(CStringUtf8()).size.height;
}

void QtTouchedListView::selectCell(int index)
{
    m_selectedIndex = index;
    const QSignalBlocker blocker(m_scene);
    for (QtTouchedListViewCell* cell : m_cells)
    {
        const bool select = cell->index() == index;
        if (cell->isSelected() != select)
            cell->setSelected(select);
    }
}

void QtTouchedListView::clearCellsSelection()
{
    {
        const QSignalBlocker blocker(m_scene);
        for (QtTouchedListViewCell* cell : m_cells)
        {
            if (cell->isSelected())
                cell->setSelected(false);
            // A later selection of the cell shows its overlay at full strength.
            cell->setSelectionOpacity(1.0);
        }
    }
    m_selectedIndex = -1;
    // The index an animated clear left is used once: later clears clear.
    const int post = m_postSelectedIndex;
    m_postSelectedIndex = -1;
    if (post >= 0)
        selectCell(post);
    else if (m_list != nullptr)
        m_list->m_eventProcessor->listViewCellSelected(m_list, -1, -1);
}

void QtTouchedListView::clearCellsSelectionAnimated(int postSelectedIndex)
{
    m_postSelectedIndex = postSelectedIndex;
    std::vector<QtTouchedListViewCell*> selected;
    for (QtTouchedListViewCell* cell : m_cells)
        if (cell->isSelected())
            selected.push_back(cell);
    if (selected.empty())
    {
        clearCellsSelection();
        return;
    }
    QPropertyAnimation* last = nullptr;
    for (QtTouchedListViewCell* cell : selected)
    {
        auto* animation = new QPropertyAnimation(cell, "selectionOpacity", cell);
        animation->setStartValue(1.0);
        animation->setEndValue(0.0);
        animation->setDuration(500);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        last = animation;
    }
    connect(last, &QPropertyAnimation::finished, this, &QtTouchedListView::clearCellsSelection);
}

void QtTouchedListView::scrollToTop()
{
    m_content->setPos(0, 0);
}

QRectF QtTouchedListView::cellRect(int index) const
{
    const int line = index / m_columnCount;
    const int pos = index % m_columnCount;
    const SLine& l = m_lines[static_cast<size_t>(line)];
    if (m_list->m_horizontal)
    {
        const qreal h = static_cast<qreal>(height() - headerHeight()) / m_columnCount;
        return QRectF(l.top, pos * h, l.height, h);
    }
    const qreal w = static_cast<qreal>(m_contentSize.width()) / m_columnCount;
    return QRectF(pos * w, l.top, w, l.height);
}

void QtTouchedListView::relayout(int row)
{
    if (m_list == nullptr)
        return;
    ITouchedListViewEvents* owner = m_list->m_eventProcessor;
    owner->listViewBeginUpdate(m_list);
    m_cellCount = std::max(0, owner->listViewCellsCount(m_list));
    m_columnCount = std::max(1, owner->listViewColumnsCount(m_list));
    const int lineCount = (m_cellCount + m_columnCount - 1) / m_columnCount;
    m_lines.assign(static_cast<size_t>(lineCount), SLine());
    int extent = 0;
    for (int line = 0; line < lineCount; ++line)
    {
        const CSize& size = m_list->cellDesc(owner->listViewCellDescName(m_list, line, 0)).size;
        SLine& l = m_lines[static_cast<size_t>(line)];
        l.top = extent;
        l.height = m_list->m_horizontal ? size.width : size.height;
        extent += l.height;
    }
    m_contentSize = m_list->m_horizontal ? QSize(extent, height()) : QSize(width(), extent);

    // One item per cell: surplus items go, missing ones are made.
    while (static_cast<int>(m_cells.size()) > m_cellCount)
    {
        delete m_cells.back();
        m_cells.pop_back();
    }
    if (m_selectedIndex >= m_cellCount)
        m_selectedIndex = -1;
    const int firstChanged = row < 0 ? 0 : std::min(row * m_columnCount, m_cellCount);
    for (int i = static_cast<int>(m_cells.size()); i < m_cellCount; ++i)
    {
        auto* cell = new QtTouchedListViewCell(this, i, m_content);
        if (i == m_selectedIndex)
        {
            const QSignalBlocker blocker(m_scene);
            cell->setSelected(true);
        }
        m_cells.push_back(cell);
    }
    for (int i = 0; i < m_cellCount; ++i)
    {
        QtTouchedListViewCell* cell = m_cells[static_cast<size_t>(i)];
        cell->setGeometry(cellRect(i));
        if (i >= firstChanged)
            cell->update();
    }
    m_listObject->setPos(0, headerHeight());
    layoutHeader();
    owner->listViewEndUpdate(m_list);
}

void QtTouchedListView::layoutHeader()
{
    const bool hasHeader = m_list->m_eventProcessor->listViewHasHeader(m_list);
    const size_t wanted = hasHeader ? static_cast<size_t>(m_columnCount) : 0;
    while (m_headerCells.size() > wanted)
    {
        delete m_headerCells.back();
        m_headerCells.pop_back();
    }
    while (m_headerCells.size() < wanted)
    {
        auto* cell = new QtTouchedListViewHeaderCell(this, static_cast<int>(m_headerCells.size()));
        m_scene->addItem(cell);
        m_headerCells.push_back(cell);
    }
    qreal x = 0;
    for (QtTouchedListViewHeaderCell* cell : m_headerCells)
    {
        const CSize& size =
            m_list
                ->headerCellDesc(m_list->m_eventProcessor->listViewHeaderCellDescName(m_list, cell->column()))
                .size;
        cell->setGeometry(QRectF(x, 0, size.width, size.height));
        x += size.width;
    }
}

void QtTouchedListView::createBackgroundItem()
{
    if (m_background != nullptr || m_list == nullptr || m_list->backgroundCell() == nullptr)
        return;
    m_background = new QGraphicsPixmapItem(m_list->backgroundCell()->pixmap());
    m_background->setZValue(0);
    m_background->setPos(0, 0);
    m_scene->addItem(m_background);
}

void QtTouchedListView::deleteBackgroundItem()
{
    delete m_background;
    m_background = nullptr;
}

void QtTouchedListView::updateBackgroundItem()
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

void QtTouchedListView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    m_scene->setSceneRect(0, 0, width(), height());
    relayout(-1);
}

void QtTouchedListView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (m_list == nullptr || event->button() != Qt::LeftButton)
        return;
    const QPointF inContent = m_content->mapFromScene(mapToScene(event->pos()));
    for (QtTouchedListViewCell* cell : m_cells)
    {
        if (!QRectF(cell->pos(), cell->boundingRect().size()).contains(inContent))
            continue;
        const int index = cell->index();
        const int row = index / m_columnCount;
        const int col = index % m_columnCount;
        ITouchedListViewEvents* owner = m_list->m_eventProcessor;
        if (index != m_selectedIndex)
        {
            selectCell(index);
            owner->listViewCellSelected(m_list, row, col);
        }
        const QPointF local = inContent - cell->pos();
        owner->listViewCellClicked(m_list, row, col, CPoint(qRound(local.x()), qRound(local.y())));
        return;
    }
}

void QtTouchedListView::moveContent(qreal dx, qreal dy)
{
    const qreal viewW = width();
    const qreal viewH = height() - headerHeight();
    const qreal minX = std::min<qreal>(0, viewW - m_contentSize.width());
    const qreal minY = std::min<qreal>(0, viewH - m_contentSize.height());
    const QPointF p = m_content->pos();
    m_content->setPos(std::clamp(p.x() + dx, minX, 0.0), std::clamp(p.y() + dy, minY, 0.0));
}

void QtTouchedListView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta() / 4;
    if (m_list != nullptr && m_list->m_horizontal)
        moveContent(delta.y() != 0 ? delta.y() : delta.x(), 0);
    else
        moveContent(delta.x(), delta.y());
    event->accept();
}

} // namespace Zavez::scl
