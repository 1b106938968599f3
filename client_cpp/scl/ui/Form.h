#pragma once

// Forms: every window of the client (the lobby, a table window, a dialog,
// and the panels the forms embed) is one. IForm adds to a window the kind of
// form it was created as, the window-state operations, the dialog result,
// the modal windows opened over it and the hooks through which the form's
// event watcher reports input, focus, activation and geometry. The form
// and its window are one object: CFormImpl<TWindow> joins IForm with a
// window back-end, and CWidgetForm (or the Quick form) completes it with
// the Qt objects of each kind. GUI thread only.

#include "scl/base/Assert.h"
#include "scl/base/Position.h"
#include "scl/base/Resizer.h"
#include "scl/ui/FormBackground.h"
#include "scl/ui/Menu.h"
#include "scl/ui/Window.h"

#include "hol/base/StringUtf8.h"

#include <QPointer>
#include <Qt>
#include <QtGlobal>

#include <functional>
#include <list>
#include <utility>

class QObject;
class QWidget;

namespace Zavez::scl
{

class IControl;
class QtFormEventWatcherBase;

// Dynamic properties the forms put on their Qt objects.
inline constexpr const char* kPropBorderlessFlag = "sclBorderlessFlag";
inline constexpr const char* kPropDlgModalResult = "sclDlgModalResult";
inline constexpr const char* kPropModalEventLoop = "modalEventLoop";
inline constexpr const char* kPropOwnerWindow = "ownerWindow";

using ModalResultCallback = std::function<void(int result, bool checked)>;

// A modal window or message box opened over a form. The window is guarded:
// a box or dialog may be deleted by others while it is listed.
struct CModalWindowEntry
{
    // Out of line: guarding a QWidget needs the complete class.
    CModalWindowEntry(QWidget* modalWindow, bool isYesNo, ModalResultCallback resultCallback);

    QPointer<QWidget> window;
    bool yesNo = false;
    ModalResultCallback callback;
    // Only for a box whose form has no event watcher to report to.
    QMetaObject::Connection finishedConnection;
};

// Answers of the blocking message box (QMessageBox's standard buttons).
inline constexpr int kMessageBoxOk = 0x00000400;
inline constexpr int kMessageBoxYes = 0x00004000;
inline constexpr int kMessageBoxNo = 0x00010000;
inline constexpr int kMessageBoxCancel = 0x00400000;

// Message-box kinds (QMessageBox's icons).
inline constexpr int kMessageBoxInformation = 1;
inline constexpr int kMessageBoxWarning = 2;
inline constexpr int kMessageBoxCritical = 3;
inline constexpr int kMessageBoxQuestion = 4;

// The safe-area margins a form hands to the skin loader: left, top, right
// and bottom, as four int32 like text offsets.
using CSafeAreaMargins = CTextOffsets;

// Where a modal window or box opens: the library window it belongs under
// and, when the modal in front is no library window (a Qt message box), that
// window, above which the new one must still open.
struct CModalPlacement
{
    IWindow* parent = nullptr;
    QWidget* frontWidget = nullptr;
};

class IForm : public CFormBackground, public IMenuEvents
{
public:
    IForm();
    ~IForm() override;

