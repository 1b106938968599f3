#pragma once

// The view stack's animator: the controller prepares one or more moves
// (a push or pop slide, a fade, edge slides, a resize), starts them, and
// the animator reports the shown, hidden and resized views back when they
// end. The base holds the state and the steps both back-ends share. The
// Widgets animator here runs its moves at once: it ends inside start ()
// and reports exactly as an animated run does at its end.

#include "scl/base/Position.h"
#include "scl/ui/Window.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <vector>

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
    // Moves are prepared but not yet started.
    bool hasAssembledAnimation() const { return m_assembled && !m_isAnimation; }
    int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }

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

    CViewStackController* m_controller;
    QPointer<QObject> m_oldView;
    QPointer<QObject> m_newView;
    QPointer<QObject> m_fadeView;
    std::vector<QPointer<QObject>> m_slideViews;
    bool m_deleteOldView = false;
    bool m_isAnimation = false;
    int m_duration = 200;
    bool m_assembled = false;
};

class QtViewStackAnimator : public QtViewStackAnimatorBase
{
    Q_OBJECT

public:
    explicit QtViewStackAnimator(CViewStackController* controller);

    int windowingSubsystem() const override { return 0; }
    void start() override;

public slots:
    void onAnimationDone();

protected:
    void animateCrossFade(bool show, IWindow* otherView) override;
    void animateOpacityFade(bool show) override;
    void animateResize(const CPosition& geometry) override;
    void animateSlide(IWindow* newView, IWindow* oldView, const QPoint& newEnd,
                      const QPoint& oldEnd) override;
    void animateViewSlide(IWindow* view, bool show, bool horizontal, bool vertical, const QPoint& start,
                          const QPoint& end) override;
    void stop() override;

private:
    struct Move
    {
        QPointer<QObject> object;
        QPoint end;
    };
    std::vector<Move> m_moves;
    QPointer<QObject> m_resized;
    CPosition m_resizeTarget;
    QPointer<QObject> m_hideWithFade;
};

} // namespace Zavez::scl
