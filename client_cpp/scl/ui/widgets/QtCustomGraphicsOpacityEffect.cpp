#include "scl/ui/widgets/QtCustomGraphicsOpacityEffect.h"

#include <QAnimationGroup>
#include <QEasingCurve>
#include <QPropertyAnimation>

namespace Zavez::scl
{

namespace
{
constexpr int kFadeDuration = 150;
}

QtCustomGraphicsOpacityEffect* createOpacityEffect(double opacity)
{
    auto* effect = new QtCustomGraphicsOpacityEffect();
    effect->setOpacity(opacity);
    return effect;
}

QtCustomGraphicsOpacityEffect* createOpacityFade(QAnimationGroup* group, double endOpacity,
                                                 double startOpacity)
{
    QtCustomGraphicsOpacityEffect* effect = createOpacityEffect(startOpacity);
    auto* animation = new QPropertyAnimation(effect, "opacity");
    animation->setDuration(kFadeDuration);
    animation->setEasingCurve(QEasingCurve::InSine);
    animation->setStartValue(startOpacity);
    animation->setEndValue(endOpacity);
    if (group)
        group->addAnimation(animation);
    else
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    return effect;
}

} // namespace Zavez::scl