    virtual int orientation() const { return m_orientation; }
    virtual void setOrientation(int orientation) { m_orientation = orientation; }
    virtual bool isSwipeGestureEnabled() const { return m_swipeGestureEnabled; }
    virtual void setSwipeGestureEnabled(bool enabled);
    virtual int modalResult() const;
    virtual void setModalResult(int result);
    virtual Qt::WindowFlags windowFlags() const;
    virtual void setWindowFlags(Qt::WindowFlags flags);
    // True selects every control's alternative resize rule.
    virtual bool isAltLayout() const { return false; }
    // Asked before a panel or dialog closes with a result; false keeps it.
    virtual bool canClose(int result);
    virtual bool isMinimized() const;
    virtual void minimize();
    virtual bool isMaximized() const;
    virtual void maximize();
    virtual void activate();
    virtual void showNormal();
    // on: calls the player to the form's window while he works in another
    // program (nothing while the client is active, and every outstanding
    // request is forgotten then); off: withdraws the last request.
    virtual void requestUserAttention(bool on);
    virtual void createTopLevelForm(IForm* parent);
    virtual void createPanel(IWindow* parent);
    virtual void closeForm(int result);
    virtual void centerWindow();
    virtual void fitIntoArea(CPosition& rect, const CPosition& area, int frameWidth, int frameHeight);
    virtual void bringToFront(bool raiseWithoutActivation = false);
    virtual void setBorderless();
    virtual void lockWindowSize();
    // The window's geometry through the form's geometry hooks (the window's
    // own setGeometry changes it without them).
    virtual void setFormGeometry(const CPosition& rect);
    virtual void setFormGeometry(int x, int y, int width, int height);
    virtual bool isEventWatcherSuspended() const;
    virtual void suspendEventWatcher();
    virtual void resumeEventWatcher();
    virtual void setMenuBar(IMenu* menu) = 0;
    virtual void removeMenuBar() = 0;
    virtual void formIdle() {}
    virtual CPosition visibleFrameRect() const = 0;
    virtual QObject* scrollArea() const = 0;
    virtual void checkForScrollable(bool showScrollBars) = 0;
    virtual void resetScrollArea() = 0;
    virtual int doModal(IForm* parent, bool raiseWithoutActivation = false);
    virtual void showModalAsync(IForm* parent, ModalResultCallback callback,
                                bool raiseWithoutActivation = false);
    virtual void endModal(int result);
    virtual void showWindowModal();
    // false: the form writes its data into its controls; true: reads them
    // back and validates them (false keeps a dialog open).
    virtual bool updateData(bool save);
    virtual void reportInvalidValue(int controlId);
    virtual bool formKeyPressedNative(int key, Qt::KeyboardModifiers modifiers,
                                      const hol::base::CStringUtf8& text, unsigned nativeVirtualKey);
    virtual bool formKeyPressed(int key, Qt::KeyboardModifiers modifiers, const hol::base::CStringUtf8& text);
    virtual void formGeometryChanging(const CPosition& current);
    virtual void formGeometryChanged(const CPosition& newRect, bool sizeChanged);
    // The form's window is about to go away with this result.
    virtual void onClose(int result);
    virtual void fitToLayoutAspect(CSize& size) const;
    virtual void fitToAspect(CSize& size, const CSize& aspect) const;
    virtual CSize layoutReferenceSize() const { return m_referenceLayoutSize; }
    virtual void shiftControls(int dy);
    // A form that answers a new uncreated form shows its message boxes as
    // that skinned dialog.
    virtual IForm* createMessageBoxForm(int kind, const hol::base::CStringUtf8& text,
                                        const hol::base::CStringUtf8& caption, bool yesNo,
                                        const hol::base::CStringUtf8& checkBoxText, bool checked,
                                        const hol::base::CStringUtf8& firstButtonText,
                                        const hol::base::CStringUtf8& secondButtonText);
    virtual void resizeControls(const CSize& oldSize, const CSize& newSize);
    virtual void formMoved(const CPoint& newPos, const CPoint& oldPos);
    virtual void formActivated(bool active, bool frontmost);
    // May change the proposed rectangle; edges 1 top, 2 bottom, 4 left,
    // 8 right.
    virtual bool formResizing(const CPosition& current, CPosition& proposed, int edges);
    // Steps that forms with their own animation run; nothing raises them here.
    virtual void formStep() {}
    virtual void formStepStarted() {}
    virtual void formStepFinished() {}
    virtual void formMouseMove(const CPoint& pos, bool leftHeld, bool rightHeld);
    virtual void formMouseDown(const CPoint& pos, bool left, bool right);
    virtual void formMouseUp(const CPoint& pos, bool left, bool right);
    virtual void formMouseDoubleClick(const CPoint& pos, bool left, bool right);
    virtual void formMouseEnter(const CPoint& pos);
    virtual void formMouseLeave();
    virtual bool formContextMenu(const CPoint& globalPos, const CPoint& pos, bool byMouse);
    virtual void* formDropTarget() { return nullptr; }
    virtual bool formWheel(const CPoint& pos, int delta);
    // Edges 1 left, 2 right, 4 top, 8 bottom; distances in millimetres.
    virtual void formSwipe(const CPoint& start, int fromEdges, const CPoint& end, int towardsEdges,
                           double dxMillimetres, double dyMillimetres);
    virtual void formTapAndHold(const CPoint& pos);
    virtual void formFocusChanged(IWindow* oldWindow, IWindow* newWindow);
    void menuBarSizeChanged(IMenu* menuBar, const CSize& oldSize, const CSize& newSize) override;
    void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId) override;
    virtual QObject* createUnderlyingObject(IWindow* owner) = 0;
    virtual QtFormEventWatcherBase* createEventWatcher() = 0;
    virtual IForm* hostForm();
    virtual void createDialog(IForm* parent);
    // Blocking: the pressed QMessageBox button (kMessageBoxOk and the
    // others); *checked gives the check box's first state and gets its last
    // one when the first button was pressed.
    virtual int showNativeMessageBox(int kind, const hol::base::CStringUtf8& text,
                                     const hol::base::CStringUtf8& caption, bool yesNo, bool raise,
                                     const hol::base::CStringUtf8& checkBoxText, bool* checked,
                                     const hol::base::CStringUtf8& firstButtonText,
                                     const hol::base::CStringUtf8& secondButtonText);
    // Asynchronous: 1 OK, 5 Yes, 6 No, 0 closed otherwise, to the callback.
    virtual void showNativeMessageBox(int kind, const hol::base::CStringUtf8& text,
                                      const hol::base::CStringUtf8& caption, bool yesNo, bool raise,
                                      const hol::base::CStringUtf8& checkBoxText, bool checked,
                                      ModalResultCallback callback,
                                      const hol::base::CStringUtf8& firstButtonText,
                                      const hol::base::CStringUtf8& secondButtonText);

