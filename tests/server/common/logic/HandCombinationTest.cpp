#include "logic/HandCombination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandTestCards.h"
#include "hol/base/Exception.h"
#include "logic/CardUtils.h"

namespace Zavez
{
namespace
{

using test::cards;
using Codes = std::vector<int32_t>;

std::string str(const hol::base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

Codes placesOf(const CHandCombination& combination)
{
    return Codes(combination.cards().begin(), combination.cards().end());
}

CHandCombination high(char game, const std::string& text)
{
    return CHandCombination(game, 0, cards(text), true);
}

CHandCombination low(char game, const std::string& text)
{
    return CHandCombination(game, 0, cards(text), false);
}

struct SKindCase
{
    char game;
    const char* cards;
    bool high;
    int32_t kind;
    const char* places; // the five places afterwards; "" when only the kind matters
};

TEST(HandCombination, ClassifiesEveryFamily)
{
    const std::vector<SKindCase> cases = {
        // High kinds.
        {'H', "As Ks Qs Js Ts", true, 9, "As Ks Qs Js Ts"},
        {'H', "Ks Qs Js Ts 9s", true, 8, ""},
        {'H', "5h 4h 3h 2h Ah", true, 8, "Ah 5h 4h 3h 2h"},
        {'H', "9c 9d 9h 9s 2c", true, 7, ""},
        {'H', "2c 2d 9h 9s 9c", true, 6, "9s 9h 9c 2d 2c"},
        {'H', "Kc Kd 2h 2s 2c", true, 6, ""},
        {'H', "Kd Jd 9d 4d 2d", true, 5, ""},
        {'H', "Ah 5c 4d 3s 2c", true, 4, "Ah 5c 4d 3s 2c"},
        {'H', "Ah Kc Qd Js Tc", true, 4, ""},
        {'H', "Qh Kc Ad 2s 3c", true, 0, ""},
        {'H', "7c 7d 7h Ks 2c", true, 3, ""},
        {'H', "7c 7d Kh Ks 2c", true, 2, ""},
        {'H', "7c 7d Kh Qs 2c", true, 1, ""},
        {'H', "Ac Kd 9h 7s 2c", true, 0, ""},
        {'H', "", true, 0, "-- -- -- -- --"},
        {'H', "Ah Ad", true, 1, "Ah Ad -- -- --"},
        // Short decks: the ace plays below the lowest card.
        {'6', "Ah 9c 8d 7s 6c", true, 4, ""},
        {'6', "Ah 5c 4d 3s 2c", true, 4, ""},
        {'Q', "Ah Tc 9d 8s 7c", true, 4, ""},
        {'Q', "Ah 9c 8d 7s 6c", true, 0, ""},
        // Deuce-to-seven: aces high, straights and flushes count, then the table.
        {'D', "Ah 5c 4d 3s 2c", true, 0, ""},
        {'D', "7h 5c 4d 3s 2c", true, -111, ""},
        {'D', "7h 6c 4d 3s 2c", true, -110, ""},
        {'D', "8h 6c 5d 4s 3c", true, -103, ""},
        {'D', "8h 7c 6d 5s 3c", true, -94, ""},
        {'D', "9h 5c 4d 3s 2c", true, -93, ""},
        {'D', "9h 6c 4d 3s 2c", true, 0, ""},
        {'D', "7h 6c 5d 4s 3c", true, 4, ""},
        {'D', "7h 5h 4h 3h 2h", true, 5, ""},
        {'D', "7h 7c 4d 3s 2c", true, 1, ""},
        {'^', "8h 5c 4d 3s 2c", true, -107, ""},
        {'E', "7h 5c 4d 3s 2c", false, -111, ""},
        // Razz: no straights or flushes, aces low, the wheel has a kind.
        {'R', "5h 4h 3h 2h Ah", true, -79, ""},
        {'R', "6c 4d 3s 2c Ah", true, 0, ""},
        {'R', "Kc Kd 5h 3s 2c", true, 1, ""},
        {'R', "Ac Ad 5h 3s 2c", true, 1, ""},
        {'C', "Kc Kd 5h 3s 2c", false, 1, ""},
        {'C', "5h 4h 3h 2h Ah", false, -79, ""},
        // Badugi: the best set of cards of different ranks and suits.
        {'B', "Ac 2d 3h 4s", true, -89, "4s 3h 2d Ac --"},
        {'B', "5h 3d 2c Ac", true, -88, "5h 3d Ac -- --"},
        {'B', "Kc Qc Jc Tc", true, -86, "Tc -- -- -- --"},
        {'B', "Ks Kh 2d 2c", true, -87, ""},
        {'B', "4s 4h 4d 4c", true, -86, ""},
        {'C', "Ac 2d 3h 4s", true, -89, "4s 3h 2d Ac --"},
        // Ace-to-five lows with the eight qualifier.
        {'P', "Ah 5c 4d 3s 2c", false, -4, ""},
        {'P', "8h 7c 6d 5s 4c", false, -1, ""},
        {'P', "Ah 8c 6d 5s 4c", false, -1, ""},
        {'P', "9h 7c 5d 3s 2c", false, 0, ""},
        {'P', "Ah Ac 2d 3s 4c", false, 0, ""},
        {'P', "5h 4h 3h 2h Ah", false, -4, ""},
        {'T', "7h 6c 4d 3s 2c", false, -2, ""},
    };
    for (const SKindCase& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.game) + " " + c.cards + (c.high ? " high" : " low"));
        const CHandCombination combination(c.game, 0, cards(c.cards), c.high);
        EXPECT_EQ(combination.kind(), c.kind);
        EXPECT_EQ(combination.isLow(), !c.high);
        if (*c.places != 0)
        {
            EXPECT_EQ(placesOf(combination), cards(c.places));
        }
    }
}

TEST(HandCombination, KindFilterAndIncompleteHands)
{
    CHandCombination combination('H');
    combination.setCards(cards("7c 7d Kh Ks 2c"), 0);
    combination.evaluateForHigh(1, false);
    EXPECT_EQ(combination.kind(), 1);
    combination.evaluateForHigh(3, false);
    EXPECT_EQ(combination.kind(), 0);

    combination.setCards(cards("Qh Jc Td"), 0);
    combination.evaluateForHigh(4, true);
    EXPECT_EQ(combination.kind(), 4);
    combination.evaluateForHigh(4, false);
    EXPECT_EQ(combination.kind(), 0);
    combination.setCards(cards("Ah 3c 2d"), 0);
    combination.evaluateForHigh(4, true);
    EXPECT_EQ(combination.kind(), 4);
    combination.setCards(cards("Ah Kh Qh Jh"), 0);
    combination.evaluateForHigh(5, true);
    EXPECT_EQ(combination.kind(), 0); // a flush needs its fifth place filled
}

TEST(HandCombination, SetCardsSortsPadsAndRefusesTooMany)
{
    CHandCombination combination('H');
    combination.setCards(cards("2c As Kd"), 6);
    EXPECT_EQ(placesOf(combination), cards("As Kd 2c -- --"));
    EXPECT_EQ(combination.kind(), 6); // stored, not classified

    struct SCase
    {
        char game;
        bool low;
        size_t count;
        const char* message;
    };
    const std::vector<SCase> cases = {
        {'H', false, 6,
         "Combination size must be not more than 5 for high combination or 0 for low combination"},
        {'H', true, 1,
         "Combination size must be not more than 5 for high combination or 0 for low combination"},
        {'C', false, 5,
         "Combination size must be not more than 4 for high combination or 5 for low combination"},
        {'P', true, 6, "Combination size must be not more than 5"},
        {'B', false, 5,
         "Combination size must be not more than 4 for high combination or 0 for low combination"},
    };
    for (const SCase& c : cases)
    {
        CHandCombination target(c.game);
        target.setCards(cards("Kc"), 2);
        if (c.low)
            target.evaluateForLow();
        const Codes many(c.count, 0);
        try
        {
            target.setCards(many, 0);
            ADD_FAILURE() << c.game;
        }
        catch (const hol::base::ELogicError& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(target.cards()[0], test::card("Kc")); // unchanged
    }
}

TEST(HandCombination, DeckRules)
{
    struct SCase
    {
        char game;
        uint32_t rules;
        bool suits;
        int32_t lowest;
    };
    for (const SCase& c : std::vector<SCase>{{'6', 1, false, 16},
                                             {'K', 1, true, 16},
                                             {'Z', 2, false, 16},
                                             {'Q', 2, false, 20},
                                             {'H', 0, false, 0}})
    {
        const CHandCombination combination(c.game);
        EXPECT_EQ(combination.rules(), c.rules) << c.game;
        EXPECT_EQ(combination.suitTieBreak(), c.suits) << c.game;
        EXPECT_EQ(combination.lowestCard(), c.lowest) << c.game;
    }
    EXPECT_EQ(CHandCombination('6', 24).lowestCard(), 24);
}

struct SCompareCase
{
    char game;
    const char* a;
    bool aHigh;
    const char* b;
    bool bHigh;
    int sign;
};

int signOf(int32_t value)
{
    return (value > 0) - (value < 0);
}

TEST(HandCombination, ComparesByTheGamesOrder)
{
    const std::vector<SCompareCase> cases = {
        // Hold'em.
        {'H', "As Ad Kc 9h 4s", true, "Ac Ah Kd 9s 3h", true, 1},
        {'H', "9s 8d 7c 6h 5s", true, "9c 8h 7d 6s 5c", true, 0},
        {'H', "5s 4d 3c 2h As", true, "6c 5h 4d 3s 2c", true, -1},
        {'H', "Ks Kd Kc 2h 2s", true, "Qs Qd Qc Ah As", true, 1},
        {'H', "Ks Kd 3c 3h 2s", true, "Ks Kh 3d 3s As", true, -1},
        {'H', "Kd Jd 9d 4d 3d", true, "Kh Jh 9h 4h 2h", true, 1},
        {'H', "9s 9d 9c 9h 2s", true, "9s 9d 9c 9h As", true, -1},
        {'H', "As Ks Qs Js Ts", true, "Ks Qs Js Ts 9s", true, 1},
        // Swapped kinds of the short decks.
        {'6', "Kd Jd 9d 8d 6d", true, "Ks Kd Kc 6h 6s", true, 1},
        {'6', "7c 7d 7h Ks 9c", true, "Tc 9d 8h 7s 6c", true, 1},
        {'Z', "Kd Jd 9d 8d 6d", true, "Ks Kd Kc 6h 6s", true, 1},
        {'Z', "7c 7d 7h Ks 9c", true, "Tc 9d 8h 7s 6c", true, -1},
        {'6', "Ah 9c 8d 7s 6c", true, "Tc 9d 8h 7s 6c", true, -1},
        // Deuce-to-seven: the lower hand wins; aces are high.
        {'D', "7h 5c 4d 3s 2c", true, "8h 5c 4d 3s 2c", true, 1},
        {'D', "2h 2c 4d 3s 5c", true, "Kh Qc Td 3s 2c", true, -1},
        {'D', "Kh Qc Td 3s 2c", true, "Ah 5c 4d 3s 2d", true, 1},
        {'D', "Th 8c 6d 3s 2c", true, "Th 8c 6d 4s 2c", true, 1},
        // Razz.
        {'R', "5h 4h 3h 2h Ah", true, "5c 4c 3c 2c Ac", true, 0},
        {'R', "Kc Qd Jh Ts 9c", true, "2c 2d 5h 4s 3c", true, 1},
        {'R', "6c 4d 3s 2c Ah", true, "6d 5d 3s 2c Ah", true, 1},
        // Ace-to-five lows of hi-lo games.
        {'P', "8h 7c 6d 5s 4c", false, "Ah 5c 4d 3s 2c", false, 1},
        {'P', "6h 4c 3d 2s Ac", false, "6c 5c 3d 2s Ad", false, -1},
        {'P', "6h 5c 3d 2s Ac", false, "6c 5d 3h 2c Ad", false, 0},
        // Badugi.
        {'B', "5h 3d Ac", true, "Kc Qd Jh Ts", true, -1},
        {'B', "4s 3h 2d Ac", true, "5s 3h 2d Ac", true, 1},
        {'B', "4s 3h 2d Ac", true, "4h 3s 2c Ad", true, 0},
        // Turkish: kicker ties break by the suit order clubs, diamonds, spades, hearts.
        {'K', "Kh Kc Qd 9s 7c", true, "Ks Kd Qc 9h 7d", true, 1},
        {'K', "Ks Kc Qd 9s 7c", true, "Kh Kd Qc 9h 7d", true, -1},
        {'K', "Ks Kh Qd 9s 7c", true, "Ks Kh Qc 9h 7d", true, 1},
        // Empty combinations always lose.
        {'H', "", true, "2c", true, -1},
        {'H', "2c", true, "", true, 1},
        {'H', "", true, "", true, 0},
        {'P', "", false, "Ah 5c 4d 3s 2c", false, 1},
    };
    for (const SCompareCase& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.game) + " [" + c.a + "] vs [" + c.b + "]");
        const CHandCombination a(c.game, 0, cards(c.a), c.aHigh);
        const CHandCombination b(c.game, 0, cards(c.b), c.bHigh);
        EXPECT_EQ(signOf(a.compare(b)), c.sign);
        EXPECT_EQ(signOf(b.compare(a)), -c.sign);
    }
}

