#pragma once

// The interface and common logic of every dialog, window and embedded panel
// of the client. A dialog is not a window itself: it sits beside a form of
// the control library in one object and reaches its form and window by a
// cross-cast. This part holds the process-wide set of live dialogs, the
// deferred calls that run from the event loop after the current call has
// returned, closing, the one stored callback and the reaction to the data
// model's connection, skin, show-and-hide and orientation notifications.
// GUI thread only.

#include "clientcore/NotificationSink.h"
#include "clientcore/QueuedNotificationSink.h"
#include "gui/base/SkinLS.h"
#include "scl/base/ControlText.h"
#include "scl/base/Position.h"
#include "scl/ui/ViewStackController.h"
#include "scl/ui/Window.h"

#include "hol/base/StringUtf8.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Zavez::cdm
{
class CClientDataModel;
class CNotification;
} // namespace Zavez::cdm

namespace Zavez::cc
{
class CNotificationPump;
}

namespace Zavez::scl
{
class CTimer;
class IMenu;
class IStatic;
class IWindow;
} // namespace Zavez::scl

namespace Zavez::gui
{

class CNLSDictionary;
class CResLoader;
class CZavezDialogsHolder;
class IZavezPanel;

// The product name every error box of a dialog carries as its caption.
constexpr const char* kProductName = "Solvanta Zavez";

class IZavezDialog : public cc::IQueuedNotificationSink,
                     public CSkinLS,
                     public scl::IViewStackControllerEvents
{
public:
    using DeferredCall = std::function<void()>;

    // The named parameter of a show or hide report that carries the serial
    // number of the subject's root dialog (upper-case hexadecimal).
    static constexpr const char* kRootDialogParam = "rootDialog";

    // Joins the live set; no notification arrives before InitDialog
    // attaches the sink.
    IZavezDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                 CZavezDialogsHolder* dialogsHolder, bool showBusyCursor);
    ~IZavezDialog() override;
    IZavezDialog(const IZavezDialog&) = delete;
    IZavezDialog& operator=(const IZavezDialog&) = delete;

    // The notification receiver.
    void processNotification(const cdm::CNotification* notification) override;
    uint32_t getNotificationMask() override { return maskUpdateControls; }
    // Forms disable their controls while a request runs.
    void onRequestPendingChanged(bool pending) override;
    bool hasStoredCall() override;
    void invokeStoredCall() override;
    void clearStoredCall() override;

    virtual CResLoader& resLoader() const;
    virtual CNLSDictionary& skinStrings() const;

    virtual hol::base::CStringUtf8 captionPath() const;
    virtual hol::base::CStringUtf8 windowTitle() const;
    virtual hol::base::CStringUtf8 backgroundNodePath() const;
    virtual hol::base::CStringUtf8 backgroundNodeName() const;

    // The path of the form's element in res.xml ("/mainlobby") and its
    // identifier in its owner's registry.
    virtual hol::base::CStringUtf8 skinPath() const = 0;
    virtual hol::base::CStringUtf8 dialogName() const = 0;

    virtual uint32_t playerEntryIdx() const { return 0; }

    // Skin loading and form geometry.
    virtual void InitDialog() = 0;
    virtual void ReloadSkin(bool relayout) = 0;
    virtual void ReloadDialog() = 0;
    virtual void LoadSkin() = 0;
    virtual void LoadBackground() = 0;
    virtual void LoadCommonControls() = 0;
    virtual void setSizeLocked(bool locked) = 0;
    virtual void applyFormState(bool resizable) = 0;
    virtual bool LoadBorderless() = 0;
    virtual void EnableControls() = 0;
    virtual void LoadMinSize() = 0;
    virtual void LoadFormSize() = 0;
    virtual void applyBackgroundMargins() = 0;

    // Layout and expanding controls.
    virtual void ResizeExpandingControls(bool unused) = 0;
    virtual void adjustLayout(CResLoader& loader, scl::IWindow* window) = 0;
    virtual void updateLayout(CResLoader& loader, scl::IWindow* window) = 0;

    // Menus and orientation. The menu bar takes E/"menubar"'s style sheet
    // and text shadow, a pop-up menu and its sub-menus E/"menu"'s style
    // sheet and check-mark colour; without the element nothing changes.
    virtual void CustomizeMenuBar(scl::IMenu* menuBar);
    virtual void CustomizeMenuItems(scl::IMenu* menu);
    virtual bool ApplyDeviceOrientation(int orientation) = 0;

