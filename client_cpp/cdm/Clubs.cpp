#include "cdm/Clubs.h"

#include "cdm/Notification.h"
#include "datetime/DateTime.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{

constexpr char kNoRole = 'X';
// The role of a club that the player sees without taking part in it.
constexpr char kHiddenRole = 'U';
constexpr uint8_t kAgentRole = 'A';

// What a club raises when the end of a login empties its content, in this
// order.
constexpr NotificationType kClubResetKinds[] = {
    ntClubLobbyUpdated,
    ntClubMembersUpdated,
    ntClubMembershipRequestsUpdated,
    ntClubTablesUpdated,
    ntClubTableParticipationRequestsUpdated,
    ntClubTournamentsUpdated,
    ntClubTournamentRegistrationRequestsUpdated,
};

int64_t balanceOf(const BalanceList& balances, uint32_t moneyType)
{
    const auto it = balances.find(static_cast<int>(moneyType));
    return it == balances.end() ? 0 : it->second;
}

// Only money types the server already listed are updated: a balance notice
// for another type must not make one up.
void replaceBalance(BalanceList& balances, uint32_t moneyType, int64_t amount)
{
    const auto it = balances.find(static_cast<int>(moneyType));
    if (it != balances.end())
        it->second = amount;
}

// Empties the map and files each record under its key, a later record of the
// same key replacing an earlier one.
template <class Record, class Key>
void refill(IdMap<Record>& map, const std::vector<Record>& records, Key key)
{
    map.clear();
    for (const Record& record : records)
        map[key(record)] = record;
}

// A copy of the record, which leaves the map; a default record when absent.
template <class Record> Record take(IdMap<Record>* map, uint32_t id)
{
    if (!map)
        return Record();
    const auto it = map->find(id);
    if (it == map->end())
        return Record();
    Record taken = it->second;
    map->erase(it);
    return taken;
}

template <class Request> std::vector<Request> requestsOf(const IdMap<Request>* map, bool includeReviewed)
{
    if (!map)
        return {};
    return copyValues(*map, [includeReviewed](const Request& r) { return includeReviewed || !r.reviewed; });
}

template <class Request> size_t countRequests(const IdMap<Request>* map, bool includeReviewed)
{
    if (!map)
        return 0;
    return static_cast<size_t>(std::count_if(map->begin(), map->end(),
                                             [includeReviewed](const auto& item)
                                             { return includeReviewed || !item.second.reviewed; }));
}

void appendIds(std::vector<uint32_t>& result, const std::vector<uint32_t>& ids)
{
    result.insert(result.end(), ids.begin(), ids.end());
}

bool eraseFirst(std::vector<uint32_t>& ids, uint32_t id)
{
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end())
        return false;
    ids.erase(it);
    return true;
}

uint32_t playerKey(const CClubTablePlayerInfoEx& member)
{
    return member.playerId;
}

template <class Request> uint32_t requestPlayerKey(const Request& request)
{
    return request.playerId;
}

} // namespace

CClubs::CClubs(CNotificationQueue& notifications) : m_notifications(notifications) {}

CClubs::UnionEntry::UnionEntry(uint32_t unionId) : localNow(zeroDateTime())
{
    info.id = unionId;
}

CClubs::ClubEntry& CClubs::getOrCreateClubEntry(uint32_t clubId)
{
    return m_clubs.try_emplace(clubId, clubId).first->second;
}

CClubs::UnionEntry& CClubs::getOrCreateUnionEntry(uint32_t unionId)
{
    return m_unions.try_emplace(unionId, unionId).first->second;
}

// Clubs ----------------------------------------------------------------------

void CClubs::resetClubs()
{
    CMutexLocker lock(m_mutex);
    for (auto& item : m_clubs)
    {
        ClubEntry& club = item.second;
        if (club.tableIds.empty() && club.unionTableIds.empty() && club.tournamentIds.empty() &&
            club.unionTournamentIds.empty() && club.members.empty() && club.membershipRequests.empty() &&
            club.tableParticipationRequests.empty() && club.tournamentRegistrationRequests.empty())
            continue;
        club.tableIds.clear();
        club.unionTableIds.clear();
        club.tournamentIds.clear();
        club.unionTournamentIds.clear();
        club.members.clear();
        club.membershipRequests.clear();
        club.tableParticipationRequests.clear();
        club.tournamentRegistrationRequests.clear();
        for (const NotificationType kind : kClubResetKinds)
            m_notifications.pushNew(kind, item.first);
    }
    m_clubs.clear();
    m_unions.clear();
    m_referals.clear();
    m_referrers.clear();
    m_tablePaymentClubs.clear();
    m_tournamentPaymentClubs.clear();
    m_notifications.pushNew(ntClubsListUpdated);
}

