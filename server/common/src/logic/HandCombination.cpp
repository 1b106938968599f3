#include "logic/HandCombination.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "HandRules.h"
#include "hol/base/Exception.h"

namespace Zavez
{

using hol::base::CStringUtf8;
using namespace handrules;

namespace
{

// Every combination of a game type holds the same rules (pot 'F', stakes 0),
// so they are built once per game type and shared: a combination stays a
// small value that copies without allocating, which the evaluator's search
// does for every candidate. An unknown game type is reported once, when its
// rules are first built.
const CGameParameters* sharedParameters(int32_t gameType)
{
    static std::atomic<const CGameParameters*> s_byType[256];
    const bool inTable = gameType >= 0 && gameType < 256;
    if (inTable)
        if (const CGameParameters* known = s_byType[gameType].load(std::memory_order_acquire))
            return known;
    static std::mutex s_mutex;
    static std::map<int32_t, std::unique_ptr<CGameParameters>> s_built;
    std::lock_guard<std::mutex> lock(s_mutex);
    std::unique_ptr<CGameParameters>& slot = s_built[gameType];
    if (!slot)
        slot.reset(new CGameParameters(gameType, 'F', 0, 0, 0));
    if (inTable)
        s_byType[gameType].store(slot.get(), std::memory_order_release);
    return slot.get();
}

// The deuce-to-seven table: ranks of the five places and the kind.
struct SDeuceToSevenRow
{
    int8_t ranks[5];
    int32_t kind;
};
// Ranks: 0 deuce, 1 three, 2 four, 3 five, 4 six, 5 seven, 6 eight, 7 nine.
const SDeuceToSevenRow kDeuceToSeven[] = {
    {{5, 3, 2, 1, 0}, -111}, {{5, 4, 2, 1, 0}, -110}, {{5, 4, 3, 1, 0}, -109}, {{5, 4, 3, 2, 0}, -108},
    {{6, 3, 2, 1, 0}, -107}, {{6, 4, 2, 1, 0}, -106}, {{6, 4, 3, 1, 0}, -105}, {{6, 4, 3, 2, 0}, -104},
    {{6, 4, 3, 2, 1}, -103}, {{6, 5, 2, 1, 0}, -102}, {{6, 5, 3, 1, 0}, -101}, {{6, 5, 3, 2, 0}, -100},
    {{6, 5, 3, 2, 1}, -99},  {{6, 5, 4, 1, 0}, -98},  {{6, 5, 4, 2, 0}, -97},  {{6, 5, 4, 2, 1}, -96},
    {{6, 5, 4, 3, 0}, -95},  {{6, 5, 4, 3, 1}, -94},  {{7, 3, 2, 1, 0}, -93},
};

} // namespace

CHandCombination::CHandCombination(int32_t gameType) : CHandCombination(gameType, 0) {}

CHandCombination::CHandCombination(int32_t gameType, int32_t lowestCard)
    : m_params(sharedParameters(gameType)), m_lowestCard(lowestCard)
{
    applyDeckRules();
}

CHandCombination::CHandCombination(int32_t gameType, int32_t lowestCard, const std::vector<int32_t>& cards,
                                   bool high)
    : m_params(sharedParameters(gameType)), m_isLow(!high), m_lowestCard(lowestCard)
{
    applyDeckRules();
    setCards(cards, 0);
    if (high)
        evaluateForHigh(0, false);
    else
        evaluateForLow();
}

CHandCombination::CHandCombination(const CHandCombination& other, int32_t gameType)
    : CHandCombination(gameType, other.m_lowestCard, other.cardsOfHalf(), !other.m_isLow)
{
}

void CHandCombination::applyDeckRules()
{
    m_rules = 0;
    m_suitTieBreak = false;
    int32_t lowest = 0;
    switch (gameType())
    {
    case '6':
        m_rules = 1;
        lowest = 16;
        break;
    case 'K':
        m_rules = 1;
        m_suitTieBreak = true;
        lowest = 16;
        break;
    case 'Z':
        m_rules = 2;
        lowest = 16;
        break;
    case 'Q':
        m_rules = 2;
        lowest = 20;
        break;
    default:
        break;
    }
    if (m_lowestCard == 0)
        m_lowestCard = lowest;
}

int32_t CHandCombination::evaluatedGameType() const
{
    return m_params->evaluationGameType(m_isLow ? 1 : 0);
}

bool CHandCombination::aceLow() const
{
    return m_params->isAceLow(m_isLow);
}

void CHandCombination::setCards(const std::vector<int32_t>& cards, int32_t kind)
{
    const uint64_t highSize = m_params->evaluationGameType(0) == 'B' ? 4 : 5;
    const bool hasLowHalf = hasLowHalfGame(gameType());
    const uint64_t lowSize = hasLowHalf ? (m_params->evaluationGameType(1) == 'B' ? 4 : 5) : 0;
    if (cards.size() > (m_isLow ? lowSize : highSize))
    {
        CStringUtf8 text("Combination size must be not more than ");
        text += CStringUtf8::fromUInt64(highSize);
        if (!(hasLowHalf && highSize == lowSize))
        {
            text.append(" for high combination or ");
            text += CStringUtf8::fromUInt64(lowSize);
            text.append(" for low combination");
        }
        throw hol::base::ELogicError(text);
    }
    Cards sorted{{-1, -1, -1, -1, -1}};
    std::copy(cards.begin(), cards.end(), sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(cards.size()),
              std::greater<int32_t>());
    m_cardCodes = sorted;
    m_kind = kind;
}

std::vector<int32_t> CHandCombination::cardsOfHalf() const
{
    if (m_isLow && !hasLowHalfGame(gameType()))
        return {};
    const size_t count = evaluatedGameType() == 'B' ? 4 : 5;
    return std::vector<int32_t>(m_cardCodes.begin(),
                                m_cardCodes.begin() + static_cast<std::ptrdiff_t>(count));
}

// ---------------------------------------------------------------- queries

int32_t CHandCombination::countRank(int32_t rank) const
{
    int32_t count = 0;
    for (int32_t card : m_cardCodes)
        if (card != kEmpty && rankOf(card) == rank)
            ++count;
    return count;
}

bool CHandCombination::isStraight(bool allowIncomplete) const
{
    const Cards& c = m_cardCodes;
    const int32_t r = rankOf(c[0]);
    auto hasRank = [&c](int place, int32_t rank) { return c[place] != kEmpty && rankOf(c[place]) == rank; };
    auto hasRankOrOpen = [&](int place, int32_t rank)
    { return hasRank(place, rank) || (c[place] == kEmpty && allowIncomplete); };
    if (c[0] != kEmpty && hasRank(1, r - 1) && hasRank(2, r - 2) && hasRankOrOpen(3, r - 3) &&
        hasRankOrOpen(4, r - 4))
        return true;
    if (c[0] == kEmpty || r != kAce || m_params->isDeuceToSevenLow(m_isLow))
        return false;
    if (hasRank(1, 3) && hasRank(2, 2) && hasRank(3, 1) && hasRank(4, 0))
        return true;
    const int32_t lowest = rankOf(m_lowestCard);
    if (hasRank(1, lowest + 3) && hasRank(2, lowest + 2) && hasRank(3, lowest + 1) && hasRank(4, lowest))
        return true;
    return hasRank(1, 1) && hasRank(2, 0) && c[3] == kEmpty && c[4] == kEmpty && allowIncomplete;
}

bool CHandCombination::isFlush(bool allowIncomplete) const
{
    const Cards& c = m_cardCodes;
    if (c[4] == kEmpty)
        return false;
    const int32_t suit = suitOf(c[0]);
    return suitOf(c[1]) == suit && suitOf(c[2]) == suit && suitOf(c[4]) == suit &&
           (suitOf(c[3]) == suit || (c[3] == kEmpty && allowIncomplete));
}

bool CHandCombination::isStraightFlush(bool allowIncomplete) const
{
    return canMakeStraightOrFlush() && isStraight(allowIncomplete) && isFlush(allowIncomplete);
}

bool CHandCombination::isRoyalFlush(bool allowIncomplete) const
{
    return isStraightFlush(allowIncomplete) && rankOf(m_cardCodes[1]) == kKing &&
           rankOf(m_cardCodes[0]) == kAce && m_cardCodes[0] != kEmpty && m_cardCodes[1] != kEmpty;
}

bool CHandCombination::isAceHighStraight(bool allowIncomplete) const
{
    return isStraight(allowIncomplete) && m_cardCodes[0] != kEmpty && rankOf(m_cardCodes[0]) == kAce &&
           m_cardCodes[1] != kEmpty && rankOf(m_cardCodes[1]) == kKing;
}

bool CHandCombination::isFourOfAKind() const
{
    return m_cardCodes[2] != kEmpty && countRank(rankOf(m_cardCodes[2])) == 4;
}

bool CHandCombination::isThreeOfAKind() const
{
    return m_cardCodes[2] != kEmpty && countRank(rankOf(m_cardCodes[2])) == 3;
}

bool CHandCombination::isFullHouse() const
{
    return isThreeOfAKind() && isTwoPair();
}

bool CHandCombination::isTwoPair() const
{
    return secondPairIndex() >= 0;
}

bool CHandCombination::isPair() const
{
    return firstPairIndex() >= 0;
}

bool CHandCombination::canMakeStraightOrFlush() const
{
    const int32_t type = evaluatedGameType();
    return type != 'R' && type != 'B';
}

bool CHandCombination::canMakePairs() const
{
    return evaluatedGameType() != 'B';
}

int32_t CHandCombination::firstPairIndex() const
{
    for (int i = 0; i < 4; ++i)
        if (sameRank(m_cardCodes[i], m_cardCodes[i + 1]))
            return i;
    return -1;
}

int32_t CHandCombination::secondPairIndex() const
{
    const int32_t first = firstPairIndex();
    if (first < 0)
        return -1;
    for (int j = first + 2; j <= first + 3 && j <= 3; ++j)
        if (sameRank(m_cardCodes[j], m_cardCodes[j + 1]))
            return j;
    return -1;
}

// ---------------------------------------------------------------- classification

bool CHandCombination::classifyHigh(int32_t kindFilter, bool allowIncomplete)
{
    auto tries = [kindFilter](int32_t kind) { return kindFilter == 0 || kindFilter == kind; };
    const bool straightsAndFlushes = canMakeStraightOrFlush();
    const bool pairs = canMakePairs();
    const Cards& c = m_cardCodes;
    if (tries(9) && straightsAndFlushes && isStraight(allowIncomplete) && isFlush(allowIncomplete) &&
        c[1] != kEmpty && rankOf(c[1]) == kKing && rankOf(c[0]) == kAce)
        return m_kind = 9, true;
    if (tries(8) && straightsAndFlushes && isStraight(allowIncomplete) && isFlush(allowIncomplete))
        return m_kind = 8, true;
    if (tries(7) && pairs && isFourOfAKind())
        return m_kind = 7, true;
    if (tries(6) && pairs && isFullHouse())
        return m_kind = 6, true;
    if (tries(5) && straightsAndFlushes && isFlush(allowIncomplete))
        return m_kind = 5, true;
    if (tries(4) && straightsAndFlushes && isStraight(allowIncomplete))
        return m_kind = 4, true;
    if (tries(3) && pairs && isThreeOfAKind())
        return m_kind = 3, true;
    if (tries(2) && pairs && isTwoPair())
        return m_kind = 2, true;
    if (tries(1) && pairs && isPair())
        return m_kind = 1, true;
    return false;
}

void CHandCombination::evaluateForHigh(int32_t kindFilter, bool allowIncomplete)
{
    m_kind = 0;
    m_isLow = false;
    if (classifyHigh(kindFilter, allowIncomplete))
        return;
    if (!isLowballGame(gameType()))
        return;
    const int32_t type = evaluatedGameType();
    switch (type)
    {
    case 'B':
        evaluateBadugi();
        break;
    case 'D':
    case '^':
        applyDeuceToSevenTable();
        break;
    case 'R':
        applyRazzWheel();
        break;
    default:
        throw hol::base::ELogicError(
            CStringUtf8("evaluateForHigh( ) - invalid game type %1").arg(CStringUtf8::fromInt32(type)));
    }
}

void CHandCombination::applyRazzWheel()
{
    if (m_kind != 0)
        return;
    const Cards& c = m_cardCodes;
    int32_t rank = rankOf(c[0]);
    if (c[0] != kEmpty && rank == kAce)
    {
        if (!aceLow())
            return;
        rank = rankOf(c[1]);
    }
    if (rank == 3)
        m_kind = -79;
}

void CHandCombination::applyDeuceToSevenTable()
{
    if (m_kind != 0)
        return;
    for (const SDeuceToSevenRow& row : kDeuceToSeven)
    {
        bool match = true;
        for (int i = 0; i < 5 && match; ++i)
            match = m_cardCodes[i] != kEmpty && rankOf(m_cardCodes[i]) == row.ranks[i];
        if (match)
        {
            m_kind = row.kind;
            return;
        }
    }
}

void CHandCombination::evaluateBadugi()
{
    m_kind = 0;
    const bool acesLow = aceLow();
    // At most four cards; each card splits a group at most twice, so at most
    // 3^4 groups of at most four cards.
    struct SGroup
    {
        int32_t cards[4];
        int count = 0;
    };
    int32_t order[4];
    int orderCount = 0;
    for (int i = 0; i < 4; ++i)
        if (m_cardCodes[i] != kEmpty && !(acesLow && rankOf(m_cardCodes[i]) == kAce))
            order[orderCount++] = m_cardCodes[i];
    if (acesLow)
        for (int i = 0; i < 4; ++i)
            if (m_cardCodes[i] != kEmpty && rankOf(m_cardCodes[i]) == kAce)
                order[orderCount++] = m_cardCodes[i];

    SGroup groups[81];
    int groupCount = 1;
    for (int n = 0; n < orderCount; ++n)
    {
        const int32_t card = order[n];
        for (int g = 0; g < groupCount; ++g)
        {
            SGroup& group = groups[g];
            int conflict = -1;
            if (group.count == 0)
            {
                group.cards[group.count++] = card;
                continue;
            }
            if (sameRank(card, group.cards[group.count - 1]))
                conflict = group.count - 1;
            else
                for (int k = group.count - 1; k >= 0 && conflict < 0; --k)
                    if (suitOf(group.cards[k]) == suitOf(card))
                        conflict = k;
            if (conflict < 0)
            {
                group.cards[group.count++] = card;
                continue;
            }
            SGroup copy;
            for (int k = 0; k < group.count; ++k)
                if (k != conflict)
                    copy.cards[copy.count++] = group.cards[k];
            if (groupCount < 81)
                groups[groupCount++] = copy;
        }
    }

    auto valueOfGroup = [](const SGroup& group) { return group.count == 0 ? 0 : -85 - group.count; };
    auto lowRank = [acesLow](int32_t card)
    {
        const int32_t rank = rankOf(card);
        return acesLow && rank == kAce ? -1 : rank;
    };
    int best = -1;
    for (int g = 0; g < groupCount; ++g)
    {
        const int32_t value = valueOfGroup(groups[g]);
        if (value < m_kind)
        {
            best = g;
            m_kind = value;
        }
        else if (best >= 0 && groups[g].count != 0 && value == m_kind)
        {
            for (int k = 0; k < groups[g].count; ++k)
            {
                const int32_t mine = lowRank(groups[g].cards[k]);
                const int32_t theirs = lowRank(groups[best].cards[k]);
                if (mine != theirs)
                {
                    if (mine < theirs)
                        best = g;
                    break;
                }
            }
        }
    }
    m_cardCodes.fill(kEmpty);
    if (best >= 0)
        std::copy(groups[best].cards, groups[best].cards + groups[best].count, m_cardCodes.begin());
}

void CHandCombination::evaluateForLow()
{
    m_isLow = true;
    const int32_t type = gameType();
    if (isLowballGame(type))
    {
        const int32_t lowType = m_params->evaluationGameType(1);
        if (lowType == type)
        {
            m_kind = 0;
            return;
        }
        // The second half of a split game plays by its own game's rules.
        const CGameParameters* own = m_params;
        m_params = sharedParameters(lowType);
        try
        {
            evaluateForHigh(0, false);
        }
        catch (...)
        {
            m_params = own;
            m_isLow = true;
            throw;
        }
        m_params = own;
        m_isLow = true;
        return;
    }
    m_kind = 0;
    if (isPair())
        return;
    const Cards& c = m_cardCodes;
    const int32_t top = c[0] != kEmpty && rankOf(c[0]) == kAce ? rankOf(c[1]) : rankOf(c[0]);
    switch (top)
    {
    case 6:
        m_kind = -1;
        break;
    case 5:
        m_kind = -2;
        break;
    case 4:
        m_kind = -3;
        break;
    case 3:
        m_kind = -4;
        break;
    default:
        break;
    }
}

} // namespace Zavez
