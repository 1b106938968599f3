#include "scl/private/Quick/QtQuickListView.h"

#include "scl/base/Assert.h"
#include "scl/base/ControlText.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickImageProvider.h"
#include "scl/ui/Control.h"
#include "scl/ui/TouchedListView.h"
#include "scl/ui/Window.h"
#include "scl/ui/quick/QuickTouchedListView.h"
#include "scl/ui/widgets/SkinTextPainter.h"

#include <QDebug>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

const char* const kPropType = "sclType";
const char* const kPropPixmapKey = "pixmapKey";
// ListView.orientation
constexpr int kListHorizontal = 1;
constexpr int kListVertical = 2;
// Flickable.boundsBehavior and boundsMovement
constexpr int kStopAtBounds = 0;
constexpr int kDragAndOvershootBounds = 3;
constexpr int kFollowBoundsBehavior = 1;

qreal realProperty(const QObject* object, const char* name)
{
    return object->property(name).toReal();
}

QQuickItem* itemProperty(const QObject* object, const char* name)
{
    return qvariant_cast<QQuickItem*>(object->property(name));
}

// itemAt (int) of a Repeater; null past its end.
QQuickItem* repeaterItemAt(QObject* repeater, int index)
{
    QQuickItem* result = nullptr;
    if (repeater != nullptr)
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, result), Q_ARG(int, index));
    return result;
}

int repeaterCount(const QObject* repeater)
{
    return repeater != nullptr ? repeater->property("count").toInt() : 0;
}

QObject* directChild(const QObject* parent, const char* name)
{
    return parent != nullptr ? parent->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly)
                             : nullptr;
}

QQuickItem* childItem(const QObject* parent, const char* name)
{
    return qobject_cast<QQuickItem*>(directChild(parent, name));
}

// The data item repeater of a cell or header cell. Its items are what the
// cell's cellItemAt gives, reached without a call into JavaScript: a cell
// is prepared once per sub-cell on every refresh.
QObject* dataItemRepeater(const QQuickItem* cell)
{
    if (QObject* const cells = directChild(cell, "cellItemsRepeater"))
        return cells;
    return directChild(cell, "headerCellDataItemRepeater");
}

void placeItem(QQuickItem* item, const CPosition& rect)
{
    item->setX(rect.left());
    item->setY(rect.top());
    item->setWidth(rect.width);
    item->setHeight(rect.height);
}

int subCellLayoutsOf(const TouchedListSubCellDescs& subCells)
{
    return static_cast<int>(subCells.size());
}

} // namespace

// ---- model

QtQuickListViewModel::QtQuickListViewModel(ITouchedListView* list) : QAbstractListModel(nullptr), m_list(list)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

int QtQuickListViewModel::columnCount(const QModelIndex& /*parent*/) const
{
    if (m_list->m_eventProcessor == nullptr)
        return 1;
    return std::max(1, m_list->m_eventProcessor->listViewColumnsCount(m_list));
}

int QtQuickListViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_cellsCount <= 0)
        return 0;
    const int columns = columnCount();
    return (m_cellsCount + columns - 1) / columns;
}

QVariant QtQuickListViewModel::data(const QModelIndex& /*index*/, int /*role*/) const
{
    return QVariant();
}

// ---- host

QtQuickListView::QtQuickListView(ITouchedListView* list) : QtQuickControl(CTRL(list)), m_list(list)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QtQuickListView::onTimerFired);
}

QtQuickListView::~QtQuickListView()
{
    m_timer.stop();
    // The item goes first: its delegates call back into this host while
    // they are torn down only as long as it is fully alive.
    delete item();
    delete m_model.data();
}

ITouchedListViewEvents* QtQuickListView::events() const
{
    return m_list->m_eventProcessor;
}

QtQuickListViewModel* QtQuickListView::listModel()
{
    if (m_model.isNull())
        m_model = new QtQuickListViewModel(m_list);
    return m_model.data();
}

QObject* QtQuickListView::model()
{
    return listModel();
}

