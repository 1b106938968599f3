// The table-funds texts of the formatter: built with the game data helper's
// library, which adds this file to its own sources.
#include "utils/ZavezFormatter.h"

#include "gui/table/GameDataHelperBase.h"

namespace Zavez::utils::ZavezFormatter
{

namespace
{

int64_t bigBlindFor(const gui::CGameDataHelperBase& helper, int64_t bigBlind)
{
    if (bigBlind > 0)
        return bigBlind;
    const int64_t tables = helper.bigBlind();
    return tables > 0 ? tables : 1;
}

} // namespace

hol::base::CStringUtf8 formatTableFundsForEdit(int64_t amount, const gui::CGameDataHelperBase& helper,
                                               int64_t bigBlind)
{
    if (helper.isFundsInBBMode(helper.m_tableInfo))
        return helper.formatFundsInBB(amount, bigBlindFor(helper, bigBlind), false);
    return formatMoneyForEdit(amount, helper.m_tableInfo.MT);
}

hol::base::CStringUtf8 formatTableFundsWithoutPattern(int64_t amount, const gui::CGameDataHelperBase& helper,
                                                      int64_t bigBlind)
{
    if (helper.isFundsInBBMode(helper.m_tableInfo))
        return helper.formatFundsInBB(amount, bigBlindFor(helper, bigBlind), false);
    return formatMoneyWithoutPattern(amount, helper.m_tableInfo.MT);
}

} // namespace Zavez::utils::ZavezFormatter
