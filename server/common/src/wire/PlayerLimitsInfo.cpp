#include "wire/PlayerLimitsInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CPlayerLimitsInfo::toString(uint32_t) const
{
    // Every label is followed by a comma, the last one too; the money type
    // letter is not shown.
    wire::CRecordText t;
    t.num("CPlayerLimitsInfo(playerId=", playerId)
        .digit(",weeklyDepositLimitActive=", weeklyDepositLimitActive)
        .num(",weeklyDepositLimitAmount=", weeklyDepositLimitAmount)
        .text(",weeklyDepositLimitStartDate=", weeklyDepositLimitStartDate)
        .digit(",selfExcludeActive=", selfExcludeActive)
        .text(",selfExcludeStartDate=", selfExcludeStartDate)
        .text(",selfExcludeEndDate=", selfExcludeEndDate)
        .digit(",lowBetLimitFLActive=", lowBetLimitFLActive)
        .num(",lowBetLimitFLAmount=", lowBetLimitFLAmount)
        .text(",lowBetLimitFLStartDate=", lowBetLimitFLStartDate)
        .digit(",lowBetLimitNLPLActive=", lowBetLimitNLPLActive)
        .num(",lowBetLimitNLPLAmount=", lowBetLimitNLPLAmount)
        .text(",lowBetLimitNLPLStartDate=", lowBetLimitNLPLStartDate)
        .digit(",mttBuyinLimitActive=", mttBuyinLimitActive)
        .num(",mttBuyinLimitAmount=", mttBuyinLimitAmount)
        .text(",mttBuyinLimitStartDate=", mttBuyinLimitStartDate)
        .digit(",sngBuyinLimitActive=", sngBuyinLimitActive)
        .num(",sngBuyinLimitAmount=", sngBuyinLimitAmount)
        .text(",sngBuyinLimitStartDate=", sngBuyinLimitStartDate)(",)");
    return t.take();
}

} // namespace Zavez
