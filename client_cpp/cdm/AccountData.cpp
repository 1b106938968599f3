#include "cdm/AccountData.h"

#include "datetime/DateTime.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

CAccountData::CAccountData() = default;

uint32_t CAccountData::getPlayerId()
{
    CMutexLocker lock(m_mutex);
    return m_playerId;
}

void CAccountData::setPlayerId(uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    m_playerId = playerId;
}

CPlayerProfile CAccountData::getPlayerProfile()
{
    CMutexLocker lock(m_mutex);
    return m_profile;
}

void CAccountData::setPlayerProfile(const CPlayerProfile& profile)
{
    CMutexLocker lock(m_mutex);
    m_profile = profile;
}

CAccountData::SBalance* CAccountData::findBalance(int32_t moneyType)
{
    const auto found =
        std::find_if(m_balances.begin(), m_balances.end(),
                     [moneyType](const SBalance& entry) { return entry.moneyType == moneyType; });
    return found == m_balances.end() ? nullptr : &*found;
}

CAccountData::SBalance& CAccountData::balanceEntry(int32_t moneyType)
{
    if (SBalance* entry = findBalance(moneyType))
        return *entry;
    m_balances.push_back(SBalance{moneyType, 0, 0, zeroDateTime()});
    return m_balances.back();
}

int64_t CAccountData::getBalance(int32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    const SBalance* entry = findBalance(moneyType);
    return entry ? entry->balance : 0;
}

void CAccountData::setBalance(int32_t moneyType, int64_t amount)
{
    CMutexLocker lock(m_mutex);
    balanceEntry(moneyType).balance = amount;
}

int64_t CAccountData::getTableStacks(int32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    const SBalance* entry = findBalance(moneyType);
    return entry ? entry->tableStacks : 0;
}

void CAccountData::setTableStacks(int32_t moneyType, int64_t amount)
{
    const CStringUtf8 now = utcNowAsString();
    CMutexLocker lock(m_mutex);
    SBalance& entry = balanceEntry(moneyType);
    entry.tableStacks = amount;
    entry.tableStacksTime = now;
}

CStringUtf8 CAccountData::getTableStacksTime(int32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    const SBalance* entry = findBalance(moneyType);
    return entry ? entry->tableStacksTime : zeroDateTime();
}

int64_t CAccountData::getTotalBalance(int32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    const SBalance* entry = findBalance(moneyType);
    return entry ? entry->balance + entry->tableStacks : 0;
}

void CAccountData::setPlayerStatistic(const CPlayerStatisticInfo& statistic)
{
    CMutexLocker lock(m_mutex);
    m_statistics[statistic.GT].insert_or_assign(statistic.statisticType, statistic);
}

bool CAccountData::getPlayerStatistic(int32_t gameType, int32_t statisticType, CPlayerStatisticInfo& values)
{
    CMutexLocker lock(m_mutex);
    const auto byGame = m_statistics.find(gameType);
    if (byGame == m_statistics.end())
        return false;
    const auto found = byGame->second.find(statisticType);
    if (found == byGame->second.end())
        return false;
    values = found->second;
    return true;
}

bool CAccountData::getPlayerFeature(int32_t featureType, CPlayerFeatureInfo& feature)
{
    CMutexLocker lock(m_mutex);
    for (const CPlayerFeatureInfo& held : m_features)
    {
        if (held.FT == featureType)
        {
            feature = held;
            return true;
        }
    }
    return false;
}

void CAccountData::setPlayerFeature(const CPlayerFeatureInfo& feature)
{
    CMutexLocker lock(m_mutex);
    for (CPlayerFeatureInfo& held : m_features)
    {
        if (held.FT == feature.FT)
        {
            held = feature;
            return;
        }
    }
    m_features.push_back(feature);
}

int32_t CAccountData::getPlayerRate()
{
    CMutexLocker lock(m_mutex);
    return m_playerRate;
}

void CAccountData::setPlayerRate(int32_t rate)
{
    CMutexLocker lock(m_mutex);
    m_playerRate = rate;
}

bool CAccountData::isLobbyShopActionBlocked()
{
    CMutexLocker lock(m_mutex);
    return m_lobbyShopActionBlocked;
}

void CAccountData::setLobbyShopActionBlocked(bool blocked)
{
    CMutexLocker lock(m_mutex);
    m_lobbyShopActionBlocked = blocked;
}

bool CAccountData::isGroupActivityAssigned()
{
    CMutexLocker lock(m_mutex);
    return m_groupActivityAssigned;
}

void CAccountData::setGroupActivityAssigned(bool assigned)
{
    CMutexLocker lock(m_mutex);
    m_groupActivityAssigned = assigned;
}

void CAccountData::setOAuthIdentity(const CStringUtf8& identityProvider, const CStringUtf8& accessToken)
{
    CMutexLocker lock(m_mutex);
    m_identityProvider = identityProvider;
    m_accessToken = accessToken;
}

std::pair<CStringUtf8, CStringUtf8> CAccountData::getOAuthIdentity()
{
    CMutexLocker lock(m_mutex);
    return {m_identityProvider, m_accessToken};
}

void CAccountData::reset()
{
    CMutexLocker lock(m_mutex);
    m_balances.clear();
    m_statistics.clear();
    m_features.clear();
    m_playerId = 0;
    m_profile = CPlayerProfile();
    m_identityProvider = CStringUtf8();
    m_accessToken = CStringUtf8();
    m_playerRate = 0;
    m_lobbyShopActionBlocked = false;
    m_groupActivityAssigned = false;
}

} // namespace Zavez::cdm
