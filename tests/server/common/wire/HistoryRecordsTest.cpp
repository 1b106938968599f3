// The player's hand history and transaction history records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "hol/base/Exception.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/HandHistoryRec.h"
#include "wire/TransHistoryRec.h"

namespace Zavez
{

// Only the codes of a hand record's card sets travel: random sets without
// groups, so that what a read keeps is the same for every target.
inline void fillRandomForm(CCardsSet& set, CHandHistoryRec::CCardCodesForm, wire::test::Random& random)
{
    std::vector<int32_t> cards(static_cast<size_t>(random() % 8));
    for (int32_t& card : cards)
        card = static_cast<int32_t>(random() % 57) - 1;
    set.setCards(cards);
}

namespace
{

using hol::base::CStringUtf8;
using test::contains;
using test::endsWith;
using test::expectWriteRefused;
using test::hex;
using test::readBack;
using test::readFails;
using test::str;
using test::unhex;
using wire::test::bytesAt;
using wire::test::checkDefaultForms;
using wire::test::checkRecordRoundTrips;
using wire::test::defaultForm;

using wire::test::kAll;

class HistoryRecords : public ::testing::Test
{
protected:
    void SetUp() override { registerValueTextConverters(); }
};

TEST_F(HistoryRecords, RoundTripAcrossVersionBounds)
{
    checkRecordRoundTrips<CHandHistoryRec>(
        {CHandHistoryRec::kTablePotVersion, CHandHistoryRec::kTableFlagsVersion});
    checkRecordRoundTrips<CTransHistoryRec>({});
}

TEST_F(HistoryRecords, DefaultSizesAndTexts)
{
    const std::string handHead =
        "CHandHistoryRec( gameId=0, tableId=0, tournamentId=0, tableName=, gameStart=, "
        "gameEnd=, playerPot=0, tablePot=0, tableCards={}, handCards={}, "
        "replayReady=false, result=, gameType=default, potType=pt.none, moneyType=95, "
        "blinds=0/0";
    checkDefaultForms(
        {defaultForm<CHandHistoryRec>("hand before table pots", 30, handHead + ", winners=[])")}, {0, 231});
    checkDefaultForms({defaultForm<CHandHistoryRec>("hand with table pot", 31, handHead + ", winners=[])")},
                      {234});
    checkDefaultForms(
        {defaultForm<CHandHistoryRec>("hand with flags", 35, handHead + ", tableFlags=0, winners=[])")},
        {235, kAll});
    checkDefaultForms(
        {defaultForm<CTransHistoryRec>("transaction", 20,
                                       "CTransHistoryRec( transactionId=0, stamp=, type=_, "
                                       "subType=0, amount=0, notes=, moneyType=95, bb=0, ba=0)")},
        {0, 235, kAll});
}

CHandHistoryRec sampleHand()
{
    CHandHistoryRec hand;
    hand.gameId = 1001;
    hand.tableId = 7;
    hand.tableName = CStringUtf8("Alpha");
    hand.gameEnd = CStringUtf8("2026-12-17 02:10:00");
    hand.result = CStringUtf8("won");
    hand.gameStart = CStringUtf8("2026-12-17 02:08:00");
    hand.playerPot = 500;
    hand.tablePot = 1200;
    hand.replayReady = true;
    hand.tableCards.setCards({0, 51, 12});
    hand.handCards.setCards({kHiddenCard, 50});
    hand.tournamentId = 3;
    hand.gameType = 'H';
    hand.potType = 'U';
    hand.moneyType = 'P';
    hand.blinds = {5, 10};
    hand.tableFlags = 6;
    hand.winners = {CStringUtf8("A"), CStringUtf8("B")};
    return hand;
}

// tablePot travels from one version, tableFlags from a later one; a reader
// of an older stream sets them to 0 whatever the record held.
TEST_F(HistoryRecords, HandVersionBounds)
{
    const CHandHistoryRec hand = sampleHand();
    const struct
    {
        uint32_t version;
        size_t size;
        long long tablePot;
        uint32_t tableFlags;
        bool flagsInText;
    } cases[] = {
        {231, 89, 0, 0, false},
        {234, 92, 1200, 0, false},
        {235, 96, 1200, 6, true},
        {kAll, 96, 1200, 6, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        const std::string bytes = bytesAt(hand, c.version);
        EXPECT_EQ(bytes.size(), c.size);
        const CHandHistoryRec back = readBack<CHandHistoryRec>(bytes, c.version, sampleHand());
        EXPECT_EQ(back.tablePot, c.tablePot);
        EXPECT_EQ(back.tableFlags, c.tableFlags);
        EXPECT_EQ(back.handCards.cards(), (std::vector<int32_t>{kHiddenCard, 50}));
        const std::string text = str(hand.toString(c.version));
        EXPECT_TRUE(contains(text, ", tablePot=1200, "));
        EXPECT_EQ(contains(text, ", tableFlags=6, winners=[A,B])"), c.flagsInText) << text;
        EXPECT_TRUE(endsWith(text, ", winners=[A,B])")) << text;
    }
    EXPECT_EQ(str(hand.toString(235)),
              "CHandHistoryRec( gameId=1001, tableId=7, tournamentId=3, tableName=Alpha, "
              "gameStart=2026-12-17 02:08:00, gameEnd=2026-12-17 02:10:00, playerPot=500, tablePot=1200, "
              "tableCards={2c As 5c}, handCards={## Ah}, replayReady=true, result=won, gameType=gt.holdem, "
              "potType=pt.unlimited, moneyType=80, blinds=5/10, tableFlags=6, winners=[A,B])");
}

TEST_F(HistoryRecords, HandCardCodes)
{
    // The hidden card travels as 0xFF: two codes after the table cards.
    CHandHistoryRec hand;
    hand.handCards.setCards({kHiddenCard, 1});
    hand.handCards.addGroup(2);
    const std::string bytes = bytesAt(hand, 235);
    EXPECT_TRUE(contains(hex(bytes), "00 00 00 00 00 00 00 00 00 02 FF 01 00 00 00 00"));

    // Reading replaces the codes and keeps the target's groups.
    CHandHistoryRec target;
    target.handCards.setCards({5, 6, 7});
    target.handCards.addGroup(1);
    target.handCards.addGroup(2);
    target.tableCards.setCards({9});
    target.tableCards.addGroup(1);
    const CHandHistoryRec back = readBack<CHandHistoryRec>(bytes, 235, target);
    EXPECT_EQ(back.handCards.cards(), (std::vector<int32_t>{kHiddenCard, 1}));
    EXPECT_EQ(back.handCards.groups(), (std::vector<uint64_t>{1, 2}));
    EXPECT_TRUE(back.tableCards.cards().empty());
    EXPECT_EQ(back.tableCards.groups(), (std::vector<uint64_t>{1}));

    // 255 codes fit the one-byte count, 256 do not.
    for (CCardsSet CHandHistoryRec::*member : {&CHandHistoryRec::tableCards, &CHandHistoryRec::handCards})
    {
        CHandHistoryRec full;
        (full.*member).setCards(std::vector<int32_t>(255, 3));
        EXPECT_EQ(readBack<CHandHistoryRec>(bytesAt(full, 235), 235).*member, full.*member);
        (full.*member).setCards(std::vector<int32_t>(256, 3));
        expectWriteRefused(full, "vector size too long");
    }
}

TEST_F(HistoryRecords, HandWinners)
{
    CHandHistoryRec hand;
    const std::string none = bytesAt(hand, 235);
    EXPECT_EQ(none.back(), '\0');
    EXPECT_TRUE(endsWith(str(hand.toString(235)), ", winners=[])"));

    // 200 winners: the count takes two 7-bit groups.
    hand.winners.assign(200, CStringUtf8("w"));
    const std::string many = bytesAt(hand, 235);
    EXPECT_EQ(many.size(), none.size() + 1 + 200 * 3);
    EXPECT_EQ(readBack<CHandHistoryRec>(many, 235).winners.size(), 200u);
}

// Counts from the wire never grow the winner list beyond what the bytes
// left can hold; a count that runs past five bytes is malformed.
TEST_F(HistoryRecords, HostileWinnerCounts)
{
    const std::string head = bytesAt(CHandHistoryRec(), 235);
    const std::string body = head.substr(0, head.size() - 1);
    const struct
    {
        const char* what;
        const char* count;
    } cases[] = {
        {"the largest count", "FF FF FF FF 0F"},
        {"more than the bytes left", "05 01 00 61"},
        {"a count of six groups", "80 80 80 80 80 00"},
        {"a count cut short", "80"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(readFails<CHandHistoryRec>(body + unhex(c.count), 235)) << c.what;
    EXPECT_EQ(readBack<CHandHistoryRec>(body + unhex("01 01 00 61"), 235).winners.size(), 1u);
}

TEST_F(HistoryRecords, TransactionTypeAndAmounts)
{
    const struct
    {
        int32_t type;
        const char* text;
    } cases[] = {
        {'D', "D"}, {0, "\\0"}, {300, "300"}, {255, "\\xFF"}, {256, "256"}, {-61, "\\xC3"}, {0x141, "321"},
    };
    for (const auto& c : cases)
    {
        CTransHistoryRec rec;
        rec.type = c.type;
        const std::string text = str(rec.toString(235));
        EXPECT_TRUE(contains(text, std::string(", type=") + c.text + ", subType=")) << text;
    }

    CTransHistoryRec rec;
    rec.transactionId = 5;
    rec.stamp = CStringUtf8("2026-12-17 02:00:00");
    rec.type = 'W';
    rec.subType = 2;
    rec.amount = -2500;
    rec.notes = CStringUtf8("cash out");
    rec.moneyType = 'P';
    rec.bb = 10000;
    rec.ba = 7500;
    EXPECT_EQ(
        str(rec.toString(235)),
        "CTransHistoryRec( transactionId=5, stamp=2026-12-17 02:00:00, type=W, subType=2, amount=-2500, "
        "notes=cash out, moneyType=80, bb=10000, ba=7500)");
    // The type takes four bytes on the wire, the money type one.
    const std::string bytes = bytesAt(rec, 235);
    EXPECT_EQ(hex(bytes.substr(25, 8)), "57 00 00 00 02 00 00 00");
    EXPECT_EQ(readBack<CTransHistoryRec>(bytes, 235).toString(235), rec.toString(235));
}

} // namespace
} // namespace Zavez
