// The tournament request builders: lists and details, registration,
// confirmation, rebuys and player commands, live-update subscriptions,
// prize distributions and tickets. Requests about a tournament's play go to
// the game server that runs it and do nothing while that server is unknown;
// lists, registrations and tickets go to the lobby.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/Dispatcher.h"
#include "cdm/NewMessage.h"
#include "config/MiniConfig.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

constexpr int32_t kDefaultTournamentListUpdateInterval = 30;

std::unique_ptr<CMessage> tournamentMessage(int32_t typeId, uint32_t tournamentId)
{
    std::unique_ptr<CMessage> request = newMessage(typeId);
    setField(*request, "tournamentId", static_cast<unsigned int>(tournamentId));
    return request;
}

std::unique_ptr<CMessage> entryMessage(int32_t typeId, uint32_t tournamentId, uint32_t playerEntryIdx)
{
    std::unique_ptr<CMessage> request = tournamentMessage(typeId, tournamentId);
    setField(*request, "playerEntryIdx", static_cast<unsigned int>(playerEntryIdx));
    return request;
}

// A request of the type with the field equal to the value is pending, at any
// age.
bool pendingByField(CDispatcher& dispatcher, int32_t typeId, uint32_t value, const char* field)
{
    double age = 0;
    return dispatcher.findRequestByField(typeId, static_cast<int32_t>(value), field, age);
}

} // namespace

bool CClientDataModel::sendToTournamentServer(uint32_t tournamentId, std::unique_ptr<CMessage> request,
                                              const void* requester)
{
    CServerCB* server = m_gameServers->getServerForTournament(tournamentId);
    if (server)
        sendRequest(*server, std::move(request), requester);
    return server != nullptr;
}

uint32_t CClientDataModel::sendFindPlayerRequest(CServerCB& server, std::unique_ptr<CMessage> request,
                                                 const void* requester)
{
    const uint32_t id = request->messageId();
    CDispatcher& dispatcher = &server == &m_lobbyServer ? *m_lobbyDispatcher : *m_gameDispatcher;
    dispatcher.registerRequest(CServerRef(&server), *request, requester);
    // Filed before the send, so an answer arriving at once finds its entry.
    m_playerFoundTables->addRequest(id);
    server.send(request.release());
    return id;
}

uint32_t CClientDataModel::requestPlayerTables(uint32_t tournamentId, uint32_t playerId,
                                               const void* requester)
{
    CServerCB* server = m_gameServers->getServerForTournament(tournamentId);
    if (!server)
        return 0;
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerTables);
    setField(*request, "playerId", static_cast<unsigned int>(playerId));
    return sendFindPlayerRequest(*server, std::move(request), requester);
}

uint32_t CClientDataModel::requestPlayerTablesByNick(const CStringUtf8& nick, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerTablesByNick);
    setText(*request, "nick", nick);
    setField(*request, "synchronous", false);
    return sendFindPlayerRequest(m_lobbyServer, std::move(request), requester);
}

uint32_t CClientDataModel::requestPlayerTablesByPlayerId(uint32_t playerId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerTablesByPlayerId);
    setField(*request, "playerId", static_cast<unsigned int>(playerId));
    setField(*request, "synchronous", false);
    return sendFindPlayerRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestTournamentsList(int32_t tournamentType, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetTournamentsList);
    setField(*request, "tournamentType", static_cast<int>(tournamentType));
    const double interval =
        m_miniConfig->getIntOption("TournamentsListUpdateInterval", kDefaultTournamentListUpdateInterval);
    // A list of the same type asked for a moment ago is still on its way.
    auto recentlyAsked = [&](CDispatcher& dispatcher)
    {
        double age = 0;
        return dispatcher.findRequestByField(msg::kGetTournamentsList, tournamentType, "tournamentType",
                                             age) &&
               age < interval;
    };
    CServerCB* appServer = m_gameServers->getAppServer();
    if (appServer && appServer->getConnectionState())
    {
        if (!recentlyAsked(*m_gameDispatcher))
            sendRequest(*appServer, std::move(request), requester);
        return;
    }
    if (recentlyAsked(*m_lobbyDispatcher))
        return;
    // Without any connection the list would be stale by the time it could
    // be sent: nothing is held.
    if (m_lobbyServer.getConnectionState())
        sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, tournamentMessage(msg::kGetLobbyTournamentInfo, tournamentId), requester);
}

void CClientDataModel::requestLobbyTournamentInfoFromServer(uint32_t tournamentId, const void* requester)
{
    sendToTournamentServer(tournamentId, tournamentMessage(msg::kGetLobbyTournamentInfo, tournamentId),
                           requester);
}

