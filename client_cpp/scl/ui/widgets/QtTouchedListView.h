#pragma once

// The graphics-view list of a Widgets touched list: a scene with a header
// row, a scroll object that a QScroller drives, a content item that moves
// under it, one item per cell under that, two fading overlay bars and an
// optional background picture. Cells ask the owner for their content only
// when they are painted, so only visible cells are asked; a reload asks for
// counts and layout names alone.

#include "scl/ui/TouchedListView.h"

#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPointer>
#include <QScroller>

#include <vector>

class QGraphicsPixmapItem;
class QPropertyAnimation;

namespace Zavez::scl
{

class CWidgetTouchedListView;
class QtTouchedListView;

// One cell of the list, child of the content item; it knows its view, the
// name of its layout and its cell index, and asks the owner for its data on
// every paint.
class QtTouchedListViewCell : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(qreal selectionOpacity READ selectionOpacity WRITE setSelectionOpacity)

public:
    QtTouchedListViewCell(const hol::base::CStringUtf8& name, int index, QGraphicsItem* parent,
                          QtTouchedListView* view);
    ~QtTouchedListViewCell() override;

    const hol::base::CStringUtf8& name() const { return m_name; }
    int index() const { return m_index; }
    int row() const;
    int column() const;
    bool isTouched() const { return m_touched; }
    bool isKilled() const { return m_killed; }
    bool isAnimating() const { return m_animating; }
    qreal selectionOpacity() const { return m_selectionOpacity; }
    void setSelectionOpacity(qreal opacity);
    QGraphicsProxyWidget* embeddedProxy() const { return m_proxy; }

    // Points the item at cell index: layout name, z value, position, data
    // and embedded window. place false leaves the position to an animation.
    void retarget(int index, bool place = true);
    void markKilled() { m_killed = true; }
    void setAnimating(bool animating) { m_animating = animating; }

    virtual void updatePosition();
    // Where updatePosition puts the item.
    virtual QPointF targetPosition() const;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int cellWidth(int column) const;
    // The record the owner fills: sub-cells preset from the layout, the
    // fill colour of the state; a killed cell gives its cached data.
    void prepareData(CTouchedListViewCellData& data);
    void setEmbeddedWindow(IWindow* window);
    void removeEmbeddedWidget();
    void click(const QPointF& point);
    void startTouch();
    void clearTouched(bool deselect);

public slots:
    void kill();
    void animationFinished();
    void makeTouched();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}

    QtTouchedListView* m_view;
    hol::base::CStringUtf8 m_name;
    int m_index;

private:
    bool m_touched = false;
    qreal m_selectionOpacity = 1.0;
    CTouchedListViewCellData m_cached;
    QPointer<QGraphicsProxyWidget> m_proxy;
    bool m_killed = false;
    bool m_animating = false;
};

// A cell of the header row, directly in the scene; its index is its column.
class QtTouchedListViewHeaderCell : public QtTouchedListViewCell
{
    Q_OBJECT

public:
    QtTouchedListViewHeaderCell(const hol::base::CStringUtf8& name, int column, QtTouchedListView* view);

    void setColumn(int column) { m_index = column; }
    QPointF targetPosition() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The item every cell sits in; its position is the scroll offset.
class QtTouchedListViewPort : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit QtTouchedListViewPort(QtTouchedListView* view, QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    QtTouchedListView* m_view;
};

// A thin overlay bar that shows where the content stands and fades out.
class QtTouchedListScrollBar : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(qreal barOpacity READ barOpacity WRITE setBarOpacity)

public:
    static constexpr int kThickness = 7;

    QtTouchedListScrollBar(QtTouchedListView* view, bool vertical);

    bool isVertical() const { return m_vertical; }
    qreal barOpacity() const { return m_barOpacity; }
    void setBarOpacity(qreal opacity);
    // The thumb's start and length along the bar; length 0 when nothing is
    // drawn (the content fits).
    void thumb(qreal& start, qreal& length) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    qreal m_barOpacity = 0.0;
    QtTouchedListView* m_view;
    bool m_vertical;
};

// The scroll object: covers the view below the header, clips the content
// item to itself, is the QScroller's target, turns presses into touches
// and clicks, handles the wheel and fades the bars.
class QtTouchedListObject : public QGraphicsObject
{
    Q_OBJECT

public:
    // The overshoot of a scroll event that the platform scroll bars caused.
    static constexpr qreal kSystemScrollOvershoot = -777;

