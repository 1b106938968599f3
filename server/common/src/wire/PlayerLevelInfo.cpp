#include "wire/PlayerLevelInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CPlayerLevelInfo::toString(uint32_t) const
{
    // The name prints third and the flags last, unlike the wire order.
    wire::CRecordText t;
    t.num("CPlayerLevelInfo( id = ", id)
        .num(", order=", order)
        .text(", name = ", name)
        .num(", minCashAmount = ", minCashAmount)
        .digit(", allowUseChat = ", allowUseChat())
        .digit(", allowChangeChatColor = ", allowChangeChatColor())
        .digit(", allowChangeAvatar = ", allowChangeAvatar())(" )");
    return t.take();
}

} // namespace Zavez
