// The handlers of a tournament's lobby and play: its full information with
// tables, players and shootout rounds, its start, invitation and end with
// the game server that hosts it, prize distributions, the player's
// registrations, the seat the player is moved to, the blind level, the
// state letter, the player's rebuy status and results.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/NewMessage.h"
#include "cdm/NewMessage.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfoEx.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

// The rebuy failed for want of money.
constexpr int32_t kCauseNotEnoughMoney = 'N';

bool inPlay(int32_t state)
{
    return state == 'S' || state == 'R';
}

} // namespace

CLobbyTournamentInfoUse lobbyTournamentInfoUse(bool unchanged, bool infoInPlay, bool cached,
                                               bool cachedInPlay, bool fromLobby, bool serverConnected)
{
    // While the game server that runs the tournament is connected, its own
    // copies of the tables, players and rounds are fresher than the lobby's.
    const bool gameServerRules = fromLobby && serverConnected;
    if (!unchanged)
    {
        if (!infoInPlay || !gameServerRules)
            return {true, true};
        return {!cached, false};
    }
    if (!cached || !cachedInPlay)
        return {false, true};
    return {false, !gameServerRules};
}

void CClientDataModel::applyTournamentTables(uint32_t tournamentId, const std::vector<CTableInfo>& tables)
{
    std::vector<uint32_t> ids;
    ids.reserve(tables.size());
    for (const CTableInfo& table : tables)
    {
        ids.push_back(table.tableId);
        // The state part of a stored table keeps the cached stacks.
        if (table.updateKind == CTableInfo::kFull)
            m_tables->setTableCashStats(table.tableId, table.minCash, table.maxCash, table.avgCash);
    }
    m_tournaments->setTournamentTableIds(tournamentId, ids);
}

void CClientDataModel::applyTournamentPlayers(uint32_t tournamentId,
                                              const std::vector<CPlayerInTournamentInfo>& players)
{
    const uint32_t playerId = m_accountData->getPlayerId();
    for (const CPlayerInTournamentInfo& player : players)
    {
        // The player sits at a table of the tournament: the entry took part.
        if (player.id == playerId && player.updateKind != CPlayerInTournamentInfo::kUnchanged &&
            player.tableId != 0)
            m_tournaments->setEntryJoined(tournamentId, static_cast<uint32_t>(player.plEntryIdx), true);
    }
    m_tournaments->setTournamentPlayers(tournamentId, players);
    m_notifications->pushNew(ntTournamentPlayersUpdated, tournamentId);
}

void CClientDataModel::applyTournamentShootoutRounds(uint32_t tournamentId,
                                                     const std::vector<CTournamentShootoutRoundInfo>& rounds)
{
    m_tournaments->mergeShootoutRounds(tournamentId, rounds);
    m_notifications->pushNew(ntTournamentShootoutRoundsUpdated, tournamentId);
}

void CClientDataModel::applyTournamentPrizeDistribution(CServerCB& server, uint32_t tournamentId,
                                                        CMessage& message)
{
    m_tournaments->setTournamentPrizeDistribution(
        tournamentId, recordList<CTournamentPrizeDistribution>(message, "distributionTable"),
        recordList<CTournamentFuturePrizeDistribution>(message, "futurePrizeDistributionTable"));
    std::unique_ptr<CNotification> notification =
        makeNotification(ntTournamentPrizeDistributionUpdated, tournamentId);
    notification->setTag(server.getTag());
    m_notifications->push(std::move(notification));
}

bool CClientDataModel::isTournamentServerConnected(const CTournamentInfoEx& info)
{
    CServerCB* server = m_gameServers->getServerForTournament(info.id);
    if (!server && info.gameServerId != 0)
    {
        // Not cached yet: the record names its server.
        const CServerEntry entry = m_serverList->getServerInfoById(info.gameServerId);
        if (entry.info.id != 0)
            server = m_gameServers->findByAddress(entry.address);
    }
    return server && server->getConnectionState();
}

