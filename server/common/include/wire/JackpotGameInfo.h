#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// The jackpot amounts of one finished game at one table.
class CJackpotGameInfo : public wire::CFieldRecord<CJackpotGameInfo>
{
public:
    unsigned int tableId = 0;
    unsigned int gameId = 0;
    Funds jpp = 0;
    Funds jrp = 0;

    // A new game: its ids, no amounts yet.
    void reset(unsigned int newTableId, unsigned int newGameId)
    {
        tableId = newTableId;
        gameId = newGameId;
        jpp = 0;
        jrp = 0;
    }
    bool hasJackpotAmounts() const { return jpp > 0 || jrp > 0; }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.gameId, wire::u32);
        sink(self.jpp, wire::c64);
        sink(self.jrp, wire::c64);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
