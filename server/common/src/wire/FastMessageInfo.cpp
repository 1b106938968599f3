#include "wire/FastMessageInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CFastMessageInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CFastMessageInfo( id = ", id)
        .text(", message_name = ", message_name)
        .text(", translated_name = ", translated_name)(" )");
    return t.take();
}

} // namespace Zavez
