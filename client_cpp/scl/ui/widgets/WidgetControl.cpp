#include "scl/ui/widgets/WidgetControl.h"

#include "scl/base/QtText.h"
#include "utils/ColorText.h"

#include <QEasingCurve>
#include <QScroller>
#include <QScrollerProperties>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CWidgetControl::CWidgetControl(QObject* object, bool owns) : CControlImpl<CWidgetWindow>(object, owns) {}

CWidgetControl::~CWidgetControl() = default;

CStringUtf8 CWidgetControl::toolTip() const
{
    return fromQString(widget()->toolTip());
}

void CWidgetControl::setToolTip(const CStringUtf8& text)
{
    QWidget* w = widget();
    if (text.isEmpty())
    {
        w->setToolTip(QString());
        return;
    }
    const QColor color = QToolTip::palette().brush(QPalette::Current, QPalette::ToolTipText).color();
    const uint32_t packed = static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
                            (static_cast<uint32_t>(color.blue()) << 16) |
                            (static_cast<uint32_t>(color.alpha()) << 24);
    static const CStringUtf8 pattern("<font color=\"%1\">%2</font>");
    w->setToolTip(toQString(pattern.arg(utils::cssColor(packed, true), text)));
}

void setupKineticScrolling(QObject* target, bool touchOnly, int orientation)
{
    QScroller::grabGesture(target, touchOnly ? QScroller::TouchGesture : QScroller::LeftMouseButtonGesture);
    QScroller* scroller = QScroller::scroller(target);
    if (!scroller)
        return;
    scroller->setScrollerProperties(kineticScrollerProperties(scroller->scrollerProperties(), orientation));
}

QScrollerProperties kineticScrollerProperties(const QScrollerProperties& base, int orientation)
{
    QScrollerProperties properties = base;
    const double overshoot = orientation == Qt::Vertical ? 0.33 : 0.0;
    properties.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.66);
    properties.setScrollMetric(QScrollerProperties::ScrollingCurve, QEasingCurve(QEasingCurve::OutExpo));
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.05);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.635);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, overshoot);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, overshoot);
    properties.setScrollMetric(QScrollerProperties::SnapPositionRatio, 0.93);
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    properties.setScrollMetric(QScrollerProperties::MaximumClickThroughVelocity, QVariant(0));
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
    return properties;
}

void stopKineticScrolling(QObject* target)
{
    QScroller::ungrabGesture(target);
}

} // namespace Zavez::scl
