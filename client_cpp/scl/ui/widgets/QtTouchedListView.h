#pragma once

// The graphics-view list of a Widgets touched list: a scene with a header
// line, a content item that scrolls, one item per cell under it, and an
// optional background picture. Cells ask the owner for their content only
// when they are painted, so only visible cells are asked; a rebuild asks for
// counts and layout names alone.

#include <QGraphicsObject>
#include <QGraphicsView>
#include <QPointer>

#include <vector>

class QGraphicsPixmapItem;

namespace Zavez::scl
{

class CWidgetTouchedListView;
class QtTouchedListView;

// A cell or header cell: a rectangle the view places, painted from the
// owner's answers.
class QtTouchedListViewItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit QtTouchedListViewItem(QtTouchedListView* view, QGraphicsItem* parent = nullptr);

    void setGeometry(const QRectF& rect);
    QRectF boundingRect() const override;

protected:
    QtTouchedListView* m_view;
    QSizeF m_size;
};

class QtTouchedListViewCell : public QtTouchedListViewItem
{
    Q_OBJECT
    Q_PROPERTY(qreal selectionOpacity READ selectionOpacity WRITE setSelectionOpacity)

public:
    QtTouchedListViewCell(QtTouchedListView* view, int index, QGraphicsItem* parent);

    int index() const { return m_index; }
    qreal selectionOpacity() const { return m_selectionOpacity; }
    void setSelectionOpacity(qreal opacity);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int m_index;
    qreal m_selectionOpacity = 1.0;
};

class QtTouchedListViewHeaderCell : public QtTouchedListViewItem
{
    Q_OBJECT

public:
    QtTouchedListViewHeaderCell(QtTouchedListView* view, int column);

    int column() const { return m_column; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int m_column;
};

// The item every cell sits in; its position is the scroll offset.
class QtTouchedListViewPort : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit QtTouchedListViewPort(QtTouchedListView* view);

    QRectF boundingRect() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    QtTouchedListView* m_view;
};

class QtTouchedListView : public QGraphicsView
{
    Q_OBJECT

public:
    struct SLine
    {
        int top = 0;
        int height = 0;
    };

    QtTouchedListView(CWidgetTouchedListView* list, QWidget* parent);
    ~QtTouchedListView() override;

    CWidgetTouchedListView* list() const { return m_list; }
    // The list lets go of the view before its window is destroyed.
    void detach() { m_list = nullptr; }

    int selectedIndex() const { return m_selectedIndex; }
    // Selects the cell silently (-1 selects none).
    void selectCell(int index);
    // Fades the selected cells out, then clears them; postSelectedIndex is
    // selected silently afterwards, once.
    void clearCellsSelectionAnimated(int postSelectedIndex);
    void scrollToTop();
    // Rebuilds lines and cells from the owner's answers; row is the first
    // changed row (-1 for all).
    void relayout(int row);
    void createBackgroundItem();
    void deleteBackgroundItem();
    void updateBackgroundItem();
    void invalidateScene();
    void updateScene();

    int cellCount() const { return m_cellCount; }
    int columnCount() const { return m_columnCount; }
    const std::vector<SLine>& lines() const { return m_lines; }
    int headerHeight() const;
    QtTouchedListViewPort* contentItem() const { return m_content; }
    QGraphicsPixmapItem* backgroundItem() const { return m_background; }
    QtTouchedListViewCell* cellItem(int index) const;
    bool isCellSelected(int index) const;

public slots:
    // Clears every selected cell silently; then selects a pending
    // post-selected index, or tells the owner the selection went away.
    void clearCellsSelection();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRectF cellRect(int index) const;
    void layoutHeader();
    void moveContent(qreal dx, qreal dy);

    CWidgetTouchedListView* m_list;
    QGraphicsScene* m_scene;
    // Sits below the header; holds the content item.
    QtTouchedListViewPort* m_listObject;
    QtTouchedListViewPort* m_content;
    QGraphicsPixmapItem* m_background = nullptr;
    std::vector<QtTouchedListViewCell*> m_cells;
    std::vector<QtTouchedListViewHeaderCell*> m_headerCells;
    std::vector<SLine> m_lines;
    int m_cellCount = 0;
    int m_columnCount = 1;
    int m_selectedIndex = -1;
    int m_postSelectedIndex = -1;
    QSize m_contentSize;
};

} // namespace Zavez::scl
