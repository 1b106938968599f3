// Statistics, achievements, limits, tickets, options, translations,
// countries, referrals, transactions and spectators.

#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "wire/BatchTransactionItem.h"
#include "wire/CountryInfo.h"
#include "wire/FinancialLimitsInfo.h"
#include "wire/GrantTicketInfo.h"
#include "wire/HistoryPlayerInTournamentRec.h"
#include "wire/InterserverAchievement.h"
#include "wire/LobbyStatDetail.h"
#include "wire/NameTranslation.h"
#include "wire/PlayerAchievement.h"
#include "wire/PlayerLimitsInfo.h"
#include "wire/PlayerOptionInfo.h"
#include "wire/PlayerStatisticInfo.h"
#include "wire/ReferalInfo.h"
#include "wire/TableSpectatorInfo.h"
#include "wire/TransactionNotificationInfo.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using namespace test;
using wire::test::bytesAt;
using wire::test::checkDefaultForms;
using wire::test::checkRecordRoundTrips;
using wire::test::defaultForm;

TEST(AccountRecords, RoundTripAtEveryVersionBound)
{
    checkRecordRoundTrips<CPlayerStatisticInfo>({CPlayerStatisticInfo::kBigBlindVersion});
    checkRecordRoundTrips<CLobbyStatDetail>({});
    checkRecordRoundTrips<CPlayerAchievement>({});
    checkRecordRoundTrips<CInterserverAchievement>({});
    checkRecordRoundTrips<CPlayerLimitsInfo>({});
    checkRecordRoundTrips<CFinancialLimitsInfo>({});
    checkRecordRoundTrips<CGrantTicketInfo>({});
    checkRecordRoundTrips<CHistoryPlayerInTournamentRec>({});
    checkRecordRoundTrips<CPlayerOptionInfo>({});
    checkRecordRoundTrips<CNameTranslation>({});
    checkRecordRoundTrips<CCountryInfo>({});
    checkRecordRoundTrips<CReferalInfo>({});
    checkRecordRoundTrips<CBatchTransactionItem>({});
    checkRecordRoundTrips<CTransactionNotificationInfo>({});
    checkRecordRoundTrips<CTableSpectatorInfo>({});
}

