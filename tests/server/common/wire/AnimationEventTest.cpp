#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "PlayerRecordsTestUtil.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/AnimationEvent.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using namespace test;
using Ptr = CAnimationEvent::Ptr;

class AnimationEventTest : public ::testing::Test
{
protected:
    void SetUp() override { registerValueTextConverters(); }
};

TEST_F(AnimationEventTest, RoundTripsForEveryKindOfType)
{
    // The mnemonic types, the table message and plain ones, in turn.
    static const int kTypes[] = {atNone,      atPotToPlayer,  atPlayerAction, atPlayerWin,
                                 atPotToCash, atTableMessage, atBetToWinner,  -5,
                                 127};
    size_t next = 0;
    wire::test::checkRecordRoundTrips<CAnimationEvent>(
        {CAnimationEvent::kExtraFundsVersion},
        [&](CAnimationEvent& event) { event.type = kTypes[next++ % (sizeof kTypes / sizeof kTypes[0])]; },
        27);
}

TEST_F(AnimationEventTest, Bytes)
{
    CAnimationEvent withMnemonics(atPotToPlayer);
    withMnemonics.action = 2;
    withMnemonics.funds = 32;
    withMnemonics.extraFunds = -1;
    withMnemonics.seatIdx = 3;
    withMnemonics.highCMnemoU = "UB";

    CAnimationEvent message(atTableMessage);
    message.tableMessage = "not sent";
    message.seatIdx = 1;

    CAnimationEvent negative(atPlayerAction);
    negative.action = -1;
    negative.funds = -32;

    const struct
    {
        const CAnimationEvent* event;
        uint32_t version;
        const char* bytes;
    } cases[] = {
        {nullptr, 197, "00 00 00 00 FF"},
        {nullptr, 196, "00 00 00 FF"},
        {&withMnemonics, 197, "07 02 40 01 00 21 03 02 00 55 42 00 00 00 00 00 00"},
        {&withMnemonics, 196, "07 02 40 01 00 03 02 00 55 42 00 00 00 00 00 00"},
        // The attached object's text goes out, which is always empty.
        {&message, 235, "0F 00 00 00 01 00 00"},
        {&negative, 235, "09 FF 60 01 00 00 FF 00 00 00 00 00 00 00 00"},
    };
    const CAnimationEvent none;
    for (const auto& c : cases)
    {
        const CAnimationEvent& event = c.event ? *c.event : none;
        SCOPED_TRACE(std::string(c.bytes));
        const std::string bytes = wire::test::bytesAt(event, c.version);
        EXPECT_EQ(hex(bytes), c.bytes);
        const CAnimationEvent back = readBack<CAnimationEvent>(bytes, c.version);
        EXPECT_EQ(back.type, event.type);
        EXPECT_EQ(back.action, event.action);
        EXPECT_EQ(back.funds, event.funds);
        EXPECT_EQ(back.extraFunds, c.version >= 197 ? event.extraFunds : 0);
        EXPECT_EQ(back.seatIdx, event.seatIdx);
        EXPECT_EQ(str(back.highCMnemoU), str(event.highCMnemoU));
        EXPECT_EQ(str(back.tableMessage), "");
    }
}

TEST_F(AnimationEventTest, PeerTableMessageIsKeptOnRead)
{
    const CAnimationEvent event = readBack<CAnimationEvent>(unhex("0F 00 00 00 01 02 00 68 69"), 235);
    EXPECT_EQ(str(event.tableMessage), "hi");
    EXPECT_NE(str(event.toString(235)).find(" tableMessage=/hi )"), std::string::npos);
}

TEST_F(AnimationEventTest, BadInputFails)
{
    // Cut inside the mnemonics, a text longer than the bytes, invalid UTF-8.
    EXPECT_TRUE(readFails<CAnimationEvent>(unhex("0A 00 00 00 01 02 00 41"), 235));
    EXPECT_TRUE(readFails<CAnimationEvent>(unhex("0F 00 00 00 01 FF 7F 41 41"), 235));
    EXPECT_TRUE(readFails<CAnimationEvent>(unhex("0F 00 00 00 01 02 00 C3 28"), 235));
}