TEST(HandCombination, CompareRefusesOtherGamesAndRules)
{
    const CHandCombination holdem = high('H', "As Ad Kc 9h 4s");
    const CHandCombination omaha = high('O', "As Ad Kc 9h 4s");
    const CHandCombination sixPlus = high('6', "As Ad Kc 9h 6s");
    try
    {
        holdem.compare(omaha);
        ADD_FAILURE();
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ(error.what(), "Cannot compare combinations of different game types: 72 and 79");
    }
    EXPECT_THROW(holdem.compare(sixPlus), hol::base::ELogicError);
    // A game without a low half holds no low combination.
    EXPECT_THROW(low('H', "Ah 5c 4d 3s 2c"), hol::base::ELogicError);
    EXPECT_THROW(high('K', "Ks Kh Qd 9s 7c").suitTieBreak(high('K', "Ks Qh Jd 9s 7c")),
                 hol::base::ELogicError);
    try
    {
        high('K', "Ks Kh Qd 9s 7c").suitTieBreak(high('K', "Ks Qh Jd 9s 7c"));
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ(error.what(), "Same combination exepected");
    }
    EXPECT_EQ(CHandCombination::compareBestSuits(cards("2c 3d"), cards("2h")), -1);
    EXPECT_EQ(CHandCombination::compareBestSuits(cards("2h 3d"), cards("Kh")), 0);
    EXPECT_EQ(CHandCombination::compareBestSuits(cards("2s"), cards("Ad")), 1);
}