int QtQuickListView::columns() const
{
    if (!m_model.isNull())
        return m_model->columnCount();
    return events() != nullptr ? std::max(1, events()->listViewColumnsCount(m_list)) : 1;
}

int QtQuickListView::cellsCount() const
{
    return m_model.isNull() ? -1 : m_model->cellsCount();
}

QQuickItem* QtQuickListView::listViewItem() const
{
    return childItem(item(), "listView");
}

QQuickItem* QtQuickListView::headerItem() const
{
    QQuickItem* const list = listViewItem();
    return list != nullptr ? itemProperty(list, "headerItem") : nullptr;
}

bool QtQuickListView::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent))
        return false;
    // The model exists before QML binds to it.
    listModel();
    if (!createItemFromComponent(parent))
        return false;
    QQuickItem* const list = listViewItem();
    if (list == nullptr)
    {
        delete item();
        return false;
    }
    updateBackgroundImage();

    list->setClip(true);
    if (events()->listViewHasHeader(m_list))
        QMetaObject::invokeMethod(list, "createHeader");
    QMetaObject::invokeMethod(list, "updateScrollBarsInteractivity", Q_ARG(QVariant, true));
    const QVariant velocity = list->property("maximumFlickVelocity");
    const QVariant factor = list->property("sclVelocityFactor");
    if (velocity.isValid() && factor.isValid())
        list->setProperty("maximumFlickVelocity", velocity.toReal() * factor.toReal());
    list->setProperty("usePullToRefresh", m_list->m_usePullToRefresh);
    return true;
}

void QtQuickListView::reloadData()
{
    ITouchedListViewEvents* const owner = events();
    QQuickItem* const list = listViewItem();
    owner->listViewBeginUpdate(m_list);
    const int count = owner->listViewCellsCount(m_list);
    QtQuickListViewModel* const rows = listModel();
    const int wanted = m_list->m_horizontal ? kListHorizontal : kListVertical;
    const QVariant current = list != nullptr ? list->property("orientation") : QVariant();
    const bool orientationChanges = !current.isValid() || current.toInt() != wanted;

    if (count != rows->cellsCount() || orientationChanges)
    {
        rows->setCellsCount(count);
        const qreal oldX = list != nullptr ? realProperty(list, "contentX") : 0;
        const qreal oldY = list != nullptr ? realProperty(list, "contentY") : 0;
        rows->beginReset();
        if (orientationChanges && list != nullptr)
            list->setProperty("orientation", wanted);
        rows->endReset();
        if (!orientationChanges && list != nullptr)
        {
            // Back to where the list was, but never past the new end; a
            // position above the start (under an overlay header) stays.
            const auto restore = [list](const char* position, qreal old, qreal view, const char* extent)
            {
                const qreal content = std::max(view, realProperty(list, extent));
                const qreal wantedPosition = old + view > content ? content - view : old;
                if (wantedPosition != realProperty(list, position))
                    list->setProperty(position, wantedPosition);
            };
            restore("contentX", oldX, list->width(), "contentWidth");
            restore("contentY", oldY, list->height(), "contentHeight");
        }
    }
    else
    {
        refreshVisibleCells();
    }

    if (list != nullptr)
    {
        if (owner->listViewHasHeader(m_list))
            QMetaObject::invokeMethod(list, "updateHeader");
        const bool vOverflow = !m_list->m_horizontal && list->height() < realProperty(list, "contentHeight");
        const bool hOverflow = m_list->m_horizontal && list->width() < realProperty(list, "contentWidth");
        QMetaObject::invokeMethod(list, "updateScrollBarsPolicy", Q_ARG(QVariant, vOverflow),
                                  Q_ARG(QVariant, hOverflow));
        int bounds = kDragAndOvershootBounds;
        if (m_list->m_orientation == 0)
            bounds = vOverflow || hOverflow ? kDragAndOvershootBounds : kStopAtBounds;
        else if (m_list->m_orientation == 1)
            bounds = kStopAtBounds;
        int movement = kFollowBoundsBehavior;
        if (bounds == kStopAtBounds && m_list->m_usePullToRefresh)
        {
            // The list reports the pull for the indicator, its rows stay.
            bounds = kDragAndOvershootBounds;
            movement = kStopAtBounds;
        }
        list->setProperty("boundsMovement", movement);
        list->setProperty("boundsBehavior", bounds);
    }
    owner->listViewEndUpdate(m_list);
}

