#include "wire/PlayerGroupAssignment.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CPlayerGroupAssignment::toString(uint32_t) const
{
    CStringUtf8 text("CPlayerGroupAssignment( ");
    text += fieldsToString();
    text.append(" )");
    return text;
}

CStringUtf8 CPlayerGroupAssignment::fieldsToString() const
{
    wire::CRecordText t;
    t.num("playerId=", playerId)
        .num(" objectId=", objectId)
        .digit(" canObserve=", canObserve)
        .digit(" canPlay=", canPlay);
    return t.take();
}

} // namespace Zavez
