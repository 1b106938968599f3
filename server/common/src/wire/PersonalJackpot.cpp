#include "wire/PersonalJackpot.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CPersonalJackpot::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CPersonalJackpot( playerId=", playerId)
        .num(", playerEntryIdx=", playerEntryIdx)
        .text(", playerNickOrDisplayName=", playerNickOrDisplayName)
        .funds(", amount=", amount, -1)
        .num(", jackpotBankId=", jackpotBankId)
        .letter(", jackpotType=", jackpotType)
        .letter(", jackpotMoneyType=", jackpotMoneyType)
        .letter(", jackpotPlayerType=", jackpotPlayerType)
        .text(", combination=", combination)(" )");
    return t.take();
}

} // namespace Zavez
