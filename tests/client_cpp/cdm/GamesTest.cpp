#include "GamesTestSupport.h"

#include "wire/HandHistoryRec.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <string>

#include <atomic>
#include <list>
#include <thread>

using hol::base::CStringUtf8;
using Zavez::CAnimationEvent;
using Zavez::CClientGameState;
using Zavez::CClientGameStateBase;
using Zavez::CDrawingStepState;
using namespace Zavez::cdm;
using namespace Zavez::cdm::test;
using E = CAnimationEvent;

namespace
{

const int kMuck = 11;

std::vector<int32_t> altCards(CGames& games, uint32_t gameId, size_t step, size_t seat)
{
    hol::base::system::CMutexLocker lock(games.mutex());
    const CGameStep& at = *games.findGame(gameId)->steps.at(step);
    return at.altState ? at.altState->seats.at(seat).cards.cards() : std::vector<int32_t>{-99};
}

// Steps: 0 waiting, 1 seat 1 mucks, 2 nothing, 3 seat 2 mucks.
void recordTwoMucks(CGames& games)
{
    CClientGameState state = pokerState(9, 2);
    games.addGameState({}, state);
    state = pokerState(9, 2);
    games.addGameState(eventsOf(E::createPlayerAction(1, kMuck, 0, false)), state);
    state = pokerState(9, 2);
    games.addGameState({}, state);
    state = pokerState(9, 3);
    games.addGameState(eventsOf(E::createPlayerAction(2, kMuck, 0, false)), state);
}

const std::vector<Zavez::CClientSeat> kKept = {seatOf(11, 0), seatOf(12, 0, {48, 49}),
                                               seatOf(13, 0, {20, 21})};

TEST(Games, MuckedCardsAppearInAlternativeStatesFromEachMuckOn)
{
    CNotificationQueue queue;
    CGames games(queue);
    recordTwoMucks(games);
    games.storeReplaySeats(9, kKept);
    games.applyReplaySeats(9);
    EXPECT_EQ(altCards(games, 9, 0, 1), (std::vector<int32_t>{-99}));
    for (size_t step : {1u, 2u})
    {
        EXPECT_EQ(altCards(games, 9, step, 1), (std::vector<int32_t>{48, 49}));
        EXPECT_EQ(altCards(games, 9, step, 2), std::vector<int32_t>{});
    }
    EXPECT_EQ(altCards(games, 9, 3, 1), (std::vector<int32_t>{48, 49}));
    EXPECT_EQ(altCards(games, 9, 3, 2), (std::vector<int32_t>{20, 21}));

    // Used once: a second application finds nothing kept.
    games.applyReplaySeats(9);
    EXPECT_EQ(altCards(games, 9, 3, 1), (std::vector<int32_t>{48, 49}));
}

TEST(Games, MucksFoldedIntoOneEventRevealEverySeat)
{
    CNotificationQueue queue;
    CGames games(queue);
    CClientGameState state = pokerState(9, 2);
    games.addGameState({}, state);
    state = pokerState(9, 3);
    games.addGameState(
        eventsOf(E::createPlayerAction(1, kMuck, 0, false), E::createPlayerAction(2, kMuck, 0, false)),
        state);
    games.storeReplaySeats(9, kKept);
    games.applyReplaySeats(9);
    EXPECT_EQ(altCards(games, 9, 1, 1), (std::vector<int32_t>{48, 49}));
    EXPECT_EQ(altCards(games, 9, 1, 2), (std::vector<int32_t>{20, 21}));
}

TEST(Games, ReplaySeatsAreKeptOnlyForGamesWithStepsAndOnlyTheLastOnes)
{
    CNotificationQueue queue;
    CGames games(queue);
    games.storeReplaySeats(9, kKept);
    recordTwoMucks(games);
    games.applyReplaySeats(9);
    EXPECT_EQ(altCards(games, 9, 3, 1), (std::vector<int32_t>{-99})) << "stored before any step: dropped";

    games.storeReplaySeats(9, {seatOf(11, 0), seatOf(12, 0, {1, 2}), seatOf(13, 0)});
    games.storeReplaySeats(9, kKept);
    games.storeReplaySeats(9, {});
    games.applyReplaySeats(9);
    EXPECT_EQ(altCards(games, 9, 3, 1), (std::vector<int32_t>{48, 49}));
}

TEST(Games, MuckSeatsOutOfRangeAreSkipped)
{
    CNotificationQueue queue;
    CGames games(queue);
    CClientGameState state = pokerState(9, 2);
    games.addGameState({}, state);
    state = pokerState(9, 3);
    games.addGameState(eventsOf(E::createPlayerAction(7, kMuck, 0, false),
                                E::createPlayerAction(1, 1, 0, false),
                                E::createPlayerAction(2, kMuck, 0, false)),
                       state);
    // Seat 7 has kept cards but no seat in the state; seat 2 none kept.
    std::vector<Zavez::CClientSeat> kept(8, seatOf(1, 0, {5}));
    kept.resize(2);
    games.storeReplaySeats(9, kept);
    games.applyReplaySeats(9);
    EXPECT_EQ(altCards(games, 9, 1, 1), std::vector<int32_t>{-99});
    kept.assign(8, seatOf(1, 0, {5}));
    games.storeReplaySeats(9, kept);
    games.applyReplaySeats(9);
    EXPECT_EQ(altCards(games, 9, 1, 2), std::vector<int32_t>{5});
}

TEST(Games, UnknownGamesAnswerDefaults)
{
    CNotificationQueue queue;
    CGames games(queue);
    const CGameSummary summary = games.getGameSummary(3);
    EXPECT_EQ(summary.gameId, 0u);
    EXPECT_EQ(summary.startTime, "0000-00-00 00:00:00");
    EXPECT_EQ(summary.endTime, "0000-00-00 00:00:00");
    CClientGameState out = pokerState(77, 1);
    EXPECT_FALSE(games.getLastGameState(3, out, false));
    EXPECT_EQ(out.gameId, 77u);
    EXPECT_TRUE(games.hasNoStartedState(3));
    EXPECT_EQ(games.getGameStatistics(3).balance, 0);
    games.setHandHistoryFolder(3, "/tmp");
    games.markHandHistoryWritten(3);
    games.applyReplaySeats(3);
    EXPECT_EQ(games.gameCount(), 0u);
}

TEST(Games, LastAndPreviousStatesAndTypedCopies)
{
    CNotificationQueue queue;
    CGames games(queue);
    CClientGameState first = pokerState(9, 1);
    first.roundN = 1;
    games.addGameState({}, first);
    CClientGameState second = pokerState(9, 1);
    second.roundN = 2;
    second.sidePots = {5, 6};
    games.addGameState({}, second);

    CClientGameState last;
    ASSERT_TRUE(games.getLastGameState(9, last, false));
    EXPECT_TRUE(last == second);
    CClientGameStateBase base;
    ASSERT_TRUE(games.getLastGameState(9, base, true));
    EXPECT_EQ(base.roundN, 2u);

    hol::base::system::CMutexLocker lock(games.mutex());
    CClientGameState previous;
    games.getPreviousGameState(*games.findGame(9), previous, false);
    EXPECT_EQ(previous.roundN, 1u);

    // A step holding a base state cannot be read as a poker state.
    CGameStep plain(std::make_shared<CClientGameStateBase>(2));
    EXPECT_THROW(getGameState(plain, previous, false), hol::base::ELogicError);
    CGameStep empty;
    EXPECT_THROW(getGameState(empty, base, false), hol::base::ELogicError);
}

TEST(Games, HandHistoryRecordsCompleteWhatTheClientDidNotSeeInPlay)
{
    struct SCase
    {
        const char* name;
        int32_t seenTableState; // -1: not seen at all
        bool replayReady;
        bool replacesFields;
    };
    for (const SCase& c : {SCase{"played live", 1, true, false}, SCase{"seen only waiting", 0, true, true},
                           SCase{"not ready", 0, false, false}, SCase{"never seen", -1, true, true}})
    {
        SCOPED_TRACE(c.name);
        CNotificationQueue queue;
        CGamesLookups lookups;
        lookups.tableShape = [](uint32_t tableId, size_t& seats, int& gameType)
        {
            seats = 6;
            gameType = 'H';
            return tableId == kTable;
        };
        CGames games(queue, lookups);
        if (c.seenTableState >= 0)
        {
            CClientGameState state = pokerState(9, c.seenTableState);
            state.desk.setPot(30);
            games.addGameState({}, state);
        }
        const CGameSummary before = games.getGameSummary(9);

        struct SRec
        {
            uint32_t gameId = 9;
            uint32_t tableId = kTable;
            CStringUtf8 gameStart = "2026-01-02 03:04:05";
            CStringUtf8 gameEnd = "2026-01-02 03:06:00";
            Zavez::Funds playerPot = 250;
            Zavez::Funds tablePot = 900;
            Zavez::CCardsSet tableCards{std::vector<int32_t>{1, 2, 3}};
            Zavez::CCardsSet handCards{std::vector<int32_t>{7, 8}};
            bool replayReady = true;
            int gameType = 'H';
        } rec;
        rec.replayReady = c.replayReady;
        games.applyHandHistoryRecord(rec);

        const CGameSummary after = games.getGameSummary(9);
        EXPECT_EQ(after.finished, c.replayReady);
        EXPECT_EQ(after.pot, c.replacesFields ? 250 : before.pot);
        EXPECT_EQ(after.tablePot, c.replacesFields ? 900 : 0);
        EXPECT_EQ(after.startTime, c.replacesFields ? rec.gameStart : before.startTime);
        EXPECT_EQ(after.handCards.cards(),
                  c.replacesFields ? rec.handCards.cards() : before.handCards.cards());
        // The end time only of a record without steps.
        EXPECT_EQ(after.endTime, c.seenTableState < 0 ? rec.gameEnd : before.endTime);
        if (c.seenTableState < 0)
        {
            Zavez::CClientGameState empty;
            ASSERT_TRUE(games.getLastGameState(9, empty, false));
            EXPECT_EQ(empty.seats.size(), 6u);
            EXPECT_TRUE(after.started);
        }
    }
}

TEST(Games, AGameKnownOnlyFromAHandHistoryTakesItsTablesKindAndSeats)
{
    struct SCase
    {
        const char* name;
        bool cached;
        int gameType;
        const char* kind;
        size_t seats;
    };
    for (const SCase& c :
         {SCase{"rummy table", true, 'A', "rummy", 4}, SCase{"poker table", true, 'O', "poker", 4},
          SCase{"table not cached", false, 'H', "common", 0}})
    {
        SCOPED_TRACE(c.name);
        CNotificationQueue queue;
        CGamesLookups lookups;
        lookups.tableShape = [&c](uint32_t, size_t& seats, int& gameType)
        {
            seats = 4;
            gameType = c.gameType;
            return c.cached;
        };
        CGames games(queue, lookups);
        Zavez::CHandHistoryRec rec;
        rec.gameId = 9;
        rec.tableId = kTable;
        rec.gameType = c.gameType;
        games.applyHandHistoryRecord(rec);

        hol::base::system::CMutexLocker lock(games.mutex());
        const Zavez::CClientGameStateBase* shape = games.findGame(9)->initialState.get();
        ASSERT_NE(shape, nullptr);
        const bool rummy = dynamic_cast<const Zavez::CRummyClientGameState*>(shape) != nullptr;
        const bool poker = dynamic_cast<const Zavez::CClientGameState*>(shape) != nullptr;
        EXPECT_EQ(rummy ? "rummy" : poker ? "poker" : "common", std::string(c.kind));
        EXPECT_EQ(shape->seats.size(), c.seats);
    }
}

struct SSnapshot
{
    CClientGameState state;
    std::vector<CAnimationEvent> animations;
};

TEST(Games, ReplayOfAGameSeenOnlyWaitingKeepsTheWaitingStateLast)
{
    CNotificationQueue queue;
    CGames games(queue);
    for (int i = 0; i < 2; ++i)
    {
        CClientGameState waiting = pokerState(9, 0);
        games.addGameState({}, waiting);
    }
    const CGameSummary before = games.getGameSummary(9);

    std::list<SSnapshot> snapshots;
    snapshots.push_back({pokerState(9, 1), {}});
    snapshots.push_back({pokerState(9, 2), eventsOf(E::createPlayerWin(1, 10))});
    snapshots.back().state.desk.setPot(40);
    snapshots.push_back({pokerState(9, 3), eventsOf(E::createPlayerWin(1, 10))});
    games.applyGameReplay(9, snapshots);

    {
        hol::base::system::CMutexLocker lock(games.mutex());
        const CGame& game = *games.findGame(9);
        ASSERT_EQ(game.steps.size(), 4u);
        EXPECT_EQ(game.steps[0]->state->tableState, 1);
        EXPECT_EQ(game.steps[2]->state->tableState, 3);
        EXPECT_EQ(game.steps[3]->state->tableState, 0);
    }
    const CGameSummary after = games.getGameSummary(9);
    EXPECT_EQ(after.startTime, before.startTime);
    EXPECT_EQ(after.endTime, before.endTime);
    EXPECT_EQ(after.pot, 40);
    EXPECT_TRUE(after.finished);
    const auto notifications = drain(queue);
    ASSERT_EQ(kindsOf(notifications), std::vector<uint32_t>{ntGameStepsInserted});
    EXPECT_EQ(notifications[0]->getObjectId(), kTable);
    EXPECT_EQ(notifications[0]->getParamAsUInt("gameId"), 9u);
    EXPECT_EQ(notifications[0]->getIntParam(), 2);

    // A game seen in play is rebuilt without a notification.
    games.applyGameReplay(9, snapshots);
    EXPECT_TRUE(queue.pop() == nullptr);
    hol::base::system::CMutexLocker lock(games.mutex());
    EXPECT_EQ(games.findGame(9)->steps.size(), 3u);
}

TEST(Games, StatisticsCountTheClientsHand)
{
    struct SCase
    {
        const char* name;
        std::vector<CAnimationEvent> events;
        bool oneCardEach;
        CGameStatistics expected;
    };
    auto stats =
        [](int64_t sb, int64_t bb, int64_t other, int64_t flopSb, int64_t won, int64_t shown, int64_t balance)
    {
        CGameStatistics s;
        s.handsSmallBlind = sb;
        s.handsBigBlind = bb;
        s.handsOther = other;
        s.flopsSmallBlind = flopSb;
        s.potsWon = won;
        s.potsWonShown = shown;
        s.balance = balance;
        return s;
    };
    const std::vector<SCase> cases = {
        {"acted, no pot paid out",
         eventsOf(E::createChangeBet(0, 20), E::createPlayerAction(0, 3, 20, false)), false,
         stats(0, 0, 0, 0, 0, 0, -20)},
        {"small blind, pot to another",
         eventsOf(E::createChangeBet(0, 10), E::createPlayerAction(0, 6, 10, false), E::createCardToTable(0),
                  E::createPotToPlayer(1, 30, 0, false)),
         false, stats(1, 0, 0, 1, 0, 0, -10)},
        {"won and showed",
         eventsOf(E::createChangeBet(0, 10), E::createPlayerAction(0, 3, 10, false),
                  E::createPlayerAction(0, 10, 0, false), E::createPotToPlayer(0, 30, 0, false),
                  E::createPlayerWin(0, 30), E::createPotToCash(0, 30, 0, 0, false)),
         false, stats(0, 0, 1, 0, 1, 1, 20)},
        {"every seat holds one card", eventsOf(E::createPlayerAction(0, 3, 10, false)), true,
         CGameStatistics()},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CNotificationQueue queue;
        CGamesLookups lookups;
        lookups.playerId = [] { return 11u; };
        CGames games(queue, lookups);
        const std::vector<int32_t> cards =
            c.oneCardEach ? std::vector<int32_t>{3} : std::vector<int32_t>{3, 4};
        CClientGameState first = pokerState(9, 1, {seatOf(11, 1000, cards), seatOf(12, 1000, cards)});
        games.addGameState({}, first);
        CClientGameState next = first;
        next.tableState = 3;
        games.addGameState(c.events, next);
        const CGameStatistics got = games.getGameStatistics(9);
        EXPECT_EQ(got.handsSmallBlind, c.expected.handsSmallBlind);
        EXPECT_EQ(got.handsBigBlind, c.expected.handsBigBlind);
        EXPECT_EQ(got.handsOther, c.expected.handsOther);
        EXPECT_EQ(got.flopsSmallBlind, c.expected.flopsSmallBlind);
        EXPECT_EQ(got.flopsOther, c.expected.flopsOther);
        EXPECT_EQ(got.potsWon, c.expected.potsWon);
        EXPECT_EQ(got.potsWonShown, c.expected.potsWonShown);
        EXPECT_EQ(got.balance, c.expected.balance);
    }
}

TEST(Games, EachTableKeepsItsNewestGamesUpToTheCap)
{
    CNotificationQueue queue;
    CGames games(queue, CGamesLookups(), 3);
    for (uint32_t gameId = 1; gameId <= 6; ++gameId)
    {
        CClientGameState state = pokerState(gameId, 3);
        state.tableId = gameId <= 5 ? kTable : kTable + 1;
        games.addGameState({}, state);
        if (gameId == 2)
            games.storeReplaySeats(2, {seatOf(1, 0)});
    }
    EXPECT_EQ(games.gameCount(), 4u);
    for (uint32_t gameId = 1; gameId <= 6; ++gameId)
        EXPECT_EQ(games.getGameSummary(gameId).gameId, gameId >= 3 ? gameId : 0u) << gameId;

    games.setMaxGamesPerTable(1);
    CClientGameState next = pokerState(7, 1);
    games.addGameState({}, next);
    EXPECT_EQ(games.gameCount(), 2u);
    EXPECT_EQ(games.getGameSummary(7).gameId, 7u);
    EXPECT_EQ(games.getGameSummary(6).gameId, 6u);
}

TEST(Games, ReadersOnAnotherThreadSeeWholeSteps)
{
    CNotificationQueue queue;
    CGames games(queue, CGamesLookups(), 4);
    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            for (uint32_t gameId = 1; gameId <= 40; ++gameId)
            {
                CClientGameState state = pokerState(gameId, 1);
                state.available = {3};
                games.addGameState(eventsOf(E::createChangeBet(1, 10), E::createChangeDealer(0)), state);
                for (int round = 0; round < 3; ++round)
                {
                    state.seats[round % 3].bet += 10;
                    games.addGameState(eventsOf(E::createChangeBet(round % 3, 10)), state);
                }
                state.tableState = 3;
                games.addGameState(eventsOf(E::createPlayerWin(0, 30)), state);
            }
            done = true;
        });
    size_t reads = 0;
    while (!done)
    {
        for (uint32_t gameId = 1; gameId <= 40; ++gameId)
        {
            CGameEventCursor cursor = games.getLastEventCursor(gameId, true);
            CDrawingStepState view;
            for (int i = 0; i < 4 && games.readNextEvent(cursor, view, false); ++i)
            {
                ASSERT_TRUE(view.after != nullptr);
                EXPECT_EQ(view.after->gameId, gameId);
                ++reads;
            }
            games.getGameSummary(gameId);
        }
        drain(queue);
    }
    writer.join();
    EXPECT_LE(games.gameCount(), 4u);
    (void)reads;
}

} // namespace
