#include "scl/ui/widgets/SelectionArea.h"

#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>

#include <cstdint>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

constexpr int kGrip = CSelectionArea::kHandleMargin;
constexpr int kGrips = 2 * kGrip;

CPosition grown(const CPosition& r, int by)
{
    return CPosition(r.left() - by, r.top() - by, r.width + 2 * by, r.height + 2 * by);
}

// The left or top edge of the frame (start, extent on one axis) by d,
// stopped by the bounds' start, the largest extent and the smallest one.
void moveNearEdge(int32_t& start, int32_t& extent, int boundStart, int largest, int smallest, int d)
{
    if (start + d < boundStart)
        d = boundStart - start;
    if (extent - d > largest)
        d = extent - largest;
    if (extent - kGrips - d < smallest)
        d = extent - kGrips - smallest;
    start += d;
    extent -= d;
}

// The right or bottom edge by d, the same way against the bounds' end.
void moveFarEdge(int32_t start, int32_t& extent, int boundEnd, int largest, int smallest, int d)
{
    if (start + d + extent > boundEnd)
        d = boundEnd - start - extent;
    if (extent + d > largest)
        d = largest - extent;
    extent = extent - kGrips + d >= smallest ? extent + d : smallest + kGrips;
}

// The zone's cursor (Qt shape), indexed by zone 1 to 9.
constexpr int kZoneCursors[10] = {0, 9, 6, 6, 5, 5, 8, 8, 7, 7};

} // namespace

void ISelectionAreaEvents::selectionChanged(CSelectionArea*, CPosition) {}

QtSelectionArea::QtSelectionArea(CSelectionArea* owner, QWidget* parent)
    : QLabel(parent), m_owner(owner), m_timer(new QTimer(this))
{
    m_outlinePen =
        QPen(QBrush(Qt::yellow, Qt::SolidPattern), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_timer, &QTimer::timeout, this, &QtSelectionArea::onTimerFired);
    m_timer->start(100);
}

QtSelectionArea::~QtSelectionArea()
{
    delete m_timer;
}

void QtSelectionArea::detach()
{
    m_owner = nullptr;
    m_dragging = false;
}

int QtSelectionArea::hitZone(const QPoint& point) const
{
    if (m_owner == nullptr)
        return 0;
    const QRect p = m_owner->selectionFrame().toQRect();
    const int l = p.left();
    const int t = p.top();
    const int r = p.right();
    const int b = p.bottom();
    const int s = kGrips;
    const QRect zones[] = {
        QRect(QPoint(l, t), QPoint(l + s, t + s)),                         // 6
        QRect(QPoint(r - s, b - s), QPoint(r, b)),                         // 7
        QRect(QPoint(l, b - s), QPoint(l + s, b)),                         // 8
        QRect(QPoint(r - s, t), QPoint(r, t + s)),                         // 9
        QRect(QPoint(l, t + s + 1), QPoint(l + s, b - s - 1)),             // 2
        QRect(QPoint(r - s, t + s + 1), QPoint(r, b - s - 1)),             // 3
        QRect(QPoint(l + s + 1, t), QPoint(r - s - 1, t + s)),             // 4
        QRect(QPoint(l + s + 1, b - s), QPoint(r - s - 1, b)),             // 5
        QRect(QPoint(l + s + 1, t + s + 1), QPoint(r - s - 1, b - s - 1)), // 1
    };
    const int zoneOf[] = {6, 7, 8, 9, 2, 3, 4, 5, 1};
    for (size_t i = 0; i < sizeof(zoneOf) / sizeof(zoneOf[0]); ++i)
        if (zones[i].contains(point))
            return zoneOf[i];
    return 0;
}

void QtSelectionArea::updateCursor(const QPoint& point)
{
    m_hitZone = hitZone(point);
    const int shape = kZoneCursors[m_hitZone];
    if (shape == m_cursorShape)
        return;
    m_cursorShape = shape;
    if (m_hitZone == 0)
        unsetCursor();
    else
        setCursor(QCursor(static_cast<Qt::CursorShape>(shape)));
}

void QtSelectionArea::mousePressEvent(QMouseEvent* event)
{
    if (m_owner == nullptr || event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton)
        return;
    const QPoint pos = event->localPos().toPoint();
    updateCursor(pos);
    m_dragging = m_hitZone != 0;
    if (m_dragging)
        m_lastMousePos = pos;
}

void QtSelectionArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_owner == nullptr || event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    updateCursor(event->localPos().toPoint());
}