TEST(HandCombination, PairsKickersAndKeys)
{
    const CHandCombination twoPair = high('H', "Kc Kd 9h 5s 5c");
    EXPECT_EQ(twoPair.firstPairIndex(), 0);
    EXPECT_EQ(twoPair.secondPairIndex(), 3);
    EXPECT_EQ(twoPair.firstPairRank(), 11);
    EXPECT_EQ(twoPair.secondPairRank(), 3);
    EXPECT_EQ(twoPair.kicker1(), 7);
    EXPECT_EQ(twoPair.kicker2(), -1);
    const CHandCombination trips = high('H', "Ac 9d 9h 9s 5c");
    EXPECT_EQ(trips.tripsRank(), 7);
    EXPECT_EQ(trips.kicker1(), 12);
    EXPECT_EQ(trips.kicker2(), 3);
    const CHandCombination wheel = low('P', "Ah 5c 4d 3s 2c");
    EXPECT_EQ(wheel.lowKey(), (std::array<int32_t, 5>{4, 3, 2, 1, 0}));
    EXPECT_EQ(high('H', "Ah 5c 4d 3s 2c").lowKey(), (std::array<int32_t, 5>{13, 4, 3, 2, 1}));
}

TEST(HandCombination, Descriptions)
{
    struct SCase
    {
        char game;
        const char* cards;
        bool high;
        const char* text;
    };
    const std::vector<SCase> cases = {
        {'H', "Kc Kd 9h 5s 2c", true, "a pair of Kings"},
        {'H', "Qc Qd Qh 5s 5c", true, "a full house, Queens full of Fives"},
        {'H', "Qc Qd 5h 5s 5c", true, "a full house, Fives full of Queens"},
        {'H', "Ks Js 9s 4s 2s", true, "a flush, King high"},
        {'H', "Kc Kd 6h 6s 2c", true, "two pair, Kings and Sixes"},
        {'H', "7c 7d 7h Ks 2c", true, "three of a kind, Sevens"},
        {'H', "2c 2d 2h 2s Ac", true, "four of a kind, Deuces"},
        {'H', "Ac Kd Qh Js Tc", true, "a straight, Ten to Ace"},
        {'H', "Ac 5d 4h 3s 2c", true, "a straight, Ace to Five"},
        {'6', "Ac 9d 8h 7s 6c", true, "a straight, Ace to Nine"},
        {'H', "9s 8s 7s 6s 5s", true, "a straight flush, Five to Nine"},
        {'H', "As Ks Qs Js Ts", true, "a royal flush, "},
        {'H', "Ac Jd 9h 7s 2c", true, "high card Ace"},
        {'R', "5h 4h 3h 2h Ah", true, "high card Five"},
        {'P', "Ah 5c 4d 3s 2c", false, "high card Five"},
        {'R', "Ah", true, "high card Ace"},
        {'H', "", true, "high card #"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(str(CHandCombination(c.game, 0, cards(c.cards), c.high).describe()), c.text) << c.cards;
}

TEST(HandCombination, KindLettersRoundTrip)
{
    int lettered = 0;
    for (int32_t kind = -120; kind <= 20; ++kind)
    {
        const char letter = CHandCombination::kindToLetter(kind);
        if (letter == '0')
            continue;
        ++lettered;
        EXPECT_EQ(CHandCombination::letterToKind(letter), kind) << kind;
    }
    EXPECT_EQ(lettered, 10 + 4 + 1 + 4 + 19);
    EXPECT_EQ(CHandCombination::kindToLetter(-79), '1');
    EXPECT_EQ(CHandCombination::kindToLetter(12), '0');
    EXPECT_EQ(CHandCombination::letterToKind('J'), 0);
    EXPECT_EQ(CHandCombination::letterToKind('z'), 0);
}

TEST(HandCombination, CombinationTexts)
{
    // Three kings and two fives of a high hold'em hand.
    const hol::base::CStringUtf8 fullHouse("D.47,46,45,13,12.H");
    ASSERT_TRUE(CHandCombination::isCombinationText(fullHouse));
    const CHandCombination parsed = CHandCombination::fromText(fullHouse);
    EXPECT_EQ(parsed.gameType(), 'H');
    EXPECT_EQ(parsed.kind(), 6);
    EXPECT_FALSE(parsed.isLow());
    EXPECT_EQ(placesOf(parsed), (Codes{47, 46, 45, 13, 12}));
    EXPECT_EQ(CHandCombination::cardsOfText(fullHouse), (Codes{47, 46, 45, 13, 12}));

    struct SCase
    {
        const char* text;
        bool isText;
        int32_t game;
        bool low;
        int32_t kind;
        Codes places;
    };
    const std::vector<SCase> cases = {
        {"N.12;8;4;0;51.P.L", true, 'P', true, -4, {51, 12, 8, 4, 0}},
        {"N.12;8;4;0;51.P.H", true, 'P', false, -4, {51, 12, 8, 4, 0}},
        {"I.51,50,3", true, 'H', false, 1, {51, 50, 3, -1, -1}},
        {"I.51,50,3.O", true, 'O', false, 1, {51, 50, 3, -1, -1}},
        {"I.51,50 .O", true, 'H', false, 1, {51, 50, -1, -1, -1}},
        {"J.1,2,3", true, 'H', false, 0, {3, 2, 1, -1, -1}},
        {"I.51,", false, 'H', false, 0, {-1, -1, -1, -1, -1}},
        {"I-51,50,3", false, 'H', false, 0, {-1, -1, -1, -1, -1}},
        {"j.51,50,3", false, 'H', false, 0, {-1, -1, -1, -1, -1}},
        {"0.51,50,3", false, 'H', false, 0, {-1, -1, -1, -1, -1}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        const hol::base::CStringUtf8 text(c.text);
        EXPECT_EQ(CHandCombination::isCombinationText(text), c.isText);
        const CHandCombination combination = CHandCombination::fromText(text);
        EXPECT_EQ(combination.gameType(), c.game);
        EXPECT_EQ(combination.isLow(), c.low);
        EXPECT_EQ(combination.kind(), c.kind);
        EXPECT_EQ(placesOf(combination), c.places);
    }
    EXPECT_THROW(CHandCombination::fromText(hol::base::CStringUtf8("I.1,2,3,4,5,6")), hol::base::ELogicError);
    EXPECT_TRUE(CHandCombination::cardsOfText(hol::base::CStringUtf8("I.51")).empty());
}

TEST(HandCombination, DisplayArrangedAndWinningCards)
{
    struct SCase
    {
        char game;
        const char* cards;
        bool high;
        const char* display;
        const char* arranged;
        const char* winning;
    };
    const std::vector<SCase> cases = {
        {'H', "Kc Kd 9h 5s 2c", true, "Kd Kc 9h 5s 2c", "Kd Kc 9h 5s 2c", "Kd Kc"},
        {'H', "Ac Kd 9h 9s 2c", true, "Ac Kd 9s 9h 2c", "9s 9h Ac Kd 2c", "9s 9h"},
        {'H', "Ac Kd Kh 5s 5c", true, "Ac Kh Kd 5s 5c", "Kh Kd 5s 5c Ac", "Kh Kd 5s 5c"},
        {'H', "Kd Kh 9s 5s 5c", true, "Kh Kd 9s 5s 5c", "Kh Kd 5s 5c 9s", "Kh Kd 5s 5c"},
        {'H', "Ac Kd 5h 5s 5c", true, "Ac Kd 5s 5h 5c", "5s 5h 5c Ac Kd", "5s 5h 5c"},
        {'H', "Qc Qd 5h 5s 5c", true, "Qd Qc 5s 5h 5c", "5s 5h 5c Qd Qc", "5s 5h 5c Qd Qc"},
        {'H', "Ac 5d 4h 3s 2c", true, "Ac 5d 4h 3s 2c", "5d 4h 3s 2c Ac", "5d 4h 3s 2c Ac"},
        {'H', "Ac 5c 5d 5h 5s", true, "Ac 5s 5h 5d 5c", "5s 5h 5d 5c Ac", "5s 5h 5d 5c"},
        {'H', "Ac Jd 9h 7s 2c", true, "Ac Jd 9h 7s 2c", "Ac Jd 9h 7s 2c", "Ac"},
        {'P', "Ah 5c 4d 3s 2c", false, "5c 4d 3s 2c Ah", "Ah 5c 4d 3s 2c", "Ah 5c 4d 3s 2c"},
        {'B', "Ac 2d 3h 4s", true, "4s 3h 2d Ac", "4s 3h 2d Ac", "4s 3h 2d Ac"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.game) + " " + c.cards);
        const CHandCombination combination(c.game, 0, cards(c.cards), c.high);
        EXPECT_EQ(combination.displayCards(), cards(c.display));
        EXPECT_EQ(combination.arrangedCards(), cards(c.arranged));
        EXPECT_EQ(combination.winningCards().cards(), cards(c.winning));
    }
    const CHandCombination pair = high('H', "Kc Kd 9h 5s 2c");
    EXPECT_TRUE(pair.containsCard(test::card("Kd")));
    EXPECT_FALSE(pair.containsCard(-1));
    EXPECT_EQ(pair.countCardsIn(cards("Kd 2c Ah")), 2);
    EXPECT_TRUE(pair.isPairOfKingsOrBetter());
    EXPECT_FALSE(high('H', "Qc Qd 9h 5s 2c").isPairOfKingsOrBetter());
    EXPECT_TRUE(high('H', "2c 2d 9h 9s 3c").isPairOfKingsOrBetter());
    EXPECT_EQ(high('H', "Ah Kd").countCardsIn({-1, -1}), 0);
}

TEST(HandCombination, SplitGameLowHalfUsesItsOwnRules)
{
    const CHandCombination razzHalf = low('C', "Kc Kd 5h 3s 2c");
    EXPECT_EQ(razzHalf.kind(), 1);
    EXPECT_TRUE(razzHalf.isLow());
    EXPECT_EQ(razzHalf.gameType(), 'C'); // the game's own rules come back
    const CHandCombination badugiHalf = high('C', "Ac 2d 3h 4s");
    const CHandCombination reclassified(badugiHalf, 'B');
    EXPECT_EQ(reclassified.gameType(), 'B');
    EXPECT_EQ(reclassified.kind(), -89);
    EXPECT_EQ(placesOf(reclassified), cards("4s 3h 2d Ac --"));
}

} // namespace
} // namespace Zavez
