// The handlers of the lobby's club messages: the clubs lists, members and
// requests, club tables and the owner's history, balances of clubs and
// unions, the unions with their members and requests, and the notices of
// club money moving to and from tables.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/NewMessage.h"
#include "config/MiniConfig.h"
#include "wire/ClubOwnerHistoryInfoForTournament.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

constexpr int32_t kNoClubMoneyType = '_';

uint32_t idField(const CMessage& message, const char* name)
{
    return field<unsigned int>(message, name);
}

int64_t amountField(const CMessage& message, const char* name)
{
    return field<long long>(message, name);
}

// The request records name their table only through the message.
std::vector<CClubTableParticipationRequestInfo> participationRequests(const CMessage& message,
                                                                      uint32_t tableId)
{
    std::vector<CClubTableParticipationRequestInfo> requests =
        recordList<CClubTableParticipationRequestInfo>(message, "participationRequests");
    for (CClubTableParticipationRequestInfo& request : requests)
        request.tableId = tableId;
    return requests;
}

} // namespace

// Clubs lists ----------------------------------------------------------------

void CClientDataModel::applyClubsList(const CMessage& answer, bool ownedHalf)
{
    std::vector<uint32_t> listed;
    for (const CClubInfo& club : recordList<CClubInfo>(answer, "clubs"))
    {
        m_clubs->storeClubInfo(club);
        listed.push_back(club.id);
    }
    std::sort(listed.begin(), listed.end());
    // Each list speaks only for its own half: the owner's list never drops
    // a membership and the member's list never an owned club.
    const uint32_t playerId = m_accountData->getPlayerId();
    for (const CClubInfo& club : m_clubs->getClubs(true))
    {
        const bool owned = club.ownerPlayerId == playerId;
        if (owned == ownedHalf && !std::binary_search(listed.begin(), listed.end(), club.id))
            m_clubs->markClubRemoved(club.id);
    }
    m_notifications->pushNew(ntClubsListUpdated);
}

void CClientDataModel::onGetOwerClubsListResponse(CServerCB&, CMessage&, CMessage& answer, const void*)
{
    if (answer.type().typeId() == msg::kClubsList)
        applyClubsList(answer, true);
}

void CClientDataModel::onGetPlayerClubsListResponse(CServerCB&, CMessage&, CMessage& answer, const void*)
{
    if (answer.type().typeId() == msg::kClubsList)
        applyClubsList(answer, false);
}

// Members and requests --------------------------------------------------------

void CClientDataModel::onClubMembersList(CServerCB&, CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    if (clubId == 0)
        return;
    m_clubs->storeClubMembers(clubId, recordList<CClubTablePlayerInfoEx>(message, "members"));
    m_notifications->pushNew(ntClubMembersUpdated, clubId);
}

void CClientDataModel::onClubMembershipRequestList(CServerCB&, CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    if (clubId == 0)
        return;
    m_clubs->storeMembershipRequests(clubId,
                                     recordList<CClubMembershipRequestInfo>(message, "membershipRequests"));
    m_notifications->pushNew(ntClubMembershipRequestsUpdated, clubId);
}

void CClientDataModel::onClubTableParticipationRequestList(CServerCB&, CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    const uint32_t tableId = idField(message, "tableId");
    if (clubId == 0 || tableId == 0)
        return;
    m_clubs->storeTableParticipationRequests(clubId, tableId, participationRequests(message, tableId));
    m_notifications->pushNew(ntClubTableParticipationRequestsUpdated, clubId);
}

void CClientDataModel::onClubTableParticipationRequestNotify(CServerCB&, CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    const uint32_t tableId = idField(message, "tableId");
    if (clubId == 0 || tableId == 0)
        return;
    for (const CClubTableParticipationRequestInfo& request : participationRequests(message, tableId))
        m_clubs->applyTableParticipationRequest(request);
    m_notifications->pushNew(ntClubTableParticipationRequestsUpdated, clubId);
}

void CClientDataModel::onClubTournamentRegistrationRequestList(CServerCB&, CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    const uint32_t tournamentId = idField(message, "tournamentId");
    if (clubId == 0 || tournamentId == 0)
        return;
    m_clubs->storeTournamentRegistrationRequests(
        clubId, tournamentId, recordList<CClubTournamentRegistrationRequestInfo>(message, "requests"));
    m_notifications->pushNew(ntClubTournamentRegistrationRequestsUpdated, clubId);
}

