#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// One player's share of a jackpot.
class CPersonalJackpot : public ISerializable
{
public:
    unsigned int playerId = 0;
    unsigned long long playerEntryIdx = 0;
    hol::base::CStringUtf8 playerNickOrDisplayName;
    long long amount = 0;
    unsigned int jackpotBankId = 0;
    // Letter codes; '_' unset.
    int jackpotType = '_';
    int jackpotMoneyType = '_';
    int jackpotPlayerType = '_';
    hol::base::CStringUtf8 combination;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.playerEntryIdx, wire::u8);
        sink(self.playerNickOrDisplayName, wire::text);
        sink(self.amount, wire::c64);
        sink(self.jackpotBankId, wire::u32);
        sink(self.jackpotType, wire::letter);
        sink(self.jackpotMoneyType, wire::letter);
        sink(self.jackpotPlayerType, wire::letter);
        sink(self.combination, wire::text);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