void CClientDataModel::onLobbyTournamentInfo(CServerCB& server, CMessage& message)
{
    const CTournamentInfoEx& info = recordField<CTournamentInfoEx>(message, "info");
    const uint32_t tournamentId = info.id;
    if (tournamentId == 0)
        return;
    const CTournamentInfoEx cachedInfo = m_tournaments->getTournamentInfo(tournamentId);
    const bool cached = cachedInfo.id == tournamentId;
    const bool unchanged = info.updateKind == CTournamentInfoEx::kUnchanged;
    const bool fromLobby = &server == &m_lobbyServer;
    const bool decidingInPlay = unchanged ? cached && inPlay(cachedInfo.state) : inPlay(info.state);
    const bool connected =
        fromLobby && decidingInPlay && isTournamentServerConnected(cached ? cachedInfo : info);
    const CLobbyTournamentInfoUse use = lobbyTournamentInfoUse(
        unchanged, inPlay(info.state), cached, cached && inPlay(cachedInfo.state), fromLobby, connected);
    if (use.store)
        m_tournaments->storeTournamentInfo(info);
    if (use.lists)
    {
        const std::vector<CTableInfo>& tables = recordList<CTableInfo>(message, "tables");
        applyTablesList(tables, 0, true);
        applyTournamentTables(tournamentId, tables);
        applyTournamentPlayers(tournamentId, recordList<CPlayerInTournamentInfo>(message, "players"));
        rebuildTournamentTablePlayers(tournamentId);
        applyTournamentShootoutRounds(tournamentId,
                                      recordList<CTournamentShootoutRoundInfo>(message, "rounds"));
        m_notifications->pushNew(ntTablesListUpdated, tournamentId);
    }
    m_notifications->pushNew(ntTournamentUpdated, tournamentId);
}

void CClientDataModel::onTournamentTables(CServerCB&, CMessage& message)
{
    const uint32_t tournamentId = field<unsigned int>(message, "tournamentId");
    if (tournamentId == 0)
        return;
    const std::vector<CTableInfo>& tables = recordList<CTableInfo>(message, "tables");
    applyTablesList(tables, 0, true);
    applyTournamentTables(tournamentId, tables);
    m_notifications->pushNew(ntTablesListUpdated, tournamentId);
    m_notifications->pushNew(ntTournamentUpdated, tournamentId);
}

void CClientDataModel::onTournamentPlayers(CServerCB&, CMessage& message)
{
    const uint32_t tournamentId = field<unsigned int>(message, "tournamentId");
    if (tournamentId == 0)
        return;
    applyTournamentPlayers(tournamentId, recordList<CPlayerInTournamentInfo>(message, "players"));
    rebuildTournamentTablePlayers(tournamentId);
    m_notifications->pushNew(ntTournamentUpdated, tournamentId);
}

void CClientDataModel::onTournamentStarted(CServerCB&, CMessage& message)
{
    const CTournamentInfoEx& info = recordField<CTournamentInfoEx>(message, "info");
    if (info.id == 0)
        return;
    m_tournaments->storeTournamentInfo(info);
    // Only a registered player needs the tournament's server at once.
    m_gameServers->setTournamentServer(info.id, info.gameServerId, info.playerRegistered, false);
    m_notifications->pushNew(ntTournamentUpdated, info.id);
    m_notifications->pushNew(ntTournamentStarted, info.id);
}

void CClientDataModel::onTournamentInvite(CServerCB&, CMessage& message)
{
    const CTournamentInfoEx& info = recordField<CTournamentInfoEx>(message, "info");
    if (info.id == 0)
        return;
    m_tournaments->storeTournamentInfo(info);
    m_gameServers->setTournamentServer(info.id, info.gameServerId, true, false);
    m_notifications->pushNew(ntTournamentUpdated, info.id);
    std::unique_ptr<CNotification> invite = makeNotification(ntTournamentInvite, info.id);
    invite->setUIntParam(field<unsigned int>(message, "playerEntryIdx"));
    m_notifications->push(std::move(invite));
}

void CClientDataModel::onTournamentClosed(CServerCB&, CMessage& message)
{
    const CTournamentInfoEx& info = recordField<CTournamentInfoEx>(message, "info");
    if (info.id == 0)
        return;
    m_tournaments->storeTournamentInfo(info);
    if (CServerCB* server = m_gameServers->findByObjectId(info.id))
        server->setObjectId(0);
    m_notifications->pushNew(ntTournamentClosed, info.id);
}

void CClientDataModel::onTournamentPrizeDistributionRequestResponse(CServerCB& server, CMessage& request,
                                                                    CMessage& answer, const void*)
{
    if (answer.type().typeId() != msg::kTournamentPrizeDistributionResponse)
        return;
    applyTournamentPrizeDistribution(server, field<unsigned int>(request, "tournamentId"), answer);
}

void CClientDataModel::onTournamentPrizeDistribution(CServerCB& server, CMessage& message)
{
    applyTournamentPrizeDistribution(server, field<unsigned int>(message, "tournamentId"), message);
}

