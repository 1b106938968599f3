// Recording a received game state as a new step of its game: the summary
// kept up to date, seats sent as unchanged filled in, two steps put before
// the first dealt state of a hand so that the button move, blinds and antes
// animate from a consistent picture, and the step's events folded the way
// the replay of the hand state reads them.

#include <algorithm>
#include <type_traits>

#include "cdm/Games.h"
#include "hol/base/DateTime.h"
#include "hol/base/logging/Logger.h"
#include "logic/AnimationEventFolding.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
hol::base::logging::CLogger s_log("CDM.CGames.Recording");


void reportBadSeat(const CClientGameStateBase& state, const char* what, uint64_t index)
{
    HOL_LOG_ERROR(s_log, CStringUtf8("game ") + CStringUtf8::fromUInt32(state.gameId) + CStringUtf8(": ") +
                             CStringUtf8(what) + CStringUtf8(" ") + CStringUtf8::fromUInt64(index) +
                             CStringUtf8(" is beyond the ") + CStringUtf8::fromUInt64(state.seats.size()) +
                             CStringUtf8(" seats; skipped"));
}

bool isChinesePoker(int gameType)
{
    return gameType == 'F' || gameType == 'I' || gameType == 'L' || gameType == 'M' || gameType == 'N' ||
           gameType == 'U';
}

// The table before the hand's first dealt state: no turn, cards or pot,
// every stack back from the blinds (and, at poker, the antes), the button
// where the previous hand left it. Poker also clears the bets, rummy the
// open deck.
template <class State>
State preDealState(const State& dealt, const CClientGameStateBase& previous,
                   const std::vector<CAnimationEvent>& events, bool waiting)
{
    constexpr bool poker = std::is_same_v<State, CClientGameState>;
    State state = dealt;
    state.clearActiveSeat();
    state.clearAllSeatCards();
    state.resetDeskRound();
    if constexpr (poker)
        state.clearAllBets();
    else
        state.clearOpenDeck();
    if (waiting)
        state.clearTableState();
    for (const CAnimationEvent& event : events)
    {
        if (event.type == atChangeBet || (poker && event.type == atChangeAnte))
        {
            if (event.seatIdx < state.seats.size())
                state.seats[event.seatIdx].addToStack(event.funds);
            else
                reportBadSeat(state, "blind or ante seat", event.seatIdx);
        }
        else if (event.type == atChangeDealer)
            state.dealerIdx = previous.gameId != 0 ? previous.dealerIdx : CClientGameStateBase::kNoSeat;
    }
    return state;
}

// The dealt state and the previous one as State, when both are of that kind.
template <class State>
const State* sameKind(const CClientGameStateBase& dealt, const CClientGameStateBase& previous)
{
    const auto* typed = dynamic_cast<const State*>(&dealt);
    return typed != nullptr && dynamic_cast<const State*>(&previous) != nullptr ? typed : nullptr;
}
} // namespace

void CGames::addGameState(const std::vector<CAnimationEvent>& events, CClientGameStateBase& state)
{
    if (state.gameId == 0)
        return;
    // The other caches are asked before the store's lock is taken.
    const uint32_t prevGameId =
        m_lookups.previousGameId ? m_lookups.previousGameId(state.tableId, state.playerEntryIdx, state.gameId)
                                 : 0;
    const bool inTournamentPlay = state.tournId != 0 && state.tableState > 0;
    CTournamentLevelState level;
    if (inTournamentPlay && m_lookups.tournamentLevel)
        level = m_lookups.tournamentLevel(state.tournId);

    CMutexLocker lock(m_mutex);
    CGame& game = getOrCreateGame(state.gameId, &state);
    CGameSummary& summary = game.summary;

    if (state.clientIdx != CClientGameStateBase::kNoSeat)
    {
        if (state.clientIdx < state.seats.size())
        {
            const CClientSeat& client = state.seats[state.clientIdx];
            summary.playerId = client.id;
            if (summary.handCards.cardsCount() < client.cards.cardsCount())
                summary.handCards = client.cards;
        }
        else
            reportBadSeat(state, "client seat", state.clientIdx);
    }

    const std::vector<int32_t>& board = state.desk.boardCards(0);
    const std::vector<int32_t>& secondBoard = state.desk.boardCards(1);
    if (summary.boardCards.cardsCount() < board.size() + secondBoard.size())
    {
        summary.boardCards.setCards(board);
        summary.boardCards.appendCards(secondBoard);
    }

    // A block stored once the game is past waiting stays.
    if (inTournamentPlay &&
        (game.steps.empty() || game.steps.back()->state->tableState == 0 || summary.levelState.received == 0))
        summary.levelState = level;

    GameStatePtr previous;
    if (!game.steps.empty())
        previous = game.steps.back()->state;
    else if (prevGameId != 0)
    {
        const CGame& prevGame = getOrCreateGame(prevGameId, &state);
        previous = prevGame.steps.empty() ? prevGame.initialState : prevGame.steps.back()->state;
    }
    else
        previous = makeEmptyState(&state);

    if (previous->gameId != 0)
    {
        for (size_t i = 0; i < state.seats.size(); ++i)
        {
            if (!state.seats[i].isUnchangedOnWire())
                continue;
            if (i < previous->seats.size())
                state.seats[i] = previous->seats[i];
            else
                reportBadSeat(state, "unchanged seat", i);
        }
    }

    auto step = std::make_unique<CGameStep>(GameStatePtr(state.clone()));
    step->time = hol::base::utcNowDateTime();
    step->events = events;

    if (summary.endTime == "0000-00-00 00:00:00")
        summary.endTime = summary.startTime;
    else
        summary.endTime = step->time;

    GameStatePtr foldPrevious = previous;
    if (game.steps.empty() && !events.empty() && state.tableState == 1 &&
        (state.roundN == 0 || state.allSeatsInHandHoldOneCard()))
    {
        // A state of another kind than the previous one gets no pre-deal steps.
        if (const auto* poker = sameKind<CClientGameState>(state, *previous))
            foldPrevious = addPreDealSteps(game, step->time, *poker, *previous, events);
        else if (const auto* rummy = sameKind<CRummyClientGameState>(state, *previous))
            foldPrevious = addPreDealSteps(game, step->time, *rummy, *previous, events);
    }

    if (game.steps.empty())
        step->events.clear();
    else
        compactAnimationEvents(step->events, state, *foldPrevious);
    game.steps.push_back(std::move(step));

    updateSummary(game, events, state);
    trimTable(state.tableId, state.gameId);
}

