#pragma once

#include <cstdint>

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// The responsible-gaming limits of the logged-in player. A weekly deposit
// limit that is active with an amount of 0 or less allows no deposit.
class CPlayerLimitsInfo : public wire::CFieldRecord<CPlayerLimitsInfo>
{
public:
    unsigned int playerId = 0;
    bool weeklyDepositLimitActive = false;
    Funds weeklyDepositLimitAmount = 0;
    hol::base::CStringUtf8 weeklyDepositLimitStartDate = zeroDateTime();
    bool selfExcludeActive = false;
    hol::base::CStringUtf8 selfExcludeStartDate = zeroDateTime();
    hol::base::CStringUtf8 selfExcludeEndDate = zeroDateTime();
    bool lowBetLimitFLActive = false; // fixed-limit games
    Funds lowBetLimitFLAmount = 0;
    hol::base::CStringUtf8 lowBetLimitFLStartDate = zeroDateTime();
    bool lowBetLimitNLPLActive = false; // no-limit and pot-limit games
    Funds lowBetLimitNLPLAmount = 0;
    hol::base::CStringUtf8 lowBetLimitNLPLStartDate = zeroDateTime();
    bool mttBuyinLimitActive = false;
    Funds mttBuyinLimitAmount = 0;
    hol::base::CStringUtf8 mttBuyinLimitStartDate = zeroDateTime();
    bool sngBuyinLimitActive = false;
    Funds sngBuyinLimitAmount = 0;
    hol::base::CStringUtf8 sngBuyinLimitStartDate = zeroDateTime();
    int moneyType = 'P'; // carried, not printed

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.weeklyDepositLimitActive, wire::boolean);
        sink(self.weeklyDepositLimitAmount, wire::c64);
        sink(self.weeklyDepositLimitStartDate, wire::text);
        sink(self.selfExcludeActive, wire::boolean);
        sink(self.selfExcludeStartDate, wire::text);
        sink(self.selfExcludeEndDate, wire::text);
        sink(self.lowBetLimitFLActive, wire::boolean);
        sink(self.lowBetLimitFLAmount, wire::c64);
        sink(self.lowBetLimitFLStartDate, wire::text);
        sink(self.lowBetLimitNLPLActive, wire::boolean);
        sink(self.lowBetLimitNLPLAmount, wire::c64);
        sink(self.lowBetLimitNLPLStartDate, wire::text);
        sink(self.mttBuyinLimitActive, wire::boolean);
        sink(self.mttBuyinLimitAmount, wire::c64);
        sink(self.mttBuyinLimitStartDate, wire::text);
        sink(self.sngBuyinLimitActive, wire::boolean);
        sink(self.sngBuyinLimitAmount, wire::c64);
        sink(self.sngBuyinLimitStartDate, wire::text);
        sink(self.moneyType, wire::letter);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
