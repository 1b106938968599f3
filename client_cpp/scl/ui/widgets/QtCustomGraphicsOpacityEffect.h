#pragma once

// The opacity effect through which the Widgets view-stack animator fades
// form contents, and its two makers. The caller installs the effect on a
// widget (QWidget::setGraphicsEffect), which then owns it.

#include <QGraphicsOpacityEffect>

class QAnimationGroup;

namespace Zavez::scl
{

class QtCustomGraphicsOpacityEffect : public QGraphicsOpacityEffect
{
    Q_OBJECT

public:
    using QGraphicsOpacityEffect::QGraphicsOpacityEffect;
};

// An effect without parent at the given opacity.
QtCustomGraphicsOpacityEffect* createOpacityEffect(double opacity);

// An effect without parent at the start opacity, fading to the end opacity
// in 150 ms (InSine). With a group the fade joins it and waits for the group
// to run; without one it starts now and goes when it stops.
QtCustomGraphicsOpacityEffect* createOpacityFade(QAnimationGroup* group, double endOpacity,
                                                 double startOpacity);

} // namespace Zavez::scl