template <class State>
GameStatePtr CGames::addPreDealSteps(CGame& game, const CStringUtf8& time, const State& dealt,
                                     const CClientGameStateBase& previous,
                                     const std::vector<CAnimationEvent>& events)
{
    auto waiting =
        std::make_unique<CGameStep>(std::make_shared<State>(preDealState(dealt, previous, events, true)));
    waiting->time = hol::base::dateTimeMinusMs(time, 2000);
    auto dealing =
        std::make_unique<CGameStep>(std::make_shared<State>(preDealState(dealt, previous, events, false)));
    dealing->time = hol::base::dateTimeMinusMs(time, 1000);
    game.summary.endTime = dealing->time;
    GameStatePtr beforeDeal = dealing->state;
    game.steps.push_back(std::move(waiting));
    game.steps.push_back(std::move(dealing));
    return beforeDeal;
}

void CGames::updateSummary(CGame& game, const std::vector<CAnimationEvent>& events,
                           const CClientGameStateBase& state)
{
    CGameSummary& summary = game.summary;
    for (const CAnimationEvent& event : events)
        if (event.type == atPotToPlayer && event.isUncalledBetReturn())
            summary.pot -= event.funds;
    summary.pot = std::max(summary.pot, state.desk.pot());

    if (state.tableState == 3)
        summary.finished = true;

    if (state.tableState == 2 || state.tableState == 3)
    {
        const bool oneCardEach = state.allSeatsInHandHoldOneCard();
        for (const CAnimationEvent& event : events)
        {
            const bool wins = event.type == atPlayerWin || (event.type == atDealerSelected && oneCardEach);
            if (!wins || event.seatIdx == CClientGameStateBase::kNoSeat)
                continue;
            if (event.seatIdx >= state.seats.size())
            {
                reportBadSeat(state, "winner seat", event.seatIdx);
                continue;
            }
            const CStringUtf8 name = seatName(state.seats[event.seatIdx]);
            if (std::find(summary.winners.begin(), summary.winners.end(), name) == summary.winners.end())
                summary.winners.push_back(name);
        }

        const unsigned long long client = state.clientIdx;
        if (client < state.seats.size() && state.seats[client].hasFlag(CBaseSeat::fInHand) &&
            isChinesePoker(state.gameType))
        {
            if (const auto* poker = dynamic_cast<const CClientGameState*>(&state))
                summary.units = poker->totalP2PPointsAt(client);
            Funds sum = 0;
            for (const CAnimationEvent& event : events)
            {
                if ((event.type == atBetToRake || event.type == atBetToWinner) && event.seatIdx == client)
                    sum -= event.funds;
                if (event.type == atBetToWinner && static_cast<unsigned long long>(event.action) == client)
                    sum += event.funds;
            }
            if (sum != 0)
                summary.pot = sum;
        }
    }

    if (state.tableState != 0)
        summary.started = true;
}

} // namespace Zavez::cdm
