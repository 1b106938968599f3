#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A player's request to register in a club tournament, with the club's
// decision once taken.
class CClubTournamentRegistrationRequestInfo
    : public wire::CFieldRecord<CClubTournamentRegistrationRequestInfo>
{
public:
    unsigned int id = 0;
    unsigned int clubId = 0;
    unsigned int tournamentId = 0; // travels, but the text leaves it out
    unsigned int playerId = 0;
    // The player's entry in a multi-entry tournament; only its low byte travels.
    unsigned long long playerEntryIdx = 0;
    bool reviewed = false;
    bool accepted = false;
    hol::base::CStringUtf8 requestTimestamp;
    hol::base::CStringUtf8 decisionTimestamp;
    hol::base::CStringUtf8 playerNick;
    unsigned int playerAvatarId = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.clubId, wire::u32);
        sink(self.tournamentId, wire::u32);
        sink(self.playerId, wire::u32);
        sink(self.playerEntryIdx, wire::u8);
        sink(self.reviewed, wire::boolean);
        sink(self.accepted, wire::boolean);
        sink(self.requestTimestamp, wire::text);
        sink(self.decisionTimestamp, wire::text);
        sink(self.playerNick, wire::text);
        sink(self.playerAvatarId, wire::u32);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
