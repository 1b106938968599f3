#include "gui/ui/ZavezDialog.h"

#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsManager.h"
#include "gui/ui/ZavezPanel.h"

#include "cdm/Notification.h"
#include "clientcore/SimpleAppManager.h"
#include "scl/base/Assert.h"
#include "scl/base/Timer.h"
#include "scl/ui/Form.h"
#include "scl/ui/Static.h"
#include "scl/ui/Window.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <utility>

namespace Zavez::gui
{

namespace
{

hol::base::logging::CLogger s_log("GUI.ZavezDialog");

using hol::base::CStringUtf8;

// A serial number in a report's text; 0 for anything that is none.
uint64_t parseSerial(const CStringUtf8& text)
{
    if (text.isEmpty())
        return 0;
    try
    {
        return text.toUInt64(16);
    }
    catch (const hol::base::EConversionException&)
    {
        return 0;
    }
}

// A connection notice of the lobby server reaching a top-level form: the
// forms that show the connection-lost panel.
bool isLobbyNoticeOnTopLevel(const scl::IWindow& window, const cdm::CNotification& notification)
{
    return notification.getTag() == "lobby" && window.isWindow() && window.isTopLevel();
}

// The wait cursor and the form's locked updates, undone however the skin
// reload ends.
class CSkinReloadBracket
{
public:
    explicit CSkinReloadBracket(scl::IWindow* window) : m_window(window)
    {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        if (m_window != nullptr && m_window->isWindow())
            m_window->lockUpdates(true);
    }
    ~CSkinReloadBracket()
    {
        if (m_window != nullptr && m_window->isWindow())
            m_window->lockUpdates(false);
        QApplication::restoreOverrideCursor();
    }
    CSkinReloadBracket(const CSkinReloadBracket&) = delete;
    CSkinReloadBracket& operator=(const CSkinReloadBracket&) = delete;

private:
    scl::IWindow* m_window;
};

} // namespace

std::unordered_set<const void*> IZavezDialog::sm_zavezDialogs;
std::unordered_map<uint64_t, IZavezDialog*> IZavezDialog::sm_dialogsBySerial;
uint64_t IZavezDialog::sm_lastSerial = 0;

IZavezDialog::IZavezDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                           CZavezDialogsHolder* dialogsHolder, bool showBusyCursor)
    : m_dialogsHolder(dialogsHolder), m_notificationSink(model, pump, showBusyCursor),
      m_lastRefreshTime(std::chrono::steady_clock::now() - std::chrono::seconds(86400)),
      m_serial(++sm_lastSerial)
{
    SCL_ASSERT(!isZavezDialog(this));
    sm_zavezDialogs.insert(this);
    sm_dialogsBySerial.emplace(m_serial, this);
}

IZavezDialog::~IZavezDialog()
{
    // Pending calls die with the dialog, unrun.
    scl::CTimer* timer = std::exchange(m_deferredCallTimer, nullptr);
    m_deferredCalls.clear();
    if (timer != nullptr)
    {
        timer->stop();
        delete timer;
    }
    auto it = sm_zavezDialogs.find(this);
    SCL_ASSERT(it != sm_zavezDialogs.end());
    sm_zavezDialogs.erase(it);
    sm_dialogsBySerial.erase(m_serial);
    m_storedCallback = nullptr;
    m_notificationSink.detach();
    delete m_caption;
    delete m_logo;
    delete m_viewStackController;
    delete m_disconnectPanel;
}

bool IZavezDialog::isZavezDialog(const void* pointer)
{
    return pointer != nullptr && sm_zavezDialogs.count(pointer) != 0;
}

IZavezDialog* IZavezDialog::findBySerial(uint64_t serial)
{
    auto it = sm_dialogsBySerial.find(serial);
    return it == sm_dialogsBySerial.end() ? nullptr : it->second;
}

CStringUtf8 IZavezDialog::serialText(uint64_t serial)
{
    return CStringUtf8::fromUInt64(serial, 16);
}

