#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One country of the room's country list.
class CCountryInfo : public wire::CFieldRecord<CCountryInfo>
{
public:
    unsigned int id = 0;
    hol::base::CStringUtf8 isoCode; // the country cache also finds it by this code
    hol::base::CStringUtf8 phoneFormat;
    hol::base::CStringUtf8 name;
    bool registrationEnabled = false;
    bool loginEnabled = false;
    unsigned int minAgeToPlay = 18;
    unsigned int dialCode = 0;
    // Kept for the record's owner: copied, never written, read or printed.
    hol::base::CStringUtf8 localData;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.isoCode, wire::text);
        sink(self.phoneFormat, wire::text);
        sink(self.name, wire::text);
        sink(self.registrationEnabled, wire::boolean);
        sink(self.loginEnabled, wire::boolean);
        sink(self.minAgeToPlay, wire::u32);
        sink(self.dialCode, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
