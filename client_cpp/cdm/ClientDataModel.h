#pragma once

// Only what the class definition itself needs is included: the caches,
// stores and records are named here and defined in their own headers, which
// a caller includes for the parts it uses. The model's own sources include
// cdm/ClientDataModelPrivate.h.
#include "catalogue/MessageTypeIds.h"
#include "cdm/NotificationType.h"
#include "cdm/ServerCB.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "hol/base/system/Runnable.h"
#include "hol/base/system/Thread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace Zavez
{
class CAnimationEvent;
class CChatMessageInfo;
class CClientGameStateBase;
class CClubUnionInfo;
class CCurrencyInfo;
class CFastMessageInfo;
class CGameParameters;
class CMessage;
class CMiniConfig;
class CPlayerInTournamentInfo;
class CPlayerLevelInfo;
class CPlayerOptionInfo;
class CServerInfo;
class CTableInfo;
class CTableInfoPermanent;
class CTournamentInfo;
class CTournamentInfoEx;
class CTournamentShootoutRoundInfo;
} // namespace Zavez

namespace Zavez::cdm
{

class CAccountData;
class CCClientDataModelCurrencySource;
class CClubs;
class CConnectionIndicator;
class CCountries;
class CCurrencies;
class CCurrencyExchangeRateInfoEx;
class CCurrencyExchangeRates;
class CDispatcher;
class CGameServers;
class CGames;
class CLobbyChat;
class CNotification;
class CNotificationQueue;
class CPlayerFoundTables;
class CServerList;
class CServers;
class CTables;
class CTournaments;
struct CPlayerInTournamentStatus;
struct CPlayerProfile;

// What a LobbyTournamentInfo is used for: its record merged into the cache,
// its tables, players and rounds applied.
struct CLobbyTournamentInfoUse
{
    bool store = false;
    bool lists = false;
};
// `unchanged`: the record is marked unchanged; `serverConnected`: the game
// server that runs the tournament is connected (asked only for a message
// from the lobby).
CLobbyTournamentInfoUse lobbyTournamentInfoUse(bool unchanged, bool infoInPlay, bool cached,
                                               bool cachedInPlay, bool fromLobby, bool serverConnected);

// The tournament statistics panel's summary of one tournament entry.
struct CTournamentStatistics
{
    bool showsBlinds = false;
    bool showsUnitCost = false;
    bool inPlay = false;
    bool playerInTournament = false;
    bool playerOut = false;
    int64_t playerPosition = -1;
    uint64_t activePlayers = 0;
    uint64_t playersLeft = 0;
    uint64_t players = 0;
    uint64_t placesPaid = 0;
    int32_t level = -1;
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int64_t ante = 0;
    int64_t nextSmallBlind = 0;
    int64_t nextBigBlind = 0;
    int64_t nextAnte = 0;
    int32_t secondsToNextLevel = -1;
    int64_t totalStack = 0;
    int64_t averageStack = 0;
    int64_t minStack = 0;
    int64_t maxStack = 0;
};

// A worker without a thread of its own that the model's loop drives once a
// pass (the notification pump).
class IExternalWorker
{
public:
    virtual ~IExternalWorker() = default;
    virtual void doWork() = 0;
};

// The client's model of the poker room and the owner of everything that
// talks to the servers. Its own thread runs a 20 ms loop: pings, the lobby
// connection and then the game-server connections, the dispatch of what they
// received, the request time-outs, the external worker, sleep. The GUI
// thread builds and destroys it and calls the request builders, queries and
// setters; the two meet only under the mutexes of the objects they touch.
class CClientDataModel : public hol::base::system::IRunnable
{
public:
    // Carried as "clientVersion" by every ClientVersion message.
    static const hol::base::CStringUtf8 CLIENT_VERSION;
    // The skin the room's servers know this client by.
    static const hol::base::CStringUtf8 SKIN_NAME;
    static constexpr int32_t kClientPingType = msg::kClientPing;
    static constexpr int32_t DEFAULT_CLIENT_PING_INTERVAL = 30;
    static constexpr int64_t PASS_SLEEP_MICROS = 20000;
    static constexpr uint32_t MIN_SERVER_PROTOCOL_VERSION = 185;

    // Builds the model, connects to the lobby and starts the model thread.
    CClientDataModel(const CServerAddress& lobby, const hol::base::CStringUtf8& clientCertificate,
                     const hol::base::CStringUtf8& caCertificate);
    // The same without a lobby connection until setLobbyServer.
    CClientDataModel(const hol::base::CStringUtf8& clientCertificate,
                     const hol::base::CStringUtf8& caCertificate);
    // Stops and joins the model thread; notifications still queued are
    // deleted undelivered.
    ~CClientDataModel() override;
    CClientDataModel(const CClientDataModel&) = delete;
    CClientDataModel& operator=(const CClientDataModel&) = delete;

    void run() override;

    // Records the lobby in the server list and connects to it; an empty host
    // or port 0 changes nothing, the address of the live connection keeps it.
    void setLobbyServer(const CServerAddress& lobby);
    // Stores the interval spread to a value from v to 1.25 v.
    void setClientPingInterval(int32_t seconds);
    int32_t clientPingInterval() const { return m_clientPingInterval.load(); }
    void setClientPingEnabled(bool enabled) { m_clientPingEnabled.store(enabled); }
    bool clientPingEnabled() const { return m_clientPingEnabled.load(); }
    // Registers the worker (null to remove it); returns once a pass that is
    // running the previous worker has left it.
    void setExternalWorker(IExternalWorker* worker);

    // Steps of the loop.
    void pingServers(bool force);
    void pingIfIdle(CServerCB& server, CDispatcher& dispatcher, bool force);
    void dispatchReceivedMessages(CServerCB& server, CDispatcher& dispatcher);
    // Called by every connection: 3 connecting, 4 connected, 6 closed. On 6
    // the requests pending on that server end.
    void onServerConnectionState(const CServerAddress& address, int32_t state);

    // Sends ClientPing to the server, registered with the dispatcher.
    void requestClientPing(CServerCB& server, CDispatcher& dispatcher);

    // Records the server and, for the application server, moves the mark
    // and the model's reference to the block of its address.
    void applyServerInfo(const CServerInfo& info);
    // The first configuration of the model arrived and was applied.
    bool isConfigurationReceived() const { return m_configurationReceived.load(); }
    // The block the model holds as application server; null when none.
    CServerCB* appServer();

    // Whether a request is pending: where 0 asks the lobby dispatcher and
    // then the game dispatcher, 1 the lobby's only, 2 the game's only; any
    // other value answers false.
    bool isRequestPending(int32_t typeId, int32_t where);
    bool isRequestPendingByField(int32_t typeId, int32_t value, const char* field, int32_t where);
    bool isRequestPendingByTwoFields(int32_t typeId, int32_t value1, const char* field1, int32_t value2,
                                     const char* field2, int32_t where);
    // Requests whose type lacks the field are skipped.
    bool isRequestPendingByFieldNoThrow(int32_t typeId, int32_t value, const char* field, int32_t where);
    bool hasPendingRequests(int32_t where);
    // On the game dispatcher only.
    bool isTableRequestPending(int32_t typeId, uint32_t tableId);
    bool isGameRequestPendingForEntry(int32_t typeId, uint32_t tableId, uint32_t entryIndex);
    bool isGameRequestPendingForEntryAndField(int32_t typeId, uint32_t tableId, uint32_t entryIndex,
                                              int32_t value, const char* field);

