#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandTestCards.h"
#include "gui/table/TableCombinations.h"
#include "hol/base/Exception.h"
#include "logic/ClientGameState.h"
#include "logic/GameParameters.h"

namespace Zavez::gui
{
namespace
{

using test::card;
using test::cards;

// A state of the game with the seats' hands ("" for a seat out of the hand)
// and the boards.
CClientGameState evaluatedTable(int32_t gameType, const std::vector<std::string>& hands,
                                const std::string& board = "", const std::string& secondBoard = "")
{
    CClientGameState state(hands.size());
    state.gameType = gameType;
    for (size_t i = 0; i < hands.size(); ++i)
    {
        state.seats[i].id = static_cast<uint32_t>(100 + i);
        if (hands[i].empty())
            continue;
        state.seats[i].flags = CBaseSeat::fInHand;
        state.seats[i].cards.setCards(cards(hands[i]));
    }
    state.desk.boardCards(0) = cards(board);
    state.desk.boardCards(1) = cards(secondBoard);
    return state;
}

bool allEmpty(const CombinationList& list)
{
    for (const CHandCombination& combination : list)
        if (!combination.isEmpty())
            return false;
    return true;
}

TEST(TableCombinations, HoldemTiesStayAndABetterHandReplacesTheList)
{
    const CGameParameters params('H', 'U', 1, 2, 0);
    // Seats 0 and 1 tie with aces and a queen kicker; seat 2 hides its cards,
    // seat 3 is out of the hand.
    CClientGameState state = evaluatedTable('H', {"Ah Qc", "Ac Qd", "-- --", ""}, "As Kd 7h 2c 3s");
    SBoardCombinations first = evaluateBoardCombinations(state, params, 0);
    ASSERT_EQ(first.bestHigh.size(), 2u);
    EXPECT_EQ(first.bestHigh[0].compare(first.bestHigh[1]), 0);
    ASSERT_EQ(first.seatHigh.size(), 4u);
    ASSERT_EQ(first.seatLow.size(), 4u);
    EXPECT_TRUE(first.seatHigh[2].isEmpty());
    EXPECT_TRUE(first.seatHigh[3].isEmpty());

    struct Query
    {
        const char* card;
        uint64_t seat;
        bool expected;
    };
    const Query queries[] = {
        {"Qc", 255, true}, {"Qd", 255, true}, {"As", 255, true},  {"3s", 255, false},
        {"Qc", 0, true},   {"Qd", 0, false},  {"Qd", 1, true},    {"As", 2, false},
        {"As", 3, false},  {"As", 4, false},  {"As", 254, false},
    };
    for (const Query& q : queries)
        EXPECT_EQ(isCardInCombinations(first.bestHigh, first.seatHigh, card(q.card), q.seat), q.expected)
            << q.card << " seat " << q.seat;
    // No card is card -1, not even in an empty combination's free places.
    EXPECT_FALSE(isCardInCombinations(first.bestHigh, first.seatHigh, -1, 255));
    EXPECT_FALSE(isCardInCombinations(first.bestHigh, first.seatHigh, -1, 2));

    // A later seat with three sevens replaces both tied hands.
    state.seats[3].flags = CBaseSeat::fInHand;
    state.seats[3].cards.setCards(cards("7s 7d"));
    first = evaluateBoardCombinations(state, params, 0);
    ASSERT_EQ(first.bestHigh.size(), 1u);
    EXPECT_TRUE(isCardInCombinations(first.bestHigh, first.seatHigh, card("7d"), 255));
    EXPECT_FALSE(isCardInCombinations(first.bestHigh, first.seatHigh, card("Qc"), 255));
    EXPECT_TRUE(isCardInCombinations(first.bestHigh, first.seatHigh, card("Qc"), 0));

    // Not run twice: the second board keeps one empty best combination each
    // and an empty one per seat.
    const SBoardCombinations second = evaluateBoardCombinations(state, params, 1);
    ASSERT_EQ(second.bestHigh.size(), 1u);
    ASSERT_EQ(second.bestLow.size(), 1u);
    EXPECT_TRUE(second.bestHigh[0].isEmpty());
    EXPECT_TRUE(second.bestLow[0].isEmpty());
    EXPECT_EQ(second.seatHigh.size(), 4u);
    EXPECT_TRUE(allEmpty(second.seatHigh));
    EXPECT_TRUE(allEmpty(second.seatLow));
}

TEST(TableCombinations, OmahaHiLoRunTwiceRanksEachBoard)
{
    const CGameParameters params('P', 'P', 1, 2, 0);
    // Seat 1's ace-deuce low beats seat 0's 8-6-5-4-3 on the first board and
    // replaces it; on the second board only seat 1 makes a low.
    const CClientGameState state =
        evaluatedTable('P', {"3c 4d Qs Qh", "Ah 2h Kc Kd"}, "5s 6h 8c Jd Td", "7c 5d 4s Kh Qd");
    const SBoardCombinations first = evaluateBoardCombinations(state, params, 0);
    ASSERT_EQ(first.bestLow.size(), 1u);
    EXPECT_TRUE(first.bestLow[0].isLow());
    EXPECT_TRUE(isCardInCombinations(first.bestLow, first.seatLow, card("2h"), 255));
    EXPECT_FALSE(isCardInCombinations(first.bestLow, first.seatLow, card("4d"), 255));
    EXPECT_TRUE(isCardInCombinations(first.bestLow, first.seatLow, card("4d"), 0));
    // High: seat 1's kings beat seat 0's queens.
    ASSERT_EQ(first.bestHigh.size(), 1u);
    EXPECT_TRUE(isCardInCombinations(first.bestHigh, first.seatHigh, card("Kc"), 255));

    const SBoardCombinations second = evaluateBoardCombinations(state, params, 1);
    ASSERT_EQ(second.seatLow.size(), 2u);
    ASSERT_EQ(second.bestLow.size(), 1u);
    EXPECT_TRUE(isCardInCombinations(second.bestLow, second.seatLow, card("Ah"), 255));
    EXPECT_TRUE(isCardInCombinations(second.bestLow, second.seatLow, card("7c"), 255));
    // Seat 0 pairs its four with the board's: its low is the worse one.
    EXPECT_GT(second.seatLow[0].compare(second.seatLow[1]), 0);
    // Seat 1's kings make a set with the second board's king.
    EXPECT_TRUE(isCardInCombinations(second.bestHigh, second.seatHigh, card("Kh"), 1));
}

TEST(TableCombinations, HandsWithoutBoardRankHoleCardsAndKeepEmptySeatLists)
{
    struct Case
    {
        const char* name;
        int32_t gameType;
        std::vector<std::string> hands;
        const char* winningCard; // in the best high list
        const char* losingCard;  // in no best high combination
    };
    const Case cases[] = {
        {"stud", 'S', {"2c 2d 5h 9s Jc Kd 3h", "Ac Ad 4h 8s Tc Qd 6h"}, "Ad", "2d"},
        {"triple draw", 'D', {"2d 3h 4s 6c 8d", "2c 3d 4h 5s 7c"}, "7c", "8d"},
        {"badacey", 'C', {"Kc Kd Kh Ks Qc", "Ac 2d 3h 4s Qd"}, "2d", "Kc"},
    };
    for (const Case& c : cases)
    {
        const CGameParameters params(c.gameType, 'F', 1, 2, 0);
        const CClientGameState state = evaluatedTable(c.gameType, c.hands);
        const SBoardCombinations first = evaluateBoardCombinations(state, params, 0);
        EXPECT_EQ(first.seatHigh.size(), 2u) << c.name;
        EXPECT_TRUE(allEmpty(first.seatHigh)) << c.name;
        EXPECT_TRUE(allEmpty(first.seatLow)) << c.name;
        ASSERT_EQ(first.bestHigh.size(), 1u) << c.name;
        EXPECT_TRUE(isCardInCombinations(first.bestHigh, first.seatHigh, card(c.winningCard), 255)) << c.name;
        EXPECT_FALSE(isCardInCombinations(first.bestHigh, first.seatHigh, card(c.losingCard), 255)) << c.name;
        EXPECT_FALSE(isCardInCombinations(first.bestHigh, first.seatHigh, card(c.winningCard), 1)) << c.name;
    }
}

TEST(TableCombinations, ChinesePokerRanksTheBackHand)
{
    const CGameParameters params('N', 'O', 1, 1, 0);
    CClientGameState state = evaluatedTable(
        'N', {"Ac Ad 2h 3c 4d 5h 6s 8c 9d Tc Jd Qh Kd", "2c 3d 4c 5c 6c 7c 8c 9h Th Jh Qs Ks As"});
    for (CClientSeat& seat : state.seats)
        seat.cards.setGroups({3, 5, 5});
    const SBoardCombinations first = evaluateBoardCombinations(state, params, 0);
    ASSERT_EQ(first.bestHigh.size(), 1u);
    // Seat 1's back hand, a straight to the ace, beats seat 0's king high;
    // seat 0's aces sit in its front hand and count for nothing here.
    EXPECT_TRUE(isCardInCombinations(first.bestHigh, first.seatHigh, card("As"), 255));
    EXPECT_FALSE(isCardInCombinations(first.bestHigh, first.seatHigh, card("Ac"), 255));
    EXPECT_TRUE(allEmpty(first.seatHigh));
}

TEST(TableCombinations, TooManyCardsPassTheEvaluatorsErrorThrough)
{
    const CGameParameters params('H', 'U', 1, 2, 0);
    const CClientGameState state =
        evaluatedTable('H', {"2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 2d 3d 4d"}, "5d 6d 7d");
    EXPECT_THROW(evaluateBoardCombinations(state, params, 0), hol::base::EInvalidArgument);
}

} // namespace
} // namespace Zavez::gui
