#include "cdm/ClientDataModelPrivate.h"

#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/Connection.h"
#include "cdm/Dispatcher.h"
#include "cdm/ModelClock.h"
#include "cdm/Translator.h"
#include "config/MiniConfig.h"
#include "datetime/Clock.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/SelfHolder.h"
#include "wire/TableEvent.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <thread>
#include <typeinfo>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

const CStringUtf8 CClientDataModel::CLIENT_VERSION("DovovudaVavaz");
const CStringUtf8 CClientDataModel::SKIN_NAME("dovovudavavaz");

namespace
{
hol::base::logging::CLogger s_log("CDM");

using MessageMember = void (CClientDataModel::*)(CServerCB&, CMessage&);
using ResponseMember = void (CClientDataModel::*)(CServerCB&, CMessage&, CMessage&, const void*);

enum EDispatcherSlot
{
    kLobby,
    kGame,
};

// One handler registration: a message handler runs for every received
// message of the type; a response handler for an answer to a pending
// request of the type. Each row fills exactly one of the two members.
struct SHandlerRow
{
    EDispatcherSlot dispatcher;
    int32_t typeId;
    MessageMember onMessage;
    ResponseMember onResponse;
};
} // namespace

// The holder of the registrations: the model's friend, so that its handlers
// stay private.
class CHandlerTable
{
public:
    static const SHandlerRow kRows[];
};

