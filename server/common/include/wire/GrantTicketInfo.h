#pragma once

#include <cstdint>

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// A tournament ticket granted to the player.
class CGrantTicketInfo : public wire::CFieldRecord<CGrantTicketInfo>
{
public:
    static constexpr int kActive = 'A';
    static constexpr int kExpired = 'E';

    unsigned int id = 0;
    hol::base::CStringUtf8 name;
    int status = '_';
    hol::base::CStringUtf8 expirationDate = zeroDateTime();
    Funds amount = 0; // the ticket's value
    int moneyType = '_';
    bool isConvertible = false;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.name, wire::text);
        sink(self.status, wire::letter);
        sink(self.expirationDate, wire::text);
        sink(self.amount, wire::c64);
        sink(self.moneyType, wire::letter);
        sink(self.isConvertible, wire::boolean);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
