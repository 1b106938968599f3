#pragma once

// Rummy melds and hand points. One rank per hand is wild (the rank of the
// wild joker card) and printed jokers are wild as well; when the wild joker
// is itself a printed joker, the aces are wild. The player arranges the hand
// in groups; a group is a meld when it is a sequence (cards of one suit in
// a run, ace low or high but never turning the corner: K-A-2 is no run) or
// a set (three to five cards of one rank, no suit twice). The points of a
// hand count the cards outside the melds, up to 80.
//
// Card codes as everywhere: rank * 4 + suit, ranks 0 (two) to 12 (ace), 13
// the printed joker (52 to 55), -1 a hidden card. A wild joker of -1 means
// there is none.

#include <cstdint>
#include <vector>

#include "cards/CardsSet.h"

namespace Zavez
{

// What classifyRummyGroup finds a group to be.
enum ERummyGroupKind : int32_t
{
    rgNotAMeld = 0,
    rgPureSequence = 1,       // a run without jokers (a wild card at its own rank included)
    rgSequenceWithJokers = 2, // a run whose gaps jokers fill
    rgSet = 3
};

// The most points a hand counts.
constexpr int32_t kMaxRummyHandPoints = 80;

// Whether the card has the wild rank, or is an ace while the wild joker is a
// printed joker. A printed joker is wild here only when the wild joker is a
// printed joker too.
bool isWildCard(int32_t card, int32_t wildJoker);
// Whether the card acts as a joker: a printed joker, or a wild card.
bool isJokerOrWildCard(int32_t card, int32_t wildJoker);
// The order a group sorts in: the rank, or -1 for an ace when aceLow is set.
int32_t rummyRankKey(int32_t card, bool aceLow);
// The kind of a group of cards. A group holding a hidden or unknown card is
// not a meld.
int32_t classifyRummyGroup(const std::vector<int32_t>& cards, int32_t wildJoker);
// The points of a hand arranged in groups (cards outside the groups do not
// count), from 0 to 80. Every group counts while the hand has no pure
// sequence; with a pure sequence and at least one more sequence only the
// groups that are not melds count; with a pure sequence as the only
// sequence every group but that one counts. A hidden or unknown card scores
// nothing (logged once per process).
int32_t rummyHandPoints(const CCardsSet& hand, int32_t wildJoker);

} // namespace Zavez