// The registrations, in the order they are made. A handler joins the model
// with one row here.
const SHandlerRow CHandlerTable::kRows[] = {
    {kGame, msg::kServerVersion, &CClientDataModel::onServerVersion, nullptr},
    {kLobby, msg::kServerVersion, &CClientDataModel::onServerVersion, nullptr},
    {kLobby, msg::kConnectionOpened, &CClientDataModel::onConnectionOpened, nullptr},
    {kGame, msg::kConnectionOpened, &CClientDataModel::onConnectionOpened, nullptr},
    {kLobby, msg::kConnectionClosed, &CClientDataModel::onLobbyConnectionClosed, nullptr},
    {kGame, msg::kConnectionClosed, &CClientDataModel::onGameConnectionClosed, nullptr},
    {kLobby, msg::kResult, &CClientDataModel::onLobbyResult, nullptr},
    {kGame, msg::kResult, &CClientDataModel::onGameResult, nullptr},
    {kLobby, msg::kNotifyFromServer, &CClientDataModel::onNotifyFromServer, nullptr},
    {kLobby, msg::kAuthState, &CClientDataModel::onLobbyAuthState, nullptr},
    {kGame, msg::kAuthState, &CClientDataModel::onGameAuthState, nullptr},
    {kLobby, msg::kChangePassword, nullptr, &CClientDataModel::onChangePasswordResponse},
    {kLobby, msg::kCurrencyList, &CClientDataModel::onCurrencyList, nullptr},
    {kLobby, msg::kCurrencyExchangeRateList, &CClientDataModel::onCurrencyExchangeRateList, nullptr},
    {kLobby, msg::kCountries, &CClientDataModel::onCountries, nullptr},
    {kLobby, msg::kPlayerLevels, &CClientDataModel::onPlayerLevels, nullptr},
    {kLobby, msg::kFastMessages, &CClientDataModel::onFastMessages, nullptr},
    {kLobby, msg::kReferalsList, &CClientDataModel::onReferalsList, nullptr},
    {kLobby, msg::kUserDetails, &CClientDataModel::onUserDetails, nullptr},
    {kLobby, msg::kGetPlayerBalanceWithTableStacks, nullptr,
     &CClientDataModel::onGetPlayerBalanceWithTableStacksResponse},
    {kLobby, msg::kConfigureClient, &CClientDataModel::onConfigureClient, nullptr},
    {kGame, msg::kConfigureClient, &CClientDataModel::onConfigureClient, nullptr},
    {kLobby, msg::kLobbyState, &CClientDataModel::onLobbyState, nullptr},
    {kLobby, msg::kRulesConfig, &CClientDataModel::onRulesConfig, nullptr},
    {kGame, msg::kRulesConfig, &CClientDataModel::onRulesConfig, nullptr},
    {kLobby, msg::kGameServer, &CClientDataModel::onGameServer, nullptr},
    {kLobby, msg::kActiveServersList, &CClientDataModel::onActiveServersList, nullptr},
    {kGame, msg::kServerDown, &CClientDataModel::onServerDown, nullptr},
    {kGame, msg::kGetTablesList, nullptr, &CClientDataModel::onGetTablesListResponse},
    {kLobby, msg::kTableClosed, &CClientDataModel::onTableClosed, nullptr},
    {kGame, msg::kTableEvent, &CClientDataModel::onTableEvent, nullptr},
    {kLobby, msg::kTournamentsList, &CClientDataModel::onTournamentsList, nullptr},
    {kGame, msg::kTournamentsList, &CClientDataModel::onTournamentsList, nullptr},
    {kLobby, msg::kGrantTicketTournamentSatteliteRequest, nullptr,
     &CClientDataModel::onGrantTicketTournamentSatteliteRequestResponse},
    {kLobby, msg::kGetOwerClubsList, nullptr, &CClientDataModel::onGetOwerClubsListResponse},
    {kLobby, msg::kGetPlayerClubsList, nullptr, &CClientDataModel::onGetPlayerClubsListResponse},
    {kLobby, msg::kGetPlayerClubInfo, nullptr, &CClientDataModel::onGetPlayerClubsListResponse},
    {kLobby, msg::kClubMembersList, &CClientDataModel::onClubMembersList, nullptr},
    {kLobby, msg::kClubMembershipRequestList, &CClientDataModel::onClubMembershipRequestList, nullptr},
    {kLobby, msg::kClubTablesList, &CClientDataModel::onClubTablesList, nullptr},
    {kLobby, msg::kUpdateTableForClub, nullptr, &CClientDataModel::onUpdateTableForClubResponse},
    {kLobby, msg::kClubTableParticipationRequestList, &CClientDataModel::onClubTableParticipationRequestList,
     nullptr},
    {kLobby, msg::kClubTableParticipationRequestNotify,
     &CClientDataModel::onClubTableParticipationRequestNotify, nullptr},
    {kLobby, msg::kClubUnionMembershipRequestDecisionNotify,
     &CClientDataModel::onClubUnionMembershipRequestDecisionNotify, nullptr},
    {kLobby, msg::kClubTournamentRegistrationRequestList,
     &CClientDataModel::onClubTournamentRegistrationRequestList, nullptr},
    {kLobby, msg::kClubTournamentsList, &CClientDataModel::onClubTournamentsList, nullptr},
    {kLobby, msg::kClubOwnerHistory, &CClientDataModel::onClubOwnerHistory, nullptr},
    {kLobby, msg::kClubBalance, &CClientDataModel::onClubBalance, nullptr},
    {kLobby, msg::kClubPlayerBalance, &CClientDataModel::onClubPlayerBalance, nullptr},
    {kLobby, msg::kClubUnionBalance, &CClientDataModel::onClubUnionBalance, nullptr},
    {kLobby, msg::kClubUnionJackpotBalance, &CClientDataModel::onClubUnionJackpotBalance, nullptr},
    {kLobby, msg::kClubUnionMembershipRequestList, &CClientDataModel::onClubUnionMembershipRequestList,
     nullptr},
    {kLobby, msg::kClubUnionMembersList, &CClientDataModel::onClubUnionMembersList, nullptr},
    {kLobby, msg::kClubUnionList, &CClientDataModel::onClubUnionList, nullptr},
    {kLobby, msg::kClubGameDoneNotification, &CClientDataModel::onClubGameDoneNotification, nullptr},
    {kLobby, msg::kClubCashToTableNotification, &CClientDataModel::onClubCashToTableNotification, nullptr},
    {kLobby, msg::kClubCashFromTableNotification, &CClientDataModel::onClubCashFromTableNotification,
     nullptr},
    // Tournament lobby, play, request results and notices.
    {kLobby, msg::kLobbyTournamentInfo, &CClientDataModel::onLobbyTournamentInfo, nullptr},
    {kGame, msg::kLobbyTournamentInfo, &CClientDataModel::onLobbyTournamentInfo, nullptr},
    {kLobby, msg::kTournamentTables, &CClientDataModel::onTournamentTables, nullptr},
    {kLobby, msg::kTournamentPlayers, &CClientDataModel::onTournamentPlayers, nullptr},
    {kLobby, msg::kTournamentStarted, &CClientDataModel::onTournamentStarted, nullptr},
    {kLobby, msg::kTournamentInvite, &CClientDataModel::onTournamentInvite, nullptr},
    {kLobby, msg::kTournamentClosed, &CClientDataModel::onTournamentClosed, nullptr},
    {kLobby, msg::kTournamentPrizeDistributionRequest, nullptr,
     &CClientDataModel::onTournamentPrizeDistributionRequestResponse},
    {kGame, msg::kTournamentPrizeDistributionRequest, nullptr,
     &CClientDataModel::onTournamentPrizeDistributionRequestResponse},
    {kGame, msg::kTournamentPrizeDistribution, &CClientDataModel::onTournamentPrizeDistribution, nullptr},
    {kLobby, msg::kPlayerTournaments, &CClientDataModel::onPlayerTournaments, nullptr},
    {kGame, msg::kTournamentSeatedDown, &CClientDataModel::onTournamentSeatedDown, nullptr},
    {kGame, msg::kTournamentState, &CClientDataModel::onTournamentState, nullptr},
    {kGame, msg::kTournamentStateChanged, &CClientDataModel::onTournamentStateChanged, nullptr},
    {kGame, msg::kPlayerInTournamentStatusNotification,
     &CClientDataModel::onPlayerInTournamentStatusNotification, nullptr},
    {kGame, msg::kRebuyNotification, &CClientDataModel::onRebuyNotification, nullptr},
    {kLobby, msg::kTournamentResultAfterLateRegistrationFinished,
     &CClientDataModel::onTournamentResultAfterLateRegistrationFinished, nullptr},
    {kGame, msg::kSelectTable, nullptr, &CClientDataModel::onSelectTableResponse},
    {kGame, msg::kSubscribeTable, nullptr, &CClientDataModel::onSelectTableResponse},
    {kGame, msg::kJoinWaitList, nullptr, &CClientDataModel::onJoinWaitListResponse},
    {kGame, msg::kReserveSeat, nullptr, &CClientDataModel::onReserveSeatResponse},
    {kGame, msg::kPlayerInTournamentStatusRequest, nullptr,
     &CClientDataModel::onPlayerInTournamentStatusRequestResponse},
    {kGame, msg::kRebuyRequest, nullptr, &CClientDataModel::onRebuyRequestResponse},
    {kGame, msg::kTournamentPlayerCommand, nullptr, &CClientDataModel::onTournamentPlayerCommandResponse},
    {kGame, msg::kSubscribeTournament, nullptr, &CClientDataModel::onSubscribeTournamentResponse},
    {kGame, msg::kUnsubscribeTournament, nullptr, &CClientDataModel::onUnsubscribeTournamentResponse},
    {kLobby, msg::kRegisterInTournament, nullptr, &CClientDataModel::onRegisterInTournamentResponse},
    {kLobby, msg::kUnregisterInTournament, nullptr, &CClientDataModel::onUnregisterInTournamentResponse},
    {kGame, msg::kPlayersAwaitingRebuy, &CClientDataModel::onPlayersAwaitingRebuy, nullptr},
    {kLobby, msg::kLobbyCustomTextMessage, &CClientDataModel::onLobbyCustomTextMessage, nullptr},
    {kLobby, msg::kCustomTextMessage, &CClientDataModel::onCustomTextMessage, nullptr},
    {kGame, msg::kCustomTextMessage, &CClientDataModel::onCustomTextMessage, nullptr},
    {kGame, msg::kPlayerEndTournamentNotification, &CClientDataModel::onPlayerEndTournamentNotification,
     nullptr},
    {kGame, msg::kClientPlayNowRequest, nullptr, &CClientDataModel::onClientPlayNowRequestResponse},
    {kGame, msg::kGameState, &CClientDataModel::onGameState, nullptr},
    {kGame, msg::kRummyGameState, &CClientDataModel::onRummyGameState, nullptr},
    {kGame, msg::kTableState, &CClientDataModel::onTableState, nullptr},
    {kGame, msg::kGetTableState, nullptr, &CClientDataModel::onGetTableStateResponse},
    {kGame, msg::kGoToTable, &CClientDataModel::onGoToTable, nullptr},
    {kGame, msg::kSeatReserved, &CClientDataModel::onSeatReserved, nullptr},
    {kGame, msg::kClientSeatsForReplay, &CClientDataModel::onClientSeatsForReplay, nullptr},
    {kGame, msg::kJackpotAwarded, &CClientDataModel::onJackpotAwarded, nullptr},
    {kLobby, msg::kPlayerTables, &CClientDataModel::onPlayerTables, nullptr},
    {kGame, msg::kPlayerTables, &CClientDataModel::onPlayerTables, nullptr},
    {kLobby, msg::kChat, &CClientDataModel::onChat, nullptr},
    {kLobby, msg::kGameReplay, &CClientDataModel::onGameReplay, nullptr},
    {kLobby, msg::kHandsHistory, &CClientDataModel::onHandsHistory, nullptr},
};

