// The summary of a finished game and its report for an external system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "hol/base/Exception.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/GameDoneCallback.h"
#include "wire/GameInfo.h"
#include "wire/ParticipationInfo.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using test::contains;
using test::endsWith;
using test::expectWriteRefused;
using test::hex;
using test::readBack;
using test::readFails;
using test::str;
using test::unhex;
using wire::test::bytesAt;
using wire::test::checkDefaultForms;
using wire::test::checkRecordRoundTrips;
using wire::test::defaultForm;

using wire::test::kAll;

class GameRecords : public ::testing::Test
{
protected:
    void SetUp() override { registerValueTextConverters(); }
};

TEST_F(GameRecords, RoundTrip)
{
    checkRecordRoundTrips<CGameInfo>({});
    checkRecordRoundTrips<CGameDoneCallbackParticipation>({});
    checkRecordRoundTrips<CGameDoneCallback>({});
}

TEST_F(GameRecords, DefaultSizesAndTexts)
{
    checkDefaultForms(
        {
            defaultForm<CGameInfo>("game", 31,
                                   "CGameInfo( id=0, tabId=0, ffRealTabId=0, gameType=gt.holdem, "
                                   "potType=pt.fixed, rake=0, {}, {}, {}, [ - ] )"),
            defaultForm<CGameDoneCallbackParticipation>(
                "participation", 23,
                "playerId=0, externalId=, externalSystemCode=, bet=0, pot=0, rake=0, isOut=false, "
                "outRound=0, "
                "isWin=false, isAway=false, isSB=false, isBB=false, shb=0, she=0, highComb=, cards="),
            defaultForm<CGameDoneCallback>(
                "game done", 31,
                "CGameDoneCallback gameId=0, tableId=0, tournamentId=0, totalRake=0, "
                "cards=, rakePart=0, rakeCap=0, [ - ], participations=0"),
        },
        {0, 235, kAll});
}

TEST_F(GameRecords, GameBytesAndText)
{
    CGameInfo game;
    game.id = 10;
    game.tabId = 20;
    game.ffRealTabId = 30;
    game.gameStart = CStringUtf8("s");
    game.gameEnd = CStringUtf8("e");
    game.rake = 1234;
    game.cardList1 = {0, 51};
    game.cardList3 = {kHiddenCard};
    game.gameType = 'O';
    game.potType = 'P';
    game.rakePart = 0.05;
    game.rakeCap = 300;
    EXPECT_EQ(str(game.toString(235)), "CGameInfo( id=10, tabId=20, ffRealTabId=30, gameType=gt.omaha, "
                                       "potType=pt.pot-limit, rake=1234, {2c As}, {}, {##}, [s - e] )");
    const std::string bytes = bytesAt(game, 235);
    // The card lists, then the letters O and P.
    EXPECT_TRUE(contains(hex(bytes), "02 00 33 00 01 FF 4F 50")) << hex(bytes);
    const CGameInfo back = readBack<CGameInfo>(bytes, 235);
    EXPECT_EQ(back.cardList3, std::vector<int32_t>{kHiddenCard});
    EXPECT_EQ(back.rakePart, 0.05);
    EXPECT_EQ(back.rakeCap, 300);

    // An unknown letter prints as the default key.
    game.gameType = '?';
    game.potType = 0xC3;
    EXPECT_TRUE(contains(str(game.toString(235)), "gameType=default, potType=default, "));
}

TEST_F(GameRecords, GameCardListLimits)
{
    for (std::vector<int32_t> CGameInfo::*list :
         {&CGameInfo::cardList1, &CGameInfo::cardList2, &CGameInfo::cardList3})
    {
        CGameInfo game;
        (game.*list).assign(255, kHiddenCard);
        EXPECT_EQ(readBack<CGameInfo>(bytesAt(game, 235), 235).*list, game.*list);
        (game.*list).push_back(kHiddenCard);
        expectWriteRefused(game, "vector size too long");
    }
    // A count the bytes left cannot hold.
    const std::string bytes = bytesAt(CGameInfo(), 235);
    EXPECT_TRUE(readFails<CGameInfo>(bytes.substr(0, 17) + unhex("FA 01 02") + bytes.substr(18), 235));
}

