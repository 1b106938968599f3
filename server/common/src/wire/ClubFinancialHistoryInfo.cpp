#include "wire/ClubFinancialHistoryInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubFinancialHistoryInfo::toString(uint32_t) const
{
    using wire::EValueText;
    wire::CRecordText t;
    t("CClubFinancialHistoryInfo( ")
        .text("transactionStamp=", transactionStamp)
        .num(", amount=", amount)
        .num(", commission=", commission)
        .key(", moneyType=", EValueText::MoneyType, moneyType)
        .key(", transactionType=", EValueText::MoneyTransactionType, transactionType)
        .num(", transactionSubtype=", transactionSubtype)
        .letter(", transferOption=", transferOption)
        .num(", fromPlayerId=", fromPlayerId)
        .text(", fromPlayerNick=", fromPlayerNick)
        .num(", fromPlayerAvatarId=", fromPlayerAvatarId)
        .text(", fromPlayerDisplayName=", fromPlayerDisplayName)
        .num(", toPlayerId=", toPlayerId)
        .text(", toPlayerNick=", toPlayerNick)
        .num(", toPlayerAvatarId=", toPlayerAvatarId)
        .text(", toPlayerDisplayName=", toPlayerDisplayName)
        .num(", initPlayerId=", initPlayerId)
        .text(", initPlayerNick=", initPlayerNick)
        .num(", initPlayerAvatarId=", initPlayerAvatarId)
        .text(", initPlayerDisplayName=", initPlayerDisplayName);
    return t.take();
}

} // namespace Zavez
