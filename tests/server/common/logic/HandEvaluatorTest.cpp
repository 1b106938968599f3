#include "logic/HandEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "HandReference.h"
#include "HandTestCards.h"
#include "hol/base/Exception.h"
#include "logic/CardUtils.h"
#include "logic/HandRank.h"

namespace Zavez
{
namespace
{

using test::cards;
using Codes = std::vector<int32_t>;

Codes evaluatedPlaces(const CHandCombination& combination)
{
    return Codes(combination.cards().begin(), combination.cards().end());
}

Codes filledPlaces(const CHandCombination& combination)
{
    Codes result;
    for (int32_t card : combination.cards())
        if (card != -1)
            result.push_back(card);
    return result;
}

std::string cardsToTextForTrace(const Codes& codes)
{
    const hol::base::CStringUtf8 text = cardsToString(codes);
    return std::string(text.c_str(), text.byteSize());
}

int evaluatedSign(int32_t value)
{
    return (value > 0) - (value < 0);
}

// Deals distinct cards from a shuffled deck.
class CDealer
{
public:
    explicit CDealer(uint64_t seed) : m_random(seed) {}
    // Distinct cards from the lowest `deckSize` codes (a short deck makes
    // paired and near hands common).
    Codes deal(size_t count, size_t deckSize = 52)
    {
        Codes deck(deckSize);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), m_random);
        deck.resize(count);
        return deck;
    }

private:
    std::mt19937_64 m_random;
};

Codes part(const Codes& all, size_t from, size_t count)
{
    return Codes(all.begin() + static_cast<std::ptrdiff_t>(from),
                 all.begin() + static_cast<std::ptrdiff_t>(from + count));
}

TEST(HandEvaluator, CardLimits)
{
    const Codes eighteen = part(CDealer(1).deal(19), 0, 18);
    EXPECT_NO_THROW(CHandEvaluator('H', part(eighteen, 0, 9), part(eighteen, 9, 9), 9, 9, 0));
    try
    {
        CHandEvaluator('H', CDealer(1).deal(19), {}, 5, 0, 0);
        ADD_FAILURE();
    }
    catch (const hol::base::EInvalidArgument& error)
    {
        EXPECT_STREQ(error.what(), "Invalid cards sets for evaluate.");
    }
}

struct SBestCase
{
    char game;
    const char* hole;
    const char* board;
    uint64_t maxHole, maxBoard;
    int32_t kind;
    const char* places;
};