    bool isDialog() const { return m_isDialog; }
    bool isPanel() const { return m_isPanel; }
    bool isWindowed() const { return m_isWindowed; }
    bool isCreatedDialog() const;
    bool isCreatedPanel() const;
    bool deleteOnClose() const { return m_deleteOnClose; }
    void setDeleteOnClose(bool on) { m_deleteOnClose = on; }
    bool inGeometryChange() const { return m_inGeometryChange; }
    bool isTapAndHoldEnabled() const { return m_tapAndHoldEnabled; }
    void setTapAndHoldEnabled(bool enabled);
    bool isActive(bool countOwnModals);
    bool isBorderlessFlagSet() const;
    // The layout is shown at another size than the skin placed it for.
    bool isResized() const;
    QtFormEventWatcherBase* eventWatcher() const { return m_eventWatcher; }
    const std::list<CModalWindowEntry>& modalWindows() const { return m_modalWindows; }
    bool hasModalWindows() const { return !m_modalWindows.empty(); }
    // Closes every listed window; pending callbacks get (0, false) in order.
    void closeModalForms();
    void closeLastModalForm();
    // A window opened over the form by others; an older entry of the same
    // window goes.
    CModalWindowEntry& addModalWindow(QWidget* window);
    // Drops the entry without calling its callback.
    void removeModalWindow(QWidget* window);
    // A modal window or box opened over this form (or the form itself, run
    // asynchronously) finished with a result.
    void onModalDialogFinished(QObject* sender, int result);

    // Message boxes in short (see showNativeMessageBox); the blocking ones
    // answer the pressed button, askQuestion whether it was Yes.
    int showInformationMessageBox(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                                  const hol::base::CStringUtf8& firstButtonText = {}, bool raise = false);
    int showInformationMessageBox(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                                  const hol::base::CStringUtf8& checkBoxText, bool* checked,
                                  const hol::base::CStringUtf8& firstButtonText = {}, bool raise = false);
    int showWarningMessageBox(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                              const hol::base::CStringUtf8& firstButtonText = {}, bool raise = false);
    int showWarningMessageBox(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                              const hol::base::CStringUtf8& checkBoxText, bool* checked,
                              const hol::base::CStringUtf8& firstButtonText = {}, bool raise = false);
    int showCriticalMessageBox(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                               const hol::base::CStringUtf8& firstButtonText = {}, bool raise = false);
    int showCriticalMessageBox(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                               const hol::base::CStringUtf8& checkBoxText, bool* checked,
                               const hol::base::CStringUtf8& firstButtonText = {}, bool raise = false);
    bool askQuestion(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                     const hol::base::CStringUtf8& yesText = {}, const hol::base::CStringUtf8& noText = {},
                     bool raise = false);
    bool askQuestion(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                     const hol::base::CStringUtf8& checkBoxText, bool* checked,
                     const hol::base::CStringUtf8& yesText = {}, const hol::base::CStringUtf8& noText = {},
                     bool raise = false);
    void showInformationMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                                ModalResultCallback callback,
                                const hol::base::CStringUtf8& firstButtonText = {}, bool raise = false);
    void showInformationMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                                const hol::base::CStringUtf8& checkBoxText, bool checked,
                                ModalResultCallback callback,
                                const hol::base::CStringUtf8& firstButtonText = {}, bool raise = false);
    void showWarningMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                            ModalResultCallback callback, const hol::base::CStringUtf8& firstButtonText = {},
                            bool raise = false);
    void showWarningMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                            const hol::base::CStringUtf8& checkBoxText, bool checked,
                            ModalResultCallback callback, const hol::base::CStringUtf8& firstButtonText = {},
                            bool raise = false);
    void showCriticalMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                             ModalResultCallback callback, const hol::base::CStringUtf8& firstButtonText = {},
                             bool raise = false);
    void showCriticalMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                             const hol::base::CStringUtf8& checkBoxText, bool checked,
                             ModalResultCallback callback, const hol::base::CStringUtf8& firstButtonText = {},
                             bool raise = false);
    void showQuestionMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                             ModalResultCallback callback, const hol::base::CStringUtf8& yesText = {},
                             const hol::base::CStringUtf8& noText = {}, bool raise = false);
    void showQuestionMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                             const hol::base::CStringUtf8& checkBoxText, bool checked,
                             ModalResultCallback callback, const hol::base::CStringUtf8& yesText = {},
                             const hol::base::CStringUtf8& noText = {}, bool raise = false);

    // Re-places one window from its reference position for a layout size
    // through a rule, with its fonts, text offsets and kind-specific metrics.
    void applyResizeRule(IWindow* window, const CSize& layoutSize, const CResizeParams& rule,
                         const CPosition& referencePosition, const CPosition& currentPosition);
    // The same for a control with its active rule and its positions.
    void applyResizeRule(IControl* control, const CSize& layoutSize);
    // The margins the window keeps clear of (a notch, rounded corners). This
    // platform reports none: they are what was set, 0 each by default.
    CSafeAreaMargins safeAreaMargins() const { return m_safeAreaMargins; }
    void setSafeAreaMargins(const CSafeAreaMargins& margins) { m_safeAreaMargins = margins; }
    // The event watcher and the background's Qt object go before the window.
    void destroyFormParts();

    static IForm* createInstance(int kind);
    static CSize screenSize(IWindow* window);
    static CPosition availableScreenRect(IWindow* window);
    static CSize availableScreenSize(IWindow* window);
    // Moves a new window to the screen its owner asked for, once it has a
    // native window.
    static void applyOwnerScreen(QObject* widget);
    static double convertToDouble(const hol::base::CStringUtf8& text);
    static hol::base::CStringUtf8 convertToString(double value);
    // A modal dialog gets done (0); any other window is closed.
    static void closeModalWindow(QWidget* window);
    // Where a modal window opens for a parent window: above the topmost
    // modal of the parent's family. The object being placed (a form's Qt
    // object or a Qt message box, or null) is re-parented there.
    static CModalPlacement resolveModalParent(IWindow* parent, QObject* placed, WindowingSubsystem kind);
    // Skinned message boxes: while on, the message-box operations ask
    // createMessageBoxForm first. Off until the program switches it on.
    static bool skinnedMessageBoxes();
    static void setSkinnedMessageBoxes(bool on);
    // The shared callback that does nothing.
    static const ModalResultCallback& doNothingCallback();

