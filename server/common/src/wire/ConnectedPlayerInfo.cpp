#include "wire/ConnectedPlayerInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CConnectedPlayerInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CConnectedPlayerInfo( ").num("id=", id).text(", nick=", nick).text(", ip=", ip)(" )");
    return t.take();
}

} // namespace Zavez