namespace
{
CStringUtf8 describe(const std::exception& e)
{
    return CStringUtf8(" Exception ") + typeid(e).name() + " caught. Message: " + e.what();
}

const CStringUtf8 kUnknownException(" Unknown exception caught.");
} // namespace

CClientDataModel::CClientDataModel(const CServerAddress& lobby, const CStringUtf8& clientCertificate,
                                   const CStringUtf8& caCertificate)
    : m_thread(this), m_lobbyServer(this, "lobby"), m_clientCertificate(clientCertificate),
      m_caCertificate(caCertificate)
{
    construct();
    setLobbyServer(lobby);
    m_thread.start();
}

CClientDataModel::CClientDataModel(const CStringUtf8& clientCertificate, const CStringUtf8& caCertificate)
    : m_thread(this), m_lobbyServer(this, "lobby"), m_clientCertificate(clientCertificate),
      m_caCertificate(caCertificate)
{
    construct();
    m_thread.start();
}

void CClientDataModel::construct()
{
    // The message registry is built before any thread of the model uses it.
    messageRegistry();
    // The caches and stores in the order of their members, which go in the
    // reverse one.
    m_gameServers = std::make_unique<CGameServers>(this);
    m_notifications = std::make_unique<CNotificationQueue>();
    m_clubs = std::make_unique<CClubs>(*m_notifications);
    m_serverList = std::make_unique<CServerList>();
    m_miniConfig = std::make_unique<CMiniConfig>(randomBetween);
    m_servers = std::make_unique<CServers>();
    m_accountData = std::make_unique<CAccountData>();
    m_connectionIndicator = std::make_unique<CConnectionIndicator>();
    m_currencies = std::make_unique<CCurrencies>();
    m_exchangeRates = std::make_unique<CCurrencyExchangeRates>();
    m_countries = std::make_unique<CCountries>();
    m_records = std::make_unique<SRecords>();
    m_lobbyChat = std::make_unique<CLobbyChat>([this] { return m_accountData->getPlayerId(); });
    m_playerFoundTables = std::make_unique<CPlayerFoundTables>();
    m_tables = std::make_unique<CTables>(this);
    m_tournaments = std::make_unique<CTournaments>(this);
    CGamesLookups gameLookups;
    gameLookups.playerId = [this] { return m_accountData->getPlayerId(); };
    gameLookups.previousGameId = [this](uint32_t tableId, uint64_t playerEntryIdx, uint32_t gameId)
    { return m_tables->findPreviousGameId(tableId, static_cast<uint32_t>(playerEntryIdx), gameId, false); };
    gameLookups.tournamentLevel = [this](uint32_t tournamentId)
    { return m_tournaments->getTournamentLevelState(tournamentId); };
    gameLookups.tableShape = [this](uint32_t tableId, size_t& seatCount, int& gameType)
    {
        const CTableInfoPermanent table = m_tables->getTableInfoPermanent(tableId);
        if (table.tableId != tableId)
            return false;
        seatCount = static_cast<size_t>(table.seats);
        gameType = table.GT;
        return true;
    };
    gameLookups.seatName = [this](const CClientSeat& seat) {
        return m_miniConfig->getUseDisplayNameInsteadOfNickInClient() && !seat.dn.isEmpty() ? seat.dn
                                                                                            : seat.nk;
    };
    m_games = std::make_unique<CGames>(*m_notifications, gameLookups);
    // The tables cache tells finished games by the summaries of the store.
    m_tables->setGameFinishedLookup(
        [this](uint32_t gameId)
        {
            const CGameSummary summary = m_games->getGameSummary(gameId);
            return summary.started && summary.finished;
        });
    m_lobbyDispatcher = std::make_unique<CDispatcher>(this);
    m_gameDispatcher = std::make_unique<CDispatcher>(this);
    registerHandlers();
    // The game-server set finds a table's or a tournament's server from
    // what the caches hold.
    m_gameServers->setTableLookup(
        [this](uint32_t tableId)
        {
            const CTableInfo table = m_tables->getTableInfo(tableId);
            return CHostedObject{table.tableId, table.tour, table.gameServerId};
        });
    m_gameServers->setTournamentLookup(
        [this](uint32_t tournamentId)
        {
            const CTournamentInfoEx tournament = m_tournaments->getTournamentInfo(tournamentId);
            return CHostedObject{tournament.id, 0, tournament.gameServerId};
        });
    setClientPingInterval(m_clientPingInterval.load());
    m_currencySource = std::make_shared<CCClientDataModelCurrencySource>(
        *m_currencies, *m_exchangeRates,
        [this] { return m_miniConfig->getUseTournamentDigitGroupSeparator(); });
    currencyInfoSourceHolder().setSource(m_currencySource);
}