void CClientDataModel::requestRegisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                   const CStringUtf8& password, uint32_t grantTicketId,
                                                   const void* requester, bool useCurrencyConversion,
                                                   uint32_t srcCurrencyId, int64_t acceptedExchangeRate,
                                                   uint32_t acceptedPrecision, uint32_t paymentClubId)
{
    std::unique_ptr<CMessage> request =
        entryMessage(msg::kRegisterInTournament, tournamentId, playerEntryIdx);
    CMessage& m = *request;
    setField(m, "password", password);
    setField(m, "grantTicketId", static_cast<unsigned int>(grantTicketId));
    setField(m, "useCurrencyConversion", useCurrencyConversion);
    setField(m, "srcCurrencyId", static_cast<unsigned int>(srcCurrencyId));
    setField(m, "acceptedExchangeRate", static_cast<long long>(acceptedExchangeRate));
    setField(m, "acceptedPrecision", static_cast<unsigned int>(acceptedPrecision));
    setField(m, "paymentClubId", static_cast<unsigned int>(paymentClubId));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUnregisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                     const void* requester)
{
    sendRequest(m_lobbyServer, entryMessage(msg::kUnregisterInTournament, tournamentId, playerEntryIdx),
                requester);
}

void CClientDataModel::requestRegisterInSpinTournaments(int64_t buyIn, uint32_t numberOfTournaments,
                                                        int32_t moneyType, const CStringUtf8& prizeTableName,
                                                        const void* requester, bool useCurrencyConversion,
                                                        uint32_t srcCurrencyId, int64_t acceptedExchangeRate,
                                                        uint32_t acceptedPrecision)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kRegisterInSpinTournamentsRequest);
    CMessage& m = *request;
    setField(m, "moneyType", static_cast<int>(moneyType));
    // One buy-in: the range the server picks from is that amount alone.
    setField(m, "buyInFrom", static_cast<long long>(buyIn));
    setField(m, "buyInTo", static_cast<long long>(buyIn));
    setField(m, "numberOfTournaments", static_cast<unsigned int>(numberOfTournaments));
    setField(m, "prizeTableName", prizeTableName);
    setField(m, "useCurrencyConversion", useCurrencyConversion);
    setField(m, "srcCurrencyId", static_cast<unsigned int>(srcCurrencyId));
    setField(m, "acceptedExchangeRate", static_cast<long long>(acceptedExchangeRate));
    setField(m, "acceptedPrecision", static_cast<unsigned int>(acceptedPrecision));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestTournamentConfirm(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                const void* requester)
{
    CServerCB* server = m_gameServers->getServerForTournament(tournamentId);
    if (!server)
        return;
    sendTournamentGPSCoordinates(tournamentId);
    sendRequest(*server, entryMessage(msg::kTournamentConfirm, tournamentId, playerEntryIdx), requester);
}

void CClientDataModel::requestPlayerInTournamentStatus(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                       const void* requester)
{
    sendToTournamentServer(tournamentId,
                           entryMessage(msg::kPlayerInTournamentStatusRequest, tournamentId, playerEntryIdx),
                           requester);
}

void CClientDataModel::requestTournamentPlayerCommand(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                      uint32_t command, const void* requester)
{
    CServerCB* server = m_gameServers->getServerForTournament(tournamentId);
    if (!server)
        return;
    std::unique_ptr<CMessage> request =
        entryMessage(msg::kTournamentPlayerCommand, tournamentId, playerEntryIdx);
    setField(*request, "command", static_cast<unsigned int>(command));
    sendRequest(*server, std::move(request), requester);
}

void CClientDataModel::requestRebuy(uint32_t tournamentId, uint32_t playerEntryIdx, int32_t type,
                                    const void* requester)
{
    CServerCB* server = m_gameServers->getServerForTournament(tournamentId);
    if (!server)
        return;
    std::unique_ptr<CMessage> request = entryMessage(msg::kRebuyRequest, tournamentId, playerEntryIdx);
    setField(*request, "type", static_cast<int>(type));
    // The server knows the chips of each kind of purchase.
    setField(*request, "chipsAmount", 0LL);
    sendRequest(*server, std::move(request), requester);
}

void CClientDataModel::requestLeaveTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                              const void* requester)
{
    sendToTournamentServer(tournamentId, entryMessage(msg::kLeaveTournament, tournamentId, playerEntryIdx),
                           requester);
}

void CClientDataModel::requestSubscribeTournament(uint32_t tournamentId, const void* requester, bool force)
{
    {
        hol::base::system::CMutexLocker lock(m_mutex);
        const auto subscribed = m_tournamentSubscriptions.find(tournamentId);
        if (subscribed != m_tournamentSubscriptions.end() && !force)
        {
            subscribed->second.insert(requester);
            return;
        }
    }
    // The requester joins the subscribers once the server accepts.
    sendToTournamentServer(tournamentId, tournamentMessage(msg::kSubscribeTournament, tournamentId),
                           requester);
}

