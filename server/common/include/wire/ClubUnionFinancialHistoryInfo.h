#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One money movement of a club union: when, how much, its kind, the
// receiving club and the player who started it.
class CClubUnionFinancialHistoryInfo : public wire::CFieldRecord<CClubUnionFinancialHistoryInfo>
{
public:
    hol::base::CStringUtf8 transactionStamp;
    Funds amount = 0; // in moneyType
    int moneyType = '_';
    int transactionType = '_';
    int transactionSubtype = 0;
    unsigned int toClubId = 0;
    hol::base::CStringUtf8 toClubName;
    unsigned int initPlayerId = 0;
    hol::base::CStringUtf8 initPlayerNick;
    unsigned int initPlayerAvatarId = 0;
    hol::base::CStringUtf8 initPlayerDisplayName;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.transactionStamp, wire::text);
        sink(self.amount, wire::c64);
        sink(self.moneyType, wire::letter);
        sink(self.transactionType, wire::letter);
        sink(self.transactionSubtype, wire::i32);
        sink(self.toClubId, wire::u32);
        sink(self.toClubName, wire::text);
        sink(self.initPlayerId, wire::u32);
        sink(self.initPlayerNick, wire::text);
        sink(self.initPlayerAvatarId, wire::u32);
        sink(self.initPlayerDisplayName, wire::text);
    }

    // The version changes nothing; the text opens with the club record's
    // literal and has no closing one.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