void QtQuickListView::refreshVisibleCells()
{
    QQuickItem* const list = listViewItem();
    if (list == nullptr)
        return;
    const int rows = listModel()->rowCount();
    qreal x = realProperty(list, "contentX") + 1;
    qreal y = realProperty(list, "contentY") + 1;
    if (QQuickItem* const header = headerItem())
    {
        if (m_list->m_horizontal)
            x += header->width();
        else
            y += header->height();
    }
    int first = -1;
    int found = 0;
    for (;;)
    {
        QQuickItem* rowItem = nullptr;
        int index = -1;
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, rowItem), Q_ARG(qreal, x),
                                  Q_ARG(qreal, y));
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, x),
                                  Q_ARG(qreal, y));
        if (rowItem == nullptr || index < 0)
            break;
        prepareRowCells(index, rowItem);
        if (first < 0)
            first = index;
        ++found;
        if (index >= rows - 1)
            break;
        // An empty row would probe the same point forever.
        const qreal step = m_list->m_horizontal ? rowItem->width() : rowItem->height();
        if (step <= 0)
            break;
        (m_list->m_horizontal ? x : y) += step;
    }
    // The delegates kept above the view are current too.
    if (first > 0)
    {
        for (int i = std::max(0, first - found - found / 2); i < first; ++i)
        {
            QQuickItem* rowItem = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, rowItem), Q_ARG(int, i));
            if (rowItem != nullptr)
                prepareRowCells(i, rowItem);
        }
    }
}

void QtQuickListView::prepareRowCells(int row, QQuickItem* rowItem)
{
    QObject* const columnRepeater = directChild(rowItem, "colRepeater");
    const int columnsShown = repeaterCount(columnRepeater);
    for (int i = 0; i < columnsShown; ++i)
    {
        QQuickItem* const column = repeaterItemAt(columnRepeater, i);
        if (column == nullptr)
            return;
        QObject* const rowRepeater = directChild(column, "rowRepeater");
        if (rowRepeater == nullptr)
            return;
        const int cellsShown = repeaterCount(rowRepeater);
        for (int j = 0; j < cellsShown; ++j)
        {
            QQuickItem* const cell = repeaterItemAt(rowRepeater, j);
            if (cell == nullptr)
                return;
            if (cell->objectName() == QLatin1String("cell"))
                prepareCell(cell, row, std::max(i, j));
        }
    }
}

void QtQuickListView::scrollToTop()
{
    QQuickItem* const list = listViewItem();
    if (list == nullptr)
        return;
    QQuickItem* const header = headerItem();
    list->setProperty("contentX", m_list->m_horizontal && header != nullptr ? -header->width() : 0.0);
    list->setProperty("contentY", !m_list->m_horizontal && header != nullptr ? -header->height() : 0.0);
}

// ---- selection

void QtQuickListView::setSelectedIndex(int index)
{
    // Every negative index is "none": a second clear must not report again.
    index = std::max(-1, index);
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    if (QQuickItem* const list = listViewItem())
        list->setProperty("currentIndex", index < 0 ? -1 : index / columns());
    if (index < 0)
        events()->listViewCellSelected(m_list, -1, -1);
    refreshVisibleCells();
}

void QtQuickListView::clearSelection()
{
    setSelectedIndex(-1);
}

