#pragma once

#include "clientcore/QueuedNotificationSink.h"

#include "cdm/DataModelLink.h"
#include "hol/base/StringUtf8.h"

#include <QObject>

#include <unordered_set>

namespace Zavez::cc
{

class CNotificationPump;

// The GUI-thread end of the notification carrier for one receiver (the
// owner). For every copy the pump queued it takes the notification, keeps
// the busy cursor over the owner's requests, runs the request- and
// login-failure handling that all receivers share, and finally hands the
// notification to the owner's processNotification. Any hook may close the
// owner, so every step checks that owner and sink still live.
class CNotificationSink : public QObject, public IQueuedNotificationSink, public cdm::CDataModelLink
{
    Q_OBJECT
public:
    CNotificationSink(cdm::CClientDataModel* model, CNotificationPump* pump, bool showBusyCursor);
    ~CNotificationSink() override;

    // Model, pump and owner must be set (asserted).
    void attachNotifications(IQueuedNotificationSink* ownerObj);
    void detach();
    bool isAttached() const { return m_attached; }
    IQueuedNotificationSink* owner() const { return m_owner; }

    // The owner asks to hear onAuthorizationLost on logout or lobby loss.
    bool m_notifyOnLogout = false;
    bool m_notifyOnLobbyDisconnect = false;

    // Whether the receiver (a sink or an attached owner) is alive.
    static bool isRegistered(const void* receiver);

    const hol::base::CStringUtf8& errorText() const { return m_errorText; }
    int requestsInProgress() const { return m_requestsInProgress; }

    void processNotification(const cdm::CNotification* notification) override;
    uint32_t getNotificationMask() override { return 0xFFFFFFFFu; }

public slots:
    void handleCdmNotification();
    void showErrorMessage();

    void showServerError(const cdm::CNotification* notification) override;
    void onRequestFailed(const cdm::CNotification* notification) override;
    void onLoginFailed(const cdm::CNotification* notification) override;
    void onLoginFailedActivationRequired(const cdm::CNotification*) override {}
    void onLoginFailedTfaRequired(const cdm::CNotification*) override {}
    void onLoginFailedPasswordResetRequired(const cdm::CNotification*) override {}
    void onLoginFailedPasswordValidityExpired(const cdm::CNotification*) override {}
    void onLoginFailedRegistrationRequired(const cdm::CNotification*) override {}
    void onAuthorizationRequired(const cdm::CNotification* notification) override;
    void onRequestPending(const cdm::CNotification* notification) override;
    bool isRequestFailed(const cdm::CNotification* notification) override;
    bool isLoginFailed(const cdm::CNotification* notification) override;
    bool isLoginFailedActivationRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedPasswordResetRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedPasswordValidityExpired(const cdm::CNotification* notification) override;
    bool isLoginFailedRegistrationRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedTfaRequired(const cdm::CNotification* notification) override;
    bool isAuthorizationRequired(const cdm::CNotification* notification) override;
    bool isRequestPending(const cdm::CNotification* notification) override;

private:
    bool isOwnerLive() const;
    bool isOwnRequest(const cdm::CNotification* notification) const;
    // The "Result" answer to a request of this sink or its owner; null else.
    bool resultCodeIs(const cdm::CNotification* notification, int32_t code, bool lobbyOnly) const;
    void runFailureChain(const cdm::CNotification* notification, bool ownerLive);
    void showErrorVia(const cdm::CNotification* notification);
    void invokeStoredCallOfOwner();

    IQueuedNotificationSink* m_owner = nullptr;
    bool m_attached = false;
    bool m_showBusyCursor;
    int m_requestsInProgress = 0;
    hol::base::CStringUtf8 m_errorText;

    static std::unordered_set<const void*> s_liveReceivers;
};

} // namespace Zavez::cc
