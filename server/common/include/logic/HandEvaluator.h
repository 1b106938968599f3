#pragma once

// The search for the best combination a player can make from hole cards and
// board cards under the game's limits on how many of each a hand may use:
// every admissible subset, classified and compared; among equal candidates
// the one made of the highest card codes stays the result.

#include <array>
#include <cstdint>
#include <vector>

#include "logic/HandCombination.h"

namespace Zavez
{

class CHandEvaluator
{
public:
    static constexpr size_t kMaxCards = 18;

    // Throws hol::base::EInvalidArgument "Invalid cards sets for evaluate."
    // for more than 18 cards in all.
    CHandEvaluator(int32_t gameType, const std::vector<int32_t>& holeCards,
                   const std::vector<int32_t>& boardCards, uint64_t maxHoleCards, uint64_t maxBoardCards,
                   int32_t lowestCard);

    CHandCombination bestHigh();
    CHandCombination bestLow();
    // Every candidate whose classification with `kind` as the filter gives
    // that kind, in search order.
    std::vector<CHandCombination> allOfKind(int32_t kind, bool allowIncomplete);
    // Orders the entries by card code, highest first.
    void sortCards();

    // Tests: run every search through the exhaustive candidate walk, even
    // where a direct method gives the same result faster.
    void setExhaustiveOnly(bool exhaustive) { m_exhaustiveOnly = exhaustive; }

private:
    enum class ESearch
    {
        High,
        Low,
        AllOfKind
    };
    struct SEntry
    {
        int32_t card;
        int32_t source; // 1 hole, 2 board, 0 none
    };
    struct SSearch
    {
        ESearch mode;
        size_t target;
        CHandCombination current;
        CHandCombination result;
        std::vector<CHandCombination>* all;
    };

    void visit(SSearch& search, uint64_t holeUsed, uint64_t boardUsed, size_t next, size_t depth);
    void candidate(SSearch& search);
    bool directHigh(CHandCombination& result) const;

    int32_t m_gameType;
    int32_t m_kindFilter = 0;
    bool m_allowIncomplete = false;
    uint64_t m_cardCount = 0;
    uint64_t m_maxHoleCards;
    uint64_t m_maxBoardCards;
    uint64_t m_holeCount = 0;
    uint64_t m_boardCount = 0;
    bool m_first = true;
    int32_t m_lowestCard;
    std::array<SEntry, kMaxCards> m_entries{};
    bool m_exhaustiveOnly = false;
};

} // namespace Zavez
