// The replay of a game: recorded hands as snapshots of their states and
// events, through the wire and into a replay that already holds snapshots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "ReplayFixtures.h"
#include "hol/base/Exception.h"
#include "logic/GameReplayInfo.h"
#include "serializer/InStream.h"
#include "valuetext/ValueTextConverters.h"

namespace Zavez
{
namespace
{

using test::contains;
using test::endsWith;
using test::hex;
using test::readBack;
using test::readFails;
using test::str;
using test::unhex;
using wire::test::bytesAt;

class GameReplayInfoTest : public ::testing::Test
{
protected:
    void SetUp() override { registerValueTextConverters(); }

    // A replay of one recorded hand: one snapshot per step, the state the
    // server sent with the events that lead to it.
    static CGameReplayInfo replayOf(const test::SRecordedHand& hand, uint32_t gameId)
    {
        CGameReplayInfo replay;
        replay.gameId = gameId;
        wire::test::Random random(gameId);
        wire::test::fillRandom(replay.tableInfo, random);
        for (const test::SReplayStep& step : hand.steps)
        {
            CGameReplayInfo::Snapshot snapshot;
            snapshot.state = step.target;
            for (const test::SReplayEvent& event : step.events)
                snapshot.animations.push_back(event.event);
            replay.snapshots.push_back(snapshot);
        }
        return replay;
    }
};

TEST_F(GameReplayInfoTest, RecordedHandsRoundTrip)
{
    uint32_t gameId = 100;
    for (const test::SRecordedHand& hand : test::recordedHands())
    {
        SCOPED_TRACE(hand.name);
        const CGameReplayInfo replay = replayOf(hand, ++gameId);
        ASSERT_FALSE(replay.snapshots.empty());
        for (const uint32_t version : {235u, kAllFieldsProtocolVersion})
        {
            const std::string bytes = bytesAt(replay, version);
            const CGameReplayInfo back = readBack<CGameReplayInfo>(bytes, version);
            EXPECT_EQ(back.gameId, gameId);
            ASSERT_EQ(back.snapshots.size(), replay.snapshots.size());
            auto read = back.snapshots.begin();
            for (const CGameReplayInfo::Snapshot& snapshot : replay.snapshots)
            {
                EXPECT_EQ(test::snapshot(read->state), test::snapshot(snapshot.state));
                EXPECT_EQ(read->animations.size(), snapshot.animations.size());
                ++read;
            }
            EXPECT_EQ(bytesAt(back, version), bytes);
            EXPECT_EQ(str(back.toString(version)), str(replay.toString(version)));
            // Every prefix fails instead of reading past the end.
            for (size_t cut : {size_t(0), size_t(3), bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
                EXPECT_TRUE(readFails<CGameReplayInfo>(bytes.substr(0, cut), version)) << cut;
        }
    }
}

TEST_F(GameReplayInfoTest, EmptyReplay)
{
    CGameReplayInfo replay;
    replay.gameId = 0x01020304;
    const std::string table = bytesAt(replay.tableInfo, 235);
    EXPECT_EQ(bytesAt(replay, 235), unhex("04 03 02 01") + table + unhex("00 00 00 00"));
    const std::string text = str(replay.toString(235));
    EXPECT_EQ(text, "CGameReplayInfo( gameId=16909060\ntableInfo = " + str(replay.tableInfo.toString(235)) +
                        "\nsnapshots = array[0]\n");
}

TEST_F(GameReplayInfoTest, TextOfSnapshots)
{
    const CGameReplayInfo replay = replayOf(test::sidePotHand(), 7);
    const std::string text = str(replay.toString(235));
    const CGameReplayInfo::Snapshot& first = replay.snapshots.front();
    ASSERT_GE(first.animations.size(), 2u);
    const std::string expected = "snapshots = array[" + std::to_string(replay.snapshots.size()) +
                                 "]\n[0] ======================>\n" + str(first.state.toString(235)) +
                                 "\nanimations = array[" + std::to_string(first.animations.size()) +
                                 "]\n    [0] => " + str(first.animations[0].toString(235)) + "\n    [1] => " +
                                 str(first.animations[1].toString(235)) + "\n";
    EXPECT_TRUE(contains(text, expected));
    EXPECT_TRUE(
        contains(text, "\n[" + std::to_string(replay.snapshots.size() - 1) + "] ======================>\n"));
    EXPECT_TRUE(endsWith(text, "\n"));
}

// Reading appends after the snapshots a replay already holds; earlier
// snapshots stay where they are.
TEST_F(GameReplayInfoTest, ReadingAppends)
{
    const CGameReplayInfo second = replayOf(test::uncalledBetHand(), 9);
    CGameReplayInfo target = replayOf(test::secondBoardHand(), 8);
    const size_t before = target.snapshots.size();
    const std::string firstState = test::snapshot(target.snapshots.front().state);

    target = readBack<CGameReplayInfo>(bytesAt(second, 235), 235, target);
    ASSERT_EQ(target.snapshots.size(), before + second.snapshots.size());
    EXPECT_EQ(test::snapshot(target.snapshots.front().state), firstState);
    EXPECT_EQ(test::snapshot(target.snapshots.back().state), test::snapshot(second.snapshots.back().state));
    EXPECT_EQ(target.gameId, 9u);

    // A read in place leaves the earlier snapshots where they were.
    CGameReplayInfo inPlace = replayOf(test::secondBoardHand(), 8);
    const CGameReplayInfo::Snapshot* firstAddress = &inPlace.snapshots.front();
    const std::string bytes = bytesAt(second, 235);
    CInStream in(bytes.data(), bytes.size(), 235);
    inPlace.read(in);
    ASSERT_FALSE(in.hasError());
    EXPECT_EQ(&inPlace.snapshots.front(), firstAddress);
    EXPECT_EQ(inPlace.snapshots.size(), before + second.snapshots.size());
}

// Counts from the wire are bounded by the bytes that follow: nothing is
// allocated for snapshots or events that cannot be there.
TEST_F(GameReplayInfoTest, HostileCounts)
{
    CGameReplayInfo replay;
    const std::string head = bytesAt(replay, 235);
    const std::string fields = head.substr(0, head.size() - 4);
    for (const char* count : {"FF FF FF FF", "10 27 00 00", "02 00 00 00"})
        EXPECT_TRUE(readFails<CGameReplayInfo>(fields + unhex(count), 235)) << count;

    // One snapshot whose event count announces far more than follows.
    const std::string state = bytesAt(test::sidePotHand().steps.front().target, 235);
    for (const char* count : {"FF FF FF FF", "00 01 00 00", "01 00 00 00"})
        EXPECT_TRUE(readFails<CGameReplayInfo>(fields + unhex("01 00 00 00") + state + unhex(count), 235))
            << count;
    // And with no events it reads.
    const CGameReplayInfo one =
        readBack<CGameReplayInfo>(fields + unhex("01 00 00 00") + state + unhex("00 00 00 00"), 235);
    EXPECT_EQ(one.snapshots.size(), 1u);
}

} // namespace
} // namespace Zavez