CClientDataModel::~CClientDataModel()
{
    {
        std::lock_guard<std::mutex> lock(m_appServerMutex);
        m_appServer.reset();
    }
    m_stopRequested.store(true);
    if (m_thread.isStarted())
        m_thread.join();
    m_tables->releaseAllTableServers();
    m_lobbyDispatcher->clear();
    m_gameDispatcher->clear();
    m_gameServers->destroyAll();
    currencyInfoSourceHolder().resetIf(m_currencySource.get());
}

void CClientDataModel::registerHandlers()
{
    for (const SHandlerRow& row : CHandlerTable::kRows)
    {
        CDispatcher& dispatcher = row.dispatcher == kLobby ? *m_lobbyDispatcher : *m_gameDispatcher;
        if (row.onMessage)
        {
            const MessageMember member = row.onMessage;
            dispatcher.setMessageHandler(row.typeId, [this, member](CServerCB& server, CMessage& message)
                                         { (this->*member)(server, message); });
        }
        else
        {
            const ResponseMember member = row.onResponse;
            dispatcher.setResponseHandler(row.typeId, [this, member](CServerCB& server, CMessage& request,
                                                                     CMessage& answer, const void* requester)
                                          { (this->*member)(server, request, answer, requester); });
        }
    }
}

int32_t CClientDataModel::spreadPingInterval(int32_t seconds, double r)
{
    const double value = seconds;
    const double upper = 1.25 * value;
    const double spread = value < upper ? value + (upper - value) * r : upper;
    return static_cast<int32_t>(std::lround(spread));
}

