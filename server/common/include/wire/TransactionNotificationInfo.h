#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One transaction announced to the player.
class CTransactionNotificationInfo : public wire::CFieldRecord<CTransactionNotificationInfo>
{
public:
    int transactionType = 0;
    unsigned int playerId = 0;
    Funds amount = 0;
    hol::base::CStringUtf8 createdStamp;
    unsigned int paramTableId = 0;      // 0: none
    unsigned int paramTournamentId = 0; // 0: none

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.transactionType, wire::i32);
        sink(self.playerId, wire::u32);
        sink(self.amount, wire::c64);
        sink(self.createdStamp, wire::text);
        sink(self.paramTableId, wire::u32);
        sink(self.paramTournamentId, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
