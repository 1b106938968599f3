// The games store under a fast hand stream at one table: game states handled
// per second on the model thread (recording with its folding, a live table
// window stepping through every new event, which raises the game
// notifications, and the pump emptying the queue), and the memory a table
// holds after 1,000 hands with the store's cap on games per table.
// Run with scripts/bench.sh games.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "ReplayFixtures.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Games.h"
#include "cdm/Notification.h"

namespace
{

using Zavez::CAnimationEvent;
using Zavez::CClientGameState;
using Zavez::cdm::CGameEventCursor;
using Zavez::cdm::CGames;
using Zavez::cdm::CNotification;
using Zavez::cdm::CNotificationQueue;

struct SState
{
    CClientGameState state;
    std::vector<CAnimationEvent> events;
};

// One hand as the server sends it: the first dealt state (which gets the
// pre-deal steps) and every later step with its events, under game id.
std::vector<SState> handStates(const Zavez::test::SRecordedHand& hand, uint32_t gameId)
{
    std::vector<SState> states;
    for (size_t i = 0; i < hand.steps.size(); ++i)
    {
        SState sent{hand.steps[i].target, {}};
        for (const Zavez::test::SReplayEvent& event : hand.steps[i].events)
            sent.events.push_back(event.event);
        sent.state.gameId = gameId;
        sent.state.roundN = static_cast<uint32_t>(i);
        states.push_back(sent);
    }
    return states;
}

// Plays `hands` hands at one table, the window stepping through each new
// event as it arrives; returns the number of game states handled.
size_t playHands(CGames& games, CNotificationQueue& queue,
                 const std::vector<Zavez::test::SRecordedHand>& recorded, uint32_t firstGameId, size_t hands,
                 bool stepping)
{
    size_t handled = 0;
    Zavez::CDrawingStepState view;
    for (size_t h = 0; h < hands; ++h)
    {
        const uint32_t gameId = firstGameId + static_cast<uint32_t>(h);
        CGameEventCursor cursor(gameId, true);
        for (SState& sent : handStates(recorded[h % recorded.size()], gameId))
        {
            games.addGameState(sent.events, sent.state);
            ++handled;
            if (!stepping)
                continue;
            while (games.readNextEvent(cursor, view, false) && view.event.type != Zavez::atEndData)
            {
            }
            while (CNotification* notification = queue.pop())
                delete notification;
        }
    }
    return handled;
}

void BM_GameStatesHandled(benchmark::State& state)
{
    const std::vector<Zavez::test::SRecordedHand> recorded = Zavez::test::recordedHands();
    const bool stepping = state.range(0) != 0;
    size_t handled = 0;
    uint32_t nextGameId = 1;
    CNotificationQueue queue;
    CGames games(queue);
    for (auto _ : state)
    {
        handled += playHands(games, queue, recorded, nextGameId, 100, stepping);
        nextGameId += 100;
    }
    state.SetItemsProcessed(static_cast<int64_t>(handled));
    state.SetLabel(stepping ? "recording + stepping + notifications" : "recording only");
}

// The same stream through the model's game-state handler: the games store
// as above plus the table's games, players, count and cash range in the
// tables cache and the handler's notifications, the queue emptied after
// every state as the pump does.
void BM_ModelGameStatesHandled(benchmark::State& state)
{
    const std::vector<Zavez::test::SRecordedHand> recorded = Zavez::test::recordedHands();
    Zavez::cdm::CClientDataModel model("", "");
    size_t handled = 0;
    uint32_t nextGameId = 1;
    for (auto _ : state)
    {
        for (size_t h = 0; h < 100; ++h, ++nextGameId)
        {
            for (SState& sent : handStates(recorded[h % recorded.size()], nextGameId))
            {
                model.applyGameState(sent.state, sent.events);
                ++handled;
                while (CNotification* notification = model.notifications().pop())
                    delete notification;
            }
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(handled));
    state.SetLabel("game-state handler");
}

size_t liveHeapBytes()
{
    return mallinfo2().uordblks;
}

// Heap held by one table's games after 1,000 hands, with the default cap and
// with a cap that keeps every hand.
void reportTableMemory()
{
    const std::vector<Zavez::test::SRecordedHand> recorded = Zavez::test::recordedHands();
    for (const size_t cap : {CGames::kDefaultMaxGamesPerTable, size_t(1000)})
    {
        CNotificationQueue queue;
        const size_t before = liveHeapBytes();
        {
            auto games = std::make_unique<CGames>(queue, Zavez::cdm::CGamesLookups(), cap);
            playHands(*games, queue, recorded, 1, 1000, false);
            const size_t held = liveHeapBytes() - before;
            std::printf("table memory after 1000 hands, cap %zu: %zu games, %.1f KiB (%.1f KiB per game)\n",
                        cap, games->gameCount(), static_cast<double>(held) / 1024.0,
                        static_cast<double>(held) / 1024.0 / static_cast<double>(games->gameCount()));
        }
    }
}

} // namespace

BENCHMARK(BM_GameStatesHandled)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelGameStatesHandled)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    reportTableMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