void QtQuickListView::clearSelectionAnimated(int postSelectedIndex)
{
    QQuickItem* const list = listViewItem();
    QQuickItem* const current = list != nullptr ? itemProperty(list, "currentItem") : nullptr;
    if (current != nullptr && m_selectedIndex >= 0)
    {
        const int cols = columns();
        const int row = m_selectedIndex / cols;
        const int offset = m_selectedIndex - row * cols;
        QQuickItem* const column =
            repeaterItemAt(directChild(current, "colRepeater"), m_list->m_horizontal ? 0 : offset);
        QQuickItem* const cell =
            repeaterItemAt(directChild(column, "rowRepeater"), m_list->m_horizontal ? offset : 0);
        QObject* const animator = cell != nullptr && cell->objectName() == QLatin1String("cell")
                                      ? directChild(cell, "opacityAnimator")
                                      : nullptr;
        if (animator != nullptr)
        {
            animator->setProperty("sclPostAniSelectedIndex", postSelectedIndex);
            animator->setProperty("running", true);
            return;
        }
    }
    setSelectedIndex(postSelectedIndex);
}

void QtQuickListView::clearSelectionDelayed()
{
    startTimer(kDelayedClear, 500);
}

void QtQuickListView::startTimer(int action, int interval)
{
    m_timer.stop();
    m_timer.setProperty(kPropType, action);
    m_timer.setInterval(interval);
    m_timer.start();
}

// ---- touch input

void QtQuickListView::onCellPressed(QQuickItem* cell, qreal /*x*/, qreal /*y*/, int row, int subCell)
{
    if (row < 0 || subCell < 0)
        return;
    m_timer.stop();
    m_timer.setProperty("cell", QVariant::fromValue(static_cast<QObject*>(cell)));
    m_timer.setProperty("cellIndex", cellIndex(row, subCell, columns()));
    // The pressed cell lights up only when the finger rests without scrolling.
    startTimer(kPressHighlight, 200);
}

void QtQuickListView::onCellClicked(QQuickItem* /*cell*/, qreal x, qreal y, int row, int subCell)
{
    if (row < 0 || subCell < 0)
        return;
    m_timer.stop();
    const int index = cellIndex(row, subCell, columns());
    if (index != m_selectedIndex)
    {
        setSelectedIndex(index);
        events()->listViewCellSelected(m_list, row, subCell);
    }
    m_timer.setProperty("row", row);
    m_timer.setProperty("col", subCell);
    m_timer.setProperty("x", x);
    m_timer.setProperty("y", y);
    startTimer(kClickReport, 20);
}

bool QtQuickListView::onCellTapAndHold(QQuickItem* /*cell*/, qreal x, qreal y, int row, int subCell)
{
    return events()->listViewCellTapAndHold(m_list, row, subCell,
                                            CPoint(static_cast<int>(x), static_cast<int>(y)));
}

void QtQuickListView::onHeaderCellClicked(QQuickItem* /*headerCell*/, int index)
{
    m_timer.setProperty(kPropType, kHeaderClick);
    m_timer.setProperty("col", index);
    m_timer.setInterval(20);
    m_timer.start();
}

void QtQuickListView::onScrollingStarted()
{
    m_timer.stop();
    setSelectedIndex(-1);
}

void QtQuickListView::onScrollingEnded()
{
    setSelectedIndex(-1);
}

void QtQuickListView::generateRefreshEvent()
{
    events()->listViewRefreshRequested(m_list);
}

void QtQuickListView::onTimerFired()
{
    if (sender() != &m_timer)
        return;
    bool valid = false;
    const int action = m_timer.property(kPropType).toInt(&valid);
    if (!valid)
        return;
    switch (action)
    {
    case kDelayedClear:
        setSelectedIndex(-1);
        break;
    case kPressHighlight:
        setSelectedIndex(m_timer.property("cellIndex").toInt());
        break;
    case kClickReport:
        events()->listViewCellClicked(m_list, m_timer.property("row").toInt(),
                                      m_timer.property("col").toInt(),
                                      CPoint(static_cast<int>(m_timer.property("x").toReal()),
                                             static_cast<int>(m_timer.property("y").toReal())));
        break;
    case kHeaderClick:
        events()->listViewHeaderCellClicked(m_list, m_timer.property("col").toInt());
        break;
    default:
        break;
    }
}

