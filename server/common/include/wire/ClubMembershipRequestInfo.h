#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A player's request to join a club, possibly through one of the club's
// agents, with the club's decision once taken.
class CClubMembershipRequestInfo : public wire::CFieldRecord<CClubMembershipRequestInfo>
{
public:
    unsigned int id = 0;
    unsigned int clubId = 0;
    unsigned int playerId = 0; // the applicant
    bool reviewed = false;
    bool accepted = false;
    hol::base::CStringUtf8 requestTimestamp;
    hol::base::CStringUtf8 decisionTimestamp;
    hol::base::CStringUtf8 comment;
    hol::base::CStringUtf8 requestText; // the applicant's message
    unsigned int agentPlayerId = 0;     // 0: no agent
    hol::base::CStringUtf8 playerNick;
    unsigned int playerAvatarId = 0;
    hol::base::CStringUtf8 agentNick;
    unsigned int agentAvatarId = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.clubId, wire::u32);
        sink(self.playerId, wire::u32);
        sink(self.reviewed, wire::boolean);
        sink(self.accepted, wire::boolean);
        sink(self.requestTimestamp, wire::text);
        sink(self.decisionTimestamp, wire::text);
        sink(self.comment, wire::text);
        sink(self.requestText, wire::text);
        sink(self.agentPlayerId, wire::u32);
        sink(self.playerNick, wire::text);
        sink(self.playerAvatarId, wire::u32);
        sink(self.agentNick, wire::text);
        sink(self.agentAvatarId, wire::u32);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