CResLoader& IZavezDialog::resLoader() const
{
    return CClientSkinsManager::Instance().resLoader();
}

CNLSDictionary& IZavezDialog::skinStrings() const
{
    return CClientSkinsManager::Instance().skinStrings();
}

CNLSDictionary& IZavezDialog::skinDictionary() const
{
    return skinStrings();
}

CStringUtf8 IZavezDialog::captionPath() const
{
    return "/st-caption";
}

CStringUtf8 IZavezDialog::windowTitle() const
{
    const scl::IWindow* window = scl::WIN(this);
    return window != nullptr && window->isWindow() ? window->getText() : CStringUtf8();
}

CStringUtf8 IZavezDialog::backgroundNodePath() const
{
    return skinPath() + "/" + backgroundNodeName();
}

CStringUtf8 IZavezDialog::backgroundNodeName() const
{
    return "img";
}

void IZavezDialog::onRequestPendingChanged(bool)
{
    EnableControls();
}

void IZavezDialog::setStoredCallback(DeferredCall callback)
{
    m_storedCallback = std::move(callback);
}

bool IZavezDialog::hasStoredCall()
{
    return static_cast<bool>(m_storedCallback);
}

void IZavezDialog::invokeStoredCall()
{
    if (!m_storedCallback)
        return;
    // The action may store a new one or destroy the dialog: it runs from a
    // copy, with the member already cleared.
    DeferredCall call = m_storedCallback;
    clearStoredCall();
    call();
}

void IZavezDialog::clearStoredCall()
{
    m_storedCallback = nullptr;
}

void IZavezDialog::postDeferredCall(DeferredCall call, bool onlyWhileWindowExists)
{
    m_deferredCalls.push_back(SDeferredCall{std::move(call), onlyWhileWindowExists});
    if (m_deferredCallTimer != nullptr)
        return;
    scl::IWindow* window = scl::WIN(this);
    SCL_ASSERT(window != nullptr);
    m_deferredCallTimer = new scl::CTimer(window, -1);
    m_deferredCallTimer->start(0, false);
}

bool IZavezDialog::runDeferredCalls(scl::CTimer* timer)
{
    if (timer == nullptr || timer != m_deferredCallTimer)
        return false;
    m_deferredCallTimer = nullptr;
    timer->stop();
    delete timer;

    // Calls posted from here on start a timer of their own and run on a
    // later pass, so a call that posts itself cannot starve the loop.
    std::list<SDeferredCall> calls;
    calls.swap(m_deferredCalls);
    const scl::IWindow* window = scl::WIN(this);
    for (SDeferredCall& entry : calls)
    {
        if (entry.onlyWhileWindowExists && !window->isWindow())
            continue;
        try
        {
            entry.call();
        }
        catch (const std::exception& e)
        {
            // The rest of the run is dropped; nothing crosses the event loop.
            HOL_LOG_ERROR(s_log, CStringUtf8("Exception in deferred call: ") + e.what());
            return true;
        }
        catch (...)
        {
            HOL_LOG_ERROR(s_log, "Exception in deferred call: unknown exception");
            return true;
        }
        if (!isZavezDialog(this))
            return true;
    }
    return true;
}

void IZavezDialog::closeDialog(int code)
{
    scl::IForm* form = scl::FORM(this);
    scl::IWindow* window = scl::WIN(this);
    auto retry = [this, code]() { closeDialog(code); };
    if (form->hasModalWindows())
    {
        // Closed whether the form shows or not: a hidden form whose boxes
        // stayed open would retry on every pass for ever.
        form->closeModalForms();
        if (window->isWindow() && window->isVisible())
            window->setVisible(false);
        postDeferredCall(retry, true);
        return;
    }
    if (window->isWindow() && window->windowingSubsystem() == scl::WindowingSubsystem::wsWidgets)
    {
        bool finished = false;
        const QObjectList children = window->qObject()->children();
        for (QObject* child : children)
        {
            auto* dialog = qobject_cast<QDialog*>(child);
            if (dialog != nullptr && dialog->isVisible() && dialog->isModal())
            {
                dialog->done(0);
                finished = true;
            }
        }
        if (finished)
        {
            postDeferredCall(retry, true);
            return;
        }
    }
    postDeferredCall([this, code]() { scl::FORM(this)->closeForm(code); }, true);
}

