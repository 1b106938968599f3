#pragma once

// Brute-force reference rankings for the hand tests, written from the rules
// of each game family and sharing no code with the evaluator: every subset
// of cards is scored as a plain tuple and the best tuple wins.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace Zavez
{
namespace reference
{

using Cards = std::vector<int32_t>;
// Compared lexicographically; larger is better for high hands.
using Score = std::vector<int>;

inline int rankOf(int32_t card)
{
    return card / 4;
}
inline int suitOf(int32_t card)
{
    return card % 4;
}

// Ranks grouped by how often they occur: (count, rank) pairs, most frequent
// first, higher rank first among equals.
inline std::vector<std::pair<int, int>> groupsOf(const std::vector<int>& ranks)
{
    std::vector<std::pair<int, int>> groups;
    std::vector<int> sorted = ranks;
    std::sort(sorted.rbegin(), sorted.rend());
    for (size_t i = 0; i < sorted.size();)
    {
        size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        groups.push_back({static_cast<int>(j - i), sorted[i]});
        i = j;
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b)
                     { return a.first > b.first; });
    return groups;
}

// The high ranking of five cards: category 0 high card .. 8 straight
// flush, then the ranks that break ties. `aceLowStraight` lets A-2-3-4-5
// count as a straight (not in deuce-to-seven).
inline Score highScore(const Cards& hand, bool aceLowStraight = true)
{
    std::vector<int> ranks;
    for (int32_t card : hand)
        ranks.push_back(rankOf(card));
    const auto groups = groupsOf(ranks);
    bool flush = true;
    for (int32_t card : hand)
        flush = flush && suitOf(card) == suitOf(hand[0]);
    std::vector<int> distinct = ranks;
    std::sort(distinct.rbegin(), distinct.rend());
    int straightTop = -1;
    if (groups.size() == 5)
    {
        if (distinct[0] - distinct[4] == 4)
            straightTop = distinct[0];
        else if (aceLowStraight && distinct == std::vector<int>{12, 3, 2, 1, 0})
            straightTop = 3;
    }
    int category = 0;
    if (straightTop >= 0 && flush)
        category = 8;
    else if (groups[0].first == 4)
        category = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        category = 6;
    else if (flush)
        category = 5;
    else if (straightTop >= 0)
        category = 4;
    else if (groups[0].first == 3)
        category = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        category = 2;
    else if (groups[0].first == 2)
        category = 1;
    Score score = {category};
    if (straightTop >= 0 && (category == 8 || category == 4))
        score.push_back(straightTop);
    else
        for (const auto& group : groups)
            score.push_back(group.second);
    return score;
}

// Razz: aces low, straights and flushes ignored; smaller is better, so the
// score is negated into a "larger is better" tuple.
inline Score razzScore(const Cards& hand)
{
    std::vector<int> ranks;
    for (int32_t card : hand)
        ranks.push_back(rankOf(card) == 12 ? 0 : rankOf(card) + 1);
    const auto groups = groupsOf(ranks);
    int category = 0;
    if (groups[0].first == 4)
        category = 5;
    else if (groups[0].first == 3 && groups.size() > 1 && groups[1].first == 2)
        category = 4;
    else if (groups[0].first == 3)
        category = 3;
    else if (groups[0].first == 2 && groups.size() > 1 && groups[1].first == 2)
        category = 2;
    else if (groups[0].first == 2)
        category = 1;
    Score score = {-category};
    for (const auto& group : groups)
        score.push_back(-group.second);
    return score;
}

// Deuce-to-seven: the high ranking with aces only high, smaller is better.
inline Score deuceToSevenScore(const Cards& hand)
{
    Score score = highScore(hand, false);
    for (int& value : score)
        value = -value;
    return score;
}

// Ace-to-five low with the eight qualifier: five different ranks, none
// above an eight (ace low). An empty score means no qualifying low.
inline Score eightLowScore(const Cards& hand)
{
    std::vector<int> ranks;
    for (int32_t card : hand)
        ranks.push_back(rankOf(card) == 12 ? 0 : rankOf(card) + 1);
    std::sort(ranks.rbegin(), ranks.rend());
    if (std::adjacent_find(ranks.begin(), ranks.end()) != ranks.end() || ranks[0] > 7)
        return {};
    Score score;
    for (int rank : ranks)
        score.push_back(-rank);
    return score;
}

// Badugi of up to four cards: the largest set of different suits and
// ranks, then the lowest highest card (aces low).
inline Score badugiScore(const Cards& hand)
{
    Score best;
    const size_t n = hand.size();
    for (unsigned mask = 1; mask < (1u << n); ++mask)
    {
        std::vector<int> ranks;
        std::vector<int> suits;
        for (size_t i = 0; i < n; ++i)
            if (mask & (1u << i))
            {
                ranks.push_back(rankOf(hand[i]) == 12 ? 0 : rankOf(hand[i]) + 1);
                suits.push_back(suitOf(hand[i]));
            }
        std::vector<int> r = ranks, s = suits;
        std::sort(r.rbegin(), r.rend());
        std::sort(s.begin(), s.end());
        if (std::adjacent_find(r.begin(), r.end()) != r.end() ||
            std::adjacent_find(s.begin(), s.end()) != s.end())
            continue;
        Score score = {static_cast<int>(r.size())};
        for (int rank : r)
            score.push_back(-rank);
        best = std::max(best, score);
    }
    return best;
}

// Every subset of `size` cards using at most `maxHole` hole cards and at
// most `maxBoard` board cards (Omaha: exactly two and three).
inline void forEachHand(const Cards& hole, const Cards& board, size_t size, size_t maxHole, size_t maxBoard,
                        const std::function<void(const Cards&)>& visit)
{
    Cards all = hole;
    all.insert(all.end(), board.begin(), board.end());
    const size_t n = all.size();
    std::vector<bool> pick(n, false);
    std::fill(pick.begin(), pick.begin() + static_cast<std::ptrdiff_t>(std::min(size, n)), true);
    do
    {
        Cards hand;
        size_t holeUsed = 0, boardUsed = 0;
        for (size_t i = 0; i < n; ++i)
            if (pick[i])
            {
                hand.push_back(all[i]);
                (i < hole.size() ? holeUsed : boardUsed) += 1;
            }
        if (holeUsed <= maxHole && boardUsed <= maxBoard)
            visit(hand);
    } while (std::prev_permutation(pick.begin(), pick.end()));
}

// The best score among the subsets, and the hand that the evaluator's tie
// rule names: among equal scores, the one whose cards sorted highest code
// first are the greatest sequence.
struct SBest
{
    Score score;
    Cards hand; // highest code first
    bool found = false;
};

inline SBest bestOf(const Cards& hole, const Cards& board, size_t size, size_t maxHole, size_t maxBoard,
                    const std::function<Score(const Cards&)>& scoreOf)
{
    SBest best;
    forEachHand(hole, board, size, maxHole, maxBoard,
                [&](const Cards& hand)
                {
                    const Score score = scoreOf(hand);
                    if (score.empty())
                        return;
                    Cards sorted = hand;
                    std::sort(sorted.rbegin(), sorted.rend());
                    if (!best.found || score > best.score || (score == best.score && sorted > best.hand))
                    {
                        best.score = score;
                        best.hand = sorted;
                        best.found = true;
                    }
                });
    return best;
}

} // namespace reference
} // namespace Zavez
