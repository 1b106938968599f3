#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "StateTestUtil.h"
#include "logic/ClientSeat.h"
#include "wire/TablePlayerInfo.h"

namespace Zavez
{
namespace
{

using namespace test;
using S = CBaseSeat;

CClientSeat playerSeat(uint32_t id, Funds stack)
{
    CClientSeat seat;
    seat.id = id;
    seat.stack = stack;
    seat.nk = "nick";
    seat.flags = S::fInHand | S::fChanged;
    seat.cards.setCards({48, 51});
    return seat;
}

TEST(ClientSeat, EmptyAndUnchangedTravelAsOneByte)
{
    const CClientSeat free;
    EXPECT_EQ(hex(wire::test::bytesAt(free, 235)), "00");
    EXPECT_EQ(str(free.toString(235)), "--EMPTY--");

    CClientSeat quiet = playerSeat(7, 500);
    quiet.flags &= ~S::fChanged;
    EXPECT_EQ(hex(wire::test::bytesAt(quiet, 235)), "02");
    EXPECT_EQ(str(quiet.toString(235)), "--UNCHANGED--");

    // The seat keeps what it held and is marked, without touching the id.
    const CClientSeat held = playerSeat(7, 500);
    const CClientSeat read = readBack<CClientSeat>(unhex("02"), 235, held);
    EXPECT_TRUE(read.isUnchangedOnWire());
    EXPECT_EQ(read.id, 7u);
    EXPECT_TRUE(read == held);
    // A fresh seat read as unchanged stays free: no made-up player.
    const CClientSeat fresh = readBack<CClientSeat>(unhex("02"), 235);
    EXPECT_TRUE(fresh.isUnchangedOnWire());
    EXPECT_FALSE(fresh.isOccupied());
    // A later full or empty read clears the mark.
    EXPECT_FALSE(readBack<CClientSeat>(unhex("00"), 235, read).isUnchangedOnWire());
}

TEST(ClientSeat, WhatCountsAsEmpty)
{
    const struct
    {
        const char* name;
        std::function<void(CClientSeat&)> change;
        bool empty;
        int state;
    } cases[] = {
        {"default", [](CClientSeat&) {}, true, 0},
        {"changed marker only", [](CClientSeat& s) { s.markChanged(); }, true, 0},
        {"a bet", [](CClientSeat& s) { s.bet = 5; }, false, 2},
        {"a bet, changed", [](CClientSeat& s) { s.addToBet(5); }, false, 1},
        {"one card, changed", [](CClientSeat& s) { s.addCard(3); }, false, 1},
        {"a flag", [](CClientSeat& s) { s.flags = S::fSitOut; }, false, 2},
        {"a player", [](CClientSeat& s) { s.id = 3; }, false, 2},
        {"ante alone", [](CClientSeat& s) { s.ante = 5; }, true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CClientSeat seat;
        c.change(seat);
        EXPECT_EQ(seat.isEmpty(), c.empty);
        EXPECT_EQ(seat.wireState(), c.state);
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(wire::test::bytesAt(seat, 235)[0])), c.state);
    }
}

TEST(ClientSeat, EmptyStateKeepsLevelCountryAndWinChance)
{
    CClientSeat held = playerSeat(7, 500);
    held.level = 4;
    held.playerCountryId = 33;
    held.wc = 12.5f;
    held.setHighCombinationName(0, "Pair");
    held.bet = 20;
    const CClientSeat read = readBack<CClientSeat>(unhex("00"), 235, held);
    EXPECT_EQ(read.level, 4u);
    EXPECT_EQ(read.playerCountryId, 33u);
    EXPECT_EQ(read.wc, 12.5f);
    EXPECT_EQ(read.id, 0u);
    EXPECT_EQ(read.bet, 0);
    EXPECT_EQ(read.stack, 0);
    EXPECT_EQ(read.cards.cardsCount(), 0u);
    EXPECT_EQ(str(read.nk), "");
    EXPECT_EQ(str(read.hcnu), "");
    EXPECT_EQ(read.clientFlags, 0u);
}

TEST(ClientSeat, FullFormBytesAndVersions)
{
    CClientSeat seat;
    seat.id = 0x01020304;
    seat.flags = S::fChanged | S::fInHand;
    seat.stack = 100;
    seat.points = -2;
    seat.level = 300;
    seat.nk = "ab";
    seat.wc = -1.0f;
    seat.moneyType = 'T';
    seat.discards.setCards({7});
    seat.setLowCombinationName(1, "x");
    const std::string bytes = wire::test::bytesAt(seat, 235);
    EXPECT_EQ(hex(bytes), "01 02 80 00 00 00 00 00 00 44 03 00 00 00 FE FF 00 00 AC 02 00 00 01 07 00 "
                          "54 08 00 00 00 04 03 02 01 02 00 61 62 00 00 00 00 00 00 00 00 00 00 00 00 "
                          "00 00 00 F0 BF 01 00 78 00 00 00 00 00 00");
    EXPECT_TRUE(readBack<CClientSeat>(bytes, 235) == seat);

    const struct
    {
        uint32_t version;
        bool discards;
        bool moneyType;
    } cases[] = {{190, false, false}, {191, true, false}, {224, true, false}, {225, true, true}};
    CClientSeat held;
    held.discards.setCards({1, 2});
    held.moneyType = 'P';
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        const std::string at = wire::test::bytesAt(seat, c.version);
        EXPECT_EQ(at.size(), bytes.size() - (c.discards ? 0 : 3) - (c.moneyType ? 0 : 1));
        const CClientSeat read = readBack<CClientSeat>(at, c.version, held);
        // An older stream leaves the discards as they were; the money type
        // becomes none.
        EXPECT_EQ(read.discards.cardsCount(), c.discards ? 1u : 2u);
        EXPECT_EQ(read.moneyType, c.moneyType ? 'T' : '_');
    }
}

