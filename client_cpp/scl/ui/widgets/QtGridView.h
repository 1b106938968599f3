#pragma once

// The Qt classes under CGrid: a table model that owns no rows and asks the
// grid's sink for each cell, the table view that turns selection, clicks and
// sort changes into sink calls, the header painted from the skin's images
// with its own click-to-sort, and the cell delegate (row colours, markup,
// icons and their tool tips).

#include "scl/ui/widgets/Grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemDelegate>
#include <QTableView>

namespace Zavez::scl
{

class QtTableDataModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit QtTableDataModel(CGrid* grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The refill: begin update, reset, widths once, custom heights, the
    // selection restored and clamped, gridSelChanged (row, -1), end update.
    void refresh();
    void setPendingRow(int row) { m_pendingRow = row; }
    void columnAdded(int index);
    void columnChanged(int index);

private:
    CGrid* m_grid;
    bool m_columnsSized = false;
    int m_pendingRow = -1;
};

class QtCustomTableView : public QTableView
{
    Q_OBJECT

public:
    QtCustomTableView(CGrid* grid, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void onSortIndicatorChanged(int section, Qt::SortOrder order);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onClicked(const QModelIndex& index);
    void onDoubleClicked(const QModelIndex& index);

private:
    CGrid* m_grid;
};

class QtCustomHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    QtCustomHeaderView(QWidget* parent, CGrid* grid);

    int hoveredSection() const { return m_hoveredSection; }
    int pressedSection() const { return m_pressedSection; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CGrid* m_grid;
    int m_hoveredSection = -1;
    int m_pressedSection = -1;
    bool m_mouseGrabbed = false;
};

class QtCustomLabelForColumnItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit QtCustomLabelForColumnItemDelegate(CGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The icons of a cell completed from the grid's icon table (after the
    // sink's customising) with their rectangles in the cell.
    struct PlacedIcon
    {
        CGridIcon icon;
        QRect rect;
    };
    std::vector<PlacedIcon> cellIcons(const QRect& cell, const QModelIndex& index) const;

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;

private:
    CGrid* m_grid;
};

} // namespace Zavez::scl
