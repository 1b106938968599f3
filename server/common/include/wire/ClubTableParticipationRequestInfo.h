#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// A player's request to sit at a club table with a buy-in, with the club's
// decision once taken.
class CClubTableParticipationRequestInfo : public wire::CFieldRecord<CClubTableParticipationRequestInfo>
{
public:
    unsigned int id = 0;
    unsigned int clubId = 0;
    // Not on the wire and not in the text: a request list names its table
    // once, in the message, and the receiver sets it here.
    unsigned int tableId = 0;
    unsigned int playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    hol::base::CStringUtf8 requestTimestamp;
    hol::base::CStringUtf8 decisionTimestamp;
    Funds buyIn = 0; // what the player wants to bring to the table
    hol::base::CStringUtf8 playerNick;
    unsigned int playerAvatarId = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.clubId, wire::u32);
        sink(self.playerId, wire::u32);
        sink(self.reviewed, wire::boolean);
        sink(self.accepted, wire::boolean);
        sink(self.requestTimestamp, wire::text);
        sink(self.decisionTimestamp, wire::text);
        sink(self.buyIn, wire::c64);
        sink(self.playerNick, wire::text);
        sink(self.playerAvatarId, wire::u32);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