TEST(ClientSeat, RoundTripAndBadInput)
{
    checkStateRoundTrips<CClientSeat>([](CClientSeat& seat) { seat.markChanged(); });
    // Cut inside the base seat; a text longer than what follows.
    EXPECT_TRUE(readFails<CClientSeat>(unhex("01 02 80 00 00")));
    EXPECT_TRUE(readFails<CClientSeat>(unhex("01 02 80 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                             "00 00 00 54 00 00 00 00 01 00 00 00 FF 7F 41")));
}

TEST(BaseSeat, CanPlayNextHand)
{
    const struct
    {
        const char* name;
        std::function<void(CClientSeat&)> change;
        bool force;
        bool result;
    } cases[] = {
        {"ready", [](CClientSeat&) {}, false, true},
        {"free seat", [](CClientSeat& s) { s.id = 0; }, true, false},
        {"short stack",
         [](CClientSeat& s)
         {
             s.stack = 99;
             s.cards.clear();
         },
         true, false},
        {"short stack with a bet",
         [](CClientSeat& s)
         {
             s.stack = 99;
             s.cards.clear();
             s.bet = 1;
         },
         false, true},
        {"short stack with cards", [](CClientSeat& s) { s.stack = 0; }, false, true},
        {"waiting", [](CClientSeat& s) { s.flags |= S::fWaiting; }, true, false},
        {"sitting out", [](CClientSeat& s) { s.flags |= S::fSitOut; }, false, false},
        {"sitting out, forced", [](CClientSeat& s) { s.flags |= S::fSitOut; }, true, true},
        {"sitting out, may play",
         [](CClientSeat& s)
         {
             s.flags |= S::fSitOut;
             s.extraFlags |= S::efPlayNextHand;
         },
         false, true},
        {"reserved", [](CClientSeat& s) { s.flags |= S::fReserved; }, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CClientSeat seat = playerSeat(5, 100);
        c.change(seat);
        EXPECT_EQ(seat.canPlayNextHand(c.force, 100), c.result);
    }
}

TEST(BaseSeat, StartNewHand)
{
    const struct
    {
        const char* name;
        std::function<void(CClientSeat&)> change;
        bool force;
        bool dealtIn;
    } cases[] = {
        {"ready", [](CClientSeat&) {}, false, true},
        {"reserved", [](CClientSeat& s) { s.flags |= S::fReserved; }, false, false},
        {"huge stack", [](CClientSeat& s) { s.stack = 100000000000000000LL; }, false, false},
        {"largest stack", [](CClientSeat& s) { s.stack = 99999999999999999LL; }, false, true},
        {"sitting out", [](CClientSeat& s) { s.flags |= S::fSitOut; }, false, false},
        {"sitting out, forced", [](CClientSeat& s) { s.flags |= S::fSitOut; }, true, true},
        {"short", [](CClientSeat& s) { s.stack = 10; }, false, false},
        {"free", [](CClientSeat& s) { s.id = 0; }, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CClientSeat seat = playerSeat(5, 1000);
        seat.bet = 30;
        seat.ante = 5;
        seat.spentSec = 7;
        seat.flags |= S::fB | S::fY | (1u << 20) | S::fFolded;
        seat.extraFlags = S::efPlayNextHand | S::efR | S::efP | S::efZ;
        seat.discards.setCards({1});
        c.change(seat);
        const Funds stackBefore = seat.stack;
        seat.startNewHand(c.force, 100);
        EXPECT_EQ(seat.hasFlag(S::fInHand), c.dealtIn);
        EXPECT_EQ(seat.stack, stackBefore + 30);
        EXPECT_EQ(seat.bet, 0);
        EXPECT_EQ(seat.ante, 0);
        EXPECT_EQ(seat.spentSec, 0u);
        EXPECT_EQ(seat.cards.cardsCount() + seat.discards.cardsCount(), 0u);
        EXPECT_FALSE(seat.hasFlag(S::fB) || seat.hasFlag(S::fY) || seat.hasFlag(1u << 20));
        EXPECT_TRUE(seat.hasFlag(S::fChanged));
        EXPECT_TRUE(seat.hasFlag(S::fFolded));
        EXPECT_EQ(seat.extraFlags, static_cast<uint32_t>(S::efZ));
    }
}

TEST(BaseSeat, AmountOperations)
{
    using Op = std::function<Funds(CClientSeat&)>;
    const struct
    {
        const char* name;
        Op op;
        Funds result;
        Funds stack;
        Funds bet;
        Funds ante;
    } cases[] = {
        {"placeBet -5", [](CClientSeat& s) { return s.placeBet(-5); }, 0, 100, 20, 5},
        {"placeBet 30", [](CClientSeat& s) { return s.placeBet(30); }, 30, 70, 50, 5},
        {"placeBet beyond stack", [](CClientSeat& s) { return s.placeBet(500); }, 100, 0, 120, 5},
        {"placeAnte beyond stack", [](CClientSeat& s) { return s.placeAnte(500); }, 100, 0, 20, 105},
        {"returnBet beyond bet", [](CClientSeat& s) { return s.returnBet(50); }, 20, 120, 0, 5},
        {"returnBet -1", [](CClientSeat& s) { return s.returnBet(-1); }, 0, 100, 20, 5},
        {"moveBetToStack", [](CClientSeat& s) { return s.moveBetToStack(); }, 20, 120, 0, 5},
        {"takeFromStack unchecked",
         [](CClientSeat& s)
         {
             s.takeFromStack(150);
             return Funds(0);
         },
         0, -50, 20, 5},
        {"addToStack negative",
         [](CClientSeat& s)
         {
             s.addToStack(-40);
             return Funds(0);
         },
         0, 100, 20, 5},
        {"takeFromBet beyond bet",
         [](CClientSeat& s)
         {
             s.takeFromBet(50);
             return Funds(0);
         },
         0, 100, 0, 5},
        {"addToBet",
         [](CClientSeat& s)
         {
             s.addToBet(-3);
             return Funds(0);
         },
         0, 100, 17, 5},
        {"addToAnte",
         [](CClientSeat& s)
         {
             s.addToAnte(3);
             return Funds(0);
         },
         0, 100, 20, 8},
        {"clearBet",
         [](CClientSeat& s)
         {
             s.clearBet();
             return Funds(0);
         },
         0, 100, 0, 5},
        {"clearAnte",
         [](CClientSeat& s)
         {
             s.clearAnte();
             return Funds(0);
         },
         0, 100, 20, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CClientSeat seat = playerSeat(5, 100);
        seat.bet = 20;
        seat.ante = 5;
        seat.flags = 0;
        EXPECT_EQ(c.op(seat), c.result);
        EXPECT_EQ(seat.stack, c.stack);
        EXPECT_EQ(seat.bet, c.bet);
        EXPECT_EQ(seat.ante, c.ante);
        EXPECT_TRUE(seat.isChanged());
    }
}

TEST(BaseSeat, CardsAndSeatLife)
{
    CClientSeat seat;
    CCardsSet chinese;
    chinese.setCards({1, 2, 3, 4, 5});
    chinese.splitCardsToChineseHands({0}, {1, 2}, {3});
    seat.setCards(chinese);
    EXPECT_TRUE(seat.isChanged());
    EXPECT_TRUE(seat.cards == chinese);
    seat.setCardAt(0, 40);
    EXPECT_EQ(seat.cards.cards()[0], 40);
    EXPECT_EQ(seat.cards.groups(), chinese.groups());
    EXPECT_THROW(seat.setCardAt(5, 1), std::out_of_range);
    EXPECT_THROW(seat.setDiscardAt(0, 1), std::out_of_range);
    seat.removeCard(0);
    EXPECT_EQ(seat.cards.chineseHandSize(0), 0u);
    seat.addDiscard(9);
    seat.setDiscardAt(0, 8);
    EXPECT_EQ(seat.discards.cards(), std::vector<int32_t>{8});

    seat.level = 9;
    seat.bet = 4;
    seat.seatPlayer(50, 100, true);
    EXPECT_EQ(seat.flags, static_cast<uint32_t>(S::fChanged));
    seat.seatPlayer(150, 100, true);
    EXPECT_EQ(seat.flags, static_cast<uint32_t>(S::fChanged | S::fInHand));
    EXPECT_EQ(seat.bet, 0);
    EXPECT_EQ(seat.cards.cardsCount() + seat.discards.cardsCount(), 0u);

    seat.bet = 6;
    seat.spentSec = 3;
    seat.addCard(1);
    seat.clearSeat();
    EXPECT_EQ(seat.flags, 0u);
    EXPECT_EQ(seat.stack, 0);
    EXPECT_EQ(seat.bet, 6);
    EXPECT_EQ(seat.spentSec, 3u);
    EXPECT_EQ(seat.level, 9u);
    EXPECT_EQ(seat.cards.cardsCount(), 0u);

    seat.setWaitState(true, false);
    EXPECT_TRUE(seat.hasFlag(S::fWaiting));
    seat.setWaitState(true, true);
    EXPECT_FALSE(seat.hasFlag(S::fWaiting));
    EXPECT_TRUE(seat.hasExtraFlag(S::efWaitOther));
    seat.setWaitState(false, false);
    EXPECT_FALSE(seat.hasExtraFlag(S::efWaitOther));

    seat.flags = 0xFFFFFFFFu;
    seat.clearTransientFlags();
    EXPECT_EQ(seat.flags, (0xFFFFFFFFu & ~S::kTransientFlags) | S::fChanged);

    seat.resetHandState();
    EXPECT_EQ(seat.flags, 0u);
    EXPECT_EQ(seat.bet, 0);
    EXPECT_EQ(seat.level, 9u);
}

TEST(BaseSeat, InHandWithOpenCards)
{
    struct Case
    {
        uint32_t flags;
        std::vector<int32_t> cards;
        bool expected;
    };
    const Case cases[] = {
        {S::fInHand, {48, 51}, true},  {S::fInHand | S::fFolded, {0}, true},
        {S::fInHand, {48, -1}, false}, {S::fInHand, {}, false},
        {0, {48, 51}, false},
    };
    for (const Case& c : cases)
    {
        CClientSeat seat = playerSeat(3, 10);
        seat.flags = c.flags;
        seat.cards.setCards(c.cards);
        EXPECT_EQ(seat.isInHandWithOpenCards(), c.expected) << c.flags << " " << c.cards.size();
    }
}

TEST(ClientSeat, ClientOperations)
{
    CClientSeat seat = playerSeat(3, 10);
    EXPECT_FALSE(seat.hasOnlyHiddenCards());
    seat.cards.setCards({-1, -1});
    EXPECT_TRUE(seat.hasOnlyHiddenCards());
    seat.flags &= ~S::fInHand;
    EXPECT_FALSE(seat.hasOnlyHiddenCards());

    seat.flags = 0;
    seat.setHighCombinationName(2, "ignored");
    seat.setLowCombinationName(1, "low");
    EXPECT_EQ(seat.clientFlags, static_cast<uint32_t>(CClientSeat::cfLowLower));
    EXPECT_FALSE(seat.isChanged());
    seat.setInsuranceFee(0);
    EXPECT_FALSE(seat.isChanged());
    seat.setInsuranceClaim(5);
    EXPECT_TRUE(seat.isChanged());
    seat.setInsuranceState(2);
    EXPECT_EQ(seat.insuranceState(), 2);
    seat.setInsuranceState(7);
    EXPECT_EQ(seat.insuranceState(), 3);

    CTablePlayerInfo info;
    info.playerId = 77;
    info.playerEntryIdx = 1;
    info.playerNick = "ann";
    info.cash = 900;
    info.playerRate = 3;
    info.playerAvatar = 12;
    info.playerLevel = 6;
    info.pro = true;
    info.displayName = "Ann";
    info.playerCountryId = 44;
    info.entryCnt = 2;
    info.isSeatReserved = true;
    CClientSeat filled;
    filled.flags = S::fFemale;
    filled.fillFromPlayerInfo(info);
    EXPECT_EQ(filled.id, 77u);
    EXPECT_EQ(filled.pei, 1u);
    EXPECT_EQ(str(filled.nk), "ann");
    EXPECT_EQ(filled.stack, 900);
    EXPECT_EQ(filled.pr, 3u);
    EXPECT_EQ(filled.avt, 12u);
    EXPECT_EQ(filled.level, 6u);
    EXPECT_EQ(str(filled.dn), "Ann");
    EXPECT_EQ(filled.playerCountryId, 44u);
    EXPECT_EQ(filled.ec, 2u);
    EXPECT_EQ(filled.flags, static_cast<uint32_t>(S::fPro | S::fReserved | S::fInHand | S::fChanged));
}

TEST(ClientSeat, Equality)
{
    const CClientSeat seat = playerSeat(3, 10);
    CClientSeat other = seat;
    EXPECT_TRUE(other == seat);
    other.wc = std::numeric_limits<float>::quiet_NaN();
    CClientSeat nan = other;
    EXPECT_FALSE(nan == other);
    other = seat;
    other.lcnl = "x";
    EXPECT_FALSE(other == seat);
    other = seat;
    other.discards.setCards({1});
    EXPECT_FALSE(other == seat);
}

TEST(ClientSeat, Texts)
{
    CClientSeat seat = playerSeat(3, 1500);
    seat.flags |= S::fSitOut | S::fFolded | S::fL1 | S::fFemale;
    seat.extraFlags = S::efZ | S::efR;
    seat.level = 2;
    seat.bet = 25;
    seat.ante = 5;
    seat.points = -3;
    seat.spentSec = 4;
    seat.avt = 8;
    seat.pr = 1;
    seat.dn = "Nick";
    seat.setHighCombinationName(0, "Flush");
    seat.clientFlags |= CClientSeat::cfR;
    seat.setInsuranceState(2);
    seat.insClaim = 70;
    EXPECT_EQ(
        str(seat.toString(235)),
        "[AD_____________LFZ___r 2    1500      25 5 {Ac As} _ -3 4] id=3 nk=nick gnd=F avt=8 lvl=2 pr=1 "
        "dn=Nick pei=0 ec=0 hcnu=Flush insFee=0 insClaim=70 playerCountryId=0 [r2]");

    seat.moneyType = 0;
    seat.wc = 12.5f;
    seat.discards.setCards({0});
    const std::string text = str(seat.toString(235));
    EXPECT_NE(text.find("{Ac As} *{2c} \\0 -3 4]"), std::string::npos) << text;
    EXPECT_NE(text.find(" wc=12.5% insFee="), std::string::npos) << text;
}

} // namespace
} // namespace Zavez
