#include "cards/CardsSet.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "hol/base/Exception.h"
#include "serializer/InStream.h"
#include "serializer/OutStream.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{

// What one count byte of the wire form can carry.
constexpr size_t kMaxWireCount = 255;

// a + b without wrapping: group sizes set by code may be arbitrary.
uint64_t addClamped(uint64_t a, uint64_t b)
{
    return b > UINT64_MAX - a ? UINT64_MAX : a + b;
}

uint64_t sumOf(const std::vector<uint64_t>& sizes, size_t count)
{
    uint64_t total = 0;
    for (size_t i = 0; i < count && i < sizes.size(); ++i)
        total = addClamped(total, sizes[i]);
    return total;
}

const char* const kRankSymbols[] = {"2", "3",  "4", "5", "6", "7", "8",
                                    "9", "10", "J", "Q", "K", "A", "Joker"};
const char* const kSuitSymbols[] = {"c", "d", "h", "s"};

} // namespace

CCardsSet& CCardsSet::setCards(const std::vector<int32_t>& cards)
{
    m_groups.clear();
    m_cards = cards;
    return *this;
}

void CCardsSet::clear()
{
    m_cards.clear();
    m_groups.clear();
}

void CCardsSet::resize(uint64_t count, int32_t card)
{
    m_cards.resize(static_cast<size_t>(count), card);
}

void CCardsSet::appendCards(const std::vector<int32_t>& cards)
{
    m_cards.insert(m_cards.end(), cards.begin(), cards.end());
}

void CCardsSet::insertCards(uint64_t position, uint64_t count, int32_t card)
{
    if (position > m_cards.size())
        throw std::out_of_range("CCardsSet::insertCards: position beyond the last card");
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(position), static_cast<size_t>(count), card);
    uint64_t runningEnd = 0;
    for (uint64_t& group : m_groups)
    {
        runningEnd = addClamped(runningEnd, group);
        if (runningEnd > position)
        {
            group = addClamped(group, count);
            return;
        }
    }
}

void CCardsSet::removeCard(uint64_t index)
{
    if (index >= m_cards.size())
        throw std::out_of_range("CCardsSet::removeCard: index beyond the last card");
    m_cards.erase(m_cards.begin() + static_cast<std::ptrdiff_t>(index));
    uint64_t runningEnd = 0;
    for (uint64_t& group : m_groups)
    {
        runningEnd = addClamped(runningEnd, group);
        if (runningEnd > index)
        {
            --group;
            return;
        }
    }
}

void CCardsSet::removeLastCard()
{
    if (m_cards.empty())
        throw hol::base::ELogicError("CCardsSet::removeLastCard: the set has no cards");
    m_cards.pop_back();
    if (cardsInGroupsTotalCount() <= m_cards.size())
        return;
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
    {
        if (*it > 0)
        {
            --*it;
            return;
        }
    }
}

bool CCardsSet::hasCard(int32_t card) const
{
    return std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end();
}

uint64_t CCardsSet::indexOf(int32_t card) const
{
    return static_cast<uint64_t>(std::find(m_cards.begin(), m_cards.end(), card) - m_cards.begin());
}

std::vector<int32_t> CCardsSet::knownCards() const
{
    std::vector<int32_t> known;
    for (int32_t card : m_cards)
        if (card != kHiddenCard)
            known.push_back(card);
    return known;
}

std::vector<int32_t> CCardsSet::hiddenCards() const
{
    return std::vector<int32_t>(static_cast<size_t>(std::count(m_cards.begin(), m_cards.end(), kHiddenCard)),
                                kHiddenCard);
}

std::vector<int32_t> CCardsSet::commonCards(const std::vector<int32_t>& cards) const
{
    std::vector<int32_t> common;
    for (int32_t card : m_cards)
        if (std::find(cards.begin(), cards.end(), card) != cards.end())
            common.push_back(card);
    return common;
}

uint64_t CCardsSet::cardsInGroupsTotalCount() const
{
    return sumOf(m_groups, m_groups.size());
}

