#pragma once

// Recorded hands for replay tests and the replay benchmark: for each step
// of a hand, the state the server sent (the target) and the events that
// lead to it, with the state expected after every event. The states print
// as one line of what the table draws: stacks, bets, antes, pot, side pots,
// rake, dealer, active seat, largest bet, both boards and every seat's
// cards.

#include <cstdint>
#include <string>
#include <vector>

#include "logic/ClientGameState.h"

namespace Zavez
{
namespace test
{

struct SReplayEvent
{
    CAnimationEvent event;
    // The state after the event's first call (empty: not checked).
    std::string during;
    std::string after;
};

struct SReplayStep
{
    CClientGameState target;
    std::vector<SReplayEvent> events;
};

struct SRecordedHand
{
    const char* name;
    CClientGameState start;
    std::vector<SReplayStep> steps;
};

std::string snapshot(const CClientGameState& state);

// Three players, one all-in short of the others: a main pot and a side pot
// won by different players, with rake.
SRecordedHand sidePotHand();
// Heads-up with antes, an all-in before the flop and the hand run twice:
// a second board and a split pot.
SRecordedHand secondBoardHand();
// A bet nobody calls: the uncalled part comes back before the win.
SRecordedHand uncalledBetHand();

std::vector<SRecordedHand> recordedHands();

} // namespace test
} // namespace Zavez