    CNotificationQueue& notifications() { return *m_notifications; }
    CClubs& clubs() { return *m_clubs; }
    CGames& games() { return *m_games; }
    CConnectionIndicator& connectionIndicator() { return *m_connectionIndicator; }
    CServerList& serverList() { return *m_serverList; }
    CServerCB& lobbyServer() { return m_lobbyServer; }
    CDispatcher& lobbyDispatcher() { return *m_lobbyDispatcher; }
    CDispatcher& gameDispatcher() { return *m_gameDispatcher; }
    CGameServers& gameServers() { return *m_gameServers; }
    CServers& servers() { return *m_servers; }
    const CCurrencies& currencies() const { return *m_currencies; }
    const CCurrencyExchangeRates& exchangeRates() const { return *m_exchangeRates; }
    const CCountries& countries() const { return *m_countries; }
    // Copies of the tables the lobby sends whole.
    std::map<uint32_t, CPlayerLevelInfo> playerLevels();
    // The logged-in player's current level (the profile's level id); an
    // empty level, with no rights, while that level is not known.
    CPlayerLevelInfo getPlayerLevelInfo();
    std::map<uint32_t, CFastMessageInfo> fastMessages();
    CTables& tables() { return *m_tables; }
    CTournaments& tournaments() { return *m_tournaments; }
    CAccountData& accountData() { return *m_accountData; }
    CMiniConfig& miniConfig() { return *m_miniConfig; }
    // The greeting every new connection sends first (the caller owns it).
    CMessage* makeClientVersion();

    // Request builders. Answers come back as notifications that carry the
    // requester (which may be null and is never dereferenced).
    void requestLogin(const hol::base::CStringUtf8& login, const hol::base::CStringUtf8& password,
                      const hol::base::CStringUtf8& tfaAuth, int32_t tfaType, const void* requester);
    void requestLogout(const void* requester);
    void requestClientVersion();
    void requestCountries();
    void requestCurrencyList(const void* requester);
    void requestCurrencyExchangeRateList(const void* requester);
    void requestBalance(const void* requester);
    void requestPlayerBalanceWithTableStacks(int32_t moneyType, const void* requester);
    void requestRefreshExternalPlayerBalances(const void* requester);
    void requestChangePassword(const hol::base::CStringUtf8& oldPassword,
                               const hol::base::CStringUtf8& newPassword, const void* requester);
    void requestChangeMailingAddress(const hol::base::CStringUtf8& firstName,
                                     const hol::base::CStringUtf8& lastName,
                                     const hol::base::CStringUtf8& address,
                                     const hol::base::CStringUtf8& city,
                                     const hol::base::CStringUtf8& zipCode, uint32_t countryId,
                                     const hol::base::CStringUtf8& state,
                                     const hol::base::CStringUtf8& phoneNumber, const void* requester);
    void requestUpdateRegistrationInfo(uint32_t countryId, const hol::base::CStringUtf8& city,
                                       const hol::base::CStringUtf8& dob, int32_t gender,
                                       const hol::base::CStringUtf8& firstName,
                                       const hol::base::CStringUtf8& familyName, const void* requester);
    void requestChangeEMail(const hol::base::CStringUtf8& eMail, const void* requester);
    void requestAddPlayMoney(const void* requester);
    void requestChangeNotificationDetails(const hol::base::CStringUtf8& notificationLang,
                                          bool sendInfoNotifications, bool sendSystemNotifications,
                                          const void* requester);
    void requestSetPersonalGroupActivity(const hol::base::CStringUtf8& name, const void* requester);
    void requestActivateAccountByNick(const hol::base::CStringUtf8& nick,
                                      const hol::base::CStringUtf8& activationCode, const void* requester);
    void requestResendActivationCode(const hol::base::CStringUtf8& nick,
                                     const hol::base::CStringUtf8& password, const void* requester);
    void requestAppWillBeClosed(const void* requester);
    void requestLobbyState(const void* requester);
    void requestActiveServers(const void* requester);
    void requestGameServer(int32_t gameType, const void* requester);
    void requestTournamentServer(uint32_t tournamentId, const void* requester);
    void requestRegister(const CPlayerProfile& profile, const hol::base::CStringUtf8& password,
                         uint32_t referrerPlayerId, const void* requester);
    // Responsible-gaming limits, always of real money.
    void requestPlayerLimits(const void* requester);
    void requestClientChangePlayerLimits(int32_t operation, bool active, int64_t value,
                                         const void* requester);

    // Unregistered notices: written when the server's connection is up,
    // dropped otherwise.
    void setLocation(double latitude, double longitude);
    void sendDeviceGPSCoordinates();
    // Nothing while the position is unknown or the server not connected.
    void sendDeviceGPSCoordinatesToServer(CServerCB* server);
    void sendSessionDisplayMoneyType();
    void sendSessionDisplayMoneyTypeToServer(CServerCB* server);
    int32_t displayMoneyType() const { return m_displayMoneyType.load(); }
    int32_t getDisplayMoneyType() const { return m_displayMoneyType.load(); }
    // Keeps the choice and tells every connected server; a server that is
    // not connected hears of it when its connection opens.
    void setDisplayMoneyType(int32_t moneyType);
    // The chosen display currency, or the fallback when none is chosen or
    // it is not cached.
    CCurrencyInfo getDisplayCurrencyInfo(const CCurrencyInfo& fallback) const;
    bool isFlaggedCurrencyAllowed() const { return true; }

    // Money queries of the lobby, the cashier and the buy-in dialogs over
    // the player's account and the currency caches (GUI thread). A rate is
    // written only when the answer is true.
    bool getConversionRateForBuyIn(int32_t moneyType, int64_t amount1, int64_t amount2,
                                   CCurrencyExchangeRateInfoEx& rate);
    bool getTournamentExchangeRate(const CTournamentInfoEx& tournament, CCurrencyExchangeRateInfoEx& rate);
    bool getTableConversionRate(const CTableInfoPermanent& table, int64_t amount,
                                CCurrencyExchangeRateInfoEx& rate);
    hol::base::CStringUtf8 getRealMoneyBalanceAsStr();
    hol::base::CStringUtf8 getRealMoneyTypeGroupName(bool useFullName, bool usePlayerCurrency,
                                                     const hol::base::CStringUtf8& suffix,
                                                     const hol::base::CStringUtf8& fallback);
    // The player's own currency while logged in and while it is active; 0
    // otherwise.
    int32_t getUserCurrencyId();
    bool isBigBlindDisplayAllowed(const CTableInfoPermanent& table, const CGameParameters& parameters) const;

    // Play-now texts: the strategy for a template table and the criteria
    // of the wanted table, with the player's cash from the account.
    hol::base::CStringUtf8 buildTemplateTablePlayNowStrategy(uint32_t templateTableId, int32_t moneyType,
                                                             const hol::base::CStringUtf8& sortKey,
                                                             const hol::base::CStringUtf8& password);
    hol::base::CStringUtf8 buildPlayNowCriteria(int32_t moneyType, int64_t baseStakes, int64_t fixedBuyIn,
                                                const std::set<int32_t>& potTypes,
                                                const std::set<uint64_t>& seatCounts, int32_t minPlayers,
                                                int32_t numberOfTables, int32_t buyInBBMultiplier,
                                                const std::vector<int32_t>& gameTypes,
                                                const hol::base::CStringUtf8& sortKey);

