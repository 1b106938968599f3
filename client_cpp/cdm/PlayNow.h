#pragma once

// The texts of key=value pairs by which the lobby picks a table for the
// player ("play now"): the strategy for a template table and the criteria
// that describe the wanted table.

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace Zavez::cdm
{

class CCurrencies;

// What the player asks of a table. Negative minimum players or number of
// tables, a buy-in multiple of 0, base stakes of 0 or less and empty sets
// and texts are left out of the criteria.
struct SPlayNowCriteria
{
    int32_t moneyType = '_';
    int64_t baseStakes = 0;
    int64_t fixedBuyIn = 0;
    std::set<int32_t> potTypes;
    std::set<uint64_t> seatCounts;
    int32_t minPlayers = -1;
    int32_t numberOfTables = -1;
    int32_t buyInBBMultiplier = 0;
    std::vector<int32_t> gameTypes;
    hol::base::CStringUtf8 sortKey;
};

hol::base::CStringUtf8 templateTablePlayNowStrategy(uint32_t templateTableId, int32_t moneyType,
                                                    int64_t playerCash, const hol::base::CStringUtf8& sortKey,
                                                    const hol::base::CStringUtf8& password);

// The criteria text; its money type is the one given (already resolved by
// playNowMoneyType) and the player's cash the one given.
hol::base::CStringUtf8 playNowCriteriaText(const SPlayNowCriteria& criteria, int64_t playerCash);

// No money type asks for the play money 'P' when the room has it.
int32_t playNowMoneyType(int32_t moneyType, const CCurrencies& currencies);

// The player's cash in the money type: the balance in it plus, when the
// player's own currency is another one (and the money type is not play
// money), the balance in the own currency converted into it (nothing when
// no rate is known).
int64_t playNowPlayerCash(int32_t moneyType, uint32_t preferredCurrencyId, const CCurrencies& currencies,
                          const std::function<int64_t(int32_t moneyType)>& balanceOf);

} // namespace Zavez::cdm
