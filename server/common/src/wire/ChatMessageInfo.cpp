#include "wire/ChatMessageInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CChatMessageInfo::toString(uint32_t) const
{
    // messageType prints before message, unlike the wire order.
    wire::CRecordText t;
    t("CChatMessageInfo( ")
        .num("level=", level)
        .text(", creationTime=", creationTime)
        .num(", authorId=", authorId)
        .text(", author=", author)
        .num(", messageType=", messageType)
        .text(", message=", message)
        .text(", m-color=", mColor)(")");
    return t.take();
}

} // namespace Zavez
