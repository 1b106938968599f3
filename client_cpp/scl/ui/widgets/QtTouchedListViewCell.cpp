#include "scl/ui/widgets/QtTouchedListView.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

constexpr int kTouchFeedbackMs = 200;
const char* const kEmbeddedOriginalSize = "sclOriginalSize";

bool cellColorIsSet(uint32_t color)
{
    return color >= 0x1000000;
}

const ITouchedListView& constTouchList(const CWidgetTouchedListView* list)
{
    return *list;
}

// Fill or picture of a cell of w × h pixels.
void paintCellBackground(QPainter& painter, const CImage& image, uint32_t color, int w, int h)
{
    if (image.isNull())
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(packedToQColor(color)));
        painter.drawRect(QRect(0, 0, w, h));
        return;
    }
    image.draw(painter, CPosition(0, 0, w, h));
}

// Each sub-cell of the data at the place its layout of the same name gives;
// texts stretch with the cell's extra width (w against the layout's own).
void paintCellSubCells(QPainter& painter, const TouchedListSubCellDescs& layouts,
                       const TouchedListSubCellDatas& datas, int w, const CSize& descSize,
                       const CControlText* measurer)
{
    for (const CTouchedListViewSubCellData& data : datas)
    {
        const auto layout =
            std::find_if(layouts.begin(), layouts.end(),
                         [&data](const CTouchedListSubCellDesc& l) { return l.name == data.name; });
        if (layout == layouts.end())
            continue;
        if (!data.image.isNull())
        {
            CPosition pos = layout->pos;
            if (!pos.widthGiven)
                pos.width = data.image.width();
            if (!pos.heightGiven)
                pos.height = data.image.height();
            data.image.draw(painter, pos);
        }
        if (data.text.isEmpty())
            continue;
        QString text = toQString(data.text);
        if (layout->capitalize)
            text = text.toUpper();
        CFont font = layout->font;
        font.setColor(data.textColor);
        CPosition pos = layout->pos;
        // A layout that gives no size reaches to the cell's right and bottom.
        if (!pos.widthGiven && pos.width == 0)
            pos.width = descSize.width - pos.x;
        if (!pos.heightGiven && pos.height == 0)
            pos.height = descSize.height - pos.y;
        const int extra = w - descSize.width;
        pos.width += extra;
        if (extra != 0 && pos.hAnchor == 2)
            pos.x += extra;
        else if (extra != 0 && pos.hAnchor == 1)
            pos.x += extra / 2;
        painter.save();
        drawSkinText(text, font, pos.toQRect(), pos.hAnchor, pos.vAnchor, measurer, painter, false);
        painter.restore();
    }
}

void sendCellParentEvent(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

QtTouchedListViewCell::QtTouchedListViewCell(const CStringUtf8& name, int index, QGraphicsItem* parent,
                                             QtTouchedListView* view)
    : QGraphicsObject(parent), m_view(view), m_name(name), m_index(index)
{
    setFlag(QGraphicsItem::ItemClipsToShape, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
}

QtTouchedListViewCell::~QtTouchedListViewCell()
{
    removeEmbeddedWidget();
}

int QtTouchedListViewCell::row() const
{
    const int columns = m_view->columnCount();
    return columns <= 0 ? 0 : m_index / columns;
}

int QtTouchedListViewCell::column() const
{
    const int columns = m_view->columnCount();
    return columns <= 0 ? m_index : m_index % columns;
}

void QtTouchedListViewCell::setSelectionOpacity(qreal opacity)
{
    if (opacity == m_selectionOpacity)
        return;
    m_selectionOpacity = opacity;
    update();
    // The fade's frames reach the screen at once, so it stays smooth.
    QWidget* viewport = m_view->viewport();
    CWidgetTouchedListView* list = m_view->list();
    if (viewport != nullptr && viewport->isVisible() && list != nullptr && scene() != nullptr)
    {
        const CSize& size = constTouchList(list).cellDesc(m_name).size;
        const QRectF area(scenePos(), QSizeF(size.width, size.height));
        viewport->repaint(m_view->mapFromScene(area).boundingRect());
    }
}

int QtTouchedListViewCell::cellWidth(int column) const
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return 0;
    const int w = constTouchList(list).cellDesc(m_name).size.width;
    const int columns = m_view->columnCount();
    if (columns <= 1 || list->m_horizontal)
        return w;
    int available = list->position().width;
    if (list->m_systemScrollBars && m_view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        available -= m_view->verticalScrollBar()->frameGeometry().width();
    const int share = available / columns;
    if (share >= w)
        return w;
    // Squeezed: the last column takes what the others leave.
    return column + 1 >= columns ? available - column * share : share;
}

QRectF QtTouchedListViewCell::boundingRect() const
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return QRectF();
    return QRectF(0, 0, cellWidth(column()), constTouchList(list).cellDesc(m_name).size.height);
}

QPointF QtTouchedListViewCell::targetPosition() const
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return pos();
    const int columns = m_view->columnCount();
    const int col = column();
    int x = col == 0 ? 0 : cellWidth(0) * col;
    const int anchor = list->position().hAnchor;
    if (columns > 1 && anchor != 0)
    {
        const int extra = m_view->contentWidth() - cellWidth(0) * (columns - 1) - cellWidth(columns - 1);
        x += anchor == 2 ? extra : extra / 2;
    }
    const auto& lines = m_view->lines();
    const size_t r = static_cast<size_t>(std::max(0, row()));
    int y = r < lines.size() ? lines[r].top : 0;
    if (list->m_systemScrollBars)
    {
        if (m_view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
            m_view->verticalScrollBar() != nullptr)
            x += m_view->verticalScrollBar()->width() / 2;
        if (m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
            m_view->horizontalScrollBar() != nullptr)
            y += m_view->horizontalScrollBar()->height() / 2;
    }
    return QPointF(x, y);
}

