// A table window stepping through one stored game of 300 animation events:
// per event the helper's step with the begin and the end of its animation,
// against a bare loop of the store's own forward reads over the same game
// of the same store, in the same run. Both cursors are live (they raise
// the game notifications, which are dropped after each pass).
// Run with scripts/bench.sh game_helper.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cdm/ClientDataModel.h"
#include "cdm/Games.h"
#include "cdm/Notification.h"
#include "cdm/Tables.h"
#include "gui/table/GameDataHelperBase.h"
#include "logic/ClientGameState.h"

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
            const std::vector<CAnimationEvent> events{*CAnimationEvent::createChangeBet(seat, bet),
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
    state.counters["ns_per_event"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
    state.counters["ns_per_event"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_HelperStepBeginFinish)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareReadNextEvent)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
