#include "logic/RummyMelds.h"

#include <algorithm>
#include <atomic>

#include "HandRules.h"
#include "hol/base/logging/Logger.h"

namespace Zavez
{

namespace
{
constexpr int32_t kJokerRank = 13;
constexpr int32_t kAceRank = 12;
constexpr int32_t kLastCard = 55;
constexpr size_t kMinGroup = 3;
constexpr size_t kMaxSet = 5;

// Points by rank: 2 to 10 their value, J to A 10, the printed joker 0.
constexpr int32_t kCardPoints[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 0};

bool isKnownCard(int32_t card)
{
    return card >= 0 && card <= kLastCard;
}

using handrules::rankOf;
using handrules::suitOf;

// The card's points; a hidden or unknown card (a peer's bad data, or a card
// the client cannot see) has none, and the first one is logged.
int32_t cardPoints(int32_t card)
{
    if (isKnownCard(card))
        return kCardPoints[rankOf(card)];
    static std::atomic<bool> s_reported{false};
    if (!s_reported.exchange(true))
    {
        static hol::base::logging::CLogger s_log("Zavez.Rummy");
        hol::base::CStringUtf8 message("rummy hand points: card ");
        message += hol::base::CStringUtf8::fromInt32(card);
        message.append(" is hidden or unknown and scores nothing");
        HOL_LOG_WARN(s_log, message);
    }
    return 0;
}

bool sameSuit(const std::vector<int32_t>& cards)
{
    return std::all_of(cards.begin(), cards.end(),
                       [&](int32_t card) { return suitOf(card) == suitOf(cards.front()); });
}

std::vector<int32_t> sortedKeys(const std::vector<int32_t>& cards, bool aceLow)
{
    std::vector<int32_t> keys;
    keys.reserve(cards.size());
    for (const int32_t card : cards)
        keys.push_back(rummyRankKey(card, aceLow));
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Whether the cards, sorted, run without a gap once up to `jokers` virtual
// cards fill the gaps between them.
bool runsWithJokers(const std::vector<int32_t>& cards, size_t jokers, bool aceLow)
{
    const std::vector<int32_t> keys = sortedKeys(cards, aceLow);
    int32_t previous = keys.front();
    for (size_t i = 1; i < keys.size(); ++i)
    {
        while (keys[i] != previous + 1)
        {
            if (jokers == 0)
                return false;
            --jokers;
            ++previous;
        }
        previous = keys[i];
    }
    return true;
}
} // namespace

bool isWildCard(int32_t card, int32_t wildJoker)
{
    if (!isKnownCard(card) || !isKnownCard(wildJoker))
        return false;
    const int32_t wildRank = rankOf(wildJoker);
    return rankOf(card) == wildRank || (rankOf(card) == kAceRank && wildRank == kJokerRank);
}

bool isJokerOrWildCard(int32_t card, int32_t wildJoker)
{
    return (isKnownCard(card) && rankOf(card) == kJokerRank) || isWildCard(card, wildJoker);
}

int32_t rummyRankKey(int32_t card, bool aceLow)
{
    return aceLow && rankOf(card) == kAceRank ? -1 : rankOf(card);
}

int32_t classifyRummyGroup(const std::vector<int32_t>& cards, int32_t wildJoker)
{
    if (cards.size() < kMinGroup || !std::all_of(cards.begin(), cards.end(), isKnownCard))
        return rgNotAMeld;
    size_t jokers = 0;
    std::vector<int32_t> naturals;
    // Every card but the printed jokers: the wild cards at face value.
    std::vector<int32_t> candidates;
    for (const int32_t card : cards)
    {
        if (isJokerOrWildCard(card, wildJoker))
            ++jokers;
        else
            naturals.push_back(card);
        if (rankOf(card) != kJokerRank)
            candidates.push_back(card);
    }

    if (candidates.size() == cards.size() && sameSuit(candidates) &&
        (runsWithJokers(candidates, 0, false) || runsWithJokers(candidates, 0, true)))
        return rgPureSequence;

    if (!naturals.empty() && sameSuit(naturals) &&
        (runsWithJokers(naturals, jokers, false) || runsWithJokers(naturals, jokers, true)))
        return rgSequenceWithJokers;

    if (cards.size() > kMaxSet)
        return rgNotAMeld;
    for (size_t i = 0; i < naturals.size(); ++i)
    {
        if (rankOf(naturals[i]) != rankOf(naturals.front()))
            return rgNotAMeld;
        for (size_t j = 0; j < i; ++j)
            if (suitOf(naturals[j]) == suitOf(naturals[i]))
                return rgNotAMeld;
    }
    return rgSet;
}

int32_t rummyHandPoints(const CCardsSet& hand, int32_t wildJoker)
{
    std::vector<int32_t> groupPoints;
    std::vector<int32_t> groupKinds;
    size_t pure = 0;
    size_t sequences = 0;
    for (uint64_t g = 0; g < hand.groupsCount(); ++g)
    {
        const std::vector<int32_t> cards = hand.groupCards(static_cast<int32_t>(g));
        int32_t points = 0;
        for (const int32_t card : cards)
            if (!isJokerOrWildCard(card, wildJoker))
                points += cardPoints(card);
        const int32_t kind = classifyRummyGroup(cards, wildJoker);
        pure += kind == rgPureSequence ? 1 : 0;
        sequences += kind == rgPureSequence || kind == rgSequenceWithJokers ? 1 : 0;
        groupPoints.push_back(points);
        groupKinds.push_back(kind);
    }

    int64_t total = 0;
    for (size_t g = 0; g < groupPoints.size(); ++g)
    {
        const int32_t kind = groupKinds[g];
        const bool counts = pure == 0 || (sequences >= 2 ? kind == rgNotAMeld : kind != rgPureSequence);
        if (counts)
            total += groupPoints[g];
    }
    return static_cast<int32_t>(std::min<int64_t>(total, kMaxRummyHandPoints));
}

} // namespace Zavez
