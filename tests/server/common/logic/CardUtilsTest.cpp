#include "logic/CardUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "HandTestCards.h"
#include "hol/base/Exception.h"
#include "logic/GameParameters.h"

namespace Zavez
{
namespace
{

using test::cards;
using Codes = std::vector<int32_t>;
using hol::base::CStringUtf8;

std::string cardsText(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

TEST(CardUtils, RankAndSuitTables)
{
    EXPECT_EQ(cardsText(rankSymbol(13)), "Joker");
    EXPECT_EQ(cardsText(rankSymbol(8)), "10");
    EXPECT_EQ(cardsText(rankSymbol(14)), "");
    EXPECT_EQ(cardsText(rankSymbol(-1)), "");
    EXPECT_EQ(cardsText(rankName(0)), "Deuce");
    EXPECT_EQ(cardsText(rankName(12)), "Ace");
    EXPECT_EQ(cardsText(rankName(13)), "");
    EXPECT_EQ(cardsText(rankNamePlural(4)), "Sixes");
    EXPECT_EQ(cardsText(rankNamePlural(0)), "Deuces");
    EXPECT_EQ(cardsText(rankNamePlural(12)), "Aces");
    EXPECT_EQ(cardsText(rankNamePlural(-3)), "");
    EXPECT_EQ(cardsText(suitName(3)), "spades");
    EXPECT_EQ(cardsText(suitName(4)), "");
    EXPECT_EQ(cardsText(suitSymbol(4)), "");
    struct SSymbol
    {
        const char* text;
        int32_t rank;
        int32_t suit;
    };
    for (const SSymbol& c : std::vector<SSymbol>{{"10", 8, -1},
                                                 {"T", 8, -1},
                                                 {"t", -1, -1},
                                                 {"Joker", -1, -1},
                                                 {"A", 12, -1},
                                                 {"2", 0, -1},
                                                 {"c", -1, 0},
                                                 {"s", -1, 3},
                                                 {"S", -1, -1},
                                                 {"", -1, -1}})
    {
        EXPECT_EQ(rankFromSymbol(CStringUtf8(c.text)), c.rank) << c.text;
        EXPECT_EQ(suitFromSymbol(CStringUtf8(c.text)), c.suit) << c.text;
    }
}

TEST(CardUtils, CardListTextAndParser)
{
    EXPECT_EQ(cardsText(cardsToString({0, 45, 52, -1})), "2c;Kd;Joker;##");
    EXPECT_EQ(cardsText(cardsToString({})), "");

    struct SCase
    {
        const char* text;
        Codes codes;
        bool throws;
    };
    const std::vector<SCase> cases = {
        {" 2c ;Ts;;Joker", {0, 35, 52}, false},
        {"", {}, false},
        {"As;10h;\t Qd \r\n", {51, 34, 41}, false},
        {"2x", {}, true},
        {"1c", {}, true},
        {"##", {}, true},
        {"**", {}, true},
        {"Kd;2\xC3\xA9", {45}, true}, // a non-ASCII suit fails cleanly; the cards before it stay
    };
    for (const SCase& c : cases)
    {
        CCardsSet set(Codes{7, 8});
        set.addGroup(1);
        if (c.throws)
        {
            try
            {
                cardsSetFromString(CStringUtf8(c.text), set);
                ADD_FAILURE() << c.text;
            }
            catch (const hol::base::ELogicError& error)
            {
                EXPECT_STREQ(error.what(), "Decode card name error");
            }
        }
        else
            cardsSetFromString(CStringUtf8(c.text), set);
        EXPECT_EQ(set.cards(), c.codes) << c.text;
        EXPECT_EQ(set.groupsCount(), 0u) << c.text;
    }
    // Every real card reads back from its own text.
    Codes all;
    for (int32_t code = 0; code < 53; ++code)
        all.push_back(code);
    CCardsSet back;
    cardsSetFromString(cardsToString(all), back);
    EXPECT_EQ(back.cards(), all);
}

TEST(CardUtils, StorageText)
{
    CCardsSet grouped(Codes{0, 51, 13, 26, 39});
    grouped.setGroups({1, 2, 2});
    EXPECT_EQ(cardsText(cardsSetToDbString(grouped)), "0;51;13;26;39-1-2-2");
    EXPECT_EQ(cardsText(cardsSetToDbString(CCardsSet(Codes{5, -1}))), "5;-1");
    EXPECT_EQ(cardsText(cardsToDbString({})), "");

    struct SCase
    {
        const char* text;
        Codes codes;
        std::vector<uint64_t> groups;
    };
    const std::vector<SCase> cases = {
        {"0;51;13;26;39-1-2-2", {0, 51, 13, 26, 39}, {1, 2, 2}},
        {"5;-1;40-2-1", {5, -1, 40}, {2, 1}},
        {"-0-0-0", {0}, {0, 0}},
        {"", {}, {}},
        {"x", {}, {}},
        {"3;4-2;7", {3, 4}, {2}},
        {"3-", {3}, {}},
        {"3--2", {3}, {}},
        {"3-x", {3}, {}},
        {"99999999999999999999;1", {}, {}},
        {" 7 ; 8 - 1", {7, 8}, {1}},
    };
    for (const SCase& c : cases)
    {
        CCardsSet set(Codes{1});
        cardsSetFromDbString(CStringUtf8(c.text), set);
        EXPECT_EQ(set.cards(), c.codes) << c.text;
        EXPECT_EQ(set.groups(), c.groups) << c.text;
    }
}

TEST(CardUtils, NumberLists)
{
    struct SCase
    {
        const char* text;
        std::vector<int32_t> numbers;
    };
    for (const SCase& c : std::vector<SCase>{{"1;2;3", {1, 2, 3}},
                                             {"1,2,3", {1, 2, 3}},
                                             {"1 2 3", {1, 3}},
                                             {"-4;x;5", {-4}},
                                             {"", {}},
                                             {"7", {7}}})
    {
        std::vector<int32_t> numbers{99};
        intsFromString(CStringUtf8(c.text), numbers);
        EXPECT_EQ(numbers, c.numbers) << c.text;
    }
    EXPECT_EQ(cardsText(indexesToString({0, 2})), "1;3");
    std::vector<uint64_t> indexes{5};
    indexesFromString(CStringUtf8("1;3"), indexes);
    EXPECT_EQ(indexes, (std::vector<uint64_t>{0, 2}));
}

TEST(CardUtils, NumbersIgnoreTheProcessLocale)
{
    // A locale with digit grouping must not change how numbers are read.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::vector<int32_t> numbers;
    intsFromString(CStringUtf8("1000;2"), numbers);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(numbers, (std::vector<int32_t>{1000, 2}));
}

TEST(CardUtils, Sorting)
{
    Codes byRank = {51, -1, 0, 20, 3};
    sortCardsByRank(byRank);
    ASSERT_EQ(byRank.size(), 5u);
    EXPECT_EQ(byRank[0], -1);
    EXPECT_EQ(byRank[3], 20);
    EXPECT_EQ(byRank[4], 51);
    Codes bySuit = {51, -1, 0, 21, 6};
    sortCardsBySuit(bySuit);
    EXPECT_EQ(bySuit[0], 0);
    EXPECT_EQ(bySuit[1], 21);
    EXPECT_EQ(bySuit[2], 6);
    EXPECT_EQ((bySuit[3] & 3) + (bySuit[4] & 3), 6); // 51 and the hidden card count as spades
}

CCardsSet chineseHands(const std::string& front, const std::string& middle, const std::string& back)
{
    Codes all = cards(front);
    const Codes m = cards(middle);
    const Codes b = cards(back);
    all.insert(all.end(), m.begin(), m.end());
    all.insert(all.end(), b.begin(), b.end());
    CCardsSet set(all);
    set.setChineseHandSize(0, cards(front).size());
    set.setChineseHandSize(1, m.size());
    set.setChineseHandSize(2, b.size());
    return set;
}

TEST(CardUtils, ChineseHandOrder)
{
    struct SCase
    {
        char game;
        const char* front;
        const char* middle;
        const char* back;
        bool valid;
    };
    const std::vector<SCase> cases = {
        {'N', "2c 3d 4h", "Kc Kd 5s 6c 7d", "As Ad Ah 9c 9d", true},
        {'N', "Ac Ad 4h", "Kc Kd 5s 6c 7d", "As Ah 2h 9c 9d", false}, // front pair beats middle pair
        {'N', "Ac Kd 4h", "Ad Ks 4s 6c 7d", "Ah Kh 4c 9c 8d", true},  // equal high cards are allowed
        {'F', "2c 3d 4h", "Kc Kd 5s 6c 7d", "Qs Qd 2h 9c 8d", false},
        {'F', "Ac Ad 2h", "", "", false},
        {'F', "", "", "", true},
        {'L', "Ac Ad 4h", "9c 7d 5s 4c 2d", "Ks Kd Kh 3c 3d", true},
        {'L', "Ac Ad 4h", "Jc 7d 5s 4c 2d", "Ks Kd Kh 3c 3d", false}, // middle must stay below a jack
        {'L', "Ac Ad 4h", "9c 9d 5s 4c 2d", "Ks Kd Kh 3c 3d", false}, // middle must be no pair
        {'L', "Ac Kd 4h", "9c 7d 5s 4c 2d", "Ah Qs 3h 8c 6h", false}, // back must beat front
    };
    for (const SCase& c : cases)
    {
        const CGameParameters params = CGameParameters::makeDefault(c.game);
        EXPECT_EQ(isChineseHandValid(params, {}, chineseHands(c.front, c.middle, c.back)), c.valid)
            << c.game << " [" << c.front << "] [" << c.middle << "] [" << c.back << "]";
    }
}

TEST(CardUtils, MoneyTypes)
{
    EXPECT_EQ(allMoneyTypes().size(), 24u);
    EXPECT_EQ(currencyMoneyTypes().size(), 22u);
    for (char letter : currencyMoneyTypes())
        EXPECT_TRUE(isMoneyType(letter)) << letter;
    EXPECT_EQ(moneyTypeFromString(CStringUtf8("Rub")), 'R');
    EXPECT_EQ(moneyTypeFromString(CStringUtf8("xyz")), '_');
    EXPECT_EQ(moneyTypeFromString(CStringUtf8("")), '_');
    EXPECT_TRUE(isMoneyType('T'));
    EXPECT_TRUE(isMoneyType('_'));
    EXPECT_FALSE(isCurrencyMoneyType('T'));
    EXPECT_FALSE(isCurrencyMoneyType('_'));
    EXPECT_TRUE(isCurrencyMoneyType('E'));
    EXPECT_FALSE(isMoneyType('F'));
}

} // namespace
} // namespace Zavez