TEST(HandEvaluator, BestHighUnderTheGamesLimits)
{
    const std::vector<SBestCase> cases = {
        // Omaha: exactly two hole and three board cards.
        {'O', "As Ah Ks Qs", "Js Ts 2s 3d 4c", 2, 3, 5, "As Ks Js Ts 2s"},
        {'O', "Ah Kh 7c 7d", "Qh Jh Th 9h 8h", 2, 3, 9, "Ah Kh Qh Jh Th"},
        {'O', "Ah 2c 7c 7d", "Qh Jh Th 9h 8h", 2, 3, 1, "Qh Jh Th 7d 7c"},
        {'O', "2c 3d 4h 5s", "Ah Kh Qh Jh Th", 2, 3, 0, "Ah Kh Qh 5s 4h"},
        // Hold'em: any five of seven; before the flop a two-card hand.
        {'H', "Ah Kh", "Qh Jh Th 2c 3d", 2, 5, 9, "Ah Kh Qh Jh Th"},
        {'H', "Ah Ad", "", 2, 5, 1, "Ah Ad -- -- --"},
        {'H', "Kh 7d", "", 2, 5, 0, "Kh 7d -- -- --"},
        {'H', "", "", 2, 5, 0, "-- -- -- -- --"},
        // Equal candidates: the one of the highest codes stays.
        {'H', "2c 2d", "As Ks Qs Jd Td", 2, 5, 4, "As Ks Qs Jd Td"},
        {'H', "Ac Ah", "As Ad Kc Kd Kh", 2, 5, 7, "As Ah Ad Ac Kh"},
        {'H', "9c 9h", "9s 9d 2c 2d 2h", 2, 5, 7, "9s 9h 9d 9c 2h"},
        // Stud: seven own cards.
        {'S', "Ac Ad Ah Kc Kd Ks 2c", "", 7, 1, 6, "Ah Ad Ac Ks Kd"},
        // Short decks.
        {'6', "Ah Kd", "9c 8d 7s 6c Qh", 2, 5, 4, "Ah 9c 8d 7s 6c"},
        {'6', "Ah Kh", "Qh Jh 9h 9c 9d", 2, 5, 5, "Ah Kh Qh Jh 9h"},
        {'H', "Ah Kh", "Qh Jh 9h 9c 9d", 2, 5, 5, "Ah Kh Qh Jh 9h"},
        {'H', "Ah Kh", "Qh Jh 9c 9s 9d", 2, 5, 3, "Ah Kh 9s 9d 9c"},
        {'6', "Ah Kh", "Qh Jh 9c 9s 9d", 2, 5, 3, "Ah Kh 9s 9d 9c"},
        {'Z', "Ac Kc", "Tc 9d 9h 9s 6c", 2, 5, 3, "Ac Kc 9s 9h 9d"},
        // Lowball: the lowest hand wins.
        {'D', "7h 5c 4d 3s 2c", "", 5, 0, -111, "7h 5c 4d 3s 2c"},
        {'R', "Kc 5h 4d 3s 2c Ah Qd", "", 7, 1, -79, "Ah 5h 4d 3s 2c"},
        {'R', "Kc Kd Qh Qs Jc Jd Ts", "", 7, 1, 1, "Kd Qs Jd Jc Ts"},
        {'B', "Ac 2d 3h 4s", "", 4, 0, -89, "4s 3h 2d Ac --"},
        {'C', "5h 3d 2c Ac Ks", "", 5, 0, -89, "Ks 5h 3d Ac --"},
        {'C', "5h 3d 2c Ac Kc", "", 5, 0, -88, "5h 3d Ac -- --"},
    };
    for (const SBestCase& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.game) + " [" + c.hole + "] [" + c.board + "]");
        for (bool exhaustive : {false, true})
        {
            CHandEvaluator evaluator(c.game, cards(c.hole), cards(c.board), c.maxHole, c.maxBoard, 0);
            evaluator.setExhaustiveOnly(exhaustive);
            const CHandCombination best = evaluator.bestHigh();
            EXPECT_EQ(best.kind(), c.kind);
            EXPECT_FALSE(best.isLow());
            EXPECT_EQ(evaluatedPlaces(best), cards(c.places));
        }
    }
}

TEST(HandEvaluator, BestLow)
{
    // A game without a low half gives the empty low combination.
    CHandEvaluator holdem('H', cards("Ah 2c"), cards("3d 4s 5h Kc Qd"), 2, 5, 0);
    const CHandCombination none = holdem.bestLow();
    EXPECT_TRUE(none.isLow());
    EXPECT_EQ(none.kind(), 0);
    EXPECT_EQ(evaluatedPlaces(none), cards("-- -- -- -- --"));

    const std::vector<SBestCase> cases = {
        {'P', "Ah 2c Kd Ks", "3d 4s 5h Qc Jd", 2, 3, -4, "Ah 5h 4s 3d 2c"},
        {'P', "Ah 2c 3h Ks", "3d 4s 8h Qc Jd", 2, 3, -1, "Ah 8h 4s 3d 2c"},
        // No qualifying low: the lowest five-card candidate, kind 0.
        {'P', "Kh Kc Qh Qs", "Jd Jh 9c 9d 8h", 2, 3, 0, "Qs Qh 9d 9c 8h"},
        {'T', "Ah 2c 3d 4s 5h 6c 7d", "", 7, 1, -4, "Ah 5h 4s 3d 2c"},
        {'C', "Kc Kd 5h 3s 2c", "", 5, 0, 1, "Kd Kc 5h 3s 2c"},
        {'E', "7h 5c 4d 3s 2c", "", 5, 0, -111, "7h 5c 4d 3s 2c"},
    };
    for (const SBestCase& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.game) + " [" + c.hole + "] [" + c.board + "]");
        CHandEvaluator evaluator(c.game, cards(c.hole), cards(c.board), c.maxHole, c.maxBoard, 0);
        const CHandCombination best = evaluator.bestLow();
        EXPECT_TRUE(best.isLow());
        EXPECT_EQ(best.kind(), c.kind);
        EXPECT_EQ(evaluatedPlaces(best), cards(c.places));
        // The searches may follow one another on one evaluator.
        EXPECT_FALSE(evaluator.bestHigh().isLow());
        EXPECT_EQ(evaluatedPlaces(evaluator.bestLow()), cards(c.places));
    }
}