    // Position notices for tables and tournaments that ask for the player's
    // position ("gpsRestrictionMode" 'E'): to the object's server, then to
    // the lobby. A tournament table follows its tournament's setting. They
    // run without the model mutex (see sendDeviceGPSCoordinatesToServer).
    void sendTableGPSCoordinates(uint32_t tableId);
    void sendTournamentGPSCoordinates(uint32_t tournamentId);

    // Cashier, history, option and referral requests (lobby, unless said
    // otherwise).
    void requestTransactions(const std::vector<int32_t>& moneyTypes, const hol::base::CStringUtf8& fromStamp,
                             const hol::base::CStringUtf8& toStamp, const void* requester);
    void requestMoneyTransferToPlayer(int64_t amount, const hol::base::CStringUtf8& playerNick,
                                      int32_t moneyType, const hol::base::CStringUtf8& notes,
                                      const void* requester);
    void requestHandsHistory(uint32_t tournamentId, uint32_t tableId, const hol::base::CStringUtf8& dateFrom,
                             const hol::base::CStringUtf8& dateTo, const void* requester);
    void requestTableHandsHistory(uint32_t tableId, const void* requester);
    void requestHistoryPlayerInTournament(const hol::base::CStringUtf8& dateFrom,
                                          const hol::base::CStringUtf8& dateTo, const void* requester);
    void requestGameReport(uint32_t gameId, const void* requester);
    void requestGameReplay(uint32_t gameId, const void* requester);
    void requestTbtTablesHistory(uint32_t tableId, const hol::base::CStringUtf8& dateFrom,
                                 const hol::base::CStringUtf8& dateTo, bool onlySessionPlayerHistory,
                                 bool onlyClosedTableHistory, const void* requester);
    void requestPlayersByPartOfNick(const hol::base::CStringUtf8& pattern, const void* requester);
    void requestPlayerNickById(uint32_t playerId, const void* requester);
    void requestPlayerIdByNick(const hol::base::CStringUtf8& playerNick, const void* requester);
    void requestReferalControl(uint32_t refererPlayerId, uint32_t referalPlayerId, const void* requester);
    void requestReferalControlAction1(uint32_t refererPlayerId, uint32_t referalPlayerId,
                                      const void* requester);
    void requestReferalsList(uint32_t playerId, const void* requester);
    void requestFullPlayerOptionsList(const void* requester);
    // The player's options stored on the server: 'I' stores values, 'R'
    // removes the named options, 'G' asks for them.
    void requestCustomOptionsQuery(const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& value,
                                   const void* requester);
    void requestSetCustomOptions(const std::vector<CPlayerOptionInfo>& options, const void* requester);
    void requestRemoveCustomOption(const hol::base::CStringUtf8& key, const void* requester);
    void requestRemoveCustomOptions(const std::vector<hol::base::CStringUtf8>& keys, const void* requester);
    void requestGetCustomOptions(const std::vector<hol::base::CStringUtf8>& keys, const void* requester);
    void setPlayerOptionBool(const hol::base::CStringUtf8& key, bool value, const void* requester);
    void setPlayerOptionInt(const hol::base::CStringUtf8& key, int32_t value, const void* requester);
    void setPlayerOptionUInt(const hol::base::CStringUtf8& key, uint32_t value, const void* requester);
    void setPlayerOptionDouble(const hol::base::CStringUtf8& key, double value, const void* requester);
    void setPlayerOptionInt64(const hol::base::CStringUtf8& key, int64_t value, const void* requester);
    void requestManualTableTemplatesList(const void* requester);
    // Messages the caller built (ownership passes): to the lobby, to the
    // application server (a missing one is logged and the message dropped)
    // or to the tournament's server (none: the message is dropped).
    void sendRawLobbyMessage(CMessage* message, const void* requester);
    void sendRawGameMessage(CMessage* message, int32_t unused, const void* requester);
    void sendRawTournamentMessage(CMessage* message, uint32_t tournamentId, const void* requester);

#ifdef ZAVEZ_OPERATOR_REQUESTS
    // The room operator's commands (lobby). No window of this client sends
    // them: they are built only with the operator build option.
    void requestSetPassword(uint32_t playerId, const hol::base::CStringUtf8& newPassword,
                            const void* requester);
    void requestEnableLobbyChat(const void* requester);
    void requestDisableLobbyChat(const void* requester);
    void requestConfigFile(int32_t fileType, const void* requester);
    void requestSetConfigFile(int32_t fileType, const hol::base::CStringUtf8& fileText,
                              const void* requester);
    void requestUpdateConfiguration(const void* requester);
    void requestStopServer(const void* requester);
    void requestStopGameServer(uint32_t serverId, const void* requester);
    void requestSetGameserverSoftPauseState(bool paused, const void* requester);
    void requestBlockPlayer(uint32_t playerId, int32_t clockLimit, const void* requester);
    void requestUnblockPlayer(uint32_t playerId, const void* requester);
    void requestBanPlayerChat(uint32_t playerId, int32_t clockLimit, const void* requester);
    void requestUnbanPlayerChat(uint32_t playerId, const void* requester);
    void requestKickPlayer(uint32_t playerId, const void* requester);
    void requestEnablePlayerChat(uint32_t serverId, uint32_t tableId, int32_t seatIdx, const void* requester);
    void requestDisablePlayerChat(uint32_t serverId, uint32_t tableId, int32_t seatIdx,
                                  const void* requester);
    void requestEnableTableChat(uint32_t serverId, uint32_t tableId, const void* requester);
    void requestDisableTableChat(uint32_t serverId, uint32_t tableId, const void* requester);
    void requestBreakTable(uint32_t serverId, uint32_t tableId, const void* requester);
    void requestResumeTable(uint32_t serverId, uint32_t tableId, const void* requester);
    void requestStopTable(uint32_t serverId, uint32_t tableId, const void* requester);
    void requestPauseTournament(uint32_t tournamentId, const void* requester);
    void requestResumeTournament(uint32_t tournamentId, const void* requester);
    void requestDeleteTournament(uint32_t tournamentId, const void* requester);
    void requestCancelTournament(uint32_t tournamentId, const void* requester);
    void requestStartTournamentCommand(uint32_t tournamentId, const void* requester);
    void requestTournamentPrizeSchemeList(const void* requester);
    void requestPlayersList(const hol::base::CStringUtf8& pattern, bool unapprovedOnly,
                            const void* requester);
    void requestPlayerBalance(uint32_t playerId, const void* requester);
    void requestExternalMoneyOperation(int32_t transactionType, int32_t moneyType, uint32_t playerId,
                                       int64_t amount, const hol::base::CStringUtf8& paramNotes,
                                       const void* requester);
    void requestSrvChangeDetails(uint32_t playerId, const CPlayerProfile& profile, const void* requester);
#endif