void CClientDataModel::setClientPingInterval(int32_t seconds)
{
    m_clientPingInterval.store(spreadPingInterval(seconds, randomBetween(0.0, 1.0)));
}

void CClientDataModel::setExternalWorker(IExternalWorker* worker)
{
    std::lock_guard<std::mutex> lock(m_workerMutex);
    m_externalWorker = worker;
}

void CClientDataModel::setLobbyServer(const CServerAddress& lobby)
{
    if (lobby.isEmpty())
        return;
    m_serverList->updateServer(Zavez::CServerInfo(), "lobby", lobby);
    m_lobbyServer.connect(lobby, false);
}

uint32_t CClientDataModel::gameServerReferenceCount(const CServerAddress& address)
{
    CServerCB* block = m_gameServers->findByAddress(address);
    return block ? block->getReferenceCount() : 0;
}

void CClientDataModel::run()
{
    while (!m_stopRequested.load())
    {
        try
        {
            runPass();
        }
        catch (const std::exception& e)
        {
            HOL_LOG_ERROR(s_log, describe(e));
        }
        catch (...)
        {
            HOL_LOG_ERROR(s_log, kUnknownException);
        }
        // Also after a failed pass: a pass that keeps failing must not spin.
        std::this_thread::sleep_for(std::chrono::microseconds(PASS_SLEEP_MICROS));
    }
    try
    {
        m_gameServers->disconnectAll();
        m_lobbyServer.disconnect();
    }
    catch (const std::exception& e)
    {
        HOL_LOG_WARN(s_log, "Termination:" + describe(e));
    }
    catch (...)
    {
        HOL_LOG_WARN(s_log, "Termination:" + kUnknownException);
    }
}

