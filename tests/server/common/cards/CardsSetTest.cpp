#include "cards/CardsSet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "hol/base/Exception.h"
#include "serializer/InStream.h"
#include "serializer/OutStream.h"

namespace Zavez
{
namespace
{

using Cards = std::vector<int32_t>;
using Groups = std::vector<uint64_t>;

std::string str(const hol::base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

std::string writeBytes(const CCardsSet& set)
{
    COutStream out(235);
    set.write(out);
    EXPECT_FALSE(out.hasError());
    return std::string(out.data() ? out.data() : "", static_cast<size_t>(out.bytesWritten()));
}

CCardsSet withGroups(const Cards& cards, const Groups& groups)
{
    CCardsSet set(cards);
    for (uint64_t group : groups)
        set.addGroup(group);
    return set;
}

// Card codes named a, b, c, d in the examples.
constexpr int32_t a = 10, b = 20, c = 30, d = 40;

TEST(CardTexts, OneCard)
{
    const struct
    {
        int32_t card;
        bool masked;
        const char* text;
    } cases[] = {
        {0, false, "2c"},     {51, false, "As"}, {34, false, "10h"}, {41, false, "Qd"},
        {-1, false, "##"},    {-1, true, "##"},  {5, true, "**"},    {52, false, "Joker"},
        {55, false, "Joker"}, {56, false, "c"},  {-2, false, "h"},   {1000, false, "c"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(str(cardToString(k.card, k.masked)), k.text) << k.card;
}

TEST(CardTexts, SetsAndVectors)
{
    EXPECT_EQ(str(cardsSetAsStringNoNLS(CCardsSet())), "{}");
    EXPECT_EQ(str(CCardsSet().toString(235)), "CCardsSet( {})");
    EXPECT_EQ(str(cardsSetAsStringNoNLS(CCardsSet({0, -1}))), "{2c ##}");
    EXPECT_EQ(str(cardsSetToString(withGroups({47, 42, 0}, {3}))), "{Ks Qh 2c (f=3 m=0 b=0)}");
    EXPECT_EQ(str(cardsSetAsStringNoNLSCommon(withGroups({0, 4, 8, 29, 30, 44, 45, 51}, {3, 2, 2, 1}))),
              "{2c 3c 4c 9d 9h Kc Kd As (3 2 2 1 )}");
    EXPECT_EQ(str(cardsSetAsStringNoNLS(withGroups({0, 4}, {0, 0, 0, 0}))), "{2c 3c (0 0 0 0 )}");
    EXPECT_EQ(str(cardsSetAsStringNoNLS(withGroups({0, 4}, {0, 0, 0}))), "{2c 3c (0 0 0 )}");
    CCardsSet free = withGroups({0, 1, 2, 3, 4}, {});
    free.setGroups({3, 2});
    EXPECT_EQ(str(cardsSetAsStringNoNLS(free)), "{2c 2d 2h 2s 3c (f=3 m=2 b=0)}");
    // Groups that claim more cards than the set holds still print.
    EXPECT_EQ(str(cardsSetAsStringNoNLS(withGroups({0}, {200, 255}))), "{2c (f=200 m=255 b=0)}");
    EXPECT_EQ(str(cardsAsStringNoNLS({0, 1})), "{2c 2d}");
    EXPECT_EQ(str(cardsAsBracketString({0, 1})), "[2c 2d]");
    EXPECT_EQ(str(cardsAsBracketString({})), "[]");
}

TEST(CardsSetWire, BytesSizeAndReadBack)
{
    EXPECT_EQ(writeBytes(CCardsSet()), std::string("\x00\x00", 2));
    const std::string hidden = writeBytes(CCardsSet({-1, -1}));
    EXPECT_EQ(hidden, std::string("\x02\xFF\xFF\x00", 4));

    CCardsSet target = withGroups({1, 2, 3}, {9});
    target.setGroupsType(CCardsSet::FreeGroups);
    CInStream in(hidden.data(), hidden.size(), 235);
    target.read(in);
    EXPECT_FALSE(in.hasError());
    EXPECT_EQ(target.cards(), (Cards{-1, -1}));
    EXPECT_TRUE(target.groups().empty());
    EXPECT_EQ(target.groupsType(), CCardsSet::FreeGroups);

    const CCardsSet grouped = withGroups({55, 0, 12}, {2, 255});
    const std::string bytes = writeBytes(grouped);
    EXPECT_EQ(bytes, std::string("\x03\x37\x00\x0C\x02\x02\xFF", 7));
    EXPECT_EQ(grouped.size(0), 7u);
    EXPECT_EQ(grouped.serializedSize(), 7u);
    CCardsSet back;
    CInStream again(bytes.data(), bytes.size(), 0);
    back.read(again);
    EXPECT_EQ(back, grouped);
    EXPECT_EQ(back.groupSize(1), 255u);
}

TEST(CardsSetWire, WriterRefusesCountsAboveOneByte)
{
    CCardsSet cards;
    cards.resize(255, 1);
    EXPECT_EQ(writeBytes(cards).size(), 257u);
    cards.resize(256, 1);
    COutStream out(235);
    EXPECT_THROW(cards.write(out), hol::base::ELogicError);

    CCardsSet groups;
    for (int i = 0; i < 256; ++i)
        groups.addGroup(0);
    COutStream out2(235);
    EXPECT_THROW(groups.write(out2), hol::base::ELogicError);
}

TEST(CardsSetWire, HostileCountsFailWithoutOverread)
{
    const std::string cases[] = {
        std::string(),                      // nothing
        std::string("\x05\x01\x02", 3),     // five cards announced, two there
        std::string("\x01\x01", 2),         // no group count
        std::string("\x01\x01\x03\x01", 4), // three groups announced, one there
        std::string("\xFF", 1),             // 255 cards announced, none there
    };
    for (const std::string& bytes : cases)
    {
        CCardsSet set({7});
        CInStream in(bytes.data(), bytes.size(), 235);
        set.read(in);
        EXPECT_TRUE(in.hasError()) << bytes.size();
        EXPECT_LE(set.cardsInGroupsTotalCount(), 255u);
    }
}

TEST(CardsSet, ContentOperations)
{
    CCardsSet set({a, b});
    set.setGroups({1});
    set.setCards({c, d, a});
    EXPECT_EQ(set.cards(), (Cards{c, d, a}));
    EXPECT_EQ(set.groupsCount(), 0u);
    EXPECT_EQ(set.groupsType(), CCardsSet::FreeGroups);

    set.appendCards({b});
    EXPECT_EQ(set.cards(), (Cards{c, d, a, b}));
    set.resize(6, -1);
    EXPECT_EQ(set.cards(), (Cards{c, d, a, b, -1, -1}));
    EXPECT_EQ(set.knownCards(), (Cards{c, d, a, b}));
    EXPECT_EQ(set.hiddenCards(), (Cards{-1, -1}));
    EXPECT_EQ(set.commonCards({b, c, 99}), (Cards{c, b}));
    EXPECT_TRUE(set.commonCards({}).empty());
    EXPECT_TRUE(set.hasCard(a));
    EXPECT_EQ(set.indexOf(a), 2u);

    const CCardsSet five({0, 1, 2, 3, 4});
    EXPECT_EQ(five.indexOf(50), 5u);
    EXPECT_FALSE(five.hasCard(50));
    EXPECT_EQ(CCardsSet().indexOf(1), 0u);

    // Equality ignores the groups type.
    CCardsSet typed = five;
    typed.setGroupsType(7);
    EXPECT_EQ(typed, five);
    typed.addGroup(1);
    EXPECT_NE(typed, five);

    set.clear();
    EXPECT_TRUE(set.cards().empty());
    EXPECT_EQ(set.groupsType(), CCardsSet::FreeGroups);
}

TEST(CardsSet, InsertAndRemoveByGroup)
{
    const struct
    {
        uint64_t position;
        Groups groups;
    } inserts[] = {{0, {3, 2}}, {1, {3, 2}}, {2, {2, 3}}, {3, {2, 3}}, {4, {2, 2}}};
    for (const auto& k : inserts)
    {
        CCardsSet set = withGroups({a, b, c, d}, {2, 2});
        set.insertCards(k.position, 1, 0);
        EXPECT_EQ(set.groups(), k.groups) << k.position;
        EXPECT_EQ(set.cards()[static_cast<size_t>(k.position)], 0);
        EXPECT_EQ(set.cardsCount(), 5u);
    }
    CCardsSet many = withGroups({a, b, c, d}, {2, 2});
    many.insertCards(1, 3, -1);
    EXPECT_EQ(many.cards(), (Cards{a, -1, -1, -1, b, c, d}));
    EXPECT_EQ(many.groups(), (Groups{5, 2}));
    EXPECT_THROW(many.insertCards(8, 1, 0), std::out_of_range);

    const struct
    {
        uint64_t index;
        Groups groups;
    } removes[] = {{0, {1, 2}}, {1, {1, 2}}, {2, {2, 1}}, {3, {2, 1}}, {4, {2, 2}}};
    for (const auto& k : removes)
    {
        CCardsSet set = withGroups({a, b, c, d, 0}, {2, 2});
        set.removeCard(k.index);
        EXPECT_EQ(set.groups(), k.groups) << k.index;
        EXPECT_EQ(set.cardsCount(), 4u);
    }
    CCardsSet set = withGroups({a, b}, {2});
    EXPECT_THROW(set.removeCard(2), std::out_of_range);
    EXPECT_EQ(set.cardsCount(), 2u);
}

TEST(CardsSet, RemoveLastCard)
{
    const struct
    {
        Groups before;
        Groups after;
    } cases[] = {{{3, 2}, {3, 1}}, {{5, 0}, {4, 0}}, {{3, 0}, {3, 0}}, {{}, {}}};
    for (const auto& k : cases)
    {
        CCardsSet set = withGroups({0, 1, 2, 3, 4}, k.before);
        set.removeLastCard();
        EXPECT_EQ(set.cards(), (Cards{0, 1, 2, 3}));
        EXPECT_EQ(set.groups(), k.after);
    }
    CCardsSet empty;
    EXPECT_THROW(empty.removeLastCard(), hol::base::ELogicError);
}

TEST(CardsSet, Groups)
{
    CCardsSet set = withGroups({a, b, c, d, 0}, {2, 4, 1});
    EXPECT_EQ(set.cardsInGroupsTotalCount(), 7u);
    EXPECT_EQ(set.groupCards(0), (Cards{a, b}));
    EXPECT_EQ(set.groupCards(1), (Cards{c, d, 0}));
    EXPECT_TRUE(set.groupCards(2).empty());
    EXPECT_TRUE(set.groupCards(3).empty());
    EXPECT_TRUE(set.groupCards(-1).empty());
    EXPECT_THROW(set.groupSize(3), std::out_of_range);
    EXPECT_EQ(set.groupsType(), CCardsSet::NoGroups);

    set.setGroupSize(1, 1);
    EXPECT_EQ(set.groups(), (Groups{2, 1, 1}));
    EXPECT_EQ(set.groupsType(), CCardsSet::FreeGroups);
    EXPECT_THROW(set.setGroupSize(3, 1), std::out_of_range);

    set.setGroupsType(CCardsSet::ChineseHands);
    EXPECT_EQ(set.groups().size(), 3u);
    set.addGroup(4);
    set.setGroupsType(CCardsSet::ChineseHands);
    EXPECT_EQ(set.groups(), (Groups{2, 1, 1}));
    set.setGroupsType(5);
    EXPECT_EQ(set.groups(), (Groups{2, 1, 1}));
    set.setGroupsType(CCardsSet::NoGroups);
    EXPECT_TRUE(set.groups().empty());
}

TEST(CardsSet, ChineseHands)
{
    EXPECT_FALSE(CCardsSet({0}).hasChineseHandGroups());
    EXPECT_FALSE(withGroups({0, 1, 2, 3}, {1, 1, 1, 1}).hasChineseHandGroups());
    EXPECT_FALSE(withGroups({0}, {0, 0, 0}).hasChineseHandGroups());
    EXPECT_TRUE(withGroups({0}, {0, 1}).hasChineseHandGroups());

    CCardsSet set({a, b, c, d, 0});
    set.setChineseHandSize(1, 2);
    EXPECT_EQ(set.groups(), (Groups{0, 2, 0}));
    EXPECT_EQ(set.groupsType(), CCardsSet::ChineseHands);
    EXPECT_EQ(set.chineseHandSize(1), 2u);
    EXPECT_EQ(set.chineseHandSize(-1), 0u);
    EXPECT_EQ(set.chineseHandSize(5), 0u);
    EXPECT_EQ(set.chineseHandCardsTotalCnt(), 2u);
    EXPECT_EQ(set.cardsOutsideChineseHands(), (Cards{c, d, 0}));
    EXPECT_THROW(set.setChineseHandSize(3, 1), hol::base::ELogicError);

    // a b | c d 0 rest: move d (index 3) to the back hand.
    set.moveCardToChineseHand(3, 2);
    EXPECT_EQ(set.cards(), (Cards{a, b, d, c, 0}));
    EXPECT_EQ(set.groups(), (Groups{0, 2, 1}));
    // Move 0 (index 4) to the front hand.
    set.moveCardToChineseHand(4, 0);
    EXPECT_EQ(set.cards(), (Cards{0, a, b, d, c}));
    EXPECT_EQ(set.groups(), (Groups{1, 2, 1}));
    // The second card of the middle hand back to the rest.
    set.moveHandCardToRest(1, 1);
    EXPECT_EQ(set.cards(), (Cards{0, a, d, c, b}));
    EXPECT_EQ(set.groups(), (Groups{1, 1, 1}));
    set.moveCardToRest(0);
    EXPECT_EQ(set.cards(), (Cards{a, d, c, b, 0}));
    EXPECT_EQ(set.groups(), (Groups{0, 1, 1}));

    const CCardsSet before = set;
    EXPECT_THROW(set.moveCardToRest(5), std::out_of_range);
    EXPECT_THROW(set.moveCardToChineseHand(9, 0), std::out_of_range);
    EXPECT_THROW(set.moveCardToChineseHand(0, 3), hol::base::ELogicError);
    EXPECT_THROW(set.moveHandCardToRest(0, -1), hol::base::ELogicError);
    EXPECT_EQ(set, before);
}

TEST(CardsSet, SplitCardsToChineseHands)
{
    CCardsSet set({5, 40});
    set.splitCardsToChineseHands({1}, {}, {0});
    EXPECT_EQ(set.cards(), (Cards{40, 5}));
    EXPECT_EQ(set.groups(), (Groups{1, 0, 1}));
    EXPECT_EQ(set.groupsType(), CCardsSet::ChineseHands);

    // Cards already in a hand stay there; each hand is sorted highest first,
    // the rest keeps its order.
    CCardsSet grown = withGroups({3, 9, 20, 1, 50, 7}, {1, 1});
    grown.splitCardsToChineseHands({4}, {5}, {2});
    EXPECT_EQ(grown.cards(), (Cards{50, 3, 9, 7, 20, 1}));
    EXPECT_EQ(grown.groups(), (Groups{2, 2, 1}));

    // Hidden cards are told apart by index.
    CCardsSet hidden({-1, -1, 4});
    hidden.splitCardsToChineseHands({2}, {0}, {});
    EXPECT_EQ(hidden.cards(), (Cards{4, -1, -1}));
    EXPECT_EQ(hidden.groups(), (Groups{1, 1, 0}));

    // Out of range, repeated or already placed: refused, set unchanged.
    for (const auto& front :
         {std::vector<uint64_t>{9}, std::vector<uint64_t>{1, 1}, std::vector<uint64_t>{0}})
    {
        CCardsSet bad = withGroups({3, 9, 20}, {1});
        const CCardsSet before = bad;
        EXPECT_THROW(bad.splitCardsToChineseHands({}, front, {}), hol::base::ELogicError);
        EXPECT_EQ(bad, before);
    }
}

TEST(CardsSet, SplitCardsToGroups)
{
    CCardsSet set({a, b, c, d});
    set.splitCardsToGroups({0, -1, 2});
    EXPECT_EQ(set.cards(), (Cards{a, c, b, d}));
    EXPECT_EQ(set.groups(), (Groups{1, 1, 2}));
    EXPECT_EQ(set.groupsType(), CCardsSet::FreeGroups);

    CCardsSet all({a, b, c});
    all.splitCardsToGroups({2, 1, -1, -1, 0, -1});
    EXPECT_EQ(all.cards(), (Cards{c, b, a}));
    EXPECT_EQ(all.groups(), (Groups{2, 1}));

    CCardsSet none({a, b});
    none.splitCardsToGroups({});
    EXPECT_EQ(none.groups(), (Groups{2}));

    CCardsSet twice({a, b, c, d});
    try
    {
        twice.splitCardsToGroups({0, 0});
        FAIL();
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Cards sizes after split not equals");
    }
    EXPECT_EQ(twice.cards(), (Cards{a, b, c, d}));

    CCardsSet outOfRange({a, b, c, d});
    try
    {
        outOfRange.splitCardsToGroups({7});
        FAIL();
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Card index [0]=7 is out of range 4");
    }
    EXPECT_EQ(outOfRange.cards(), (Cards{a, b, c, d}));
}

} // namespace
} // namespace Zavez