// Club tables ------------------------------------------------------------------

std::vector<CTableInfo> CClientDataModel::applyClubTables(const std::vector<CTableInfo>& tables,
                                                          int32_t gameType, uint32_t clubId, bool partial)
{
    std::vector<CTableInfo> kept;
    kept.reserve(tables.size());
    for (const CTableInfo& table : tables)
    {
        if (table.updateKind == CTableInfo::kUnchanged || table.gameServerId != 0)
            kept.push_back(table);
    }
    m_tables->applyClubTablesList(kept, gameType, clubId, partial);
    return kept;
}

void CClientDataModel::onClubTablesList(CServerCB&, CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    if (clubId == 0)
        return;
    const std::vector<CTableInfo> kept =
        applyClubTables(recordList<CTableInfo>(message, "tables"), 0, clubId, false);
    std::vector<uint32_t> ownIds;
    std::vector<uint32_t> unionIds;
    for (const CTableInfo& table : kept)
    {
        // A record marked unchanged carries no attributes: the cached table
        // tells which list it belongs to.
        const uint32_t flags = table.updateKind == CTableInfo::kUnchanged
                                   ? m_tables->getTableInfoPermanent(table.tableId).flags
                                   : table.flags;
        (flags & CTableInfoPermanent::kClubSecondList ? unionIds : ownIds).push_back(table.tableId);
    }
    m_clubs->storeClubTableIds(clubId, ownIds, unionIds);
    m_notifications->pushNew(ntTablesListUpdated);
    m_notifications->pushNew(ntClubTablesUpdated, clubId);
    m_notifications->pushNew(ntClubLobbyUpdated, clubId);
}

void CClientDataModel::onUpdateTableForClubResponse(CServerCB&, CMessage& request, CMessage& answer,
                                                    const void*)
{
    if (answer.type().typeId() != msg::kResult || field<int>(answer, "resultCode") != 0)
        return;
    const CTableInfo& info = recordField<CTableInfo>(request, "info");
    m_tables->storeTableInfoPermanent(info);
    m_notifications->pushNew(ntTableUpdated, info.tableId);
}

void CClientDataModel::onClubTournamentsList(CServerCB&, CMessage& message)
{
    // Club id 0 merges the list as the general one and is still told.
    const uint32_t clubId = idField(message, "clubId");
    applyTournamentsList(recordList<CTournamentInfo>(message, "tournaments"), clubId);
    m_notifications->pushNew(ntTournamentsListUpdated);
    m_notifications->pushNew(ntClubTournamentsUpdated, clubId);
    m_notifications->pushNew(ntClubLobbyUpdated, clubId);
}

void CClientDataModel::onClubOwnerHistory(CServerCB&, CMessage& message)
{
    for (const CClubOwnerHistoryInfoForTournament& record :
         recordList<CClubOwnerHistoryInfoForTournament>(message, "tournaments"))
    {
        // Id 0 names no tournament: nothing to keep for it.
        if (record.tournamentId == 0 || m_tournaments->getTournamentInfo(record.tournamentId).id != 0)
            continue;
        CTournamentInfoEx info;
        info.id = record.tournamentId;
        info.name = record.tournamentName;
        info.club = record.clubId;
        info.GT = record.gameType;
        info.PT = record.potType;
        info.MT = record.moneyType;
        info.TT = record.tourType;
        m_tournaments->storeTournamentInfo(info);
    }
}

// Balances ----------------------------------------------------------------------

void CClientDataModel::onClubBalance(CServerCB&, CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    const uint32_t moneyType = static_cast<uint32_t>(field<int>(message, "mt"));
    m_clubs->setClubBalance(clubId, moneyType, amountField(message, "mtAmount"));
    m_clubs->setClubUnionBalance(clubId, moneyType, amountField(message, "mtUnionAmount"));
    m_notifications->pushNew(ntClubBalanceUpdated);
}

