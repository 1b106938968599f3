#include "wire/HistoryPlayerInTournamentRec.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CHistoryPlayerInTournamentRec::toString(uint32_t) const
{
    // Every label is followed by a comma, the last one too.
    wire::CRecordText t;
    t.num("CHistoryPlayerInTournamentRec(tournamentId=", tournamentId)
        .text(",startDate=", startDate)
        .text(",tournamentName=", tournamentName)
        .num(",tournamentType=", tournamentType)
        .num(",moneyType=", moneyType)
        .num(",totalBuyIn=", totalBuyIn)
        .num(",mainPrizeAmount=", mainPrizeAmount)
        .num(",secondPrizeMoneyType=", secondPrizeMoneyType)
        .num(",secondPrizeAmount=", secondPrizeAmount)
        .num(",placeFrom=", placeFrom)
        .num(",placeTo=", placeTo)
        .digit(",isTicket=", isTicket)(",)");
    return t.take();
}

} // namespace Zavez
