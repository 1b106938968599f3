#include "clientcore/NotificationSink.h"

#include "clientcore/AppManager.h"
#include "clientcore/MessageBoxes.h"
#include "clientcore/NotificationPump.h"

#include "cdm/AccountData.h"
#include "cdm/Servers.h"
#include "cdm/ClientDataModel.h"
#include "cdm/NewMessage.h"
#include "cdm/Notification.h"
#include "cdm/Translator.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Message.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cassert>

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

hol::base::logging::CLogger s_log("CC.NotificationSink");

constexpr int32_t kResultType = 1;
constexpr int32_t kSitDownType = 11;
constexpr int32_t kGetTableStateType = 14;
constexpr int32_t kPlayerCommandType = 161;
constexpr int32_t kUnreserveSeatType = 163;
constexpr int32_t kBuyInRangeRequestType = 191;
constexpr int32_t kGetClubTablesListType = 508;
constexpr int32_t kGetClubTournamentsListType = 560;

int32_t requestType(const cdm::CNotification* notification)
{
    return notification->request ? notification->request->type().typeId() : -1;
}

CStringUtf8 resultText(const cdm::CNotification* notification)
{
    if (!notification->message)
        return CStringUtf8();
    try
    {
        return cdm::field<CStringUtf8>(*notification->message, "text");
    }
    catch (const hol::base::EException&)
    {
        return CStringUtf8();
    }
}

void trackException(const CStringUtf8& description)
{
    if (CAppManager::instance != nullptr)
        CAppManager::instance->trackException(description, false);
}

} // namespace

std::unordered_set<const void*> CNotificationSink::s_liveReceivers;

CNotificationSink::CNotificationSink(cdm::CClientDataModel* model, CNotificationPump* pump,
                                     bool showBusyCursor)
    : QObject(nullptr), cdm::CDataModelLink(model, pump), m_showBusyCursor(showBusyCursor)
{
    s_liveReceivers.insert(static_cast<IQueuedNotificationSink*>(this));
}

CNotificationSink::~CNotificationSink()
{
    detach();
    s_liveReceivers.erase(static_cast<IQueuedNotificationSink*>(this));
}

bool CNotificationSink::isRegistered(const void* receiver)
{
    return receiver != nullptr && s_liveReceivers.count(receiver) != 0;
}

void CNotificationSink::attachNotifications(IQueuedNotificationSink* ownerObj)
{
    assert(ownerObj != nullptr && dataModelPtr() != nullptr && m_ntfPump != nullptr);
    detach();
    m_owner = ownerObj;
    m_attached = true;
    s_liveReceivers.insert(ownerObj);
    m_ntfPump->addSink(this);
}

void CNotificationSink::detach()
{
    if (!m_attached)
        return;
    m_attached = false;
    s_liveReceivers.erase(m_owner);
    if (m_ntfPump != nullptr)
        m_ntfPump->removeSink(this);
    m_owner = nullptr;
}

bool CNotificationSink::isOwnerLive() const
{
    return m_owner != nullptr && isRegistered(m_owner);
}

void CNotificationSink::handleCdmNotification()
{
    if (!isRegistered(static_cast<IQueuedNotificationSink*>(this)))
        return;
    if (!m_attached)
    {
        HOL_LOG_WARN(s_log, "CNotificationSink::handleCdmNotification() called with detached sink, ignored.");
        return;
    }
    const NotificationPtr taken = m_ntfPump->takeNotification(this);
    if (!taken)
        return;
    const cdm::CNotification* notification = taken.get();

    const bool bracket = notification->kind == cdm::ntBeginRequest || notification->kind == cdm::ntEndRequest;
    if (bracket)
    {
        if (!m_showBusyCursor || !isOwnRequest(notification))
            return;
        QObject* cursorOwner = isOwnerLive() ? dynamic_cast<QObject*>(m_owner) : nullptr;
        if (notification->kind == cdm::ntEndRequest)
        {
            if (m_requestsInProgress-- <= 1)
            {
                m_requestsInProgress = 0;
                if (CAppManager::instance != nullptr)
                    CAppManager::instance->setBusyCursor(cursorOwner, false);
                else
                    applyBusyCursor(cursorOwner, false);
            }
        }
        else if (m_requestsInProgress++ == 0)
        {
            if (CAppManager::instance != nullptr)
                CAppManager::instance->setBusyCursor(cursorOwner, true);
            else
                applyBusyCursor(cursorOwner, true);
        }
        return;
    }

    const bool ownerLive = isOwnerLive();
    // An owner that is itself a Qt object may be destroyed by a hook
    // without detaching first; the guard tells.
    QPointer<QObject> windowGuard;
    const bool guarded = ownerLive && dynamic_cast<QObject*>(m_owner) != nullptr;
    if (guarded)
        windowGuard = dynamic_cast<QObject*>(m_owner);

    const bool pending = dataModelPtr() != nullptr && dataModelPtr()->hasPendingRequests(0);
    if (ownerLive && (m_owner->getNotificationMask() & maskUpdateControls) != 0)
        m_owner->onRequestPendingChanged(pending);
    else
        onRequestPendingChanged(pending);

    runFailureChain(notification, ownerLive);

    if (isOwnerLive() && isRegistered(static_cast<IQueuedNotificationSink*>(this)) &&
        (!guarded || !windowGuard.isNull()))
        processNotification(notification);
}