    // Ends the lobby session locally, the clubs cache with it; with the
    // lists also the per-session state of the lobby.
    void resetSession();
    void resetSessionAndLists();
    // The lobby's authorization text ("auth" of AuthState), kept by the
    // client configuration: the "oldAuth" of the automatic logins.
    hol::base::CStringUtf8 authText();
    // The label this device is shown by, built on the GUI thread and handed
    // over here; sent to the lobby on every opening.
    hol::base::CStringUtf8 deviceLabel();
    void setDeviceLabel(const hol::base::CStringUtf8& label);

    // The authorization text of the previous session, sent back as "oldAuth".
    hol::base::CStringUtf8 sessionAuth();
    void setSessionAuth(const hol::base::CStringUtf8& auth);
    const hol::base::CStringUtf8& clientCertificate() const
    {
        return m_clientCertificate;
    }
    const hol::base::CStringUtf8& caCertificate() const
    {
        return m_caCertificate;
    }
    // References held on the game-server block of the address; 0 while no
    // game-server block serves it.
    uint32_t gameServerReferenceCount(const CServerAddress& address);

    // Tables: the cash-table lists, opening and watching a table, the wait
    // list, seats, table creation; applying the lists and closing a table.
    // The table-bound builders log a server they cannot determine and send
    // nothing.
    void requestTablesList(int32_t gameType, bool force, const void* requester);
    void requestSelectTable(uint32_t tableId, uint32_t playerEntryIdx, const hol::base::CStringUtf8& password,
                            const void* requester);
    // Skipped while a table state of the table is asked for.
    void requestTableState(uint32_t tableId, const void* requester);
    void requestSubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                               const hol::base::CStringUtf8& password, const void* requester);
    // Sent only while the table's server is connected.
    void requestUnsubscribeTable(uint32_t tableId, uint32_t playerEntryIdx, int32_t tbtLeaveMethod,
                                 const void* requester);
    void requestJoinWaitList(uint32_t tableId, const hol::base::CStringUtf8& password, const void* requester);
    void requestLeaveWaitList(uint32_t tableId, const void* requester);
    // With two entries or more the conversion is remembered for the table's
    // later seat-taking.
    void requestSitDown(uint32_t tableId, uint32_t entryCnt, int32_t seatIdx, int64_t cash,
                        const hol::base::CStringUtf8& password, bool useCurrencyConversion,
                        uint32_t srcCurrencyId, int64_t acceptedExchangeRate, uint32_t acceptedPrecision,
                        bool returnAfterLeaveWithoutCalculation, uint32_t paymentClubId,
                        const std::vector<uint32_t>& playerCommands, const void* requester);
    // Takes the seat with the table's remembered conversion.
    void requestSeatReconnectWithRememberedConversion(uint32_t tableId, uint32_t playerEntryIdx,
                                                      int32_t seatIdx, const hol::base::CStringUtf8& password,
                                                      const void* requester);
    // Takes the seat without a conversion.
    void requestSeatReconnect(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx,
                              const hol::base::CStringUtf8& password, const void* requester);
    void requestAddSeatCash(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx, int64_t cash,
                            const void* requester, bool useCurrencyConversion, uint32_t srcCurrencyId,
                            int64_t acceptedExchangeRate, uint32_t acceptedPrecision);
    void requestReserveSeat(uint32_t tableId, int32_t seatIdx, const void* requester);
    void requestUnreserve(uint32_t tableId, const void* requester);
    void requestStandUpFromTable(uint32_t tableId, uint32_t playerEntryIdx, int32_t tbtLeaveMethod,
                                 const void* requester);
    void requestGotoAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    void requestReturnFromAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    void requestTableSitDownBuyInRange(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    void requestTablePlayerStatistic(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    void requestTableSpectators(uint32_t tableId, const void* requester);
    // Unregistered; a missing server reaches the caller.
    void requestTableMoneyReturn(uint32_t playerId, uint32_t tableId, int64_t amount);
    // Nothing without an application server.
    void requestClientPlayNow(const hol::base::CStringUtf8& strategy, bool withSitdown,
                              const void* requester);
    // These three let every exception reach the caller.
    void requestCreateTable(const CTableInfo& info, const hol::base::CStringUtf8& password,
                            const void* requester);
    void requestUpdateTable(const CTableInfo& info, const void* requester);
    void requestDeleteTable(uint32_t tableId, const void* requester);
    // Tables without a game server are left out (unchanged ones stay).
    void applyTablesList(const std::vector<CTableInfo>& tables, int32_t gameType, bool tournamentList);
    void closeTable(uint32_t tableId);
    // Club 0 is the general list: it removes only tournaments of no club.
    void applyTournamentsList(const std::vector<CTournamentInfo>& tournaments, uint32_t clubId);

    // Tournaments: the requests of the lobbies, tournament windows and
    // tournament tables; applying the lists the handlers received; the
    // statistics and the table records parked for a seat notification.
    void requestTournamentsList(int32_t tournamentType, const void* requester);
    // The find-player searches: each files a pending entry in
    // playerFoundTables() under the returned message id, which the caller
    // keeps to recognise the answer. A tournament whose server is unknown
    // gives 0 and files nothing.
    uint32_t requestPlayerTables(uint32_t tournamentId, uint32_t playerId, const void* requester);
    uint32_t requestPlayerTablesByNick(const hol::base::CStringUtf8& nick, const void* requester);
    uint32_t requestPlayerTablesByPlayerId(uint32_t playerId, const void* requester);
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester);
    void requestLobbyTournamentInfoFromServer(uint32_t tournamentId, const void* requester);
    void requestRegisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                     const hol::base::CStringUtf8& password, uint32_t grantTicketId,
                                     const void* requester, bool useCurrencyConversion = false,
                                     uint32_t srcCurrencyId = 0, int64_t acceptedExchangeRate = 0,
                                     uint32_t acceptedPrecision = 0, uint32_t paymentClubId = 0);
    void requestUnregisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx, const void* requester);
    void requestRegisterInSpinTournaments(int64_t buyIn, uint32_t numberOfTournaments, int32_t moneyType,
                                          const hol::base::CStringUtf8& prizeTableName, const void* requester,
                                          bool useCurrencyConversion = false, uint32_t srcCurrencyId = 0,
                                          int64_t acceptedExchangeRate = 100000,
                                          uint32_t acceptedPrecision = 5);
    void requestTournamentConfirm(uint32_t tournamentId, uint32_t playerEntryIdx, const void* requester);
    void requestPlayerInTournamentStatus(uint32_t tournamentId, uint32_t playerEntryIdx,
                                         const void* requester);
    void requestTournamentPlayerCommand(uint32_t tournamentId, uint32_t playerEntryIdx, uint32_t command,
                                        const void* requester);
    void requestRebuy(uint32_t tournamentId, uint32_t playerEntryIdx, int32_t type, const void* requester);
    void requestLeaveTournament(uint32_t tournamentId, uint32_t playerEntryIdx, const void* requester);
    // The server hears of the first subscriber only and of the last one
    // leaving; a forced subscription always asks it.
    void requestSubscribeTournament(uint32_t tournamentId, const void* requester, bool force = false);
    void requestUnsubscribeTournament(uint32_t tournamentId, const void* requester);
    std::set<const void*> getTournamentSubscribers(uint32_t tournamentId);
    void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester);
    void requestTournamentPrizeDistributionFromServer(uint32_t tournamentId, const void* requester);
    void requestPlayerTournaments(uint32_t playerId, const void* requester);
    void requestGrantTicketList(const void* requester);
    void requestConvertGrantTicketToMoney(uint32_t grantTicketId, const void* requester);
    // True when skipped because the same ticket's list is still pending.
    bool requestTournamentsListForGrantTicket(uint32_t grantTicketId, const void* requester);
    void requestGrantTicketListForTournament(uint32_t tournamentId, const void* requester);
    void requestGrantTicketTournamentSatellite(uint32_t tournamentId, const void* requester);
    void requestTournamentPlayers(uint32_t tournamentId, const void* requester);
    void requestCreateTournament(const CTournamentInfoEx& info, const hol::base::CStringUtf8& password,
                                 const void* requester);
    void requestUpdateTournament(const CTournamentInfoEx& info, const hol::base::CStringUtf8& password,
                                 const void* requester);
    void requestTournamentManagerRegister(uint32_t tournamentId, uint32_t playerId, uint32_t playerEntryIdx,
                                          const hol::base::CStringUtf8& nickName, bool withoutPayment,
                                          const void* requester);
    void requestTournamentManagerUnregister(uint32_t tournamentId, uint32_t playerId, uint32_t playerEntryIdx,
                                            const void* requester);

    void applyTournamentTables(uint32_t tournamentId, const std::vector<CTableInfo>& tables);
    void applyTournamentPlayers(uint32_t tournamentId, const std::vector<CPlayerInTournamentInfo>& players);
    void applyTournamentShootoutRounds(uint32_t tournamentId,
                                       const std::vector<CTournamentShootoutRoundInfo>& rounds);
    void applyTournamentPrizeDistribution(CServerCB& server, uint32_t tournamentId, CMessage& message);

    void notifyAddressResolver(uint8_t flag, const hol::base::CStringUtf8& text);

    bool isPlayerInTournament(uint32_t tournamentId);
    bool isRegisteredInTournament(uint32_t tournamentId);
    bool hasConfirmedTournamentEntry(uint32_t tournamentId);
    CTournamentStatistics getTournamentStatistics(uint32_t tournamentId, uint64_t entryIdx);
    // The status fields of a PlayerInTournamentStatusNotification.
    static CPlayerInTournamentStatus readPlayerTournamentStatus(const CMessage& message);
    // The tournament's tables get their players from its players list.
    void rebuildTournamentTablePlayers(uint32_t tournamentId);
    // The table record parked with the seat notification, removed on
    // taking; a table the cache does not know yet is stored.
    bool takeParkedTableInfo(const CNotification* notification, CTableInfoPermanent& info);

    // The spread of the ping interval for one draw r in [0, 1].
    static int32_t spreadPingInterval(int32_t seconds, double r);

    // Hand-history files: the player's options (set from the GUI thread),
    // the player's folder (the chosen folder plus the login name made safe;
    // empty when either is missing) and the writer's callers on the model
    // thread.
    void setHandHistoryOptions(bool enabled, const hol::base::CStringUtf8& folder, int32_t days);
    bool handHistoryEnabled();
    hol::base::CStringUtf8 getHandHistoryFolder();
    int32_t handHistoryDays();
    hol::base::CStringUtf8 getHandHistoryPath();
    void setGameHandHistoryFolder(uint32_t gameId, const hol::base::CStringUtf8& folder);
    // The closing part is written: the game is marked, old files go.
    void onHandHistoryWritten(uint32_t gameId);
    // After a game state of the table was recorded: writes the part of the
    // hand it makes due.
    void processHandHistory(const CTableInfoPermanent& table, uint32_t gameId);
    // After a successful login: removes the player's files past the limit.
    void cleanUpHandHistory();
    // The UTC date-time text files are named and aged by (the system clock
    // unless set).
    void setHandHistoryClock(std::function<hol::base::CStringUtf8()> clock);
    hol::base::CStringUtf8 handHistoryNow();

    // Clubs and unions: the request builders, sent to the lobby. Dates are the date-time texts of the room,
    // amounts minor units of their money type; fields the builders send as 0 the server fills from the
    // session.
    void requestOwnerClubsList(bool force, const void* requester);
    void requestPlayerClubsList(bool force, const void* requester);
    void requestClubTablesList(uint32_t clubId, bool force, const void* requester);
    void requestClubTournamentsList(uint32_t clubId, const void* requester);
    void requestClubMembersList(uint32_t clubId, const void* requester);
    void requestCreateClub(const hol::base::CStringUtf8& name, const void* requester);
    void requestUpdateClub(uint32_t clubId, const hol::base::CStringUtf8& name, const void* requester);
    void requestDestroyClub(uint32_t clubId, const void* requester);
    void requestClubMembership(uint32_t clubId, const hol::base::CStringUtf8& requestText,
                               uint32_t agentPlayerId, const void* requester);
    void requestClubMembershipRequestList(uint32_t clubId, const void* requester);
    void requestDecisionForClubMembershipRequest(uint32_t clubId, uint32_t playerId, bool decision,
                                                 const hol::base::CStringUtf8& decisionComment,
                                                 const void* requester);
    void requestDelClubMember(uint32_t clubId, uint32_t playerId, const void* requester);
    void requestSearchClub(uint32_t searchId, const void* requester);
    void requestSetClubNoticeText(uint32_t clubId, const hol::base::CStringUtf8& notice,
                                  const void* requester);
    void requestClubNoticeText(uint32_t clubId, const void* requester);
    void requestClubInvitationText(uint32_t clubId, const void* requester);
    void requestPlayerClubInfo(uint32_t clubId, const void* requester);
    void requestCreateClubGameValidation(uint32_t clubId, uint32_t creatorPlayerId, const void* requester);
    void requestResumeClubTableByOwner(uint32_t clubId, uint32_t tableId, const void* requester);
    // Both ids come from the record.
    void requestUpdateTableForClub(const CTableInfo& info, const void* requester);
    void requestDestroyTableForClub(uint32_t clubId, uint32_t tableId, const void* requester);
    void requestExtendClubTableDuration(uint32_t clubId, uint32_t tableId, uint32_t extraTimeValue,
                                        const void* requester);
    void requestClubTableParticipationRequestList(uint32_t clubId, uint32_t tableId, const void* requester);
    void requestDecisionForClubTableParticipationRequest(uint32_t clubId, uint32_t tableId, uint32_t playerId,
                                                         bool decision, const void* requester);
    void requestClubKickOutPlayerFromTable(uint32_t clubId, uint32_t tableId, uint32_t playerId,
                                           const void* requester);
    void requestClubTournamentRegistrationRequestList(uint32_t clubId, uint32_t tournamentId,
                                                      const void* requester);
    void requestDecisionForClubTournamentRegistrationRequest(uint32_t clubId, uint32_t tournamentId,
                                                             uint32_t playerId, bool decision,
                                                             const void* requester);
    // The three below name the logged-in player as the one who assigns.
    void requestClubAssignRole(uint32_t clubId, uint32_t playerId, uint32_t role, const void* requester);
    void requestClubAssignAgent(uint32_t clubId, uint32_t playerId, uint32_t agentPlayerId,
                                const void* requester);
    void requestClubAssignAgentOperation1(uint32_t clubId, uint32_t playerId, uint32_t agentPlayerId,
                                          const void* requester);
    void requestClubSetAgentOptions(uint32_t clubId, uint32_t playerId, bool canApproveMemberRequests,
                                    const void* requester);
    void requestClubOwnerToPlayerTransfer(uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                          int64_t amount, bool toAgentTransfer, bool fromAgentTransfer,
                                          uint8_t transferOption, const hol::base::CStringUtf8& paramNotes,
                                          const void* requester);
    // The two agent flags come in the opposite order to the transfer above.
    void requestClubPlayerToOwnerTransfer(uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                          int64_t amount, bool fromAgentTransfer, bool toAgentTransfer,
                                          uint8_t transferOption, const hol::base::CStringUtf8& paramNotes,
                                          const void* requester);
    void requestClubPlayerHistory(const hol::base::CStringUtf8& dateFrom,
                                  const hol::base::CStringUtf8& dateTo, const void* requester);
    void requestClubOwnerHistory(uint32_t clubId, const hol::base::CStringUtf8& dateFrom,
                                 const hol::base::CStringUtf8& dateTo, const void* requester);
    void requestClubOwnerHistoryStep1Total(uint32_t clubId, uint32_t userId,
                                           const hol::base::CStringUtf8& dateFrom,
                                           const hol::base::CStringUtf8& dateTo, const void* requester);
    void requestClubOwnerHistoryStep2TableDetails(uint32_t clubId, uint32_t userId, uint32_t tableId,
                                                  const hol::base::CStringUtf8& dateFrom,
                                                  const hol::base::CStringUtf8& dateTo,
                                                  const void* requester);
    void requestClubOwnerHistoryStep2TournamentDetails(uint32_t clubId, uint32_t userId,
                                                       uint32_t tournamentId,
                                                       const hol::base::CStringUtf8& dateFrom,
                                                       const hol::base::CStringUtf8& dateTo,
                                                       const void* requester);
    void requestClubOwnerTableHistory(uint32_t clubId, uint32_t tableId, const void* requester);
    void requestClubMemberInfoStatistics(uint32_t clubId, uint32_t playerId,
                                         const hol::base::CStringUtf8& dateFrom,
                                         const hol::base::CStringUtf8& dateTo, bool withReferals,
                                         const void* requester);
    void requestClubAgentDetailsInfo(uint32_t clubId, uint32_t playerId, const void* requester);
    void requestClubFinancialHistory(uint32_t clubId, const hol::base::CStringUtf8& dateFrom,
                                     const hol::base::CStringUtf8& dateTo, bool onlyAgentsCredits,
                                     const void* requester);

    void requestClubUnionCreate(uint32_t unionOwnerClubId, const hol::base::CStringUtf8& name,
                                const void* requester);
    void requestClubUnionCreateValidation(uint32_t unionOwnerClubId, const void* requester);
    void requestSearchClubUnion(uint32_t searchId, const void* requester);
    void requestClubUnionMembership(uint32_t unionId, uint32_t requestedClubId,
                                    const hol::base::CStringUtf8& requestText, const void* requester);
    void requestClubUnionMembershipRequestValidation(uint32_t requestedClubId, const void* requester);
    void requestClubUnionMembershipRequestList(uint32_t unionId, const void* requester);
    void requestDecisionForClubUnionMembershipRequest(uint32_t unionId, uint32_t requestedClubId,
                                                      bool decision,
                                                      const hol::base::CStringUtf8& decisionComment,
                                                      const void* requester);
    void requestClubUnionMembersList(uint32_t unionId, const void* requester);
    void requestDelClubUnionMember(uint32_t unionId, uint32_t clubId, const void* requester);
    void requestClubUnionInfo(uint32_t unionId, const void* requester);
    // The union updates send the cached union with the named fields
    // changed; a union the clubs cache does not hold sends nothing.
    void requestClubUnionUpdateName(uint32_t unionId, const hol::base::CStringUtf8& name,
                                    const void* requester);
    void requestClubUnionUpdateGamePermissionSchema(uint32_t unionId, char gamePermissionSchema,
                                                    const void* requester);
    void requestClubUnionUpdateJackpotSettings(uint32_t unionId, bool useSeparateJackpotBank,
                                               bool jackpotAutoTopUp, const void* requester);
    // A reverse transfer moves the amount from the club to the union: it is
    // sent negated. Throws hol::base::EInvalidArgument for an amount whose
    // negation does not exist.
    void requestUnionToClubTransfer(uint32_t unionId, uint32_t clubId, int32_t moneyType, int64_t amount,
                                    bool reverse, const void* requester);
    void requestUnionOwnerClubToJackpotTransfer(uint32_t unionId, int32_t jackpotType,
                                                int32_t jackpotMoneyType, int64_t amount,
                                                int32_t unionOwnerClubMoneyType, const void* requester);
    void requestClubUnionFinancialHistory(uint32_t unionId, const hol::base::CStringUtf8& dateFrom,
                                          const hol::base::CStringUtf8& dateTo, const void* requester);
    void requestClubUnionDestroy(uint32_t unionId, const void* requester);

    // A club's table list reaches the tables cache: only tables marked
    // unchanged or placed on a game server count; the others are treated as
    // gone. Answers the tables that counted.
    std::vector<CTableInfo> applyClubTables(const std::vector<CTableInfo>& tables, int32_t gameType,
                                            uint32_t clubId, bool partial);
    // Single tables and hands: table and game states, find-player results,
    // play and chat at a table, the lobby chat, replays and hand histories.
    CLobbyChat& lobbyChat()
    {
        return *m_lobbyChat;
    }
    CPlayerFoundTables& playerFoundTables()
    {
        return *m_playerFoundTables;
    }
    // Records the state (completed in place) in the games store and keeps
    // the table's games, players, player count and cash range current.
    void applyGameState(CClientGameStateBase& state, const std::vector<CAnimationEvent>& events);
    // Request builders (GUI thread). Those bound to a table write one
    // warning line and send nothing when the table's server is unknown.
    void requestPlayAction(uint32_t tableId, uint32_t playerEntryIdx, int32_t action, int64_t funds,
                           const std::vector<int64_t>& cardIndexes, const void* requester);
    void requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                  const void* requester);
    void requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                  const std::vector<int64_t>& cardIndexes, const void* requester);
    void requestTableAutoTopUpEnable(uint32_t tableId, uint32_t playerEntryIdx, int64_t amount1,
                                     int64_t amount2, const void* requester);
    void requestTableAutoTopUpDisable(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    // Throws what the server choice or the sending throws.
    void postTableChatMessage(uint32_t tableId, uint32_t playerEntryIdx, const CChatMessageInfo& chat,
                              const void* requester);
    void requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx,
                              const hol::base::CStringUtf8& message, const hol::base::CStringUtf8& colour,
                              const void* requester);
    void requestPostFastMessage(uint32_t tableId, uint32_t playerEntryIdx, uint32_t fastMessageId,
                                const void* requester);
    void requestPostSeatEmoji(uint32_t tableId, uint32_t playerEntryIdx, uint32_t emojiId,
                              const void* requester);
    // The lobby chat: refused silently while the flood guard holds.
    void requestChat(const hol::base::CStringUtf8& message, const hol::base::CStringUtf8& colour,
                     const void* requester);
    void requestTableBroadcastChat(const hol::base::CStringUtf8& message, const void* requester);
    void requestInsuranceDecision(uint32_t tableId, uint32_t potIdx, int64_t insuranceAmount,
                                  int64_t subAmount, const std::vector<uint32_t>& outs,
                                  const void* requester);
    void requestActivateInsuranceTimeBank(uint32_t tableId, uint32_t productId, int32_t time,
                                          const void* requester);
    void requestActivateRabbitHunting(uint32_t tableId, uint32_t productId, const void* requester);
    void requestPlayerStatistic(uint32_t playerId, uint32_t tableId);

