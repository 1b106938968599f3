// Stepping through a game one animation event at a time: for every event the
// state before it, during it and after it, and while a cursor moves forward
// the notifications that tell its window what changed.

#include <algorithm>

#include "cdm/Games.h"
#include "cdm/Notification.h"
#include "hol/base/logging/Logger.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
hol::base::logging::CLogger s_log("CDM.CGames.Cursor");

// Seat flag bit 10: the seat's avatar is to be drawn marked ("!").
const uint32_t kAvatarMark = 1u << 10;
// The client-seat flags that make a turn another one: sitting out, in the
// hand, folded.
const uint32_t kTurnFlags = CBaseSeat::fSitOut | CBaseSeat::fInHand | CBaseSeat::fFolded;

void apply(CClientGameStateBase& state, const CAnimationEvent& event, const CClientGameStateBase& target)
{
    state.applyEventPre(event, target);
    state.applyEvent(event, target);
}

void showWhole(CDrawingStepState& view, int kind, const GameStatePtr& state)
{
    view.event = CAnimationEvent(kind);
    view.before = state;
    view.during = state;
    view.after = state;
}
} // namespace

CGameEventCursor CGames::getLastEventCursor(uint32_t gameId, bool isLiveGame)
{
    CMutexLocker lock(m_mutex);
    CGameEventCursor cursor(0, isLiveGame);
    const CGame* game = findGame(gameId);
    if (game == nullptr)
        return cursor;
    cursor.gameId = gameId;
    if (!game->steps.empty())
    {
        cursor.step = game->steps.size() - 1;
        const size_t events = game->steps.back()->events.size();
        cursor.event = events == 0 ? 0 : events - 1;
    }
    return cursor;
}

void CGames::fillEventView(const CGame& game, size_t step, size_t event, CDrawingStepState& view,
                           bool preferAlt, bool lastIsTarget)
{
    const CGameStep& current = *game.steps[step];
    const CGameStep& previous = *game.steps[step - 1];
    const CClientGameStateBase& target = *current.target(preferAlt);
    const CAnimationEvent& shown = current.events[event];

    // The events before this one apply once; the three pictures branch off.
    std::shared_ptr<CClientGameStateBase> before = previous.target(preferAlt)->clone();
    for (size_t i = 0; i < event; ++i)
        apply(*before, current.events[i], target);
    std::shared_ptr<CClientGameStateBase> during = before->clone();
    during->applyEventPre(shown, target);
    if (lastIsTarget && event + 1 == current.events.size())
        view.after = current.target(preferAlt);
    else
    {
        std::shared_ptr<CClientGameStateBase> after = before->clone();
        apply(*after, shown, target);
        view.after = after;
    }
    view.event = shown;
    view.before = before;
    view.during = during;
}

bool CGames::readNextEvent(CGameEventCursor& cursor, CDrawingStepState& view, bool preferAlt)
{
    CMutexLocker lock(m_mutex);
    const CGame* game = findGame(cursor.gameId);
    if (game == nullptr || game->steps.empty())
        return false;
    const std::vector<std::unique_ptr<CGameStep>>& steps = game->steps;
    if (cursor.step >= steps.size())
    {
        showWhole(view, atEndData, steps.back()->target(preferAlt));
        return true;
    }
    const size_t index = static_cast<size_t>(cursor.step);
    const CGameStep& current = *steps[index];
    if (cursor.newGame && cursor.notify)
        notifyGameStart(cursor, current);
    if (index > 0 && cursor.event < current.events.size())
    {
        fillEventView(*game, index, static_cast<size_t>(cursor.event), view, preferAlt, true);
        ++cursor.event;
        return true;
    }
    if (index > 0 && cursor.notify)
        notifyStepChange(cursor, current, *steps[index - 1]);
    showWhole(view, atEndState, current.target(preferAlt));
    ++cursor.step;
    cursor.event = 0;
    return true;
}

bool CGames::readPrevEvent(CGameEventCursor& cursor, CDrawingStepState& view, bool preferAlt)
{
    CMutexLocker lock(m_mutex);
    const CGame* game = findGame(cursor.gameId);
    if (game == nullptr || game->steps.empty())
        return false;
    const std::vector<std::unique_ptr<CGameStep>>& steps = game->steps;
    // A replay may have rebuilt the game with fewer steps or events than the
    // cursor was aimed at: it goes on from the end.
    if (cursor.step > steps.size())
    {
        cursor.step = steps.size();
        cursor.event = 0;
    }
    if (cursor.step == 0)
    {
        cursor.event = 0;
        showWhole(view, atEndData, steps.front()->target(preferAlt));
        return true;
    }
    if (cursor.event == 0)
    {
        --cursor.step;
        const size_t shown = cursor.step > 0 ? static_cast<size_t>(cursor.step) - 1 : 0;
        showWhole(view, atEndState, steps[shown]->target(preferAlt));
        return true;
    }
    const size_t index = static_cast<size_t>(cursor.step);
    if (index >= steps.size() || steps[index]->events.empty())
    {
        cursor.event = 0;
        return readPrevEvent(cursor, view, preferAlt);
    }
    cursor.event = std::min<uint64_t>(cursor.event, steps[index]->events.size()) - 1;
    fillEventView(*game, index, static_cast<size_t>(cursor.event), view, preferAlt, false);
    return true;
}

