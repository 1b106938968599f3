#include "wire/PlayerOptionInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CPlayerOptionInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.text("CPlayerOptionInfo( key=", key).text(", value=", value)(" )");
    return t.take();
}

} // namespace Zavez
