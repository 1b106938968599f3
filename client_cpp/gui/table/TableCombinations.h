#pragma once

// The combinations the table drawing highlights: per board, the best high
// and low combinations at the table (ties kept) and each seat's own. Every
// seat whose hand is open is evaluated once per board; the best lists and the
// seat lists both come from that one evaluation, so a replay that catches up
// hundreds of steps at once pays two evaluations per seat and board.

#include <cstdint>
#include <vector>

#include "logic/HandCombination.h"

namespace Zavez
{
class CClientGameState;
class CGameParameters;
} // namespace Zavez

namespace Zavez::gui
{

using CombinationList = std::vector<CHandCombination>;

struct SBoardCombinations
{
    // Start with one empty combination each: a list is never empty, so its
    // first entry is always there to compare with.
    CombinationList bestHigh;
    CombinationList bestLow;
    // One entry per seat, empty combinations for seats not evaluated.
    CombinationList seatHigh;
    CombinationList seatLow;
};

// Board 0 is the board, 1 the second board of a hand run twice. The second
// board ranks nothing while it holds no card; the first is ranked even then
// (stud and draw hands rank the hole cards alone), but seats get their own
// combinations only from a board that holds cards. Chinese poker ranks the
// back hand (group 2). Errors of the hand evaluator pass through.
SBoardCombinations evaluateBoardCombinations(const CClientGameState& state, const CGameParameters& params,
                                             int32_t board);

// What the combinations of a state are made of: the game's evaluation
// settings, both boards and the hand of every seat that is evaluated. Most
// steps of a hand move chips, not cards; a state whose inputs match the last
// evaluated ones has the same combinations, so the evaluation is skipped.
class CCombinationInputs
{
public:
    bool matches(const CClientGameState& state, const CGameParameters& params) const;
    void capture(const CClientGameState& state, const CGameParameters& params);
    void clear() { m_valid = false; }

private:
    struct SSeatHand
    {
        bool evaluated = false;
        std::vector<int32_t> cards;
    };

    bool m_valid = false;
    int32_t m_gameType = 0;
    uint64_t m_maxHoleCards = 0;
    uint64_t m_maxBoardCards = 0;
    int32_t m_lowerCard = 0;
    std::vector<int32_t> m_boards[2];
    std::vector<SSeatHand> m_seats;
};

// The card queries: card -1 never matches; seat 255 asks the best list, any
// other seat its entry of the seat list (none beyond the list).
bool isCardInCombinations(const CombinationList& best, const CombinationList& seats, int32_t card,
                          uint64_t seatIndex);

} // namespace Zavez::gui
