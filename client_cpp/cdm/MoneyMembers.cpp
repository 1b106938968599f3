// The model's money queries and play-now texts: the player's account and
// session joined to the free functions over the currency caches.
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/MoneyQueries.h"
#include "cdm/PlayNow.h"
#include "wire/TableInfoPermanent.h"
#include "wire/TournamentInfo.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

SPlayerMoney playerMoney(CAccountData& account)
{
    SPlayerMoney player;
    player.preferredCurrencyId = static_cast<uint32_t>(account.getPlayerProfile().preferedCurrencyId);
    player.balanceOf = [&account](int32_t moneyType) { return account.getBalance(moneyType); };
    return player;
}

// Buy-in plus fee, saturating: amounts from the server that cannot add up
// never wrap into a balance that seems to cover them.
int64_t amountDue(int64_t amount1, int64_t amount2)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(amount1, amount2, &sum))
        return amount2 < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}

} // namespace

bool CClientDataModel::getConversionRateForBuyIn(int32_t moneyType, int64_t amount1, int64_t amount2,
                                                 CCurrencyExchangeRateInfoEx& rate)
{
    return conversionRateForBuyIn(*m_currencies, *m_exchangeRates, playerMoney(*m_accountData), moneyType,
                                  amountDue(amount1, amount2), rate);
}

bool CClientDataModel::getTournamentExchangeRate(const CTournamentInfoEx& tournament,
                                                 CCurrencyExchangeRateInfoEx& rate)
{
    return getConversionRateForBuyIn(tournament.MT, tournament.buyIn, tournament.entryFee, rate);
}

bool CClientDataModel::getTableConversionRate(const CTableInfoPermanent& table, int64_t amount,
                                              CCurrencyExchangeRateInfoEx& rate)
{
    return conversionRateForBuyIn(*m_currencies, *m_exchangeRates, playerMoney(*m_accountData), table.MT,
                                  amount, rate);
}

CStringUtf8 CClientDataModel::getRealMoneyBalanceAsStr()
{
    return realMoneyBalanceText(*m_currencies, playerMoney(*m_accountData));
}

CStringUtf8 CClientDataModel::getRealMoneyTypeGroupName(bool useFullName, bool usePlayerCurrency,
                                                        const CStringUtf8& suffix,
                                                        const CStringUtf8& fallback)
{
    const uint32_t own = usePlayerCurrency ? static_cast<uint32_t>(getUserCurrencyId()) : 0;
    return realMoneyTypeGroupName(*m_currencies, playerMoney(*m_accountData), own, useFullName,
                                  usePlayerCurrency, suffix, fallback);
}

int32_t CClientDataModel::getUserCurrencyId()
{
    const uint32_t preferred = static_cast<uint32_t>(m_accountData->getPlayerProfile().preferedCurrencyId);
    return static_cast<int32_t>(userCurrencyId(*m_currencies, m_servers->isLoggedIn(), preferred));
}

bool CClientDataModel::isBigBlindDisplayAllowed(const CTableInfoPermanent& table,
                                                const CGameParameters& parameters) const
{
    return Zavez::cdm::isBigBlindDisplayAllowed(*m_currencies, table, parameters);
}

CStringUtf8 CClientDataModel::buildTemplateTablePlayNowStrategy(uint32_t templateTableId, int32_t moneyType,
                                                                const CStringUtf8& sortKey,
                                                                const CStringUtf8& password)
{
    return templateTablePlayNowStrategy(templateTableId, moneyType, m_accountData->getBalance(moneyType),
                                        sortKey, password);
}

CStringUtf8 CClientDataModel::buildPlayNowCriteria(int32_t moneyType, int64_t baseStakes, int64_t fixedBuyIn,
                                                   const std::set<int32_t>& potTypes,
                                                   const std::set<uint64_t>& seatCounts, int32_t minPlayers,
                                                   int32_t numberOfTables, int32_t buyInBBMultiplier,
                                                   const std::vector<int32_t>& gameTypes,
                                                   const CStringUtf8& sortKey)
{
    SPlayNowCriteria criteria;
    criteria.moneyType = playNowMoneyType(moneyType, *m_currencies);
    criteria.baseStakes = baseStakes;
    criteria.fixedBuyIn = fixedBuyIn;
    criteria.potTypes = potTypes;
    criteria.seatCounts = seatCounts;
    criteria.minPlayers = minPlayers;
    criteria.numberOfTables = numberOfTables;
    criteria.buyInBBMultiplier = buyInBBMultiplier;
    criteria.gameTypes = gameTypes;
    criteria.sortKey = sortKey;
    const SPlayerMoney player = playerMoney(*m_accountData);
    return playNowCriteriaText(criteria, playNowPlayerCash(criteria.moneyType, player.preferredCurrencyId,
                                                           *m_currencies, player.balanceOf));
}

} // namespace Zavez::cdm