void QtSelectionArea::mouseMoveEvent(QMouseEvent* event)
{
    if (m_owner == nullptr)
        return;
    const QPoint pos = event->localPos().toPoint();
    if (!m_dragging)
    {
        updateCursor(pos);
        return;
    }
    const int dx = pos.x() - m_lastMousePos.x();
    const int dy = pos.y() - m_lastMousePos.y();
    m_lastMousePos = pos;
    dragStep(dx, dy);
}

void QtSelectionArea::dragStep(int dx, int dy)
{
    CPosition p = m_owner->selectionFrame();
    const CPosition b = m_owner->dragBounds();
    const CPosition m = m_owner->selectionBounds();
    const CPosition target =
        m_owner->targetControl() != nullptr ? m_owner->targetControl()->position() : CPosition();
    const double k = m_owner->isSquare() || target.height == 0
                         ? 1.0
                         : static_cast<double>(target.width) / static_cast<double>(target.height);
    const int mw = m_minimumSelectionSize.width;
    const int mh = m_minimumSelectionSize.height;

    auto leftEdge = [&](int d) { moveNearEdge(p.x, p.width, b.x, m.width, mw, d); };
    auto rightEdge = [&](int d) { moveFarEdge(p.x, p.width, b.x + b.width, m.width, mw, d); };
    auto topEdge = [&](int d) { moveNearEdge(p.y, p.height, b.y, m.height, mh, d); };
    auto bottomEdge = [&](int d) { moveFarEdge(p.y, p.height, b.y + b.height, m.height, mh, d); };
    auto heightFollows = [&]()
    {
        p.height = static_cast<int>(k * p.width);
        if (p.y + p.height > b.y + b.height)
        {
            const int e = b.y + b.height - p.y - p.height;
            p.y += e;
            m_lastMousePos.ry() -= e;
        }
    };
    auto widthFollows = [&]()
    {
        p.width = static_cast<int>(p.height / k);
        if (p.x + p.width > b.x + b.width)
        {
            const int e = b.x + b.width - p.x - p.width;
            p.x += e;
            m_lastMousePos.rx() -= e;
        }
    };
    auto cornerWithTop = [&](bool left)
    {
        const int h0 = p.height;
        int d = dy;
        if (p.y + d < b.y)
            d = b.y - p.y;
        if (h0 - kGrips - d < mh)
            d = h0 - kGrips - mh;
        if (left)
            leftEdge(dx);
        else
            rightEdge(dx);
        p.height = static_cast<int>(k * p.width);
        if (p.y + p.height > b.y + b.height)
            p.y += b.y + b.height - p.y - p.height;
        else
            p.y += d;
    };

    switch (m_hitZone)
    {
    case 1:
        if (p.x + dx + p.width > b.x + b.width)
            dx = b.x + b.width - p.x - p.width;
        if (p.x + dx < b.x)
            dx = b.x - p.x;
        if (p.y + dy + p.height > b.y + b.height)
            dy = b.y + b.height - p.y - p.height;
        if (p.y + dy < b.y)
            dy = b.y - p.y;
        p.x += dx;
        p.y += dy;
        break;
    case 2:
    case 8:
        leftEdge(dx);
        heightFollows();
        break;
    case 3:
    case 7:
        rightEdge(dx);
        heightFollows();
        break;
    case 4:
        topEdge(dy);
        widthFollows();
        break;
    case 5:
        bottomEdge(dy);
        widthFollows();
        break;
    case 6:
        cornerWithTop(true);
        break;
    case 9:
        cornerWithTop(false);
        break;
    default:
        return;
    }
    m_owner->setSelectionFrame(p);
    repaint();
}

void QtSelectionArea::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key < Qt::Key_Home || key > Qt::Key_PageDown)
    {
        QLabel::keyPressEvent(event);
        return;
    }
    if (m_owner == nullptr)
        return;
    static const int offsets[8][2] = {{-214748364, -214748364},
                                      {214748364, 214748364},
                                      {-1, 0},
                                      {0, -1},
                                      {1, 0},
                                      {0, 1},
                                      {0, -10},
                                      {0, 10}};
    const int factor = (event->modifiers() & Qt::ControlModifier) != 0 ? 10 : 1;
    // 64-bit sums: the corner offsets times ten plus a coordinate would
    // leave the int range.
    int64_t dx = static_cast<int64_t>(offsets[key - Qt::Key_Home][0]) * factor;
    int64_t dy = static_cast<int64_t>(offsets[key - Qt::Key_Home][1]) * factor;
    CPosition p = m_owner->selectionFrame();
    const CPosition b = m_owner->dragBounds();
    if (p.x + dx + p.width > int64_t{b.x} + b.width)
        dx = int64_t{b.x} + b.width - p.x - p.width;
    if (p.x + dx < b.x)
        dx = int64_t{b.x} - p.x;
    if (p.y + dy + p.height > int64_t{b.y} + b.height)
        dy = int64_t{b.y} + b.height - p.y - p.height;
    if (p.y + dy < b.y)
        dy = int64_t{b.y} - p.y;
    p.x += static_cast<int>(dx);
    p.y += static_cast<int>(dy);
    m_owner->setSelectionFrame(p);
    event->accept();
}

