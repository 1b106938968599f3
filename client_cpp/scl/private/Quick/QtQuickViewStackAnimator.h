#pragma once

// The view-stack animator of Qt Quick forms: the shared steps of the base
// with QML animators in a QML ParallelAnimation. Its factories build QML
// animation objects from small documents compiled once per process on the
// shared engine; the Quick panels of the lobby use them for their own
// animations. Every object a factory makes is owned by the caller (C++
// ownership), under the given Qt parent.

#include "scl/ui/widgets/QtViewStackAnimator.h"

#include <QString>

class QQuickItem;

namespace Zavez::scl
{

class QtQuickViewStackAnimator : public QtViewStackAnimatorBase
{
    Q_OBJECT

public:
    explicit QtQuickViewStackAnimator(CViewStackController* controller);
    ~QtQuickViewStackAnimator() override;

    int windowingSubsystem() const override { return 1; }
    void start() override;

    // The parent must be a QQuickWindow or a QQuickItem.
    static QObject* createParallelAnimationGroup(QObject* parentObject);
    static QObject* createSequentialAnimationGroup(QObject* parentObject);
    static QObject* createXAnimator(QObject* parent);
    static QObject* createYAnimator(QObject* parent);
    static QObject* createOpacityAnimator(QObject* parent);
    static QObject* createNumberAnimation(QObject* parent);
    // A FastBlur over the item, beside it under the item's parent.
    static QQuickItem* createFastBlurItem(QQuickItem* item);
    // Appends the animation to a group of the two group factories.
    static bool addAnimationToGroup(QObject* animation, QObject* group);

    // For tests: the document of a factory (by its name, for example
    // "createXAnimator") replaced until set back with an empty text; the
    // factory's compiled document is dropped either way.
    static void setDocumentForTesting(const QString& factory, const QString& document);

public slots:
    void onAnimationDone();

protected:
    void finish() override;
    void animateCrossFade(bool show, IWindow* otherView) override;
    void animateOpacityFade(bool show) override;
    void animateResize(const CPosition& geometry) override;
    void animateSlide(IWindow* newView, IWindow* oldView, const QPoint& newEnd,
                      const QPoint& oldEnd) override;
    void animateViewSlide(IWindow* view, bool show, bool horizontal, bool vertical, const QPoint& start,
                          const QPoint& end) override;
    void stop() override;

private:
    QObject* ensureGroup(QObject* parent);
    enum class Animator
    {
        x,
        y,
        opacity
    };
    // An animator of the item joins the group, made on first need under the
    // group parent; false when none joined.
    bool addAnimator(Animator kind, QObject* groupParent, QQuickItem* item, int duration, double from,
                     double to, int easing);
    // The group is dropped when the operation added nothing to it.
    void dropEmptyGroup(bool groupExisted, bool added);
};

} // namespace Zavez::scl