std::vector<CClubInfo> CClubs::getClubs(bool includeAllRoles)
{
    CMutexLocker lock(m_mutex);
    std::vector<CClubInfo> clubs;
    clubs.reserve(m_clubs.size());
    for (const auto& item : m_clubs)
    {
        const ClubEntry& club = item.second;
        if (!club.removed && (includeAllRoles || club.info.playerRole != kHiddenRole))
            clubs.push_back(club.info);
    }
    return clubs;
}

CClubInfo CClubs::getClubInfo(uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    const ClubEntry* club = findEntry(m_clubs, clubId);
    return club ? club->info : CClubInfo();
}

void CClubs::storeClubInfo(const CClubInfo& info)
{
    CMutexLocker lock(m_mutex);
    ClubEntry& club = getOrCreateClubEntry(info.id);
    club.info = info;
    club.removed = false;
}

void CClubs::markClubRemoved(uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    if (ClubEntry* club = findEntry(m_clubs, clubId))
        club->removed = true;
}

bool CClubs::restoreClub(uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    ClubEntry* club = findEntry(m_clubs, clubId);
    if (!club)
        return false;
    club->removed = false;
    return true;
}

// Table and tournament ids ---------------------------------------------------

std::vector<uint32_t> CClubs::collectIds(uint32_t clubId, bool withUnion, IdList own, IdList shared)
{
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t> ids;
    if (clubId == 0)
    {
        for (const auto& item : m_clubs)
        {
            if (item.second.removed)
                continue;
            appendIds(ids, item.second.*own);
            appendIds(ids, item.second.*shared);
        }
        return ids;
    }
    const ClubEntry* club = findEntry(m_clubs, clubId);
    if (!club)
        return ids;
    appendIds(ids, club->*own);
    appendIds(ids, club->*shared);
    const uint32_t unionId = club->info.unionId;
    if (!withUnion || unionId == 0)
        return ids;
    for (const auto& item : m_clubs)
    {
        const ClubEntry& other = item.second;
        if (!other.removed && item.first != clubId && other.info.unionId == unionId)
            appendIds(ids, other.*shared);
    }
    return ids;
}

std::vector<uint32_t> CClubs::getClubTableIds(uint32_t clubId, bool withUnionTables)
{
    return collectIds(clubId, withUnionTables, &ClubEntry::tableIds, &ClubEntry::unionTableIds);
}

std::vector<uint32_t> CClubs::getClubTournamentIds(uint32_t clubId, bool withUnionTournaments)
{
    return collectIds(clubId, withUnionTournaments, &ClubEntry::tournamentIds,
                      &ClubEntry::unionTournamentIds);
}

void CClubs::storeIds(uint32_t clubId, IdList own, IdList shared, const std::vector<uint32_t>& ownIds,
                      const std::vector<uint32_t>& sharedIds)
{
    CMutexLocker lock(m_mutex);
    ClubEntry& club = getOrCreateClubEntry(clubId);
    club.*own = ownIds;
    club.*shared = sharedIds;
}

void CClubs::storeClubTableIds(uint32_t clubId, const std::vector<uint32_t>& tableIds,
                               const std::vector<uint32_t>& unionTableIds)
{
    storeIds(clubId, &ClubEntry::tableIds, &ClubEntry::unionTableIds, tableIds, unionTableIds);
}

void CClubs::storeClubTournamentIds(uint32_t clubId, const std::vector<uint32_t>& tournamentIds,
                                    const std::vector<uint32_t>& unionTournamentIds)
{
    storeIds(clubId, &ClubEntry::tournamentIds, &ClubEntry::unionTournamentIds, tournamentIds,
             unionTournamentIds);
}

