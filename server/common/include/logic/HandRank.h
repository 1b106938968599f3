#pragma once

// The strength of the best high hand of five to seven distinct real cards
// under the common rules (no lowball, no swapped kinds, no suit ties, a full
// deck), as one number: two hands compare as their numbers do, and the kind
// of the best five cards is the number's top four bits. It is what the
// best-hand search would find, without searching: a showdown of many hands
// ranks each in a few nanoseconds.
//
// How: each card adds a constant to a 64-bit key whose low 39 bits count the
// cards of each rank (three bits a rank) and whose top 16 bits count the
// cards of each suit (four bits a suit, started at three, so that a fifth
// card of a suit sets the nibble's top bit). Without a flush the rank counts
// alone decide; they go through a perfect hash (a multiply, a bucket and its
// displacement) to a table of the strength of every multiset of seven
// ranks, or of five or six. With a flush, the ranks of its suit index a table of 8,192
// flush and straight-flush strengths (with seven cards nothing beats a
// flush but a straight flush). The tables (about 220 KB) are built at build
// time and compiled in as constants: nothing to build at start-up, nothing
// to lock.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Zavez
{

class CHandRank
{
public:
    // Kind in bits 12-15 (as CHandCombination's kinds: 0 high card .. 8
    // straight flush, 9 royal flush), the place within the kind (from 1,
    // stronger higher) in bits 0-11. 0 is no hand: fewer than five or more
    // than seven cards, a code outside 0..51, or a card twice.
    using Value = uint16_t;

    static constexpr int32_t kindOf(Value value) { return value >> 12; }

    // Cards are codes as the rest of the logic holds them (int32_t), or one
    // byte each (uint8_t), the compact form of a stored deal: a quarter of
    // the memory to stream through when a loop ranks many hands.
    template <class Card> static Value of(const Card* cards, size_t count);
    // The same without checking the cards, for hot loops over cards the
    // caller has dealt itself: five to seven distinct codes 0..51 give what
    // of() gives; anything else gives a meaningless number, but never reads
    // outside the tables.
    template <class Card> static Value ofTrusted(const Card* cards, size_t count);

    // A perfect hash of rank-count keys to hand values: the key times the
    // multiplier, whose top bits pick a bucket and the bits below them a
    // slot, moved by the bucket's displacement to the key's own slot.
    template <unsigned BucketBits, unsigned SlotBits> struct SPerfectHash
    {
        static constexpr unsigned kBucketBits = BucketBits;
        static constexpr unsigned kSlotBits = SlotBits;
        static constexpr uint64_t kRankBits = (uint64_t(1) << 39) - 1;

        uint64_t multiplier = 0;
        uint16_t displacement[size_t(1) << BucketBits] = {};
        uint16_t ranks[size_t(1) << SlotBits] = {};

        Value value(uint64_t key) const
        {
            const uint64_t hash = (key & kRankBits) * multiplier;
            const size_t bucket = static_cast<size_t>(hash >> (64 - BucketBits));
            const size_t slot =
                static_cast<size_t>(hash >> (64 - BucketBits - SlotBits)) & ((size_t(1) << SlotBits) - 1);
            return ranks[slot ^ displacement[bucket]];
        }
    };

    // The tables, constants written by the build; exposed for the inline path.
    struct STables
    {
        static constexpr uint64_t kSuitStart = uint64_t(0x3333) << 48;
        static constexpr uint64_t kFlushBits = uint64_t(0x8888) << 48;

        // Indexed by the code's low byte: a byte code needs no mask to stay
        // inside the table. Codes 52..255 add nothing.
        uint64_t cardKey[256] = {};
        uint16_t flush[8192] = {};
        // Seven cards, the common case, have a table of their own (49,205
        // keys): small enough that its lookups mostly stay in the nearer
        // caches. Five and six cards share the other (24,570 keys).
        SPerfectHash<12, 16> seven;
        SPerfectHash<11, 15> fewer;

        Value rankValue(uint64_t key, size_t count) const
        {
            return count == 7 ? seven.value(key) : fewer.value(key);
        }
    };
    static const STables& tables() { return s_tables; }

private:
    template <class Card> static void checkCardType()
    {
        static_assert(std::is_same_v<Card, int32_t> || std::is_same_v<Card, uint8_t>,
                      "cards are int32_t or uint8_t codes");
    }

    static const STables s_tables;
};

template <class Card> inline CHandRank::Value CHandRank::of(const Card* cards, size_t count)
{
    checkCardType<Card>();
    if (count < 5 || count > 7)
        return 0;
    uint64_t seen = 0;
    uint32_t all = 0;
    for (size_t i = 0; i < count; ++i)
    {
        all |= static_cast<uint32_t>(cards[i]);
        seen |= uint64_t(1) << (cards[i] & 63);
    }
    // A code outside 0..51 or a card twice.
    if ((all & ~63u) != 0 || (seen >> 52) != 0 || static_cast<size_t>(__builtin_popcountll(seen)) != count)
        return 0;
    return ofTrusted(cards, count);
}

template <class Card> inline CHandRank::Value CHandRank::ofTrusted(const Card* cards, size_t count)
{
    checkCardType<Card>();
    const STables& t = s_tables;
    uint64_t key = STables::kSuitStart;
    for (size_t i = 0; i < count; ++i)
        key += t.cardKey[static_cast<uint8_t>(cards[i])];
    const uint64_t flush = key & STables::kFlushBits;
    if (__builtin_expect(flush != 0, 0))
    {
        // Every card's rank bit in its suit's 16 bits, then the flush suit's
        // ranks: no branch per card (whether a card is of the suit is a coin
        // toss to the branch predictor).
        uint64_t bySuit = 0;
        for (size_t i = 0; i < count; ++i)
        {
            const uint32_t card = static_cast<uint32_t>(cards[i]);
            bySuit |= uint64_t(1) << (((card & 3) << 4) | ((card >> 2) & 15));
        }
        const unsigned suitShift = static_cast<unsigned>(__builtin_ctzll(flush) - 51) * 4;
        return t.flush[(bySuit >> suitShift) & 8191];
    }
    return t.rankValue(key, count);
}

} // namespace Zavez