// Default records: their size and their text, at a version that carries
// every field.
TEST(AccountRecords, DefaultSizesAndTexts)
{
    const std::string null = "0000-00-00 00:00:00";
    checkDefaultForms(
        {
            defaultForm<CPlayerStatisticInfo>("statistics", 47,
                                              "CPlayerStatisticInfo( plr1=0, plr2=0, GT=default, "
                                              "statisticType=A, BB=0, numHands=0, vpip=0, pfr=0, "
                                              "bet3=0, foldToBet3=0, afq=0, cbet=0, wtsd=0, wsd=0 )"),
            defaultForm<CLobbyStatDetail>(
                "lobby statistics", 14,
                "CLobbyStatDetail( dt=0 mt=80 n_tables=0 n_players=0 n_countries=0 )"),
            defaultForm<CPlayerAchievement>("achievement", 7,
                                            "CPlayerAchievement( type=0, value=0, stamp= )"),
            defaultForm<CInterserverAchievement>(
                "interserver achievement", 19,
                "CInterserverAchievement( command=0, playerId=0, type=0, value=0, stamp=, tableId=0 )"),
            defaultForm<CPlayerLimitsInfo>(
                "player limits", 11 + 5 + 7 * 21,
                "CPlayerLimitsInfo(playerId=0,weeklyDepositLimitActive=0,weeklyDepositLimitAmount=0,"
                "weeklyDepositLimitStartDate=" +
                    null + ",selfExcludeActive=0,selfExcludeStartDate=" + null +
                    ",selfExcludeEndDate=" + null +
                    ",lowBetLimitFLActive=0,lowBetLimitFLAmount=0,"
                    "lowBetLimitFLStartDate=" +
                    null +
                    ",lowBetLimitNLPLActive=0,lowBetLimitNLPLAmount=0,"
                    "lowBetLimitNLPLStartDate=" +
                    null +
                    ",mttBuyinLimitActive=0,mttBuyinLimitAmount=0,"
                    "mttBuyinLimitStartDate=" +
                    null +
                    ",sngBuyinLimitActive=0,sngBuyinLimitAmount=0,"
                    "sngBuyinLimitStartDate=" +
                    null + ",)"),
            defaultForm<CFinancialLimitsInfo>("financial limits", 9,
                                              "finLimInfo( mt=mt.unknown, lcsh=0, lsng=0, lmtt=0, lp2p=0, "
                                              "lwd=0, la=0, tranml=0, tournml=0 )"),
            defaultForm<CGrantTicketInfo>("ticket", 7 + 2 + 21 + 1,
                                          "CGrantTicketInfo( id=0, name=, status=95, expirationDate=" + null +
                                              ", amount=0, moneyType=95, isConvertible=0 )"),
            defaultForm<CHistoryPlayerInTournamentRec>(
                "tournament history", 16 + 4 + 3,
                "CHistoryPlayerInTournamentRec(tournamentId=0,startDate=,tournamentName=,tournamentType=-1,"
                "moneyType=95,totalBuyIn=0,mainPrizeAmount=0,secondPrizeMoneyType=95,secondPrizeAmount=0,"
                "placeFrom=-1,placeTo=-1,isTicket=0,)"),
            defaultForm<CPlayerOptionInfo>("option", 4, "CPlayerOptionInfo( key=, value= )"),
            defaultForm<CNameTranslation>("name translation", 6,
                                          "CNameTranslation( skin = , lang = , text = \"\" )"),
            defaultForm<CCountryInfo>("country", 20,
                                      "CCountryInfo( id = 0, name = , isoCode = , phoneFormat = , "
                                      "registrationEnabled = 0, loginEnabled = 0, "
                                      "minAgeToPlay = 18, dialCode = 0 )"),
            defaultForm<CReferalInfo>("referral", 16,
                                      "CReferalInfo( rrplr=0, rlplr=0, rrplrn=, rlplnr=, iplr=0 )"),
            defaultForm<CBatchTransactionItem>(
                "batch transaction", 20,
                "CBatchTransactionItem( playerId=0, moneyType=80, amount=0, subtype=0, notes=, isReverse=0, "
                "isResultSuccess=0, resultText=, resultTransactionId=0)"),
            defaultForm<CTransactionNotificationInfo>("transaction notification", 19,
                                                      "CTransactionNotificationInfo( transactionType=0 "
                                                      "playerId=0 amount=0 createdStamp= paramTableId=0 "
                                                      "paramTournamentId=0)"),
            defaultForm<CTableSpectatorInfo>("spectator", 18,
                                             "CTableSpectatorInfo( tableId=0, playerId=0, avatarId=0, "
                                             "nickName=, displayName=, lastVisitStamp=)"),
        },
        {kAllFieldsProtocolVersion});
}

TEST(PlayerStatisticInfo, BigBlindTravelsFromItsVersion)
{
    CPlayerStatisticInfo stats;
    stats.plr1 = 7;
    stats.GT = 'H';
    stats.BB = 0x200000; // five bytes in the compact form
    stats.numHands = 1200;
    stats.wsd = 515;
    const std::string before = bytesAt(stats, 185);
    const std::string from = bytesAt(stats, 186);
    EXPECT_EQ(before.size(), 46u);
    EXPECT_EQ(from.size(), 51u);
    EXPECT_EQ(hex(from.substr(8, 7)), "48 41 80 00 00 01 00");
    EXPECT_EQ(hex(before.substr(8, 6)), "48 41 B0 04 00 00");

    const CPlayerStatisticInfo old = readBack<CPlayerStatisticInfo>(before, 185, stats);
    EXPECT_EQ(old.BB, 0);
    EXPECT_EQ(old.numHands, 1200u);
    EXPECT_EQ(old.wsd, 515u);
    EXPECT_EQ(readBack<CPlayerStatisticInfo>(from, 186).BB, 0x200000);
}