    // A lobby disconnection on a top-level form whose skin has a
    // connection-lost panel.
    virtual bool isDisconnectPanelWanted(const cdm::CNotification* notification);

    virtual void updateBackgroundImages(bool collapsed) = 0;

    // Kind 5 only: always for "intParam" 0, for 1 when the skin has the
    // form's background theme element.
    virtual bool acceptsSkinChange(const cdm::CNotification* notification);

    virtual hol::base::CStringUtf8 captionFromTitle(const hol::base::CStringUtf8& title) const = 0;

    // The skin and texts again (a locale change, the skin-reload hot key):
    // a standard exception becomes a critical box and the form stays open.
    virtual void reloadSkinAndTexts();

    // Show and hide reports, orientation and the view stack.
    // A report reached this dialog: the owner of the subject's window tree
    // counts the subject's shows and freezes each of its web banners that a
    // shown panel covers, until none covers it any more.
    virtual void WillShowHide(bool show, bool topLevel, IZavezDialog* root, IZavezDialog* dialog);
    virtual bool setDeviceOrientation(int orientation);
    // This dialog and the dialogs of its direct child windows.
    virtual void setShowHideReporting(bool enabled);
    virtual void viewStackItemRemoved(scl::CViewStackController* controller, scl::IWindow* view);
    // The view stack reports a resized view through the removal hook.
    void viewStackDidResizeView(scl::CViewStackController* controller, scl::IWindow* view,
                                bool animated) override;

    // Tells every dialog, through the data model's queue, that this one
    // became shown or hidden; only changes are told, and nothing while
    // reporting is off.
    void PostWillShowHide(bool shown);
    bool isShowHideReporting() const { return m_showHideReportsEnabled; }

    using PanelFactory = std::function<IZavezPanel*()>;
    // Creates a panel through the factory and places it from its skin
    // element inside the parent. A skin error is shown in a box (when
    // asked) and gives null, the panel closed with -1 and deleted.
    IZavezPanel* createChildPanel(scl::IWindow* parent, const PanelFactory& factory, bool layoutNow,
                                  bool reportErrors);
    // Shows the held panel's opposite: a held panel goes (slid or faded out
    // when animated, else closed and deleted at once); otherwise a new one
    // is created into the holder and shown.
    void toggleChildPanel(bool animated, IZavezPanel*& holder, const PanelFactory& factory);
    bool isViewStackAnimating() const;
    scl::CViewStackController* viewStackController() const { return m_viewStackController; }
    // Deletes the view stack controller, if any.
    void dropViewStackController();
    // A new controller with this dialog as its listener, replacing any.
    scl::CViewStackController* makeViewStackController();
    // How many show reports of the subject (by serial) this dialog counts.
    int32_t shownCount(uint64_t subjectSerial) const;

    // The connection-lost panel of a form: given the form's back-end kind,
    // data model, pump and the panel's skin path. The forms library
    // installs it; without one no panel is shown.
    using DisconnectPanelFactory = std::function<IZavezPanel*(
        scl::WindowingSubsystem kind, cdm::CClientDataModel* model, cc::CNotificationPump* pump,
        const hol::base::CStringUtf8& skinPath)>;
    static void setDisconnectPanelFactory(DisconnectPanelFactory factory);
    static const DisconnectPanelFactory& disconnectPanelFactory();

    // The client skins manager's strings come first.
    CNLSDictionary& skinDictionary() const override;

    // Whether the pointer is a constructed, not yet destroyed dialog.
    static bool isZavezDialog(const void* pointer);
    // The live dialog with the serial number; null for 0 or a dialog gone.
    static IZavezDialog* findBySerial(uint64_t serial);
    // The serial number as the text show and hide reports carry.
    static hol::base::CStringUtf8 serialText(uint64_t serial);
    // Never reused in the process, so a report about a dialog that died
    // cannot reach another one built at the same address.
    uint64_t serialNumber() const { return m_serial; }

    // The form's size in the skin's own units (0 x 0 until known); the skin
    // loader fills it for a panel placed without one.
    const scl::CSize& designSize() const { return m_designSize; }
    void setDesignSize(const scl::CSize& size) { m_designSize = size; }

