#include "cdm/AccountData.h"

#include "datetime/DateTime.h"

#include <gtest/gtest.h>

using hol::base::CStringUtf8;
using Zavez::CPlayerFeatureInfo;
using Zavez::CPlayerStatisticInfo;
using Zavez::cdm::CAccountData;
using Zavez::cdm::CPlayerProfile;

namespace
{

TEST(AccountData, BalancesAndTableStacksShareOneEntryPerMoneyType)
{
    CAccountData account;
    EXPECT_EQ(account.getBalance('R'), 0);
    EXPECT_EQ(account.getTableStacksTime('R'), Zavez::zeroDateTime());

    // Table stacks first: the entry is made with a zero balance, and a later
    // balance keeps the stacks.
    account.setTableStacks('R', 700);
    EXPECT_EQ(account.getBalance('R'), 0);
    EXPECT_NE(account.getTableStacksTime('R'), Zavez::zeroDateTime());
    account.setBalance('R', -500);
    EXPECT_EQ(account.getTableStacks('R'), 700);
    EXPECT_EQ(account.getTotalBalance('R'), 200);

    // A balance first: no stacks yet, and no time stamp.
    account.setBalance('P', 1000);
    EXPECT_EQ(account.getTableStacks('P'), 0);
    EXPECT_EQ(account.getTableStacksTime('P'), Zavez::zeroDateTime());
    EXPECT_EQ(account.getTotalBalance('P'), 1000);
    EXPECT_EQ(account.getTotalBalance('T'), 0);
}

TEST(AccountData, StatisticsAndFeaturesKeepOneRecordPerKey)
{
    CAccountData account;
    CPlayerStatisticInfo statistic;
    statistic.GT = 'H';
    statistic.statisticType = 'A';
    statistic.vpip = 20;
    account.setPlayerStatistic(statistic);
    statistic.vpip = 25;
    account.setPlayerStatistic(statistic);
    statistic.statisticType = 'B';
    statistic.vpip = 5;
    account.setPlayerStatistic(statistic);

    CPlayerStatisticInfo read;
    ASSERT_TRUE(account.getPlayerStatistic('H', 'A', read));
    EXPECT_EQ(read.vpip, 25u);
    ASSERT_TRUE(account.getPlayerStatistic('H', 'B', read));
    EXPECT_EQ(read.vpip, 5u);
    EXPECT_FALSE(account.getPlayerStatistic('O', 'A', read));
    EXPECT_FALSE(account.getPlayerStatistic('H', 'C', read));

    CPlayerFeatureInfo rabbit;
    rabbit.FT = CPlayerFeatureInfo::kRabbitHunting;
    rabbit.param = 1;
    CPlayerFeatureInfo other;
    other.FT = 'Z';
    account.setPlayerFeature(rabbit);
    account.setPlayerFeature(other);
    rabbit.param = 2;
    rabbit.on = true;
    account.setPlayerFeature(rabbit);

    CPlayerFeatureInfo found;
    ASSERT_TRUE(account.getPlayerFeature(CPlayerFeatureInfo::kRabbitHunting, found));
    EXPECT_EQ(found.param, 2u);
    EXPECT_TRUE(found.on);
    found = CPlayerFeatureInfo();
    found.param = 99;
    EXPECT_FALSE(account.getPlayerFeature('Q', found));
    EXPECT_EQ(found.param, 99u) << "a missing feature leaves the output alone";
}

TEST(AccountData, ResetGivesTheStateAfterConstruction)
{
    CAccountData account;
    account.setPlayerId(42);
    CPlayerProfile profile;
    profile.nickName = "anna";
    profile.tfaType = 'S';
    profile.proColor = 0x00ff00;
    profile.needApprove = false;
    account.setPlayerProfile(profile);
    account.setBalance('R', 10);
    account.setPlayerRate(3);
    account.setLobbyShopActionBlocked(true);
    account.setGroupActivityAssigned(true);
    account.setOAuthIdentity("provider", "token");

    account.reset();
    EXPECT_EQ(account.getPlayerId(), 0u);
    const CPlayerProfile after = account.getPlayerProfile();
    EXPECT_TRUE(after.nickName.isEmpty());
    EXPECT_EQ(after.tfaType, '_');
    EXPECT_EQ(after.proColor, 0xff0000u);
    EXPECT_TRUE(after.needApprove);
    EXPECT_EQ(after.gender, ' ');
    EXPECT_TRUE(after.sendInfoNotifications);
    EXPECT_EQ(account.getBalance('R'), 0);
    EXPECT_EQ(account.getPlayerRate(), 0);
    EXPECT_FALSE(account.isLobbyShopActionBlocked());
    EXPECT_FALSE(account.isGroupActivityAssigned());
    const auto [provider, token] = account.getOAuthIdentity();
    EXPECT_TRUE(provider.isEmpty());
    EXPECT_TRUE(token.isEmpty());
}

} // namespace
