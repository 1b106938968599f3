#pragma once

#include "clientcore/QueuedNotificationSink.h"
#include "clientcore/SimpleAppManager.h"

#include "cdm/ServerAddress.h"
#include "gui/GameOptionsHolder.h"
#include "gui/ZavezDialogsHolder.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/config/LibraryInitializer.h"
#include "wire/PlayerLimitsInfo.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QObject;

namespace Zavez::cdm
{
class CClientDataModel;
}

namespace Zavez
{
class CMessage;
class CMiniConfig;
} // namespace Zavez

namespace Zavez::cc
{

class CClubPurchasingService;
class CCountryIcons;
class CGeoLocationProcessor;
class CInAppPurchasingService;
class IAnalyticsTracker;
class CNotificationPump;
class CNotificationSink;
class CSessionDurationManager;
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
//
// It also holds the player's master copy of the game options: a change made
// through its setters reaches its own copy, every open dialog that holds game
// options (in identifier order) and, for some options, the settings or the
// server. The dialogs that register with it are its registry.
class CAppManager : public CSimpleAppManager,
                    public IQueuedNotificationSink,
                    public gui::CZavezDialogsHolder,
                    public gui::CGameOptionsHolder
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
    // Builds the pump and the sink around the given model, which the manager
    // owns from now on (createDataModel's second half; tests hand in a model
    // that trusts their room).
    void adoptDataModel(cdm::CClientDataModel* model);

    // The game options from the settings, with the server configuration's
    // defaults for the flags never stored.
    void loadGameOptions();

    // Game options: the master copy's setters (see the class comment).
    void setAnimationOption(bool value) override;
    void setSoundOption(bool value) override;
    void setDisplayBetAmountsOption(bool value) override;
    void setAutoOpenTableOption(bool value) override;
    void setBetOnEnterPressedOption(bool value) override;
    void setDisableStatisticsOption(bool value) override;
    void setMuckLosingHandOption(bool value) override;
    void setAutoPostBlindsOption(bool value) override;
    void setAutoPostAnteOption(bool value) override;
    void setRunItTwiceOption(bool value) override;
    void setBankUpOption(bool value) override;
    void setHideOtherPlayersBankUpOption(bool value) override;
    void setActivateWheelEventForRatesSliderOption(bool value) override;
    void setRatesSliderWheelStepEqualBBOption(bool value) override;
    void setShowRatesSliderButtonsOption(bool value) override;
    void setBetButtonsOptions(const gui::BetButtonsOptions& options) override;
    void setHidePlayerAvatar(uint32_t playerId, bool hide) override;
    void setPlayerAvatarBacklight(uint32_t playerId, const uint32_t& color) override;
    void removePlayerAvatarBacklight(uint32_t playerId) override;
    void setDisableDealerChatMessagesOption(bool value) override;
    void setHidePlayerPopupChatMessages(uint32_t playerId, bool hide) override;
    void setBlockPlayerChatMessages(uint32_t playerId, bool block) override;
    void setConvertTableFundsToBBOption(bool value) override;
    void setConvertTournamentTableFundsToBBOption(bool value) override;
    void setHotKeysOptions(const gui::HotKeysOptions& options) override;
    void setChineseLeavedCardsDisplayOption(int32_t value) override;
    void setChinesePocketCardsSortOrderOption(int32_t value) override;
    void setUseFoldAsFastFoldOption(bool value) override;
    void setDisablePopUpChatMessagesOption(bool value) override;
    void setDontConfirmFoldOption(bool value) override;
    void setDontOpenTournLobbyOnStartOption(bool value) override;
    void setAutoStraddleOption(bool value) override;
    void setNoStraddleOption(bool value) override;
    void setLockTableOrientationOption(bool value) override;
    void setPlayerChatColor(const uint32_t& color) override;
    void setDisplayFlagOnAvatarOption(bool value) override;

    // The coloured frames of the open table windows follow the hot-key
    // options; the table windows join here.
    virtual void refreshTableFrames() {}

