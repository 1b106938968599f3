#include "GamesTestSupport.h"

#include "hol/base/DateTime.h"
#include "logic/AnimationEventFolding.h"
#include "serializer/InStream.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using hol::base::CStringUtf8;
using Zavez::CAnimationEvent;
using Zavez::CBaseSeat;
using Zavez::CClientGameState;
using Zavez::CClientGameStateBase;
using Zavez::CClientSeat;
using Zavez::cdm::CGame;
using Zavez::cdm::CGames;
using Zavez::cdm::CGamesLookups;
using Zavez::cdm::CGameSummary;
using Zavez::cdm::CNotificationQueue;
using Zavez::cdm::CTournamentLevelState;
using namespace Zavez::cdm::test;
using E = CAnimationEvent;

namespace
{

const int kCallAction = 3;

// The store with a previous-game lookup answered from a map of game ids.
struct SStore
{
    explicit SStore(std::map<uint32_t, uint32_t> previous = {})
        : previousGames(std::move(previous)), games(queue, lookups())
    {
    }

    CGamesLookups lookups()
    {
        CGamesLookups made;
        made.previousGameId = [this](uint32_t, uint64_t, uint32_t gameId)
        {
            const auto found = previousGames.find(gameId);
            return found == previousGames.end() ? 0u : found->second;
        };
        return made;
    }

    std::map<uint32_t, uint32_t> previousGames;
    CNotificationQueue queue;
    CGames games;
};

const CClientGameState& stepState(CGames& games, uint32_t gameId, size_t step)
{
    const CGame* game = games.findGame(gameId);
    return dynamic_cast<const CClientGameState&>(*game->steps.at(step)->state);
}

std::vector<CAnimationEvent> blindsAndButton()
{
    return eventsOf(E::createChangeBet(1, 50), E::createChangeBet(2, 100), E::createChangeDealer(0),
                    E::createCardToPlayer(0), E::createCardToPlayer(1), E::createCardToPlayer(2));
}

CClientGameState dealtHand(uint32_t gameId)
{
    CClientGameState dealt = pokerState(
        gameId, 1, {seatOf(11, 1000, {48, 45}), seatOf(12, 950, {-1, -1}), seatOf(13, 900, {-1, -1})});
    dealt.seats[1].bet = 50;
    dealt.seats[2].bet = 100;
    dealt.desk.setPot(0);
    dealt.dealerIdx = 0;
    dealt.activeIdx = 0;
    dealt.secPerMove = 15;
    dealt.available = {1, 3, 9};
    return dealt;
}

TEST(GameRecording, FirstDealtStateOfAHandGetsTheWaitingAndDealingPicturesBeforeIt)
{
    struct SCase
    {
        const char* name;
        bool previousGame;
        unsigned long long dealer;
    };
    for (const SCase& c : {SCase{"no previous game", false, 255}, SCase{"previous game", true, 2}})
    {
        SCOPED_TRACE(c.name);
        SStore store(c.previousGame ? std::map<uint32_t, uint32_t>{{501, 500}}
                                    : std::map<uint32_t, uint32_t>{});
        if (c.previousGame)
        {
            CClientGameState previous = pokerState(500, 3);
            previous.dealerIdx = 2;
            store.games.addGameState({}, previous);
        }
        CClientGameState dealt = dealtHand(501);
        store.games.addGameState(blindsAndButton(), dealt);

        hol::base::system::CMutexLocker lock(store.games.mutex());
        const CGame* game = store.games.findGame(501);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->steps.size(), 3u);
        for (size_t i = 0; i < 2; ++i)
        {
            SCOPED_TRACE(i);
            const CClientGameState& before = stepState(store.games, 501, i);
            EXPECT_EQ(before.tableState, static_cast<int32_t>(i));
            EXPECT_EQ(before.seats[0].stack, 1000);
            EXPECT_EQ(before.seats[1].stack, 1000);
            EXPECT_EQ(before.seats[2].stack, 1000);
            for (const CClientSeat& seat : before.seats)
            {
                EXPECT_EQ(seat.bet, 0);
                EXPECT_EQ(seat.cards.cardsCount(), 0u);
            }
            EXPECT_EQ(before.desk.pot(), 0);
            EXPECT_EQ(before.dealerIdx, c.dealer);
            EXPECT_EQ(before.activeIdx, 255u);
            EXPECT_TRUE(before.available.empty());
            EXPECT_TRUE(game->steps[i]->events.empty());
            EXPECT_EQ(hol::base::dateTimeDiffMs(game->steps[2]->time, game->steps[i]->time),
                      static_cast<int64_t>(2000 - 1000 * i));
        }
        EXPECT_EQ(game->summary.endTime, game->steps[1]->time);
        EXPECT_TRUE(game->summary.started);
        EXPECT_FALSE(game->summary.finished);

        // The new step's events: both blinds folded into one, the button
        // move told where it comes from, the three cards one round.
        const std::vector<CAnimationEvent>& events = game->steps[2]->events;
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].type, Zavez::atChangeBet);
        EXPECT_EQ(events[0].mergedValues, (std::vector<uint64_t>{100, 2}));
        EXPECT_EQ(events[1].type, Zavez::atChangeDealer);
        EXPECT_EQ(events[1].mergedValues, (std::vector<uint64_t>{c.dealer}));
        EXPECT_EQ(events[2].mergedValues, (std::vector<uint64_t>{1, 2}));
        // The recorded state is a copy: the caller's object is not shared.
        EXPECT_NE(game->steps[2]->state.get(), static_cast<const CClientGameStateBase*>(&dealt));
        EXPECT_TRUE(stepState(store.games, 501, 2) == dealt);
    }
}