TEST_F(AnimationEventTest, Predicates)
{
    const struct
    {
        int type;
        const char* text;
        bool mnemonics;
        bool uncalled;
        bool timedOut;
    } cases[] = {
        {atPotToPlayer, "UB", true, true, false},  {atPotToCash, "UB", true, true, false},
        {atPlayerWin, "UB", true, false, false},   {atPlayerAction, "TO", true, false, true},
        {atPlayerWin, "TO", true, false, false},   {atPlayerAction, "UB", true, false, false},
        {atPotToPlayer, "ub", true, false, false}, {atBetsToPot, "UB", false, false, false},
        {atPotToRake, "", false, false, false},
    };
    for (const auto& c : cases)
    {
        CAnimationEvent event(c.type);
        event.highCMnemoU = c.text;
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.text);
        EXPECT_EQ(event.hasCombinationMnemonics(), c.mnemonics);
        EXPECT_EQ(event.isUncalledBetReturn(), c.uncalled);
        EXPECT_EQ(event.isTimeOutAction(), c.timedOut);
    }
}

TEST_F(AnimationEventTest, Texts)
{
    CAnimationEvent cash(atPotToCash);
    cash.funds = 100;
    cash.extraFunds = 40;
    cash.seatIdx = 2;
    cash.action = 1;
    cash.highCMnemoU = "UB";
    CAnimationEvent single(atSingleBetToPot);
    single.seatIdx = 4;
    CAnimationEvent unknown(34);

    EXPECT_EQ(str(CAnimationEvent().toString(235)),
              "CAnimationEvent( type=at.none, action=0, funds=0, extraFunds=0, seatIdx=255 highCMnemo= "
              "lowCMnemo= tableMessage= )");
    EXPECT_EQ(str(cash.toString(197)),
              "CAnimationEvent( type=at.pot-to-cash, action=1, funds=100, extraFunds=40, seatIdx=2 "
              "highCMnemoU=UB lowCMnemoU= highCMnemoL= lowCMnemoL= tableMessage= )");
    EXPECT_EQ(
        str(cash.toString(196)),
        "CAnimationEvent( type=at.pot-to-cash, action=1, funds=100, seatIdx=2 highCMnemoU=UB lowCMnemoU= "
        "highCMnemoL= lowCMnemoL= tableMessage= )");
    EXPECT_EQ(str(single.toString(235)),
              "CAnimationEvent( type=at.single-bet-to-pot, action=0, funds=0, extraFunds=0, seatIdx=4 "
              "highCMnemo= lowCMnemo= tableMessage= )");
    EXPECT_EQ(str(unknown.toString(235)).substr(0, 30), "CAnimationEvent( type=default,");
}

TEST_F(AnimationEventTest, MembersOffTheWire)
{
    CAnimationEvent event(atCardToPlayer);
    event.mergedValues = {1, 2};
    event.setExtraText("note");
    const CAnimationEvent copy = event;
    EXPECT_EQ(copy.mergedValues, event.mergedValues);
    EXPECT_EQ(str(copy.extraText()), "note");

    CAnimationEvent target;
    target.mergedValues = {9};
    const CAnimationEvent read = readBack<CAnimationEvent>(wire::test::bytesAt(event, 235), 235, target);
    // read leaves the folded values alone; a new event starts without them.
    EXPECT_EQ(read.mergedValues, std::vector<uint64_t>{9});
    EXPECT_TRUE(readBack<CAnimationEvent>(wire::test::bytesAt(event, 235), 235).mergedValues.empty());
    EXPECT_EQ(str(event.toString(235)).find("note"), std::string::npos);
}

