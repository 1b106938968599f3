#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One tournament of the player's tournament history.
class CHistoryPlayerInTournamentRec : public wire::CFieldRecord<CHistoryPlayerInTournamentRec>
{
public:
    unsigned int tournamentId = 0;
    hol::base::CStringUtf8 startDate;
    hol::base::CStringUtf8 tournamentName;
    int tournamentType = -1;
    int moneyType = '_'; // of the buy-in and the main prize
    Funds totalBuyIn = 0;
    Funds mainPrizeAmount = 0;
    int secondPrizeMoneyType = '_';
    Funds secondPrizeAmount = 0;
    int placeFrom = -1;
    int placeTo = -1;
    bool isTicket = false;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tournamentId, wire::u32);
        sink(self.startDate, wire::text);
        sink(self.tournamentName, wire::text);
        sink(self.tournamentType, wire::letter);
        sink(self.moneyType, wire::letter);
        sink(self.totalBuyIn, wire::c64);
        sink(self.mainPrizeAmount, wire::c64);
        sink(self.secondPrizeMoneyType, wire::letter);
        sink(self.secondPrizeAmount, wire::c64);
        sink(self.placeFrom, wire::i32);
        sink(self.placeTo, wire::i32);
        sink(self.isTicket, wire::boolean);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