Zavez::CRummyClientGameState rummyState(uint32_t gameId, int32_t tableState)
{
    Zavez::CRummyClientGameState state(3);
    state.seats = {seatOf(11, 1000, {1, 2}), seatOf(12, 950, {-1, -1}), seatOf(13, 900, {-1, -1})};
    state.seats[1].bet = 50;
    state.gameId = gameId;
    state.tableId = kTable;
    state.tableState = tableState;
    state.clientIdx = 0;
    state.activeIdx = 1;
    state.dealerIdx = 0;
    state.desk.setPot(70);
    state.openDeck = {{5, 0}, {6, 1}};
    return state;
}

TEST(GameRecording, RummyHandsGetTheirOwnPreDealPictures)
{
    SStore store(std::map<uint32_t, uint32_t>{{601, 600}});
    Zavez::CRummyClientGameState previous = rummyState(600, 3);
    previous.dealerIdx = 2;
    store.games.addGameState({}, previous);
    Zavez::CRummyClientGameState dealt = rummyState(601, 1);
    store.games.addGameState(eventsOf(E::createChangeBet(1, 50), E::createChangeAnte(2, 10),
                                      E::createChangeDealer(0), E::createCardToPlayer(0)),
                             dealt);

    hol::base::system::CMutexLocker lock(store.games.mutex());
    const CGame* game = store.games.findGame(601);
    ASSERT_EQ(game->steps.size(), 3u);
    for (size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const auto* before = dynamic_cast<const Zavez::CRummyClientGameState*>(game->steps[i]->state.get());
        ASSERT_NE(before, nullptr) << "a rummy picture";
        EXPECT_EQ(before->tableState, static_cast<int32_t>(i));
        // The blind comes back to the stack; rummy antes and bets stay.
        EXPECT_EQ(before->seats[1].stack, 1000);
        EXPECT_EQ(before->seats[2].stack, 900);
        EXPECT_EQ(before->seats[1].bet, 50);
        EXPECT_EQ(before->seats[0].cards.cardsCount(), 0u);
        EXPECT_EQ(before->desk.pot(), 0);
        EXPECT_TRUE(before->openDeck.empty());
        EXPECT_EQ(before->activeIdx, 255u);
        EXPECT_EQ(before->dealerIdx, 2u);
    }
    // The new step animates from the dealing picture.
    ASSERT_EQ(game->steps[2]->events.size(), 4u);
    EXPECT_EQ(game->steps[2]->events[2].mergedValues, (std::vector<uint64_t>{2}));
    EXPECT_TRUE(game->steps[2]->state->seats[0].cards.cardsCount() == 2);

    // A rummy state after a poker game of the table: kinds differ, no
    // pre-deal pictures.
    SStore mixed(std::map<uint32_t, uint32_t>{{701, 700}});
    CClientGameState poker = pokerState(700, 3);
    mixed.games.addGameState({}, poker);
    Zavez::CRummyClientGameState next = rummyState(701, 1);
    mixed.games.addGameState(eventsOf(E::createChangeBet(1, 50)), next);
    hol::base::system::CMutexLocker mixedLock(mixed.games.mutex());
    EXPECT_EQ(mixed.games.findGame(701)->steps.size(), 1u);
}

