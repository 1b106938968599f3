#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{

// The extended tournament record as servers exchange it to rebuild their
// tournament caches: four more texts after the extended fields.
class CInterserverTournamentsCacheTournamentInfoEx : public CTournamentInfoEx
{
public:
    hol::base::CStringUtf8 originalStartDate;
    hol::base::CStringUtf8 originalCreatedStamp;
    hol::base::CStringUtf8 originalStartedStamp;
    hol::base::CStringUtf8 originalEndedStamp;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        CTournamentInfoEx::walkFields(self, sink);
        if (self.updateKind == kUnchanged)
            return;
        sink(self.originalStartDate, wire::text);
        sink(self.originalCreatedStamp, wire::text);
        sink(self.originalStartedStamp, wire::text);
        sink(self.originalEndedStamp, wire::text);
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 fieldsToString() const override;

    // The extended equality and the four texts; not a change detector.
    bool operator==(const CInterserverTournamentsCacheTournamentInfoEx& other) const;
    bool operator!=(const CInterserverTournamentsCacheTournamentInfoEx& other) const
    {
        return !(*this == other);
    }
};

} // namespace Zavez
