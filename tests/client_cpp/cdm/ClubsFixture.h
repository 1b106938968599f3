#pragma once

#include "cdm/Clubs.h"
#include "cdm/Notification.h"
#include "cdm/NotificationType.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

namespace zavez::test
{

// One queued notification as the clubs cache raised it: its kind and its
// "objectId" (0 when it carries no parameter at all).
struct SRaised
{
    uint32_t kind;
    uint32_t objectId;

    bool operator==(const SRaised& other) const { return kind == other.kind && objectId == other.objectId; }
};

inline std::ostream& operator<<(std::ostream& out, const SRaised& raised)
{
    return out << "{" << raised.kind << ", " << raised.objectId << "}";
}

// Takes everything queued so far. A notification without an object id must
// carry no parameter at all.
inline std::vector<SRaised> drain(Zavez::cdm::CNotificationQueue& queue)
{
    std::vector<SRaised> raised;
    while (Zavez::cdm::CNotification* popped = queue.pop())
    {
        std::unique_ptr<Zavez::cdm::CNotification> owned(popped);
        const uint32_t objectId = owned->getObjectId();
        if (objectId == 0 && !owned->params.empty())
            raised.push_back({owned->kind, 0xffffffffu});
        else
            raised.push_back({owned->kind, objectId});
    }
    return raised;
}

// What the end of a login raises for a club that held anything, in order.
inline std::vector<SRaised> clubResetKinds(uint32_t clubId)
{
    using namespace Zavez::cdm;
    return {{ntClubLobbyUpdated, clubId},
            {ntClubMembersUpdated, clubId},
            {ntClubMembershipRequestsUpdated, clubId},
            {ntClubTablesUpdated, clubId},
            {ntClubTableParticipationRequestsUpdated, clubId},
            {ntClubTournamentsUpdated, clubId},
            {ntClubTournamentRegistrationRequestsUpdated, clubId}};
}

inline Zavez::CClubInfo clubRecord(uint32_t id, char role = 'X', uint32_t unionId = 0)
{
    Zavez::CClubInfo club;
    club.id = id;
    club.playerRole = role;
    club.unionId = unionId;
    return club;
}

inline Zavez::CClubTablePlayerInfoEx memberRecord(uint32_t playerId, char role = 'X', uint32_t agentId = 0,
                                                  const char* agentNick = "")
{
    Zavez::CClubTablePlayerInfoEx member;
    member.playerId = playerId;
    member.clubPlayerRole = static_cast<uint8_t>(role);
    member.clubAgentPlayerId = agentId;
    member.clubAgentPlayerNick = agentNick;
    return member;
}

// The ids a field of the records holds, sorted: the caches' maps have no
// order of their own.
template <class Record, class Field>
std::vector<uint32_t> sortedIds(const std::vector<Record>& records, Field field)
{
    std::vector<uint32_t> ids;
    for (const Record& record : records)
        ids.push_back(record.*field);
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline std::vector<uint32_t> sorted(std::vector<uint32_t> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A clubs cache over its own notification queue.
struct CClubsFixture
{
    Zavez::cdm::CNotificationQueue queue;
    Zavez::cdm::CClubs clubs{queue};
};

} // namespace zavez::test