void QtTouchedListViewCell::updatePosition()
{
    setPos(targetPosition());
}

void QtTouchedListViewCell::retarget(int index, bool place)
{
    CWidgetTouchedListView* list = m_view->list();
    const int columns = std::max(1, m_view->columnCount());
    CStringUtf8 name = list->m_eventProcessor->listViewCellDescName(list, index / columns, index % columns);
    // The size follows the layout and the column; an unchanged cell keeps
    // its place in the scene's index (the dearest part of a reload).
    if (name != m_name || index % columns != column())
        prepareGeometryChange();
    m_index = index;
    m_name = std::move(name);
    if (zValue() != index)
        setZValue(index);
    if (place)
        updatePosition();
    prepareData(m_cached);
    setEmbeddedWindow(m_cached.control);
}

void QtTouchedListViewCell::prepareData(CTouchedListViewCellData& data)
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return;
    if (m_killed)
    {
        data = m_cached;
        return;
    }
    const CTouchedListCellDesc& desc = constTouchList(list).cellDesc(m_name);
    const bool selected = isSelected();
    // A fresh record, though a reload fills the cached one in place: what
    // is already right is kept, as a reload of a thousand cells spends most
    // of its time making and dropping texts and pictures.
    if (!data.image.isNull())
        data.image = CImage();
    data.control = nullptr;
    data.subCells.resize(desc.subCells.size());
    for (size_t i = 0; i < desc.subCells.size(); ++i)
    {
        const CTouchedListSubCellDesc& layout = desc.subCells[i];
        CTouchedListViewSubCellData& sub = data.subCells[i];
        if (!(sub.name == layout.name))
            sub.name = layout.name;
        sub.textColor =
            selected && cellColorIsSet(desc.selTextColor) ? desc.selTextColor : layout.font.color();
        if (!layout.images.isEmpty())
            sub.image = layout.images.imageAt(0, selected && layout.images.rows() > 1 ? 1 : 0);
        else if (!sub.image.isNull())
            sub.image = CImage();
        if (!(sub.text == layout.text))
            sub.text = layout.text;
    }
    data.color = selected ? desc.selBkgndColor : desc.bkgndColor;
    list->m_eventProcessor->listViewCellData(list, row(), column(), selected, data);
    if (&data != &m_cached)
        m_cached = data;
}

void QtTouchedListViewCell::setEmbeddedWindow(IWindow* window)
{
    if (window == nullptr)
    {
        removeEmbeddedWidget();
        return;
    }
    auto* widget = qobject_cast<QWidget*>(window->qObject());
    if (widget == nullptr)
    {
        removeEmbeddedWidget();
        return;
    }
    if (m_proxy != nullptr && m_proxy->widget() == widget)
        return;
    removeEmbeddedWidget();
    CPosition r = window->getFrameRect();
    QVariant original = widget->property(kEmbeddedOriginalSize);
    if (!original.isValid())
    {
        original = QSize(r.width, r.height);
        widget->setProperty(kEmbeddedOriginalSize, original);
    }
    const QSize reference = original.toSize();
    CPoint centre = constTouchList(m_view->list()).cellDesc(m_name).controlCenter;
    if (centre.x == kNoControlCenter && centre.y == kNoControlCenter)
    {
        const QRectF bounds = boundingRect();
        centre = CPoint(static_cast<int>(bounds.width() / 2), static_cast<int>(bounds.height() / 2));
    }
    r.x = centre.x - reference.width() / 2;
    r.y = centre.y - reference.height() / 2;
    widget->hide();
    widget->setParent(nullptr);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setFixedSize(r.width, r.height);
    auto* proxy = new QGraphicsProxyWidget(this);
    proxy->setWidget(widget);
    m_proxy = proxy;
    sendCellParentEvent(widget, QEvent::ParentChange);
    window->setGeometry(r);
    window->setWindowVisible(true);
}

