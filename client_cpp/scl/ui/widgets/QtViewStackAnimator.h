#pragma once

// The view stack's animator: the controller prepares one or more moves
// (a push or pop slide, a fade, edge slides, a resize) into one group,
// starts it, and the animator reports the shown, hidden and resized views
// back when the group ends. The base holds the state and the steps both
// back-ends share; the Widgets animator here drives property animations in
// a parallel group, the Quick one (private/Quick) QML animators. GUI thread
// only.

#include "scl/base/Position.h"
#include "scl/ui/Window.h"

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <vector>

class QGraphicsView;
class QParallelAnimationGroup;
class QWidget;

namespace Zavez::scl
{

class CViewStackController;

class QtViewStackAnimatorBase : public QObject
{
    Q_OBJECT

public:
    explicit QtViewStackAnimatorBase(CViewStackController* controller);
    ~QtViewStackAnimatorBase() override;

    virtual int windowingSubsystem() const = 0;
    virtual void start() = 0;

    bool isAnimation() const { return m_isAnimation; }
    // Moves are prepared into a group that has not been started yet.
    bool hasAssembledAnimation() const { return m_group && !m_isAnimation; }
    int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    // The group being filled or run (null when idle).
    QObject* group() const { return m_group; }

    void preparePushSlide(IWindow* oldView, IWindow* newView, bool deleteOldView);
    void preparePopSlide(IWindow* oldView, IWindow* newView, bool deleteOldView);
    void prepareCrossFade(IWindow* view, IWindow* otherView, bool show);
    void prepareOpacityFade(IWindow* view, bool show);
    void prepareEdgeSlide(IWindow* view, bool show, int edges);
    void prepareResize(IWindow* view, const CPosition& geometry);
    void stopAndFinish();
    // Without animation: the window shown or hidden, the control moved.
    void setVisibleAndPosition(IWindow* window, bool show, IWindow* control, const CPosition& position);

    // The outer geometry of a view and the object that moves with it (a
    // form's scroll area when it has one).
    static CPosition viewGeometry(IWindow* view);
    static QObject* movedObject(IWindow* view);
    // Position of a widget, an item or a window.
    static QPoint objectPos(const QObject* object);
    static void moveObject(QObject* object, const QPoint& position);

protected:
    virtual void slideBy(int offset);
    virtual void slideLastView(bool show, int edges);
    virtual void finish();
    virtual void animateCrossFade(bool show, IWindow* otherView) = 0;
    virtual void animateOpacityFade(bool show) = 0;
    virtual void animateResize(const CPosition& geometry) = 0;
    virtual void animateSlide(IWindow* newView, IWindow* oldView, const QPoint& newEnd,
                              const QPoint& oldEnd) = 0;
    virtual void animateViewSlide(IWindow* view, bool show, bool horizontal, bool vertical,
                                  const QPoint& start, const QPoint& end) = 0;
    virtual void stop() = 0;

    static IWindow* windowOf(const QPointer<QObject>& object);
    // A push slides by the old view's width (direction 1), a pop back (-1).
    void prepareSlide(IWindow* oldView, IWindow* newView, bool deleteOldView, int direction);
    // Views were placed at once and no group runs: their reports are due
    // now, and the animator must be idle again for the next preparation.
    bool finishWithoutGroup();
    // Stops the run and finishes; for the destructors of the back-ends,
    // which must do it while their own part still exists.
    void shutDown();

    CViewStackController* m_controller;
    QPointer<QObject> m_oldView;
    QPointer<QObject> m_newView;
    QPointer<QObject> m_fadeView;
    std::vector<QPointer<QObject>> m_slideViews;
    bool m_deleteOldView = false;
    bool m_isAnimation = false;
    int m_duration = 200;
    QPointer<QObject> m_group;
};

// A pixmap item whose opacity a property animation can drive.
class CFadingPixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit CFadingPixmapItem(const QPixmap& pixmap) : QGraphicsPixmapItem(pixmap) {}
};

class QtViewStackAnimator : public QtViewStackAnimatorBase
{
    Q_OBJECT

public:
    explicit QtViewStackAnimator(CViewStackController* controller);
    ~QtViewStackAnimator() override;

    int windowingSubsystem() const override { return 0; }
    void start() override;
    // The snapshot overlay of a running cross-fade (null when none).
    QGraphicsView* overlay() const;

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
    QParallelAnimationGroup* ensureGroup();
    void addPosAnimation(QObject* target, const QPoint& start, const QPoint& end, int duration);
    // A cross-fade that cannot run: the view shown or hidden now, reported.
    void crossFadeAtOnce(IWindow* view, bool show);
    bool backgroundSnapshot(IWindow* view, IWindow* otherView, QWidget* widget, bool topLevel, bool show,
                            QPixmap& pixmap);

    // Held as a plain object: this header stays free of graphics-view ones.
    QPointer<QObject> m_overlay;
};

} // namespace Zavez::scl
