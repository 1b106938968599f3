#pragma once

// Texts and small utilities around card codes: rank and suit symbols and
// words, the card-list text and its parser, the storage text of a card set
// and its parser, number lists, sorting, the order check of Chinese hands and
// the money-type letters. Locale-independent: card texts are built without
// translation.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "cards/CardsSet.h"
#include "hol/base/StringUtf8.h"

namespace Zavez
{

class CGameParameters;

// Lookups answer an empty text outside their table (rankSymbol and
// suitSymbol are declared with the card set).
hol::base::CStringUtf8 suitName(int32_t suit);
hol::base::CStringUtf8 rankName(int32_t rank);
// "Deuces", "Sixes", "Aces"; empty outside the table.
hol::base::CStringUtf8 rankNamePlural(int32_t rank);
// "2".."A" and "T" for the ten; -1 for anything else ("Joker" included).
int32_t rankFromSymbol(const hol::base::CStringUtf8& symbol);
int32_t suitFromSymbol(const hol::base::CStringUtf8& symbol);

// Clears the set and reads a card-list text into it; throws
// hol::base::ELogicError "Decode card name error" for a piece that is no card
// (the cards before it stay).
void cardsSetFromString(const hol::base::CStringUtf8& text, CCardsSet& set);

// Never throws: stops at the first text that does not fit.
void cardsSetFromDbString(const hol::base::CStringUtf8& text, CCardsSet& set);

// Signed decimals each followed by one separator of any kind ("1;2;3").
void intsFromString(const hol::base::CStringUtf8& text, std::vector<int32_t>& numbers);
// 1-based in the text, 0-based in the vector.
void indexesFromString(const hol::base::CStringUtf8& text, std::vector<uint64_t>& indexes);
hol::base::CStringUtf8 indexesToString(const std::vector<uint64_t>& indexes);

// Not stable; hidden cards sort first by rank, as suit 3 by suit.
void sortCardsByRank(std::vector<int32_t>& cards);
void sortCardsBySuit(std::vector<int32_t>& cards);

// Whether a player's front, middle and back hands are in a legal order.
bool isChineseHandValid(const CGameParameters& params, const std::vector<int32_t>& board,
                        const CCardsSet& cards);

// Money-type letters: '_' none, 'T' tournament chips and 22 currencies.
const std::unordered_set<char>& allMoneyTypes();
const std::unordered_set<char>& currencyMoneyTypes();
// The text's first byte when it is a money-type letter, else '_'.
char moneyTypeFromString(const hol::base::CStringUtf8& text);
bool isMoneyType(char letter);
bool isCurrencyMoneyType(char letter);

} // namespace Zavez
