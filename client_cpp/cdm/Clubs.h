#pragma once

#include "cdm/CacheMap.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "wire/ClubInfo.h"
#include "wire/ClubMembershipRequestInfo.h"
#include "wire/ClubTableParticipationRequestInfo.h"
#include "wire/ClubTablePlayerInfoEx.h"
#include "wire/ClubTournamentRegistrationRequestInfo.h"
#include "wire/ClubUnionInfo.h"
#include "wire/ClubUnionMembershipRequestInfo.h"
#include "wire/ReferalInfo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zavez::cdm
{

class CNotificationQueue;

// What the server tells the logged-in player about clubs: the club records
// with their balances, each club's tables and tournaments, members and
// pending requests, the unions with their member clubs and requests, the
// player's referral links, and which club pays for a seat or an entry.
//
// The model's handlers write on the model thread and queue their own
// notifications once a call has returned; forms read on the GUI thread.
// Every operation holds the one recursive mutex for its whole run and every
// getter answers a copy, so a list replacement or a reset is seen whole or
// not at all. Ids are 32-bit, 0 meaning none; what is not cached answers a
// default (id 0, 0, false, 'X', an empty list) and never fails.
class CClubs
{
public:
    // Referral links of one player, keyed by the other player's id.
    using ReferalMap = IdMap<CReferalInfo>;

    // The queue is the owning model's; resetClubs raises its notifications
    // there while it holds the cache's mutex (cache mutex, then queue mutex).
    explicit CClubs(CNotificationQueue& notifications);
    CClubs(const CClubs&) = delete;
    CClubs& operator=(const CClubs&) = delete;

    // The player's login ended. Every club that held tables, tournaments,
    // members or requests has them emptied and raises kinds 84, 86, 87, 88,
    // 89, 90 and 91 with its id; then every club entry is destroyed. The
    // unions, the referral links and the paying clubs belong to the same
    // login and go too, so the next account never sees them or pays with a
    // stale club. Last comes kind 85, also when there were no clubs.
    void resetClubs();

    // Clubs not marked removed; clubs where the player's role is 'U' only
    // with includeAllRoles.
    std::vector<CClubInfo> getClubs(bool includeAllRoles);
    // Also a removed club; id 0 when the club is not cached.
    CClubInfo getClubInfo(uint32_t clubId);
    // Creates the entry when missing and brings a removed club back; the
    // club's lists, members and requests stay.
    void storeClubInfo(const CClubInfo& info);
    void markClubRemoved(uint32_t clubId);
    bool restoreClub(uint32_t clubId);

    // The club's own ids, then its union-shared ones; with the union flag
    // also the union-shared ids of the other listed clubs of its union. Club
    // id 0: the ids of every listed club.
    std::vector<uint32_t> getClubTableIds(uint32_t clubId, bool withUnionTables);
    std::vector<uint32_t> getClubTournamentIds(uint32_t clubId, bool withUnionTournaments);
    // Replace both lists of the club, creating its entry when missing.
    void storeClubTableIds(uint32_t clubId, const std::vector<uint32_t>& tableIds,
                           const std::vector<uint32_t>& unionTableIds);
    void storeClubTournamentIds(uint32_t clubId, const std::vector<uint32_t>& tournamentIds,
                                const std::vector<uint32_t>& unionTournamentIds);
    // A cached club only; an id the list already holds is not added again.
    void addClubTableId(uint32_t clubId, uint32_t tableId, bool unionTable);
    void addClubTournamentId(uint32_t clubId, uint32_t tournamentId, bool unionTournament);
    // Erases the first occurrence found (own list before union list) and
    // answers that club's id; 0 when no club holds the id.
    uint32_t removeTableFromClubs(uint32_t tableId);
    uint32_t removeTournamentFromClubs(uint32_t tournamentId);

    // Balances of money types the club's lists already hold: the setters
    // never add a money type, the getters answer 0 for a missing one.
    int64_t getClubBalance(uint32_t clubId, uint32_t moneyType);
    void setClubBalance(uint32_t clubId, uint32_t moneyType, int64_t amount);
    int64_t getClubUnionBalance(uint32_t clubId, uint32_t moneyType);
    void setClubUnionBalance(uint32_t clubId, uint32_t moneyType, int64_t amount);
    int64_t getClubPlayerBalance(uint32_t clubId, uint32_t moneyType);
    void setClubPlayerBalance(uint32_t clubId, uint32_t moneyType, int64_t amount);

    // The club that pays for the player's seat or entry; 0 when none.
    void setTablePaymentClub(uint32_t tableId, uint32_t clubId);
    uint32_t getTablePaymentClub(uint32_t tableId);
    void setTournamentPaymentClub(uint32_t tournamentId, uint32_t clubId);
    uint32_t getTournamentPaymentClub(uint32_t tournamentId);

    // Members, keyed by player id. The list store creates the club's entry;
    // the single-record operations need a cached club and a member record:
    // a setter for a player who is no member changes nothing, so no member
    // appears that the server never listed.
    void storeClubMembers(uint32_t clubId, const std::vector<CClubTablePlayerInfoEx>& members);
    std::vector<CClubTablePlayerInfoEx> getClubMembers(uint32_t clubId);
    void storeClubMember(uint32_t clubId, const CClubTablePlayerInfoEx& member);
    CClubTablePlayerInfoEx takeClubMember(uint32_t clubId, uint32_t playerId);
    char getClubMemberRole(uint32_t clubId, uint32_t playerId);
    // When the member was an agent ('A'), its players lose their agent link
    // whatever the new role is.
    void setClubMemberRole(uint32_t clubId, uint32_t playerId, char role);
    int64_t getClubMemberChipsInPlay(uint32_t clubId, uint32_t playerId);
    bool getClubMemberCanApprove(uint32_t clubId, uint32_t playerId);
    void setClubMemberCanApprove(uint32_t clubId, uint32_t playerId, bool canApprove);
    uint32_t getClubMemberAgentId(uint32_t clubId, uint32_t playerId);
    void setClubMemberAgent(uint32_t clubId, uint32_t playerId, uint32_t agentPlayerId,
                            const hol::base::CStringUtf8& agentNick);
    int64_t getClubMemberBalance(uint32_t clubId, uint32_t playerId, uint32_t moneyType);
    void setClubMemberBalance(uint32_t clubId, uint32_t playerId, uint32_t moneyType, int64_t amount);

    // Players' requests to join a club, keyed by player id; without
    // includeReviewed only those not reviewed yet.
    void storeMembershipRequests(uint32_t clubId, const std::vector<CClubMembershipRequestInfo>& requests);
    std::vector<CClubMembershipRequestInfo> getMembershipRequests(uint32_t clubId, bool includeReviewed);
    size_t countMembershipRequests(uint32_t clubId, bool includeReviewed);
    void storeMembershipRequest(const CClubMembershipRequestInfo& request);
    CClubMembershipRequestInfo takeMembershipRequest(uint32_t clubId, uint32_t playerId);

    // Requests per club table, keyed by player id. A store of an empty list
    // removes the table's slot; a store of a non-empty list or an applied
    // request creates it; a take leaves it even when it becomes empty.
    void storeTableParticipationRequests(uint32_t clubId, uint32_t tableId,
                                         const std::vector<CClubTableParticipationRequestInfo>& requests);
    std::vector<CClubTableParticipationRequestInfo>
    getTableParticipationRequests(uint32_t clubId, uint32_t tableId, bool includeReviewed);
    bool hasUnreviewedTableParticipationRequests(uint32_t clubId, uint32_t tableId);
    void applyTableParticipationRequest(const CClubTableParticipationRequestInfo& request);
    CClubTableParticipationRequestInfo takeTableParticipationRequest(uint32_t clubId, uint32_t tableId,
                                                                     uint32_t playerId);

    // The same per club tournament: a player's several entries share one
    // request.
    void
    storeTournamentRegistrationRequests(uint32_t clubId, uint32_t tournamentId,
                                        const std::vector<CClubTournamentRegistrationRequestInfo>& requests);
    std::vector<CClubTournamentRegistrationRequestInfo>
    getTournamentRegistrationRequests(uint32_t clubId, uint32_t tournamentId, bool includeReviewed);
    void applyTournamentRegistrationRequest(const CClubTournamentRegistrationRequestInfo& request);
    CClubTournamentRegistrationRequestInfo
    takeTournamentRegistrationRequest(uint32_t clubId, uint32_t tournamentId, uint32_t playerId);

    // Unions. A stored union keeps its removed mark: unlike a club it comes
    // back only through restoreUnion.
    void storeUnionInfo(const CClubUnionInfo& info);
    std::vector<CClubUnionInfo> getUnions();
    CClubUnionInfo getUnionInfo(uint32_t unionId);
    void markUnionRemoved(uint32_t unionId);
    bool restoreUnion(uint32_t unionId);
    int64_t getUnionBalance(uint32_t unionId, uint32_t moneyType);
    void setUnionBalance(uint32_t unionId, uint32_t moneyType, int64_t amount);
    int64_t getUnionJackpotBalance(uint32_t unionId);
    // The union keeps one jackpot amount whatever the money type.
    void setUnionJackpotBalance(uint32_t unionId, uint32_t moneyType, int64_t amount);
    // The player's role in the union's owner club and the union's maximum
    // role for members; 'X' for what is not cached.
    void getUnionRoles(uint32_t unionId, char& ownerClubRole, char& maxRole);
    void getClubUnionRoles(uint32_t clubId, char& ownerClubRole, char& maxRole);

    // Clubs' requests to join a union, keyed by club id.
    void storeUnionMembershipRequests(uint32_t unionId,
                                      const std::vector<CClubUnionMembershipRequestInfo>& requests);
    std::vector<CClubUnionMembershipRequestInfo> getUnionMembershipRequests(uint32_t unionId,
                                                                            bool includeReviewed);
    size_t countUnionMembershipRequests(uint32_t unionId, bool includeReviewed);
    void storeUnionMembershipRequest(const CClubUnionMembershipRequestInfo& request);
    CClubUnionMembershipRequestInfo takeUnionMembershipRequest(uint32_t unionId, uint32_t clubId);

    // A union's member clubs: copies of their own, apart from the club
    // entries; "localNow" is the server's time text that came with them.
    void storeUnionMembers(const hol::base::CStringUtf8& localNow, uint32_t unionId,
                           const std::vector<CClubInfo>& members);
    // The out text is left as it was when the union is not cached.
    std::vector<CClubInfo> getUnionMembers(uint32_t unionId, hol::base::CStringUtf8& localNow);
    std::vector<CClubInfo> getUnionMembers(uint32_t unionId);
    void storeUnionMember(uint32_t unionId, const CClubInfo& member);
    CClubInfo takeUnionMember(uint32_t unionId, uint32_t clubId);

    // Whom the player referred (keyed by the referred player) and who
    // referred the player (keyed by the referring player).
    void storeReferal(uint32_t playerId, const CReferalInfo& referal);
    void removeReferal(uint32_t playerId, const CReferalInfo& referal);
    void clearReferals(uint32_t playerId);
    ReferalMap getReferals(uint32_t playerId);
    void storeReferrer(uint32_t playerId, const CReferalInfo& referrer);
    void removeReferrer(uint32_t playerId, const CReferalInfo& referrer);
    void clearReferrers(uint32_t playerId);
    ReferalMap getReferrers(uint32_t playerId);

private:
    template <class Request> using RequestSlots = IdMap<IdMap<Request>>;

    struct ClubEntry
    {
        explicit ClubEntry(uint32_t clubId) { info.id = clubId; }

        CClubInfo info;
        // Left out of the club lists and of the union part of other clubs'
        // lists; the data stays.
        bool removed = false;
        IdMap<CClubTablePlayerInfoEx> members;
        IdMap<CClubMembershipRequestInfo> membershipRequests;
        // In the order stored or added; neither sorted nor freed of
        // duplicates, the sender decides.
        std::vector<uint32_t> tableIds;
        std::vector<uint32_t> unionTableIds;
        std::vector<uint32_t> tournamentIds;
        std::vector<uint32_t> unionTournamentIds;
        RequestSlots<CClubTableParticipationRequestInfo> tableParticipationRequests;
        RequestSlots<CClubTournamentRegistrationRequestInfo> tournamentRegistrationRequests;
    };

    struct UnionEntry
    {
        explicit UnionEntry(uint32_t unionId);

        CClubUnionInfo info;
        bool removed = false;
        hol::base::CStringUtf8 localNow;
        IdMap<CClubUnionMembershipRequestInfo> membershipRequests;
        IdMap<CClubInfo> members;
    };

    using IdList = std::vector<uint32_t> ClubEntry::*;

    // The caller holds the lock.
    ClubEntry& getOrCreateClubEntry(uint32_t clubId);
    UnionEntry& getOrCreateUnionEntry(uint32_t unionId);
    CClubTablePlayerInfoEx* findMember(uint32_t clubId, uint32_t playerId);

    std::vector<uint32_t> collectIds(uint32_t clubId, bool withUnion, IdList own, IdList shared);
    void storeIds(uint32_t clubId, IdList own, IdList shared, const std::vector<uint32_t>& ownIds,
                  const std::vector<uint32_t>& sharedIds);
    void addId(uint32_t clubId, uint32_t id, bool shared, IdList ownList, IdList sharedList);
    uint32_t removeIdFromClubs(uint32_t id, IdList own, IdList shared);
    int64_t getBalance(uint32_t clubId, BalanceList CClubInfo::*list, uint32_t moneyType);
    void setBalance(uint32_t clubId, BalanceList CClubInfo::*list, uint32_t moneyType, int64_t amount);
    void storeLink(IdMap<ReferalMap>& links, uint32_t playerId, uint32_t otherPlayerId,
                   const CReferalInfo& link);
    void removeLink(IdMap<ReferalMap>& links, uint32_t playerId, uint32_t otherPlayerId);
    void clearLinks(IdMap<ReferalMap>& links, uint32_t playerId);
    ReferalMap getLinks(const IdMap<ReferalMap>& links, uint32_t playerId);

    template <class Request>
    void storeRequestSlot(RequestSlots<Request> ClubEntry::*slots, uint32_t clubId, uint32_t slotId,
                          const std::vector<Request>& requests);
    template <class Request>
    std::vector<Request> getRequestSlot(RequestSlots<Request> ClubEntry::*slots, uint32_t clubId,
                                        uint32_t slotId, bool includeReviewed);
    template <class Request>
    void applyRequest(RequestSlots<Request> ClubEntry::*slots, const Request& request, uint32_t slotId);
    template <class Request>
    Request takeRequest(RequestSlots<Request> ClubEntry::*slots, uint32_t clubId, uint32_t slotId,
                        uint32_t playerId);

    hol::base::system::CMutex m_mutex;
    CNotificationQueue& m_notifications;
    IdMap<ClubEntry> m_clubs;
    IdMap<UnionEntry> m_unions;
    IdMap<uint32_t> m_tablePaymentClubs;
    IdMap<uint32_t> m_tournamentPaymentClubs;
    IdMap<ReferalMap> m_referals;
    IdMap<ReferalMap> m_referrers;
};

} // namespace Zavez::cdm
