#include "logic/RummyClientGameState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayerRecordsTestUtil.h"
#include "RummyTestUtil.h"
#include "StateTestUtil.h"
#include "hol/base/Exception.h"
#include "valuetext/ValueTextConverters.h"

namespace Zavez
{
namespace
{

using namespace test;
using R = CRummyClientGameState;

class RummyClientGameStateTest : public ::testing::Test
{
protected:
    void SetUp() override { registerValueTextConverters(); }
};

const char* const kDefaultBase =
    "00 00 00 00 00 48 46 00 00 00 00 00 00 00 FF FF FF 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 4E FF FF 00 00 00 00 00 00 00";

// A state in the middle of a batch, with every rummy member set.
R playing()
{
    R state(2);
    state.gameType = 'A';
    state.seats[0] = player(21, "5s 6s 7s Kd");
    state.seats[1] = player(22, "## ## ## ##");
    state.rummyTableState = 2;
    state.wildJoker = card("7h");
    state.finishSlot = card("Qs");
    state.finishSeat = 1;
    state.openDeck = {{card("Kc"), 255}, {card("2d"), 0}};
    state.batchTotal = 3;
    state.batchNumber = 2;
    CRummyHandResults first(1);
    first.setSeatResult(0, -20, 0, -200, 1);
    first.setSeatResult(1, 20, 1, 180, 0);
    state.handResults = {first};
    state.sharedPrizes = {150, -1};
    state.seatsAtBatchStart = {{0, "Ann"}, {1, "Bob"}};
    state.seatRakes = {10, 0};
    state.flags = CClientGameStateBase::gfShowCombinations;
    return state;
}

TEST_F(RummyClientGameStateTest, DefaultWireForm)
{
    const R state;
    const std::string bytes = wire::test::bytesAt(state, 235);
    EXPECT_EQ(hex(bytes), std::string(kDefaultBase) + " 00 FF FF 00 00 00 00 FF 00 00");
    EXPECT_EQ(bytes.size(), 52u);
    const R back = readBack<R>(bytes, 235);
    EXPECT_TRUE(back == state);
    EXPECT_EQ(back.receivedAt.byteSize(), 19u);

    const R nine(9);
    EXPECT_EQ(nine.seats.size(), 9u);
    EXPECT_EQ(nine.wildJoker, -1);
    EXPECT_EQ(nine.finishSeat, 255u);
}

TEST_F(RummyClientGameStateTest, RummyMembersOnTheWire)
{
    R state;
    state.rummyTableState = 6;
    state.wildJoker = card("7h");
    state.finishSlot = 52;
    state.openDeck = {{card("Kc"), 255}, {-1, 3}};
    state.batchTotal = 3;
    state.batchNumber = 2;
    state.handResults = {CRummyHandResults(1)};
    state.finishSeat = 1;
    state.sharedPrizes = {-1, 40};
    state.seatsAtBatchStart = {{7, "Bo"}, {2, "A"}};
    const std::string bytes = wire::test::bytesAt(state, 235);
    EXPECT_EQ(hex(bytes.substr(42)),
              "06 16 34 02 2C FF FF 03 03 02 01 01 00 01 02 21 48 01 00 02 02 01 00 41 07 "
              "02 00 42 6F");
    EXPECT_TRUE(readBack<R>(bytes, 235) == state);
}

TEST_F(RummyClientGameStateTest, RoundTrip)
{
    checkStateRoundTrips<R>(markSeatsChanged<R>);
}

TEST_F(RummyClientGameStateTest, BadInput)
{
    const std::string bytes = wire::test::bytesAt(playing(), 235);
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_TRUE(readFails<R>(bytes.substr(0, cut))) << cut;
    // An open deck longer than the bytes left.
    EXPECT_TRUE(readFails<R>(unhex(std::string(kDefaultBase) + " 00 FF FF FF 01 02")));

    // A collection the one-byte count cannot carry is refused, not cut.
    const std::function<void(R&)> overfill[] = {
        [](R& s) { s.openDeck.resize(300); },
        [](R& s) { s.handResults.resize(256); },
        [](R& s) { s.sharedPrizes.resize(256); },
        [](R& s)
        {
            for (unsigned long long seat = 0; seat < 256; ++seat)
                s.seatsAtBatchStart[seat] = "x";
        },
    };
    for (const auto& fill : overfill)
    {
        R state;
        fill(state);
        COutStream out(235);
        EXPECT_THROW(state.write(out), hol::base::ELogicError);
    }
}

TEST_F(RummyClientGameStateTest, Text)
{
    EXPECT_EQ(str(R(1).toString(235)),
              "CRummyClientGameState( tableState=0 gameType=gt.holdem potType=pt.fixed\n"
              "  0. --EMPTY--\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
              "wildJoker=##   finishSlot=##   finishSeat=255   openDeck=[]\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0   batch=0/0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
              "Flags=[__]\n");

    R state = playing();
    state.available = {31, 35};
    const std::string text = str(state.toString(235));
    const std::string seatLines =
        "  0. " + str(state.seats[0].toString(235)) + "\n  1. " + str(state.seats[1].toString(235)) + "\n";
    EXPECT_EQ(text, "CRummyClientGameState( tableState=2 gameType=gt.rummy.points potType=pt.fixed\n" +
                        seatLines +
                        "Available[pa.rummy.discard pa.rummy.finish ] )\n"
                        "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
                        "wildJoker=7h   finishSlot=Qs   finishSeat=1   openDeck=[( 255 : Kc )( 0 : 2d )]\n"
                        "gameId=0   tableId=0   tournId=0\n"
                        "tournLevel=0   roundN=0   batch=2/3\n"
                        "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
                        "Flags=[_F]\n"
                        "Seat rakes [ 10 0 ]\n"
                        "Shared prizes [150 -1 ]\n"
                        "Hand results [\n"
                        "    CRummyHandResults( handNumber=1, [seat=0, type=1, score=-20, won=0, funds=-200, "
                        "lostBatch=0], [seat=1, type=0, score=20, won=1, funds=180, lostBatch=0] )\n"
                        "]\n"
                        "seatsAtBatchStart={ [0] Ann [1] Bob}\n");
}

TEST_F(RummyClientGameStateTest, EqualityCloneAndOpenDeck)
{
    const R state = playing();
    const std::function<void(R&)> changes[] = {
        [](R& s) { s.rummyTableState = 4; },
        [](R& s) { s.wildJoker = -1; },
        [](R& s) { s.finishSlot = -1; },
        [](R& s) { s.finishSeat = 255; },
        [](R& s) { s.openDeck.back().seat = 1; },
        [](R& s) { s.openDeck.back().card = 5; },
        [](R& s) { s.openDeck.pop_front(); },
        [](R& s) { s.batchNumber = 3; },
        [](R& s) { s.batchTotal = 4; },
        [](R& s) { s.handResults[0].results[1].lostBatch = true; },
        [](R& s) { s.handResults.emplace_back(2); },
        [](R& s) { s.sharedPrizes[1] = 0; },
        [](R& s) { s.seatsAtBatchStart[1] = "Bob2"; },
        [](R& s) { s.seatsAtBatchStart.erase(0); },
        [](R& s) { s.seats[0].stack = 1; },
        [](R& s) { s.gameId = 5; },
    };
    for (size_t i = 0; i < sizeof changes / sizeof changes[0]; ++i)
    {
        R other = state;
        EXPECT_TRUE(other == state);
        changes[i](other);
        EXPECT_TRUE(other != state) << "change " << i;
    }

    const std::unique_ptr<CClientGameStateBase> copy = state.clone();
    const R* rummy = dynamic_cast<const R*>(copy.get());
    ASSERT_NE(rummy, nullptr);
    EXPECT_TRUE(*rummy == state);

    R cleared = state;
    cleared.clearOpenDeck();
    EXPECT_TRUE(cleared.openDeck.empty());
    EXPECT_EQ(cleared.wildJoker, state.wildJoker);
}

} // namespace
} // namespace Zavez
