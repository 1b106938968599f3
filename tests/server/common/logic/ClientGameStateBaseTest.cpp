#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "StateTestUtil.h"
#include "logic/ClientGameStateBase.h"
#include "valuetext/ValueTextConverters.h"

namespace Zavez
{
namespace
{

using namespace test;
using S = CBaseSeat;

CClientSeat baseSeat(uint32_t id, Funds stack)
{
    CClientSeat seat;
    seat.id = id;
    seat.stack = stack;
    seat.flags = S::fInHand | S::fChanged;
    return seat;
}

class ClientGameStateBaseTest : public ::testing::Test
{
protected:
    void SetUp() override { registerValueTextConverters(); }
};

TEST_F(ClientGameStateBaseTest, DefaultWireForm)
{
    const CClientGameStateBase state;
    const std::string bytes = wire::test::bytesAt(state, 235);
    EXPECT_EQ(hex(bytes),
              "00 00 00 00 00 48 46 00 00 00 00 00 00 00 FF FF FF 00 00 00 00 00 00 00 00 00 00 00 "
              "00 00 00 00 4E FF FF 00 00 00 00 00 00 00");
    EXPECT_EQ(bytes.size(), 42u);
    const CClientGameStateBase back = readBack<CClientGameStateBase>(bytes, 235);
    EXPECT_TRUE(back == state);
    EXPECT_EQ(back.receivedAt.byteSize(), 19u);
}

TEST_F(ClientGameStateBaseTest, RoundTrip)
{
    checkStateRoundTrips<CClientGameStateBase>(markSeatsChanged<CClientGameStateBase>);
}

TEST_F(ClientGameStateBaseTest, SeatCountChangesOnRead)
{
    CClientGameStateBase six(6);
    six.seats[5] = baseSeat(50, 100);
    CClientGameStateBase nine(9);
    nine.seats[8] = baseSeat(80, 300);
    nine.seats[5] = baseSeat(55, 200);
    nine.seats[5].flags &= ~S::fChanged;

    const CClientGameStateBase sixRead =
        readBack<CClientGameStateBase>(wire::test::bytesAt(six, 235), 235, nine);
    EXPECT_EQ(sixRead.seats.size(), 6u);
    EXPECT_EQ(sixRead.seats[5].id, 50u);

    // Three free seats appended; an unchanged seat keeps what was held.
    CClientGameStateBase nineSent(9);
    nineSent.seats[5] = baseSeat(55, 999);
    nineSent.seats[5].flags &= ~S::fChanged;
    nineSent.seats[8] = baseSeat(80, 300);
    const CClientGameStateBase nineRead =
        readBack<CClientGameStateBase>(wire::test::bytesAt(nineSent, 235), 235, six);
    ASSERT_EQ(nineRead.seats.size(), 9u);
    EXPECT_EQ(nineRead.seats[5].id, 50u);
    EXPECT_TRUE(nineRead.seats[5].isUnchangedOnWire());
    EXPECT_EQ(nineRead.seats[8].id, 80u);
    EXPECT_FALSE(nineRead.seats[6].isOccupied());
}

TEST_F(ClientGameStateBaseTest, BadInputFails)
{
    const CClientGameStateBase state(2);
    const std::string bytes = wire::test::bytesAt(state, 235);
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_TRUE(readFails<CClientGameStateBase>(bytes.substr(0, cut))) << cut;
    // A seat count the bytes cannot hold.
    EXPECT_TRUE(readFails<CClientGameStateBase>(unhex("00 00 00 00 00 48 46 FF 01")));
}

TEST_F(ClientGameStateBaseTest, SeatQueries)
{
    CClientGameStateBase state(4);
    EXPECT_EQ(state.smallestStack(), 0);
    EXPECT_EQ(state.largestStack(), 0);
    EXPECT_TRUE(state.allSeatsInHandHoldOneCard());
    EXPECT_EQ(state.findSeatByPlayerId(0), 0u);

    state.seats[1] = baseSeat(11, 300);
    state.seats[2] = baseSeat(12, 100);
    state.seats[3].stack = 5; // no player
    EXPECT_EQ(state.countOccupiedSeats(), 2u);
    EXPECT_EQ(state.smallestStack(), 100);
    EXPECT_EQ(state.largestStack(), 300);
    EXPECT_EQ(state.countSeatsInHand(), 2u);
    EXPECT_EQ(state.countSeatsInHandWithStackBelow(200), 1u);
    EXPECT_EQ(state.findSeatByPlayerId(12), 2u);
    EXPECT_EQ(state.findSeatByPlayerId(99), 255u);
    EXPECT_FALSE(state.allSeatsInHandHoldOneCard());
    state.seats[1].addCard(1);
    state.seats[2].addCard(2);
    EXPECT_TRUE(state.allSeatsInHandHoldOneCard());

    state.seatRakes = {0, 7, 9};
    EXPECT_EQ(state.seatRake(1), 7);
    EXPECT_EQ(state.seatRake(3), 0);
    EXPECT_EQ(state.seatRake(255), 0);
    EXPECT_EQ(state.seatRakeOf(state.seats[2]), 9);
    EXPECT_EQ(state.seatRakeOf(baseSeat(99, 0)), 0);
}

TEST_F(ClientGameStateBaseTest, ReplayPreparation)
{
    CClientGameStateBase state(3);
    state.seats[0] = baseSeat(1, 100);
    state.seats[0].bet = 20;
    state.seats[0].addCard(4);
    state.available = {1, 3};
    state.activeIdx = 0;
    state.clientIdx = 0;
    state.secPerMove = 15;
    state.secRemains = 10;
    state.secTimeBank = 30;
    state.tableState = 2;
    state.desk.addFundsToPot(80);

    CClientGameStateBase copy = state;
    copy.startTimeBank();
    EXPECT_EQ(copy.secPerMove, 30u);
    EXPECT_EQ(copy.secRemains, 30u);
    EXPECT_EQ(copy.secTimeBank, 0u);

    copy = state;
    copy.clientIdx = 255;
    copy.forgetClientSeat();
    EXPECT_TRUE(copy == state || copy.clientIdx == 255);
    EXPECT_EQ(copy.activeIdx, 0u);

    state.forgetClientSeat();
    EXPECT_EQ(state.clientIdx, 255u);
    EXPECT_EQ(state.activeIdx, 255u);
    EXPECT_TRUE(state.available.empty());
    EXPECT_EQ(state.secPerMove + state.secRemains + state.secTimeBank, 0u);

    state.clearAllSeatCards();
    state.clearAllBets();
    state.resetDeskRound();
    state.clearTableState();
    EXPECT_EQ(state.seats[0].cards.cardsCount(), 0u);
    EXPECT_EQ(state.seats[0].bet, 0);
    EXPECT_TRUE(state.seats[1].isChanged());
    EXPECT_EQ(state.desk.pot(), 0);
    EXPECT_EQ(state.tableState, 0);
}

TEST_F(ClientGameStateBaseTest, EqualityIgnoresOnlyTheReceiveTime)
{
    CClientGameStateBase a(2);
    CClientGameStateBase b = a;
    b.receivedAt = "2026-01-01 00:00:00";
    EXPECT_TRUE(a == b);
    b.shownTableMessage = "x";
    EXPECT_FALSE(a == b);
    b = a;
    b.collectedToPot = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.seats[1].bet = 1;
    EXPECT_FALSE(a == b);
}

TEST_F(ClientGameStateBaseTest, Text)
{
    CClientGameStateBase state(1);
    state.available = {3, 1};
    state.flags = CClientGameStateBase::gfA;
    const std::string text = str(state.toString(235));
    EXPECT_EQ(text, "CClientGameStateBase( tableState=0 gameType=gt.holdem potType=pt.fixed\n"
                    "  0. --EMPTY--\n"
                    "CDesk({}, {} pot = 0, rake = 0, rh = 0)\n"
                    "Available[pa.fold pa.call ] )\n"
                    "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
                    "gameId=0   tableId=0   tournId=0\n"
                    "tournLevel=0   roundN=0\n"
                    "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
                    "Flags=[A_]\n");
    state.seatRakes = {5, 0};
    EXPECT_EQ(str(state.toString(235)).substr(text.size()), "\nSeat rakes [ 5 0 ]\n");
}

// ---------------------------------------------------------------- replay steps of the base state

CAnimationEvent baseEvent(int type, unsigned long long seat, int action = 0, Funds funds = 0)
{
    CAnimationEvent e(type);
    e.seatIdx = seat;
    e.action = action;
    e.funds = funds;
    return e;
}

void applyToBase(CClientGameStateBase& state, const CAnimationEvent& e, const CClientGameStateBase& target)
{
    state.applyEventPre(e, target);
    state.applyEvent(e, target);
}

TEST_F(ClientGameStateBaseTest, DealsCardsFromTheTarget)
{
    CClientGameStateBase state(3);
    CClientGameStateBase target(3);
    target.seats[0].cards.setCards({-1, -1});
    target.seats[1].cards.setCards({8, 9});
    target.desk.boardCards(0) = {1, 2, 3, 4};
    target.desk.boardCards(1) = {1, 2, 3, 40};

    CAnimationEvent toPlayers = baseEvent(atCardToPlayer, 0);
    toPlayers.mergedValues = {1, 0, 1, 2};
    applyToBase(state, toPlayers, target);
    EXPECT_EQ(state.seats[0].cards.cards(), (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(state.seats[1].cards.cards(), (std::vector<int32_t>{8, 9}));
    // The target does not show seat 2's card: it is dealt hidden.
    EXPECT_EQ(state.seats[2].cards.cards(), std::vector<int32_t>{-1});
    EXPECT_TRUE(state.seats[2].isChanged());

    state.desk.boardCards(1) = {1, 2, 3};
    CAnimationEvent toBoard = baseEvent(atCardToTable, 255, 1);
    toBoard.mergedValues = {0, 0};
    applyToBase(state, toBoard, target);
    EXPECT_EQ(state.desk.boardCards(1), (std::vector<int32_t>{1, 2, 3, 40}));
    EXPECT_EQ(state.desk.boardCards(0), (std::vector<int32_t>{1, 2}));
}

TEST_F(ClientGameStateBaseTest, DealerActiveAndTurn)
{
    CClientGameStateBase state(4);
    CClientGameStateBase target(4);
    target.secPerMove = 20;
    target.secRemains = 19;
    target.secTimeBank = 5;

    state.dealerIdx = 2;
    state.applyEventPre(baseEvent(atChangeDealer, 255), target);
    EXPECT_EQ(state.dealerIdx, 255u);
    state.applyEvent(baseEvent(atChangeDealer, 255), target);
    EXPECT_EQ(state.dealerIdx, 255u);
    applyToBase(state, baseEvent(atChangeDealer, 3), target);
    EXPECT_EQ(state.dealerIdx, 3u);
    applyToBase(state, baseEvent(atChangeDealer, 9), target);
    EXPECT_EQ(state.dealerIdx, 0u);

    state.activeIdx = 2;
    state.applyEventPre(baseEvent(atChangeActive, 255), target);
    EXPECT_EQ(state.activeIdx, 255u);
    state.applyEvent(baseEvent(atChangeActive, 255), target);
    EXPECT_EQ(state.activeIdx, 0u);

    // The acting seat loses its turn; secRemains stays, no refresh.
    state.activeIdx = 1;
    state.secPerMove = 15;
    state.secRemains = 12;
    state.secTimeBank = 3;
    applyToBase(state, baseEvent(atPlayerAction, 1, 3, 40), target);
    EXPECT_EQ(state.activeIdx, 255u);
    EXPECT_EQ(state.secPerMove, 0u);
    EXPECT_EQ(state.secTimeBank, 0u);
    EXPECT_EQ(state.secRemains, 12u);

    // Any other step refreshes a running timer from the target.
    state.activeIdx = 2;
    state.secPerMove = 15;
    applyToBase(state, baseEvent(atPause, 255, 0, 500), target);
    EXPECT_EQ(state.secPerMove, 20u);
    EXPECT_EQ(state.secRemains, 19u);
    EXPECT_EQ(state.secTimeBank, 5u);

    // In a folded run of actions, the later actor's turn ends too.
    state.activeIdx = 3;
    CAnimationEvent calls = baseEvent(atPlayerAction, 1, 3, 40);
    calls.mergedValues = {3, 3, 40, 0};
    state.applyEventPre(calls, target);
    EXPECT_EQ(state.activeIdx, 255u);
}

TEST_F(ClientGameStateBaseTest, TableMessageShowCardsAndWidow)
{
    CClientGameStateBase state(3);
    CClientGameStateBase target(3);
    CCardsSet arranged;
    arranged.setCards({1, 2, 3, 4, 5});
    arranged.splitCardsToChineseHands({0}, {1, 2}, {3, 4});
    target.seats[1].cards = arranged;
    target.seats[2].cards.setCards({7, 8});

    CAnimationEvent message = baseEvent(atTableMessage, 0);
    message.tableMessage = "Hand paused";
    state.applyEventPre(message, target);
    EXPECT_EQ(str(state.shownTableMessage), "Hand paused");
    state.applyEvent(message, target);
    EXPECT_EQ(str(state.shownTableMessage), "");

    applyToBase(state, baseEvent(atPlayerShowCards, 1), target);
    EXPECT_TRUE(state.seats[1].cards == arranged);
    CAnimationEvent shows = baseEvent(atPlayerAction, 2, 10);
    applyToBase(state, shows, target);
    EXPECT_EQ(state.seats[2].cards.cards(), (std::vector<int32_t>{7, 8}));

    CAnimationEvent widow = baseEvent(atCardToWidow, 1, 1);
    widow.mergedValues = {2, 0};
    applyToBase(state, widow, target);
    CCardsSet widowed = arranged;
    widowed.removeCard(1);
    EXPECT_TRUE(state.seats[1].cards == widowed);
    EXPECT_EQ(state.seats[2].cards.cards(), std::vector<int32_t>{8});
}

TEST_F(ClientGameStateBaseTest, OutOfRangeIndexesAreSkipped)
{
    CClientGameStateBase state(2);
    state.seats[0].cards.setCards({1, 2});
    CClientGameStateBase smallTarget(1);

    CAnimationEvent widow = baseEvent(atCardToWidow, 0, 5);
    widow.mergedValues = {7, 0, 0, 0, 1};
    applyToBase(state, widow, smallTarget);
    // The bad position and the bad seat are skipped; the good group applies;
    // the incomplete group is ignored.
    EXPECT_EQ(state.seats[0].cards.cards(), std::vector<int32_t>{2});

    CAnimationEvent negative = baseEvent(atCardToWidow, 0, -1);
    applyToBase(state, negative, smallTarget);
    EXPECT_EQ(state.seats[0].cards.cards(), std::vector<int32_t>{2});

    // The target lacks seat 1.
    applyToBase(state, baseEvent(atCardToPlayer, 1), smallTarget);
    EXPECT_TRUE(state.seats[1].cards.cardsCount() == 0);

    CAnimationEvent winner = baseEvent(atBetToWinner, 0, 9, 50);
    winner.mergedValues = {0, 10, 1, 0, 10, 300};
    applyToBase(state, winner, smallTarget);
    EXPECT_EQ(state.seats[1].bet, 10);
    EXPECT_EQ(state.seats[0].bet, 0);

    CClientGameStateBase none;
    applyToBase(none, baseEvent(atChangeActive, 0), smallTarget);
    EXPECT_EQ(none.activeIdx, 255u);

    CAnimationEvent rake = baseEvent(atBetToRake, 0, 0, 5);
    rake.mergedValues = {1, 6};
    applyToBase(state, rake, smallTarget);
    EXPECT_EQ(state.desk.rake(), 11);
}

} // namespace
} // namespace Zavez