    QtTouchedListObject(QtTouchedListView* view, bool touch);
    ~QtTouchedListObject() override;

    QtTouchedListViewPort* contentItem() const { return m_content; }
    QtTouchedListViewCell* touchedCell() const { return m_touchedCell; }
    QPropertyAnimation* verticalFade() const { return m_verticalFade; }
    QPropertyAnimation* horizontalFade() const { return m_horizontalFade; }

    // Brings the cell items in line with the view's counts after the view
    // rebuilt its rows; changedRow (-1 for none) animates a single column.
    void reloadCells(int changedRow);
    void revealScrollBars(bool vertical, bool horizontal);
    QPropertyAnimation* startScrollBarFade(QtTouchedListScrollBar* bar);
    bool isAnyCellAnimating() const;
    // The live cells (killed ones left out) by cell index.
    std::vector<QtTouchedListViewCell*> sortedCells() const;

    QRectF boundingRect() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    bool event(QEvent* event) override;

public slots:
    void scrollerStateChanged(QScroller::State state);
    void setupScroller();
    void releaseScroller();
    void onScrollBarFadeAnimationFinished();

protected:
    bool sceneEvent(QEvent* event) override;

private:
    bool handleWheel(int delta);
    bool handleTapAndHold(QEvent* event);
    void forgetTouch(bool deselect);
    QtTouchedListViewCell* newCell(int index);

    QtTouchedListView* m_view;
    QtTouchedListViewPort* m_content;
    bool m_touch;
    QPointF m_pressPoint;
    // Guarded: a reload may delete the cell under a finger.
    QPointer<QtTouchedListViewCell> m_touchedCell;
    QPropertyAnimation* m_verticalFade = nullptr;
    QPropertyAnimation* m_horizontalFade = nullptr;
    bool m_scrollerConnected = false;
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
    void setSelectedIndex(int index);
    void clearSelection();
    // Fades the selected cells out, then clears them and selects post (when
    // 0 or more) silently, once.
    void clearSelectionAnimated(int post);
    void clearSelectionDelayed();
    void scrollToTop();
    // Rebuilds rows, cells and header from the owner's answers; row is the
    // row after which rows changed (-1 for a plain reload).
    void reload(int row);
    void createBackground();
    void removeBackground();
    void updateBackground();
    void invalidateScene();
    void updateScene();

    int cellCount() const { return m_cellCount; }
    int columnCount() const { return m_columnCount; }
    int contentWidth() const { return m_contentWidth; }
    int contentHeight() const { return m_contentHeight; }
    const std::vector<SLine>& lines() const { return m_lines; }
    int headerHeight() const;
    QtTouchedListObject* listObject() const { return m_listObject; }
    QtTouchedListViewPort* contentItem() const;
    QtTouchedListScrollBar* verticalBar() const { return m_verticalBar; }
    QtTouchedListScrollBar* horizontalBar() const { return m_horizontalBar; }
    QGraphicsPixmapItem* backgroundItem() const { return m_background; }
    const std::vector<QtTouchedListViewHeaderCell*>& headerCells() const { return m_headerCells; }
    // The live cell of that index, or null.
    QtTouchedListViewCell* cellItem(int index) const;
    bool isCellSelected(int index) const;
    // Where the pointer last was over the view, in global coordinates.
    QPoint pointerPosition() const;

public slots:
    // Clears every selected cell silently; then selects a pending
    // post-selected index (once), or tells the owner the selection went.
    void clearCellsSelection();
    void restoreCellSelection();
    void updateSystemScrollBar();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void reloadHeader();

    CWidgetTouchedListView* m_list;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    std::vector<SLine> m_lines;
    int m_cellCount = 0;
    int m_columnCount = 1;
    int m_selectedIndex = -1;
    QGraphicsScene* m_scene;
    QGraphicsPixmapItem* m_background = nullptr;
    QtTouchedListObject* m_listObject = nullptr;
    QtTouchedListScrollBar* m_verticalBar = nullptr;
    QtTouchedListScrollBar* m_horizontalBar = nullptr;
    std::vector<QtTouchedListViewHeaderCell*> m_headerCells;
    QPoint m_pointer;
    bool m_pointerKnown = false;
};

} // namespace Zavez::scl
