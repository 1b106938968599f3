// The handlers of the lists the lobby sends whole: currencies, exchange
// rates, countries, player levels, quick chat messages and a player's
// referral links.
#include "cdm/AccountData.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/NewMessage.h"
#include "cdm/Translator.h"
#include "serializer/Message.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"
#include "valuetext/ValueTextConverters.h"

#include <vector>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

void raise(CNotificationQueue& queue, NotificationType kind)
{
    queue.push(new CNotification(kind));
}

} // namespace

void CClientDataModel::onCurrencyList(CServerCB&, CMessage& message)
{
    std::vector<CValueTextConverter::Item> items;
    for (const CCurrencyInfo& currency : recordList<CCurrencyInfo>(message, "currencies"))
    {
        m_currencies->updateCurrency(currency);
        items.emplace_back(currency.mt, currency.alias, currency.name, currency.format);
    }
    // A currency the lobby lists as 'T' keeps its own texts: the later item
    // of a value already present is skipped.
    items.emplace_back('T', CStringUtf8("mt.tour"), translate(CStringUtf8("enum.mt.tour")),
                       CStringUtf8("%1"));
    moneyTypeConverter.setItemsFromVector(items);
    raise(*m_notifications, ntCurrenciesUpdate);
}

void CClientDataModel::onCurrencyExchangeRateList(CServerCB&, CMessage& message)
{
    for (const CCurrencyExchangeRateInfo& rate :
         recordList<CCurrencyExchangeRateInfo>(message, "currencyExchangeRates"))
    {
        m_exchangeRates->setExchangeRate(rate);
    }
    raise(*m_notifications, ntCurrencyExchangeRatesUpdate);
}

void CClientDataModel::onCountries(CServerCB&, CMessage& message)
{
    m_countries->setCountries(recordList<CCountryInfo>(message, "countries"));
    raise(*m_notifications, ntCountryListUpdated);
}

void CClientDataModel::onPlayerLevels(CServerCB&, CMessage& message)
{
    const std::vector<CPlayerLevelInfo>& levels = recordList<CPlayerLevelInfo>(message, "levels");
    hol::base::system::CMutexLocker lock(m_mutex);
    m_records->playerLevels.clear();
    for (const CPlayerLevelInfo& level : levels)
    {
        m_records->playerLevels[level.id] = level;
    }
}

void CClientDataModel::onFastMessages(CServerCB&, CMessage& message)
{
    const std::vector<CFastMessageInfo>& messages = recordList<CFastMessageInfo>(message, "messages");
    hol::base::system::CMutexLocker lock(m_mutex);
    m_records->fastMessages.clear();
    for (const CFastMessageInfo& fastMessage : messages)
    {
        m_records->fastMessages[fastMessage.id] = fastMessage;
    }
}

void CClientDataModel::onReferalsList(CServerCB&, CMessage& message)
{
    const uint32_t playerId = field<unsigned int>(message, "playerId");
    if (playerId == 0)
        return;
    m_clubs->clearReferals(playerId);
    for (const CReferalInfo& referal : recordList<CReferalInfo>(message, "referals"))
        m_clubs->storeReferal(playerId, referal);
    m_clubs->clearReferrers(playerId);
    for (const CReferalInfo& referrer : recordList<CReferalInfo>(message, "referrers"))
        m_clubs->storeReferrer(playerId, referrer);
    m_notifications->pushNew(ntReferalsListUpdated, playerId);
}

std::map<uint32_t, CPlayerLevelInfo> CClientDataModel::playerLevels()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    return m_records->playerLevels;
}

CPlayerLevelInfo CClientDataModel::getPlayerLevelInfo()
{
    const uint32_t level = m_accountData->getPlayerProfile().playerLevel;
    hol::base::system::CMutexLocker lock(m_mutex);
    auto it = m_records->playerLevels.find(level);
    return it != m_records->playerLevels.end() ? it->second : CPlayerLevelInfo();
}

std::map<uint32_t, CFastMessageInfo> CClientDataModel::fastMessages()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    return m_records->fastMessages;
}

} // namespace Zavez::cdm
