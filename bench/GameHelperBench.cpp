// A table window stepping through one stored game of 300 animation events:
// per event the helper's step with the begin and the end of its animation,
// against a bare loop of the store's own forward reads over the same game
// of the same store, in the same run. Both cursors are live (they raise
// the game notifications, which are dropped after each pass).
// The poker leg: the poker helper (combinations on every shown state) over a
// hold'em 9-max game and an Omaha-6 H/L 9-max game (seven dealt in, the
// most six-card hands a deck holds) with open hands and a board dealt on
// the flop, turn and river, against the bare forward reads of the same game
// plus one best-high and one best-low evaluation per evaluated seat and
// board of every read state.
// Run with scripts/bench.sh game_helper.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cdm/ClientDataModel.h"
#include "cdm/Games.h"
#include "cdm/Notification.h"
#include "cdm/Tables.h"
#include "gui/table/GameDataHelper.h"
#include "gui/table/GameDataHelperBase.h"
#include "logic/ClientGameState.h"
#include "logic/GameParameters.h"
#include "logic/HandEvaluator.h"

namespace
{

using Zavez::CAnimationEvent;
using Zavez::CClientGameState;

constexpr uint32_t kBenchTable = 5;
constexpr uint32_t kBenchGame = 5000;
constexpr size_t kMessages = 100;
constexpr size_t kEventsPerMessage = 3;

// A six-seat hand of 100 messages, each with a bet, an action and another
// seat's bet (no two like events in a row, so nothing folds): 300 events.
struct SStoredGame
{
    SStoredGame() : model(std::make_unique<Zavez::cdm::CClientDataModel>("", ""))
    {
        CClientGameState state(6);
        state.gameId = kBenchGame;
        state.tableId = kBenchTable;
        state.tableState = 2;
        state.clientIdx = 0;
        for (size_t i = 0; i < state.seats.size(); ++i)
        {
            state.seats[i].id = 100 + static_cast<uint32_t>(i);
            state.seats[i].stack = 1000000;
            state.seats[i].flags = Zavez::CBaseSeat::fInHand;
        }
        CClientGameState first = state;
        model->games().addGameState({}, first);
        for (size_t m = 0; m < kMessages; ++m)
        {
            const unsigned long long seat = m % 6;
            const unsigned long long next = (m + 1) % 6;
            const Zavez::Funds bet = static_cast<Zavez::Funds>(10 * (m + 1));
            state.seats[seat].bet = bet;
            state.seats[seat].stack -= 10;
            state.seats[next].bet = bet;
            state.activeIdx = next;
            const std::vector<CAnimationEvent> events{
                *CAnimationEvent::createChangeBet(seat, bet),
                *CAnimationEvent::createPlayerAction(seat, 3, bet, false),
                *CAnimationEvent::createChangeBet(next, bet)};
            CClientGameState sent = state;
            model->games().addGameState(events, sent);
        }
        model->tables().addTableGame(kBenchTable, 0, kBenchGame);
        drain();
    }

    void drain()
    {
        while (Zavez::cdm::CNotification* notification = model->notifications().pop())
            delete notification;
    }

