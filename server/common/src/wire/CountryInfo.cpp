#include "wire/CountryInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CCountryInfo::toString(uint32_t) const
{
    // The name prints before the codes, unlike the wire order.
    wire::CRecordText t;
    t.num("CCountryInfo( id = ", id)
        .text(", name = ", name)
        .text(", isoCode = ", isoCode)
        .text(", phoneFormat = ", phoneFormat)
        .digit(", registrationEnabled = ", registrationEnabled)
        .digit(", loginEnabled = ", loginEnabled)
        .num(", minAgeToPlay = ", minAgeToPlay)
        .num(", dialCode = ", dialCode)(" )");
    return t.take();
}

} // namespace Zavez