CGameDoneCallbackParticipation sampleParticipation(uint32_t player)
{
    CGameDoneCallbackParticipation p;
    p.playerId = player;
    p.externalId = CStringUtf8("ext");
    p.externalSystemCode = CStringUtf8("SYS");
    p.bet = 100;
    p.pot = 250;
    p.rake = -5;
    p.isOut = true;
    p.outRound = 3;
    p.highComb.setCards({48, 49, 50, 51, 0});
    p.isBB = true;
    p.cards.setCards({48, 49});
    p.cards.addGroup(2);
    p.shb = 1000;
    p.she = 1150;
    return p;
}

TEST_F(GameRecords, GameDoneText)
{
    CGameDoneCallback done;
    done.gameId = 5;
    done.tableId = 6;
    done.tournamentId = 0;
    done.totalRake = 12;
    done.gameStart = CStringUtf8("a");
    done.gameEnd = CStringUtf8("b");
    done.cards.setCards({1, 2, 3});
    done.secondCards.setCards({4});
    done.rakePart = 0.025;
    done.rakeCap = 40;
    const std::string head =
        "CGameDoneCallback gameId=5, tableId=6, tournamentId=0, totalRake=12, cards=1;2;3, "
        "rakePart=0.025, rakeCap=40, [a - b], participations=";
    EXPECT_EQ(str(done.toString(235)), head + "0");

    done.participations = {sampleParticipation(1), sampleParticipation(2)};
    const std::string entry =
        "externalId=ext, externalSystemCode=SYS, bet=100, pot=250, rake=-5, isOut=true, "
        "outRound=3, isWin=false, isAway=false, isSB=false, isBB=true, shb=1000, "
        "she=1150, highComb=48;49;50;51;0, cards=48;49-2";
    EXPECT_EQ(str(done.toString(235)),
              head + "2\n[0] (playerId=1, " + entry + ")\n[1] (playerId=2, " + entry + ")\n");
    const CGameDoneCallback back = readBack<CGameDoneCallback>(bytesAt(done, 235), 235);
    EXPECT_EQ(back.toString(235), done.toString(235));
    EXPECT_EQ(back.secondCards, done.secondCards);
}

// The participation count is one signed byte: 127 travel, the writer
// refuses more, and a reader refuses a count byte of 0x80 or above.
TEST_F(GameRecords, ParticipationCount)
{
    CGameDoneCallback done;
    done.participations.assign(127, sampleParticipation(9));
    const std::string bytes = bytesAt(done, 235);
    EXPECT_EQ(readBack<CGameDoneCallback>(bytes, 235).participations.size(), 127u);

    done.participations.emplace_back();
    expectWriteRefused(done, "vector size too long");

    const std::string head = bytesAt(CGameDoneCallback(), 235);
    const std::string fields = head.substr(0, head.size() - 1);
    for (const char* count : {"80", "FF", "C0"})
        EXPECT_TRUE(readFails<CGameDoneCallback>(fields + unhex(count), 235)) << count;
    // A count of two with one entry's bytes.
    EXPECT_TRUE(
        readFails<CGameDoneCallback>(fields + unhex("02") + bytesAt(sampleParticipation(1), 235), 235));
}

TEST_F(GameRecords, ParticipationFromGameParticipation)
{
    CParticipationInfo info;
    info.plId = 77;
    info.bet = 10;
    info.pot = 20;
    info.rake = 3;
    info.isOut = true;
    info.outRnd = 2;
    info.isWin = true;
    info.isAway = true;
    info.isSB = true;
    info.isBB = false;
    info.cards.setCards({8, 9});
    info.firstCashAmount = 500;
    info.lastCashAmount = 490;
    info.ratePoints = 999;

    CGameDoneCallbackParticipation p = sampleParticipation(1);
    p.fillFrom(info);
    EXPECT_EQ(str(p.toString(235)),
              "playerId=77, externalId=ext, externalSystemCode=SYS, bet=10, pot=20, rake=3, isOut=true, "
              "outRound=2, isWin=true, isAway=true, isSB=true, isBB=false, shb=500, she=490, "
              "highComb=48;49;50;51;0, cards=8;9");
}

} // namespace
} // namespace Zavez