    std::unique_ptr<Zavez::cdm::CClientDataModel> model;
};

SStoredGame& storedGame()
{
    static SStoredGame game;
    return game;
}

Zavez::CTableInfoPermanent benchTable()
{
    Zavez::CTableInfoPermanent table;
    table.tableId = kBenchTable;
    table.seats = 6;
    return table;
}

void BM_HelperStepBeginFinish(benchmark::State& state)
{
    SStoredGame& game = storedGame();
    Zavez::gui::CGameDataHelperBase helper(benchTable(), 0, game.model.get(), false, false);
    int64_t events = 0;
    for (auto _ : state)
    {
        helper.setCursorToGameStart(kBenchGame);
        while (helper.moveToNextStep() && helper.m_stepState.event.type != Zavez::atEndData)
        {
            helper.beginStepAnimation(0, 0);
            helper.finishStepAnimation();
            ++events;
        }
        game.drain();
    }
    benchmark::DoNotOptimize(helper.gameState());
    state.SetItemsProcessed(events);
    state.counters["ns_per_event"] = benchmark::Counter(
        static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BareReadNextEvent(benchmark::State& state)
{
    SStoredGame& game = storedGame();
    Zavez::CDrawingStepState view;
    int64_t events = 0;
    for (auto _ : state)
    {
        Zavez::cdm::CGameEventCursor cursor(kBenchGame, true);
        while (game.model->games().readNextEvent(cursor, view, false) && view.event.type != Zavez::atEndData)
            ++events;
        game.drain();
    }
    benchmark::DoNotOptimize(view.after);
    state.SetItemsProcessed(events);
    state.counters["ns_per_event"] = benchmark::Counter(
        static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// ---- the poker leg

constexpr uint32_t kHoldemTable = 6;
constexpr uint32_t kHoldemGame = 6000;
constexpr uint32_t kOmahaTable = 7;
constexpr uint32_t kOmahaGame = 7000;
constexpr size_t kPokerSeats = 9;

Zavez::CTableInfoPermanent pokerBenchTable(uint32_t tableId, int gameType, int potType)
{
    Zavez::CTableInfoPermanent table;
    table.tableId = tableId;
    table.GT = gameType;
    table.PType = potType;
    table.smallBlind = 10;
    table.bigBlind = 20;
    table.seats = kPokerSeats;
    return table;
}

// One game of 100 messages of three chip events each (300 events) at a
// 9-seat table: `dealt` seats hold `holeCards` open cards each from one
// deck, and the next board cards are dealt with messages 25 (flop), 50
// (turn) and 75 (river).
void storePokerGame(Zavez::cdm::CClientDataModel& model, uint32_t tableId, uint32_t gameId, int gameType,
                    int potType, size_t dealt, size_t holeCards)
{
    CClientGameState state(kPokerSeats);
    state.gameType = gameType;
    state.potType = potType;
    state.gameId = gameId;
    state.tableId = tableId;
    state.tableState = 2;
    state.clientIdx = 0;
    int32_t nextCard = 0;
    for (size_t i = 0; i < kPokerSeats; ++i)
    {
        state.seats[i].id = 300 + static_cast<uint32_t>(i);
        state.seats[i].stack = 1000000;
        if (i >= dealt)
            continue;
        state.seats[i].flags = Zavez::CBaseSeat::fInHand;
        std::vector<int32_t> hand;
        for (size_t c = 0; c < holeCards; ++c)
            hand.push_back(nextCard++);
        state.seats[i].cards.setCards(hand);
    }
    std::vector<int32_t> deck;
    for (int32_t c = nextCard; c < 52; ++c)
        deck.push_back(c);
    CClientGameState first = state;
    model.games().addGameState({}, first);
    for (size_t m = 0; m < kMessages; ++m)
    {
        if (m == 25)
            state.desk.boardCards(0).assign(deck.begin(), deck.begin() + 3);
        else if (m == 50 || m == 75)
            state.desk.boardCards(0).push_back(deck[state.desk.boardCards(0).size()]);
        const unsigned long long seat = m % dealt;
        const unsigned long long next = (m + 1) % dealt;
        const Zavez::Funds bet = static_cast<Zavez::Funds>(10 * (m + 1));
        state.seats[seat].bet = bet;
        state.seats[seat].stack -= 10;
        state.seats[next].bet = bet;
        state.activeIdx = next;
        const std::vector<CAnimationEvent> events{*CAnimationEvent::createChangeBet(seat, bet),
                                                  *CAnimationEvent::createPlayerAction(seat, 3, bet, false),
                                                  *CAnimationEvent::createChangeBet(next, bet)};
        CClientGameState sent = state;
        model.games().addGameState(events, sent);
    }
    model.tables().addTableGame(tableId, 0, gameId);
}

struct SPokerGames
{
    SPokerGames() : model(std::make_unique<Zavez::cdm::CClientDataModel>("", ""))
    {
        storePokerGame(*model, kHoldemTable, kHoldemGame, 'H', 'U', kPokerSeats, 2);
        storePokerGame(*model, kOmahaTable, kOmahaGame, ']', 'P', 7, 6);
        drain();
    }

    void drain()
    {
        while (Zavez::cdm::CNotification* notification = model->notifications().pop())
            delete notification;
    }

    std::unique_ptr<Zavez::cdm::CClientDataModel> model;
};

SPokerGames& pokerGames()
{
    static SPokerGames games;
    return games;
}

void pokerLeg(benchmark::State& state, uint32_t tableId, uint32_t gameId, int gameType, int potType)
{
    SPokerGames& games = pokerGames();
    Zavez::gui::CGameDataHelper helper(pokerBenchTable(tableId, gameType, potType), 0, games.model.get(), false,
                                       false);
    int64_t events = 0;
    for (auto _ : state)
    {
        helper.setCursorToGameStart(gameId);
        while (helper.moveToNextStep() && helper.m_stepState.event.type != Zavez::atEndData)
        {
            helper.beginStepAnimation(0, 0);
            helper.finishStepAnimation();
            ++events;
        }
        games.drain();
    }
    benchmark::DoNotOptimize(helper.m_bestHigh);
    state.SetItemsProcessed(events);
    state.counters["ns_per_event"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reference: the store's reads, and per read state one best high and
// one best low per evaluated seat and board (the first board always, the
// second when it holds cards).
void pokerReference(benchmark::State& state, uint32_t gameId, int gameType, int potType)
{
    SPokerGames& games = pokerGames();
    const Zavez::CGameParameters params(gameType, potType, 10, 20, 0);
    Zavez::CDrawingStepState view;
    int64_t events = 0;
    int64_t kinds = 0;
    for (auto _ : state)
    {
        Zavez::cdm::CGameEventCursor cursor(gameId, true);
        while (games.model->games().readNextEvent(cursor, view, false) && view.event.type != Zavez::atEndData)
        {
            const Zavez::CClientGameStateBase& read = *view.after;
            for (int32_t board = 0; board < 2; ++board)
            {
                const std::vector<int32_t>& cards = read.desk.boardCards(board);
                if (board == 1 && cards.empty())
                    continue;
                for (const Zavez::CClientSeat& seat : read.seats)
                {
                    if (!seat.isInHandWithOpenCards())
                        continue;
                    Zavez::CHandEvaluator evaluator(gameType, seat.cards.cards(), cards,
                                                    params.m_maxHoleCardsInHand, params.m_maxBoardCardsInHand, 0);
                    kinds += evaluator.bestHigh().kind() + evaluator.bestLow().kind();
                }
            }
            ++events;
        }
        games.drain();
    }
    benchmark::DoNotOptimize(kinds);
    state.SetItemsProcessed(events);
    state.counters["ns_per_event"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PokerHelperHoldem9(benchmark::State& state)
{
    pokerLeg(state, kHoldemTable, kHoldemGame, 'H', 'U');
}

void BM_PokerReferenceHoldem9(benchmark::State& state)
{
    pokerReference(state, kHoldemGame, 'H', 'U');
}

void BM_PokerHelperOmaha6HiLo9(benchmark::State& state)
{
    pokerLeg(state, kOmahaTable, kOmahaGame, ']', 'P');
}

void BM_PokerReferenceOmaha6HiLo9(benchmark::State& state)
{
    pokerReference(state, kOmahaGame, ']', 'P');
}

BENCHMARK(BM_HelperStepBeginFinish)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareReadNextEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PokerHelperHoldem9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PokerReferenceHoldem9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PokerHelperOmaha6HiLo9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PokerReferenceOmaha6HiLo9)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
