#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One line of lobby statistics: tables, players and countries for a pair of
// codes.
class CLobbyStatDetail : public wire::CFieldRecord<CLobbyStatDetail>
{
public:
    int dt = 0;
    int mt = 'P'; // money type letter
    unsigned int n_tables = 0;
    unsigned int n_players = 0;
    unsigned int n_countries = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.dt, wire::i8);
        sink(self.mt, wire::letter);
        sink(self.n_tables, wire::u32);
        sink(self.n_players, wire::u32);
        sink(self.n_countries, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class name and the frame.
    virtual hol::base::CStringUtf8 fieldsToString() const;
};

} // namespace Zavez
