#pragma once

#include <cstdint>

namespace Zavez::cdm
{
class CNotification;
}

namespace Zavez::cc
{

// A receiver of the data model's notifications on the GUI thread. It is
// attached to one CNotificationSink, which calls these hooks one
// notification at a time. The mask tells which failure hooks the receiver
// implements itself; for a clear bit the sink's own version runs instead.
// A notification pointer is valid only during the call.
class IQueuedNotificationSink
{
public:
    enum : uint32_t
    {
        maskIsRequestFailed = 0x1,
        maskIsLoginFailed = 0x2,
        maskIsLoginFailedActivationRequired = 0x4,
        maskIsAuthorizationRequired = 0x8,
        maskIsRequestPending = 0x10,
        maskOnRequestFailed = 0x20,
        maskOnLoginFailed = 0x40,
        maskOnLoginFailedActivationRequired = 0x80,
        maskOnAuthorizationRequired = 0x100,
        maskOnRequestPending = 0x200,
        maskUpdateControls = 0x400,
        maskShowServerError = 0x800,
        maskOnAuthorizationLost = 0x1000,
        maskIsLoginFailedTfaRequired = 0x2000,
        maskOnLoginFailedTfaRequired = 0x4000,
        maskIsLoginFailedPasswordResetRequired = 0x8000,
        maskOnLoginFailedPasswordResetRequired = 0x10000,
        maskIsLoginFailedPasswordValidityExpired = 0x20000,
        maskOnLoginFailedPasswordValidityExpired = 0x40000,
        maskIsLoginFailedRegistrationRequired = 0x80000,
        maskOnLoginFailedRegistrationRequired = 0x100000,
    };

    virtual ~IQueuedNotificationSink() = default;

    virtual void processNotification(const cdm::CNotification* notification) = 0;
    virtual uint32_t getNotificationMask() = 0;

    virtual bool isRequestFailed(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailed(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedActivationRequired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedTfaRequired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedPasswordResetRequired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedPasswordValidityExpired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedRegistrationRequired(const cdm::CNotification*) { return false; }
    virtual bool isAuthorizationRequired(const cdm::CNotification*) { return false; }
    virtual bool isRequestPending(const cdm::CNotification*) { return false; }
    virtual void onRequestFailed(const cdm::CNotification*) {}
    virtual void onLoginFailed(const cdm::CNotification*) {}
    virtual void onLoginFailedActivationRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedTfaRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedPasswordResetRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedPasswordValidityExpired(const cdm::CNotification*) {}
    virtual void onLoginFailedRegistrationRequired(const cdm::CNotification*) {}
    virtual void onAuthorizationRequired(const cdm::CNotification*) {}
    virtual void onRequestPending(const cdm::CNotification*) {}
    // Whether a request of this client still waits for its answer.
    virtual void onRequestPendingChanged(bool /*requestPending*/) {}
    virtual void showServerError(const cdm::CNotification*) {}
    // The login ended or the lobby dropped while the receiver is open (only
    // when its owner asked the sink for it).
    virtual void onAuthorizationLost() {}
    // The receiver's one deferred action, run once the player has logged in.
    virtual bool hasStoredCall() { return false; }
    virtual void invokeStoredCall() {}
    virtual void clearStoredCall() {}
};

} // namespace Zavez::cc