void CClientDataModel::runPass()
{
    if (m_clientPingEnabled.load())
        pingServers(false);
    m_lobbyServer.tick();
    m_gameServers->tickAll();
    dispatchReceivedMessages(m_lobbyServer, *m_lobbyDispatcher);
    m_gameServers->dispatchAll();
    if (m_lobbyLoginRequested.exchange(false))
        sendStoredLobbyLogin();
    if (m_lobbyDisconnectRequested.exchange(false))
        m_lobbyServer.disconnect();
    m_lobbyDispatcher->checkRequests();
    m_gameDispatcher->checkRequests();
    m_gameServers->killIdleConnections();
    std::lock_guard<std::mutex> lock(m_workerMutex);
    if (m_externalWorker)
        m_externalWorker->doWork();
}

void CClientDataModel::pingServers(bool force)
{
    pingIfIdle(m_lobbyServer, *m_lobbyDispatcher, force);
    for (CServerCB* server : m_gameServers->getServers())
        pingIfIdle(*server, *m_gameDispatcher, force);
}

void CClientDataModel::pingIfIdle(CServerCB& server, CDispatcher& dispatcher, bool force)
{
    if (!server.getConnectionState())
        return;
    if (!force)
    {
        if (server.hasOutgoingMessages())
            return;
        const std::shared_ptr<CConnection> connection = server.getConnection();
        const int64_t lastSent = connection ? connection->lastSentTime() : CConnection::NEVER;
        if (lastSent != CConnection::NEVER)
        {
            const int64_t elapsedSeconds = microsSince(lastSent) / Zavez::ticksPerSecond();
            if (m_clientPingInterval.load() > elapsedSeconds)
                return;
        }
    }
    requestClientPing(server, dispatcher);
}

void CClientDataModel::dispatchReceivedMessages(CServerCB& server, CDispatcher& dispatcher)
{
    while (CMessage* received = server.popReceivedMessage())
    {
        std::unique_ptr<CMessage> message(received);
        auto notification = std::make_unique<CNotification>(ntMessage);
        notification->setObjectId(server.getObjectId());
        notification->setTag(server.getTag());
        notification->list = server.getGameTypes();
        notification->message.reset(message->clone());
        // A fast-fold pool's events read differently in the table window.
        if (message->type().typeId() == msg::kTableEvent)
        {
            const uint32_t tableId = message->getHolder<CSelfHolder<CTableEvent>>("event").value().tableId;
            const CTableInfoPermanent table = m_tables->getTableInfoPermanent(tableId);
            const bool fastFold =
                table.tableId == tableId && (table.flags & CTableInfoPermanent::kFastFold) != 0;
            notification->setParamAsInt("isFastFoldTable", fastFold ? 1 : 0);
        }
        m_notifications->push(std::move(notification));
        dispatcher.dispatch(server, *message);
    }
}

