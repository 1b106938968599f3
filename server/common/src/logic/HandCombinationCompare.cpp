#include <algorithm>

#include "HandRules.h"
#include "hol/base/Exception.h"
#include "logic/HandCombination.h"

namespace Zavez
{

using hol::base::CStringUtf8;
using namespace handrules;

namespace
{

int32_t sign(int32_t value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Turkish suit order: clubs, diamonds, spades, hearts.
int32_t turkishSuitValue(int32_t card)
{
    static const int32_t kValues[4] = {0, 1, 3, 2};
    return kValues[suitOf(card)];
}

// The highest Turkish suit value among the filled places; -1 for none.
int32_t bestSuit(const CHandCombination::Cards& cards, const int* places, int count)
{
    int32_t best = -1;
    for (int i = 0; i < count; ++i)
        if (cards[places[i]] != kEmpty)
            best = std::max(best, turkishSuitValue(cards[places[i]]));
    return best;
}

// Rules 1 swap three of a kind with a straight and a flush with a full
// house; rules 2 only the flush and the full house.
bool swapsKinds(uint32_t rules, int32_t a, int32_t b)
{
    const int32_t low = std::min(a, b);
    const int32_t high = std::max(a, b);
    if (low == 5 && high == 6)
        return rules == 1 || rules == 2;
    if (low == 3 && high == 4)
        return rules == 1;
    return false;
}

} // namespace

int32_t CHandCombination::valueOf(int32_t card) const
{
    if (card == kEmpty)
        return -1;
    const int32_t rank = rankOf(card);
    return rank == kAce && aceLow() ? -2 : rank;
}

std::array<int32_t, 5> CHandCombination::lowKey() const
{
    std::array<int32_t, 5> key{};
    const bool aceFirst = m_cardCodes[0] != kEmpty && rankOf(m_cardCodes[0]) == kAce && aceLow();
    for (int i = 0; i < 5; ++i)
    {
        if (aceFirst)
            key[i] = i < 4 ? rankOf(m_cardCodes[i + 1]) + 1 : 0;
        else
            key[i] = rankOf(m_cardCodes[i]) + 1;
    }
    return key;
}

int32_t CHandCombination::lowCompare(const CHandCombination& other) const
{
    const std::array<int32_t, 5> mine = lowKey();
    const std::array<int32_t, 5> theirs = other.lowKey();
    for (int i = 0; i < 5; ++i)
        if (mine[i] != theirs[i])
            return mine[i] - theirs[i];
    return 0;
}

int32_t CHandCombination::rankSequenceCompare(const CHandCombination& other) const
{
    for (int i = 0; i < 5; ++i)
    {
        const int32_t mine = rankOf(m_cardCodes[i]);
        const int32_t theirs = rankOf(other.m_cardCodes[i]);
        if (mine != theirs)
            return mine - theirs;
    }
    return 0;
}

int32_t CHandCombination::tieBreakRanks(const CHandCombination& other) const
{
    return aceLow() ? lowCompare(other) : rankSequenceCompare(other);
}

int32_t CHandCombination::highCardCompare(const CHandCombination& other) const
{
    return tieBreakRanks(other);
}

int32_t CHandCombination::straightTop() const
{
    // The top card is measured with this side's cards and the rules of the
    // combination that compares (both sides share one game type).
    const Cards& c = m_cardCodes;
    if (c[0] != kEmpty && rankOf(c[0]) == kAce && !m_params->isDeuceToSevenLow(m_isLow))
    {
        const int32_t lowest = rankOf(m_lowestCard);
        if ((c[4] != kEmpty && rankOf(c[4]) == lowest) ||
            (c[4] == kEmpty && c[2] != kEmpty && rankOf(c[2]) == lowest))
            return rankOf(c[1]);
    }
    return rankOf(c[0]);
}

int32_t CHandCombination::compare(const CHandCombination& other) const
{
    if (gameType() != other.gameType())
        throw hol::base::ELogicError(
            CStringUtf8("Cannot compare combinations of different game types: %1 and %2")
                .arg(CStringUtf8::fromInt32(gameType()), CStringUtf8::fromInt32(other.gameType())));
    if (m_rules != other.m_rules)
        throw hol::base::ELogicError(
            CStringUtf8("Cannot compare combinations with different evaluate rules: %1 and %2")
                .arg(CStringUtf8::fromUInt32(m_rules), CStringUtf8::fromUInt32(other.m_rules)));
    const bool mineEmpty = isEmpty();
    const bool theirsEmpty = other.isEmpty();
    if (mineEmpty && theirsEmpty)
        return 0;
    if (mineEmpty)
        return other.m_isLow ? 1 : -1;
    if (theirsEmpty)
        return m_isLow ? -1 : 1;

    int32_t direction = 1;
    const bool lowball = isLowballGame(gameType());
    if (lowball)
        direction = m_isLow ? 1 : -1;
    if (m_kind != other.m_kind)
    {
        const int32_t d = swapsKinds(m_rules, m_kind, other.m_kind) ? -direction : direction;
        return sign(m_kind - other.m_kind) * d;
    }
    if (lowball)
    {
        if (m_kind == -79 || m_kind == -111)
            return 0;
        if (evaluatedGameType() == 'B')
        {
            for (int i = 0; i < 4; ++i)
            {
                if (m_cardCodes[i] == kEmpty)
                    return 0;
                const int32_t mine = valueOf(m_cardCodes[i]);
                const int32_t theirs = valueOf(other.m_cardCodes[i]);
                if (mine != theirs)
                    return sign(mine - theirs) * direction;
            }
            return 0;
        }
        if (m_kind <= 0)
            return sign(lowCompare(other)) * direction;
    }
    return compareEqualKinds(other, direction);
}

int32_t CHandCombination::compareEqualKinds(const CHandCombination& other, int32_t direction) const
{
    int32_t result = 0;
    const bool acesLow = aceLow();
    auto rankValue = [this](int32_t rank) { return rank == kAce && aceLow() ? -2 : rank; };
    const Cards& a = m_cardCodes;
    const Cards& b = other.m_cardCodes;
    switch (m_kind)
    {
    case -4:
    case -3:
    case -2:
    case -1:
        result = lowCompare(other);
        break;
    case 0:
    case 5:
    case 9:
        result = acesLow ? lowCompare(other) : rankSequenceCompare(other);
        break;
    case 1:
        result = rankValue(firstPairRank()) - rankValue(other.firstPairRank());
        if (result == 0)
            result = tieBreakRanks(other);
        break;
    case 2:
    {
        auto pairs = [&rankValue](const CHandCombination& side, int32_t& higher, int32_t& lower)
        {
            const int32_t first = rankValue(side.firstPairRank());
            const int32_t second = rankValue(side.secondPairRank());
            if (first == -2)
            {
                higher = second;
                lower = first;
            }
            else
            {
                higher = first;
                lower = second;
            }
        };
        int32_t mineHigh = 0, mineLow = 0, theirsHigh = 0, theirsLow = 0;
        pairs(*this, mineHigh, mineLow);
        pairs(other, theirsHigh, theirsLow);
        result = mineHigh - theirsHigh;
        if (result == 0)
            result = mineLow - theirsLow;
        if (result == 0)
            result = tieBreakRanks(other);
        break;
    }
    case 3:
        result = valueOf(a[2]) - valueOf(b[2]);
        if (result == 0)
            result = tieBreakRanks(other);
        break;
    case 7:
        result = valueOf(a[1]) - valueOf(b[1]);
        if (result == 0)
            result = tieBreakRanks(other);
        break;
    case 6:
    {
        auto pairCard = [](const Cards& c) { return sameRank(c[0], c[2]) ? c[3] : c[0]; };
        result = valueOf(a[2]) - valueOf(b[2]);
        if (result == 0)
            result = valueOf(pairCard(a)) - valueOf(pairCard(b));
        break;
    }
    case 4:
    case 8:
    {
        CHandCombination theirs = other;
        theirs.m_params = m_params;
        theirs.m_isLow = m_isLow;
        theirs.m_lowestCard = m_lowestCard;
        result = straightTop() - theirs.straightTop();
        break;
    }
    default:
        break;
    }
    if (result == 0 && m_suitTieBreak)
        result = suitTieBreak(other);
    return sign(result) * direction;
}

int32_t CHandCombination::firstPairRank() const
{
    const int32_t index = firstPairIndex();
    return index < 0 ? -1 : rankOf(m_cardCodes[index]);
}

int32_t CHandCombination::secondPairRank() const
{
    const int32_t index = secondPairIndex();
    return index < 0 ? -1 : rankOf(m_cardCodes[index]);
}

int32_t CHandCombination::tripsRank() const
{
    for (int i = 0; i < 3; ++i)
        if (sameRank(m_cardCodes[i], m_cardCodes[i + 1]) && sameRank(m_cardCodes[i + 1], m_cardCodes[i + 2]))
            return rankOf(m_cardCodes[i]);
    return -1;
}

namespace
{
int32_t kickerRank(const CHandCombination::Cards& c, int wanted)
{
    int found = 0;
    for (int i = 0; i < 5; ++i)
    {
        if (c[i] == kEmpty)
            continue;
        const bool left = i > 0 && sameRank(c[i - 1], c[i]);
        const bool right = i < 4 && sameRank(c[i], c[i + 1]);
        if (!left && !right && ++found == wanted)
            return rankOf(c[i]);
    }
    return -1;
}
} // namespace

int32_t CHandCombination::kicker1() const
{
    return kickerRank(m_cardCodes, 1);
}

int32_t CHandCombination::kicker2() const
{
    return kickerRank(m_cardCodes, 2);
}

int32_t CHandCombination::kicker3() const
{
    return kickerRank(m_cardCodes, 3);
}

int32_t CHandCombination::suitTieBreak(const CHandCombination& other) const
{
    if (m_kind != other.m_kind)
        throw hol::base::ELogicError("Same combination exepected");
    const Cards& a = m_cardCodes;
    const Cards& b = other.m_cardCodes;
    auto compareSuits = [&a, &b](const int* places, int count)
    { return sign(bestSuit(a, places, count) - bestSuit(b, places, count)); };
    int32_t result = 0;
    switch (m_kind)
    {
    case 1:
    {
        const int32_t p = firstPairIndex();
        if (p < 0)
            throw hol::base::ELogicError("Wrong card index");
        const int places[2] = {p, p + 1};
        result = compareSuits(places, 2);
        break;
    }
    case 2:
    {
        const int32_t first = firstPairIndex();
        const int32_t second = secondPairIndex();
        if (first < 0 || second < 0)
            throw hol::base::ELogicError("Wrong card index");
        const bool firstHigher = rankOf(a[first]) >= rankOf(a[second]);
        const int higher[2] = {firstHigher ? first : second, (firstHigher ? first : second) + 1};
        const int lower[2] = {firstHigher ? second : first, (firstHigher ? second : first) + 1};
        result = compareSuits(higher, 2);
        if (result == 0)
            result = compareSuits(lower, 2);
        break;
    }
    case 3:
    case 7:
    {
        int places[5];
        int count = 0;
        for (int i = 0; i < 5; ++i)
            if (sameRank(a[i], a[2]))
                places[count++] = i;
        result = compareSuits(places, count);
        break;
    }
    case 6:
    {
        const bool tripsFirst = sameRank(a[0], a[2]);
        const int trips[3] = {tripsFirst ? 0 : 2, tripsFirst ? 1 : 3, tripsFirst ? 2 : 4};
        const int pair[2] = {tripsFirst ? 3 : 0, tripsFirst ? 4 : 1};
        result = compareSuits(trips, 3);
        if (result == 0)
            result = compareSuits(pair, 2);
        break;
    }
    default:
        break;
    }
    for (int i = 0; i < 5 && result == 0; ++i)
    {
        if (a[i] == kEmpty || b[i] == kEmpty)
            break;
        result = sign(turkishSuitValue(a[i]) - turkishSuitValue(b[i]));
    }
    return result;
}

int32_t CHandCombination::compareBestSuits(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    auto best = [](const std::vector<int32_t>& cards)
    {
        int32_t value = -1;
        for (int32_t card : cards)
            value = std::max(value, turkishSuitValue(card));
        return value;
    };
    return sign(best(a) - best(b));
}

} // namespace Zavez