TEST(HandEvaluator, AllOfKind)
{
    CHandEvaluator evaluator('H', cards("Kc Kd 9h 9s 9c"), {}, 2, 0, 0);
    const std::vector<CHandCombination> pairs = evaluator.allOfKind(1, false);
    // Every two-card pair among the five cards, in search order.
    std::vector<Codes> found;
    for (const CHandCombination& pair : pairs)
    {
        EXPECT_EQ(pair.kind(), 1);
        found.push_back(filledPlaces(pair));
    }
    EXPECT_EQ(found, (std::vector<Codes>{cards("Kd Kc"), cards("9s 9h"), cards("9s 9c"), cards("9h 9c")}));

    CHandEvaluator straights('H', cards("Qh Jc Td 4s"), {}, 3, 0, 0);
    const std::vector<CHandCombination> open = straights.allOfKind(4, true);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(filledPlaces(open[0]), cards("Qh Jc Td"));

    CHandEvaluator badugi('B', cards("Ac 2d 3h 4s 5c"), {}, 5, 0, 0);
    EXPECT_EQ(badugi.allOfKind(-89, false).size(), 2u); // 4s 3h 2d with Ac or with 5c
}

// ---------------------------------------------------------------- references

TEST(HandEvaluator, HighHandsAgreeWithTheReference)
{
    struct SFamily
    {
        char game;
        size_t hole, board, maxHole, maxBoard;
    };
    const std::vector<SFamily> families = {
        {'H', 2, 5, 2, 5}, {'H', 2, 3, 2, 5}, {'S', 7, 0, 7, 1}, {'S', 6, 1, 7, 1}, {'O', 4, 5, 2, 3},
        {'X', 5, 5, 2, 3}, {'[', 6, 4, 2, 3}, {'P', 4, 5, 2, 3}, {'H', 9, 9, 9, 9},
    };
    CDealer dealer(20240613);
    for (const SFamily& family : families)
    {
        const int rounds = family.hole + family.board > 10 ? 8 : 400;
        for (int round = 0; round < rounds; ++round)
        {
            const Codes deal = dealer.deal(family.hole + family.board);
            const Codes hole = part(deal, 0, family.hole);
            const Codes board = part(deal, family.hole, family.board);
            const reference::SBest expected =
                reference::bestOf(hole, board, 5, family.maxHole, family.maxBoard,
                                  [](const Codes& hand) { return reference::highScore(hand); });
            ASSERT_TRUE(expected.found);
            for (bool exhaustive : {false, true})
            {
                CHandEvaluator evaluator(family.game, hole, board, family.maxHole, family.maxBoard, 0);
                evaluator.setExhaustiveOnly(exhaustive);
                const CHandCombination best = evaluator.bestHigh();
                ASSERT_EQ(filledPlaces(best), expected.hand)
                    << family.game << " " << cardsToTextForTrace(deal) << " exhaustive " << exhaustive;
                const int category = expected.score[0];
                const int kind = category == 8 && expected.score[1] == 12 ? 9 : category;
                ASSERT_EQ(best.kind(), kind) << family.game;
            }
        }
    }
}