// ---- background

void QtQuickListView::updateBackgroundImage()
{
    QQuickItem* const root = item();
    if (root == nullptr)
        return;
    root->setProperty("source", QUrl());
    const CImage* const cell = m_list->backgroundCell();
    if (m_list->m_images.isEmpty() || cell == nullptr || cell->isNull() || provider() == nullptr)
        return;
    provider()->setImage("bg", scaledImage(*cell));
    // The provider hands an image out once per request: the source was
    // cleared above so that QML asks again.
    root->setProperty("source", QUrl(QStringLiteral("image://%1/bg").arg(provider()->providerId())));
}

void QtQuickListView::clearBackgroundImage()
{
    if (QQuickItem* const root = item())
        root->setProperty("source", QUrl());
}

// ---- counts for the delegates

int QtQuickListView::subCellsInRow(int row)
{
    const int cols = columns();
    const int cells = cellsCount();
    return cols * (row + 1) > cells ? cells - row * cols : cols;
}

int QtQuickListView::rowSubCellsCount(int row)
{
    return m_list->m_horizontal ? 1 : std::max(0, subCellsInRow(row));
}

int QtQuickListView::colSubCellsCount(int row)
{
    return m_list->m_horizontal ? std::max(0, subCellsInRow(row)) : 1;
}

int QtQuickListView::cellDataItemsCount(int row, int subCell)
{
    if (row < 0 || subCell < 0 || cellIndex(row, subCell, columns()) >= cellsCount())
        return 0;
    const CStringUtf8 name = events()->listViewCellDescName(m_list, row, subCell);
    return subCellLayoutsOf(m_list->cellDesc(name).subCells);
}

int QtQuickListView::headerCellsCount()
{
    return columns();
}

int QtQuickListView::headerCellDataItemsCount(int index)
{
    const CStringUtf8 name = events()->listViewHeaderCellDescName(m_list, index);
    return subCellLayoutsOf(m_list->headerCellDesc(name).subCells);
}

// ---- cells

void QtQuickListView::scaleOpenSides(CPosition& rect, const CPosition& given) const
{
    if (given.widthGiven && given.heightGiven)
        return;
    const IControl* const control = this->control();
    if (!WIN(control)->isWindow() || !control->isResizedByForm())
        return;
    const CResizer resizer = control->makeResizer();
    if (!given.widthGiven)
        rect.width = resizer.scaleWidth(rect.width);
    if (!given.heightGiven)
        rect.height = resizer.scaleHeight(rect.height);
}

CPosition QtQuickListView::applyCellImage(const CStringUtf8& keyText, int row, int subCell,
                                          const CImage& image, const CPosition& rect, QQuickItem* imageItem)
{
    const CStringUtf8 key = CStringUtf8("%1-%2-%3").arg(keyText, row, subCell);
    if (imageItem != nullptr && !image.isNull() && provider() != nullptr)
    {
        CPosition used = rect;
        if (!rect.widthGiven)
            used.width = image.width();
        if (!rect.heightGiven)
            used.height = image.height();
        scaleOpenSides(used, rect);
        placeItem(imageItem, used);
        // An item that shows this very pixmap keeps it: re-preparing an
        // unchanged row fetches nothing.
        const qint64 pixmapKey = image.pixmap().cacheKey();
        const QVariant shown = imageItem->property(kPropPixmapKey);
        if (!shown.isValid() || shown.toLongLong() != pixmapKey)
        {
            provider()->setImage(key, image);
            imageItem->setProperty(kPropPixmapKey, pixmapKey);
            imageItem->setProperty("source", QUrl());
            imageItem->setProperty(
                "source",
                QUrl(QStringLiteral("image://%1/%2").arg(provider()->providerId(), toQString(key))));
        }
        imageItem->setVisible(true);
        return used;
    }
    if (imageItem != nullptr)
    {
        imageItem->setVisible(false);
        imageItem->setProperty("source", QUrl());
        imageItem->setProperty(kPropPixmapKey, QVariant());
    }
    if (provider() != nullptr)
        provider()->setImage(key, CImage());
    return CPosition();
}

