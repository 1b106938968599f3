#pragma once

#include <cstdint>

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One feature of a club (its level), with expiry and the limits and rights
// of the level.
class CClubFeatureInfo : public wire::CFieldRecord<CClubFeatureInfo>
{
public:
    static constexpr char kUnknown = 'X';
    static constexpr char kLevel = 'L';

    unsigned int clb = 0;
    char FT = kUnknown;
    bool on = false;
    hol::base::CStringUtf8 exp = zeroDateTime();
    unsigned int expc = 0;   // expiration count
    unsigned int lvl = 0;    // the level value
    unsigned int lcmmgr = 0; // most club managers at this level
    unsigned int lcmmbr = 0; // most club members at this level
    bool latcu = false;      // the level may create unions
    bool latju = false;      // the level may join unions

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.clb, wire::u32);
        sink(self.FT, wire::letter);
        sink(self.on, wire::boolean);
        sink(self.exp, wire::text);
        sink(self.expc, wire::u32);
        sink(self.lvl, wire::u32);
        sink(self.lcmmgr, wire::u32);
        sink(self.lcmmbr, wire::u32);
        sink(self.latcu, wire::boolean);
        sink(self.latju, wire::boolean);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class name and the frame.
    virtual hol::base::CStringUtf8 fieldText() const;
};

} // namespace Zavez