std::vector<int32_t> CCardsSet::groupCards(int32_t index) const
{
    if (index < 0 || static_cast<uint64_t>(index) >= m_groups.size())
        return {};
    const uint64_t first = std::min<uint64_t>(sumOf(m_groups, static_cast<size_t>(index)), m_cards.size());
    const uint64_t last =
        std::min<uint64_t>(addClamped(first, m_groups[static_cast<size_t>(index)]), m_cards.size());
    return std::vector<int32_t>(m_cards.begin() + static_cast<std::ptrdiff_t>(first),
                                m_cards.begin() + static_cast<std::ptrdiff_t>(last));
}

void CCardsSet::setGroups(const std::vector<uint64_t>& groups)
{
    m_groupsType = FreeGroups;
    m_groups = groups;
}

void CCardsSet::setGroupSize(uint64_t index, uint64_t size)
{
    m_groupsType = FreeGroups;
    m_groups.at(static_cast<size_t>(index)) = size;
}

void CCardsSet::setGroupsType(int32_t type)
{
    m_groupsType = type;
    if (type == ChineseHands)
        m_groups.resize(3, 0);
    else if (type == NoGroups)
        m_groups.clear();
}

void CCardsSet::splitCardsToGroups(const std::vector<int32_t>& indexes)
{
    m_groupsType = FreeGroups;
    m_groups.assign(1, 0);
    std::vector<bool> taken(m_cards.size(), false);
    std::vector<int32_t> arranged;
    arranged.reserve(m_cards.size());
    for (size_t p = 0; p < indexes.size(); ++p)
    {
        const int32_t entry = indexes[p];
        if (entry < 0)
        {
            m_groups.push_back(0);
            continue;
        }
        if (static_cast<uint64_t>(entry) >= m_cards.size())
            throw hol::base::ELogicError(
                CStringUtf8("Card index [%1]=%2 is out of range %3")
                    .arg(static_cast<uint64_t>(p), entry, static_cast<uint64_t>(m_cards.size())));
        arranged.push_back(m_cards[static_cast<size_t>(entry)]);
        taken[static_cast<size_t>(entry)] = true;
        ++m_groups.back();
    }
    if (arranged.size() < m_cards.size())
    {
        if (m_groups.back() != 0)
            m_groups.push_back(0);
        for (size_t i = 0; i < m_cards.size(); ++i)
        {
            if (!taken[i])
            {
                arranged.push_back(m_cards[i]);
                ++m_groups.back();
            }
        }
    }
    m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), 0u), m_groups.end());
    if (arranged.size() != m_cards.size())
        throw hol::base::ELogicError("Cards sizes after split not equals");
    m_cards = std::move(arranged);
}

bool CCardsSet::hasChineseHandGroups() const
{
    return !m_groups.empty() && m_groups.size() <= 3 && cardsInGroupsTotalCount() > 0;
}

uint64_t CCardsSet::chineseHandCardsTotalCnt() const
{
    return sumOf(m_groups, 3);
}

uint64_t CCardsSet::chineseHandSize(int32_t hand) const
{
    if (hand < 0 || static_cast<uint64_t>(hand) >= m_groups.size())
        return 0;
    return m_groups[static_cast<size_t>(hand)];
}

void CCardsSet::checkHand(int32_t hand, const char* operation)
{
    if (hand < 0 || hand > 2)
        throw hol::base::ELogicError(CStringUtf8("%1: no Chinese hand %2").arg(operation, hand));
}

void CCardsSet::makeChineseGroups()
{
    m_groupsType = ChineseHands;
    m_groups.resize(3, 0);
}

void CCardsSet::setChineseHandSize(int32_t hand, uint64_t size)
{
    checkHand(hand, "setChineseHandSize");
    makeChineseGroups();
    m_groups[static_cast<size_t>(hand)] = size;
}

std::vector<int32_t> CCardsSet::cardsOutsideChineseHands() const
{
    const uint64_t first = std::min<uint64_t>(chineseHandCardsTotalCnt(), m_cards.size());
    return std::vector<int32_t>(m_cards.begin() + static_cast<std::ptrdiff_t>(first), m_cards.end());
}

