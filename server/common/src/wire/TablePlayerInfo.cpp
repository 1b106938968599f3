#include "wire/TablePlayerInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CTablePlayerInfo::toString(uint32_t) const
{
    CStringUtf8 text("CTablePlayerInfo( ");
    text += fieldsToString();
    text.append(" )");
    return text;
}

CStringUtf8 CTablePlayerInfo::fieldsToString() const
{
    // entryCnt and extraEntryIdx print after leavedEntriesMask, unlike the
    // wire order.
    wire::CRecordText t;
    t.num("playerId=", playerId)
        .text(", playerNick=", playerNick)
        .num(", cash=", cash)
        .num(", playerRate=", playerRate)
        .num(", playerAvatar=", playerAvatar)
        .num(", playerLevel=", playerLevel)
        .trueFalse(", pro=", pro)
        .num(", proColor=", proColor)
        .text(", displayName=", displayName)
        .num(", playerCountryId=", playerCountryId)
        .trueFalse(", bounty=", bounty)
        .num(", bntyKnockoutReward=", bntyKnockoutReward)
        .num(", playerEntryIdx=", playerEntryIdx)
        .num(", entryState=", entryState)
        .num(", leavedEntriesMask=", leavedEntriesMask)
        .num(", entryCnt=", entryCnt)
        .num(", extraEntryIdx=", extraEntryIdx)
        .num(", seatIdx=", seatIdx)
        .trueFalse(", isSeatReserved=", isSeatReserved)
        .text(", playerName=", playerName)
        .text(", playerFamilyName=", playerFamilyName)
        .text(", tag2=", tag2)
        .text(", lastPlayerActivity=", lastPlayerActivity)
        .digit(", is-rabbit-hunting-purchased=", isRabbitHuntingPurchased);
    return t.take();
}

} // namespace Zavez
