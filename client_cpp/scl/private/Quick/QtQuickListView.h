#pragma once

// The Qt Quick touch list: the QML host of a touched list view, its
// data-less model, and the widget that shows the same list inside a Qt
// Widgets form. The host makes the QML item "QtQuickListView" of the SCL
// module, keeps the selection and one timer for every delayed action, and
// fills each cell from the list's cell layouts and its owner's answers
// (ITouchedListViewEvents) when QML makes or the host refreshes it.
// Texts go to QML as the owner gives them: markup shows as rich text, so an
// owner that shows a server's text escapes it first. GUI thread only.

#include "scl/base/Position.h"
#include "scl/private/Quick/QtQuickControl.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickWidget>
#include <QTimer>

namespace Zavez::scl
{

class CFont;
class CImage;
class ITouchedListView;
class ITouchedListViewEvents;

// One model row is one delegate row: cellsCount cells in rows of
// columnCount. The rows carry no data; the delegates use their index only.
class QtQuickListViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit QtQuickListViewModel(ITouchedListView* list);

    // The owner's column count, at least 1.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // cellsCount / columns rounded up; 0 before the first reload.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int cellsCount() const { return m_cellsCount; }
    // A new count between beginReset and endReset of the list.
    void setCellsCount(int count) { m_cellsCount = count; }
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

private:
    ITouchedListView* m_list;
    int m_cellsCount = -1;
};

class QtQuickListView : public QtQuickControl
{
    Q_OBJECT

public:
    // Timer actions ("sclType" of the timer).
    enum TimerAction
    {
        kDelayedClear = 1,
        kPressHighlight = 2,
        kClickReport = 3,
        kHeaderClick = 4
    };

    explicit QtQuickListView(ITouchedListView* list);
    ~QtQuickListView() override;

    bool createItem(QObject* parent) override;
    void updateItem() override { refreshVisibleCells(); }

    // Asks the owner for the count again; a new count or direction rebuilds
    // the rows (keeping the scroll position where it still fits), else the
    // visible cells are prepared again.
    void reloadData();
    void refreshVisibleCells();
    void scrollToTop();
    void updateBackgroundImage();
    void clearBackgroundImage();

    ITouchedListView* list() const { return m_list; }
    // The QML list element ("listView") of the item; null without one.
    QQuickItem* listViewItem() const;
    QtQuickListViewModel* listModel();
    const QTimer& timer() const { return m_timer; }
    int columns() const;
    static int cellIndex(int row, int subCell, int columns) { return subCell + row * columns; }

    // What a cell or header cell shows: the rectangle used, empty when
    // nothing is shown. An image the item already shows (same pixmap) is
    // not stored or fetched again.
    CPosition applyCellImage(const hol::base::CStringUtf8& keyText, int row, int subCell, const CImage& image,
                             const CPosition& rect, QQuickItem* imageItem);
    CPosition applyCellText(QQuickItem* textItem, const hol::base::CStringUtf8& text, const CFont& font,
                            uint32_t color, const CPosition& rect);

public slots:
    void onTimerFired();

public:
    Q_INVOKABLE int selectedIndex() const { return m_selectedIndex; }
    Q_INVOKABLE void setSelectedIndex(int index);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void clearSelectionAnimated(int postSelectedIndex = -1);
    Q_INVOKABLE void clearSelectionDelayed();
    Q_INVOKABLE QObject* model();
    Q_INVOKABLE int rowSubCellsCount(int row);
    Q_INVOKABLE int colSubCellsCount(int row);
    Q_INVOKABLE int cellDataItemsCount(int row, int subCell);
    Q_INVOKABLE int headerCellsCount();
    Q_INVOKABLE int headerCellDataItemsCount(int index);
    Q_INVOKABLE QString prepareCell(QQuickItem* cell, int row, int subCell);
    Q_INVOKABLE QString prepareHeaderCell(QQuickItem* headerCell, int index, bool pressed);
    Q_INVOKABLE void generateRefreshEvent();
    Q_INVOKABLE void onCellPressed(QQuickItem* cell, qreal x, qreal y, int row, int subCell);
    Q_INVOKABLE void onCellClicked(QQuickItem* cell, qreal x, qreal y, int row, int subCell);
    Q_INVOKABLE bool onCellTapAndHold(QQuickItem* cell, qreal x, qreal y, int row, int subCell);
    Q_INVOKABLE void onHeaderCellClicked(QQuickItem* headerCell, int index);
    Q_INVOKABLE void onScrollingStarted();
    Q_INVOKABLE void onScrollingEnded();

private:
    ITouchedListViewEvents* events() const;
    int cellsCount() const;
    int subCellsInRow(int row);
    QQuickItem* headerItem() const;
    void prepareRowCells(int row, QQuickItem* rowItem);
    // The rectangle scaled by the form's resize rule where the skin left a
    // side open.
    void scaleOpenSides(CPosition& rect, const CPosition& given) const;
    void startTimer(int action, int interval);

    ITouchedListView* m_list;
    QPointer<QtQuickListViewModel> m_model;
    int m_selectedIndex = -1;
    QTimer m_timer;
};

// A Quick list inside a Qt Widgets form: a QQuickWidget on the process's
// one QML engine (so that the item's context, host and image provider live
// where the item does) showing the host's item.
class QtQuickListViewWidget : public QQuickWidget, public IQuickListHost
{
    Q_OBJECT

public:
    QtQuickListViewWidget(CWidgetTouchedListView* list, QWidget* parent);
    ~QtQuickListViewWidget() override;

    QtQuickListView& listView() { return m_listView; }

    QWidget* hostWidget() override { return this; }
    QObject* listObject() override;
    int selectedIndex() const override { return m_listView.selectedIndex(); }
    void setSelectedIndex(int index) override { m_listView.setSelectedIndex(index); }
    void clearSelection() override { m_listView.clearSelection(); }
    void clearSelectionAnimated(int postSelectedIndex) override
    {
        m_listView.clearSelectionAnimated(postSelectedIndex);
    }
    void clearSelectionDelayed() override { m_listView.clearSelectionDelayed(); }
    void scrollToTop() override { m_listView.scrollToTop(); }
    // The Quick list always reloads every row.
    void refreshItems(int /*row*/) override { m_listView.reloadData(); }
    void updateBackgroundImage() override { m_listView.updateBackgroundImage(); }
    void clearBackgroundImage() override { m_listView.clearBackgroundImage(); }
    void repaint() override { m_listView.refreshVisibleCells(); }

public slots:
    void onStatusChanged(QQuickWidget::Status status);

private:
    QtQuickListView m_listView;
};

} // namespace Zavez::scl
