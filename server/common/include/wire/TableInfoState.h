#pragma once

#include <cstdint>

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/RecordFields.h"
#include "wire/TableInfoBase.h"

namespace Zavez
{

// What changes while a table runs. Travels inside the combined table record
// and alone, as vectors of table states in state-only updates.
class CTableInfoState : public virtual CTableInfoBase
{
public:
    // Amounts are minor units of the table's money type.
    unsigned long long plrs = 0;
    long long minCash = 0;
    long long maxCash = 0;
    long long avgCash = 0;
    bool chDisabled = false;
    bool paused = false;
    bool adminPaused = false;
    // Hands per hour (text label "H/hr").
    unsigned int hhr = 0;
    long long avgPot = 0;
    unsigned int numAwaitingPlrs = 0;
    unsigned int gameServerId = 0;
    bool doneAutoResumeByNumPlayers = false;
    bool doneManualResume = false;
    // When the table was last resumed (UTC); the play-time limit counts from it.
    hol::base::CStringUtf8 resumeStamp = zeroDateTime();
    long long rummyPrizePool = 0;
    int tableState = 0;
    unsigned int numRemainingBatch = 0;

    // The state fields in wire order, without the table id.
    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.plrs, wire::u8);
        sink(self.minCash, wire::c64);
        sink(self.maxCash, wire::c64);
        sink(self.avgCash, wire::c64);
        sink(self.chDisabled, wire::boolean);
        sink(self.paused, wire::boolean);
        sink(self.adminPaused, wire::boolean);
        sink(self.hhr, wire::u8);
        sink(self.avgPot, wire::c64);
        sink(self.numAwaitingPlrs, wire::u32);
        sink(self.gameServerId, wire::u32);
        sink(self.doneAutoResumeByNumPlayers, wire::boolean);
        sink(self.doneManualResume, wire::boolean);
        sink(self.resumeStamp, wire::text);
        sink(self.rummyPrizePool, wire::c64);
        sink(self.tableState, wire::u8, wire::from(187), 0);
        sink(self.numRemainingBatch, wire::u8, wire::from(187), 0);
    }

    void writeFields(COutStream& stream) const { wire::writeFields(*this, stream); }
    void readFields(CInStream& stream) { wire::readFields(*this, stream); }
    uint64_t fieldsSize(uint32_t protocolVersion) const { return wire::fieldsSize(*this, protocolVersion); }
    hol::base::CStringUtf8 fieldsToString(uint32_t protocolVersion) const;

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
