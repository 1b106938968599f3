// The data model's folding of animation events, and that replaying a folded
// list ends on the same state as replaying the events one by one.

#include <gtest/gtest.h>

#include <vector>

#include "logic/AnimationEventFolding.h"
#include "logic/ClientGameStateBase.h"

namespace Zavez
{
namespace
{

CAnimationEvent event(int type, unsigned long long seat, int action = 0, Funds funds = 0)
{
    CAnimationEvent e(type);
    e.seatIdx = seat;
    e.action = action;
    e.funds = funds;
    return e;
}

TEST(AnimationEventFolding, DealingRounds)
{
    const CClientGameStateBase state(3);
    std::vector<CAnimationEvent> events;
    for (unsigned long long seat : {0, 1, 2, 0, 1, 2})
        events.push_back(event(atCardToPlayer, seat));
    compactAnimationEvents(events, state, state);
    ASSERT_EQ(events.size(), 2u);
    for (const CAnimationEvent& e : events)
    {
        EXPECT_EQ(e.seatIdx, 0u);
        EXPECT_EQ(e.mergedValues, (std::vector<uint64_t>{1, 2}));
    }

    // Replayed, the folded round deals what the single events deal.
    CClientGameStateBase target(3);
    target.seats[1].cards.setCards({8, 9});
    CClientGameStateBase one(3);
    CClientGameStateBase folded(3);
    for (unsigned long long seat : {0, 1, 2, 0, 1, 2})
    {
        one.applyEventPre(event(atCardToPlayer, seat), target);
        one.applyEvent(event(atCardToPlayer, seat), target);
    }
    for (const CAnimationEvent& e : events)
    {
        folded.applyEventPre(e, target);
        folded.applyEvent(e, target);
    }
    EXPECT_TRUE(one == folded);
    EXPECT_EQ(folded.seats[1].cards.cards(), (std::vector<int32_t>{8, 9}));
}

TEST(AnimationEventFolding, ActionsActiveSeatsAndDealer)
{
    CClientGameStateBase state(4);
    state.activeIdx = 2;
    state.secPerMove = 15;
    CClientGameStateBase previous(4);
    previous.activeIdx = 1;
    previous.dealerIdx = 3;
    std::vector<CAnimationEvent> events = {
        event(atPlayerAction, 0, 3, 10), event(atChangeActive, 1), event(atPlayerAction, 1, 3, 10),
        event(atChangeActive, 2),        event(atChangeDealer, 0), event(atPlayerAction, 3, 3, 10),
        event(atPause, 255, 0, 100),
    };
    events[5].highCMnemoU = "TO";
    compactAnimationEvents(events, state, previous);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, atPlayerAction);
    // (action, seat, amount, timed out) per folded action.
    EXPECT_EQ(events[0].mergedValues, (std::vector<uint64_t>{3, 1, 10, 0, 3, 3, 10, 1}));
    // Only the change of turn to the seat now acting with a running timer
    // stays; it and the dealer move carry the previous state's seats.
    EXPECT_EQ(events[1].type, atChangeActive);
    EXPECT_EQ(events[1].mergedValues, std::vector<uint64_t>{1});
    EXPECT_EQ(events[2].type, atChangeDealer);
    EXPECT_EQ(events[2].mergedValues, std::vector<uint64_t>{3});
}

TEST(AnimationEventFolding, BetsStopAtTheirCollection)
{
    const CClientGameStateBase state(3);
    std::vector<CAnimationEvent> events = {event(atChangeBet, 1, 0, 10), event(atChangeBet, 2, 0, 20),
                                           event(atBetsToPot, 255),      event(atChangeBet, 0, 0, 40),
                                           event(atChangeAnte, 0, 0, 5), event(atChangeAnte, 1, 0, 5)};
    compactAnimationEvents(events, state, state);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].mergedValues, (std::vector<uint64_t>{20, 2}));
    EXPECT_TRUE(events[2].mergedValues.empty());
    EXPECT_EQ(events[3].mergedValues, (std::vector<uint64_t>{5, 1}));
}

TEST(AnimationEventFolding, PayoutsPausesAndMarks)
{
    const CClientGameStateBase state(3);
    std::vector<CAnimationEvent> events = {
        event(atPotToPlayer, 0, 0, 100), event(atPause, 255, 0, 500),  event(atPotToPlayer, 1, 1, 50),
        event(atPause, 255, 0, 500),     event(atHighlightSeat, 0, 1), event(atHighlightSeat, 1, 4),
        event(atHighlightSeat, 2, 0),    event(atPotToCash, 0, 0, 60), event(atPotToCash, 1, 0, 25),
    };
    events[2].highCMnemoU = "UB";
    events[8].extraFunds = 40;
    compactAnimationEvents(events, state, state);
    ASSERT_EQ(events.size(), 5u);
    // (seat, amount, pot, uncalled) per folded pot-to-player.
    EXPECT_EQ(events[0].mergedValues, (std::vector<uint64_t>{1, 50, 1, 1}));
    EXPECT_EQ(events[1].type, atPause);
    // A highlight whose value differs in being zero stays apart.
    EXPECT_EQ(events[2].mergedValues, (std::vector<uint64_t>{1, 1}));
    EXPECT_EQ(events[3].seatIdx, 2u);
    // Pot to cash keeps the extra amount that leaves the bet.
    EXPECT_EQ(events[4].mergedValues, (std::vector<uint64_t>{1, 25, 40, 0}));
}

} // namespace
} // namespace Zavez
