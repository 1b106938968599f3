#include "cdm/ClientDataModel.h"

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

constexpr int32_t kTableEventType = 26;
constexpr int32_t kServerVersionType = 669;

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

// The registrations, in the order they are made. A handler joins the model
// with one row here.
const SHandlerRow kHandlerRows[] = {
    {kGame, kServerVersionType, &CClientDataModel::onServerVersion, nullptr},
    {kLobby, kServerVersionType, &CClientDataModel::onServerVersion, nullptr},
    {kLobby, 3, &CClientDataModel::onConnectionOpened, nullptr},
    {kGame, 3, &CClientDataModel::onConnectionOpened, nullptr},
    {kLobby, 2, &CClientDataModel::onLobbyConnectionClosed, nullptr},
    {kGame, 2, &CClientDataModel::onGameConnectionClosed, nullptr},
    {kLobby, 1, &CClientDataModel::onLobbyResult, nullptr},
    {kGame, 1, &CClientDataModel::onGameResult, nullptr},
    {kLobby, 32, &CClientDataModel::onNotifyFromServer, nullptr},
    {kLobby, 58, &CClientDataModel::onLobbyAuthState, nullptr},
    {kGame, 58, &CClientDataModel::onGameAuthState, nullptr},
    {kLobby, 39, nullptr, &CClientDataModel::onChangePasswordResponse},
    {kLobby, 444, &CClientDataModel::onCurrencyList, nullptr},
    {kLobby, 447, &CClientDataModel::onCurrencyExchangeRateList, nullptr},
    {kLobby, 475, &CClientDataModel::onCountries, nullptr},
    {kLobby, 557, &CClientDataModel::onPlayerLevels, nullptr},
    {kLobby, 649, &CClientDataModel::onFastMessages, nullptr},
    {kLobby, 628, &CClientDataModel::onReferalsList, nullptr},
    {kLobby, 51, &CClientDataModel::onUserDetails, nullptr},
    {kLobby, 282, nullptr, &CClientDataModel::onGetPlayerBalanceWithTableStacksResponse},
    {kLobby, 7, &CClientDataModel::onConfigureClient, nullptr},
    {kGame, 7, &CClientDataModel::onConfigureClient, nullptr},
    {kLobby, 52, &CClientDataModel::onLobbyState, nullptr},
    {kLobby, 154, &CClientDataModel::onRulesConfig, nullptr},
    {kGame, 154, &CClientDataModel::onRulesConfig, nullptr},
    {kLobby, 50, &CClientDataModel::onGameServer, nullptr},
    {kLobby, 190, &CClientDataModel::onActiveServersList, nullptr},
    {kGame, 89, &CClientDataModel::onServerDown, nullptr},
    {kGame, 15, nullptr, &CClientDataModel::onGetTablesListResponse},
    {kLobby, 62, &CClientDataModel::onTableClosed, nullptr},
    {kGame, 26, &CClientDataModel::onTableEvent, nullptr},
    {kLobby, 54, &CClientDataModel::onTournamentsList, nullptr},
    {kGame, 54, &CClientDataModel::onTournamentsList, nullptr},
    {kLobby, 361, nullptr, &CClientDataModel::onGrantTicketTournamentSatteliteRequestResponse},
    {kLobby, 489, nullptr, &CClientDataModel::onGetOwerClubsListResponse},
    {kLobby, 490, nullptr, &CClientDataModel::onGetPlayerClubsListResponse},
    {kLobby, 597, nullptr, &CClientDataModel::onGetPlayerClubsListResponse},
    {kLobby, 504, &CClientDataModel::onClubMembersList, nullptr},
    {kLobby, 496, &CClientDataModel::onClubMembershipRequestList, nullptr},
    {kLobby, 509, &CClientDataModel::onClubTablesList, nullptr},
    {kLobby, 507, nullptr, &CClientDataModel::onUpdateTableForClubResponse},
    {kLobby, 521, &CClientDataModel::onClubTableParticipationRequestList, nullptr},
    {kLobby, 522, &CClientDataModel::onClubTableParticipationRequestNotify, nullptr},
    {kLobby, 608, &CClientDataModel::onClubUnionMembershipRequestDecisionNotify, nullptr},
    {kLobby, 569, &CClientDataModel::onClubTournamentRegistrationRequestList, nullptr},
    {kLobby, 561, &CClientDataModel::onClubTournamentsList, nullptr},
    {kLobby, 539, &CClientDataModel::onClubOwnerHistory, nullptr},
    {kLobby, 576, &CClientDataModel::onClubBalance, nullptr},
    {kLobby, 577, &CClientDataModel::onClubPlayerBalance, nullptr},
    {kLobby, 625, &CClientDataModel::onClubUnionBalance, nullptr},
    {kLobby, 660, &CClientDataModel::onClubUnionJackpotBalance, nullptr},
    {kLobby, 591, &CClientDataModel::onClubUnionMembershipRequestList, nullptr},
    {kLobby, 594, &CClientDataModel::onClubUnionMembersList, nullptr},
    {kLobby, 598, &CClientDataModel::onClubUnionList, nullptr},
    {kLobby, 622, &CClientDataModel::onClubGameDoneNotification, nullptr},
    {kLobby, 623, &CClientDataModel::onClubCashToTableNotification, nullptr},
    {kLobby, 624, &CClientDataModel::onClubCashFromTableNotification, nullptr},
    // Tournament lobby, play, request results and notices.
    {kLobby, 57, &CClientDataModel::onLobbyTournamentInfo, nullptr},
    {kGame, 57, &CClientDataModel::onLobbyTournamentInfo, nullptr},
    {kLobby, 27, &CClientDataModel::onTournamentTables, nullptr},
    {kLobby, 28, &CClientDataModel::onTournamentPlayers, nullptr},
    {kLobby, 55, &CClientDataModel::onTournamentStarted, nullptr},
    {kLobby, 30, &CClientDataModel::onTournamentInvite, nullptr},
    {kLobby, 29, &CClientDataModel::onTournamentClosed, nullptr},
    {kLobby, 195, nullptr, &CClientDataModel::onTournamentPrizeDistributionRequestResponse},
    {kGame, 195, nullptr, &CClientDataModel::onTournamentPrizeDistributionRequestResponse},
    {kGame, 687, &CClientDataModel::onTournamentPrizeDistribution, nullptr},
    {kLobby, 247, &CClientDataModel::onPlayerTournaments, nullptr},
    {kGame, 31, &CClientDataModel::onTournamentSeatedDown, nullptr},
    {kGame, 132, &CClientDataModel::onTournamentState, nullptr},
    {kGame, 235, &CClientDataModel::onTournamentStateChanged, nullptr},
    {kGame, 182, &CClientDataModel::onPlayerInTournamentStatusNotification, nullptr},
    {kGame, 177, &CClientDataModel::onRebuyNotification, nullptr},
    {kLobby, 273, &CClientDataModel::onTournamentResultAfterLateRegistrationFinished, nullptr},
    {kGame, 9, nullptr, &CClientDataModel::onSelectTableResponse},
    {kGame, 668, nullptr, &CClientDataModel::onSelectTableResponse},
    {kGame, 12, nullptr, &CClientDataModel::onJoinWaitListResponse},
    {kGame, 162, nullptr, &CClientDataModel::onReserveSeatResponse},
    {kGame, 181, nullptr, &CClientDataModel::onPlayerInTournamentStatusRequestResponse},
    {kGame, 176, nullptr, &CClientDataModel::onRebuyRequestResponse},
    {kGame, 183, nullptr, &CClientDataModel::onTournamentPlayerCommandResponse},
    {kGame, 184, nullptr, &CClientDataModel::onSubscribeTournamentResponse},
    {kGame, 185, nullptr, &CClientDataModel::onUnsubscribeTournamentResponse},
    {kLobby, 45, nullptr, &CClientDataModel::onRegisterInTournamentResponse},
    {kLobby, 46, nullptr, &CClientDataModel::onUnregisterInTournamentResponse},
    {kGame, 349, &CClientDataModel::onPlayersAwaitingRebuy, nullptr},
    {kLobby, 292, &CClientDataModel::onLobbyCustomTextMessage, nullptr},
    {kLobby, 175, &CClientDataModel::onCustomTextMessage, nullptr},
    {kGame, 175, &CClientDataModel::onCustomTextMessage, nullptr},
    {kGame, 699, &CClientDataModel::onPlayerEndTournamentNotification, nullptr},
    {kGame, 267, nullptr, &CClientDataModel::onClientPlayNowRequestResponse},
    {kGame, 22, &CClientDataModel::onGameState, nullptr},
    {kGame, 611, &CClientDataModel::onRummyGameState, nullptr},
    {kGame, 23, &CClientDataModel::onTableState, nullptr},
    {kGame, 14, nullptr, &CClientDataModel::onGetTableStateResponse},
    {kGame, 34, &CClientDataModel::onGoToTable, nullptr},
    {kGame, 33, &CClientDataModel::onSeatReserved, nullptr},
    {kGame, 231, &CClientDataModel::onClientSeatsForReplay, nullptr},
    {kGame, 140, &CClientDataModel::onJackpotAwarded, nullptr},
    {kLobby, 134, &CClientDataModel::onPlayerTables, nullptr},
    {kGame, 134, &CClientDataModel::onPlayerTables, nullptr},
    {kLobby, 0, &CClientDataModel::onChat, nullptr},
    {kLobby, 458, &CClientDataModel::onGameReplay, nullptr},
    {kLobby, 139, &CClientDataModel::onHandsHistory, nullptr},
};