void CClientDataModel::onClubPlayerBalance(CServerCB&, CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    const uint32_t playerId = idField(message, "playerId");
    const int32_t moneyType = field<int>(message, "mt");
    const int64_t amount = amountField(message, "mtAmount");
    const int32_t clubMoneyType = field<int>(message, "cmt");
    const int64_t clubAmount = amountField(message, "cmtAmount");
    // The club amount is filed under the account's money type; "cmt" only
    // says whether one came.
    const bool clubAmountApplies =
        clubMoneyType != kNoClubMoneyType && m_miniConfig->getUseBalancePartitioningBetweenClubs();
    if (playerId == m_accountData->getPlayerId())
    {
        m_accountData->setBalance(moneyType, amount);
        if (clubAmountApplies)
            m_clubs->setClubPlayerBalance(clubId, static_cast<uint32_t>(moneyType), clubAmount);
    }
    if (clubAmountApplies)
        m_clubs->setClubMemberBalance(clubId, playerId, static_cast<uint32_t>(moneyType), clubAmount);
    m_notifications->pushNew(ntClubPlayerBalanceUpdated);
}

void CClientDataModel::onClubUnionBalance(CServerCB&, CMessage& message)
{
    m_clubs->setUnionBalance(idField(message, "unionId"), static_cast<uint32_t>(field<int>(message, "mt")),
                             amountField(message, "mtAmount"));
    m_notifications->pushNew(ntClubUnionBalanceUpdated);
}

void CClientDataModel::onClubUnionJackpotBalance(CServerCB&, CMessage& message)
{
    m_clubs->setUnionJackpotBalance(idField(message, "unionId"),
                                    static_cast<uint32_t>(field<int>(message, "mt")),
                                    amountField(message, "mtAmount"));
    m_notifications->pushNew(ntClubUnionJackpotBalanceUpdated);
}

// Unions ----------------------------------------------------------------------

void CClientDataModel::onClubUnionMembershipRequestList(CServerCB&, CMessage& message)
{
    const uint32_t unionId = idField(message, "unionId");
    if (unionId == 0)
        return;
    m_clubs->storeUnionMembershipRequests(
        unionId, recordList<CClubUnionMembershipRequestInfo>(message, "membershipRequests"));
    m_notifications->pushNew(ntClubUnionMembershipRequestsUpdated, unionId);
}

void CClientDataModel::onClubUnionMembersList(CServerCB&, CMessage& message)
{
    const uint32_t unionId = idField(message, "unionId");
    if (unionId == 0)
        return;
    m_clubs->storeUnionMembers(textField(message, "localNow"), unionId,
                               recordList<CClubInfo>(message, "members"));
    m_notifications->pushNew(ntClubUnionMembersUpdated, unionId);
}

void CClientDataModel::onClubUnionList(CServerCB&, CMessage& message)
{
    for (const CClubUnionInfo& unionInfo : recordList<CClubUnionInfo>(message, "unions"))
    {
        // A union without id ends the list; what came before it stays.
        if (unionInfo.id == 0)
            return;
        m_clubs->storeUnionInfo(unionInfo);
    }
    m_notifications->pushNew(ntClubUnionListUpdated);
}

void CClientDataModel::onClubUnionMembershipRequestDecisionNotify(CServerCB&, CMessage& message)
{
    if (idField(message, "unionId") == 0)
        return;
    auto notification = std::make_unique<CNotification>(ntClubUnionMembershipRequestDecision);
    notification->setObjectId(idField(message, "clubId"));
    // The receiver reads the decision's request records from the copy.
    notification->message.reset(message.clone());
    m_notifications->push(std::move(notification));
}

// Club notices ----------------------------------------------------------------

void CClientDataModel::raiseClubTableNotice(NotificationType kind, const CMessage& message)
{
    const uint32_t clubId = idField(message, "clubId");
    const uint32_t tableId = idField(message, "tableId");
    if (clubId == 0 || tableId == 0)
        return;
    auto notification = std::make_unique<CNotification>(kind);
    notification->setParamAsObjectId("clubId", clubId);
    notification->setParamAsObjectId("unionId", idField(message, "unionId"));
    notification->setParamAsObjectId("tableId", tableId);
    m_notifications->push(std::move(notification));
}

void CClientDataModel::onClubGameDoneNotification(CServerCB&, CMessage& message)
{
    raiseClubTableNotice(ntClubGameDone, message);
}

void CClientDataModel::onClubCashToTableNotification(CServerCB&, CMessage& message)
{
    raiseClubTableNotice(ntClubCashToTable, message);
}

void CClientDataModel::onClubCashFromTableNotification(CServerCB&, CMessage& message)
{
    raiseClubTableNotice(ntClubCashFromTable, message);
}

} // namespace Zavez::cdm