TEST(GameRecording, StatesThatDoNotStartAHandGetNoPreDealSteps)
{
    struct SCase
    {
        const char* name;
        int32_t tableState;
        uint32_t round;
        bool withEvents;
        size_t steps;
    };
    for (const SCase& c : {SCase{"waiting", 0, 0, true, 1}, SCase{"later round", 1, 2, true, 1},
                           SCase{"no events", 1, 0, false, 1}})
    {
        SCOPED_TRACE(c.name);
        SStore store;
        CClientGameState state = dealtHand(9);
        state.tableState = c.tableState;
        state.roundN = c.round;
        store.games.addGameState(c.withEvents ? blindsAndButton() : std::vector<CAnimationEvent>{}, state);
        hol::base::system::CMutexLocker lock(store.games.mutex());
        const CGame* game = store.games.findGame(9);
        ASSERT_EQ(game->steps.size(), c.steps);
        // The first recorded state of a game carries no animation.
        EXPECT_TRUE(game->steps[0]->events.empty());
        EXPECT_EQ(game->summary.started, c.tableState != 0);
        EXPECT_EQ(game->summary.endTime, game->summary.startTime);
    }
}

TEST(GameRecording, GameIdZeroChangesNothing)
{
    SStore store;
    CClientGameState state = pokerState(0, 1);
    store.games.addGameState(blindsAndButton(), state);
    EXPECT_EQ(store.games.gameCount(), 0u);
}