CStringUtf8 describe(const std::exception& e)
{
    return CStringUtf8(" Exception ") + typeid(e).name() + " caught. Message: " + e.what();
}

const CStringUtf8 kUnknownException(" Unknown exception caught.");
} // namespace

CClientDataModel::CClientDataModel(const CServerAddress& lobby, const CStringUtf8& clientCertificate,
                                   const CStringUtf8& caCertificate)
    : m_thread(this), m_lobbyServer(this, "lobby"), m_gameServers(this),
      m_miniConfig(std::make_unique<CMiniConfig>(randomBetween)), m_tables(this), m_tournaments(this),
      m_clientCertificate(clientCertificate), m_caCertificate(caCertificate)
{
    construct();
    setLobbyServer(lobby);
    m_thread.start();
}

CClientDataModel::CClientDataModel(const CStringUtf8& clientCertificate, const CStringUtf8& caCertificate)
    : m_thread(this), m_lobbyServer(this, "lobby"), m_gameServers(this),
      m_miniConfig(std::make_unique<CMiniConfig>(randomBetween)), m_tables(this), m_tournaments(this),
      m_clientCertificate(clientCertificate), m_caCertificate(caCertificate)
{
    construct();
    m_thread.start();
}

void CClientDataModel::construct()
{
    // The message registry is built before any thread of the model uses it.
    messageRegistry();
    CGamesLookups gameLookups;
    gameLookups.playerId = [this] { return m_accountData.getPlayerId(); };
    gameLookups.previousGameId = [this](uint32_t tableId, uint64_t playerEntryIdx, uint32_t gameId)
    { return m_tables.findPreviousGameId(tableId, static_cast<uint32_t>(playerEntryIdx), gameId, false); };
    gameLookups.tournamentLevel = [this](uint32_t tournamentId)
    { return m_tournaments.getTournamentLevelState(tournamentId); };
    gameLookups.tableShape = [this](uint32_t tableId, size_t& seatCount, int& gameType)
    {
        const CTableInfoPermanent table = m_tables.getTableInfoPermanent(tableId);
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
    m_games = std::make_unique<CGames>(m_notifications, gameLookups);
    // The tables cache tells finished games by the summaries of the store.
    m_tables.setGameFinishedLookup(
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
    m_gameServers.setTableLookup(
        [this](uint32_t tableId)
        {
            const CTableInfo table = m_tables.getTableInfo(tableId);
            return CHostedObject{table.tableId, table.tour, table.gameServerId};
        });
    m_gameServers.setTournamentLookup(
        [this](uint32_t tournamentId)
        {
            const CTournamentInfoEx tournament = m_tournaments.getTournamentInfo(tournamentId);
            return CHostedObject{tournament.id, 0, tournament.gameServerId};
        });
    setClientPingInterval(m_clientPingInterval.load());
    m_currencySource = std::make_shared<CCClientDataModelCurrencySource>(
        m_currencies, m_exchangeRates,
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
    m_tables.releaseAllTableServers();
    m_lobbyDispatcher->clear();
    m_gameDispatcher->clear();
    m_gameServers.destroyAll();
    currencyInfoSourceHolder().resetIf(m_currencySource.get());
}

void CClientDataModel::registerHandlers()
{
    for (const SHandlerRow& row : kHandlerRows)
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
    m_serverList.updateServer(Zavez::CServerInfo(), "lobby", lobby);
    m_lobbyServer.connect(lobby, false);
}

uint32_t CClientDataModel::gameServerReferenceCount(const CServerAddress& address)
{
    CServerCB* block = m_gameServers.findByAddress(address);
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
        m_gameServers.disconnectAll();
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
    m_gameServers.tickAll();
    dispatchReceivedMessages(m_lobbyServer, *m_lobbyDispatcher);
    m_gameServers.dispatchAll();
    if (m_lobbyLoginRequested.exchange(false))
        sendStoredLobbyLogin();
    if (m_lobbyDisconnectRequested.exchange(false))
        m_lobbyServer.disconnect();
    m_lobbyDispatcher->checkRequests();
    m_gameDispatcher->checkRequests();
    m_gameServers.killIdleConnections();
    std::lock_guard<std::mutex> lock(m_workerMutex);
    if (m_externalWorker)
        m_externalWorker->doWork();
}

void CClientDataModel::pingServers(bool force)
{
    pingIfIdle(m_lobbyServer, *m_lobbyDispatcher, force);
    for (CServerCB* server : m_gameServers.getServers())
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
        if (message->type().typeId() == kTableEventType)
        {
            const uint32_t tableId = message->getHolder<CSelfHolder<CTableEvent>>("event").value().tableId;
            const CTableInfoPermanent table = m_tables.getTableInfoPermanent(tableId);
            const bool fastFold =
                table.tableId == tableId && (table.flags & CTableInfoPermanent::kFastFold) != 0;
            notification->setParamAsInt("isFastFoldTable", fastFold ? 1 : 0);
        }
        m_notifications.push(std::move(notification));
        dispatcher.dispatch(server, *message);
    }
}

void CClientDataModel::onServerConnectionState(const CServerAddress& address, int32_t state)
{
    m_serverList.setConnectionState(address, state);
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
