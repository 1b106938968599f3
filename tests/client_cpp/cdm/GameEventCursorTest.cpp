#include "GamesTestSupport.h"
#include "ReplayFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using hol::base::CStringUtf8;
using Zavez::CAnimationEvent;
using Zavez::CClientGameState;
using Zavez::CClientGameStateBase;
using Zavez::CDrawingStepState;
using Zavez::cdm::CGameEventCursor;
using Zavez::cdm::CGames;
using Zavez::cdm::CNotificationQueue;
using namespace Zavez::cdm::test;
using namespace Zavez::cdm;
using E = CAnimationEvent;

namespace
{

std::string shot(const std::shared_ptr<const CClientGameStateBase>& state)
{
    return Zavez::test::snapshot(dynamic_cast<const CClientGameState&>(*state));
}

struct SView
{
    int kind;
    std::string before;
    std::string during;
    std::string after;
};

SView viewOf(const CDrawingStepState& view)
{
    return SView{view.event.type, shot(view.before), shot(view.during), shot(view.after)};
}

// The recorded hands as the server sends them: the table before the hand,
// then each step's state with its events.
TEST(GameEventCursor, RecordedHandsWalkForwardThroughTheReplaysStatesAndBackAgain)
{
    for (const Zavez::test::SRecordedHand& hand : Zavez::test::recordedHands())
    {
        SCOPED_TRACE(hand.name);
        CNotificationQueue queue;
        CGames games(queue);
        CClientGameState start = hand.start;
        games.addGameState({}, start);
        for (const Zavez::test::SReplayStep& step : hand.steps)
        {
            std::vector<CAnimationEvent> events;
            for (const Zavez::test::SReplayEvent& event : step.events)
                events.push_back(event.event);
            CClientGameState target = step.target;
            games.addGameState(events, target);
        }

        CGameEventCursor cursor(start.gameId, true);
        cursor.notify = false;
        CDrawingStepState view;
        ASSERT_TRUE(games.readNextEvent(cursor, view, false));
        ASSERT_EQ(view.event.type, Zavez::atEndState);
        std::string shown = shot(view.after);
        EXPECT_EQ(shown, Zavez::test::snapshot(hand.start));
        std::vector<std::vector<SView>> stepViews;
        for (const Zavez::test::SReplayStep& step : hand.steps)
        {
            stepViews.emplace_back();
            while (true)
            {
                ASSERT_TRUE(games.readNextEvent(cursor, view, false));
                if (view.event.type == Zavez::atEndState)
                    break;
                stepViews.back().push_back(viewOf(view));
                EXPECT_EQ(stepViews.back().back().before, shown);
                shown = stepViews.back().back().after;
            }
            EXPECT_FALSE(stepViews.back().empty());
            EXPECT_LE(stepViews.back().size(), step.events.size());
            EXPECT_EQ(shot(view.after), Zavez::test::snapshot(step.target));
            EXPECT_EQ(shown, Zavez::test::snapshot(step.target));
        }
        ASSERT_TRUE(games.readNextEvent(cursor, view, false));
        EXPECT_EQ(view.event.type, Zavez::atEndData);

        // Backwards from the end of each step: the same pictures in reverse,
        // the last one now computed from the folded events instead of
        // shared, so it shows that the folded events replay to the server's
        // state. Then the picture of two steps back, whole.
        for (size_t s = 1; s <= stepViews.size(); ++s)
        {
            SCOPED_TRACE(s);
            const std::vector<SView>& views = stepViews[s - 1];
            CGameEventCursor back(start.gameId, false);
            back.step = s;
            back.event = views.size();
            for (size_t i = views.size(); i-- > 0;)
            {
                ASSERT_TRUE(games.readPrevEvent(back, view, false));
                EXPECT_EQ(view.event.type, views[i].kind);
                EXPECT_EQ(shot(view.before), views[i].before);
                EXPECT_EQ(shot(view.during), views[i].during);
                EXPECT_EQ(shot(view.after), views[i].after);
            }
            ASSERT_TRUE(games.readPrevEvent(back, view, false));
            EXPECT_EQ(view.event.type, Zavez::atEndState);
            EXPECT_EQ(shot(view.after), s <= 2 ? Zavez::test::snapshot(hand.start)
                                               : Zavez::test::snapshot(hand.steps[s - 3].target));
        }
        EXPECT_TRUE(queue.pop() == nullptr);
    }
}

// Step 0 without events, step 1 with three events that do not fold.
struct SThreeEvents
{
    SThreeEvents() : games(queue)
    {
        CClientGameState first = pokerState(9, 1);
        games.addGameState({}, first);
        second = pokerState(9, 1);
        second.seats[0].bet = 10;
        second.seats[0].stack = 990;
        second.desk.boardCards(0) = {0};
        games.addGameState(eventsOf(E::createChangeBet(0, 10), E::createCardToTable(0),
                                    E::createPlayerAction(0, 3, 10, false)),
                           second);
        drain(queue);
    }

    const Zavez::cdm::CGameStep& step(size_t index) { return *games.findGame(9)->steps.at(index); }

