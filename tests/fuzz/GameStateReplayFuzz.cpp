// Restores two game states (poker, or rummy when the first byte's top bit is
// set) and a list of animation events from arbitrary bytes, as a game-state
// message from the network brings them,
// then replays the events (as sent and folded) against the first state with
// the second as the target. Refusals (malformed input, a pot that would go
// negative) are exceptions; anything else must not crash, hang or read
// outside what it was given.

#include <cstdint>
#include <exception>
#include <vector>

#include "hol/base/Exception.h"
#include "logic/AnimationEventFolding.h"
#include "logic/ClientGameState.h"
#include "logic/RummyClientGameState.h"

namespace
{

constexpr uint32_t kVersions[] = {0, 190, 191, 196, 197, 224, 225, 235, 0xFFFFFFFFu};
constexpr size_t kMaxEvents = 512;

template <class State>
void replay(State state, const std::vector<Zavez::CAnimationEvent>& events, const State& target)
{
    try
    {
        for (const Zavez::CAnimationEvent& event : events)
        {
            state.applyEventPre(event, target);
            state.applyEvent(event, target);
            (void)state.toString(Zavez::kAllFieldsProtocolVersion);
        }
    }
    catch (const hol::base::EException&)
    {
        // The desk refuses a negative amount.
    }
}

template <class State> void restoreAndReplay(Zavez::CInStream& in)
{
    State state;
    State target;
    std::vector<Zavez::CAnimationEvent> events;
    try
    {
        state.read(in);
        target.read(in);
        while (!in.hasError() && in.remaining() != 0 && events.size() < kMaxEvents)
        {
            Zavez::CAnimationEvent event;
            event.read(in);
            if (!in.hasError())
                events.push_back(event);
        }
    }
    catch (const std::exception&)
    {
        return;
    }
    replay(state, events, target);
    Zavez::compactAnimationEvents(events, target, state);
    replay(state, events, target);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint32_t version = kVersions[(data[0] & 0x7F) % (sizeof kVersions / sizeof kVersions[0])];
    Zavez::CInStream in(data + 1, size - 1, version);
    if ((data[0] & 0x80) != 0)
        restoreAndReplay<Zavez::CRummyClientGameState>(in);
    else
        restoreAndReplay<Zavez::CClientGameState>(in);
    return 0;
}