void IZavezDialog::closeAndDeletePanel(IZavezPanel*& panel)
{
    IZavezPanel* taken = std::exchange(panel, nullptr);
    if (taken == nullptr)
        return;
    if (scl::WIN(taken)->isWindow())
        scl::FORM(taken)->closeForm(-1);
    delete taken;
}

void IZavezDialog::processNotification(const cdm::CNotification* notification)
{
    QPointer<QObject> guard;
    scl::IWindow* window = dynamic_cast<scl::IWindow*>(this);
    if (window != nullptr)
    {
        if (!window->isWindow())
            return;
        guard = window->qObject();
        if (guard.isNull())
            return;
    }
    switch (notification->kind)
    {
    case cdm::ntConnected:
        onNTConnected(notification);
        break;
    case cdm::ntDisconnected:
        onNTDisconnected(notification);
        break;
    case cdm::ntLocaleChanged:
        reloadSkinAndTexts();
        break;
    case cdm::ntSkinChanged:
        onNTSkinChanged(notification);
        break;
    case cdm::ntDialogShown:
    case cdm::ntDialogHidden:
        onNTWillShowHide(notification);
        break;
    case cdm::ntOrientationChanged:
        onNTOrientationChanged(notification);
        break;
    default:
        break;
    }
    if (window == nullptr || !guard.isNull())
        EnableControls();
}

bool IZavezDialog::isDisconnectPanelWanted(const cdm::CNotification* notification)
{
    return isLobbyNoticeOnTopLevel(*scl::WIN(this), *notification) &&
           resLoader().hasNode(skinPath() + "/disconnect_panel");
}

bool IZavezDialog::acceptsSkinChange(const cdm::CNotification* notification)
{
    if (notification->kind != cdm::ntSkinChanged)
        return false;
    switch (notification->getIntParam())
    {
    case 0:
        return true;
    case 1:
        return resLoader().hasNode(skinPath() + "/bg-theme");
    default:
        return false;
    }
}

void IZavezDialog::onNTConnected(const cdm::CNotification* notification)
{
    if (m_disconnectPanel != nullptr && isLobbyNoticeOnTopLevel(*scl::WIN(this), *notification))
        closeAndDeletePanel(m_disconnectPanel);
}

void IZavezDialog::onNTDisconnected(const cdm::CNotification* notification)
{
    if (notification->getParamAsInt("firstDisconnect") == 0 || !isDisconnectPanelWanted(notification))
        return;
    if (m_disconnectPanel == nullptr)
    {
        scl::IWindow* window = scl::WIN(this);
        const DisconnectPanelFactory& make = disconnectPanelFactory();
        IZavezPanel* panel = createChildPanel(
            window,
            [this, window, &make]() -> IZavezPanel*
            {
                if (m_disconnectPanel == nullptr && make)
                    m_disconnectPanel = make(window->windowingSubsystem(), dataModelPtr(), pumpPtr(),
                                             skinPath() + "/disconnect_panel");
                return m_disconnectPanel;
            },
            true, true);
        // A panel that got no window is deleted by createChildPanel.
        m_disconnectPanel = panel;
        if (m_disconnectPanel == nullptr)
            return;
    }
    m_disconnectPanel->onPanelShown();
}

void IZavezDialog::onNTSkinChanged(const cdm::CNotification* notification)
{
    if (!acceptsSkinChange(notification))
        return;
    CSkinReloadBracket bracket(scl::WIN(this));
    try
    {
        updateLayout(resLoader(), nullptr);
        LoadMinSize();
        LoadFormSize();
        ReloadSkin(notification->getTag() != "screen_aspect_ratio_changed");
        updateLayout(resLoader(), nullptr);
    }
    catch (const std::exception& e)
    {
        updateLayout(resLoader(), nullptr);
        scl::FORM(this)->showCriticalMessage(getString(CStringUtf8(e.what())), kProductName,
                                             scl::IForm::doNothingCallback());
    }
}