void CClientDataModel::onServerConnectionState(const CServerAddress& address, int32_t state)
{
    m_serverList->setConnectionState(address, state);
    if (state != 6 || address.isEmpty())
        return;
    CDispatcher& dispatcher = m_lobbyServer.getAddress() == address ? *m_lobbyDispatcher : *m_gameDispatcher;
    std::vector<uint32_t> ids;
    dispatcher.findRequestIdsByServer(address, ids);
    dispatcher.removeRequests(ids);
}

template <class Query> bool CClientDataModel::askDispatchers(int32_t where, Query query)
{
    switch (where)
    {
    case 0:
        return query(*m_lobbyDispatcher) || query(*m_gameDispatcher);
    case 1:
        return query(*m_lobbyDispatcher);
    case 2:
        return query(*m_gameDispatcher);
    default:
        return false;
    }
}

bool CClientDataModel::isRequestPending(int32_t typeId, int32_t where)
{
    return askDispatchers(where,
                          [typeId](CDispatcher& dispatcher)
                          {
                              double age = 0;
                              return dispatcher.findRequest(typeId, age);
                          });
}

bool CClientDataModel::isRequestPendingByField(int32_t typeId, int32_t value, const char* field,
                                               int32_t where)
{
    return askDispatchers(where,
                          [&](CDispatcher& dispatcher)
                          {
                              double age = 0;
                              return dispatcher.findRequestByField(typeId, value, field, age);
                          });
}

bool CClientDataModel::isRequestPendingByTwoFields(int32_t typeId, int32_t value1, const char* field1,
                                                   int32_t value2, const char* field2, int32_t where)
{
    return askDispatchers(where,
                          [&](CDispatcher& dispatcher)
                          {
                              double age = 0;
                              return dispatcher.findRequestByTwoFields(typeId, value1, field1, value2, field2,
                                                                       age);
                          });
}

bool CClientDataModel::isRequestPendingByFieldNoThrow(int32_t typeId, int32_t value, const char* field,
                                                      int32_t where)
{
    return askDispatchers(where,
                          [&](CDispatcher& dispatcher)
                          {
                              double age = 0;
                              return dispatcher.findRequestByFieldIfPresent(typeId, value, field, age);
                          });
}

bool CClientDataModel::hasPendingRequests(int32_t where)
{
    return askDispatchers(where, [](CDispatcher& dispatcher) { return dispatcher.hasPendingRequests(); });
}

bool CClientDataModel::isTableRequestPending(int32_t typeId, uint32_t tableId)
{
    return isRequestPendingByField(typeId, static_cast<int32_t>(tableId), "tableId", 2);
}

bool CClientDataModel::isGameRequestPendingForEntry(int32_t typeId, uint32_t tableId, uint32_t entryIndex)
{
    return isRequestPendingByTwoFields(typeId, static_cast<int32_t>(tableId), "tableId",
                                       static_cast<int32_t>(entryIndex), "playerEntryIdx", 2);
}

bool CClientDataModel::isGameRequestPendingForEntryAndField(int32_t typeId, uint32_t tableId,
                                                            uint32_t entryIndex, int32_t value,
                                                            const char* field)
{
    double age = 0;
    return m_gameDispatcher->findRequestByThreeFields(typeId, static_cast<int32_t>(tableId), "tableId",
                                                      static_cast<int32_t>(entryIndex), "playerEntryIdx",
                                                      value, field, age);
}

} // namespace Zavez::cdm