TEST_F(AnimationEventTest, CreationFunctions)
{
    auto message = std::make_shared<CAnimationTableMessage>();
    const struct
    {
        Ptr event;
        int type;
        unsigned long long seat;
        int action;
        Funds funds;
        Funds extra;
        const char* highU;
    } cases[] = {
        {CAnimationEvent::createCardToPlayer(), 1, 255, 0, 0, 0, ""},
        {CAnimationEvent::createCardToPlayer(3), 1, 3, 0, 0, 0, ""},
        {CAnimationEvent::createCardToTable(200), 2, 255, 200, 0, 0, ""},
        {CAnimationEvent::createCardToTableForSeat(4), 2, 4, 0, 0, 0, ""},
        {CAnimationEvent::createBetsToPot(), 3, 255, 0, 0, 0, ""},
        {CAnimationEvent::createAnteToPot(), 23, 255, 0, 0, 0, ""},
        {CAnimationEvent::createRummyCardToWildJoker(), 26, 255, 0, 0, 0, ""},
        {CAnimationEvent::createUnnamed34(), 34, 255, 0, 0, 0, ""},
        {CAnimationEvent::createChangeBet(1, 50), 4, 1, 0, 50, 0, ""},
        {CAnimationEvent::createChangeAnte(2, 5), 24, 2, 0, 5, 0, ""},
        {CAnimationEvent::createChangeDealer(5), 5, 5, 0, 0, 0, ""},
        {CAnimationEvent::createChangeActive(6), 6, 6, 0, 0, 0, ""},
        {CAnimationEvent::createSingleBetToPot(7), 11, 7, 0, 0, 0, ""},
        {CAnimationEvent::createDealerSelected(8), 17, 8, 0, 0, 0, ""},
        {CAnimationEvent::createPlayerShowCards(1), 25, 1, 0, 0, 0, ""},
        {CAnimationEvent::createRummyDiscardFinishSlot(2), 30, 2, 0, 0, 0, ""},
        {CAnimationEvent::createInsuranceLostFavor(3), 39, 3, 0, 0, 0, ""},
        {CAnimationEvent::createPotToPlayer(1, 300, 2, true), 7, 1, 2, 300, 0, "UB"},
        {CAnimationEvent::createPotToPlayer(1, 300, 0, false), 7, 1, 0, 300, 0, ""},
        {CAnimationEvent::createPotToRake(15, 1), 8, 255, 1, 15, 0, ""},
        {CAnimationEvent::createPlayerAction(2, 3, 40, true), 9, 2, 3, 40, 0, "TO"},
        {CAnimationEvent::createPlayerWin(2, 90), 10, 2, 0, 90, 0, ""},
        {CAnimationEvent::createPlayerWin(2, 90, "F", "L", "f", "l"), 10, 2, 0, 90, 0, "F"},
        {CAnimationEvent::createPotToCash(3, 100, 60, 1, true), 12, 3, 1, 100, 60, "UB"},
        {CAnimationEvent::createTableMessage(4, message), 15, 4, 0, 0, 0, ""},
        {CAnimationEvent::createCardToWidow(1, 2), 16, 1, 2, 0, 0, ""},
        {CAnimationEvent::createPause(1500), 18, 255, 0, 1500, 0, ""},
        {CAnimationEvent::createBetToWinner(1, 4, 25), 19, 1, 4, 25, 0, ""},
        {CAnimationEvent::createHighlightSeat(2, 255), 20, 2, 255, 0, 0, ""},
        {CAnimationEvent::createMarkSeat(2, 1), 21, 2, 1, 0, 0, ""},
        {CAnimationEvent::createBetToRake(3, 7), 22, 3, 0, 7, 0, ""},
        {CAnimationEvent::createRummyCardToOpenDeck(1, 2, 3), 27, 1, 0, 2, 3, ""},
        {CAnimationEvent::createRummyCardFromOpenDeck(1, 3), 28, 1, 0, 0, 3, ""},
        {CAnimationEvent::createRummyCardToFinishSlot(1, 2, 3), 29, 1, 0, 2, 3, ""},
        {CAnimationEvent::createPotToWinningBet(1, 2, 3), 31, 1, 3, 2, 0, ""},
        {CAnimationEvent::createWinningBetToCash(1, 2, 3), 32, 1, 0, 2, 3, ""},
        {CAnimationEvent::createExtraTimeBank(1, 4000000000u), 33, 1, 0, 4000000000LL, 0, ""},
        {CAnimationEvent::createInsuranceOffer(1, 2), 35, 1, 2, 0, 0, ""},
        {CAnimationEvent::createInsuranceDecision(1, 2, 3), 36, 1, 2, 3, 0, ""},
        {CAnimationEvent::createInsuranceFee(1, 2, 3), 37, 1, 2, 3, 0, ""},
        {CAnimationEvent::createInsuranceClaim(1, 2, 3), 38, 1, 2, 3, 0, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "type " << c.type);
        EXPECT_EQ(c.event->type, c.type);
        EXPECT_EQ(c.event->seatIdx, c.seat);
        EXPECT_EQ(c.event->action, c.action);
        EXPECT_EQ(c.event->funds, c.funds);
        EXPECT_EQ(c.event->extraFunds, c.extra);
        EXPECT_EQ(str(c.event->highCMnemoU), c.highU);
    }
    EXPECT_EQ(str(cases[22].event->lowCMnemoL), "l");
    EXPECT_EQ(cases[24].event->tableMessageObject, message);
}

} // namespace
} // namespace Zavez