void CCardsSet::moveCardToChineseHand(uint64_t cardIndex, int32_t hand)
{
    checkHand(hand, "moveCardToChineseHand");
    makeChineseGroups();
    const int32_t card = m_cards.at(static_cast<size_t>(cardIndex));
    removeCard(cardIndex);
    const uint64_t position =
        std::min<uint64_t>(sumOf(m_groups, static_cast<size_t>(hand) + 1), m_cards.size());
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(position), card);
    m_groups[static_cast<size_t>(hand)] = addClamped(m_groups[static_cast<size_t>(hand)], 1);
}

void CCardsSet::moveCardToRest(uint64_t cardIndex)
{
    makeChineseGroups();
    const int32_t card = m_cards.at(static_cast<size_t>(cardIndex));
    removeCard(cardIndex);
    m_cards.push_back(card);
}

void CCardsSet::moveHandCardToRest(uint64_t position, int32_t hand)
{
    checkHand(hand, "moveHandCardToRest");
    makeChineseGroups();
    moveCardToRest(addClamped(position, sumOf(m_groups, static_cast<size_t>(hand))));
}

void CCardsSet::splitCardsToChineseHands(const std::vector<uint64_t>& front,
                                         const std::vector<uint64_t>& middle,
                                         const std::vector<uint64_t>& back)
{
    // Cards are tracked by index, so hidden or repeated codes cannot be
    // mistaken for one another; an index that is out of range, repeated or
    // already in a hand leaves the set unchanged.
    const std::vector<uint64_t>* const added[3] = {&front, &middle, &back};
    const uint64_t count = m_cards.size();
    if (cardsInGroupsTotalCount() > count)
        throw hol::base::ELogicError("Cards sizes after split not equals");
    std::vector<bool> placed(static_cast<size_t>(count), false);
    std::vector<int32_t> arranged;
    arranged.reserve(static_cast<size_t>(count));
    uint64_t groupStart = 0;
    for (size_t hand = 0; hand < 3; ++hand)
    {
        const size_t handStart = arranged.size();
        if (hand < m_groups.size())
        {
            for (uint64_t i = groupStart; i < groupStart + m_groups[hand]; ++i)
            {
                placed[static_cast<size_t>(i)] = true;
                arranged.push_back(m_cards[static_cast<size_t>(i)]);
            }
            groupStart += m_groups[hand];
        }
        for (uint64_t index : *added[hand])
        {
            if (index >= count || placed[static_cast<size_t>(index)])
                throw hol::base::ELogicError("Cards sizes after split not equals");
            placed[static_cast<size_t>(index)] = true;
            arranged.push_back(m_cards[static_cast<size_t>(index)]);
        }
        std::sort(arranged.begin() + static_cast<std::ptrdiff_t>(handStart), arranged.end(),
                  std::greater<int32_t>());
    }
    for (size_t i = 0; i < placed.size(); ++i)
        if (!placed[i])
            arranged.push_back(m_cards[i]);
    makeChineseGroups();
    for (size_t hand = 0; hand < 3; ++hand)
        m_groups[hand] += added[hand]->size();
    m_cards = std::move(arranged);
}

void CCardsSet::write(COutStream& stream) const
{
    // One count byte each: a longer list would arrive cut short and shift
    // every field after it.
    if (m_cards.size() > kMaxWireCount || m_groups.size() > kMaxWireCount)
        throw hol::base::ELogicError("vector size too long");
    stream.writeByte(static_cast<int>(m_cards.size()));
    for (int32_t card : m_cards)
        stream.writeByte(card);
    stream.writeByte(static_cast<int>(m_groups.size()));
    for (uint64_t group : m_groups)
        stream.writeByte(static_cast<int>(group & 0xFF));
}

void CCardsSet::read(CInStream& stream)
{
    // Each count is checked against the bytes left before anything is
    // allocated; the set stays empty of what could not be read.
    auto readList = [&stream](auto& target, bool signedBytes)
    {
        target.clear();
        char byte = 0;
        stream.readByte(byte);
        if (stream.hasError())
            return false;
        const size_t count = static_cast<unsigned char>(byte);
        if (count > stream.remaining())
        {
            stream.setTruncated();
            return false;
        }
        target.reserve(count);
        for (size_t i = 0; i < count; ++i)
        {
            stream.readByte(byte);
            if (stream.hasError())
            {
                target.clear();
                return false;
            }
            using T = typename std::decay_t<decltype(target)>::value_type;
            target.push_back(signedBytes ? static_cast<T>(static_cast<signed char>(byte))
                                         : static_cast<T>(static_cast<unsigned char>(byte)));
        }
        return true;
    };
    m_groups.clear();
    if (!readList(m_cards, true))
        return;
    readList(m_groups, false);
}

