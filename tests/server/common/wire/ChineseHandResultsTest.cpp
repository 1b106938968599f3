#include "wire/ChineseHandResults.h"

#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "hol/base/Exception.h"

namespace Zavez
{
namespace
{

using wire::test::bytesAt;
using wire::test::readAt;

using test::str;

TEST(ChineseHandResults, RoundTripsAtEveryVersion)
{
    wire::test::checkRecordRoundTrips<CChineseP2PResult>({0});
    wire::test::checkRecordRoundTrips<CChinesePlayerHandResult>({0});
    wire::test::checkRecordRoundTrips<CChinesePlayerHandResults>({0});
    wire::test::checkRecordRoundTrips<CChineseHandResults>({0});
}

TEST(ChineseHandResults, Bytes)
{
    CChineseP2PResult p2p;
    p2p.playerId = 0x01020304;
    p2p.opponentId = 7;
    p2p.points = -5;
    EXPECT_EQ(bytesAt(p2p, 0), std::string("\x04\x03\x02\x01\x07\x00\x00\x00\xFB\xFF", 10));
    EXPECT_EQ(readAt<CChineseP2PResult>(bytesAt(p2p, 0), 0), p2p);
    EXPECT_EQ(str(p2p.toString(0)), "CChineseP2PResult( playerId=16909060, opponentId=7, points=-5 )");

    const CChinesePlayerHandResults fresh(9);
    EXPECT_EQ(bytesAt(fresh, 0), std::string("\x09\x00\x00\x00"
                                             "\x00\x00"
                                             "\x03"
                                             "\x00\x00\x00\x00\x00"
                                             "\x01\x00\x00\x00\x00"
                                             "\x02\x00\x00\x00\x00",
                                             22));

    CChineseHandResults hand(3);
    hand.setPoints(7, 2);
    hand.setPoints(9, -1);
    EXPECT_EQ(bytesAt(hand, 0), std::string("\x03\x02\x07\x00\x00\x00\x02\x00\x09\x00\x00\x00\xFF\xFF", 14));
    EXPECT_EQ(readAt<CChineseHandResults>(bytesAt(hand, 0), 0), hand);

    // The in-memory total's hand number reads back as its low byte.
    CChineseHandResults total(-1);
    EXPECT_EQ(readAt<CChineseHandResults>(bytesAt(total, 0), 0).handNumber, 255);
}

TEST(ChineseHandResults, ReadResizesTheEntries)
{
    CChinesePlayerHandResults empty(4);
    empty.results.clear();
    empty.extraPoints = -2;
    const CChinesePlayerHandResults read = readAt<CChinesePlayerHandResults>(bytesAt(empty, 0), 0);
    EXPECT_TRUE(read.results.empty());
    EXPECT_EQ(read.extraPoints, -2);

    CChinesePlayerHandResults four(4);
    four.results.push_back(CChinesePlayerHandResult(2));
    four.results[3].points = 6;
    EXPECT_EQ(readAt<CChinesePlayerHandResults>(bytesAt(four, 0), 0), four);

    // A count the bytes cannot hold fails the stream instead of growing the vector.
    const std::string truncated("\x01\x00\x00\x00\x00\x00\xFF", 7);
    CChinesePlayerHandResults target;
    CInStream in(truncated.data(), truncated.size(), 0);
    target.read(in);
    EXPECT_TRUE(in.hasError());

    std::vector<CChinesePlayerHandResult> tooMany(256);
    CChinesePlayerHandResults big(1);
    big.results = tooMany;
    COutStream out(0);
    EXPECT_THROW(big.write(out), hol::base::ELogicError);
}

TEST(ChineseHandResults, PointsAndTotals)
{
    CChineseHandResults first(1);
    first.setPoints(7, 2);
    first.setPoints(9, 1);
    EXPECT_EQ(first.getPoints(9), 1);
    EXPECT_EQ(first.getPoints(11), 0);
    first.setPoints(9, 4);
    EXPECT_EQ(first.getPoints(9), 4);

    CChineseHandResults second(2);
    second.setPoints(7, 3);
    second.setPoints(11, -6);
    CChineseHandResults total(-1);
    total.add(first);
    total.add(second);
    EXPECT_EQ(total.handNumber, -1);
    ASSERT_EQ(total.playerPoints.size(), 3u);
    EXPECT_EQ(total.playerPoints[0], (CChineseHandResults::PlayerPoints{7, 5}));
    EXPECT_EQ(total.playerPoints[1], (CChineseHandResults::PlayerPoints{9, 4}));
    EXPECT_EQ(total.playerPoints[2], (CChineseHandResults::PlayerPoints{11, -6}));

    CChineseHandResults huge(0);
    huge.setPoints(1, INT32_MAX);
    huge.add(huge);
    EXPECT_EQ(huge.getPoints(1), INT32_MAX);
}

TEST(ChineseHandResults, Texts)
{
    CChinesePlayerHandResults player(5);
    player.extraPoints = -3;
    player.results[1].points = 4;
    player.results[1].bonusPoints = -1;
    EXPECT_EQ(str(player.toString(0)),
              "CChinesePlayerHandResults( playerId=5, extraPoints=-3 )\n"
              "    0. CChinesePlayerHandResult( handType=0, points=0, bonusPoints=0 )\n"
              "    1. CChinesePlayerHandResult( handType=1, points=4, bonusPoints=-1 )\n"
              "    2. CChinesePlayerHandResult( handType=2, points=0, bonusPoints=0 )\n");
    CChineseHandResults hand(-1);
    EXPECT_EQ(str(hand.toString(0)), "CChineseHandResults( handNumber=-1 )\n");
    hand.setPoints(8, -2);
    EXPECT_EQ(str(hand.toString(0)), "CChineseHandResults( handNumber=-1 )\n    0. 8: -2\n");
}

} // namespace
} // namespace Zavez
