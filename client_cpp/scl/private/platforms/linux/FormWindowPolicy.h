#pragma once

// The native window policy of one form window (a top-level window or a
// dialog, never a panel) on Linux: it enforces the form's resize rules where
// the window manager decides sizes on its own (a player dragging an edge,
// maximize, full screen) and keeps the window's minimize and maximize hints
// in step with the form's manual-resize flag.
//
// Manual resize clear: the window keeps the size the form gave it. Its
// minimum and maximum size are pinned to that size, so window managers show
// no resize handles, there is no maximize hint, a size changed from outside
// is put back and a maximized or full-screen window returns to normal at the
// same size. Manual resize set: X11 reports no start and end of a player's
// resize, so the first resize from outside opens a burst that ends 150 ms
// after the last one; the form hears formGeometryChanging at the start,
// formResizing for every size (a changed answer is applied) and
// formGeometryChanged at the end, and the watcher then corrects the size.
// Maximize then means "the largest frame that keeps the form's
// proportions" (standardFrame); full screen is allowed.
//
// The event watcher makes the policy on the first Show of the form's Qt
// object and lets it go when it dies. The policy re-binds when the form's
// native window was replaced. GUI thread only.

#include "scl/base/Position.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <qwindowdefs.h>

#include <functional>

class QEvent;
class QResizeEvent;
class QTimer;
class QWindow;

namespace Zavez::scl
{

class IForm;

class CFormWindowPolicy : public QObject
{
    Q_OBJECT

public:
    // Fits a client size to the form's proportions, in place.
    using SizeFitter = std::function<void(CSize&)>;

    // A player's resize ended: the watcher's size correction.
    CFormWindowPolicy(IForm* form, std::function<void()> afterPlayerResize);
    ~CFormWindowPolicy() override;

    // The frame a maximize gives a form that the player may resize: the
    // client, fitted into the area less the decoration, centred
    // horizontally, with the area's bottom edge kept.
    static CPosition standardFrame(const CPosition& area, const CSize& decoration, const SizeFitter& fit);

    // Binds to the form's native window; nothing when it is bound already,
    // a new binding when the native window was replaced.
    void setup();
    // The watcher lets go: no more hooks, and the window gets its own size
    // limits back.
    void release();
    // The form changes its own geometry between these two.
    void formGeometryChanging();
    void formGeometryChanged();
    // The form's manual-resize flag changed after the first show: the hints
    // are set anew on a new native window.
    void manualResizeChanged();

    QWindow* boundWindow() const { return m_window; }
    WId boundWindowId() const { return m_windowId; }
    // True inside one of the policy's own handlers: a hook it called may
    // have let it go, and it is deleted once the handler is done.
    bool isBusy() const { return m_busy > 0; }
    bool isPlayerResizeOpen() const { return m_burstOpen; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class QuietMode
    {
        None,
        // A player's resize: ends with the form's hooks.
        PlayerResize,
        // The window manager answers a change the policy asked for: every
        // size it reports meanwhile is the policy's own.
        Settling
    };

    bool isFormAlive() const;
    bool isManualResize() const;
    Qt::WindowStates windowStates() const;
    void setWindowStates(Qt::WindowStates states);
    void applyHints(bool recreate);
    void pin();
    void unpin();
    void rememberNormalFrame();
    bool handleResize(const QResizeEvent& event);
    void handleWindowState();
    void playerResizeStep(const QSize& oldSize, const QSize& newSize);
    void restorePinnedSize();
    void zoom();
    void startQuiet(QuietMode mode);
    void onQuietTimeout();
    void applyOwnGeometry(const CPosition& frame);

    IForm* m_form;
    QPointer<QObject> m_formObject;
    QPointer<QWindow> m_window;
    // The native window under m_window: a new one is bound anew.
    WId m_windowId = 0;
    std::function<void()> m_afterPlayerResize;
    QTimer* m_quietTimer;
    QuietMode m_quiet = QuietMode::None;
    bool m_burstOpen = false;
    bool m_applying = false;
    bool m_attachedLogged = false;
    bool m_pinned = false;
    int m_busy = 0;
    // The frame the window keeps (manual resize clear) or had last in the
    // normal state, and the decoration around its client.
    CPosition m_normalFrame;
    CSize m_decoration;
    CPosition m_settleTarget;
    // A Quick window's own size limits, given back when unpinned.
    QSize m_ownMinimum;
    QSize m_ownMaximum;
};

} // namespace Zavez::scl
