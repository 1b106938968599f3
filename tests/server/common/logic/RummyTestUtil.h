#pragma once

// Seats and a one-line picture of rummy states for the rummy tests.

#include <cstdint>
#include <string>

#include "HandTestCards.h"
#include "PlayerRecordsTestUtil.h"
#include "logic/RummyClientGameState.h"

namespace Zavez
{
namespace test
{

// A seated player in the hand with the cards of the text ("5s ## Jk").
inline CClientSeat player(uint32_t id, const std::string& cardText)
{
    CClientSeat seat;
    seat.id = id;
    seat.stack = 1000;
    seat.flags = CBaseSeat::fInHand | CBaseSeat::fChanged;
    seat.cards.setCards(cards(cardText));
    return seat;
}

// What the replay of a rummy hand may change: dealer, active seat, the open
// deck (seat:card, oldest first) and every seat's cards with their groups.
inline std::string picture(const CRummyClientGameState& state)
{
    std::string deck;
    for (const CRummyClientGameState::OpenDeckEntry& entry : state.openDeck)
        deck += (deck.empty() ? "" : " ") + std::to_string(entry.seat) + ":" +
                str(cardToString(entry.card, false));
    std::string seats;
    for (const CClientSeat& seat : state.seats)
        seats += (seats.empty() ? "" : " ") + str(cardsSetAsStringNoNLS(seat.cards));
    return "dl=" + std::to_string(state.dealerIdx) + " ac=" + std::to_string(state.activeIdx) + " od=[" +
           deck + "] c=" + seats;
}

} // namespace test
} // namespace Zavez
