#pragma once

#include <cstdint>

#include "cards/CardsSet.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// One player's part in a finished game.
class CParticipationInfo : public ISerializable
{
public:
    unsigned int plId = 0;
    unsigned long long plEntryIdx = 0;
    long long bet = 0;
    long long pot = 0;
    CCardsSet cards;
    bool isOut = false;
    unsigned long long outRnd = 0;
    bool isWin = false;
    // Thousandths.
    long long rake = 0;
    long long ratePoints = 0;
    long long lastCashAmount = 0;
    bool lastCashValid = false;
    long long firstCashAmount = 0;
    bool cardsShown = false;
    bool isAway = false;
    bool isSB = false;
    bool isBB = false;
    int scorePoints = 0;
    int wonPoints = 0;
    int totalPoints = 0;
    unsigned int loginSessionId = 0;
    long long extras = 0;
    long long jackpotFeeFromWinningAmount = 0;
    long long governmentFee = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.plId, wire::u32);
        sink(self.plEntryIdx, wire::u8);
        sink(self.bet, wire::c64);
        sink(self.pot, wire::c64);
        sink(self.isOut, wire::boolean);
        sink(self.isWin, wire::boolean);
        sink(self.outRnd, wire::u8);
        sink(self.rake, wire::c64);
        sink(self.ratePoints, wire::c64);
        sink(self.cards, wire::record);
        sink(self.lastCashAmount, wire::c64);
        sink(self.lastCashValid, wire::boolean);
        sink(self.firstCashAmount, wire::c64);
        sink(self.cardsShown, wire::boolean);
        sink(self.isAway, wire::boolean);
        sink(self.isSB, wire::boolean);
        sink(self.isBB, wire::boolean);
        sink(self.scorePoints, wire::vi32);
        sink(self.wonPoints, wire::vi32);
        sink(self.totalPoints, wire::vi32);
        sink(self.loginSessionId, wire::u32);
        sink(self.extras, wire::c64);
        sink(self.jackpotFeeFromWinningAmount, wire::c64, wire::from(189), 0);
        sink(self.governmentFee, wire::c64, wire::from(200), 0);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
