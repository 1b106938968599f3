#include "logic/CardUtils.h"

#include <algorithm>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

#include "hol/base/Exception.h"
#include "logic/GameParameters.h"
#include "logic/HandEvaluator.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{

const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};
const char* const kRankWords[] = {"Deuce", "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                  "Nine",  "Ten",   "Jack", "Queen", "King", "Ace"};

// A stream over the text's bytes that reads numbers the same way whatever
// the process locale is.
std::istringstream numberStream(const CStringUtf8& text)
{
    std::istringstream stream(std::string(text.begin(), text.end()));
    stream.imbue(std::locale::classic());
    return stream;
}

bool isTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r';
}

std::unordered_set<char> makeLetters(const char* letters)
{
    std::unordered_set<char> set;
    for (const char* p = letters; *p != 0; ++p)
        set.insert(*p);
    return set;
}

} // namespace

CStringUtf8 suitName(int32_t suit)
{
    return suit >= 0 && suit <= 3 ? CStringUtf8(kSuitNames[suit]) : CStringUtf8();
}

CStringUtf8 rankName(int32_t rank)
{
    return rank >= 0 && rank <= 12 ? CStringUtf8(kRankWords[rank]) : CStringUtf8();
}

CStringUtf8 rankNamePlural(int32_t rank)
{
    CStringUtf8 word = rankName(rank);
    if (!word.isEmpty())
        word.append(rank == 4 ? "es" : "s");
    return word;
}

namespace
{
// Exact, case-sensitive; compares bytes, so a piece of a text need not be a
// valid text of its own.
int32_t rankOfBytes(const std::string& symbol)
{
    if (symbol == "T")
        return 8;
    for (int32_t rank = 0; rank <= 12; ++rank)
        if (symbol == rankSymbol(rank).c_str())
            return rank;
    return -1;
}
int32_t suitOfBytes(const std::string& symbol)
{
    for (int32_t suit = 0; suit <= 3; ++suit)
        if (symbol == suitSymbol(suit).c_str())
            return suit;
    return -1;
}
} // namespace

int32_t rankFromSymbol(const CStringUtf8& symbol)
{
    return rankOfBytes(std::string(symbol.begin(), symbol.end()));
}

int32_t suitFromSymbol(const CStringUtf8& symbol)
{
    return suitOfBytes(std::string(symbol.begin(), symbol.end()));
}

void cardsSetFromString(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    std::vector<int32_t> cards;
    const char* piece = text.begin();
    const char* const end = text.end();
    while (true)
    {
        // ';' is ASCII, so cutting at its byte cuts between code points.
        const char* stop = std::find(piece, end, ';');
        const char* first = piece;
        const char* last = stop;
        while (first < last && isTrimmed(*first))
            ++first;
        while (last > first && isTrimmed(*(last - 1)))
            --last;
        const std::string word(first, last);
        if (word == "Joker")
            set.appendCards({52});
        else if (!word.empty())
        {
            const int32_t suit = suitOfBytes(word.substr(word.size() - 1));
            const int32_t rank = suit < 0 ? -1 : rankOfBytes(word.substr(0, word.size() - 1));
            if (rank < 0)
                throw hol::base::ELogicError("Decode card name error");
            set.appendCards({rank * 4 + suit});
        }
        if (stop == end)
            break;
        piece = stop + 1;
    }
}

void cardsSetFromDbString(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    std::istringstream stream = numberStream(text);
    while (true)
    {
        int card = 0;
        if (!(stream >> card))
            return;
        set.appendCards({card});
        char separator = 0;
        if (!(stream >> separator))
            return;
        if (separator != '-')
            continue;
        while (true)
        {
            // A group size is never negative: such a text ends the reading.
            int size = 0;
            if (!(stream >> size) || size < 0)
                return;
            set.addGroup(static_cast<uint64_t>(size));
            if (!(stream >> separator) || separator != '-')
                return;
        }
    }
}

void intsFromString(const CStringUtf8& text, std::vector<int32_t>& numbers)
{
    numbers.clear();
    std::istringstream stream = numberStream(text);
    int number = 0;
    char separator = 0;
    while (stream >> number)
    {
        numbers.push_back(number);
        if (!(stream >> separator))
            break;
    }
}

void indexesFromString(const CStringUtf8& text, std::vector<uint64_t>& indexes)
{
    std::vector<int32_t> numbers;
    intsFromString(text, numbers);
    indexes.clear();
    for (int32_t number : numbers)
        indexes.push_back(static_cast<uint64_t>(static_cast<int64_t>(number) - 1));
}

CStringUtf8 indexesToString(const std::vector<uint64_t>& indexes)
{
    CStringUtf8 text;
    for (size_t i = 0; i < indexes.size(); ++i)
    {
        if (i != 0)
            text.append(";");
        text += CStringUtf8::fromUInt64(indexes[i] + 1);
    }
    return text;
}

void sortCardsByRank(std::vector<int32_t>& cards)
{
    std::sort(cards.begin(), cards.end(), [](int32_t a, int32_t b) { return (a >> 2) < (b >> 2); });
}

void sortCardsBySuit(std::vector<int32_t>& cards)
{
    std::sort(cards.begin(), cards.end(), [](int32_t a, int32_t b) { return (a & 3) < (b & 3); });
}

bool isChineseHandValid(const CGameParameters& params, const std::vector<int32_t>& board,
                        const CCardsSet& cards)
{
    std::vector<CHandCombination> hands;
    for (int32_t hand = 0; hand < 3; ++hand)
    {
        CHandEvaluator evaluator(params.m_gameType, cards.groupCards(hand), board,
                                 params.m_maxHoleCardsInHand, params.m_maxBoardCardsInHand, 0);
        hands.push_back(evaluator.bestHigh());
    }
    const CHandCombination& front = hands[0];
    const CHandCombination& middle = hands[1];
    const CHandCombination& back = hands[2];
    if (params.m_gameType == 'L')
        return back.compare(front) > 0 && middle.kind() == 0 && middle.cards()[0] < 36;
    return back.compare(middle) >= 0 && middle.compare(front) >= 0;
}

const std::unordered_set<char>& allMoneyTypes()
{
    static const std::unordered_set<char> s_letters = makeLetters("_TRfghijklmnoqsuvwPABCDE");
    return s_letters;
}

const std::unordered_set<char>& currencyMoneyTypes()
{
    static const std::unordered_set<char> s_letters = makeLetters("RfghijklmnoqsuvwPABCDE");
    return s_letters;
}

namespace
{
// Both sets exist from program start, before any thread asks for them.
[[maybe_unused]] const bool kMoneyTypesBuilt = (allMoneyTypes(), currencyMoneyTypes(), true);
} // namespace

char moneyTypeFromString(const CStringUtf8& text)
{
    if (text.isEmpty())
        return '_';
    const char first = *text.begin();
    return isMoneyType(first) ? first : '_';
}

bool isMoneyType(char letter)
{
    return allMoneyTypes().count(letter) != 0;
}

bool isCurrencyMoneyType(char letter)
{
    return currencyMoneyTypes().count(letter) != 0;
}

} // namespace Zavez
