#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "wire/PlayerFeatureInfo.h"
#include "wire/PlayerStatisticInfo.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zavez::cdm
{

// The logged-in player's profile as "UserDetails" describes it.
struct CPlayerProfile
{
    hol::base::CStringUtf8 nickName;
    hol::base::CStringUtf8 firstName;
    hol::base::CStringUtf8 familyName;
    hol::base::CStringUtf8 middleName;
    uint32_t countryId = 0;
    hol::base::CStringUtf8 state;
    hol::base::CStringUtf8 zipCode;
    hol::base::CStringUtf8 city;
    hol::base::CStringUtf8 phoneNumber;
    hol::base::CStringUtf8 eMail;
    hol::base::CStringUtf8 address;
    int32_t gender = ' ';
    int32_t avatar = 0;
    hol::base::CStringUtf8 bonusCode;
    hol::base::CStringUtf8 referredBy;
    hol::base::CStringUtf8 tag;
    hol::base::CStringUtf8 pre;
    hol::base::CStringUtf8 dob;
    uint32_t playerLevel = 0;
    bool needApprove = true;
    bool affiliate = false;
    bool pro = false;
    uint32_t proColor = 0xff0000;
    hol::base::CStringUtf8 displayName;
    hol::base::CStringUtf8 notes;
    hol::base::CStringUtf8 pendedEmail;
    bool verified = false;
    hol::base::CStringUtf8 notificationLang;
    bool sendSystemNotifications = true;
    bool sendInfoNotifications = true;
    int32_t playerRateFloor = 0;
    int32_t preferedCurrencyId = 0;
    int32_t tfaType = '_';
    int32_t tfaFlags = 0;
    int32_t tfaAttemptsNumber = 0;
    int32_t numRemainingRegistrationSteps = 0;
};

// What the client knows about the logged-in player: id, profile, balances
// and money on tables per money type, own statistics per game type,
// features, rate, two flags and the identity of a browser login. Filled by
// the handlers on the model thread, read everywhere; every operation holds
// the object's recursive mutex (a leaf lock) and hands out copies.
class CAccountData
{
public:
    CAccountData();
    CAccountData(const CAccountData&) = delete;
    CAccountData& operator=(const CAccountData&) = delete;

    uint32_t getPlayerId();
    void setPlayerId(uint32_t playerId);
    CPlayerProfile getPlayerProfile();
    void setPlayerProfile(const CPlayerProfile& profile);

    // Money per money type; 0 (and the zero date-time) without an entry.
    int64_t getBalance(int32_t moneyType);
    void setBalance(int32_t moneyType, int64_t amount);
    int64_t getTableStacks(int32_t moneyType);
    // Also stamps the entry with the current UTC date-time.
    void setTableStacks(int32_t moneyType, int64_t amount);
    hol::base::CStringUtf8 getTableStacksTime(int32_t moneyType);
    // Balance plus table stacks.
    int64_t getTotalBalance(int32_t moneyType);

    // One record per (game type, statistic type), the latest winning.
    void setPlayerStatistic(const CPlayerStatisticInfo& statistic);
    bool getPlayerStatistic(int32_t gameType, int32_t statisticType, CPlayerStatisticInfo& values);
    // One record per feature type, kept at its first position.
    bool getPlayerFeature(int32_t featureType, CPlayerFeatureInfo& feature);
    void setPlayerFeature(const CPlayerFeatureInfo& feature);

    int32_t getPlayerRate();
    void setPlayerRate(int32_t rate);
    bool isLobbyShopActionBlocked();
    void setLobbyShopActionBlocked(bool blocked);
    bool isGroupActivityAssigned();
    void setGroupActivityAssigned(bool assigned);

    // The identity provider and access token of a browser login.
    void setOAuthIdentity(const hol::base::CStringUtf8& identityProvider,
                          const hol::base::CStringUtf8& accessToken);
    std::pair<hol::base::CStringUtf8, hol::base::CStringUtf8> getOAuthIdentity();

    // Back to the state after construction.
    void reset();

private:
    struct SBalance
    {
        int32_t moneyType;
        int64_t balance;
        int64_t tableStacks;
        hol::base::CStringUtf8 tableStacksTime;
    };

    SBalance* findBalance(int32_t moneyType);
    SBalance& balanceEntry(int32_t moneyType);

    hol::base::system::CMutex m_mutex;
    std::vector<SBalance> m_balances;
    std::unordered_map<int32_t, std::unordered_map<int32_t, CPlayerStatisticInfo>> m_statistics;
    std::vector<CPlayerFeatureInfo> m_features;
    uint32_t m_playerId = 0;
    CPlayerProfile m_profile;
    hol::base::CStringUtf8 m_identityProvider;
    hol::base::CStringUtf8 m_accessToken;
    int32_t m_playerRate = 0;
    bool m_lobbyShopActionBlocked = false;
    bool m_groupActivityAssigned = false;
};

} // namespace Zavez::cdm
