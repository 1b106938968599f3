#pragma once

// The report of a finished game for an external system: rake figures, the
// game's cards and one entry per participating player.

#include <cstdint>
#include <vector>

#include "cards/CardsSet.h"
#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

class CParticipationInfo;

class CGameDoneCallbackParticipation : public wire::CFieldRecord<CGameDoneCallbackParticipation>
{
public:
    uint32_t playerId = 0;
    hol::base::CStringUtf8 externalId;         // the player's id in the external system
    hol::base::CStringUtf8 externalSystemCode; // that system's code
    long long bet = 0;
    long long pot = 0;
    long long rake = 0;
    bool isOut = false;
    unsigned long long outRound = 0;
    bool isWin = false;
    CCardsSet highComb; // the player's best combination
    bool isAway = false;
    bool isSB = false;
    bool isBB = false;
    CCardsSet cards;
    long long shb = 0; // cash at the start of the hand
    long long she = 0; // cash at the end of the hand

    // Takes the player's part from a game participation; externalId,
    // externalSystemCode and highComb keep their values.
    void fillFrom(const CParticipationInfo& participation);

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.externalId, wire::text);
        sink(self.externalSystemCode, wire::text);
        sink(self.bet, wire::c64);
        sink(self.pot, wire::c64);
        sink(self.rake, wire::c64);
        sink(self.isOut, wire::boolean);
        sink(self.outRound, wire::u8);
        sink(self.isWin, wire::boolean);
        sink(self.highComb, wire::record);
        sink(self.isAway, wire::boolean);
        sink(self.isSB, wire::boolean);
        sink(self.isBB, wire::boolean);
        sink(self.cards, wire::record);
        sink(self.shb, wire::c64);
        sink(self.she, wire::c64);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

class CGameDoneCallback : public wire::CFieldRecord<CGameDoneCallback>
{
public:
    uint32_t gameId = 0;
    uint32_t tableId = 0;
    uint32_t tournamentId = 0; // 0 for a cash game
    long long totalRake = 0;
    hol::base::CStringUtf8 gameStart;
    hol::base::CStringUtf8 gameEnd;
    CCardsSet cards;
    CCardsSet secondCards;
    double rakePart = 0;
    long long rakeCap = 0;
    // At most 127: the count travels as one signed byte. The writer refuses
    // more, the reader a count byte of 0x80 or above.
    std::vector<CGameDoneCallbackParticipation> participations;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.gameId, wire::u32);
        sink(self.tableId, wire::u32);
        sink(self.tournamentId, wire::u32);
        sink(self.totalRake, wire::c64);
        sink(self.gameStart, wire::text);
        sink(self.gameEnd, wire::text);
        sink(self.cards, wire::record);
        sink(self.secondCards, wire::record);
        sink(self.rakePart, wire::f64);
        sink(self.rakeCap, wire::c64);
        sink(self.participations, wire::vectorOf<wire::I8Form, wire::CRecordForm>);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