    // The player's preferences: settings-kept ones under the nickname, the
    // others as options on the server.
    void setQuickSeatingEnabled(bool enabled);
    void setQuickSeatingAmountInBb(int64_t amount);
    void setFastTournamentRegistration(bool enabled);
    void setAutoRebuyEnabled(bool enabled);
    void setAutoRebuyMinLimitInBb(int64_t amount);
    void setAutoRebuyAmountInBb(int64_t amount);
    void setConsiderReRegisterInSpin(bool consider);
    void setDailyResetStatistics(bool reset);
    void setPlayerCustomSubRate(int32_t rate);
    void setShowLoginMessage(bool show);
    bool quickSeatingEnabled() const { return m_quickSeatingEnabled; }
    int64_t quickSeatingAmountInBb() const { return m_quickSeatingAmountInBb; }
    bool fastTournamentRegistration() const { return m_fastTournamentRegistration; }
    bool autoRebuyEnabled() const { return m_autoRebuyEnabled; }
    int64_t autoRebuyMinLimitInBb() const { return m_autoRebuyMinLimitInBb; }
    int64_t autoRebuyAmountInBb() const { return m_autoRebuyAmountInBb; }
    bool considerReRegisterInSpin() const { return m_considerReRegisterInSpin; }
    bool dailyResetStatistics() const { return m_dailyResetStatistics; }
    // 0 while none was chosen.
    int32_t playerCustomSubRate() const { return m_playerCustomSubRate < 0 ? 0 : m_playerCustomSubRate; }
    bool showLoginMessage() const { return m_showLoginMessage; }
    // The names of the logged-in player's saved table layouts, each once.
    std::vector<hol::base::CStringUtf8> getSavedTableLayoutNames();
    // The money type the lobby shows amounts in: kept, stored and redrawn.
    void setDisplayMoneyType(int32_t moneyType);

    // Responsible-gaming limits. A change goes to the server (true) unless it
    // changes nothing or nobody is logged in; the record follows when the
    // server confirms it (applyPlayerLimitsChange).
    bool changeCashTableLimit(bool active, int64_t amount, IQueuedNotificationSink* requester = nullptr);
    bool changeMttBuyInLimit(bool active, int64_t amount, IQueuedNotificationSink* requester = nullptr);
    bool changeSngBuyInLimit(bool active, int64_t amount, IQueuedNotificationSink* requester = nullptr);
    bool changeWeeklyDepositLimit(bool active, int64_t amount, IQueuedNotificationSink* requester = nullptr);
    bool changeSelfExclusion(bool active, int32_t durationSeconds,
                             IQueuedNotificationSink* requester = nullptr);
    void applyPlayerLimitsChange(const CMessage& request);
    const CPlayerLimitsInfo& playerLimits() const { return m_playerLimits; }
    void setPlayerLimits(const CPlayerLimitsInfo& limits) { m_playerLimits = limits; }

    // The session-duration limit; codes of setSessionDurationLimit: below 0
    // the seconds still to wait, 0 done, up to kSessionLimitAlreadyScheduled
    // the seconds until a scheduled change, above it a change was scheduled
    // before (the code minus kSessionLimitAlreadyScheduled is its delay).
    static constexpr int32_t kSessionLimitAlreadyScheduled = 3276700;
    bool isSessionDurationLimitSet() const;
    bool isSessionDurationLimitReached() const;
    int32_t sessionDurationLimit() const;
    int32_t setSessionDurationLimit(int32_t seconds);
    // Made with the data model.
    CSessionDurationManager* sessionDurationManager() const { return m_sessionDurationManager.get(); }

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
    bool isLoggedIn() const;
    const void* requester() const { return static_cast<const IQueuedNotificationSink*>(this); }
    // The registered dialogs that hold game options, in identifier order.
    std::vector<std::pair<gui::IZavezDialog*, gui::CGameOptionsHolder*>> optionsDialogs() const;
    // The setters' kinds: stored and forwarded every time; saved on the
    // server when changed or while the settings keep the old local key;
    // saved, stored and forwarded only when changed.
    template <typename Store, typename Forward> void storeAndForward(Store store, Forward forward);
    template <typename Store, typename Forward>
    void saveOnServer(const char* key, bool held, bool value, Store store, Forward forward);
    template <typename Store, typename Forward>
    void saveWhenChanged(const char* key, bool held, bool value, Store store, Forward forward);
    // Rewrites the player's settings list of the flag (ids ascending).
    void storePlayerList(const char* name, const std::vector<uint32_t>& players);
    hol::base::CStringUtf8 nicknameKey(const char* name);
    bool changeAmountLimit(int32_t operation, bool heldActive, int64_t heldAmount, bool active,
                           int64_t amount, IQueuedNotificationSink* requester);
    void queueLocaleChanged();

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

    bool m_quickSeatingEnabled = false;
    int64_t m_quickSeatingAmountInBb = 0;
    bool m_autoRebuyEnabled = false;
    int64_t m_autoRebuyMinLimitInBb = 0;
    int64_t m_autoRebuyAmountInBb = 0;
    bool m_fastTournamentRegistration = false;
    bool m_considerReRegisterInSpin = true;
    bool m_dailyResetStatistics = false;
    int32_t m_playerCustomSubRate = -1;
    bool m_showLoginMessage = true;
    CPlayerLimitsInfo m_playerLimits;
    std::unique_ptr<CSessionDurationManager> m_sessionDurationManager;
};

// The lobby address used when Client.ini names none.
extern const char* const kDefaultLobbyAddress;
constexpr uint32_t kDefaultLobbyPort = 20001;

// The platform name the web addresses carry ("desktop" once set at start).
extern hol::base::CStringUtf8 platformName;

} // namespace Zavez::cc
