#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One money movement of a club: when, how much, the commission, its kind,
// the transfer option, and the sender ("from"), the receiver ("to") and the
// player who started it ("init").
class CClubFinancialHistoryInfo : public wire::CFieldRecord<CClubFinancialHistoryInfo>
{
public:
    hol::base::CStringUtf8 transactionStamp;
    Funds amount = 0; // in moneyType
    Funds commission = 0;
    int moneyType = '_';
    int transactionType = '_';
    int transactionSubtype = 0;
    char transferOption = 'X';
    unsigned int fromPlayerId = 0;
    hol::base::CStringUtf8 fromPlayerNick;
    unsigned int fromPlayerAvatarId = 0;
    hol::base::CStringUtf8 fromPlayerDisplayName;
    unsigned int toPlayerId = 0;
    hol::base::CStringUtf8 toPlayerNick;
    unsigned int toPlayerAvatarId = 0;
    hol::base::CStringUtf8 toPlayerDisplayName;
    unsigned int initPlayerId = 0;
    hol::base::CStringUtf8 initPlayerNick;
    unsigned int initPlayerAvatarId = 0;
    hol::base::CStringUtf8 initPlayerDisplayName;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.transactionStamp, wire::text);
        sink(self.amount, wire::c64);
        sink(self.commission, wire::c64);
        sink(self.moneyType, wire::letter);
        sink(self.transactionType, wire::letter);
        sink(self.transactionSubtype, wire::i32);
        sink(self.transferOption, wire::letter);
        sink(self.fromPlayerId, wire::u32);
        sink(self.fromPlayerNick, wire::text);
        sink(self.fromPlayerAvatarId, wire::u32);
        sink(self.fromPlayerDisplayName, wire::text);
        sink(self.toPlayerId, wire::u32);
        sink(self.toPlayerNick, wire::text);
        sink(self.toPlayerAvatarId, wire::u32);
        sink(self.toPlayerDisplayName, wire::text);
        sink(self.initPlayerId, wire::u32);
        sink(self.initPlayerNick, wire::text);
        sink(self.initPlayerAvatarId, wire::u32);
        sink(self.initPlayerDisplayName, wire::text);
    }

    // The version changes nothing; the text has no closing literal.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