void CClientDataModel::onPlayerTournaments(CServerCB&, CMessage& message)
{
    const uint32_t playerId = field<unsigned int>(message, "playerId");
    std::vector<uint32_t> ids;
    for (int id : numberList<int>(message, "tournaments"))
    {
        const uint32_t tournamentId = static_cast<uint32_t>(id);
        if (std::find(ids.begin(), ids.end(), tournamentId) == ids.end())
            ids.push_back(tournamentId);
    }
    m_tournaments->setPlayerTournamentIds(playerId, ids);
    // The lobby lists must know every tournament the player is in.
    if (!ids.empty())
        requestTournamentsList(-1, nullptr);
    m_notifications->pushNew(ntPlayerTournamentsUpdated, playerId);
}

void CClientDataModel::onTournamentSeatedDown(CServerCB&, CMessage& message)
{
    const uint32_t tournamentId = field<unsigned int>(message, "tournamentId");
    const uint32_t playerEntryIdx = field<unsigned int>(message, "playerEntryIdx");
    const CTableInfo& info = recordField<CTableInfo>(message, "info");
    m_tables->storeTableInfo(info);
    m_tournaments->addTournamentTable(tournamentId, info.tableId);
    m_notifications->pushNew(ntTableUpdated, info.tableId);
    std::unique_ptr<CNotification> sitDown = makeNotification(ntTournamentSitDown, info.tableId);
    {
        // Parked before the notification is queued, so its receiver always
        // finds the record.
        hol::base::system::CMutexLocker lock(m_mutex);
        m_records->parkedTableInfos[sitDown.get()] = info;
    }
    sitDown->setUIntParam(playerEntryIdx);
    try
    {
        m_notifications->push(sitDown.get());
        sitDown.release();
    }
    catch (...)
    {
        hol::base::system::CMutexLocker lock(m_mutex);
        m_records->parkedTableInfos.erase(sitDown.get());
        throw;
    }
}

bool CClientDataModel::takeParkedTableInfo(const CNotification* notification, CTableInfoPermanent& info)
{
    CTableInfo parked;
    {
        hol::base::system::CMutexLocker lock(m_mutex);
        const auto found = m_records->parkedTableInfos.find(notification);
        if (found == m_records->parkedTableInfos.end())
            return false;
        parked = found->second;
        m_records->parkedTableInfos.erase(found);
    }
    info = parked;
    if (m_tables->getTableInfo(parked.tableId).tableId != parked.tableId)
        m_tables->storeTableInfo(parked);
    return true;
}

void CClientDataModel::onTournamentState(CServerCB&, CMessage& message)
{
    const uint32_t tournamentId = field<unsigned int>(message, "tournamentId");
    CTournamentLevelState level;
    level.level = field<int>(message, "level");
    level.currentBlind = field<long long>(message, "currentBlind");
    // Big blinds are not on the wire: always twice the small ones.
    level.currentBigBlind = 2 * level.currentBlind;
    level.currentAnte = field<long long>(message, "currentAnte");
    level.nextBlind = field<long long>(message, "nextBlind");
    level.nextBigBlind = 2 * level.nextBlind;
    level.nextAnte = field<long long>(message, "nextAnte");
    level.levelTime = field<int>(message, "levelTime");
    level.breakTime = field<int>(message, "breakTime");
    level.resumeTime = field<int>(message, "resumeTime");
    level.playTime = field<int>(message, "playTime");
    level.received = epochSecondsNow();
    m_tournaments->setTournamentLevelState(tournamentId, level);
    m_notifications->pushNew(ntTournamentLevelUpdate, tournamentId);
}

void CClientDataModel::onTournamentStateChanged(CServerCB&, CMessage& message)
{
    const uint32_t tournamentId = field<unsigned int>(message, "tournamentId");
    m_tournaments->setTournamentState(tournamentId, static_cast<uint32_t>(field<int>(message, "state")));
    m_notifications->pushNew(ntTournamentUpdated, tournamentId);
}

