#include "logic/HandEvaluator.h"

#include <utility>

#include "HandRules.h"
#include "hol/base/Exception.h"

namespace Zavez
{

using namespace handrules;

CHandEvaluator::CHandEvaluator(int32_t gameType, const std::vector<int32_t>& holeCards,
                               const std::vector<int32_t>& boardCards, uint64_t maxHoleCards,
                               uint64_t maxBoardCards, int32_t lowestCard)
    : m_gameType(gameType), m_maxHoleCards(maxHoleCards), m_maxBoardCards(maxBoardCards),
      m_lowestCard(lowestCard)
{
    if (holeCards.size() + boardCards.size() > kMaxCards)
        throw hol::base::EInvalidArgument("Invalid cards sets for evaluate.");
    m_cardCount = holeCards.size() + boardCards.size();
    size_t i = 0;
    for (int32_t card : holeCards)
        m_entries[i++] = SEntry{card, 1};
    for (int32_t card : boardCards)
        m_entries[i++] = SEntry{card, 2};
    for (; i < kMaxCards; ++i)
        m_entries[i] = SEntry{kEmpty, 0};
    m_holeCount = holeCards.size();
    m_boardCount = boardCards.size();
}

void CHandEvaluator::sortCards()
{
    for (size_t i = 0; i < m_cardCount; ++i)
    {
        size_t best = i;
        for (size_t k = i + 1; k < m_cardCount; ++k)
            if (m_entries[k].card > m_entries[best].card)
                best = k;
        std::swap(m_entries[i], m_entries[best]);
    }
}

CHandCombination CHandEvaluator::bestHigh()
{
    CHandCombination direct(m_gameType, m_lowestCard);
    if (!m_exhaustiveOnly && directHigh(direct))
        return direct;
    const size_t target = direct.m_params->evaluationGameType(0) == 'B' ? 4 : 5;
    SSearch search{ESearch::High, target, direct, direct, nullptr};
    sortCards();
    m_first = true;
    visit(search, 0, 0, 0, 0);
    return search.result;
}

CHandCombination CHandEvaluator::bestLow()
{
    CHandCombination empty(m_gameType, m_lowestCard);
    const size_t target = hasLowHalfGame(m_gameType) ? 5 : 0;
    SSearch search{ESearch::Low, target, empty, empty, nullptr};
    sortCards();
    m_first = true;
    visit(search, 0, 0, 0, 0);
    return search.result;
}

std::vector<CHandCombination> CHandEvaluator::allOfKind(int32_t kind, bool allowIncomplete)
{
    m_kindFilter = kind;
    m_allowIncomplete = allowIncomplete;
    std::vector<CHandCombination> all;
    CHandCombination empty(m_gameType, m_lowestCard);
    const size_t target = empty.m_params->evaluationGameType(0) == 'B' ? 4 : 5;
    SSearch search{ESearch::AllOfKind, target, empty, empty, &all};
    sortCards();
    m_first = true;
    visit(search, 0, 0, 0, 0);
    return all;
}

void CHandEvaluator::visit(SSearch& search, uint64_t holeUsed, uint64_t boardUsed, size_t next, size_t depth)
{
    const bool holeDone = holeUsed >= m_maxHoleCards || holeUsed >= m_holeCount;
    const bool boardDone = boardUsed >= m_maxBoardCards || boardUsed >= m_boardCount;
    if (depth == search.target || (holeDone && boardDone))
    {
        candidate(search);
        return;
    }
    // Five places at most: a target above five never arises (4 or 5 or 0).
    if (next >= m_cardCount || depth >= search.current.m_cardCodes.size())
        return;
    for (size_t k = next; k < m_cardCount; ++k)
    {
        const SEntry& entry = m_entries[k];
        const bool hole = entry.source == 1;
        const bool board = entry.source == 2;
        if (hole && holeUsed == m_maxHoleCards)
            continue;
        if (board && boardUsed == m_maxBoardCards)
            continue;
        search.current.m_cardCodes[depth] = entry.card;
        visit(search, holeUsed + (hole ? 1 : 0), boardUsed + (board ? 1 : 0), k + 1, depth + 1);
        search.current.m_cardCodes[depth] = kEmpty;
    }
}

void CHandEvaluator::candidate(SSearch& search)
{
    CHandCombination copy = search.current;
    switch (search.mode)
    {
    case ESearch::High:
        copy.evaluateForHigh(m_kindFilter, m_allowIncomplete);
        if (m_first || copy.compare(search.result) > 0)
            search.result = copy;
        break;
    case ESearch::Low:
        copy.evaluateForLow();
        if (m_first || copy.compare(search.result) < 0)
            search.result = copy;
        break;
    case ESearch::AllOfKind:
        copy.evaluateForHigh(m_kindFilter, m_allowIncomplete);
        if (copy.m_kind == m_kindFilter)
            search.all->push_back(copy);
        break;
    }
    m_first = false;
}

// The best high hand of five to seven distinct real cards under the common
// rules (no lowball, no swapped kinds, no suit ties, a deck down to the
// deuce), when any five of them may be used: read straight from rank and
// suit masks. Among equal hands it takes, rank by rank, the highest suit,
// which is the candidate of the highest codes that the exhaustive search
// keeps, so the result is the same.
bool CHandEvaluator::directHigh(CHandCombination& result) const
{
    if (m_kindFilter != 0 || m_allowIncomplete || m_cardCount < 5 || m_cardCount > 7 ||
        m_holeCount > m_maxHoleCards || m_boardCount > m_maxBoardCards)
        return false;
    if (isLowballGame(m_gameType) || result.m_rules != 0 || result.m_suitTieBreak ||
        rankOf(result.m_lowestCard) != 0 || result.m_params->evaluationGameType(0) == 'B')
        return false;

    uint32_t suitRanks[4] = {0, 0, 0, 0};
    uint32_t rankSuits[13] = {0};
    uint32_t allRanks = 0;
    for (size_t i = 0; i < m_cardCount; ++i)
    {
        const int32_t card = m_entries[i].card;
        if (card < 0 || card > 51)
            return false;
        const uint32_t rankBit = 1u << rankOf(card);
        const uint32_t suitBit = 1u << suitOf(card);
        if (rankSuits[rankOf(card)] & suitBit)
            return false; // the same card twice: leave it to the search
        rankSuits[rankOf(card)] |= suitBit;
        suitRanks[suitOf(card)] |= rankBit;
        allRanks |= rankBit;
    }

    // The top rank of the highest five ranks in a row (the wheel's is the
    // five), or -1.
    auto straightRank = [](int32_t top, int i) { return top == 3 && i == 4 ? kAce : top - i; };

    CHandCombination::Cards codes{{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}};
    int filled = 0;
    uint32_t used = 0; // ranks already taken
    // The highest `count` codes of a rank.
    auto takeRank = [&](int32_t rank, int count)
    {
        for (int32_t suit = 3; suit >= 0 && count > 0; --suit)
            if (rankSuits[rank] & (1u << suit))
            {
                codes[filled++] = rank * 4 + suit;
                --count;
            }
        used |= 1u << rank;
    };
    // The highest codes of the ranks not yet taken, up to five cards.
    auto fillKickers = [&]()
    {
        for (int32_t rank = 12; rank >= 0 && filled < 5; --rank)
        {
            if (used & (1u << rank))
                continue;
            for (int32_t suit = 3; suit >= 0 && filled < 5; --suit)
                if (rankSuits[rank] & (1u << suit))
                    codes[filled++] = rank * 4 + suit;
        }
    };
    auto countOf = [&rankSuits](int32_t rank) { return __builtin_popcount(rankSuits[rank]); };
    auto highestWithCount = [&](int minimum, int32_t skip)
    {
        for (int32_t rank = 12; rank >= 0; --rank)
            if (rank != skip && countOf(rank) >= minimum)
                return rank;
        return -1;
    };

    int32_t flushSuit = -1;
    for (int32_t suit = 0; suit < 4; ++suit)
        if (__builtin_popcount(suitRanks[suit]) >= 5)
            flushSuit = suit;

    int32_t kind = 0;
    const int32_t quads = highestWithCount(4, -1);
    const int32_t trips = highestWithCount(3, -1);
    const int32_t pairWithTrips = trips >= 0 ? highestWithCount(2, trips) : -1;
    const int32_t straightFlushTop = flushSuit >= 0 ? straightTopOfMask(suitRanks[flushSuit]) : -1;
    if (straightFlushTop >= 0)
    {
        kind = straightFlushTop == kAce ? 9 : 8;
        for (int i = 0; i < 5; ++i)
            codes[filled++] = straightRank(straightFlushTop, i) * 4 + flushSuit;
    }
    else if (quads >= 0)
    {
        kind = 7;
        takeRank(quads, 4);
        fillKickers();
    }
    else if (trips >= 0 && pairWithTrips >= 0)
    {
        kind = 6;
        takeRank(trips, 3);
        takeRank(pairWithTrips, 2);
    }
    else if (flushSuit >= 0)
    {
        kind = 5;
        for (int32_t rank = 12; rank >= 0 && filled < 5; --rank)
            if (suitRanks[flushSuit] & (1u << rank))
                codes[filled++] = rank * 4 + flushSuit;
    }
    else if (straightTopOfMask(allRanks) >= 0)
    {
        kind = 4;
        const int32_t top = straightTopOfMask(allRanks);
        for (int i = 0; i < 5; ++i)
            takeRank(straightRank(top, i), 1);
    }
    else if (trips >= 0)
    {
        kind = 3;
        takeRank(trips, 3);
        fillKickers();
    }
    else
    {
        const int32_t pair = highestWithCount(2, -1);
        const int32_t secondPair = pair >= 0 ? highestWithCount(2, pair) : -1;
        if (pair >= 0 && secondPair >= 0)
        {
            kind = 2;
            takeRank(pair, 2);
            takeRank(secondPair, 2);
        }
        else if (pair >= 0)
        {
            kind = 1;
            takeRank(pair, 2);
        }
        fillKickers();
    }

    // Descending code order, as the search's candidates lie.
    for (int i = 1; i < 5; ++i)
        for (int k = i; k > 0 && codes[k] > codes[k - 1]; --k)
            std::swap(codes[k], codes[k - 1]);
    result.m_cardCodes = codes;
    result.m_kind = kind;
    result.m_isLow = false;
    return true;
}

} // namespace Zavez
