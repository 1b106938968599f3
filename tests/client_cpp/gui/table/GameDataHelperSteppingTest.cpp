// Stepping through a real games store: the recorded hands of the replay
// tests, a game whose states have more seats than the table, and a table the
// store does not know.

#include "HelperFixture.h"

#include "GamesTestSupport.h"
#include "ReplayFixtures.h"
#include "hol/base/SentryEvent.h"
#include "support/LogLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zavez::CAnimationEvent;
using Zavez::CClientGameState;
using Zavez::gui::CGameDataHelperBase;
using helpertest::CHelperModel;
using helpertest::RecordedStep;
using helpertest::tableRecord;

namespace
{

std::vector<RecordedStep> stepsOfHand(const Zavez::test::SRecordedHand& hand)
{
    std::vector<RecordedStep> steps{{{}, hand.start}};
    for (const Zavez::test::SReplayStep& step : hand.steps)
    {
        std::vector<CAnimationEvent> events;
        for (const Zavez::test::SReplayEvent& event : step.events)
            events.push_back(event.event);
        steps.emplace_back(events, step.target);
    }
    return steps;
}

std::string shotOf(const CGameDataHelperBase::StatePtr& state)
{
    return Zavez::test::snapshot(dynamic_cast<const CClientGameState&>(*state));
}

TEST(GameDataHelperStepping, RecordedHandsStepForwardEventByEventAndBackOverWholeMessages)
{
    for (const Zavez::test::SRecordedHand& hand : Zavez::test::recordedHands())
    {
        SCOPED_TRACE(hand.name);
        CHelperModel store;
        store.record(stepsOfHand(hand));
        const uint32_t gameId = hand.start.gameId;
        const std::vector<Zavez::cdm::GameStatePtr> states = store.storedStates(gameId);
        const std::vector<std::vector<int>> types = store.storedEventTypes(gameId);
        ASSERT_GE(states.size(), 2u);

        CGameDataHelperBase helper(tableRecord(hand.start.tableId, hand.start.seats.size()), 0,
                                   store.model.get(), false, false);
        helper.setCursorToGameStart(gameId);

        // Forward: the first message whole, then every later message's
        // events in order, each closed by its whole state (type 13); the
        // state during an event is shown while it is animated, the state
        // after it once it ends.
        ASSERT_TRUE(helper.moveToNextStep());
        EXPECT_EQ(helper.stateAfter()->seats.size(), hand.start.seats.size());
        EXPECT_EQ(helper.m_stepState.event.type, Zavez::atEndState);
        EXPECT_EQ(helper.stateAfter(), states[0]);
        helper.finishStepAnimation();
        std::string shown = shotOf(helper.gameState());
        const size_t last = states.size() - 1;
        for (size_t message = 1; message <= last; ++message)
        {
            SCOPED_TRACE(message);
            for (size_t event = 0; event < types[message].size(); ++event)
            {
                // The last message stops short of its last event, from where
                // the walk turns back.
                if (message == last && event + 1 == types[message].size())
                    break;
                ASSERT_TRUE(helper.moveToNextStep());
                EXPECT_EQ(helper.m_stepState.event.type, types[message][event]);
                EXPECT_EQ(shotOf(helper.stateBefore()), shown);
                helper.beginStepAnimation(0.5, 1.0);
                EXPECT_TRUE(helper.m_isAnimating);
                EXPECT_EQ(helper.gameState(), helper.stateDuring());
                helper.finishStepAnimation();
                EXPECT_FALSE(helper.m_isAnimating);
                EXPECT_EQ(helper.gameState(), helper.stateAfter());
                shown = shotOf(helper.gameState());
            }
            if (message == last)
                break;
            ASSERT_TRUE(helper.moveToNextStep());
            EXPECT_EQ(helper.m_stepState.event.type, Zavez::atEndState);
            EXPECT_EQ(helper.stateAfter(), states[message]);
            EXPECT_EQ(shown, shotOf(states[message]));
            helper.finishStepAnimation();
        }

        // Back: the events just shown in reverse, then one whole message per
        // step back, then the first message as the start (type 14).
        const size_t shownEvents = types[last].size() - 1;
        for (size_t event = shownEvents; event-- > 0;)
        {
            ASSERT_TRUE(helper.moveToPrevStep());
            EXPECT_EQ(helper.m_stepState.event.type, types[last][event]);
        }
        for (size_t message = last; message-- > 0;)
        {
            SCOPED_TRACE(message);
            ASSERT_TRUE(helper.moveToPrevStep());
            EXPECT_EQ(helper.m_stepState.event.type, Zavez::atEndState);
            EXPECT_EQ(helper.stateAfter(), states[message > 0 ? message - 1 : 0]);
        }
        for (int again = 0; again < 2; ++again)
        {
            ASSERT_TRUE(helper.moveToPrevStep());
            EXPECT_EQ(helper.m_stepState.event.type, Zavez::atEndData);
            EXPECT_EQ(helper.stateAfter(), states[0]);
        }

        // Forward to the end: past the newest event every step is type 14
        // with the newest message's state.
        helper.setCursorToGameStart(gameId);
        int steps = 0;
        while (helper.moveToNextStep() && helper.m_stepState.event.type != Zavez::atEndData)
            ASSERT_LT(++steps, 1000);
        for (int again = 0; again < 2; ++again)
        {
            EXPECT_EQ(helper.m_stepState.event.type, Zavez::atEndData);
            EXPECT_EQ(helper.stateAfter(), states[last]);
            ASSERT_TRUE(helper.moveToNextStep());
        }
    }
}

TEST(GameDataHelperStepping, NewHelperShowsTheNewestEventThenItsMessageThenEndData)
{
    const Zavez::test::SRecordedHand hand = Zavez::test::sidePotHand();
    CHelperModel store;
    store.record(stepsOfHand(hand));
    const std::vector<Zavez::cdm::GameStatePtr> states = store.storedStates(hand.start.gameId);
    const std::vector<std::vector<int>> types = store.storedEventTypes(hand.start.gameId);
    ASSERT_GE(states.size(), 2u);
    ASSERT_FALSE(types.back().empty());

    CGameDataHelperBase helper(tableRecord(hand.start.tableId, hand.start.seats.size()), 0, store.model.get(),
                               false, false);
    // The current state is the empty one until the window steps.
    EXPECT_EQ(helper.gameState()->seats.size(), hand.start.seats.size());
    EXPECT_EQ(helper.gameState()->gameId, 0u);

    ASSERT_TRUE(helper.moveToNextStep());
    EXPECT_EQ(helper.m_stepState.event.type, types.back().back());
    EXPECT_EQ(helper.stateAfter(), states.back());
    ASSERT_TRUE(helper.moveToNextStep());
    EXPECT_EQ(helper.m_stepState.event.type, Zavez::atEndState);
    EXPECT_EQ(helper.stateAfter(), states.back());
    for (int again = 0; again < 3; ++again)
    {
        ASSERT_TRUE(helper.moveToNextStep());
        EXPECT_EQ(helper.m_stepState.event.type, Zavez::atEndData);
        EXPECT_EQ(helper.stateAfter(), states.back());
    }

    // A new message arrives: stepping goes on from where it was.
    CClientGameState next = dynamic_cast<const CClientGameState&>(*states.back());
    next.roundN += 1;
    store.record({{{}, next}});
    ASSERT_TRUE(helper.moveToNextStep());
    EXPECT_EQ(helper.m_stepState.event.type, Zavez::atEndState);
    EXPECT_EQ(helper.stateAfter()->roundN, next.roundN);
    helper.finishStepAnimation();
    EXPECT_EQ(helper.m_prevRoundN, static_cast<int64_t>(0));
}

TEST(GameDataHelperStepping, UnknownTableAnswersFalseAndKeepsTheEmptyState)
{
    CHelperModel store;
    for (const bool replay : {false, true})
    {
        CGameDataHelperBase helper(tableRecord(404, 9), 0, store.model.get(), replay, false);
        EXPECT_EQ(helper.m_eventCursor.gameId, 0u);
        EXPECT_EQ(helper.m_eventCursor.isLiveGame, !replay);
        EXPECT_FALSE(helper.moveToNextStep());
        EXPECT_FALSE(helper.moveToPrevStep());
        EXPECT_EQ(helper.gameState()->seats.size(), 9u);
        Zavez::CClientGameStateBase out;
        EXPECT_FALSE(helper.getGameState(out));
        EXPECT_EQ(helper.replayGameId(), 0u);
    }
}

TEST(GameDataHelperStepping, MoreSeatsThanTheTableIsRefusedLoggedAndReportedOnce)
{
    constexpr uint32_t kTableId = 66;
    CHelperModel store;
    CClientGameState first(9);
    first.gameId = 900;
    first.tableId = kTableId;
    first.tableState = 1;
    first.roundN = 1;
    CClientGameState second = first;
    second.seats[0].bet = 10;
    store.record({{{}, first}, {{CAnimationEvent(Zavez::atChangeBet)}, second}});

    hol::base::CSentryEvent::initialize();
    hol::base::CSentryEvent::clearSentReports();
    zavez::test::CLogLines lines;
    CGameDataHelperBase helper(tableRecord(kTableId, 6), 0, store.model.get(), false, false);
    bool stepped = true;
    EXPECT_NO_THROW(stepped = helper.moveToNextStep());
    EXPECT_FALSE(stepped);
    // The stepping record keeps what the store gave.
    EXPECT_EQ(helper.stateAfter()->seats.size(), 9u);
    EXPECT_EQ(helper.gameState()->seats.size(), 6u);

    EXPECT_EQ(lines.count("moveToNextStep: incorrect number of seats for table #66"), 1u);
    EXPECT_EQ(lines.count("#660"), 0u);
    const std::vector<hol::base::CSentryEvent::SReport> reports = hol::base::CSentryEvent::sentReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].level, hol::base::CSentryEvent::LevelError);
    EXPECT_EQ(reports[0].message, "moveToNextStep: incorrect number of seats for table ");
    ASSERT_EQ(reports[0].extra.size(), 1u);
    EXPECT_EQ(reports[0].extra[0].key, "tableId");
    EXPECT_TRUE(reports[0].extra[0].isNumber);
    EXPECT_EQ(reports[0].extra[0].number, 66);

    hol::base::CSentryEvent::clearSentReports();
    EXPECT_FALSE(helper.moveToPrevStep());
    EXPECT_EQ(lines.count("moveToPrevStep: incorrect number of seats for table #66"), 1u);
    ASSERT_EQ(hol::base::CSentryEvent::sentReports().size(), 1u);
    EXPECT_EQ(hol::base::CSentryEvent::sentReports()[0].message,
              "moveToPrevStep: incorrect number of seats for table ");
    hol::base::CSentryEvent::clearSentReports();
}

} // namespace
