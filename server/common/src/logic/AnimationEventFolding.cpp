#include "logic/AnimationEventFolding.h"

#include <algorithm>
#include <initializer_list>

#include "logic/ClientGameStateBase.h"

namespace Zavez
{

namespace
{
using Events = std::vector<CAnimationEvent>;

uint64_t asValue(long long value)
{
    return static_cast<uint64_t>(value);
}

// Appends the values to events[into] and drops events[from].
void mergeInto(Events& events, size_t into, size_t from, std::initializer_list<uint64_t> values)
{
    std::vector<uint64_t>& merged = events[into].mergedValues;
    merged.insert(merged.end(), values.begin(), values.end());
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(from));
}

// The first event after `from` of `type`, looking no further than an event
// for which stop() holds; events.size() when there is none.
template <class Stop> size_t findBefore(const Events& events, size_t from, int type, Stop stop)
{
    for (size_t j = from + 1; j < events.size(); ++j)
    {
        if (stop(events[j]))
            return events.size();
        if (events[j].type == type)
            return j;
    }
    return events.size();
}

size_t findNext(const Events& events, size_t from, int type)
{
    return findBefore(events, from, type, [](const CAnimationEvent&) { return false; });
}

// Blinds and antes of a betting round, repeated actions; change-active
// events survive only for the seat now to act with a running timer.
void foldBettingEvents(Events& events, const CClientGameStateBase& state)
{
    size_t i = 0;
    while (i + 1 < events.size())
    {
        const CAnimationEvent& event = events[i];
        size_t j = events.size();
        switch (event.type)
        {
        case atChangeBet:
            j = findBefore(events, i, atChangeBet,
                           [&](const CAnimationEvent& other) {
                               return other.type == atBetsToPot ||
                                      (other.type == atSingleBetToPot && other.seatIdx == event.seatIdx);
                           });
            if (j != events.size())
            {
                mergeInto(events, i, j, {asValue(events[j].funds), events[j].seatIdx});
                continue;
            }
            break;
        case atChangeAnte:
            j = findBefore(events, i, atChangeAnte,
                           [](const CAnimationEvent& other) { return other.type == atAnteToPot; });
            if (j != events.size())
            {
                mergeInto(events, i, j, {asValue(events[j].funds), events[j].seatIdx});
                continue;
            }
            break;
        case atChangeActive:
            if (event.seatIdx != state.activeIdx || state.secPerMove == 0)
            {
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            break;
        case atPlayerAction:
            for (j = i + 1; j < events.size(); ++j)
                if (events[j].type == atPlayerAction && events[j].action == event.action)
                    break;
            if (j != events.size())
            {
                const CAnimationEvent& later = events[j];
                mergeInto(events, i, j,
                          {asValue(later.action), later.seatIdx, asValue(later.funds),
                           later.isTimeOutAction() ? 1u : 0u});
                continue;
            }
            break;
        default:
            break;
        }
        ++i;
    }
}

void appendPreviousSeats(Events& events, const CClientGameStateBase& previous)
{
    for (CAnimationEvent& event : events)
    {
        if (event.type == atChangeActive)
            event.mergedValues.push_back(previous.activeIdx);
        else if (event.type == atChangeDealer)
            event.mergedValues.push_back(previous.dealerIdx);
    }
}

// One round of dealing: each later card of a seat not yet dealt to in this
// round (or of the first seat again while it is the only one) joins.
bool foldDealing(Events& events, size_t u)
{
    bool mergedNext = false;
    size_t j = u + 1;
    while (j < events.size())
    {
        const CAnimationEvent& later = events[j];
        if (later.type != atCardToPlayer)
        {
            ++j;
            continue;
        }
        const unsigned long long seat = later.seatIdx;
        const std::vector<uint64_t>& dealt = events[u].mergedValues;
        const bool joins =
            seat == events[u].seatIdx
                ? std::all_of(dealt.begin(), dealt.end(), [seat](uint64_t value) { return value == seat; })
                : std::find(dealt.begin(), dealt.end(), seat) == dealt.end();
        if (!joins)
        {
            ++j;
            continue;
        }
        mergedNext = mergedNext || j == u + 1;
        mergeInto(events, u, j, {seat});
    }
    return mergedNext;
}

// Payouts, dealt boards, widow cards, pauses and seat marks.
void foldShowdownEvents(Events& events)
{
    size_t u = 0;
    while (u + 1 < events.size())
    {
        const CAnimationEvent& event = events[u];
        size_t j = events.size();
        bool again = false;
        switch (event.type)
        {
        case atCardToPlayer:
            again = foldDealing(events, u);
            break;
        case atCardToTable:
            j = findNext(events, u, atCardToTable);
            if (j != events.size())
            {
                mergeInto(events, u, j, {events[j].action != 0 ? 1u : 0u});
                again = true;
            }
            break;
        case atPotToPlayer:
        case atPotToRake:
        case atPotToCash:
        case atBetToWinner:
        case atBetToRake:
            j = findNext(events, u, event.type);
            if (j != events.size())
            {
                const CAnimationEvent& later = events[j];
                std::vector<uint64_t> values = {later.seatIdx, asValue(later.funds)};
                if (event.type == atPotToCash)
                    values.push_back(asValue(later.extraFunds));
                if (event.type == atBetToWinner || event.type == atPotToPlayer || event.type == atPotToRake)
                    values.push_back(asValue(later.action));
                if (event.type == atPotToPlayer || event.type == atPotToCash)
                    values.push_back(later.isUncalledBetReturn() ? 1u : 0u);
                std::vector<uint64_t>& merged = events[u].mergedValues;
                merged.insert(merged.end(), values.begin(), values.end());
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(j));
                again = true;
            }
            break;
        case atCardToWidow:
            j = findNext(events, u, atCardToWidow);
            if (j != events.size())
            {
                mergeInto(events, u, j, {events[j].seatIdx, asValue(events[j].action)});
                again = true;
            }
            break;
        case atPause:
        {
            const int before = u == 0 ? 0 : events[u - 1].type;
            for (j = u + 1; j < events.size(); ++j)
            {
                if (events[j].type != atPause)
                    continue;
                const CAnimationEvent& preceding = events[j - 1];
                if (preceding.type == before || (preceding.type == atPause && preceding.funds == event.funds))
                    break;
            }
            if (j != events.size())
            {
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(j));
                again = true;
            }
            break;
        }
        case atHighlightSeat:
        case atMarkSeat:
            j = findNext(events, u, event.type);
            if (j != events.size() && (event.action == 0) == (events[j].action == 0))
            {
                mergeInto(events, u, j, {events[j].seatIdx, events[j].action != 0 ? 1u : 0u});
                again = true;
            }
            break;
        default:
            break;
        }
        if (!again)
            ++u;
    }
}
} // namespace

void compactAnimationEvents(Events& events, const CClientGameStateBase& state,
                            const CClientGameStateBase& previous)
{
    if (events.size() >= 2)
        foldBettingEvents(events, state);
    appendPreviousSeats(events, previous);
    if (events.size() >= 2)
        foldShowdownEvents(events);
}

} // namespace Zavez
