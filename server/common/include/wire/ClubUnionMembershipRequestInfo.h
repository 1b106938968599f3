#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A club's request to join a union of clubs, with the union's decision once
// taken.
class CClubUnionMembershipRequestInfo : public wire::CFieldRecord<CClubUnionMembershipRequestInfo>
{
public:
    unsigned int id = 0;
    // Not on the wire and not in the text: the union travels once, in the
    // message that carries the requests, and the receiver files each request
    // under it.
    unsigned int unionId = 0;
    unsigned int clubId = 0; // the applying club
    unsigned int playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    hol::base::CStringUtf8 requestTimestamp;
    hol::base::CStringUtf8 decisionTimestamp;
    hol::base::CStringUtf8 comment;
    hol::base::CStringUtf8 requestText;
    hol::base::CStringUtf8 clubName;
    unsigned int clubAvatarId = 0;
    unsigned int clubSearchId = 0; // the club's searchId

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
        sink(self.clubName, wire::text);
        sink(self.clubAvatarId, wire::u32);
        sink(self.clubSearchId, wire::u32);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
