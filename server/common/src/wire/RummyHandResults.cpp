#include "wire/RummyHandResults.h"

#include "wire/RecordText.h"

namespace Zavez
{

CRummyHandResults::SeatResult CRummyHandResults::getSeatResult(unsigned long long seat) const
{
    const auto found = results.find(seat);
    return found == results.end() ? SeatResult() : found->second;
}

void CRummyHandResults::setSeatResult(unsigned long long seat, int32_t score, int32_t won, Funds funds,
                                      int32_t type)
{
    SeatResult& result = results[seat];
    result.score = score;
    result.won = won;
    result.funds = funds;
    result.type = type;
    result.lostBatch = false;
}

hol::base::CStringUtf8 CRummyHandResults::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CRummyHandResults( handNumber=", handNumber);
    for (const auto& entry : results)
    {
        const SeatResult& result = entry.second;
        t.num(", [seat=", entry.first)
            .num(", type=", result.type)
            .num(", score=", result.score)
            .num(", won=", result.won)
            .num(", funds=", result.funds)
            .digit(", lostBatch=", result.lostBatch)("]");
    }
    t(" )");
    return t.take();
}

} // namespace Zavez