CPosition QtQuickListView::applyCellText(QQuickItem* textItem, const CStringUtf8& text, const CFont& font,
                                         uint32_t color, const CPosition& rect)
{
    if (textItem == nullptr)
        return CPosition();
    textItem->setProperty("font", font.qfont());
    textItem->setProperty("color", packedToQColor(color));
    QString shown = toQString(text);
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    CPosition used;
    if (!shown.isEmpty())
    {
        const bool multiLine = shown.contains(QLatin1Char('\n'));
        if (shown.endsWith(QLatin1Char('\n')))
            shown.chop(1);
        const bool rich = looksLikeMarkup(shown);
        if (multiLine && rich)
            shown.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
        used = rect;
        if (!rich && (!rect.widthGiven || !rect.heightGiven))
        {
            const CSize extent = WIN(control())->textExtent(fromQString(shown),
                                                            rect.widthGiven ? rect.width : 0x7fffffff, &font);
            if (!rect.widthGiven)
                used.width = extent.width;
            if (!rect.heightGiven)
                used.height = extent.height;
        }
        placeItem(textItem, used);
        textItem->setProperty("horizontalAlignment", IControl::qtHorizontalAlignment(rect.hAnchor));
        textItem->setProperty("verticalAlignment", IControl::qtVerticalAlignment(rect.vAnchor));
        setEnumProperty(textItem, "wrapMode", "WrapMode", multiLine ? "Wrap" : "NoWrap");
        setEnumProperty(textItem, "textFormat", "TextFormat", rich ? "RichText" : "PlainText");
    }
    textItem->setProperty("text", shown);
    return used;
}

namespace
{

// Image and text of one sub-cell placed relative to their common
// rectangle, which the data item takes.
void fillDataItem(QtQuickListView& host, QQuickItem* dataItem, int index,
                  const CTouchedListSubCellDesc& layout, const CTouchedListViewSubCellData& subCell,
                  const CStringUtf8& imageKey, int row, int column)
{
    QQuickItem* const imageItem = childItem(dataItem, "image");
    QQuickItem* const textItem = childItem(dataItem, "text");
    CPosition imageRect;
    CPosition textRect;
    if (!subCell.image.isNull())
    {
        imageRect = host.applyCellImage(imageKey, row, column, subCell.image, layout.pos, imageItem);
        if (imageItem != nullptr)
            imageItem->setZ(index);
    }
    if (!subCell.text.isEmpty())
    {
        const CStringUtf8 text = layout.capitalize ? subCell.text.toUpper() : subCell.text;
        textRect = host.applyCellText(textItem, text, layout.font, subCell.textColor, layout.pos);
        if (textItem != nullptr)
            textItem->setZ(index);
    }
    const CPosition united = imageRect.united(textRect);
    if (imageItem != nullptr && !imageRect.isNull())
    {
        imageItem->setX(imageRect.left() - united.left());
        imageItem->setY(imageRect.top() - united.top());
    }
    if (textItem != nullptr && !textRect.isNull())
    {
        textItem->setX(textRect.left() - united.left());
        textItem->setY(textRect.top() - united.top());
    }
    placeItem(dataItem, united);
}

// The record's sub-cells as the layouts preset them: their texts, their
// images (the second row for a selected or pressed cell when there is one)
// and their text colours, or the given colour when it is not 0.
void presetSubCells(TouchedListSubCellDatas& subCells, const TouchedListSubCellDescs& layouts, bool secondRow,
                    uint32_t textColor)
{
    subCells.clear();
    subCells.reserve(layouts.size());
    for (const CTouchedListSubCellDesc& layout : layouts)
    {
        CTouchedListViewSubCellData& filled = subCells.emplace_back(layout.name);
        filled.text = layout.text;
        filled.textColor = textColor != 0 ? textColor : layout.font.color();
        if (!layout.images.isEmpty())
            filled.image = layout.images.imageAt(0, secondRow && layout.images.rows() > 1 ? 1 : 0);
    }
}

// The fill shows only where no background image is.
void applyFill(QQuickItem* cell, uint32_t color, const CImage& background)
{
    if (QQuickItem* const fill = childItem(cell, "bg-fill"))
    {
        fill->setProperty("color", packedToQColor(color));
        fill->setVisible(background.isNull());
    }
}

// Every sub-cell of the record into the cell's data item of its place; a
// sub-cell without a data item or a layout of its name is skipped.
template <typename TDesc>
void fillDataItems(QtQuickListView& host, QQuickItem* cell, const TouchedListSubCellDatas& subCells,
                   const TDesc& desc, const char* keyPattern, int row, int column)
{
    QObject* const repeater = dataItemRepeater(cell);
    const int count = repeaterCount(repeater);
    for (size_t i = 0; i < subCells.size(); ++i)
    {
        const int index = static_cast<int>(i);
        QQuickItem* const dataItem = index < count ? repeaterItemAt(repeater, index) : nullptr;
        if (dataItem == nullptr)
            continue;
        const CTouchedListSubCellDesc* const layout = desc.findSubCellDesc(subCells[i].name);
        if (layout == nullptr)
            continue;
        fillDataItem(host, dataItem, index, *layout, subCells[i], CStringUtf8(keyPattern).arg(index), row,
                     column);
    }
}

CPosition wholeCell(const CSize& size)
{
    CPosition whole(0, 0, size.width, size.height);
    whole.widthGiven = true;
    whole.heightGiven = true;
    return whole;
}

} // namespace

