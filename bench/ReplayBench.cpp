// Replay speed: animation events applied per second over a long session of
// recorded hands (side pots, a hand run twice, an uncalled bet), each hand
// replayed from its starting state against the states the server sent.
// Run with scripts/bench.sh replay.

#include <benchmark/benchmark.h>

#include <vector>

#include "ReplayFixtures.h"
#include "logic/AnimationEventFolding.h"

namespace
{

using Zavez::test::SRecordedHand;

struct SSessionHand
{
    const SRecordedHand* hand;
    std::vector<std::vector<Zavez::CAnimationEvent>> events;
};

// A session of `count` hands dealt from the recorded ones in turn; folded
// as the data model folds a step's events before replaying them.
std::vector<SSessionHand> session(const std::vector<SRecordedHand>& hands, size_t count, bool folded)
{
    std::vector<SSessionHand> result;
    for (size_t i = 0; i < count; ++i)
    {
        const SRecordedHand& hand = hands[i % hands.size()];
        SSessionHand played{&hand, {}};
        const Zavez::CClientGameState* previous = &hand.start;
        for (const Zavez::test::SReplayStep& step : hand.steps)
        {
            std::vector<Zavez::CAnimationEvent> events;
            for (const Zavez::test::SReplayEvent& recorded : step.events)
                events.push_back(recorded.event);
            if (folded)
                Zavez::compactAnimationEvents(events, step.target, *previous);
            played.events.push_back(events);
            previous = &step.target;
        }
        result.push_back(played);
    }
    return result;
}

void replaySession(benchmark::State& state, bool folded)
{
    const std::vector<SRecordedHand> hands = Zavez::test::recordedHands();
    const std::vector<SSessionHand> hands1000 = session(hands, 1000, folded);
    size_t events = 0;
    for (const SSessionHand& played : hands1000)
        for (const auto& stepEvents : played.events)
            events += stepEvents.size();
    for (auto _ : state)
    {
        for (const SSessionHand& played : hands1000)
        {
            Zavez::CClientGameState table = played.hand->start;
            for (size_t s = 0; s < played.events.size(); ++s)
            {
                const Zavez::CClientGameState& target = played.hand->steps[s].target;
                for (const Zavez::CAnimationEvent& event : played.events[s])
                {
                    table.applyEventPre(event, target);
                    table.applyEvent(event, target);
                }
            }
            benchmark::DoNotOptimize(table.desk.pot());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * events));
    state.counters["events_per_session"] = static_cast<double>(events);
}

void BM_ReplayEvents(benchmark::State& state)
{
    replaySession(state, false);
}
void BM_ReplayFoldedEvents(benchmark::State& state)
{
    replaySession(state, true);
}

} // namespace

BENCHMARK(BM_ReplayEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayFoldedEvents)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
