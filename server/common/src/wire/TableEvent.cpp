#include "wire/TableEvent.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTableEvent::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CTableEvent( tableId=", tableId)
        .num(", playerEntryIdx=", playerEntryIdx)
        .num(", eventType=", eventType)
        .text(", text=", text)(" )");
    return t.take();
}

} // namespace Zavez
