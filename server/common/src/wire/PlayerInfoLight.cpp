#include "wire/PlayerInfoLight.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CPlayerInfoLight::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CPlayerInfoLight( id=", id).num(", avatar=", avatar).text(", nick=", nick)(" )");
    return t.take();
}

} // namespace Zavez
