#include "wire/ClubUnionFinancialHistoryInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubUnionFinancialHistoryInfo::toString(uint32_t) const
{
    using wire::EValueText;
    wire::CRecordText t;
    t("CClubFinancialHistoryInfo( ")
        .text("transactionStamp=", transactionStamp)
        .num(", amount=", amount)
        .key(", moneyType=", EValueText::MoneyType, moneyType)
        .key(", transactionType=", EValueText::MoneyTransactionType, transactionType)
        .num(", transactionSubtype=", transactionSubtype)
        .num(", toClubId=", toClubId)
        .text(", toClubName=", toClubName)
        .num(", initPlayerId=", initPlayerId)
        .text(", initPlayerNick=", initPlayerNick)
        .num(", initPlayerAvatarId=", initPlayerAvatarId)
        .text(", initPlayerDisplayName=", initPlayerDisplayName);
    return t.take();
}

} // namespace Zavez