private:
    void construct();
    // Files the request with the dispatcher of the server, then sends it.
    void sendRequest(CServerCB& server, std::unique_ptr<CMessage> request, const void* requester);
    // As sendRequest, with the find-player entry filed between the two.
    uint32_t sendFindPlayerRequest(CServerCB& server, std::unique_ptr<CMessage> request,
                                   const void* requester);
    void sendToLobby(int32_t typeId, const void* requester);
    // Tables: a table-bound request to the table's server, logged when the
    // server cannot be determined.
    void sendToTableServer(const char* operation, uint32_t tableId,
                           const std::function<std::unique_ptr<CMessage>()>& build, const void* requester);
    bool isLocationKnown();
    // Asks the dispatchers that `where` selects, in order.
    template <class Query> bool askDispatchers(int32_t where, Query query);
    // After a failed first configuration: the sender and the lobby go.
    void disconnectAfterBadConfiguration(CServerCB& server);
    // The stored login, on a lobby not logged in (after a configuration).
    void sendStoredLobbyLogin();
    void registerHandlers();
    // Stores the clubs of a clubs list answer and marks removed the cached
    // clubs of the answer's half (owned or not) that it no longer names.
    void applyClubsList(const CMessage& answer, bool ownedHalf);
    // A club table notice with its three ids as named parameters; none
    // without a club or a table.
    void raiseClubTableNotice(NotificationType kind, const CMessage& message);
    // Sends the cached union with the change applied to a copy.
    void sendClubUnionUpdate(uint32_t unionId, const std::function<void(CClubUnionInfo&)>& change,
                             const void* requester);
    // A club list request of the club younger than the configured interval
    // is pending on the lobby dispatcher.
    bool isListRequestRecent(int32_t typeId, uint32_t clubId, const char* intervalOption);
    // A club request of unsigned ids (and what `more` sets), with or
    // without a period first.
    void sendClubRequest(int32_t typeId, std::initializer_list<std::pair<const char*, uint32_t>> ids,
                         const void* requester, const std::function<void(CMessage&)>& more = {});
    void sendClubPeriodRequest(int32_t typeId, const hol::base::CStringUtf8& dateFrom,
                               const hol::base::CStringUtf8& dateTo,
                               std::initializer_list<std::pair<const char*, uint32_t>> ids,
                               const void* requester);
    void sendClubTransfer(int32_t typeId, uint32_t clubId, uint32_t playerId, int32_t moneyType,
                          int64_t amount, bool toAgentTransfer, bool fromAgentTransfer,
                          uint8_t transferOption, const hol::base::CStringUtf8& paramNotes,
                          const void* requester);

    // Raises the rebuy answer's kind and asks for the entry's status again.
    void raiseRebuyResult(const CMessage& answer, const void* requester, const void* statusRequester);
    bool isTournamentServerConnected(const CTournamentInfoEx& info);
    // Sends the request to the tournament's game server; nothing (false)
    // while that server is unknown.
    bool sendToTournamentServer(uint32_t tournamentId, std::unique_ptr<CMessage> request,
                                const void* requester);
    void storePlayerTournamentStatus(const CMessage& message, const void* requester);
    void runPass();

    // Message and response handlers (model thread). Only the registration
    // table in ClientDataModel.cpp reaches them: they run through the
    // dispatchers, under the dispatcher's lock.
    friend class CHandlerTable;
    void onServerVersion(CServerCB& server, CMessage& message);
    void onConfigureClient(CServerCB& server, CMessage& message);
    void onLobbyState(CServerCB& server, CMessage& message);
    void onRulesConfig(CServerCB& server, CMessage& message);
    void onGameServer(CServerCB& server, CMessage& message);
    void onActiveServersList(CServerCB& server, CMessage& message);
    void onServerDown(CServerCB& server, CMessage& message);
    // The referral links of a player (lobby).
    void onReferalsList(CServerCB& server, CMessage& message);
    void onConnectionOpened(CServerCB& server, CMessage& message);
    void onLobbyConnectionClosed(CServerCB& server, CMessage& message);
    void onGameConnectionClosed(CServerCB& server, CMessage& message);
    void onLobbyResult(CServerCB& server, CMessage& message);
    void onGameResult(CServerCB& server, CMessage& message);
    void onNotifyFromServer(CServerCB& server, CMessage& message);
    void onLobbyAuthState(CServerCB& server, CMessage& message);
    void onGameAuthState(CServerCB& server, CMessage& message);
    void onUserDetails(CServerCB& server, CMessage& message);
    void onGetPlayerBalanceWithTableStacksResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                                   const void* requester);
    void onChangePasswordResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                  const void* requester);
    void onCurrencyList(CServerCB& server, CMessage& message);
    void onCurrencyExchangeRateList(CServerCB& server, CMessage& message);
    void onCountries(CServerCB& server, CMessage& message);
    void onPlayerLevels(CServerCB& server, CMessage& message);
    void onFastMessages(CServerCB& server, CMessage& message);
    void onGetTablesListResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                 const void* requester);
    void onTableClosed(CServerCB& server, CMessage& message);
    void onTableEvent(CServerCB& server, CMessage& message);
    void onTournamentsList(CServerCB& server, CMessage& message);
    void onGrantTicketTournamentSatteliteRequestResponse(CServerCB& server, CMessage& request,
                                                         CMessage& answer, const void* requester);
    void onLobbyTournamentInfo(CServerCB& server, CMessage& message);
    void onTournamentTables(CServerCB& server, CMessage& message);
    void onTournamentPlayers(CServerCB& server, CMessage& message);
    void onTournamentStarted(CServerCB& server, CMessage& message);
    void onTournamentInvite(CServerCB& server, CMessage& message);
    void onTournamentClosed(CServerCB& server, CMessage& message);
    void onTournamentPrizeDistributionRequestResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                                      const void* requester);
    void onTournamentPrizeDistribution(CServerCB& server, CMessage& message);
    void onPlayerTournaments(CServerCB& server, CMessage& message);
    void onTournamentSeatedDown(CServerCB& server, CMessage& message);
    void onTournamentState(CServerCB& server, CMessage& message);
    void onTournamentStateChanged(CServerCB& server, CMessage& message);
    void onPlayerInTournamentStatusNotification(CServerCB& server, CMessage& message);
    void onRebuyNotification(CServerCB& server, CMessage& message);
    void onTournamentResultAfterLateRegistrationFinished(CServerCB& server, CMessage& message);
    void onSelectTableResponse(CServerCB& server, CMessage& request, CMessage& answer, const void* requester);
    void onJoinWaitListResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                const void* requester);
    void onReserveSeatResponse(CServerCB& server, CMessage& request, CMessage& answer, const void* requester);
    void onPlayerInTournamentStatusRequestResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                                   const void* requester);
    void onRebuyRequestResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                const void* requester);
    void onTournamentPlayerCommandResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                           const void* requester);
    void onSubscribeTournamentResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                       const void* requester);
    void onUnsubscribeTournamentResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                         const void* requester);
    void onRegisterInTournamentResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                        const void* requester);
    void onUnregisterInTournamentResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                          const void* requester);
    void onPlayersAwaitingRebuy(CServerCB& server, CMessage& message);
    void onLobbyCustomTextMessage(CServerCB& server, CMessage& message);
    void onCustomTextMessage(CServerCB& server, CMessage& message);
    void onPlayerEndTournamentNotification(CServerCB& server, CMessage& message);
    void onClientPlayNowRequestResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                        const void* requester);
    void onGetOwerClubsListResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                    const void* requester);
    // Also the answer to getPlayerClubInfo.
    void onGetPlayerClubsListResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                      const void* requester);
    void onClubMembersList(CServerCB& server, CMessage& message);
    void onClubMembershipRequestList(CServerCB& server, CMessage& message);
    void onClubTablesList(CServerCB& server, CMessage& message);
    void onUpdateTableForClubResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                      const void* requester);
    void onClubTableParticipationRequestList(CServerCB& server, CMessage& message);
    void onClubTableParticipationRequestNotify(CServerCB& server, CMessage& message);
    void onClubTournamentRegistrationRequestList(CServerCB& server, CMessage& message);
    void onClubTournamentsList(CServerCB& server, CMessage& message);
    void onClubOwnerHistory(CServerCB& server, CMessage& message);
    void onClubBalance(CServerCB& server, CMessage& message);
    void onClubPlayerBalance(CServerCB& server, CMessage& message);
    void onClubUnionBalance(CServerCB& server, CMessage& message);
    void onClubUnionJackpotBalance(CServerCB& server, CMessage& message);
    void onClubUnionMembershipRequestList(CServerCB& server, CMessage& message);
    void onClubUnionMembersList(CServerCB& server, CMessage& message);
    void onClubUnionList(CServerCB& server, CMessage& message);
    void onClubUnionMembershipRequestDecisionNotify(CServerCB& server, CMessage& message);
    void onClubGameDoneNotification(CServerCB& server, CMessage& message);
    void onClubCashToTableNotification(CServerCB& server, CMessage& message);
    void onClubCashFromTableNotification(CServerCB& server, CMessage& message);
    void onGameState(CServerCB& server, CMessage& message);
    void onRummyGameState(CServerCB& server, CMessage& message);
    void onTableState(CServerCB& server, CMessage& message);
    void onGetTableStateResponse(CServerCB& server, CMessage& request, CMessage& answer,
                                 const void* requester);
    void onGoToTable(CServerCB& server, CMessage& message);
    void onSeatReserved(CServerCB& server, CMessage& message);
    void onClientSeatsForReplay(CServerCB& server, CMessage& message);
    void onJackpotAwarded(CServerCB& server, CMessage& message);
    void onPlayerTables(CServerCB& server, CMessage& message);
    void onChat(CServerCB& server, CMessage& message);
    void onGameReplay(CServerCB& server, CMessage& message);
    void onHandsHistory(CServerCB& server, CMessage& message);

    hol::base::system::CThread m_thread;
    std::atomic<bool> m_stopRequested{false};
    hol::base::system::CMutex m_mutex;
    std::unique_ptr<CDispatcher> m_lobbyDispatcher;
    std::unique_ptr<CDispatcher> m_gameDispatcher;
    CServerCB m_lobbyServer;
    // The caches and stores are held through pointers so that this header
    // names their classes only; they are made in construct() in this order
    // and go in the reverse one.
    std::unique_ptr<CGameServers> m_gameServers;
    // A lock of its own: the server handlers set the reference while they
    // hold the game-server set's mutex, which comes before it (see the lock
    // order in docs/ENGINEERING.md).
    std::mutex m_appServerMutex;
    CServerRef m_appServer;
    std::atomic<bool> m_configurationReceived{false};
    // Set by a game server's handler; the pass disconnects the lobby once the
    // game servers are dispatched.
    std::atomic<bool> m_lobbyDisconnectRequested{false};
    // Set by a configuration's handler; the pass files the stored login on
    // the lobby after the dispatch, when no dispatcher or set is held.
    std::atomic<bool> m_lobbyLoginRequested{false};
    std::mutex m_workerMutex;
    IExternalWorker* m_externalWorker = nullptr;
    std::atomic<int32_t> m_clientPingInterval{DEFAULT_CLIENT_PING_INTERVAL};
    std::unique_ptr<CNotificationQueue> m_notifications;
    // After the queue: the caches raise their notifications on it.
    std::unique_ptr<CClubs> m_clubs;
    // After the queue it raises its notifications on.
    std::unique_ptr<CGames> m_games;
    std::unique_ptr<CServerList> m_serverList;
    std::unique_ptr<CMiniConfig> m_miniConfig;
    std::unique_ptr<CServers> m_servers;
    std::unique_ptr<CAccountData> m_accountData;
    // Guarded by m_mutex.
    bool m_locationKnown = false;
    double m_latitude = 0;
    double m_longitude = 0;
    hol::base::CStringUtf8 m_sessionAuth;
    hol::base::CStringUtf8 m_deviceLabel;
    std::atomic<int32_t> m_displayMoneyType{'_'};
    // Hand-history options, guarded by m_mutex.
    bool m_handHistoryEnabled = false;
    hol::base::CStringUtf8 m_handHistoryFolder;
    int32_t m_handHistoryDays = -1;
    std::function<hol::base::CStringUtf8()> m_handHistoryClock;
    // Held while a choice is stored and told to the servers.
    std::mutex m_displayMoneyTypeMutex;
    std::atomic<bool> m_clientPingEnabled{false};
    std::unique_ptr<CConnectionIndicator> m_connectionIndicator;
    std::unique_ptr<CCurrencies> m_currencies;
    std::unique_ptr<CCurrencyExchangeRates> m_exchangeRates;
    // Installed as the program's money source while no other is.
    std::shared_ptr<CCClientDataModelCurrencySource> m_currencySource;
    std::unique_ptr<CCountries> m_countries;
    // The lobby's level and quick-message tables and the parked table
    // records (ClientDataModelPrivate.h); guarded by m_mutex.
    struct SRecords;
    std::unique_ptr<SRecords> m_records;
    std::unique_ptr<CLobbyChat> m_lobbyChat;
    std::unique_ptr<CPlayerFoundTables> m_playerFoundTables;
    // The caches, which hold references to game-server blocks: released in
    // the destructor before the blocks go.
    std::unique_ptr<CTables> m_tables;
    std::unique_ptr<CTournaments> m_tournaments;
    // Tournament id to its subscribed windows; guarded by m_mutex.
    std::map<uint32_t, std::set<const void*>> m_tournamentSubscriptions;
    const hol::base::CStringUtf8 m_clientCertificate;
    const hol::base::CStringUtf8 m_caCertificate;
};

} // namespace Zavez::cdm