QString QtQuickListView::prepareCell(QQuickItem* cell, int row, int subCell)
{
    const int cols = columns();
    const int index = cellIndex(row, subCell, cols);
    if (row < 0 || subCell < 0 || index >= cellsCount() || cell == nullptr ||
        cell->objectName() != QLatin1String("cell"))
        return QString();
    ITouchedListViewEvents* const owner = events();
    const CStringUtf8 name = owner->listViewCellDescName(m_list, row, subCell);
    const bool selected = index == m_selectedIndex;
    CTouchedListViewCellData data;
    int backgroundColumn = 0;
    {
        const CTouchedListCellDesc& desc = m_list->cellDesc(name);
        cell->setWidth(desc.size.width);
        cell->setHeight(desc.size.height);
        data.color = selected ? desc.selBkgndColor : desc.bkgndColor;
        data.subCells.clear();
        data.subCells.reserve(desc.subCells.size());
        for (const CTouchedListSubCellDesc& layout : desc.subCells)
        {
            CTouchedListViewSubCellData& filled = data.subCells.emplace_back(layout.name);
            filled.text = layout.text;
            filled.textColor =
                selected && desc.selTextColor >= 0x1000000 ? desc.selTextColor : layout.font.color();
            if (!layout.images.isEmpty())
                filled.image = layout.images.imageAt(0, selected && layout.images.rows() > 1 ? 1 : 0);
        }
    }
    owner->listViewCellData(m_list, row, subCell, selected, data);

    // The owner may have named new layouts: look this one up again.
    const CTouchedListCellDesc& desc = m_list->cellDesc(name);
    const bool own = !data.image.isNull();
    if (!desc.bkgndImages.isEmpty())
        backgroundColumn = row % 2 == 1 && desc.bkgndImages.cols() >= 2 ? 1 : 0;
    if (!own && !desc.bkgndImages.isEmpty())
        data.image = desc.bkgndImages.imageAt(backgroundColumn, 0);

    applyFill(cell, data.color, data.image);
    const CPosition fixed = wholeCell(desc.size);
    applyCellImage("cell-bg", row, subCell, data.image, fixed, childItem(cell, "bg"));
    const CImage selectedBackground = selected && !own && desc.bkgndImages.rows() >= 2
                                          ? desc.bkgndImages.imageAt(backgroundColumn, 1)
                                          : CImage();
    applyCellImage("cell-bg-sel", row, subCell, selectedBackground, fixed, childItem(cell, "bg-sel"));

    fillDataItems(*this, cell, data.subCells, desc, "cell-item-%1", row, subCell);
    return QString();
}

