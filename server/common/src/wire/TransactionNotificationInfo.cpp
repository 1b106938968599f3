#include "wire/TransactionNotificationInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTransactionNotificationInfo::toString(uint32_t) const
{
    // Items separated by blanks, not commas.
    wire::CRecordText t;
    t.num("CTransactionNotificationInfo( transactionType=", transactionType)
        .num(" playerId=", playerId)
        .num(" amount=", amount)
        .text(" createdStamp=", createdStamp)
        .num(" paramTableId=", paramTableId)
        .num(" paramTournamentId=", paramTournamentId)(")");
    return t.take();
}

} // namespace Zavez