    cdm::CClientDataModel* dataModelPtr() const { return m_notificationSink.dataModelPtr(); }
    cc::CNotificationPump* pumpPtr() const { return m_notificationSink.notificationPump(); }
    cc::CNotificationSink& notificationSink() { return m_notificationSink; }

    CZavezDialogsHolder* dialogsHolder() const { return m_dialogsHolder; }
    void setDialogsHolder(CZavezDialogsHolder* holder) { m_dialogsHolder = holder; }

    // Appends the call and makes sure one run is pending; never runs it
    // itself. A call flagged onlyWhileWindowExists is skipped when the
    // form's window is gone by the time it runs.
    void postDeferredCall(DeferredCall call, bool onlyWhileWindowExists);
    bool hasDeferredCalls() const { return !m_deferredCalls.empty(); }
    // The form hands every timer of its window here first: true when it was
    // the deferred-call timer, whose calls have then run (the dialog may be
    // gone on return); false for any other timer, which the window's timer
    // holder handles.
    bool runDeferredCalls(scl::CTimer* timer);

    // Closes the form with the code from the event loop, once no modal
    // window stands over it.
    void closeDialog(int code);
    // Clears the pointer first, closes the panel's form with -1 and deletes
    // the panel.
    static void closeAndDeletePanel(IZavezPanel*& panel);

    // Replaces the stored one-shot action; the old one is dropped unrun.
    void setStoredCallback(DeferredCall callback);

    // The expanding controls: a group the player collapses and expands, the
    // reference window below it, and the height the group takes.
    void AddExpandingControl(scl::IWindow* controlPtr);
    void setExpandingReference(scl::IWindow* reference);
    void updateExpansionHeight();
    // True without expanding controls or while one of them shows.
    bool anyExpandingControlShown() const;
    int32_t expansionHeight() const { return m_expansionHeight; }

    // The refresh bookkeeping of forms whose EnableControls is expensive.
    void forceEnableControls();
    uint32_t millisecondsSinceRefresh() const;
    void markRefreshed();

protected:
    void onNTConnected(const cdm::CNotification* notification);
    void onNTDisconnected(const cdm::CNotification* notification);
    void onNTSkinChanged(const cdm::CNotification* notification);
    void onNTOrientationChanged(const cdm::CNotification* notification);
    void onNTWillShowHide(const cdm::CNotification* notification);
    // The window went: calls that need it are dropped; the timer stays while
    // others (the self-deletion) still wait.
    void dropWindowBoundDeferredCalls();

    CZavezDialogsHolder* m_dialogsHolder;
    scl::CSize m_additionalSpace;
    bool m_addExtraWidth = true;
    bool m_addExtraHeight = true;
    bool m_closeOnEscape = false;
    bool m_showHideReportsEnabled = true;
    bool m_lastReportedShown = false;
    // Outstanding show reports by the subject's serial: a subject deleted
    // while shown still has its hide counted.
    std::unordered_map<uint64_t, int32_t> m_shownDialogs;
    scl::CSize m_minSize;
    scl::CSize m_designSize;
    scl::CSize m_effectiveMinSize;
    scl::CViewStackController* m_viewStackController = nullptr;
    std::vector<scl::IWindow*> m_expandingControls;
    scl::IWindow* m_expandingReference = nullptr;
    int32_t m_expansionHeight = 0;
    bool m_resizeFormWithExpansion = true;
    scl::IStatic* m_logo = nullptr;
    scl::IStatic* m_caption = nullptr;
    IZavezPanel* m_disconnectPanel = nullptr;
    cc::CNotificationSink m_notificationSink;
    std::chrono::steady_clock::time_point m_lastRefreshTime;
    scl::CTextOffsets m_safeAreaMargins;

private:
    struct SDeferredCall
    {
        DeferredCall call;
        bool onlyWhileWindowExists;
    };

    scl::CTimer* m_deferredCallTimer = nullptr;
    std::list<SDeferredCall> m_deferredCalls;
    DeferredCall m_storedCallback;
    uint64_t m_serial;
    // The subject of the report being handled, also when it is gone.
    uint64_t m_reportSubjectSerial = 0;

    static std::unordered_set<const void*> sm_zavezDialogs;
    static std::unordered_map<uint64_t, IZavezDialog*> sm_dialogsBySerial;
    static uint64_t sm_lastSerial;
};

} // namespace Zavez::gui