void IZavezDialog::reloadSkinAndTexts()
{
    CSkinReloadBracket bracket(scl::WIN(this));
    try
    {
        ReloadSkin(true);
    }
    catch (const std::exception& e)
    {
        scl::FORM(this)->showCriticalMessageBox(getString(CStringUtf8(e.what())), kProductName);
    }
}

void IZavezDialog::forceEnableControls()
{
    m_lastRefreshTime = std::chrono::steady_clock::now() - std::chrono::seconds(86400);
    EnableControls();
}

uint32_t IZavezDialog::millisecondsSinceRefresh() const
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - m_lastRefreshTime);
    return static_cast<uint32_t>(elapsed.count());
}

void IZavezDialog::markRefreshed()
{
    m_lastRefreshTime = std::chrono::steady_clock::now();
}

void IZavezDialog::dropWindowBoundDeferredCalls()
{
    m_deferredCalls.remove_if([](const SDeferredCall& entry) { return entry.onlyWhileWindowExists; });
    if (!m_deferredCalls.empty())
        return;
    scl::CTimer* timer = std::exchange(m_deferredCallTimer, nullptr);
    if (timer != nullptr)
    {
        timer->stop();
        delete timer;
    }
}

void IZavezDialog::AddExpandingControl(scl::IWindow* controlPtr)
{
    SCL_ASSERT(controlPtr != nullptr);
    SCL_ASSERT(std::find(m_expandingControls.begin(), m_expandingControls.end(), controlPtr) ==
               m_expandingControls.end());
    m_expandingControls.push_back(controlPtr);
    std::stable_sort(m_expandingControls.begin(), m_expandingControls.end(),
                     [](const scl::IWindow* a, const scl::IWindow* b)
                     { return a->getFrameRect().y < b->getFrameRect().y; });
    updateExpansionHeight();
}

void IZavezDialog::setExpandingReference(scl::IWindow* reference)
{
    m_expandingReference = reference;
    updateExpansionHeight();
}

void IZavezDialog::updateExpansionHeight()
{
    if (m_expandingReference == nullptr || m_expandingControls.empty())
    {
        m_expansionHeight = 0;
        return;
    }
    m_expansionHeight = m_expandingReference->getFrameRect().y - m_expandingControls.front()->getFrameRect().y;
}

bool IZavezDialog::anyExpandingControlShown() const
{
    if (m_expandingControls.empty())
        return true;
    return std::any_of(m_expandingControls.begin(), m_expandingControls.end(),
                       [](const scl::IWindow* control) { return !control->isHidden(); });
}

void IZavezDialog::onNTOrientationChanged(const cdm::CNotification*)
{
    setDeviceOrientation(cc::getScreenOrientation());
}

void IZavezDialog::onNTWillShowHide(const cdm::CNotification* notification)
{
    const bool shown = notification->kind == cdm::ntDialogShown;
    IZavezDialog* subject = findBySerial(parseSerial(notification->getTag()));
    if (shown && (subject == nullptr || !scl::WIN(subject)->isWindow()))
        return;
    const uint64_t subjectSerial = parseSerial(notification->getTag());
    const bool topLevel = notification->getIntParam() != 0;
    IZavezDialog* root = nullptr;
    if (const uint64_t rootSerial = parseSerial(notification->getParam(kRootDialogParam)); rootSerial != 0)
    {
        root = findBySerial(rootSerial);
        if (root == nullptr)
            return;
    }
    m_reportSubjectSerial = subjectSerial;
    WillShowHide(shown, topLevel, root, subject);
    if (isZavezDialog(this))
        m_reportSubjectSerial = 0;
}

} // namespace Zavez::gui