void QtSelectionArea::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_owner == nullptr)
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(m_outlinePen.brush(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    const QRect r = m_owner->selectionFrame().toQRect();
    const int l = r.left();
    const int t = r.top();
    const int rt = r.right();
    const int bt = r.bottom();
    const int s = kGrips;
    const int cx = l + (rt - l + 1 - s) / 2;
    const int cy = t + (bt - t + 1 - s) / 2;
    const QRect grips[] = {
        QRect(QPoint(l, t), QPoint(l + s - 1, t + s - 1)),
        QRect(QPoint(cx, t), QPoint(cx + s - 1, t + s - 1)),
        QRect(QPoint(rt - s, t), QPoint(rt - 1, t + s - 1)),
        QRect(QPoint(rt - s, cy), QPoint(rt - 1, cy + s - 1)),
        QRect(QPoint(rt - s, bt - s), QPoint(rt - 1, bt - 1)),
        QRect(QPoint(cx, bt - s), QPoint(cx + s - 1, bt - 1)),
        QRect(QPoint(l, bt - s), QPoint(l + s - 1, bt - 1)),
        QRect(QPoint(l, cy), QPoint(l + s - 1, cy + s - 1)),
    };
    for (const QRect& grip : grips)
        painter.drawRect(grip);
    painter.setPen(m_outlinePen);
    painter.drawRect(grown(m_owner->selectionFrame(), -kGrip).toQRect());
}

void QtSelectionArea::onTimerFired()
{
    qreal total = 0;
    for (qreal dash : m_outlinePen.dashPattern())
        total += dash;
    const qreal next = m_outlinePen.dashOffset() + 1;
    m_outlinePen.setDashOffset(next < total ? next : 0);
    update();
}

CSelectionArea::CSelectionArea(IControl* target, ISelectionAreaEvents* listener)
    : m_targetControl(target), m_eventsListener(listener)
{
}

CSelectionArea::~CSelectionArea()
{
    destroyWindow();
}

QtSelectionArea* CSelectionArea::area() const
{
    return isWindow() ? static_cast<QtSelectionArea*>(qObject()) : nullptr;
}

void CSelectionArea::create(IWindow* parent, const CFont& font, unsigned style, int ctrlId)
{
    SCL_ASSERT(m_targetControl != NULL);
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* label = new QtSelectionArea(this, parentWidgetOf(parent));
    const CPosition& targetPos = m_targetControl->position();
    label->setAlignment(Qt::Alignment(IControl::qtAlignment(targetPos.hAnchor, targetPos.vAnchor)));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setSelectionSize(m_selectionSize);
    postCreateControlAndRestoreParams(label, ctrlId, saved);
    if (!m_text.isEmpty())
        showText();
    setFont(font);
    CPosition over = grown(targetRect(), kHandleMargin);
    over.widthGiven = true;
    over.heightGiven = true;
    setPosition(over);
    const CPosition bounds = selectionBounds();
    m_selection = CPosition(bounds.x + kHandleMargin, bounds.y + kHandleMargin,
                            bounds.width - 2 * kHandleMargin, bounds.height - 2 * kHandleMargin);
}

void CSelectionArea::setText(const CStringUtf8& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (isWindow())
        showText();
}

void CSelectionArea::showText()
{
    QtSelectionArea* label = area();
    const CPosition before = getFrameRect();
    const QString shown = toQString(m_text);
    const bool wrap = shown.contains(QLatin1Char('\n'));
    if (label->wordWrap() != wrap)
        label->setWordWrap(wrap);
    QString text = shown;
    if (!wrap && !Qt::mightBeRichText(shown))
        text = elideRight(label->font(), shown, label->width(), Qt::TextShowMnemonic);
    {
        const QSignalBlocker blocker(label);
        label->setText(text);
    }
    label->update();
    updateGeometry();
    const CPosition after = getFrameRect();
    if (after.width < before.width || after.height < before.height)
        if (IWindow* parent = parentWindow(true))
            parent->invalidate();
}

CPosition CSelectionArea::targetRect() const
{
    if (const IWindow* window = WIN(m_targetControl); window != nullptr && window->isWindow())
        return window->getFrameRect();
    const CPosition& pos = m_targetControl->position();
    return CPosition(pos.left(), pos.top(), pos.width, pos.height);
}

CPosition CSelectionArea::targetPictureRect() const
{
    const auto* picture = dynamic_cast<const CWidgetStatic*>(m_targetControl);
    if (picture != nullptr && !picture->m_images.isEmpty() && picture->isWindow())
    {
        const CPosition r = picture->imageRectInParent();
        return CPosition(r.left(), r.top(), r.width, r.height);
    }
    return targetRect();
}

bool CSelectionArea::isSquare() const
{
    if (m_selectionSize.width > 0 && m_selectionSize.height > 0)
        return m_selectionSize.width == m_selectionSize.height;
    const CPosition target = targetRect();
    return target.width == target.height;
}

CPosition CSelectionArea::selectionBounds() const
{
    CPosition r = grown(targetPictureRect(), kHandleMargin);
    if (isSquare())
    {
        if (r.width > r.height)
        {
            r.x += (r.width - r.height) / 2;
            r.width = r.height;
        }
        else if (r.height > r.width)
        {
            r.y += (r.height - r.width) / 2;
            r.height = r.width;
        }
    }
    const CPoint origin = m_position.topLeft();
    r.x -= origin.x;
    r.y -= origin.y;
    return r;
}

CPosition CSelectionArea::dragBounds() const
{
    CPosition r = grown(targetPictureRect(), kHandleMargin);
    const CPoint origin = m_position.topLeft();
    r.x -= origin.x;
    r.y -= origin.y;
    const CPosition bounds = selectionBounds();
    if (r.width >= bounds.width && r.x > bounds.x)
        r.x = bounds.x;
    if (r.height >= bounds.height && r.y > bounds.y)
        r.y = bounds.y;
    return r;
}

CPosition CSelectionArea::selection() const
{
    CPosition s = m_selection;
    const auto* picture = dynamic_cast<const CWidgetStatic*>(m_targetControl);
    if (picture != nullptr && !picture->m_images.isEmpty() && picture->isWindow())
    {
        const CPosition image = picture->imageRectInParent();
        const CPosition target = targetRect();
        s.x -= image.left() - target.left();
        s.y -= image.top() - target.top();
    }
    return s;
}

void CSelectionArea::setSelectionSize(const CSize& size)
{
    m_selectionSize = size;
    if (QtSelectionArea* label = area())
        label->setSelectionSize(size);
}

CPosition CSelectionArea::selectionFrame() const
{
    return grown(CPosition(m_selection.x, m_selection.y, m_selection.width, m_selection.height),
                 kHandleMargin);
}

void CSelectionArea::setSelectionFrame(const CPosition& frame)
{
    m_selection = grown(CPosition(frame.x, frame.y, frame.width, frame.height), -kHandleMargin);
    if (m_eventsListener != nullptr)
        m_eventsListener->selectionChanged(this, m_selection);
}

void CSelectionArea::destroyWindow()
{
    if (QtSelectionArea* label = area())
        label->detach();
    CWidgetControl::destroyWindow();
}

void CSelectionArea::detachQObject()
{
    if (QtSelectionArea* label = area())
        label->detach();
    CWidgetControl::detachQObject();
}

bool CSelectionArea::getControlSize(CSize& size) const
{
    if (m_position.widthGiven && m_position.heightGiven)
    {
        size = m_position.size();
        return true;
    }
    const QtSelectionArea* label = area();
    if (label == nullptr)
        return false;
    const QSize hint = label->sizeHint();
    size = CSize(hint.width(), hint.height());
    return true;
}

CStringUtf8 CSelectionArea::makeStyleSheet() const
{
    return CWidgetControl::makeStyleSheet() + CStringUtf8("background-color: transparent; }");
}

SavedParamList CSelectionArea::saveOrApplyParam(int style)
{
    const bool hadWindow = isWindow();
    const bool wrap = hadWindow && area()->wordWrap();
    SavedParamList saved = CWidgetControl::saveOrApplyParam(style);
    if (hadWindow)
        IControl::pushFrontSavedParam(saved, wrap);
    return saved;
}

void CSelectionArea::postCreateControlAndRestoreParams(QObject* object, int controlId,
                                                       SavedParamList& savedParams)
{
    const bool wrap = savedParams.empty() ? false : IControl::takeFrontSavedParam<bool>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, controlId, savedParams);
    if (wrap)
        area()->setWordWrap(true);
}

} // namespace Zavez::scl