protected:
    void manualResizeChanged() override;
    // The owner window of a new top-level window or dialog: a panel hands
    // the question up to the form it sits in.
    static IWindow* resolveOwner(IForm* parent);
    void deleteEventWatcher();
    // The kind-specific part of applyResizeRule; true when it applied.
    bool applyResizeRuleToButtonIcon(IWindow* window, CResizer& resizer);
    bool applyResizeRuleToGrid(IWindow* window, CResizer& resizer);
    bool applyResizeRuleToTouchedList(IWindow* window, CResizer& resizer);

    bool m_isDialog = false;
    bool m_isPanel = false;
    bool m_deleteOnClose = false;
    int m_orientation = 0;
    bool m_inGeometryChange = false;
    bool m_isWindowed = true;
    std::list<CModalWindowEntry> m_modalWindows;
    QtFormEventWatcherBase* m_eventWatcher = nullptr;
    ModalResultCallback m_modalCallback;
    bool m_swipeGestureEnabled = false;
    bool m_tapAndHoldEnabled = false;
    CSafeAreaMargins m_safeAreaMargins;
};

template <typename T> detail::CastResult<IForm, T>* FORM(T* obj)
{
    return detail::checkedCast<IForm>(obj, "FORM");
}

template <typename T> detail::CastResult<IForm, T>& FORM(T& obj)
{
    return *FORM(&obj);
}

// A form over one window back-end (CWidgetWindow or CQuickWindow).
template <typename TWindow> class CFormImpl : public TWindow, public IForm
{
public:
    CFormImpl() = default;
    ~CFormImpl() override
    {
        IForm::destroyFormParts();
        TWindow::destroyWindow();
    }

    void destroyWindow() override
    {
        IForm::destroyFormParts();
        TWindow::destroyWindow();
    }

    bool isActiveWindow() const override;

    void postCreateWindow(QObject* object, int controlId) override
    {
        TWindow::postCreateWindow(object, controlId);
        if (!TWindow::isWindow())
            return;
        TWindow::updateStyle();
        createBackground();
        if (m_isPanel)
            TWindow::setWindowVisible(false);
        else if (!m_isDialog)
            setWindowFlags(windowFlags() | Qt::MaximizeUsingFullscreenGeometryHint);
        SCL_ASSERT(m_eventWatcher == nullptr);
        m_eventWatcher = createEventWatcher();
    }
};

// Whether the form's host window is the active window (Widgets or Quick).
bool isFormActiveWindow(const IForm& form);

template <typename TWindow> bool CFormImpl<TWindow>::isActiveWindow() const
{
    return isFormActiveWindow(*this);
}

} // namespace Zavez::scl