CPlayerInTournamentStatus CClientDataModel::readPlayerTournamentStatus(const CMessage& message)
{
    CPlayerInTournamentStatus status;
    status.isRebuyPeriodActive = field<bool>(message, "isRebuyPeriodActive");
    status.isAddonPeriodActive = field<bool>(message, "isAddonPeriodActive");
    status.isReEntryPeriodActive = field<bool>(message, "isReEntryPeriodActive");
    status.rebuyAllowedPersonal = field<bool>(message, "rebuyAllowedPersonal");
    status.addonAllowedPersonal = field<bool>(message, "addonAllowedPersonal");
    status.reEntryAllowedPersonal = field<bool>(message, "reEntryAllowedPersonal");
    status.numberOfRebuyAllowed = field<unsigned int>(message, "numberOfRebuyAllowed");
    status.secondsToRebuyPeriodEnd = field<int>(message, "secondsToRebuyPeriodEnd");
    status.secondsToAddonPeriodEnd = field<int>(message, "secondsToAddonPeriodEnd");
    status.secondsToReEntryPeriodEnd = field<int>(message, "secondsToReEntryPeriodEnd");
    status.secondsToLateRegistrationPeriodEnd = field<int>(message, "secondsToLateRegistrationPeriodEnd");
    status.received = epochSecondsNow();
    status.sharedPrizeAvaliable = field<bool>(message, "sharedPrizeAvaliable");
    status.sharedPrizeAmount = field<long long>(message, "sharedPrizeAmount");
    status.finalTournamentTableId = field<unsigned int>(message, "finalTournamentTableId");
    status.awaitingPlayerRebuyAddonDecision = field<bool>(message, "awaitingPlayerRebuyAddonDecision");
    return status;
}

void CClientDataModel::storePlayerTournamentStatus(const CMessage& message, const void* requester)
{
    const uint32_t tournamentId = field<unsigned int>(message, "tournamentId");
    const uint32_t playerEntryIdx = field<unsigned int>(message, "playerEntryIdx");
    m_tournaments->storePlayerInTournamentStatus(tournamentId, playerEntryIdx,
                                                 readPlayerTournamentStatus(message));
    std::unique_ptr<CNotification> updated =
        makeNotification(ntTournamentPlayerStatusUpdated, tournamentId, requester);
    updated->setUIntParam(playerEntryIdx);
    m_notifications->push(std::move(updated));
}

void CClientDataModel::onPlayerInTournamentStatusNotification(CServerCB&, CMessage& message)
{
    // An answer goes to the request's response handler.
    if (field<unsigned int>(message, "srcMsgId") == 0)
        storePlayerTournamentStatus(message, nullptr);
}

void CClientDataModel::raiseRebuyResult(const CMessage& answer, const void* requester,
                                        const void* statusRequester)
{
    const uint32_t tournamentId = field<unsigned int>(answer, "tournamentId");
    const uint32_t playerEntryIdx = field<unsigned int>(answer, "playerEntryIdx");
    NotificationType kind = ntTournamentRebuySucceeded;
    if (!field<bool>(answer, "success"))
        kind = field<int>(answer, "cause") == kCauseNotEnoughMoney ? ntTournamentRebuyNotEnoughMoney
                                                                   : ntTournamentRebuyFailed;
    std::unique_ptr<CNotification> result = makeNotification(kind, tournamentId, requester);
    result->setUIntParam(playerEntryIdx);
    result->setTag(field<CStringUtf8>(answer, "text"));
    result->setIntParam(field<int>(answer, "type"));
    m_notifications->push(std::move(result));
    // The purchase changed what the entry may still buy.
    requestPlayerInTournamentStatus(tournamentId, playerEntryIdx, statusRequester);
}

void CClientDataModel::onRebuyNotification(CServerCB&, CMessage& message)
{
    if (field<unsigned int>(message, "srcMsgId") == 0)
        raiseRebuyResult(message, nullptr, this);
}

void CClientDataModel::onTournamentResultAfterLateRegistrationFinished(CServerCB&, CMessage& message)
{
    std::unique_ptr<CNotification> result = makeNotification(ntTournamentResultAfterLateRegistrationFinished,
                                                             field<unsigned int>(message, "tournamentId"));
    result->setUIntParam(field<unsigned int>(message, "playerEntryIdx"));
    result->message.reset(message.clone());
    m_notifications->push(std::move(result));
}

void CClientDataModel::onPlayerInTournamentStatusRequestResponse(CServerCB&, CMessage&, CMessage& answer,
                                                                 const void* requester)
{
    if (answer.type().typeId() == msg::kPlayerInTournamentStatusNotification)
        storePlayerTournamentStatus(answer, requester);
}

void CClientDataModel::onRebuyRequestResponse(CServerCB&, CMessage&, CMessage& answer, const void* requester)
{
    if (answer.type().typeId() == msg::kRebuyNotification)
        raiseRebuyResult(answer, requester, requester);
}

} // namespace Zavez::cdm