TEST(HandEvaluator, LowsAndDrawGamesAgreeWithTheReference)
{
    CDealer dealer(77);
    // Omaha high-low and stud high-low lows: the best qualifying low.
    for (int round = 0; round < 1500; ++round)
    {
        const bool omaha = round % 2 == 0;
        const Codes deal = dealer.deal(omaha ? 9 : 7);
        const Codes hole = omaha ? part(deal, 0, 4) : deal;
        const Codes board = omaha ? part(deal, 4, 5) : Codes{};
        const reference::SBest expected =
            reference::bestOf(hole, board, 5, omaha ? 2 : 7, omaha ? 3 : 1, reference::eightLowScore);
        CHandEvaluator evaluator(omaha ? 'P' : 'T', hole, board, omaha ? 2 : 7, omaha ? 3 : 1, 0);
        const CHandCombination best = evaluator.bestLow();
        if (!expected.found)
        {
            ASSERT_EQ(best.kind(), 0);
            continue;
        }
        ASSERT_EQ(reference::eightLowScore(filledPlaces(best)), expected.score);
        const int highest = -expected.score[0]; // 7 for an eight .. 4 for a five
        ASSERT_EQ(best.kind(), -(8 - highest));
    }
    // Razz: the best five of seven.
    for (int round = 0; round < 1500; ++round)
    {
        const Codes deal = dealer.deal(7);
        const reference::SBest expected = reference::bestOf(deal, {}, 5, 7, 1, reference::razzScore);
        CHandEvaluator evaluator('R', deal, {}, 7, 1, 0);
        const CHandCombination best = evaluator.bestHigh();
        ASSERT_EQ(reference::razzScore(filledPlaces(best)), expected.score);
    }
    // Badugi: the best subset of four cards.
    for (int round = 0; round < 3000; ++round)
    {
        const Codes deal = dealer.deal(4);
        const reference::Score expected = reference::badugiScore(deal);
        CHandEvaluator evaluator('B', deal, {}, 4, 0, 0);
        const CHandCombination best = evaluator.bestHigh();
        ASSERT_EQ(reference::badugiScore(filledPlaces(best)), expected);
        ASSERT_EQ(best.kind(), -85 - expected[0]);
    }
}

TEST(HandEvaluator, ComparisonAgreesWithTheReferenceOrder)
{
    struct SFamily
    {
        char game;
        size_t cards;
        bool high;
        reference::Score (*score)(const Codes&);
    };
    const std::vector<SFamily> families = {
        {'H', 5, true, [](const Codes& hand) { return reference::highScore(hand); }},
        {'D', 5, true, reference::deuceToSevenScore},
        {'^', 5, true, reference::deuceToSevenScore},
        {'E', 5, false, reference::deuceToSevenScore},
        {'R', 5, true, reference::razzScore},
        {'C', 5, false, reference::razzScore},
        {'B', 4, true, reference::badugiScore},
    };
    CDealer dealer(4242);
    for (const SFamily& family : families)
        for (int round = 0; round < 3000; ++round)
        {
            // Paired and near hands come often from a small part of the deck.
            const Codes deal = dealer.deal(2 * family.cards, round % 2 == 0 ? 24 : 52);
            const Codes a = part(deal, 0, family.cards);
            const Codes b = part(deal, family.cards, family.cards);
            const CHandCombination first(family.game, 0, a, family.high);
            const CHandCombination second(family.game, 0, b, family.high);
            const reference::Score scoreA = family.score(a);
            const reference::Score scoreB = family.score(b);
            const int expected = scoreA > scoreB ? 1 : scoreA < scoreB ? -1 : 0;
            // Lows win with a negative result, highs with a positive one.
            const int result = evaluatedSign(first.compare(second)) * (family.high ? 1 : -1);
            ASSERT_EQ(result, expected)
                << family.game << " " << cardsToTextForTrace(a) << " vs " << cardsToTextForTrace(b);
        }
}

// ---------------------------------------------------------------- hand ranks

// The best five cards that the exhaustive search finds, ranked.
CHandRank::Value rankOfSearch(const Codes& hand, int32_t* kind = nullptr)
{
    CHandEvaluator evaluator('S', hand, {}, 7, 1, 0);
    evaluator.setExhaustiveOnly(true);
    const CHandCombination best = evaluator.bestHigh();
    if (kind != nullptr)
        *kind = best.kind();
    return CHandRank::of(best.cards().data(), 5);
}