void CNotificationSink::runFailureChain(const cdm::CNotification* notification, bool ownerLive)
{
    using Predicate = bool (IQueuedNotificationSink::*)(const cdm::CNotification*);
    using Handler = void (IQueuedNotificationSink::*)(const cdm::CNotification*);
    struct SPair
    {
        Predicate predicate;
        uint32_t predicateBit;
        Handler handler;
        uint32_t handlerBit;
        bool storedCall;
        bool oncePerLogin;
    };
    static const SPair s_chain[] = {
        {&IQueuedNotificationSink::isRequestFailed, maskIsRequestFailed,
         &IQueuedNotificationSink::onRequestFailed, maskOnRequestFailed, false, false},
        {&IQueuedNotificationSink::isLoginFailedActivationRequired, maskIsLoginFailedActivationRequired,
         &IQueuedNotificationSink::onLoginFailedActivationRequired, maskOnLoginFailedActivationRequired, true,
         false},
        {&IQueuedNotificationSink::isLoginFailedTfaRequired, maskIsLoginFailedTfaRequired,
         &IQueuedNotificationSink::onLoginFailedTfaRequired, maskOnLoginFailedTfaRequired, true, false},
        {&IQueuedNotificationSink::isLoginFailedPasswordResetRequired, maskIsLoginFailedPasswordResetRequired,
         &IQueuedNotificationSink::onLoginFailedPasswordResetRequired, maskOnLoginFailedPasswordResetRequired,
         true, false},
        {&IQueuedNotificationSink::isLoginFailedPasswordValidityExpired,
         maskIsLoginFailedPasswordValidityExpired,
         &IQueuedNotificationSink::onLoginFailedPasswordValidityExpired,
         maskOnLoginFailedPasswordValidityExpired, true, false},
        {&IQueuedNotificationSink::isLoginFailedRegistrationRequired, maskIsLoginFailedRegistrationRequired,
         &IQueuedNotificationSink::onLoginFailedRegistrationRequired, maskOnLoginFailedRegistrationRequired,
         true, false},
        {&IQueuedNotificationSink::isLoginFailed, maskIsLoginFailed, &IQueuedNotificationSink::onLoginFailed,
         maskOnLoginFailed, true, false},
        {&IQueuedNotificationSink::isAuthorizationRequired, maskIsAuthorizationRequired,
         &IQueuedNotificationSink::onAuthorizationRequired, maskOnAuthorizationRequired, false, true},
        {&IQueuedNotificationSink::isRequestPending, maskIsRequestPending,
         &IQueuedNotificationSink::onRequestPending, maskOnRequestPending, false, false},
    };

    IQueuedNotificationSink* self = this;
    for (const SPair& pair : s_chain)
    {
        const bool ownPredicate = ownerLive && (m_owner->getNotificationMask() & pair.predicateBit) != 0;
        const bool fired =
            ownPredicate ? (m_owner->*pair.predicate)(notification) : (self->*pair.predicate)(notification);
        if (!fired)
            continue;
        if (pair.storedCall && ownerLive && isOwnerLive() && m_owner->hasStoredCall())
            m_owner->clearStoredCall();
        if (pair.oncePerLogin)
        {
            // One login prompt per login request: the model clears the flag
            // when the next login is sent.
            cdm::CClientDataModel* model = dataModelPtr();
            if (model == nullptr || model->servers().isAuthorizationShown())
                return;
            model->servers().setAuthorizationShown(true);
        }
        const bool ownHandler =
            ownerLive && isOwnerLive() && (m_owner->getNotificationMask() & pair.handlerBit) != 0;
        if (ownHandler)
            (m_owner->*pair.handler)(notification);
        else
            (self->*pair.handler)(notification);
        return;
    }

    cdm::CClientDataModel* model = dataModelPtr();
    if (notification->kind == cdm::ntDisconnected && notification->getTag() == "lobby")
    {
        if (m_notifyOnLobbyDisconnect && ownerLive && isOwnerLive())
            m_owner->onAuthorizationLost();
    }
    else if (notification->kind == cdm::ntAccountUpdated)
    {
        if (model != nullptr && model->servers().isLoggedIn() && notification->getIntParam() != 0)
            invokeStoredCallOfOwner();
    }
    else if (notification->kind == cdm::ntAuthorizationStateUpdated && model != nullptr)
    {
        if (model->servers().isLoggedIn())
        {
            if (!model->accountData().getPlayerProfile().nickName.isEmpty())
                invokeStoredCallOfOwner();
        }
        else if (m_notifyOnLogout && ownerLive && isOwnerLive())
        {
            m_owner->onAuthorizationLost();
        }
    }
}

void CNotificationSink::invokeStoredCallOfOwner()
{
    if (isOwnerLive() && m_owner->hasStoredCall())
        m_owner->invokeStoredCall();
}