QString QtQuickListView::prepareHeaderCell(QQuickItem* headerCell, int index, bool pressed)
{
    if (index < 0 || index >= columns() || headerCell == nullptr ||
        headerCell->objectName() != QLatin1String("headerCell"))
        return QString();
    ITouchedListViewEvents* const owner = events();
    const CStringUtf8 name = owner->listViewHeaderCellDescName(m_list, index);
    CTouchedListViewHeaderCellData data;
    {
        const CTouchedListHeaderCellDesc& desc = m_list->headerCellDesc(name);
        headerCell->setWidth(desc.size.width);
        headerCell->setHeight(desc.size.height);
        data.color = desc.bkgndColor;
        presetSubCells(data.subCells, desc.subCells, pressed, 0);
    }
    owner->listViewHeaderCellData(m_list, index, data);

    const CTouchedListHeaderCellDesc& desc = m_list->headerCellDesc(name);
    const bool own = !data.image.isNull();
    if (!own && !desc.bkgndImages.isEmpty())
        data.image = desc.bkgndImages.imageAt(0, 0);
    applyFill(headerCell, data.color, data.image);
    const CPosition fixed = wholeCell(desc.size);
    applyCellImage("header-cell-bg", index, 0, data.image, fixed, childItem(headerCell, "bg"));
    const CImage pressedBackground =
        !own && pressed && desc.bkgndImages.rows() > 1 ? desc.bkgndImages.imageAt(0, 1) : CImage();
    applyCellImage("header-cell-bg-sel", index, 0, pressedBackground, fixed, childItem(headerCell, "bg-sel"));

    fillDataItems(*this, headerCell, data.subCells, desc, "header-cell-item-%1", index, 0);
    return QString();
}

// ---- the widget host

QtQuickListViewWidget::QtQuickListViewWidget(CWidgetTouchedListView* list, QWidget* parent)
    : QQuickWidget(QtQuickControl::engine(), parent), m_listView(list)
{
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_listView.createItem(nullptr);
    QQuickItem* const root = m_listView.item();
    if (root == nullptr)
        return;
    connect(this, &QQuickWidget::statusChanged, this, &QtQuickListViewWidget::onStatusChanged);
    // The compiled document of the list is shared by every list and lives
    // with the engine; the widget only shows it.
    setContent(QUrl(), const_cast<QQmlComponent*>(QtQuickControl::component(m_listView.typeName())), root);
}

QtQuickListViewWidget::~QtQuickListViewWidget()
{
    disconnect(this, nullptr, this, nullptr);
    // Qt never invalidates the software scene graph of a Quick widget, so
    // the textures of the cells' images would outlive it (one leak per
    // closed form). The item goes first, then one last frame lets the
    // scene graph free the textures of the images that went with it.
    if (QQuickItem* const root = m_listView.item())
    {
        delete root;
        const QSGRendererInterface* const renderer = quickWindow()->rendererInterface();
        if (renderer != nullptr && renderer->graphicsApi() == QSGRendererInterface::Software)
            grabFramebuffer();
    }
}

QObject* QtQuickListViewWidget::listObject()
{
    return m_listView.listViewItem();
}

void QtQuickListViewWidget::onStatusChanged(QQuickWidget::Status status)
{
    if (status == QQuickWidget::Ready)
        return;
    const QMetaEnum statuses = QMetaEnum::fromType<QQuickWidget::Status>();
    qDebug().noquote() << "QtQuickListViewWidget" << static_cast<void*>(this) << statuses.valueToKey(status);
}

namespace
{

IQuickListHost* makeQuickListHost(CWidgetTouchedListView* list, QWidget* parent)
{
    return new QtQuickListViewWidget(list, parent);
}

} // namespace

void installQuickListHost()
{
    setQuickListHostMaker(&makeQuickListHost);
}

} // namespace Zavez::scl