TEST(HandRank, OrdersNamedHandsAndGivesTheirKinds)
{
    // Weakest first; equal neighbours marked.
    struct SHand
    {
        const char* cards;
        int32_t kind;
        bool equalToPrevious;
    };
    const std::vector<SHand> hands = {
        {"7c 5d 4h 3s 2c", 0, false},
        {"7c 6d 4h 3s 2c 2c", -1, false}, // a card twice: no hand
        {"8c 5d 4h 3s 2c", 0, false},
        {"Ac Kd Qh Js 9c", 0, false},
        {"Ac Kd Qh Js 9c 3d 2h", 0, true}, // the two extra cards change nothing
        {"2c 2d 3h 4s 5c 7h", 1, false},
        {"Ac Ad Kh Qs Jc", 1, false},
        {"3c 3d 2h 2s Ac", 2, false},
        {"Ac Ad Kh Ks Qc Qd Jh", 2, false}, // three pairs: the best two and a queen
        {"2c 2d 2h 3s 4c", 3, false},
        {"Ac 2d 3h 4s 5c", 4, false}, // the wheel, the lowest straight
        {"2c 3d 4h 5s 6c", 4, false},
        {"Tc Jd Qh Ks Ac 2d 2h", 4, false},
        {"2c 3c 4c 5c 7c", 5, false},
        {"Ac Kc Qc Jc 9c 9d 9h", 5, false}, // a flush beats the trips
        {"2c 2d 2h 3s 3c", 6, false},
        {"Ac Ad Ah Ks Kc Kd 2h", 6, false}, // two trips: aces full of kings
        {"2c 2d 2h 2s 3c", 7, false},
        {"Ac Ad Ah As Kc Kd Kh", 7, false},
        {"Ac 2c 3c 4c 5c", 8, false}, // the steel wheel
        {"9h Th Jh Qh Kh", 8, false},
        {"Ts Js Qs Ks As", 9, false},
        {"Td Jd Qd Kd Ad 9d 8d", 9, true},
    };
    CHandRank::Value previous = 0;
    for (const SHand& hand : hands)
    {
        SCOPED_TRACE(hand.cards);
        const Codes codes = cards(hand.cards);
        const CHandRank::Value rank = CHandRank::of(codes.data(), codes.size());
        if (hand.kind < 0)
        {
            EXPECT_EQ(rank, 0);
            continue;
        }
        EXPECT_EQ(CHandRank::kindOf(rank), hand.kind);
        EXPECT_EQ(rankOfSearch(codes), rank);
        if (hand.equalToPrevious)
            EXPECT_EQ(rank, previous);
        else
            EXPECT_GT(rank, previous);
        previous = rank;
    }
}

TEST(HandRank, NoHandFromBadCards)
{
    const std::vector<Codes> bad = {
        {},
        {0, 1, 2, 3},                 // four cards
        {0, 1, 2, 3, 4, 5, 6, 7},     // eight
        {0, 1, 2, 3, -1},             // an empty place
        {0, 1, 2, 3, 52},             // past the deck
        {0, 1, 2, 3, 63},             // past the deck, inside the key table
        {0, 1, 2, 3, 4, 5, 64},       // aliases card 0 in six bits
        {0, 1, 2, 3, 4, 5, 1 << 30},  // far out
        {8, 9, 10, 11, 12, 12},       // a card twice
        {51, 51, 51, 51, 51, 51, 51}, // one card seven times
    };
    for (const Codes& codes : bad)
    {
        EXPECT_EQ(CHandRank::of(codes.data(), codes.size()), 0) << ::testing::PrintToString(codes);
        // The unchecked path gives nonsense for nonsense but reads nothing
        // outside its tables (the sanitizer build proves it).
        if (codes.size() >= 5 && codes.size() <= 7)
            (void)CHandRank::ofTrusted(codes.data(), codes.size());
    }
}