void QtTouchedListViewCell::removeEmbeddedWidget()
{
    QPointer<QGraphicsProxyWidget> proxy = m_proxy;
    m_proxy = nullptr;
    if (proxy == nullptr)
        return;
    // While the view lives the form gets its window back; while it is being
    // destroyed the window dies with the proxy.
    if (m_view->listObject() != nullptr)
    {
        if (QWidget* widget = proxy->widget())
        {
            proxy->hide();
            sendCellParentEvent(widget, QEvent::ParentAboutToChange);
            proxy->setWidget(nullptr);
            sendCellParentEvent(widget, QEvent::ParentChange);
        }
    }
    proxy->deleteLater();
}

void QtTouchedListViewCell::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return;
    CTouchedListViewCellData data;
    prepareData(data);
    const CTouchedListCellDesc& desc = constTouchList(list).cellDesc(m_name);
    const bool selected = isSelected();
    const bool hasImages = !desc.bkgndImages.isEmpty();
    const int gridColumn =
        m_view->columnCount() > 0 && row() % 2 == 1 && hasImages && desc.bkgndImages.cols() >= 2 ? 1 : 0;
    bool descBackground = false;
    if (data.image.isNull() && hasImages)
    {
        data.image = desc.bkgndImages.imageAt(gridColumn, 0);
        descBackground = true;
    }
    const int w = cellWidth(column());
    const int h = desc.size.height;
    paintCellBackground(*painter, data.image, data.color, w, h);
    if (selected && descBackground && desc.bkgndImages.rows() >= 2)
    {
        const qreal opacity = painter->opacity();
        painter->setOpacity(m_selectionOpacity);
        desc.bkgndImages.imageAt(gridColumn, 1).draw(*painter, CPosition(0, 0, w, h));
        painter->setOpacity(opacity);
    }
    paintCellSubCells(*painter, desc.subCells, data.subCells, w, desc.size, list);
}

void QtTouchedListViewCell::startTouch()
{
    m_touched = true;
    QTimer::singleShot(kTouchFeedbackMs, this, &QtTouchedListViewCell::makeTouched);
}

void QtTouchedListViewCell::makeTouched()
{
    if (!m_touched)
        return;
    m_view->clearCellsSelection();
    if (!isSelected())
        setSelected(true);
}

void QtTouchedListViewCell::clearTouched(bool deselect)
{
    if (!m_touched)
        return;
    m_touched = false;
    if (deselect && isSelected())
        setSelected(false);
}

void QtTouchedListViewCell::click(const QPointF& point)
{
    if (!m_touched)
    {
        if (isSelected())
            setSelected(false);
        return;
    }
    m_touched = false;
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return;
    if (m_index != m_view->selectedIndex())
    {
        m_view->setSelectedIndex(m_index);
        list->m_eventProcessor->listViewCellSelected(list, row(), column());
    }
    else if (!isSelected())
    {
        setSelected(true);
    }
    list->m_eventProcessor->listViewCellClicked(list, row(), column(),
                                                CPoint(qRound(point.x()), qRound(point.y())));
}

void QtTouchedListViewCell::kill()
{
    deleteLater();
}

void QtTouchedListViewCell::animationFinished()
{
    m_animating = false;
}

// ---------------------------------------------------------------- header cells

QtTouchedListViewHeaderCell::QtTouchedListViewHeaderCell(const CStringUtf8& name, int column,
                                                         QtTouchedListView* view)
    : QtTouchedListViewCell(name, column, nullptr, view)
{
    setFlag(QGraphicsItem::ItemIsSelectable, false);
}

QPointF QtTouchedListViewHeaderCell::targetPosition() const
{
    return QPointF(cellWidth(0) * m_index, 0);
}

QRectF QtTouchedListViewHeaderCell::boundingRect() const
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return QRectF();
    return QRectF(0, 0, cellWidth(m_index), constTouchList(list).headerCellDesc(m_name).size.height);
}

void QtTouchedListViewHeaderCell::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    CWidgetTouchedListView* list = m_view->list();
    if (list == nullptr)
        return;
    const CTouchedListHeaderCellDesc& desc = constTouchList(list).headerCellDesc(m_name);
    CTouchedListViewHeaderCellData data;
    data.color = desc.bkgndColor;
    data.subCells.clear();
    for (const CTouchedListSubCellDesc& layout : desc.subCells)
    {
        CTouchedListViewSubCellData sub(layout.name);
        sub.textColor = layout.font.color();
        if (!layout.images.isEmpty())
            sub.image = layout.images.imageAt(0, 0);
        sub.text = layout.text;
        data.subCells.push_back(std::move(sub));
    }
    list->m_eventProcessor->listViewHeaderCellData(list, m_index, data);
    if (data.image.isNull() && !desc.bkgndImages.isEmpty())
        data.image = desc.bkgndImages.imageAt(0, 0);
    const int w = cellWidth(m_index);
    paintCellBackground(*painter, data.image, data.color, w, desc.size.height);
    paintCellSubCells(*painter, desc.subCells, data.subCells, w, desc.size, list);
}

} // namespace Zavez::scl
