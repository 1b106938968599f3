#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// The assignment of a tournament to a group activity; passed between
// servers, the client only carries it.
class CTournamentGroupActivityAssignementInfo
    : public wire::CFieldRecord<CTournamentGroupActivityAssignementInfo>
{
public:
    unsigned int id = 0;
    unsigned int tournamentId = 0;
    unsigned int groupActivityId = 0;
    bool archived = false;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.tournamentId, wire::u32);
        sink(self.groupActivityId, wire::u32);
        sink(self.archived, wire::boolean);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    bool operator==(const CTournamentGroupActivityAssignementInfo& other) const
    {
        return id == other.id && tournamentId == other.tournamentId &&
               groupActivityId == other.groupActivityId && archived == other.archived;
    }
    bool operator!=(const CTournamentGroupActivityAssignementInfo& other) const { return !(*this == other); }
};

} // namespace Zavez