// Random hands of five to seven cards: the rank is that of the search's best
// five, its kind is the search's, and two hands compare as the search's
// results do. Half the deals come from a short part of the deck, so that
// pairs, trips, full houses and split hands are common.
TEST(HandRank, AgreesWithTheExhaustiveSearchOnRandomHands)
{
    CDealer dealer(380038);
    int ties = 0;
    for (size_t count = 5; count <= 7; ++count)
        for (int round = 0; round < 4000; ++round)
        {
            const size_t deck = round % 2 == 0 ? 52 : 20;
            const Codes deal = dealer.deal(2 * count, deck);
            const Codes a = part(deal, 0, count);
            const Codes b = part(deal, count, count);
            int32_t kindA = 0, kindB = 0;
            const CHandRank::Value rankA = CHandRank::of(a.data(), a.size());
            const CHandRank::Value rankB = CHandRank::of(b.data(), b.size());
            ASSERT_EQ(rankA, rankOfSearch(a, &kindA)) << cardsToTextForTrace(a);
            ASSERT_EQ(CHandRank::kindOf(rankA), kindA) << cardsToTextForTrace(a);
            ASSERT_EQ(CHandRank::ofTrusted(a.data(), a.size()), rankA);
            rankOfSearch(b, &kindB);
            CHandEvaluator first('S', a, {}, 7, 1, 0), second('S', b, {}, 7, 1, 0);
            const int32_t expected = evaluatedSign(first.bestHigh().compare(second.bestHigh()));
            ASSERT_EQ(evaluatedSign(static_cast<int32_t>(rankA) - static_cast<int32_t>(rankB)), expected)
                << cardsToTextForTrace(a) << " vs " << cardsToTextForTrace(b);
            ties += expected == 0 ? 1 : 0;
        }
    EXPECT_GT(ties, 0);
}

// Every five-card hand once: the counts of each kind are the known ones, and
// the hand ranks order the 7,462 classes as the search does.
TEST(HandEvaluator, EnumerationOfAllFiveCardHands)
{
    std::map<int32_t, uint64_t> byEvaluator;
    std::map<CHandRank::Value, CHandCombination> byRank; // a hand of each rank
    uint64_t rankDisagreements = 0;
    uint64_t classified = 0;
    uint64_t disagreements = 0;
    std::vector<int32_t> hand(5);
    for (int32_t a = 0; a < 52; ++a)
        for (int32_t b = a + 1; b < 52; ++b)
            for (int32_t c = b + 1; c < 52; ++c)
                for (int32_t d = c + 1; d < 52; ++d)
                    for (int32_t e = d + 1; e < 52; ++e)
                    {
                        hand = {a, b, c, d, e};
                        CHandEvaluator evaluator('H', {a, b}, {c, d, e}, 2, 5, 0);
                        const CHandCombination best = evaluator.bestHigh();
                        const int32_t kind = best.kind();
                        ++byEvaluator[kind];
                        // The rank: the kind, and one rank for equal hands only.
                        const CHandRank::Value rank = CHandRank::of(hand.data(), 5);
                        const auto known = byRank.emplace(rank, best).first;
                        rankDisagreements +=
                            CHandRank::kindOf(rank) != kind || known->second.compare(best) != 0 ? 1 : 0;
                        // A sample through the plain classification of five cards.
                        if ((a + b + c + d + e) % 7 == 0)
                        {
                            ++classified;
                            disagreements += CHandCombination('H', 0, hand, true).kind() != kind ? 1 : 0;
                        }
                    }
    const std::map<int32_t, uint64_t> expected = {{9, 4},       {8, 36},     {7, 624},   {6, 3744},
                                                  {5, 5108},    {4, 10200},  {3, 54912}, {2, 123552},
                                                  {1, 1098240}, {0, 1302540}};
    EXPECT_EQ(byEvaluator, expected);
    EXPECT_EQ(rankDisagreements, 0u);
    // Every class of five-card hands, and higher ranks for stronger hands.
    EXPECT_EQ(byRank.size(), 7462u);
    for (auto it = byRank.begin(); std::next(it) != byRank.end(); ++it)
        ASSERT_GT(std::next(it)->second.compare(it->second), 0) << std::next(it)->first;
    EXPECT_GT(classified, 300000u);
    EXPECT_EQ(disagreements, 0u);
}

} // namespace
} // namespace Zavez
