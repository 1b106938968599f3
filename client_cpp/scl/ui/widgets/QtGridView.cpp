#include "scl/ui/widgets/QtGridView.h"

#include "scl/base/ControlText.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{
int qtAlignmentOf(int align)
{
    const int horizontal = align == 0 ? Qt::AlignLeft : (align == 2 ? Qt::AlignRight : Qt::AlignHCenter);
    return horizontal | Qt::AlignVCenter;
}

// Cells may carry text from the room: their markup is laid out without
// loading anything named in it (no file or network images).
class QtCellDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};
} // namespace

// ---- model ----

QtTableDataModel::QtTableDataModel(CGrid* grid) : m_grid(grid) {}

int QtTableDataModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    IGridEvents* sink = m_grid->eventProcessor();
    return sink == nullptr ? 0 : std::max(0, sink->gridRowCount(m_grid));
}

int QtTableDataModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_grid->columns().size());
}

QVariant QtTableDataModel::data(const QModelIndex& index, int role) const
{
    IGridEvents* sink = m_grid->eventProcessor();
    const auto& columns = m_grid->columns();
    if (sink == nullptr || !index.isValid() || index.column() >= static_cast<int>(columns.size()))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    const CGridColumn& col = columns[static_cast<size_t>(column)];
    // Only the roles the view paints ask for the row count, so cells pay
    // for one count per query rather than per role the view merely probes.
    switch (role)
    {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::UserRole:
    case Qt::UserRole + 1:
        if (row >= sink->gridRowCount(m_grid))
            return QVariant();
        break;
    default:
        return QVariant();
    }
    switch (role)
    {
    case Qt::DisplayRole:
        return toQString(sink->gridRowColData(m_grid, row, col.id))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
    case Qt::ToolTipRole:
        return toQString(sink->gridRowColToolTip(m_grid, row, col.id));
    case Qt::FontRole:
    {
        CFont f(m_grid->font());
        f.setBold(col.bold);
        return sink->gridRowColFont(m_grid, row, column, f).qfont();
    }
    case Qt::TextAlignmentRole:
        return qtAlignmentOf(col.align);
    case Qt::BackgroundRole:
    {
        const uint32_t color = sink->gridRowColBkColor(m_grid, row, column, 0);
        if ((color >> 24) == 0)
            return QVariant();
        return QBrush(packedToQColor(color));
    }
    case Qt::ForegroundRole:
        return QBrush(packedToQColor(sink->gridRowColTextColor(m_grid, row, column, col.textColor)));
    case Qt::UserRole:
        return col.iconsAlign;
    case Qt::UserRole + 1:
    {
        QVariantList list;
        for (const CGridIcon& icon : sink->gridRowColIcons(m_grid, row, col.id))
            list.append(QVariant(QStringList{toQString(icon.name), toQString(icon.text)}));
        return list;
    }
    default:
        return QVariant();
    }
}

QVariant QtTableDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const auto& columns = m_grid->columns();
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns.size()))
        return QVariant();
    const CGridColumn& col = columns[static_cast<size_t>(section)];
    switch (role)
    {
    case Qt::DisplayRole:
        return toQString(col.title);
    case Qt::ToolTipRole:
    {
        IGridEvents* sink = m_grid->eventProcessor();
        return sink == nullptr ? QVariant() : toQString(sink->gridColumnToolTip(m_grid, col.id));
    }
    case Qt::TextAlignmentRole:
        return qtAlignmentOf(col.align);
    case Qt::ForegroundRole:
        return QBrush(packedToQColor(m_grid->headerFont().color()));
    case Qt::SizeHintRole:
        return QSize(col.width, 2 * pointsToPixels(m_grid->headerFont().pointSize()));
    default:
        return QVariant();
    }
}

void QtTableDataModel::sort(int column, Qt::SortOrder order)
{
    (void)column;
    (void)order;
    if (IGridEvents* sink = m_grid->eventProcessor())
        sink->gridSortRows(m_grid, m_grid->sortColumnId(), m_grid->sortAscending());
    refresh();
}