    CNotificationQueue queue;
    CGames games;
    CClientGameState second;
};

TEST(GameEventCursor, ForwardReadsGiveStepZeroWholeThenEachEventThenEndData)
{
    SThreeEvents game;
    CGameEventCursor cursor(9, true);
    cursor.notify = false;
    CDrawingStepState view;
    std::vector<int> kinds;
    std::vector<std::string> afters;
    for (int i = 0; i < 6; ++i)
    {
        ASSERT_TRUE(game.games.readNextEvent(cursor, view, false));
        kinds.push_back(view.event.type);
        afters.push_back(shot(view.after));
        if (i == 3)
        {
            EXPECT_EQ(view.after.get(), game.step(1).state.get())
                << "the last event's after is the step itself";
        }
    }
    EXPECT_EQ(kinds, (std::vector<int>{Zavez::atEndState, Zavez::atChangeBet, Zavez::atCardToTable,
                                       Zavez::atPlayerAction, Zavez::atEndState, Zavez::atEndData}));
    EXPECT_EQ(afters[1].substr(0, 14), "st=990,1000,10");
    EXPECT_EQ(afters[3], shot(game.step(1).state));
    EXPECT_EQ(cursor.step, 2u);
    EXPECT_EQ(cursor.event, 0u);
}

TEST(GameEventCursor, BackwardReadsStandBetweenEvents)
{
    struct SCase
    {
        uint64_t step;
        uint64_t event;
        int kind;
        uint64_t stepAfter;
        uint64_t eventAfter;
    };
    for (const SCase& c : {SCase{1, 2, Zavez::atCardToTable, 1, 1}, SCase{1, 0, Zavez::atEndState, 0, 0},
                           SCase{0, 0, Zavez::atEndData, 0, 0}, SCase{2, 0, Zavez::atEndState, 1, 0}})
    {
        SCOPED_TRACE(testing::Message() << c.step << "/" << c.event);
        SThreeEvents game;
        CGameEventCursor cursor(9, false);
        cursor.step = c.step;
        cursor.event = c.event;
        CDrawingStepState view;
        ASSERT_TRUE(game.games.readPrevEvent(cursor, view, false));
        EXPECT_EQ(view.event.type, c.kind);
        EXPECT_EQ(cursor.step, c.stepAfter);
        EXPECT_EQ(cursor.event, c.eventAfter);
        if (c.kind != Zavez::atCardToTable)
            EXPECT_EQ(view.after.get(), game.step(0).state.get());
        else
            EXPECT_NE(view.after.get(), game.step(1).state.get());
        EXPECT_TRUE(game.queue.pop() == nullptr) << "backward reads raise nothing";
    }
}

TEST(GameEventCursor, UnknownGamesAndGamesWithoutStepsReadNothing)
{
    CNotificationQueue queue;
    CGames games(queue);
    Zavez::cdm::CHandHistoryEntry entry;
    entry.gameId = 5;
    games.applyHandHistory(entry);
    for (uint32_t gameId : {4u, 5u})
    {
        CGameEventCursor cursor = games.getLastEventCursor(gameId, true);
        EXPECT_EQ(cursor.gameId, gameId == 4 ? 0u : 5u);
        cursor.gameId = gameId;
        CDrawingStepState view;
        EXPECT_FALSE(games.readNextEvent(cursor, view, false));
        EXPECT_FALSE(games.readPrevEvent(cursor, view, false));
        EXPECT_EQ(view.after, nullptr);
        EXPECT_EQ(cursor.step, 0u);
    }
}

TEST(GameEventCursor, SingleStepGameShowsItsStateThenEndDataAndNotifiesOnce)
{
    CNotificationQueue queue;
    CGames games(queue);
    CClientGameState state = pokerState(9, 1);
    state.roundN = 2;
    state.available = {1, 3};
    state.seats[2].flags |= 1u << 10;
    games.addGameState({}, state);

    CGameEventCursor cursor = games.getLastEventCursor(9, true);
    CDrawingStepState view;
    ASSERT_TRUE(games.readNextEvent(cursor, view, false));
    EXPECT_EQ(view.event.type, Zavez::atEndState);
    const auto first = drain(queue);
    EXPECT_EQ(kindsOf(first),
              (std::vector<uint32_t>{ntGameNew, ntGameNewRound, ntGameActionsChanged, ntGameAvatarChanged,
                                     ntGameAvatarChanged, ntGameAvatarChanged, ntGameDealStarted}));
    for (const auto& notification : first)
    {
        EXPECT_EQ(notification->getObjectId(), kTable);
        EXPECT_EQ(notification->requester, &cursor);
    }
    EXPECT_EQ(first[1]->getIntParam(), 2);
    EXPECT_EQ(first[2]->getParamAsUInt("gameId"), 9u);
    EXPECT_EQ(first[2]->getParamAsInt("isLiveGame"), 1);
    EXPECT_EQ(first[2]->getParamAsUInt("numActions"), 2u);
    EXPECT_EQ(first[5]->getIntParam(), 2);
    EXPECT_EQ(first[5]->getTag(), "!");
    EXPECT_EQ(first[4]->getTag(), "");

    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(games.readNextEvent(cursor, view, false));
        EXPECT_EQ(view.event.type, Zavez::atEndData);
        EXPECT_EQ(view.after.get(), view.before.get());
    }
    EXPECT_TRUE(queue.pop() == nullptr);
}

