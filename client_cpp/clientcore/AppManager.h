#pragma once

#include "clientcore/QueuedNotificationSink.h"
#include "clientcore/SimpleAppManager.h"

#include "cdm/ServerAddress.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/config/LibraryInitializer.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QObject;

namespace Zavez::cdm
{
class CClientDataModel;
}

namespace Zavez
{
class CMiniConfig;
}

namespace Zavez::cc
{

class CClubPurchasingService;
class CCountryIcons;
class CGeoLocationProcessor;
class CInAppPurchasingService;
class IAnalyticsTracker;
class CNotificationPump;
class CNotificationSink;
class CWebServicesRequestor;
class IAppManagerHelper;
class QtAppStateWatcher;

// The room's own web hosts: the https hosts of the HTTP endpoints in the
// client configuration the server sent (lower case, each once). Their pages
// may send the client commands.
std::vector<hol::base::CStringUtf8> roomWebHosts(const CMiniConfig& config);

// The one application object of the client: it owns the data model, the
// notification pump and sink that carry the model's notifications to the
// GUI thread, and the client services; it receives the notifications that
// concern the whole client, and asks the forms layer for windows only
// through its helper.
class CAppManager : public CSimpleAppManager, public IQueuedNotificationSink
{
public:
    static CAppManager* instance;
    // The manager implements the login-failure pairs itself.
    static constexpr uint32_t kNotificationMask = 0x1FE0C6;

    explicit CAppManager(IAppManagerHelper* helper);
    ~CAppManager() override;

    bool isPortraitRequested() override;
    bool startApp(bool installContent, bool withLobbyAddress) override;
    void stopApp() override;
    void saveLocale() override;
    void checkVersion() override;
    void loadStrings() override;
    void loadSkins() override;

    void processNotification(const cdm::CNotification* notification) override;
    uint32_t getNotificationMask() override { return kNotificationMask; }
    bool isLoginFailed(const cdm::CNotification*) override { return false; }
    bool isLoginFailedActivationRequired(const cdm::CNotification*) override { return false; }
    bool isLoginFailedTfaRequired(const cdm::CNotification*) override { return false; }
    bool isLoginFailedPasswordResetRequired(const cdm::CNotification*) override { return false; }
    bool isLoginFailedPasswordValidityExpired(const cdm::CNotification*) override { return false; }
    bool isLoginFailedRegistrationRequired(const cdm::CNotification*) override { return false; }
    void onLoginFailed(const cdm::CNotification*) override {}
    void onLoginFailedActivationRequired(const cdm::CNotification*) override {}
    void onLoginFailedTfaRequired(const cdm::CNotification*) override {}
    void onLoginFailedPasswordResetRequired(const cdm::CNotification*) override {}
    void onLoginFailedPasswordValidityExpired(const cdm::CNotification*) override {}
    void onLoginFailedRegistrationRequired(const cdm::CNotification*) override {}

    cdm::CClientDataModel* getDataModel() const { return m_dataModel; }
    CNotificationPump* getNotificationPump() const { return m_pump; }
    CNotificationSink* getNotificationSink() const { return m_sink; }
    IAppManagerHelper* helper() const { return m_helper; }

    // Services made on first use; those that need the data model answer null
    // without it. None of them exists in this build yet.
    CWebServicesRequestor* getServicesRequestor() { return nullptr; }
    CWebServicesRequestor* getWebApiRequestor() { return nullptr; }
    CInAppPurchasingService* getInAppPurchasingService() { return nullptr; }
    CInAppPurchasingService* getSecondInAppPurchasingService() { return nullptr; }
    CClubPurchasingService* getClubPurchasingService() { return nullptr; }
    CCountryIcons* getCountryIcons() { return nullptr; }
    CGeoLocationProcessor* getGeoLocationProcessor() { return nullptr; }

    // The credential of the last session, kept in the secret store.
    hol::base::CStringUtf8 getLastSessionAuth();
    void setLastSessionAuth(const hol::base::CStringUtf8& auth);

    // Sends Login unless the model is logged in already.
    void requestLogin(const hol::base::CStringUtf8& login, const hol::base::CStringUtf8& password,
                      const hol::base::CStringUtf8& tfaAuth, int32_t tfaType);
    void setLocale(const hol::base::CStringUtf8& language);
    // After a loader run (and Ctrl+F5): strings, skins, framing switch and
    // the lobby address again.
    void reloadContent();
    // Gives the model the lobby of Client.ini.
    void connectLobby();
    cdm::CServerAddress readLobbyAddress();
    void applyHandHistorySettings();
    void createDataModel(bool withLobbyAddress);

    // Message and cursor services of the windows.
    void setBusyCursor(QObject* owner, bool on);
    void showInformationMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption);
    void showCriticalMessage(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption);
    // Analytics come later; a failed request reports nothing yet.
    void trackException(const hol::base::CStringUtf8&, bool) {}
    // Analytics hits of the forms: dropped before login and while the
    // manager has no tracker.
    void trackScreenView(const hol::base::CStringUtf8& screenName);
    void trackChatMessageSent();
    void trackCashierClick();
    void trackOpenAccountClick();
    void trackSitToTable();
    IAnalyticsTracker* analyticsTracker() const { return m_analytics.get(); }
    void setAnalyticsTracker(std::unique_ptr<IAnalyticsTracker> tracker);
    const hol::base::CStringUtf8& analyticsUserId() const { return m_analyticsUserId; }
    void setAnalyticsUserId(const hol::base::CStringUtf8& userId) { m_analyticsUserId = userId; }
    // The window the manager's boxes stand over (the lobby once it exists).
    void setMessageParent(QWidget* parent) { m_messageParent = parent; }

    // True when each of the four values differs by at most the tolerance.
    static bool isNearlySameRect(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh,
                                 int tolerance);

private:
    // The tracker when a player is logged in, else null.
    IAnalyticsTracker* loggedInTracker() const;

    hol::base::config::CLibraryInitializer m_libraryInitializer;
    cdm::CClientDataModel* m_dataModel = nullptr;
    CNotificationPump* m_pump = nullptr;
    CNotificationSink* m_sink = nullptr;
    QtAppStateWatcher* m_stateWatcher = nullptr;
    IAppManagerHelper* m_helper;
    int m_maxTableDialogs = 2147483647;
    QPointer<QWidget> m_messageParent;
    std::unique_ptr<IAnalyticsTracker> m_analytics;
    hol::base::CStringUtf8 m_analyticsUserId;
};

// The lobby address used when Client.ini names none.
extern const char* const kDefaultLobbyAddress;
constexpr uint32_t kDefaultLobbyPort = 20001;

// The platform name the web addresses carry ("desktop" once set at start).
extern hol::base::CStringUtf8 platformName;

} // namespace Zavez::cc
