#include "cdm/PlayNow.h"

#include "cdm/Currencies.h"
#include "logic/Money.h"

#include <cstdint>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

constexpr int32_t kPlayMoney = 'P';

CStringUtf8 piece(const char* key, int64_t value)
{
    return CStringUtf8(key) + CStringUtf8("=") + CStringUtf8::fromInt64(value) + CStringUtf8(";");
}

CStringUtf8 piece(const char* key, const CStringUtf8& value)
{
    return CStringUtf8(key) + CStringUtf8("=") + value + CStringUtf8(";");
}

template <typename Numbers> CStringUtf8 joined(const Numbers& numbers)
{
    CStringUtf8 text;
    for (const auto number : numbers)
    {
        if (!text.isEmpty())
        {
            text += CStringUtf8(",");
        }
        text += CStringUtf8::fromInt64(static_cast<int64_t>(number));
    }
    return text;
}

} // namespace

CStringUtf8 templateTablePlayNowStrategy(uint32_t templateTableId, int32_t moneyType, int64_t playerCash,
                                         const CStringUtf8& sortKey, const CStringUtf8& password)
{
    CStringUtf8 text = CStringUtf8("TemplateTableId=") + CStringUtf8::fromInt64(templateTableId) +
                       CStringUtf8(";PossibleMoneyTypes=") + CStringUtf8::fromInt64(moneyType) +
                       CStringUtf8(";PlayerCash=") + CStringUtf8::fromInt64(playerCash) +
                       CStringUtf8(";SortBy=") + sortKey;
    if (!password.isEmpty())
    {
        text += CStringUtf8(";Password=") + password;
    }
    return text;
}

CStringUtf8 playNowCriteriaText(const SPlayNowCriteria& criteria, int64_t playerCash)
{
    CStringUtf8 text = piece("PossibleMoneyTypes", criteria.moneyType) +
                       piece("FixedBuyIns", criteria.fixedBuyIn) + piece("MinBuyIns", 0) +
                       piece("MaxBuyIns", 0);
    if (criteria.baseStakes > 0)
    {
        text += piece("BaseStakes", criteria.baseStakes) + piece("BaseStakesMoneyTypes", criteria.moneyType);
    }
    text += piece("PlayerCash", playerCash);
    if (!criteria.potTypes.empty())
    {
        text += piece("PotTypes", joined(criteria.potTypes));
    }
    if (!criteria.seatCounts.empty())
    {
        text += piece("TableAllowedSeats", joined(criteria.seatCounts));
    }
    if (criteria.minPlayers >= 0)
    {
        text += piece("MinPlayers", criteria.minPlayers);
    }
    if (criteria.buyInBBMultiplier != 0)
    {
        text += piece("BuyInBBMultiplier", static_cast<uint32_t>(criteria.buyInBBMultiplier));
    }
    if (!criteria.gameTypes.empty())
    {
        text += piece("GameTypes", joined(criteria.gameTypes));
    }
    if (criteria.numberOfTables >= 0)
    {
        text += piece("NumberOfTables", criteria.numberOfTables);
    }
    if (!criteria.sortKey.isEmpty())
    {
        text += piece("SortBy", criteria.sortKey);
    }
    return text;
}

int32_t playNowMoneyType(int32_t moneyType, const CCurrencies& currencies)
{
    if (moneyType == '_' && currencies.getCurrencyInfo(kPlayMoney).id != 0)
    {
        return kPlayMoney;
    }
    return moneyType;
}

int64_t playNowPlayerCash(int32_t moneyType, uint32_t preferredCurrencyId, const CCurrencies& currencies,
                          const std::function<int64_t(int32_t)>& balanceOf)
{
    const int32_t own = currencies.getCurrencyCode(preferredCurrencyId);
    const int64_t cash = balanceOf(moneyType);
    if (own == moneyType || preferredCurrencyId == 0 || moneyType == kPlayMoney)
    {
        return cash;
    }
    Funds converted = 0;
    if (!convertFunds(balanceOf(own), own, moneyType, false, converted))
    {
        converted = 0;
    }
    int64_t total = 0;
    if (__builtin_add_overflow(converted, cash, &total))
    {
        // Amounts from the server that cannot add up: the larger bound.
        return cash < 0 ? INT64_MIN : INT64_MAX;
    }
    return total;
}

} // namespace Zavez::cdm