TEST(GameEventCursor, StepChangesRaiseWhatChanged)
{
    struct SCase
    {
        const char* name;
        std::function<void(CClientGameState&)> change;
        std::vector<uint32_t> kinds;
        std::set<int> offeredBefore;
    };
    const std::vector<SCase> cases = {
        {"nothing", [](CClientGameState&) {}, {}, {}},
        {"available actions", [](CClientGameState& s) { s.available = {1}; }, {ntGameActionsChanged}, {}},
        {"same actions offered again",
         [](CClientGameState& s) {
             s.available = {3, 9};
         },
         {ntGameActionsChanged},
         {3, 9}},
        {"round", [](CClientGameState& s) { s.roundN = 1; }, {ntGameNewRound, ntGameActionsChanged}, {}},
        {"avatar", [](CClientGameState& s) { s.seats[1].avt = 4; }, {ntGameAvatarChanged}, {}},
        {"client folded",
         [](CClientGameState& s) { s.seats[0].flags |= Zavez::CBaseSeat::fFolded; },
         {ntGameActionsChanged},
         {}},
        {"client seat moved",
         [](CClientGameState& s) { s.clientIdx = 2; },
         {ntGameActionsChanged, ntGameAvatarChanged, ntGameAvatarChanged},
         {}},
        {"showdown", [](CClientGameState& s) { s.tableState = 2; }, {ntGameShowDownStarted}, {}},
        {"results", [](CClientGameState& s) { s.tableState = 3; }, {ntGameShowResultsStarted}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CNotificationQueue queue;
        CGames games(queue);
        CClientGameState first = pokerState(9, 1);
        first.available = c.offeredBefore;
        games.addGameState({}, first);
        CClientGameState next = first;
        next.available.clear();
        c.change(next);
        games.addGameState({}, next);

        CGameEventCursor cursor(9, false);
        CDrawingStepState view;
        ASSERT_TRUE(games.readNextEvent(cursor, view, false));
        drain(queue);
        ASSERT_TRUE(games.readNextEvent(cursor, view, false));
        EXPECT_EQ(kindsOf(drain(queue)), c.kinds);
    }
}

TEST(GameEventCursor, SilentCursorRaisesNothingAndAlternativeStatesAreReadWhenAsked)
{
    CNotificationQueue queue;
    CGames games(queue);
    CClientGameState first = pokerState(9, 2);
    games.addGameState({}, first);
    CClientGameState mucked = pokerState(9, 3);
    games.addGameState(eventsOf(E::createPlayerAction(1, 11, 0, false)), mucked);
    games.storeReplaySeats(9, {seatOf(11, 0), seatOf(12, 0, {48, 49}), seatOf(13, 0)});
    games.applyReplaySeats(9);

    for (bool preferAlt : {false, true})
    {
        CGameEventCursor cursor(9, !preferAlt);
        cursor.notify = false;
        CDrawingStepState view;
        std::vector<int32_t> cards;
        while (games.readNextEvent(cursor, view, preferAlt) && view.event.type != Zavez::atEndData)
            cards = view.after->seats[1].cards.cards();
        EXPECT_EQ(cards, preferAlt ? (std::vector<int32_t>{48, 49}) : std::vector<int32_t>{});
    }
    // Step 0 has no alternative: asking for one gives the state itself.
    CGameEventCursor cursor(9, false);
    cursor.notify = false;
    CDrawingStepState view;
    ASSERT_TRUE(games.readNextEvent(cursor, view, true));
    EXPECT_TRUE(view.after->seats[1].cards.cards().empty());
    EXPECT_TRUE(queue.pop() == nullptr);
}

TEST(GameEventCursor, LastEventCursorNotifiesAtItsFirstReadAndFollowsNewSteps)
{
    SThreeEvents game;
    CGameEventCursor cursor = game.games.getLastEventCursor(9, true);
    EXPECT_EQ(cursor.step, 1u);
    EXPECT_EQ(cursor.event, 2u);
    CDrawingStepState view;
    ASSERT_TRUE(game.games.readNextEvent(cursor, view, false));
    EXPECT_EQ(view.event.type, Zavez::atPlayerAction);
    EXPECT_EQ(kindsOf(drain(game.queue)).front(), ntGameNew);
    ASSERT_TRUE(game.games.readNextEvent(cursor, view, false));
    EXPECT_EQ(view.event.type, Zavez::atEndState);
    ASSERT_TRUE(game.games.readNextEvent(cursor, view, false));
    EXPECT_EQ(view.event.type, Zavez::atEndData);

    CClientGameState third = game.second;
    third.seats[2].bet = 20;
    game.games.addGameState(eventsOf(E::createChangeBet(2, 20)), third);
    ASSERT_TRUE(game.games.readNextEvent(cursor, view, false));
    EXPECT_EQ(view.event.type, Zavez::atChangeBet);
    EXPECT_EQ(view.event.seatIdx, 2u);
}

} // namespace