void QtTableDataModel::refresh()
{
    IGridEvents* sink = m_grid->eventProcessor();
    QtCustomTableView* view = m_grid->view();
    if (sink == nullptr || view == nullptr)
        return;
    sink->gridBeginUpdate(m_grid);
    int keep = m_pendingRow >= 0 ? m_pendingRow : m_grid->getSelectedRow();
    m_pendingRow = -1;
    beginResetModel();
    endResetModel();
    if (!m_columnsSized)
    {
        m_columnsSized = true;
        const auto& columns = m_grid->columns();
        for (size_t i = 0; i < columns.size(); ++i)
            view->horizontalHeader()->resizeSection(static_cast<int>(i), columns[i].width);
    }
    const int rows = rowCount();
    if (sink->gridHasCustomRowHeights(m_grid))
    {
        // Only rows that differ from the default are resized, with the
        // header's updates off, so that a long list stays linear.
        QHeaderView* vertical = view->verticalHeader();
        const int defaultHeight = vertical->defaultSectionSize();
        const bool updates = vertical->updatesEnabled();
        vertical->setUpdatesEnabled(false);
        for (int i = 0; i < rows; ++i)
        {
            const int h = sink->gridRowHeight(m_grid, i, defaultHeight);
            if (h >= 0 && h != defaultHeight)
                vertical->resizeSection(i, h);
        }
        vertical->setUpdatesEnabled(updates);
    }
    const int selected = keep < rows ? keep : rows - 1;
    if (selected >= 0)
        m_grid->setSelectedRow(selected);
    sink->gridSelChanged(m_grid, selected, -1);
    sink->gridEndUpdate(m_grid);
}

void QtTableDataModel::columnAdded(int index)
{
    // The view shows the column from the next reset on.
    if (QtCustomTableView* view = m_grid->view())
    {
        const int width = m_grid->columns()[static_cast<size_t>(index)].width;
        if (index < view->horizontalHeader()->count())
            view->horizontalHeader()->resizeSection(index, width);
    }
}

void QtTableDataModel::columnChanged(int index)
{
    columnAdded(index);
    emit headerDataChanged(Qt::Horizontal, index, index);
}

// ---- table view ----

QtCustomTableView::QtCustomTableView(CGrid* grid, QWidget* parent) : QTableView(parent), m_grid(grid) {}

void QtCustomTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (model == nullptr)
        return;
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &QtCustomTableView::onSortIndicatorChanged, Qt::UniqueConnection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QtCustomTableView::onSelectionChanged, Qt::UniqueConnection);
    connect(this, &QAbstractItemView::clicked, this, &QtCustomTableView::onClicked, Qt::UniqueConnection);
    connect(this, &QAbstractItemView::doubleClicked, this, &QtCustomTableView::onDoubleClicked,
            Qt::UniqueConnection);
}

void QtCustomTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        viewport()->update(visualRect(index));
}

void QtCustomTableView::onSortIndicatorChanged(int section, Qt::SortOrder order)
{
    m_grid->sortIndicatorChanged(section, order == Qt::AscendingOrder);
}

void QtCustomTableView::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    const int newRow = selected.indexes().isEmpty() ? -1 : selected.indexes().first().row();
    const int oldRow = deselected.indexes().isEmpty() ? -1 : deselected.indexes().first().row();
    if (newRow == oldRow)
        return;
    if (IGridEvents* sink = m_grid->eventProcessor())
        sink->gridSelChanged(m_grid, newRow, oldRow);
}

void QtCustomTableView::onClicked(const QModelIndex& index)
{
    IGridEvents* sink = m_grid->eventProcessor();
    if (sink == nullptr || !index.isValid())
        return;
    const QRect cell = visualRect(index);
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    CPoint pos(0, 0);
    if (cell.contains(mouse))
        pos = CPoint(mouse.x() - cell.left(), mouse.y() - cell.top());
    sink->gridCellClicked(m_grid, index.row(), index.column(), pos);
}

void QtCustomTableView::onDoubleClicked(const QModelIndex& index)
{
    if (IGridEvents* sink = m_grid->eventProcessor(); sink != nullptr && index.isValid())
        sink->gridCellDblClicked(m_grid, index.row(), index.column());
}

// ---- header ----

QtCustomHeaderView::QtCustomHeaderView(QWidget* parent, CGrid* grid)
    : QHeaderView(Qt::Horizontal, parent), m_grid(grid)
{
    setSectionsClickable(false);
}

void QtCustomHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const CImage& background = m_grid->headerBkgnd();
    const CImageMatrix& faces = m_grid->headerFaces();
    const CImageMatrix& sorts = m_grid->sortIndicatorImages();
    const CImageMatrix& seps = m_grid->sectionSep();
    const auto& columns = m_grid->columns();
    if (background.isNull() || faces.isEmpty() || sorts.isEmpty() || seps.isEmpty() || logicalIndex < 0 ||
        logicalIndex >= static_cast<int>(columns.size()))
    {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    painter->setFont(font());
    painter->setPen(packedToQColor(m_grid->headerFont().color()));
    const QString text =
        model() != nullptr ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    const int padding = m_grid->headerTextPadding();
    QRect box = rect;
    if (padding != -1)
        box.adjust(padding, 0, -padding, 0);
    const int align = columns[static_cast<size_t>(logicalIndex)].align;
    int flags = Qt::AlignVCenter;
    if (align == 1)
        flags |= Qt::AlignHCenter;
    else if (align == 2)
        flags |= Qt::AlignRight;
    else
    {
        flags |= Qt::AlignLeft;
        if (padding == -1)
            box.setLeft(box.left() + 4);
    }
    const bool indicator = isSortIndicatorShown();
    const int faceColumn = faces.cols() < 2 ? 0 : logicalIndex;
    if (indicator && logicalIndex == m_pressedSection && faces.rows() > 0)
        faces.imageAt(faceColumn, 0).draw(*painter, CPosition(rect));
    else if (indicator && logicalIndex == m_hoveredSection && faces.rows() > 1)
        faces.imageAt(faceColumn, 1).draw(*painter, CPosition(rect));
    else
        background.draw(*painter, CPosition(rect));

    const QFontMetrics metrics(font());
    int available = metrics.horizontalAdvance(text) + metrics.horizontalAdvance(QLatin1Char(' '));
    if (indicator && logicalIndex == sortIndicatorSection())
    {
        const int sortRow = sortIndicatorOrder() == Qt::AscendingOrder ? 0 : 1;
        const CImage& image = sorts.imageAt(0, std::min(sortRow, sorts.rows() - 1));
        const int w = image.width();
        available = std::min(available, box.width() - 2 * w);
        const int top = rect.top() + (rect.height() - image.height()) / 2;
        int left = 0;
        if ((flags & Qt::AlignHCenter) != 0)
            left = box.left() + (box.width() + available) / 2 + w;
        else if ((flags & Qt::AlignRight) != 0)
        {
            box.setLeft(box.right() + 1 - available);
            left = box.right() + 1 - available - 2 * w;
        }
        else
        {
            box.setWidth(available);
            left = box.left() + available + w;
        }
        image.draw(*painter, CPoint(left, top));
    }
    painter->drawText(box, flags, metrics.elidedText(text, Qt::ElideRight, std::max(0, available)));

    const CImage& sep = seps.imageAt(0, 0);
    const int sections = count();
    const int visual = visualIndex(logicalIndex);
    if (sections > 0 && !sep.isNull())
    {
        const int top = rect.top() + (rect.height() - sep.height()) / 2;
        const QPixmap& pixmap = sep.pixmap();
        if (sep.width() < 2)
        {
            if (visual < sections - 1)
                painter->drawPixmap(QRect(rect.right() + 1 - sep.width(), top, sep.width(), sep.height()),
                                    pixmap);
        }
        else
        {
            const int half = sep.width() / 2;
            const double ratio = pixmap.devicePixelRatio();
            if (visual < sections - 1)
                painter->drawPixmap(QRect(rect.right() + 1 - half, top, half, sep.height()), pixmap,
                                    QRectF(0, 0, half * ratio, sep.height() * ratio));
            if (visual > 0)
                painter->drawPixmap(
                    QRect(rect.left(), top, sep.width() - half, sep.height()), pixmap,
                    QRectF(half * ratio, 0, (sep.width() - half) * ratio, sep.height() * ratio));
        }
    }
    painter->restore();
}

void QtCustomHeaderView::mousePressEvent(QMouseEvent* event)
{
    m_pressedSection = logicalIndexAt(event->pos());
    QHeaderView::mousePressEvent(event);
    if (m_pressedSection >= 0)
        updateSection(m_pressedSection);
    grabMouseOnPress(viewport(), m_mouseGrabbed);
}

void QtCustomHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    releaseMouseGrab(viewport(), m_mouseGrabbed);
    const int section = logicalIndexAt(event->pos());
    if (m_pressedSection >= 0 && section == m_pressedSection && event->button() == Qt::LeftButton &&
        isSortIndicatorShown())
    {
        const int left = sectionViewportPosition(section);
        const int right = left + sectionSize(section);
        const int x = event->pos().x();
        if (x > left + 4 && x < right - 4)
        {
            const Qt::SortOrder order =
                sortIndicatorSection() == section && sortIndicatorOrder() == Qt::AscendingOrder
                    ? Qt::DescendingOrder
                    : Qt::AscendingOrder;
            setSortIndicator(section, order);
        }
    }
    QHeaderView::mouseReleaseEvent(event);
    const int pressed = m_pressedSection;
    m_pressedSection = -1;
    if (pressed >= 0)
        updateSection(pressed);
}

void QtCustomHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    m_hoveredSection = logicalIndexAt(event->pos());
    QHeaderView::mouseMoveEvent(event);
}

void QtCustomHeaderView::leaveEvent(QEvent* event)
{
    m_hoveredSection = -1;
    QWidget::leaveEvent(event);
}

// ---- cell delegate ----

QtCustomLabelForColumnItemDelegate::QtCustomLabelForColumnItemDelegate(CGrid* grid)
    : QItemDelegate(grid->view()), m_grid(grid)
{
}

std::vector<QtCustomLabelForColumnItemDelegate::PlacedIcon>
QtCustomLabelForColumnItemDelegate::cellIcons(const QRect& cell, const QModelIndex& index) const
{
    std::vector<PlacedIcon> placed;
    IGridEvents* sink = m_grid->eventProcessor();
    const auto& columns = m_grid->columns();
    if (sink == nullptr || index.column() >= static_cast<int>(columns.size()))
        return placed;
    const CStringUtf8& columnId = columns[static_cast<size_t>(index.column())].id;
    const QVariantList pairs = index.data(Qt::UserRole + 1).toList();
    const int alignment = index.data(Qt::UserRole).toInt();
    const int space = m_grid->spaceBetweenIcons();
    int offset = 0;
    for (const QVariant& pair : pairs)
    {
        const QStringList entry = pair.toStringList();
        if (entry.size() < 2 || entry[0].isEmpty())
            continue;
        const CStringUtf8 name = fromQString(entry[0]);
        CGridIcon icon = m_grid->findIcon(name);
        const CStringUtf8 defaultText = icon.text;
        icon.name = name;
        sink->gridRowColIconCustomize(m_grid, index.row(), columnId, icon);
        icon.text = entry[1].isEmpty() ? defaultText : fromQString(entry[1]);
        QRect rect;
        if (icon.image)
        {
            const int w = icon.image->width();
            const int h = icon.image->height();
            const int top = (cell.top() + cell.bottom()) / 2 - h / 2;
            int left = 0;
            if (alignment == 1)
                left = cell.left() + (cell.width() - w) / 2;
            else if (alignment == 0)
                left = cell.left() + offset + space;
            else
                left = cell.right() - w - offset - space;
            rect = QRect(left, top, w, h);
            offset += w + space;
        }
        placed.push_back({icon, rect});
    }
    return placed;
}

void QtCustomLabelForColumnItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    if (!m_grid->isWindow())
    {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    if (selected)
    {
        if (m_grid->rowSelectionColor() != 0)
            opt.palette.setBrush(QPalette::Highlight, packedToQColor(m_grid->rowSelectionColor()));
        if (m_grid->rowSelectionTextColor() != 0)
            opt.palette.setBrush(QPalette::HighlightedText, packedToQColor(m_grid->rowSelectionTextColor()));
    }
    const QBrush highlight = opt.palette.brush(QPalette::Highlight);
    if (m_grid->hasColumnImages())
    {
        const std::shared_ptr<CImage> image = m_grid->columnBackgroundImage(index.column());
        if (selected)
            painter->fillRect(opt.rect, highlight);
        else if (image && !image->isNull())
            image->draw(*painter, CPosition(opt.rect));
        else
            painter->fillRect(opt.rect, Qt::white);
    }
    else
    {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid())
            painter->fillRect(opt.rect, background.value<QBrush>());
        else if (index.row() % 2 == 1 && m_grid->oddRowColorSet())
            painter->fillRect(opt.rect, packedToQColor(m_grid->oddRowColorValue()));
        else if (index.row() % 2 == 0 && m_grid->evenRowColorSet())
            painter->fillRect(opt.rect, packedToQColor(m_grid->evenRowColorValue()));
    }

    QStyleOptionViewItem textOption(opt);
    const int padding = m_grid->cellTextPadding();
    if (padding != -1)
    {
        if (selected)
            painter->fillRect(opt.rect, highlight);
        textOption.rect.adjust(padding, 0, -padding, 0);
    }
    textOption.state &= ~QStyle::State_HasFocus;

    const QString text = index.data(Qt::DisplayRole).toString();
    if (looksLikeMarkup(text))
    {
        QtCellDocument document;
        document.setHtml(text);
        if (selected)
            document.setPlainText(document.toPlainText());
        document.setDefaultFont(index.data(Qt::FontRole).value<QFont>());
        QColor color;
        if (selected)
        {
            if ((opt.state & QStyle::State_Active) != 0)
                color = opt.palette.color(QPalette::HighlightedText);
            else
                color = opt.palette.color(QPalette::WindowText);
            if (padding == -1)
                painter->fillRect(opt.rect, highlight);
        }
        else
        {
            const QVariant foreground = index.data(Qt::ForegroundRole);
            if (foreground.isValid())
                color = foreground.value<QBrush>().color();
        }
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setBrush(QPalette::Text, color);
        painter->save();
        QRectF bounds;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            bounds = bounds.united(document.documentLayout()->blockBoundingRect(block));
        const int w = qRound(bounds.width());
        const int h = qRound(bounds.height());
        QRect box = textOption.rect;
        const int margin = static_cast<int>(document.documentMargin());
        box.adjust(0, -margin, 0, -margin);
        const QVariant alignVariant = index.data(Qt::TextAlignmentRole);
        if (alignVariant.isValid())
        {
            const int align = alignVariant.toInt();
            if ((align & Qt::AlignTop) == 0)
                box.setTop((align & Qt::AlignVCenter) != 0 ? box.top() + (box.height() - h) / 2
                                                           : box.bottom() - h);
            if ((align & Qt::AlignLeft) == 0)
                box.setLeft((align & Qt::AlignHCenter) != 0 ? box.left() + (box.width() - w) / 2
                                                            : box.right() - w);
        }
        painter->translate(box.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), box.size()), Qt::ReplaceClip);
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }
    else
    {
        QItemDelegate::paint(painter, textOption, index);
    }

    for (const PlacedIcon& placed : cellIcons(opt.rect, index))
    {
        if (placed.icon.image && !placed.icon.image->isNull())
            placed.icon.image->draw(*painter, CPosition(placed.rect));
    }

    if (index.row() > 0 && m_grid->rowBorderLineColor() != 0)
    {
        painter->save();
        painter->setPen(packedToQColor(m_grid->rowBorderLineColor()));
        painter->drawLine(opt.rect.topLeft(), opt.rect.topRight());
        painter->restore();
    }
}

void QtCustomLabelForColumnItemDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                                                   const QRect& rect) const
{
    if (m_grid->drawsFocus())
        QItemDelegate::drawFocus(painter, option, rect);
}

bool QtCustomLabelForColumnItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                   const QStyleOptionViewItem& option,
                                                   const QModelIndex& index)
{
    if (m_grid->isWindow() && event != nullptr)
    {
        for (const PlacedIcon& placed : cellIcons(option.rect, index))
        {
            if (!placed.icon.image || placed.icon.image->isNull() || !placed.rect.contains(event->pos()))
                continue;
            if (placed.icon.text.isEmpty())
                break;
            QToolTip::showText(event->globalPos(), toQString(placed.icon.text), view);
            event->ignore();
            return true;
        }
    }
    if (event != nullptr)
        event->ignore();
    return QItemDelegate::helpEvent(event, view, option, index);
}

} // namespace Zavez::scl
