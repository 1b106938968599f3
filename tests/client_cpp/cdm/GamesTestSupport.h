#pragma once

// Small builders of poker states and events for the games store tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "cdm/Games.h"
#include "cdm/Notification.h"
#include "logic/ClientGameState.h"

namespace Zavez::cdm::test
{

inline const uint32_t kTable = 7;

inline CClientSeat seatOf(uint32_t id, Funds stack, const std::vector<int32_t>& cards = {},
                          uint32_t flags = CBaseSeat::fInHand)
{
    CClientSeat seat;
    seat.id = id;
    seat.nk = hol::base::CStringUtf8("p") + hol::base::CStringUtf8::fromUInt32(id);
    seat.stack = stack;
    seat.flags = flags;
    seat.cards.setCards(cards);
    return seat;
}

// A three-seat poker state of table kTable, the client at seat 0.
inline CClientGameState pokerState(uint32_t gameId, int32_t tableState, std::vector<CClientSeat> seats = {})
{
    if (seats.empty())
        seats = {seatOf(11, 1000), seatOf(12, 1000), seatOf(13, 1000)};
    CClientGameState state(seats.size());
    state.seats = std::move(seats);
    state.gameId = gameId;
    state.tableId = kTable;
    state.tableState = tableState;
    state.clientIdx = 0;
    return state;
}

// The events the creation functions made, in order.
template <class... Made> std::vector<CAnimationEvent> eventsOf(const Made&... made)
{
    return std::vector<CAnimationEvent>{*made...};
}

inline std::vector<std::unique_ptr<CNotification>> drain(CNotificationQueue& queue)
{
    std::vector<std::unique_ptr<CNotification>> all;
    while (CNotification* notification = queue.pop())
        all.emplace_back(notification);
    return all;
}

inline std::vector<uint32_t> kindsOf(const std::vector<std::unique_ptr<CNotification>>& notifications)
{
    std::vector<uint32_t> kinds;
    for (const auto& notification : notifications)
        kinds.push_back(notification->kind);
    return kinds;
}

} // namespace Zavez::cdm::test