std::unique_ptr<CNotification> CGames::makeNotification(const CGameEventCursor& cursor, uint32_t kind,
                                                        const CClientGameStateBase& state) const
{
    auto notification = std::make_unique<CNotification>(kind);
    notification->setObjectId(state.tableId);
    notification->requester = &cursor;
    return notification;
}

void CGames::notifyActions(const CGameEventCursor& cursor, const CClientGameStateBase& state)
{
    auto actions = makeNotification(cursor, ntGameActionsChanged, state);
    actions->setUIntParam(static_cast<uint32_t>(state.playerEntryIdx));
    actions->setParamAsUInt("gameId", state.gameId);
    actions->setParamAsInt("isLiveGame", cursor.isLiveGame ? 1 : 0);
    actions->setParamAsUInt("numActions", static_cast<uint32_t>(state.available.size()));
    queue(std::move(actions));
}

void CGames::notifyAvatar(const CGameEventCursor& cursor, const CClientGameStateBase& state, size_t seat)
{
    auto avatar = makeNotification(cursor, ntGameAvatarChanged, state);
    avatar->setIntParam(static_cast<int32_t>(seat));
    avatar->setTag(state.seats[seat].hasFlag(kAvatarMark) ? CStringUtf8("!") : CStringUtf8());
    queue(std::move(avatar));
}

void CGames::notifyGameStart(CGameEventCursor& cursor, const CGameStep& step)
{
    const CClientGameStateBase& state = *step.state;
    cursor.newGame = false;
    queue(makeNotification(cursor, ntGameNew, state));
    auto round = makeNotification(cursor, ntGameNewRound, state);
    round->setIntParam(static_cast<int32_t>(state.roundN));
    queue(std::move(round));
    notifyActions(cursor, state);
    for (size_t i = 0; i < state.seats.size(); ++i)
        notifyAvatar(cursor, state, i);
    notifyTablePhase(cursor, step);
}

void CGames::notifyStepChange(const CGameEventCursor& cursor, const CGameStep& step,
                              const CGameStep& previous)
{
    const CClientGameStateBase& state = *step.state;
    const CClientGameStateBase& before = *previous.state;
    if (state.roundN != before.roundN)
    {
        auto round = makeNotification(cursor, ntGameNewRound, state);
        round->setIntParam(static_cast<int32_t>(state.roundN));
        queue(std::move(round));
    }
    if (!state.available.empty() || !isSameClientTurn(step, previous))
        notifyActions(cursor, state);
    const uint32_t shownFlags = CBaseSeat::fFemale | CBaseSeat::fDisconnected;
    for (size_t i = 0; i < state.seats.size(); ++i)
    {
        const CClientSeat& seat = state.seats[i];
        // A seat the previous state did not have is new as a whole.
        bool changed = i >= before.seats.size() || seat.hasFlag(kAvatarMark);
        if (!changed)
        {
            const CClientSeat& was = before.seats[i];
            changed = seat.id != was.id || seat.avt != was.avt || seat.pr != was.pr ||
                      (seat.flags & shownFlags) != (was.flags & shownFlags) ||
                      (state.clientIdx == i) != (before.clientIdx == i);
        }
        if (changed)
            notifyAvatar(cursor, state, i);
    }
    if (state.tableState != before.tableState)
        notifyTablePhase(cursor, step);
}

void CGames::notifyTablePhase(const CGameEventCursor& cursor, const CGameStep& step)
{
    static const uint32_t kPhases[] = {ntGameWaitStarted, ntGameDealStarted, ntGameShowDownStarted,
                                       ntGameShowResultsStarted};
    const CClientGameStateBase& state = *step.state;
    if (state.tableState < 0 || state.tableState > 3)
        return;
    queue(makeNotification(cursor, kPhases[state.tableState], state));
}

bool CGames::isSameClientTurn(const CGameStep& step, const CGameStep& previous) const
{
    const CClientGameStateBase& state = *step.state;
    const CClientGameStateBase& before = *previous.state;
    if (state.clientIdx != before.clientIdx || state.gameId != before.gameId || state.roundN != before.roundN)
        return false;
    if (state.clientIdx != CClientGameStateBase::kNoSeat)
    {
        if (state.clientIdx >= state.seats.size() || state.clientIdx >= before.seats.size())
        {
            HOL_LOG_ERROR(s_log, CStringUtf8("game ") + CStringUtf8::fromUInt32(state.gameId) +
                                     CStringUtf8(": client seat ") +
                                     CStringUtf8::fromUInt64(state.clientIdx) +
                                     CStringUtf8(" is beyond the seats; the turn counts as a new one"));
            return false;
        }
        if ((state.seats[state.clientIdx].flags & kTurnFlags) !=
            (before.seats[state.clientIdx].flags & kTurnFlags))
            return false;
    }
    return state.available == before.available;
}

} // namespace Zavez::cdm
