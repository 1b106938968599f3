#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// The text of a name for one skin and one language.
class CNameTranslation : public wire::CFieldRecord<CNameTranslation>
{
public:
    hol::base::CStringUtf8 skin;
    hol::base::CStringUtf8 lang;
    hol::base::CStringUtf8 text;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.skin, wire::text);
        sink(self.lang, wire::text);
        sink(self.text, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
