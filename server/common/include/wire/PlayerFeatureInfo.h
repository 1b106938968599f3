#pragma once

#include <cstdint>

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One feature switched on for a player (rabbit hunting, ...), with its
// expiry, icon and parameter.
class CPlayerFeatureInfo : public wire::CFieldRecord<CPlayerFeatureInfo>
{
public:
    static constexpr char kUnknown = 'X';
    static constexpr char kRabbitHunting = 'R';

    unsigned int plr = 0;
    char FT = kUnknown;
    bool on = false;
    hol::base::CStringUtf8 exp = zeroDateTime();
    unsigned int expc = 0; // expiration count
    hol::base::CStringUtf8 icon;
    unsigned int param = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.plr, wire::u32);
        sink(self.FT, wire::letter);
        sink(self.on, wire::boolean);
        sink(self.exp, wire::text);
        sink(self.expc, wire::u32);
        sink(self.icon, wire::text);
        sink(self.param, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class name and the frame.
    virtual hol::base::CStringUtf8 fieldText() const;
};

} // namespace Zavez
