// Replays recorded hands event by event and checks the table's picture after
// each event (and, where it matters, between an event's two calls), and that
// each step ends on the state the server sent. The same hands replayed after
// the data model's folding, and after a trip through the wire, end on the
// same states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "ReplayFixtures.h"
#include "logic/AnimationEventFolding.h"

namespace Zavez
{
namespace
{

using namespace test;

void applyAll(CClientGameState& state, const std::vector<CAnimationEvent>& events,
              const CClientGameState& target)
{
    for (const CAnimationEvent& event : events)
    {
        state.applyEventPre(event, target);
        state.applyEvent(event, target);
    }
}

std::vector<CAnimationEvent> eventsOf(const SReplayStep& step)
{
    std::vector<CAnimationEvent> events;
    for (const SReplayEvent& recorded : step.events)
        events.push_back(recorded.event);
    return events;
}

TEST(Replay, EveryEventOfRecordedHands)
{
    for (const SRecordedHand& hand : recordedHands())
    {
        CClientGameState state = hand.start;
        for (size_t s = 0; s < hand.steps.size(); ++s)
        {
            const SReplayStep& step = hand.steps[s];
            for (size_t e = 0; e < step.events.size(); ++e)
            {
                const SReplayEvent& recorded = step.events[e];
                SCOPED_TRACE(::testing::Message() << hand.name << ", step " << s << ", event " << e << ": "
                                                  << str(recorded.event.toString(235)));
                state.applyEventPre(recorded.event, step.target);
                if (!recorded.during.empty())
                {
                    EXPECT_EQ(snapshot(state), recorded.during);
                }
                state.applyEvent(recorded.event, step.target);
                ASSERT_EQ(snapshot(state), recorded.after);
            }
            EXPECT_EQ(snapshot(state), snapshot(step.target)) << hand.name << ", end of step " << s;
        }
    }
}

TEST(Replay, FoldedEventsEndOnTheSameStates)
{
    for (const SRecordedHand& hand : recordedHands())
    {
        CClientGameState state = hand.start;
        const CClientGameState* previous = &hand.start;
        size_t before = 0;
        size_t after = 0;
        for (size_t s = 0; s < hand.steps.size(); ++s)
        {
            const SReplayStep& step = hand.steps[s];
            std::vector<CAnimationEvent> events = eventsOf(step);
            before += events.size();
            compactAnimationEvents(events, step.target, *previous);
            after += events.size();
            applyAll(state, events, step.target);
            EXPECT_EQ(snapshot(state), snapshot(step.target)) << hand.name << ", end of step " << s;
            previous = &step.target;
        }
        EXPECT_LT(after, before) << hand.name;
    }
}

TEST(Replay, StatesAndEventsThroughTheWire)
{
    for (const SRecordedHand& hand : recordedHands())
    {
        CClientGameState state = readBack<CClientGameState>(wire::test::bytesAt(hand.start, 235), 235);
        for (size_t s = 0; s < hand.steps.size(); ++s)
        {
            const SReplayStep& step = hand.steps[s];
            const CClientGameState target =
                readBack<CClientGameState>(wire::test::bytesAt(step.target, 235), 235);
            EXPECT_TRUE(target == step.target);
            std::vector<CAnimationEvent> events;
            for (const SReplayEvent& recorded : step.events)
                events.push_back(readBack<CAnimationEvent>(wire::test::bytesAt(recorded.event, 235), 235));
            applyAll(state, events, target);
            EXPECT_EQ(snapshot(state), snapshot(step.target)) << hand.name << ", end of step " << s;
        }
    }
}

} // namespace
} // namespace Zavez
