#pragma once

// One poker combination: up to five cards of a game type with its kind, the
// half of the hand it belongs to (high or low) and the game's evaluation
// settings. Classification (evaluateForHigh / evaluateForLow), comparison
// (compare) and the texts and display orders of a combination.
//
// Kinds: 9 royal flush, 8 straight flush, 7 four of a kind, 6 full house,
// 5 flush, 4 straight, 3 three of a kind, 2 two pair, 1 one pair, 0 high card
// or nothing; -1..-4 an ace-to-five low eight..five; -79 the razz wheel;
// -86..-89 a badugi of 1..4 cards; -111..-93 the 19 best deuce-to-seven hands.
//
// The cards lie in descending code order, -1 in the empty places after them.

#include <array>
#include <cstdint>
#include <vector>

#include "cards/CardsSet.h"
#include "hol/base/StringUtf8.h"
#include "logic/GameParameters.h"

namespace Zavez
{

class CHandCombination
{
public:
    using Cards = std::array<int32_t, 5>;

    explicit CHandCombination(int32_t gameType);
    CHandCombination(int32_t gameType, int32_t lowestCard);
    // Stores the cards and classifies them as a high (or low) combination.
    CHandCombination(int32_t gameType, int32_t lowestCard, const std::vector<int32_t>& cards, bool high);
    // The other's half reclassified under another game type.
    CHandCombination(const CHandCombination& other, int32_t gameType);
    // A combination text as the server sends it ("D.47,46,45,13,12.H");
    // an empty 'H' combination for a text that is not one. Throws the size
    // error of setCards for too many cards.
    static CHandCombination fromText(const hol::base::CStringUtf8& text);

    // The rules of the combination's game type (pot 'F', stakes 0): one
    // shared, immutable instance per game type.
    const CGameParameters& params() const { return *m_params; }
    int32_t gameType() const { return m_params->m_gameType; }
    int32_t kind() const { return m_kind; }
    const Cards& cards() const { return m_cardCodes; }
    bool isLow() const { return m_isLow; }
    uint32_t rules() const { return m_rules; }
    bool suitTieBreak() const { return m_suitTieBreak; }
    int32_t lowestCard() const { return m_lowestCard; }
    bool isEmpty() const { return m_kind == 0 && m_cardCodes[0] == -1; }

    void applyDeckRules();
    // Sorts the cards (highest code first), pads with -1 and sets the kind
    // without classifying. More cards than the half holds throw
    // hol::base::ELogicError "Combination size must be not more than ...".
    void setCards(const std::vector<int32_t>& cards, int32_t kind);
    // The places that make the combination (4 for a badugi half, else 5;
    // none for the low half of a game without one).
    std::vector<int32_t> cardsOfHalf() const;

    void evaluateForHigh(int32_t kindFilter, bool allowIncomplete);
    void evaluateForLow();
    void evaluateBadugi();

    bool isStraight(bool allowIncomplete) const;
    bool isFlush(bool allowIncomplete) const;
    bool isStraightFlush(bool allowIncomplete) const;
    bool isRoyalFlush(bool allowIncomplete) const;
    bool isAceHighStraight(bool allowIncomplete) const;
    bool isFourOfAKind() const;
    bool isThreeOfAKind() const;
    bool isFullHouse() const;
    bool isTwoPair() const;
    bool isPair() const;
    bool canMakeStraightOrFlush() const;
    bool canMakePairs() const;
    int32_t countRank(int32_t rank) const;
    void applyRazzWheel();
    void applyDeuceToSevenTable();

    // Comparison: for high combinations a positive result means this one is
    // stronger, for low ones a negative result means this one is the better
    // low; 0 equal. Throws hol::base::ELogicError for combinations of
    // different game types or evaluation rules.
    int32_t compare(const CHandCombination& other) const;
    // The Turkish suit order of two combinations of one kind: 1, 0, -1.
    int32_t suitTieBreak(const CHandCombination& other) const;
    static int32_t compareBestSuits(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
    std::array<int32_t, 5> lowKey() const;
    int32_t highCardCompare(const CHandCombination& other) const;
    int32_t firstPairIndex() const;
    int32_t secondPairIndex() const;
    int32_t firstPairRank() const;
    int32_t secondPairRank() const;
    int32_t tripsRank() const;
    int32_t kicker1() const;
    int32_t kicker2() const;
    int32_t kicker3() const;

    // Texts and display orders.
    hol::base::CStringUtf8 describe() const;
    static char kindToLetter(int32_t kind);
    static int32_t letterToKind(char letter);
    static bool isCombinationText(const hol::base::CStringUtf8& text);
    static std::vector<int32_t> cardsOfText(const hol::base::CStringUtf8& text);
    std::vector<int32_t> displayCards() const;
    std::vector<int32_t> arrangedCards() const;
    CCardsSet winningCards() const;
    bool containsCard(int32_t card) const;
    int32_t countCardsIn(const std::vector<int32_t>& cards) const;
    bool isPairOfKingsOrBetter() const;

private:
    friend class CHandEvaluator;

    int32_t evaluatedGameType() const;
    bool aceLow() const;
    int32_t compareEqualKinds(const CHandCombination& other, int32_t direction) const;
    int32_t lowCompare(const CHandCombination& other) const;
    int32_t rankSequenceCompare(const CHandCombination& other) const;
    int32_t tieBreakRanks(const CHandCombination& other) const;
    int32_t valueOf(int32_t card) const;
    int32_t straightTop() const;
    bool classifyHigh(int32_t kindFilter, bool allowIncomplete);

    const CGameParameters* m_params;
    int32_t m_kind = 0;
    Cards m_cardCodes{{-1, -1, -1, -1, -1}};
    bool m_isLow = false;
    uint32_t m_rules = 0;
    bool m_suitTieBreak = false;
    int32_t m_lowestCard = 0;
};

} // namespace Zavez