void CClubs::addId(uint32_t clubId, uint32_t id, bool shared, IdList ownList, IdList sharedList)
{
    CMutexLocker lock(m_mutex);
    ClubEntry* club = findEntry(m_clubs, clubId);
    if (!club)
        return;
    std::vector<uint32_t>& ids = club->*(shared ? sharedList : ownList);
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

void CClubs::addClubTableId(uint32_t clubId, uint32_t tableId, bool unionTable)
{
    addId(clubId, tableId, unionTable, &ClubEntry::tableIds, &ClubEntry::unionTableIds);
}

void CClubs::addClubTournamentId(uint32_t clubId, uint32_t tournamentId, bool unionTournament)
{
    addId(clubId, tournamentId, unionTournament, &ClubEntry::tournamentIds, &ClubEntry::unionTournamentIds);
}

uint32_t CClubs::removeIdFromClubs(uint32_t id, IdList own, IdList shared)
{
    CMutexLocker lock(m_mutex);
    for (auto& item : m_clubs)
    {
        if (eraseFirst(item.second.*own, id) || eraseFirst(item.second.*shared, id))
            return item.first;
    }
    return 0;
}

uint32_t CClubs::removeTableFromClubs(uint32_t tableId)
{
    return removeIdFromClubs(tableId, &ClubEntry::tableIds, &ClubEntry::unionTableIds);
}

uint32_t CClubs::removeTournamentFromClubs(uint32_t tournamentId)
{
    return removeIdFromClubs(tournamentId, &ClubEntry::tournamentIds, &ClubEntry::unionTournamentIds);
}

// Balances -------------------------------------------------------------------

int64_t CClubs::getBalance(uint32_t clubId, BalanceList CClubInfo::*list, uint32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    const ClubEntry* club = findEntry(m_clubs, clubId);
    return club ? balanceOf(club->info.*list, moneyType) : 0;
}

void CClubs::setBalance(uint32_t clubId, BalanceList CClubInfo::*list, uint32_t moneyType, int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (ClubEntry* club = findEntry(m_clubs, clubId))
        replaceBalance(club->info.*list, moneyType, amount);
}

int64_t CClubs::getClubBalance(uint32_t clubId, uint32_t moneyType)
{
    return getBalance(clubId, &CClubInfo::balanceList, moneyType);
}

void CClubs::setClubBalance(uint32_t clubId, uint32_t moneyType, int64_t amount)
{
    setBalance(clubId, &CClubInfo::balanceList, moneyType, amount);
}

int64_t CClubs::getClubUnionBalance(uint32_t clubId, uint32_t moneyType)
{
    return getBalance(clubId, &CClubInfo::unionBalanceList, moneyType);
}

void CClubs::setClubUnionBalance(uint32_t clubId, uint32_t moneyType, int64_t amount)
{
    setBalance(clubId, &CClubInfo::unionBalanceList, moneyType, amount);
}

int64_t CClubs::getClubPlayerBalance(uint32_t clubId, uint32_t moneyType)
{
    return getBalance(clubId, &CClubInfo::playerBalanceList, moneyType);
}

void CClubs::setClubPlayerBalance(uint32_t clubId, uint32_t moneyType, int64_t amount)
{
    setBalance(clubId, &CClubInfo::playerBalanceList, moneyType, amount);
}

// Paying clubs ----------------------------------------------------------------

void CClubs::setTablePaymentClub(uint32_t tableId, uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    m_tablePaymentClubs[tableId] = clubId;
}

uint32_t CClubs::getTablePaymentClub(uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    return valueOr(m_tablePaymentClubs, tableId, 0);
}

void CClubs::setTournamentPaymentClub(uint32_t tournamentId, uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    m_tournamentPaymentClubs[tournamentId] = clubId;
}

uint32_t CClubs::getTournamentPaymentClub(uint32_t tournamentId)
{
    CMutexLocker lock(m_mutex);
    return valueOr(m_tournamentPaymentClubs, tournamentId, 0);
}

// Members ---------------------------------------------------------------------

CClubTablePlayerInfoEx* CClubs::findMember(uint32_t clubId, uint32_t playerId)
{
    ClubEntry* club = findEntry(m_clubs, clubId);
    return club ? findEntry(club->members, playerId) : nullptr;
}

void CClubs::storeClubMembers(uint32_t clubId, const std::vector<CClubTablePlayerInfoEx>& members)
{
    CMutexLocker lock(m_mutex);
    refill(getOrCreateClubEntry(clubId).members, members, playerKey);
}

std::vector<CClubTablePlayerInfoEx> CClubs::getClubMembers(uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    const ClubEntry* club = findEntry(m_clubs, clubId);
    return club ? copyValues(club->members) : std::vector<CClubTablePlayerInfoEx>();
}

void CClubs::storeClubMember(uint32_t clubId, const CClubTablePlayerInfoEx& member)
{
    CMutexLocker lock(m_mutex);
    if (ClubEntry* club = findEntry(m_clubs, clubId))
        club->members[member.playerId] = member;
}

CClubTablePlayerInfoEx CClubs::takeClubMember(uint32_t clubId, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    ClubEntry* club = findEntry(m_clubs, clubId);
    return take(club ? &club->members : nullptr, playerId);
}

char CClubs::getClubMemberRole(uint32_t clubId, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? static_cast<char>(member->clubPlayerRole) : kNoRole;
}

void CClubs::setClubMemberRole(uint32_t clubId, uint32_t playerId, char role)
{
    CMutexLocker lock(m_mutex);
    CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    if (!member)
        return;
    if (member->clubPlayerRole == kAgentRole)
    {
        for (auto& item : findEntry(m_clubs, clubId)->members)
        {
            if (item.second.clubAgentPlayerId == playerId)
            {
                item.second.clubAgentPlayerId = 0;
                item.second.clubAgentPlayerNick.clear();
            }
        }
    }
    member->clubPlayerRole = static_cast<uint8_t>(role);
}

int64_t CClubs::getClubMemberChipsInPlay(uint32_t clubId, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? member->clubSumOnTable + member->clubSumInTournament : 0;
}

bool CClubs::getClubMemberCanApprove(uint32_t clubId, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member && member->clubCanApproveMemberRequests;
}

void CClubs::setClubMemberCanApprove(uint32_t clubId, uint32_t playerId, bool canApprove)
{
    CMutexLocker lock(m_mutex);
    if (CClubTablePlayerInfoEx* member = findMember(clubId, playerId))
        member->clubCanApproveMemberRequests = canApprove;
}

uint32_t CClubs::getClubMemberAgentId(uint32_t clubId, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? member->clubAgentPlayerId : 0;
}

void CClubs::setClubMemberAgent(uint32_t clubId, uint32_t playerId, uint32_t agentPlayerId,
                                const CStringUtf8& agentNick)
{
    CMutexLocker lock(m_mutex);
    if (CClubTablePlayerInfoEx* member = findMember(clubId, playerId))
    {
        member->clubAgentPlayerId = agentPlayerId;
        member->clubAgentPlayerNick = agentNick;
    }
}

int64_t CClubs::getClubMemberBalance(uint32_t clubId, uint32_t playerId, uint32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? balanceOf(member->balances, moneyType) : 0;
}

void CClubs::setClubMemberBalance(uint32_t clubId, uint32_t playerId, uint32_t moneyType, int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (CClubTablePlayerInfoEx* member = findMember(clubId, playerId))
        replaceBalance(member->balances, moneyType, amount);
}

// Membership requests -------------------------------------------------------

void CClubs::storeMembershipRequests(uint32_t clubId, const std::vector<CClubMembershipRequestInfo>& requests)
{
    CMutexLocker lock(m_mutex);
    refill(getOrCreateClubEntry(clubId).membershipRequests, requests,
           requestPlayerKey<CClubMembershipRequestInfo>);
}

std::vector<CClubMembershipRequestInfo> CClubs::getMembershipRequests(uint32_t clubId, bool includeReviewed)
{
    CMutexLocker lock(m_mutex);
    const ClubEntry* club = findEntry(m_clubs, clubId);
    return requestsOf(club ? &club->membershipRequests : nullptr, includeReviewed);
}

size_t CClubs::countMembershipRequests(uint32_t clubId, bool includeReviewed)
{
    CMutexLocker lock(m_mutex);
    const ClubEntry* club = findEntry(m_clubs, clubId);
    return countRequests(club ? &club->membershipRequests : nullptr, includeReviewed);
}

void CClubs::storeMembershipRequest(const CClubMembershipRequestInfo& request)
{
    CMutexLocker lock(m_mutex);
    if (ClubEntry* club = findEntry(m_clubs, request.clubId))
        club->membershipRequests[request.playerId] = request;
}

CClubMembershipRequestInfo CClubs::takeMembershipRequest(uint32_t clubId, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    ClubEntry* club = findEntry(m_clubs, clubId);
    return take(club ? &club->membershipRequests : nullptr, playerId);
}

// Table participation and tournament registration requests ------------------

template <class Request>
void CClubs::storeRequestSlot(RequestSlots<Request> ClubEntry::*slots, uint32_t clubId, uint32_t slotId,
                              const std::vector<Request>& requests)
{
    CMutexLocker lock(m_mutex);
    RequestSlots<Request>& clubSlots = getOrCreateClubEntry(clubId).*slots;
    if (requests.empty())
    {
        clubSlots.erase(slotId);
        return;
    }
    refill(clubSlots[slotId], requests, requestPlayerKey<Request>);
}

template <class Request>
std::vector<Request> CClubs::getRequestSlot(RequestSlots<Request> ClubEntry::*slots, uint32_t clubId,
                                            uint32_t slotId, bool includeReviewed)
{
    CMutexLocker lock(m_mutex);
    const ClubEntry* club = findEntry(m_clubs, clubId);
    return requestsOf(club ? findEntry(club->*slots, slotId) : nullptr, includeReviewed);
}

template <class Request>
void CClubs::applyRequest(RequestSlots<Request> ClubEntry::*slots, const Request& request, uint32_t slotId)
{
    CMutexLocker lock(m_mutex);
    if (ClubEntry* club = findEntry(m_clubs, request.clubId))
        (club->*slots)[slotId][request.playerId] = request;
}

template <class Request>
Request CClubs::takeRequest(RequestSlots<Request> ClubEntry::*slots, uint32_t clubId, uint32_t slotId,
                            uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    ClubEntry* club = findEntry(m_clubs, clubId);
    return take(club ? findEntry(club->*slots, slotId) : nullptr, playerId);
}

void CClubs::storeTableParticipationRequests(uint32_t clubId, uint32_t tableId,
                                             const std::vector<CClubTableParticipationRequestInfo>& requests)
{
    storeRequestSlot(&ClubEntry::tableParticipationRequests, clubId, tableId, requests);
}

std::vector<CClubTableParticipationRequestInfo>
CClubs::getTableParticipationRequests(uint32_t clubId, uint32_t tableId, bool includeReviewed)
{
    return getRequestSlot(&ClubEntry::tableParticipationRequests, clubId, tableId, includeReviewed);
}

bool CClubs::hasUnreviewedTableParticipationRequests(uint32_t clubId, uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    const ClubEntry* club = findEntry(m_clubs, clubId);
    return countRequests(club ? findEntry(club->tableParticipationRequests, tableId) : nullptr, false) > 0;
}

void CClubs::applyTableParticipationRequest(const CClubTableParticipationRequestInfo& request)
{
    applyRequest(&ClubEntry::tableParticipationRequests, request, request.tableId);
}

CClubTableParticipationRequestInfo CClubs::takeTableParticipationRequest(uint32_t clubId, uint32_t tableId,
                                                                         uint32_t playerId)
{
    return takeRequest(&ClubEntry::tableParticipationRequests, clubId, tableId, playerId);
}

void CClubs::storeTournamentRegistrationRequests(
    uint32_t clubId, uint32_t tournamentId,
    const std::vector<CClubTournamentRegistrationRequestInfo>& requests)
{
    storeRequestSlot(&ClubEntry::tournamentRegistrationRequests, clubId, tournamentId, requests);
}

std::vector<CClubTournamentRegistrationRequestInfo>
CClubs::getTournamentRegistrationRequests(uint32_t clubId, uint32_t tournamentId, bool includeReviewed)
{
    return getRequestSlot(&ClubEntry::tournamentRegistrationRequests, clubId, tournamentId, includeReviewed);
}

void CClubs::applyTournamentRegistrationRequest(const CClubTournamentRegistrationRequestInfo& request)
{
    applyRequest(&ClubEntry::tournamentRegistrationRequests, request, request.tournamentId);
}

CClubTournamentRegistrationRequestInfo
CClubs::takeTournamentRegistrationRequest(uint32_t clubId, uint32_t tournamentId, uint32_t playerId)
{
    return takeRequest(&ClubEntry::tournamentRegistrationRequests, clubId, tournamentId, playerId);
}

// Unions ----------------------------------------------------------------------

void CClubs::storeUnionInfo(const CClubUnionInfo& info)
{
    CMutexLocker lock(m_mutex);
    getOrCreateUnionEntry(info.id).info = info;
}

std::vector<CClubUnionInfo> CClubs::getUnions()
{
    CMutexLocker lock(m_mutex);
    std::vector<CClubUnionInfo> unions;
    unions.reserve(m_unions.size());
    for (const auto& item : m_unions)
    {
        if (!item.second.removed)
            unions.push_back(item.second.info);
    }
    return unions;
}

CClubUnionInfo CClubs::getUnionInfo(uint32_t unionId)
{
    CMutexLocker lock(m_mutex);
    const UnionEntry* entry = findEntry(m_unions, unionId);
    return entry ? entry->info : CClubUnionInfo();
}

void CClubs::markUnionRemoved(uint32_t unionId)
{
    CMutexLocker lock(m_mutex);
    if (UnionEntry* entry = findEntry(m_unions, unionId))
        entry->removed = true;
}

bool CClubs::restoreUnion(uint32_t unionId)
{
    CMutexLocker lock(m_mutex);
    UnionEntry* entry = findEntry(m_unions, unionId);
    if (!entry)
        return false;
    entry->removed = false;
    return true;
}

int64_t CClubs::getUnionBalance(uint32_t unionId, uint32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    const UnionEntry* entry = findEntry(m_unions, unionId);
    return entry ? balanceOf(entry->info.balanceList, moneyType) : 0;
}

void CClubs::setUnionBalance(uint32_t unionId, uint32_t moneyType, int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (UnionEntry* entry = findEntry(m_unions, unionId))
        replaceBalance(entry->info.balanceList, moneyType, amount);
}

int64_t CClubs::getUnionJackpotBalance(uint32_t unionId)
{
    CMutexLocker lock(m_mutex);
    const UnionEntry* entry = findEntry(m_unions, unionId);
    return entry ? entry->info.badBeatMonteCarloBoardJackpot : 0;
}

void CClubs::setUnionJackpotBalance(uint32_t unionId, uint32_t, int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (UnionEntry* entry = findEntry(m_unions, unionId))
        entry->info.badBeatMonteCarloBoardJackpot = amount;
}

void CClubs::getUnionRoles(uint32_t unionId, char& ownerClubRole, char& maxRole)
{
    const CClubUnionInfo info = getUnionInfo(unionId);
    maxRole = info.maxRoleForUnionMembers;
    ownerClubRole = kNoRole;
    if (info.id == 0)
        return;
    const CClubInfo owner = getClubInfo(info.unionOwnerClubId);
    if (owner.id != 0)
        ownerClubRole = owner.playerRole;
}

void CClubs::getClubUnionRoles(uint32_t clubId, char& ownerClubRole, char& maxRole)
{
    ownerClubRole = kNoRole;
    maxRole = kNoRole;
    const uint32_t unionId = getClubInfo(clubId).unionId;
    if (unionId != 0)
        getUnionRoles(unionId, ownerClubRole, maxRole);
}

void CClubs::storeUnionMembershipRequests(uint32_t unionId,
                                          const std::vector<CClubUnionMembershipRequestInfo>& requests)
{
    CMutexLocker lock(m_mutex);
    refill(getOrCreateUnionEntry(unionId).membershipRequests, requests,
           [](const CClubUnionMembershipRequestInfo& request) { return request.clubId; });
}

std::vector<CClubUnionMembershipRequestInfo> CClubs::getUnionMembershipRequests(uint32_t unionId,
                                                                                bool includeReviewed)
{
    CMutexLocker lock(m_mutex);
    const UnionEntry* entry = findEntry(m_unions, unionId);
    return requestsOf(entry ? &entry->membershipRequests : nullptr, includeReviewed);
}

size_t CClubs::countUnionMembershipRequests(uint32_t unionId, bool includeReviewed)
{
    CMutexLocker lock(m_mutex);
    const UnionEntry* entry = findEntry(m_unions, unionId);
    return countRequests(entry ? &entry->membershipRequests : nullptr, includeReviewed);
}

void CClubs::storeUnionMembershipRequest(const CClubUnionMembershipRequestInfo& request)
{
    CMutexLocker lock(m_mutex);
    if (UnionEntry* entry = findEntry(m_unions, request.unionId))
        entry->membershipRequests[request.clubId] = request;
}

CClubUnionMembershipRequestInfo CClubs::takeUnionMembershipRequest(uint32_t unionId, uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    UnionEntry* entry = findEntry(m_unions, unionId);
    return take(entry ? &entry->membershipRequests : nullptr, clubId);
}

void CClubs::storeUnionMembers(const CStringUtf8& localNow, uint32_t unionId,
                               const std::vector<CClubInfo>& members)
{
    CMutexLocker lock(m_mutex);
    UnionEntry& entry = getOrCreateUnionEntry(unionId);
    entry.localNow = localNow;
    refill(entry.members, members, [](const CClubInfo& club) { return club.id; });
}

std::vector<CClubInfo> CClubs::getUnionMembers(uint32_t unionId, CStringUtf8& localNow)
{
    CMutexLocker lock(m_mutex);
    const UnionEntry* entry = findEntry(m_unions, unionId);
    if (!entry)
        return {};
    localNow = entry->localNow;
    return copyValues(entry->members);
}

std::vector<CClubInfo> CClubs::getUnionMembers(uint32_t unionId)
{
    CStringUtf8 ignored;
    return getUnionMembers(unionId, ignored);
}

void CClubs::storeUnionMember(uint32_t unionId, const CClubInfo& member)
{
    CMutexLocker lock(m_mutex);
    if (UnionEntry* entry = findEntry(m_unions, unionId))
        entry->members[member.id] = member;
}

CClubInfo CClubs::takeUnionMember(uint32_t unionId, uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    UnionEntry* entry = findEntry(m_unions, unionId);
    return take(entry ? &entry->members : nullptr, clubId);
}

// Referral links --------------------------------------------------------------

void CClubs::storeLink(IdMap<ReferalMap>& links, uint32_t playerId, uint32_t otherPlayerId,
                       const CReferalInfo& link)
{
    CMutexLocker lock(m_mutex);
    links[playerId][otherPlayerId] = link;
}

void CClubs::removeLink(IdMap<ReferalMap>& links, uint32_t playerId, uint32_t otherPlayerId)
{
    CMutexLocker lock(m_mutex);
    if (ReferalMap* playerLinks = findEntry(links, playerId))
        playerLinks->erase(otherPlayerId);
}

void CClubs::clearLinks(IdMap<ReferalMap>& links, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    links.erase(playerId);
}

CClubs::ReferalMap CClubs::getLinks(const IdMap<ReferalMap>& links, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    return valueOr(links, playerId, ReferalMap());
}

void CClubs::storeReferal(uint32_t playerId, const CReferalInfo& referal)
{
    storeLink(m_referals, playerId, referal.rlplr, referal);
}

void CClubs::removeReferal(uint32_t playerId, const CReferalInfo& referal)
{
    removeLink(m_referals, playerId, referal.rlplr);
}

void CClubs::clearReferals(uint32_t playerId)
{
    clearLinks(m_referals, playerId);
}

CClubs::ReferalMap CClubs::getReferals(uint32_t playerId)
{
    return getLinks(m_referals, playerId);
}

void CClubs::storeReferrer(uint32_t playerId, const CReferalInfo& referrer)
{
    storeLink(m_referrers, playerId, referrer.rrplr, referrer);
}

void CClubs::removeReferrer(uint32_t playerId, const CReferalInfo& referrer)
{
    removeLink(m_referrers, playerId, referrer.rrplr);
}

void CClubs::clearReferrers(uint32_t playerId)
{
    clearLinks(m_referrers, playerId);
}

CClubs::ReferalMap CClubs::getReferrers(uint32_t playerId)
{
    return getLinks(m_referrers, playerId);
}

} // namespace Zavez::cdm
