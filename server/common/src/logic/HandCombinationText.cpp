#include <algorithm>

#include "HandRules.h"
#include "logic/CardUtils.h"
#include "logic/HandCombination.h"

namespace Zavez
{

using hol::base::CStringUtf8;
using namespace handrules;

namespace
{

struct SKindLetter
{
    int32_t kind;
    char letter;
};

const SKindLetter kKindLetters[] = {
    {9, 'A'},    {8, 'B'},    {7, 'C'},    {6, 'D'},    {5, 'E'},    {4, 'F'},    {3, 'G'},    {2, 'H'},
    {1, 'I'},    {0, 'J'},    {-1, 'K'},   {-2, 'L'},   {-3, 'M'},   {-4, 'N'},   {-79, '1'},  {-86, 'Z'},
    {-87, 'Y'},  {-88, 'X'},  {-89, 'W'},  {-111, 'P'}, {-110, '2'}, {-109, '3'}, {-108, '4'}, {-107, 'Q'},
    {-93, 'V'},  {-94, 'U'},  {-95, '&'},  {-96, '+'},  {-97, '#'},  {-98, '@'},  {-99, '9'},  {-100, 'T'},
    {-101, '8'}, {-102, 'S'}, {-103, 'R'}, {-104, '7'}, {-105, '6'}, {-106, '5'},
};

CStringUtf8 wordOf(int32_t card)
{
    return card == kEmpty ? CStringUtf8() : rankName(rankOf(card));
}

CStringUtf8 pluralOf(int32_t card)
{
    return card == kEmpty ? CStringUtf8() : rankNamePlural(rankOf(card));
}

bool isSpaceByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The parts of a combination text: the card list, the game type and the half.
struct SParsedText
{
    std::vector<int32_t> cards;
    int32_t gameType = 'H';
    bool low = false;
};

SParsedText parseText(const CStringUtf8& text)
{
    SParsedText parsed;
    const std::string all(text.begin(), text.end());
    std::string rest = all.substr(2);
    const size_t space = std::find_if(rest.begin(), rest.end(), isSpaceByte) - rest.begin();
    rest.resize(space);
    const size_t p = rest.find('.');
    if (p != std::string::npos)
    {
        if (p + 1 < rest.size())
        {
            parsed.gameType = static_cast<unsigned char>(rest[p + 1]);
            const size_t q = rest.find('.', p + 2);
            if (q != std::string::npos && q + 1 < rest.size())
                parsed.low = rest[q + 1] == 'L';
        }
        rest.resize(p);
    }
    // The cards are ASCII digits and separators; anything else ends the list.
    std::string numbers;
    for (char c : rest)
    {
        if (static_cast<unsigned char>(c) >= 0x80)
            break;
        numbers += c;
    }
    intsFromString(CStringUtf8(numbers.c_str()), parsed.cards);
    return parsed;
}

} // namespace

char CHandCombination::kindToLetter(int32_t kind)
{
    for (const SKindLetter& entry : kKindLetters)
        if (entry.kind == kind)
            return entry.letter;
    return '0';
}

int32_t CHandCombination::letterToKind(char letter)
{
    for (const SKindLetter& entry : kKindLetters)
        if (entry.letter == letter)
            return entry.kind;
    return 0;
}

bool CHandCombination::isCombinationText(const CStringUtf8& text)
{
    if (text.byteSize() < 6)
        return false;
    const char* bytes = text.begin();
    return bytes[1] == '.' && (bytes[0] == 'J' || letterToKind(bytes[0]) != 0);
}

CHandCombination CHandCombination::fromText(const CStringUtf8& text)
{
    if (!isCombinationText(text))
        return CHandCombination('H');
    const SParsedText parsed = parseText(text);
    CHandCombination combination(parsed.gameType, 0);
    combination.m_isLow = parsed.low;
    combination.setCards(parsed.cards, letterToKind(*text.begin()));
    return combination;
}

std::vector<int32_t> CHandCombination::cardsOfText(const CStringUtf8& text)
{
    if (!isCombinationText(text))
        return {};
    return parseText(text).cards;
}

CStringUtf8 CHandCombination::describe() const
{
    const Cards& c = m_cardCodes;
    auto straightText = [this, &c]()
    {
        if (c[0] != kEmpty && rankOf(c[0]) == kAce && c[4] != kEmpty && rankOf(c[4]) == rankOf(m_lowestCard))
            return CStringUtf8("%1 to %2").arg(CStringUtf8("Ace"), wordOf(c[1]));
        return CStringUtf8("%1 to %2").arg(wordOf(c[4]), wordOf(c[0]));
    };
    auto firstPairCard = [this, &c]()
    {
        const int32_t index = firstPairIndex();
        return index < 0 ? kEmpty : c[index];
    };
    switch (m_kind)
    {
    case 1:
        return CStringUtf8("a pair of %1").arg(pluralOf(firstPairCard()));
    case 2:
    {
        const int32_t second = secondPairIndex();
        return CStringUtf8("two pair, %1")
            .arg(CStringUtf8("%1 and %2")
                     .arg(pluralOf(firstPairCard()), pluralOf(second < 0 ? kEmpty : c[second])));
    }
    case 3:
        return CStringUtf8("three of a kind, %1").arg(pluralOf(firstPairCard()));
    case 4:
        return CStringUtf8("a straight, %1").arg(straightText());
    case 5:
        return CStringUtf8("a flush, %1").arg(CStringUtf8("%1 high").arg(wordOf(c[0])));
    case 6:
        return CStringUtf8("a full house, %1")
            .arg(CStringUtf8("%1 full of %2")
                     .arg(pluralOf(c[2]), pluralOf(sameRank(c[0], c[2]) ? c[3] : c[0])));
    case 7:
        return CStringUtf8("four of a kind, %1").arg(pluralOf(firstPairCard()));
    case 8:
        return CStringUtf8("a straight flush, %1").arg(straightText());
    case 9:
        return CStringUtf8("a royal flush, %1").arg(CStringUtf8());
    default:
    {
        int place = 0;
        if (aceLow())
            while (place < 4 && c[place] != kEmpty && rankOf(c[place]) == kAce && c[place + 1] != kEmpty)
                ++place;
        return CStringUtf8("high card %1").arg(c[place] == kEmpty ? CStringUtf8("#") : wordOf(c[place]));
    }
    }
}

std::vector<int32_t> CHandCombination::displayCards() const
{
    std::vector<int32_t> cards;
    for (int32_t card : cardsOfHalf())
        if (card != kEmpty)
            cards.push_back(card);
    if (aceLow())
        for (size_t moved = 0; moved < cards.size() && rankOf(cards.front()) == kAce; ++moved)
            std::rotate(cards.begin(), cards.begin() + 1, cards.end());
    return cards;
}

std::vector<int32_t> CHandCombination::arrangedCards() const
{
    std::vector<int32_t> cards = cardsOfHalf();
    const size_t n = cards.size();
    auto pairAt = [&cards, n](size_t i) { return i + 1 < n && sameRank(cards[i], cards[i + 1]); };
    switch (m_kind)
    {
    case 1:
        if (n >= 3)
            for (size_t i = 0; i + 1 < n; ++i)
                if (pairAt(i))
                {
                    std::rotate(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(i),
                                cards.begin() + static_cast<std::ptrdiff_t>(i + 2));
                    break;
                }
        break;
    case 2:
        if (n == 5)
        {
            size_t single = 4;
            if (!pairAt(0))
                single = 0;
            else if (!pairAt(2))
                single = 2;
            if (single < 4)
                std::rotate(cards.begin() + static_cast<std::ptrdiff_t>(single),
                            cards.begin() + static_cast<std::ptrdiff_t>(single + 1), cards.end());
        }
        break;
    case 3:
    case 6:
        if (n >= 4)
            for (size_t i = 0; i + 2 < n; ++i)
                if (pairAt(i) && pairAt(i + 1))
                {
                    std::rotate(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(i),
                                cards.begin() + static_cast<std::ptrdiff_t>(i + 3));
                    break;
                }
        break;
    case 4:
    case 8:
        if (n > 0 && cards[0] != kEmpty && rankOf(cards[0]) == kAce && cards[n - 1] != kEmpty &&
            rankOf(cards[n - 1]) == rankOf(m_lowestCard))
            std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        break;
    case 7:
        if (n == 5 && !sameRank(cards[0], cards[1]) && pairAt(1) && pairAt(2) && pairAt(3))
            std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        break;
    default:
        break;
    }
    return cards;
}

CCardsSet CHandCombination::winningCards() const
{
    std::vector<int32_t> cards = arrangedCards();
    size_t keep = cards.size();
    if (m_kind == 0 && cards.size() >= 2)
        keep = 1;
    else if (m_kind == 1 && cards.size() >= 3)
        keep = 2;
    else if ((m_kind == 2 || m_kind == 7) && cards.size() == 5)
        keep = 4;
    else if (m_kind == 3 && cards.size() >= 4)
        keep = 3;
    cards.resize(keep);
    return CCardsSet(cards);
}

bool CHandCombination::containsCard(int32_t card) const
{
    return card != kEmpty && std::find(m_cardCodes.begin(), m_cardCodes.end(), card) != m_cardCodes.end();
}

int32_t CHandCombination::countCardsIn(const std::vector<int32_t>& cards) const
{
    // A hidden card is no card of a combination, whatever its empty places hold.
    return static_cast<int32_t>(
        std::count_if(cards.begin(), cards.end(), [this](int32_t card) { return containsCard(card); }));
}

bool CHandCombination::isPairOfKingsOrBetter() const
{
    if (m_kind > 1)
        return true;
    const int32_t index = firstPairIndex();
    return m_kind == 1 && index >= 0 && m_cardCodes[index] > 43;
}

} // namespace Zavez