TEST(GameRecording, StepEventsAreFoldedAgainstThePreviousStep)
{
    SStore store;
    CClientGameState first = pokerState(9, 1);
    first.dealerIdx = 1;
    first.activeIdx = 2;
    store.games.addGameState({}, first);

    CClientGameState next = pokerState(9, 1);
    next.activeIdx = 1;
    next.secPerMove = 15;
    std::vector<CAnimationEvent> events = eventsOf(
        E::createCardToPlayer(0), E::createCardToPlayer(1), E::createCardToPlayer(2),
        E::createCardToPlayer(0), E::createCardToPlayer(1), E::createCardToPlayer(2),
        E::createPlayerAction(0, kCallAction, 10, false), E::createPlayerAction(1, kCallAction, 20, false),
        E::createPlayerAction(2, kCallAction, 30, true), E::createChangeActive(0), E::createChangeActive(1));
    store.games.addGameState(events, next);

    std::vector<CAnimationEvent> expected = events;
    Zavez::compactAnimationEvents(expected, next, first);
    hol::base::system::CMutexLocker lock(store.games.mutex());
    const std::vector<CAnimationEvent>& folded = store.games.findGame(9)->steps[1]->events;
    // Two rounds of dealing, one call of three seats, and only the change
    // of the seat to act with a running timer, told where the turn was.
    ASSERT_EQ(folded.size(), 4u);
    EXPECT_EQ(folded[0].mergedValues, (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(folded[1].mergedValues, (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(folded[2].mergedValues, (std::vector<uint64_t>{kCallAction, 1, 20, 0, kCallAction, 2, 30, 1}));
    EXPECT_EQ(folded[3].type, Zavez::atChangeActive);
    EXPECT_EQ(folded[3].seatIdx, 1u);
    EXPECT_EQ(folded[3].mergedValues, (std::vector<uint64_t>{2}));
    ASSERT_EQ(expected.size(), folded.size());
    for (size_t i = 0; i < folded.size(); ++i)
        EXPECT_EQ(folded[i].mergedValues, expected[i].mergedValues);
}

TEST(GameRecording, SeatsSentAsUnchangedAreTakenFromThePreviousState)
{
    struct SCase
    {
        const char* name;
        bool earlierStep;
        bool filled;
    };
    for (const SCase& c :
         {SCase{"earlier step of the game", true, true}, SCase{"nothing before", false, false}})
    {
        SCOPED_TRACE(c.name);
        SStore store;
        if (c.earlierStep)
        {
            CClientGameState first = pokerState(9, 1);
            first.seats[1].stack = 777;
            store.games.addGameState({}, first);
        }
        CClientGameState next = pokerState(9, 1);
        // What a read of a seat sent as unchanged leaves in a fresh state.
        next.seats[1] = CClientSeat();
        std::vector<uint8_t> bytes = {CClientSeat::wsUnchanged};
        Zavez::CInStream in(bytes.data(), bytes.size(), 0);
        next.seats[1].read(in);
        ASSERT_TRUE(next.seats[1].isUnchangedOnWire());
        store.games.addGameState({}, next);
        EXPECT_EQ(next.seats[1].stack, c.filled ? 777 : 0);
        EXPECT_EQ(next.seats[1].id, c.filled ? 12u : 0u);
    }
}

TEST(GameRecording, SummaryFollowsPotsWinnersCardsAndTableStates)
{
    SStore store;
    CClientGameState dealt = dealtHand(9);
    store.games.addGameState({}, dealt);

    CClientGameState flop = dealtHand(9);
    flop.desk.setPot(400);
    flop.desk.boardCards(0) = {0, 4, 8};
    store.games.addGameState({}, flop);

    // 300 of the pot was an uncalled bet coming back.
    CClientGameState showdown = dealtHand(9);
    showdown.tableState = 2;
    showdown.desk.setPot(0);
    showdown.desk.boardCards(0) = {0, 4, 8, 12, 16};
    showdown.seats[1].cards.setCards({20, 21});
    showdown.seats[2].dn = "Second name";
    store.games.addGameState(eventsOf(E::createPotToPlayer(1, 300, 0, true), E::createPlayerWin(1, 100),
                                      E::createPlayerWin(2, 100)),
                             showdown);
    CClientGameState results = showdown;
    results.tableState = 3;
    store.games.addGameState(eventsOf(E::createPlayerWin(2, 100), E::createPlayerWin(1, 100)), results);

    const CGameSummary summary = store.games.getGameSummary(9);
    EXPECT_EQ(summary.gameId, 9u);
    EXPECT_EQ(summary.playerId, 11u);
    EXPECT_EQ(summary.pot, 100);
    EXPECT_EQ(summary.winners, (std::vector<CStringUtf8>{"p12", "p13"}));
    EXPECT_EQ(summary.boardCards.cards(), (std::vector<int32_t>{0, 4, 8, 12, 16}));
    EXPECT_EQ(summary.handCards.cards(), (std::vector<int32_t>{48, 45}));
    EXPECT_TRUE(summary.started);
    EXPECT_TRUE(summary.finished);
    EXPECT_FALSE(store.games.hasNoStartedState(9));
}

TEST(GameRecording, SecondBoardFollowsTheFirstInTheSummary)
{
    SStore store;
    CClientGameState twice = dealtHand(9);
    twice.tableState = 3;
    twice.desk.boardCards(0) = {0, 4, 8, 12, 16};
    twice.desk.boardCards(1) = {0, 4, 8, 20, 24};
    store.games.addGameState({}, twice);
    EXPECT_EQ(store.games.getGameSummary(9).boardCards.cards(),
              (std::vector<int32_t>{0, 4, 8, 12, 16, 0, 4, 8, 20, 24}));
}

TEST(GameRecording, TournamentLevelIsKeptOnceTheGameIsUnderWay)
{
    CNotificationQueue queue;
    int32_t level = 1;
    CGamesLookups lookups;
    lookups.tournamentLevel = [&level](uint32_t)
    {
        CTournamentLevelState state;
        state.level = level;
        state.received = 5;
        return state;
    };
    CGames games(queue, lookups);
    CClientGameState state = dealtHand(9);
    state.tournId = 44;
    games.addGameState({}, state);
    level = 2;
    games.addGameState({}, state);
    EXPECT_EQ(games.getGameSummary(9).levelState.level, 1);
}

TEST(GameRecording, IndexesOutOfRangeAreSkippedAndTheRestIsRecorded)
{
    SStore store;
    CClientGameState dealt = dealtHand(9);
    dealt.clientIdx = 9;
    std::vector<CAnimationEvent> events = blindsAndButton();
    events.push_back(*E::createChangeBet(40, 10));
    events.push_back(*E::createChangeAnte(200, 10));
    store.games.addGameState(events, dealt);

    CClientGameState results = dealtHand(9);
    results.clientIdx = 9;
    results.tableState = 3;
    store.games.addGameState(
        eventsOf(E::createPlayerWin(17, 100), E::createPlayerWin(1, 100), E::createBetToWinner(90, 0, 10)),
        results);
    const CGameSummary summary = store.games.getGameSummary(9);
    EXPECT_EQ(summary.winners, (std::vector<CStringUtf8>{"p12"}));
    EXPECT_EQ(summary.playerId, 0u);
    EXPECT_TRUE(summary.finished);
    hol::base::system::CMutexLocker lock(store.games.mutex());
    EXPECT_EQ(store.games.findGame(9)->steps.size(), 4u);
    EXPECT_EQ(stepState(store.games, 9, 0).seats[1].stack, 1000);
}

TEST(GameRecording, ChinesePokerSummaryHoldsTheClientsNetResult)
{
    SStore store;
    CClientGameState state = dealtHand(9);
    state.gameType = 'F';
    state.tableState = 1;
    store.games.addGameState({}, state);
    state.tableState = 3;
    state.p2pResults.resize(2);
    state.p2pResults[0].playerId = 11;
    state.p2pResults[0].opponentId = 12;
    state.p2pResults[0].points = 6;
    state.p2pResults[1].playerId = 13;
    state.p2pResults[1].opponentId = 11;
    state.p2pResults[1].points = 2;
    store.games.addGameState(
        eventsOf(E::createBetToWinner(1, 0, 600), E::createBetToWinner(0, 2, 200), E::createBetToRake(0, 30)),
        state);
    const CGameSummary summary = store.games.getGameSummary(9);
    EXPECT_EQ(summary.units, 4);
    EXPECT_EQ(summary.pot, 370);
}

} // namespace