TEST(PlayerStatisticInfo, StatisticTypeLetterText)
{
    const struct
    {
        char letter;
        const char* expected;
    } cases[] = {
        {'A', ", statisticType=A, "},
        {0, ", statisticType=\\0, "},
        // A peer's byte outside ASCII never makes the log text throw.
        {static_cast<char>(0xE9), ", statisticType=\\xE9, "},
    };
    for (const auto& c : cases)
    {
        CPlayerStatisticInfo stats;
        stats.statisticType = c.letter;
        const std::string text = str(stats.toString(235));
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        EXPECT_EQ(str(stats.fieldsToString()), text.substr(22, text.size() - 24));
    }
}

TEST(AccountRecords, LettersAreSignExtendedAndFlagsNormalised)
{
    // A money type byte above 0x7F comes back negative and prints so; any
    // non-zero flag byte reads as true and is written back as 1.
    CBatchTransactionItem item;
    std::string bytes = bytesAt(item, 235);
    bytes[4] = static_cast<char>(0xC8);
    bytes[12] = 7;                       // isReverse, after the empty notes
    bytes[13] = static_cast<char>(0xFF); // isResultSuccess
    const CBatchTransactionItem back = readBack<CBatchTransactionItem>(bytes, 235);
    EXPECT_EQ(back.moneyType, -56);
    EXPECT_TRUE(back.isReverse);
    EXPECT_TRUE(back.isResultSuccess);
    EXPECT_NE(str(back.toString(235)).find("moneyType=-56,"), std::string::npos);
    const std::string again = bytesAt(back, 235);
    EXPECT_EQ(hex(again.substr(12, 2)), "01 01");
}

TEST(AccountRecords, FilledTexts)
{
    CNameTranslation name;
    name.skin = CStringUtf8("blue");
    name.lang = CStringUtf8("de");
    name.text = CStringUtf8("Der \"Tisch\"");
    EXPECT_EQ(str(name.toString(0)), "CNameTranslation( skin = blue, lang = de, text = \"Der \"Tisch\"\" )");

    CReferalInfo referral;
    referral.rrplr = 1;
    referral.rlplr = 2;
    referral.iplr = 3;
    referral.rrplrn = CStringUtf8("ann");
    referral.rlplnr = CStringUtf8("bob");
    EXPECT_EQ(hex(bytesAt(referral, 0).substr(0, 12)), "01 00 00 00 02 00 00 00 03 00 00 00");
    EXPECT_EQ(str(referral.fieldText()), "rrplr=1, rlplr=2, rrplrn=ann, rlplnr=bob, iplr=3");

    CLobbyStatDetail lobby;
    lobby.dt = -1;
    lobby.n_players = 4000000000u;
    EXPECT_EQ(str(lobby.fieldsToString()), "dt=-1 mt=80 n_tables=0 n_players=4000000000 n_countries=0");
    EXPECT_EQ(readBack<CLobbyStatDetail>(bytesAt(lobby, 0), 0).dt, -1);

    CCountryInfo country;
    country.localData = CStringUtf8("kept");
    country.isoCode = CStringUtf8("DE");
    const CCountryInfo copy = country;
    EXPECT_EQ(str(copy.localData), "kept");
    // The extra text neither travels nor shows.
    EXPECT_EQ(bytesAt(country, 0).size(), 22u);
    EXPECT_EQ(str(country.toString(0)).find("kept"), std::string::npos);
    EXPECT_EQ(str(readBack<CCountryInfo>(bytesAt(country, 0), 0).localData), "");
}

TEST(PlayerLimitsInfo, DefaultBytes)
{
    const CPlayerLimitsInfo limits;
    const std::string bytes = bytesAt(limits, 235);
    // id, flag, amount, then the first null date-time with its length.
    EXPECT_EQ(hex(bytes.substr(0, 8)), "00 00 00 00 00 00 13 00");
    EXPECT_EQ(bytes.substr(8, 19), "0000-00-00 00:00:00");
    EXPECT_EQ(bytes.back(), 'P');
    const CPlayerLimitsInfo back = readBack<CPlayerLimitsInfo>(bytes, 235);
    EXPECT_EQ(back.moneyType, 'P');
    EXPECT_EQ(str(back.toString(235)), str(limits.toString(235)));
}

} // namespace
} // namespace Zavez
