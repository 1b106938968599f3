#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "StateTestUtil.h"
#include "hol/base/Exception.h"
#include "logic/AnimationEventFolding.h"
#include "logic/ClientGameState.h"
#include "valuetext/ValueTextConverters.h"

namespace Zavez
{
namespace
{

using namespace test;
using S = CBaseSeat;

CClientSeat stateSeat(uint32_t id, Funds stack, Funds bet = 0)
{
    CClientSeat seat;
    seat.id = id;
    seat.stack = stack;
    seat.bet = bet;
    seat.flags = S::fInHand | S::fChanged;
    return seat;
}

CAnimationEvent stateEvent(int type, unsigned long long seat, int action = 0, Funds funds = 0,
                           Funds extra = 0)
{
    CAnimationEvent e(type);
    e.seatIdx = seat;
    e.action = action;
    e.funds = funds;
    e.extraFunds = extra;
    return e;
}

class ClientGameStateTest : public ::testing::Test
{
protected:
    void SetUp() override { registerValueTextConverters(); }
};

// ---------------------------------------------------------------- wire and text

TEST_F(ClientGameStateTest, WireForm)
{
    const CClientGameState state;
    const std::string bytes = wire::test::bytesAt(state, 235);
    EXPECT_EQ(bytes.size(), 66u);
    EXPECT_EQ(hex(bytes.substr(42)),
              "00 FF FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_TRUE(readBack<CClientGameState>(bytes, 235) == state);

    checkStateRoundTrips<CClientGameState>(markSeatsChanged<CClientGameState>);
    EXPECT_TRUE(readFails<CClientGameState>(bytes.substr(0, 50)));
}

TEST_F(ClientGameStateTest, SeatCountsChangeBetweenSixAndNine)
{
    CClientGameState six(6);
    six.seats[2] = stateSeat(3, 100);
    CClientGameState nine(9);
    nine.seats[8] = stateSeat(9, 900);
    nine.p2pResults.resize(2);
    nine.handResults.resize(1);

    const CClientGameState sixRead = readBack<CClientGameState>(wire::test::bytesAt(six, 235), 235, nine);
    EXPECT_TRUE(sixRead == six);
    const CClientGameState nineRead = readBack<CClientGameState>(wire::test::bytesAt(nine, 235), 235, six);
    EXPECT_TRUE(nineRead == nine);
    EXPECT_EQ(nineRead.receivedAt.byteSize(), 19u);
}

TEST_F(ClientGameStateTest, Text)
{
    CClientGameState state(9);
    const std::string text = str(state.toString(235));
    EXPECT_EQ(
        text.rfind("CClientGameState( tableState=0 gameType=gt.holdem potType=pt.fixed\n  0. --EMPTY--\n", 0),
        0u);
    EXPECT_NE(
        text.find("rh = 0)\nSide pots [ 0 ]\nAvailable[] )\ndealerIdx=255 SBIdx=255 BBIdx=255   activeIdx="),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("callFunds=0   minRaiseFunds=0   maxRaiseFunds=0   stepFunds=0   maxBet=0\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nFlags=[____]\nhighCName=\nlowCName=\nhighCMnemo=\nlowCMnemo="), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 10), "lowCMnemo=");
    EXPECT_EQ(text.find("chineseBatch="), std::string::npos);

    state.chineseBatchTotal = 4;
    state.chineseBatchIndex = 2;
    state.mixedBatchTotal = 8;
    state.mixedBatchIndex = 1;
    state.lowerCard = 3;
    state.flags = CClientGameStateBase::gfSecondBoard | CClientGameStateBase::gfShowCombinations;
    state.handResults.resize(1);
    state.seatRakes = {5};
    const std::string full = str(state.toString(235));
    EXPECT_NE(full.find("Flags=[_T_F]"), std::string::npos);
    EXPECT_NE(full.find("lowCMnemo=\nchineseBatch=2/4\nmixedBatch=1/8\n  0. "), std::string::npos) << full;
    EXPECT_NE(full.find("\n\nSeat rakes [ 5 ]\n\nLowerCard=3"), std::string::npos) << full;
}

// ---------------------------------------------------------------- queries

TEST_F(ClientGameStateTest, BetsCardsAndCall)
{
    CClientGameState state(4);
    EXPECT_EQ(state.getMinCardsInHand(), 0u);
    EXPECT_EQ(state.getMaxBet(), 0);
    EXPECT_EQ(state.callToAmount(), 0);
    state.seats[0] = stateSeat(1, 100, 30);
    state.seats[0].cards.setCards({1, 2});
    state.seats[1] = stateSeat(2, 100, 50);
    state.seats[1].cards.setCards({1, 2, 3, 4});
    state.seats[2] = stateSeat(3, 100);
    state.seats[2].flags |= S::fFolded;
    state.seats[2].cards.setCards({1});
    state.seats[3].bet = 90; // nobody sits there
    EXPECT_EQ(state.getMinCardsInHand(), 2u);
    EXPECT_EQ(state.getMaxBet(), 50);
    state.activeIdx = 0;
    state.callFunds = 20;
    EXPECT_EQ(state.callToAmount(), 50);
    state.activeIdx = 7;
    EXPECT_EQ(state.callToAmount(), 20);

    state.setSidePot(0, 70);
    state.setSidePot(3, 70);
    EXPECT_EQ(state.sidePots, std::vector<Funds>{70});
}

TEST_F(ClientGameStateTest, CombinationNames)
{
    CClientGameState state(6);
    state.seats[4] = stateSeat(44, 10);
    state.clientIdx = 2;
    state.highCName = "a\nb\nfront\tmiddle\tback\nd\ne\tf\nz";
    const struct
    {
        unsigned long long seat;
        int part;
        const char* name;
    } cases[] = {{0, 0, "a"},    {2, 0, "front"}, {2, 1, "middle"}, {2, 2, "back"},
                 {4, 1, "e\tf"}, {5, 0, "z"},     {9, 0, ""},       {2, 3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(str(state.combinationName(c.seat, c.part)), c.name) << c.seat << "/" << c.part;
    EXPECT_EQ(str(state.clientCombinationName(1)), "middle");
    EXPECT_EQ(str(state.combinationNameOf(stateSeat(44, 0), 0)), "e\tf");

    state.highCName = "a\nb\nc\nd\ne";
    EXPECT_EQ(str(state.combinationName(1, 0)), "a\nb\nc\nd\ne");

    // A line that is no combination text gives an empty high-card hand.
    state.highCMnemo = "x\nx\nx\nx\nnot a combination\nx";
    EXPECT_TRUE(state.combination(4, 0).isEmpty());
    state.highCMnemo = "x";
    EXPECT_TRUE(state.combination(0, 0).isEmpty());
    EXPECT_EQ(state.combinationOf(stateSeat(44, 0), 0).gameType(), 'H');
}

TEST_F(ClientGameStateTest, ChineseResults)
{
    CClientGameState state(3);
    state.seats[0] = stateSeat(10, 0);
    state.seats[1] = stateSeat(20, 0);
    state.seats[2] = stateSeat(30, 0);
    CChineseP2PResult ab;
    ab.playerId = 20;
    ab.opponentId = 10;
    ab.points = 7;
    CChineseP2PResult ca;
    ca.playerId = 10;
    ca.opponentId = 30;
    ca.points = 5;
    state.p2pResults = {ab, ca};

    const CChineseP2PResult swapped = state.p2pResultAt(0, 1);
    EXPECT_EQ(swapped.playerId, 10u);
    EXPECT_EQ(swapped.opponentId, 20u);
    EXPECT_EQ(swapped.points, -7);
    EXPECT_EQ(state.p2pResultAt(1, 0).points, 7);
    EXPECT_TRUE(state.p2pResultAt(1, 2) == CChineseP2PResult());
    EXPECT_THROW(state.p2pResultAt(0, 3), std::out_of_range);
    // Seat 0: +5 as the player, -7 as the opponent.
    EXPECT_EQ(state.totalP2PPointsAt(0), -2);
    EXPECT_THROW(state.totalP2PPointsAt(3), std::out_of_range);

    CChinesePlayerHandResults mine(20);
    mine.extraPoints = 3;
    state.playerHandResults = {mine};
    EXPECT_EQ(state.playerHandResultsAt(1).extraPoints, 3);
    EXPECT_EQ(state.playerHandResultsAt(2).playerId, 30u);
    EXPECT_EQ(state.playerHandResultsAt(2).extraPoints, 0);
    EXPECT_THROW(state.playerHandResultsAt(5), std::out_of_range);

    CChineseHandResults first(1);
    first.setPoints(10, 4);
    CChineseHandResults second(2);
    second.setPoints(10, -1);
    second.setPoints(20, 6);
    state.handResults = {first, second};
    const CChineseHandResults total = state.handResultsFor(-1);
    EXPECT_EQ(total.handNumber, -1);
    EXPECT_EQ(total.getPoints(10), 3);
    EXPECT_EQ(total.getPoints(20), 6);
    EXPECT_TRUE(state.handResultsFor(2) == second);
    EXPECT_TRUE(state.handResultsFor(4) == CChineseHandResults(4));
    state.chineseBatchIndex = 1;
    EXPECT_EQ(state.chineseBatchProgress(), 2u);
}

// ---------------------------------------------------------------- replay steps

void applyToState(CClientGameState& state, const CAnimationEvent& e, const CClientGameStateBase& target)
{
    state.applyEventPre(e, target);
    state.applyEvent(e, target);
}

TEST_F(ClientGameStateTest, BetsToPotGathersEveryBet)
{
    CClientGameState state(3);
    state.seats[0] = stateSeat(1, 100, 10);
    state.seats[2] = stateSeat(3, 100, 20);
    state.desk.setPot(5);
    state.sidePots = {5};
    state.maxBet = 20;
    state.flags = CClientGameStateBase::gfA;
    const CClientGameState target(3);
    const CAnimationEvent gather = stateEvent(atBetsToPot, 255);
    state.applyEventPre(gather, target);
    EXPECT_EQ(state.collectedToPot, 30);
    EXPECT_EQ(state.seats[0].bet + state.seats[1].bet + state.seats[2].bet, 0);
    EXPECT_EQ(state.maxBet, 0);
    EXPECT_EQ(state.flags, 0u);
    state.applyEvent(gather, target);
    EXPECT_EQ(state.desk.pot(), 35);
    EXPECT_EQ(state.sidePots, std::vector<Funds>{35});
    EXPECT_EQ(state.collectedToPot, 0);

    // A negative bet from the server: the pot refuses it.
    state.seats[1].bet = -40;
    state.applyEventPre(gather, target);
    EXPECT_THROW(state.applyEvent(gather, target), hol::base::ELogicError);
}

TEST_F(ClientGameStateTest, FoldedChangeBet)
{
    CClientGameState state(4);
    for (uint32_t i = 0; i < 4; ++i)
        state.seats[i] = stateSeat(i + 1, 500);
    state.seats[3].bet = 10;
    CClientGameState target(4);
    target.maxBet = 30;
    CAnimationEvent bets = stateEvent(atChangeBet, 1, 0, 40);
    bets.mergedValues = {25, 3};
    state.applyEventPre(bets, target);
    EXPECT_EQ(state.seats[1].stack, 460);
    EXPECT_EQ(state.seats[3].stack, 475);
    EXPECT_EQ(state.seats[1].bet, 0);
    state.applyEvent(bets, target);
    EXPECT_EQ(state.seats[1].bet, 40);
    EXPECT_EQ(state.seats[3].bet, 35);
    EXPECT_EQ(state.maxBet, 40);
}

TEST_F(ClientGameStateTest, PotToPlayerTakesSidePotsFromTheTarget)
{
    CClientGameState state(2);
    state.desk.setPot(300);
    state.sidePots = {300};
    CClientGameState target(2);
    target.sidePots = {0, 50, 120};
    CAnimationEvent win = stateEvent(atPotToPlayer, 1, 2, 120);
    win.mergedValues = {0, 500, 1, 0};
    state.applyEventPre(win, target);
    EXPECT_EQ(state.sidePots, (std::vector<Funds>{300, 50, 120}));
    // 120, then at most what is left.
    EXPECT_EQ(state.desk.pot(), 0);
    state.applyEvent(win, target);
    EXPECT_EQ(state.seats[1].bet, 120);
    EXPECT_EQ(state.seats[0].bet, 500);

    // Pot numbers the side-pot list cannot carry are skipped.
    CAnimationEvent bad = stateEvent(atPotToRake, 0, -1, 10);
    bad.mergedValues = {0, 5, 255};
    state.desk.setPot(20);
    applyToState(state, bad, target);
    EXPECT_EQ(state.sidePots.size(), 3u);
    EXPECT_EQ(state.desk.pot(), 20);
    EXPECT_EQ(state.desk.rake(), 15);
}

TEST_F(ClientGameStateTest, PotToRakeTakesTheBoardsOnceComplete)
{
    CClientGameState state(2);
    state.desk.setPot(100);
    state.desk.boardCards(0) = {1, 2, 3};
    CClientGameState target(2);
    target.desk.boardCards(0) = {1, 2, 3, 4, 5};
    target.desk.boardCards(1) = {1, 2, 3, 9, 10};
    applyToState(state, stateEvent(atPotToRake, 255, 0, 5), target);
    EXPECT_EQ(state.desk.boardCards(0).size(), 3u);
    state.desk.boardCards(0) = {7, 7, 7, 7, 7};
    applyToState(state, stateEvent(atPotToRake, 255, 0, 5), target);
    EXPECT_EQ(state.desk.boardCards(0), target.desk.boardCards(0));
    EXPECT_EQ(state.desk.boardCards(1), target.desk.boardCards(1));
    EXPECT_EQ(state.desk.rake(), 10);
    EXPECT_EQ(state.desk.pot(), 90);
}

TEST_F(ClientGameStateTest, PotToCash)
{
    const CClientGameState target(3);
    CClientGameState state(3);
    state.seats[0] = stateSeat(1, 100, 60);
    state.seats[1] = stateSeat(2, 100, 40);
    // An older protocol sends no extra amount: the bet stays.
    applyToState(state, stateEvent(atPotToCash, 0, 0, 100, 0), target);
    EXPECT_EQ(state.seats[0].stack, 200);
    EXPECT_EQ(state.seats[0].bet, 60);

    // Folded: every event's own extra amount leaves its bet.
    CClientGameState unfolded = state;
    const CAnimationEvent first = stateEvent(atPotToCash, 0, 0, 60, 60);
    const CAnimationEvent second = stateEvent(atPotToCash, 1, 0, 25, 40);
    applyToState(unfolded, first, target);
    applyToState(unfolded, second, target);
    std::vector<CAnimationEvent> events = {first, second};
    compactAnimationEvents(events, target, target);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].mergedValues, (std::vector<uint64_t>{1, 25, 40, 0}));
    applyToState(state, events[0], target);
    EXPECT_TRUE(state == unfolded);
    EXPECT_EQ(state.seats[1].stack, 125);
    EXPECT_EQ(state.seats[1].bet, 0);
}

TEST_F(ClientGameStateTest, AntesSingleBetsAndRake)
{
    CClientGameState state(2);
    state.seats[0] = stateSeat(1, 100);
    state.seats[1] = stateSeat(2, 100, 30);
    CClientGameState target(2);
    target.maxBet = 7;
    target.tableState = 2;

    CAnimationEvent antes = stateEvent(atChangeAnte, 0, 0, 5);
    antes.mergedValues = {5, 1};
    applyToState(state, antes, target);
    EXPECT_EQ(state.seats[0].ante + state.seats[1].ante, 10);
    EXPECT_EQ(state.seats[1].stack, 95);
    applyToState(state, stateEvent(atAnteToPot, 255), target);
    EXPECT_EQ(state.desk.pot(), 10);
    EXPECT_EQ(state.seats[1].ante, 0);
    EXPECT_EQ(state.sidePots, std::vector<Funds>{10});

    state.applyEventPre(stateEvent(atSingleBetToPot, 1), target);
    EXPECT_EQ(state.collectedToPot, 30);
    EXPECT_EQ(state.maxBet, 7);
    state.applyEvent(stateEvent(atSingleBetToPot, 1), target);
    EXPECT_EQ(state.desk.pot(), 40);

    state.seats[0].bet = 50;
    CAnimationEvent toWinner = stateEvent(atBetToWinner, 0, 1, 20);
    applyToState(state, toWinner, target);
    EXPECT_EQ(state.seats[0].bet, 30);
    EXPECT_EQ(state.seats[1].bet, 20);
    CAnimationEvent toRake = stateEvent(atBetToRake, 0, 0, 10);
    toRake.mergedValues = {1, 5};
    applyToState(state, toRake, target);
    EXPECT_EQ(state.seats[0].bet, 20);
    EXPECT_EQ(state.seats[1].bet, 15);
    EXPECT_EQ(state.desk.rake(), 15);
    EXPECT_EQ(state.tableState, 2);
}

TEST_F(ClientGameStateTest, ChineseArrangementAndShownCards)
{
    CClientGameState target(2);
    CCardsSet arranged;
    arranged.setCards({1, 2, 3, 4, 5, 6});
    arranged.splitCardsToChineseHands({0}, {1, 2}, {3, 4});
    target.seats[1].cards = arranged;

    CClientGameState state(2);
    state.seats[1].cards.setCards({1, 2, 3, 4, 5, 6});
    applyToState(state, stateEvent(atPlayerAction, 1, 21), target);
    EXPECT_EQ(state.seats[1].cards.chineseHandCardsTotalCnt(), 5u);
    EXPECT_EQ(state.seats[1].cards.cardsCount(), 5u);
    EXPECT_EQ(state.seats[1].cards.groupCards(2), arranged.groupCards(2));

    CClientGameState fewer(2);
    fewer.seats[1].cards.setCards({1, 2});
    applyToState(fewer, stateEvent(atCardToPlayer, 1), target);
    EXPECT_EQ(fewer.seats[1].cards.cardsCount(), 3u);
    EXPECT_EQ(fewer.seats[1].cards.groupsCount(), 0u);

    CClientGameState shown(2);
    applyToState(shown, stateEvent(atPlayerShowCards, 1), target);
    EXPECT_TRUE(shown.seats[1].cards == arranged);
}

TEST_F(ClientGameStateTest, ResetDeskRoundAndTargetKind)
{
    CClientGameState state(2);
    state.desk.setPot(50);
    state.sidePots = {30, 20};
    state.resetDeskRound();
    EXPECT_EQ(state.desk.pot(), 0);
    EXPECT_EQ(state.sidePots, (std::vector<Funds>{0, 0}));

    const CClientGameStateBase base(2);
    EXPECT_THROW(state.applyEventPre(stateEvent(atBetsToPot, 0), base), std::bad_cast);
    EXPECT_THROW(state.applyEvent(stateEvent(atBetsToPot, 0), base), std::bad_cast);

    const std::unique_ptr<CClientGameStateBase> copy = state.clone();
    ASSERT_NE(dynamic_cast<CClientGameState*>(copy.get()), nullptr);
    EXPECT_TRUE(*dynamic_cast<CClientGameState*>(copy.get()) == state);
}

} // namespace
} // namespace Zavez
