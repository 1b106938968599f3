#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A club's invitation to a player, with the player's decision once taken.
class CClubMembershipInviteInfo : public wire::CFieldRecord<CClubMembershipInviteInfo>
{
public:
    unsigned int id = 0;
    unsigned int clubId = 0;
    unsigned int playerId = 0; // the invited player
    bool reviewed = false;     // a decision was taken
    bool accepted = false;     // the decision was yes
    hol::base::CStringUtf8 comment;
    hol::base::CStringUtf8 inviteTimestamp;
    hol::base::CStringUtf8 decisionTimestamp;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.clubId, wire::u32);
        sink(self.playerId, wire::u32);
        sink(self.reviewed, wire::boolean);
        sink(self.accepted, wire::boolean);
        sink(self.comment, wire::text);
        sink(self.inviteTimestamp, wire::text);
        sink(self.decisionTimestamp, wire::text);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