void CClientDataModel::requestUnsubscribeTournament(uint32_t tournamentId, const void* requester)
{
    {
        hol::base::system::CMutexLocker lock(m_mutex);
        const auto subscribed = m_tournamentSubscriptions.find(tournamentId);
        if (subscribed == m_tournamentSubscriptions.end())
            return;
        subscribed->second.erase(requester);
        if (!subscribed->second.empty())
            return;
        m_tournamentSubscriptions.erase(subscribed);
    }
    CServerCB* server = m_gameServers->getServerForTournament(tournamentId);
    if (server && server->getConnectionState())
        sendRequest(*server, tournamentMessage(msg::kUnsubscribeTournament, tournamentId), requester);
}

std::set<const void*> CClientDataModel::getTournamentSubscribers(uint32_t tournamentId)
{
    hol::base::system::CMutexLocker lock(m_mutex);
    const auto subscribed = m_tournamentSubscriptions.find(tournamentId);
    return subscribed == m_tournamentSubscriptions.end() ? std::set<const void*>() : subscribed->second;
}

void CClientDataModel::requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester)
{
    if (pendingByField(*m_lobbyDispatcher, msg::kTournamentPrizeDistributionRequest, tournamentId,
                       "tournamentId"))
        return;
    sendRequest(m_lobbyServer, tournamentMessage(msg::kTournamentPrizeDistributionRequest, tournamentId),
                requester);
}

void CClientDataModel::requestTournamentPrizeDistributionFromServer(uint32_t tournamentId,
                                                                    const void* requester)
{
    CServerCB* server = m_gameServers->getServerForTournament(tournamentId);
    if (!server || pendingByField(*m_gameDispatcher, msg::kTournamentPrizeDistributionRequest, tournamentId,
                                  "tournamentId"))
        return;
    sendRequest(*server, tournamentMessage(msg::kTournamentPrizeDistributionRequest, tournamentId),
                requester);
}

void CClientDataModel::requestPlayerTournaments(uint32_t playerId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerTournaments);
    setField(*request, "playerId", static_cast<unsigned int>(playerId));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestGrantTicketList(const void* requester)
{
    sendToLobby(msg::kGrantTicketListRequest, requester);
}

void CClientDataModel::requestConvertGrantTicketToMoney(uint32_t grantTicketId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kConvertGrantTicketToMoney);
    setField(*request, "grantTicketId", static_cast<unsigned int>(grantTicketId));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

bool CClientDataModel::requestTournamentsListForGrantTicket(uint32_t grantTicketId, const void* requester)
{
    if (pendingByField(*m_lobbyDispatcher, msg::kGetTournamentsListForGrantTicket, grantTicketId,
                       "grantTicketId"))
        return true;
    std::unique_ptr<CMessage> request = newMessage(msg::kGetTournamentsListForGrantTicket);
    setField(*request, "grantTicketId", static_cast<unsigned int>(grantTicketId));
    sendRequest(m_lobbyServer, std::move(request), requester);
    return false;
}

void CClientDataModel::requestGrantTicketListForTournament(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, tournamentMessage(msg::kGrantTicketListForTournamentRequest, tournamentId),
                requester);
}

void CClientDataModel::requestGrantTicketTournamentSatellite(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, tournamentMessage(msg::kGrantTicketTournamentSatteliteRequest, tournamentId),
                requester);
}

void CClientDataModel::requestTournamentPlayers(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, tournamentMessage(msg::kGetTournamentPlayers, tournamentId), requester);
}

void CClientDataModel::requestCreateTournament(const CTournamentInfoEx& info, const CStringUtf8& password,
                                               const void* requester)
{
    const bool forClub = info.club != 0;
    std::unique_ptr<CMessage> request =
        newMessage(forClub ? msg::kCreateTournamentForClub : msg::kCreateTournament);
    recordField<CTournamentInfoEx>(*request, "tournament") = info;
    setField(*request, "password", password);
    if (forClub)
    {
        setField(*request, "clubId", info.club);
        setField(*request, "creatorPlayerId", static_cast<unsigned int>(m_accountData->getPlayerId()));
    }
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUpdateTournament(const CTournamentInfoEx& info, const CStringUtf8& password,
                                               const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kUpdateTournament);
    recordField<CTournamentInfoEx>(*request, "info") = info;
    setField(*request, "password", password);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestTournamentManagerRegister(uint32_t tournamentId, uint32_t playerId,
                                                        uint32_t playerEntryIdx, const CStringUtf8& nickName,
                                                        bool withoutPayment, const void* requester)
{
    std::unique_ptr<CMessage> request =
        entryMessage(msg::kTournamentManagerRegister, tournamentId, playerEntryIdx);
    setField(*request, "playerId", static_cast<unsigned int>(playerId));
    setField(*request, "nickName", nickName);
    setField(*request, "withoutPayment", withoutPayment);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestTournamentManagerUnregister(uint32_t tournamentId, uint32_t playerId,
                                                          uint32_t playerEntryIdx, const void* requester)
{
    std::unique_ptr<CMessage> request =
        entryMessage(msg::kTournamentManagerUnregister, tournamentId, playerEntryIdx);
    setField(*request, "playerId", static_cast<unsigned int>(playerId));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

} // namespace Zavez::cdm