uint64_t CCardsSet::size(uint32_t) const
{
    return serializedSize();
}

CStringUtf8 CCardsSet::toString(uint32_t) const
{
    CStringUtf8 text("CCardsSet( ");
    text += cardsSetAsStringNoNLS(*this);
    text.append(")");
    return text;
}

CStringUtf8 rankSymbol(int32_t rank)
{
    return rank >= 0 && rank <= 13 ? CStringUtf8(kRankSymbols[rank]) : CStringUtf8();
}

CStringUtf8 suitSymbol(int32_t suit)
{
    return suit >= 0 && suit <= 3 ? CStringUtf8(kSuitSymbols[suit]) : CStringUtf8();
}

CStringUtf8 cardToString(int32_t card, bool masked)
{
    if (card == kHiddenCard)
        return CStringUtf8("##");
    if (masked)
        return CStringUtf8("**");
    CStringUtf8 text;
    if (card >= 0 && card <= 55)
    {
        if ((card >> 2) == 13)
            return CStringUtf8("Joker");
        text.append(kRankSymbols[card >> 2]);
    }
    text.append(kSuitSymbols[card & 3]);
    return text;
}

CStringUtf8 cardsSetAsStringNoNLSCommon(const CCardsSet& set)
{
    CStringUtf8 text("{");
    bool first = true;
    for (int32_t card : set.cards())
    {
        if (!first)
            text.append(" ");
        first = false;
        text += cardToString(card, false);
    }
    if (set.hasChineseHandGroups())
    {
        text.append(" (f=");
        text += CStringUtf8::fromUInt64(set.chineseHandSize(0));
        text.append(" m=");
        text += CStringUtf8::fromUInt64(set.chineseHandSize(1));
        text.append(" b=");
        text += CStringUtf8::fromUInt64(set.chineseHandSize(2));
        text.append(")");
    }
    else if (set.groupsCount() != 0)
    {
        text.append(" (");
        for (uint64_t group : set.groups())
        {
            text += CStringUtf8::fromUInt64(group);
            text.append(" ");
        }
        text.append(")");
    }
    text.append("}");
    return text;
}

CStringUtf8 cardsSetAsStringNoNLS(const CCardsSet& set)
{
    return cardsSetAsStringNoNLSCommon(set);
}

CStringUtf8 cardsSetToString(const CCardsSet& set)
{
    return cardsSetAsStringNoNLSCommon(set);
}

CStringUtf8 cardsAsStringNoNLS(const std::vector<int32_t>& cards)
{
    CStringUtf8 text("{");
    for (size_t i = 0; i < cards.size(); ++i)
    {
        if (i != 0)
            text.append(" ");
        text += cardToString(cards[i], false);
    }
    text.append("}");
    return text;
}

CStringUtf8 cardsAsBracketString(const std::vector<int32_t>& cards)
{
    // Card texts contain no braces: only the frame changes.
    const CStringUtf8 braced = cardsAsStringNoNLS(cards);
    std::string text(braced.c_str(), static_cast<size_t>(braced.byteSize()));
    std::replace(text.begin(), text.end(), '{', '[');
    std::replace(text.begin(), text.end(), '}', ']');
    return CStringUtf8(text.c_str());
}

CStringUtf8 cardsToString(const std::vector<int32_t>& cards)
{
    CStringUtf8 text;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        if (i != 0)
            text.append(";");
        text += cardToString(cards[i], false);
    }
    return text;
}

CStringUtf8 cardsToDbString(const std::vector<int32_t>& cards)
{
    CStringUtf8 text;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        if (i != 0)
            text.append(";");
        text += CStringUtf8::fromInt32(cards[i]);
    }
    return text;
}

CStringUtf8 cardsSetToDbString(const CCardsSet& set)
{
    CStringUtf8 text = cardsToDbString(set.cards());
    for (uint64_t size : set.groups())
    {
        text.append("-");
        text += CStringUtf8::fromUInt64(size);
    }
    return text;
}

} // namespace Zavez