void CNotificationSink::processNotification(const cdm::CNotification* notification)
{
    if (isOwnerLive())
        m_owner->processNotification(notification);
}

bool CNotificationSink::isOwnRequest(const cdm::CNotification* notification) const
{
    const void* requester = notification->requester;
    if (requester == nullptr)
        return false;
    const auto* self = static_cast<const IQueuedNotificationSink*>(this);
    if (requester == self && isRegistered(self))
        return true;
    return requester == m_owner && isOwnerLive();
}

bool CNotificationSink::resultCodeIs(const cdm::CNotification* notification, int32_t code,
                                     bool lobbyOnly) const
{
    if (notification->kind != cdm::ntResponse || !isOwnRequest(notification) || !notification->message ||
        notification->message->type().typeId() != kResultType)
        return false;
    if (lobbyOnly && notification->getTag() != "lobby")
        return false;
    try
    {
        return cdm::field<int>(*notification->message, "resultCode") == code;
    }
    catch (const hol::base::EException&)
    {
        return false;
    }
}

bool CNotificationSink::isRequestFailed(const cdm::CNotification* notification)
{
    if (!resultCodeIs(notification, 1, false))
        return false;
    const int32_t type = requestType(notification);
    return type != kUnreserveSeatType && type != kBuyInRangeRequestType;
}

bool CNotificationSink::isLoginFailed(const cdm::CNotification* notification)
{
    return resultCodeIs(notification, 3, true) || resultCodeIs(notification, 11, true);
}

bool CNotificationSink::isLoginFailedActivationRequired(const cdm::CNotification* notification)
{
    return resultCodeIs(notification, 7, true);
}

bool CNotificationSink::isLoginFailedTfaRequired(const cdm::CNotification* notification)
{
    return resultCodeIs(notification, 10, true);
}

bool CNotificationSink::isLoginFailedPasswordResetRequired(const cdm::CNotification* notification)
{
    return resultCodeIs(notification, 14, true);
}

bool CNotificationSink::isLoginFailedPasswordValidityExpired(const cdm::CNotification* notification)
{
    return resultCodeIs(notification, 15, true);
}

bool CNotificationSink::isLoginFailedRegistrationRequired(const cdm::CNotification* notification)
{
    return resultCodeIs(notification, 16, true);
}

bool CNotificationSink::isAuthorizationRequired(const cdm::CNotification* notification)
{
    return resultCodeIs(notification, 4, true);
}

bool CNotificationSink::isRequestPending(const cdm::CNotification* notification)
{
    return resultCodeIs(notification, 8, false);
}

void CNotificationSink::showErrorVia(const cdm::CNotification* notification)
{
    if (isOwnerLive() && (m_owner->getNotificationMask() & maskShowServerError) != 0)
        m_owner->showServerError(notification);
    else
        showServerError(notification);
}

void CNotificationSink::onRequestFailed(const cdm::CNotification* notification)
{
    showErrorVia(notification);
    trackException(resultText(notification));
}

void CNotificationSink::onLoginFailed(const cdm::CNotification* notification)
{
    showErrorVia(notification);
}

void CNotificationSink::onAuthorizationRequired(const cdm::CNotification* notification)
{
    showErrorVia(notification);
}

void CNotificationSink::onRequestPending(const cdm::CNotification* notification)
{
    if (isOwnerLive() && (m_owner->getNotificationMask() & maskShowServerError) != 0)
    {
        m_owner->showServerError(notification);
    }
    else
    {
        const CStringUtf8 caption = cdm::translate("common-string.server");
        if (CAppManager::instance != nullptr)
            CAppManager::instance->showInformationMessage(resultText(notification), caption);
        else
            messageBoxes()->information(nullptr, resultText(notification), caption);
    }
    trackException(resultText(notification));
}

void CNotificationSink::showServerError(const cdm::CNotification* notification)
{
    m_errorText = resultText(notification);
    HOL_LOG_ERROR(s_log, cdm::translate("common-string.server") + ": " + m_errorText);
    {
        hol::base::CSentryEvent event(hol::base::CSentryEvent::LevelError, "Server error");
        event.addExtra("Error message", m_errorText);
    }
    switch (requestType(notification))
    {
    case kSitDownType:
    case kGetTableStateType:
    case kPlayerCommandType:
    case kGetClubTablesListType:
    case kGetClubTournamentsListType:
        return;
    default:
        QTimer::singleShot(0, this, SLOT(showErrorMessage()));
    }
}

void CNotificationSink::showErrorMessage()
{
    if (m_errorText.isEmpty())
        return;
    if (m_errorText == cdm::translate("error-message.request-timeout-expired"))
        return;
    const CStringUtf8 caption = cdm::translate("common-string.server");
    QWidget* form = isOwnerLive() ? dynamic_cast<QWidget*>(m_owner) : nullptr;
    if (form != nullptr)
        messageBoxes()->critical(form, m_errorText, caption);
    else if (CAppManager::instance != nullptr)
        CAppManager::instance->showCriticalMessage(m_errorText, caption);
    else
        messageBoxes()->critical(nullptr, m_errorText, caption);
}

} // namespace Zavez::cc
