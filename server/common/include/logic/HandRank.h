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
// displacement) to a table of the strength of every multiset of five to
// seven ranks. With a flush, the ranks of its suit index a table of 8,192
// flush and straight-flush strengths (with seven cards nothing beats a
// flush but a straight flush). The tables (about 300 KB) are built at build
// time and compiled in as constants: nothing to build at start-up, nothing
// to lock.

#include <cstddef>
#include <cstdint>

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

    static Value of(const int32_t* cards, size_t count);
    // The same without checking the cards, for hot loops over cards the
    // caller has dealt itself: five to seven distinct codes 0..51 give what
    // of() gives; anything else gives a meaningless number, but never reads
    // outside the tables.
    static Value ofTrusted(const int32_t* cards, size_t count);

    // The tables, constants written by the build; exposed for the inline path.
    struct STables
    {
        static constexpr unsigned kBucketBits = 14;
        static constexpr unsigned kSlotBits = 17;
        static constexpr uint64_t kRankBits = (uint64_t(1) << 39) - 1;
        static constexpr uint64_t kSuitStart = uint64_t(0x3333) << 48;
        static constexpr uint64_t kFlushBits = uint64_t(0x8888) << 48;

        uint64_t multiplier = 0;
        uint64_t cardKey[64] = {}; // codes 52..63 add nothing
        uint16_t displacement[size_t(1) << kBucketBits] = {};
        uint16_t flush[8192] = {};
        uint16_t ranks[size_t(1) << kSlotBits] = {};

        Value rankValue(uint64_t key) const
        {
            const uint64_t hash = (key & kRankBits) * multiplier;
            const size_t bucket = static_cast<size_t>(hash >> (64 - kBucketBits));
            const size_t slot =
                static_cast<size_t>(hash >> (64 - kBucketBits - kSlotBits)) & ((size_t(1) << kSlotBits) - 1);
            return ranks[slot ^ displacement[bucket]];
        }
    };
    static const STables& tables() { return s_tables; }

private:
    static const STables s_tables;
};

inline CHandRank::Value CHandRank::of(const int32_t* cards, size_t count)
{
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

inline CHandRank::Value CHandRank::ofTrusted(const int32_t* cards, size_t count)
{
    const STables& t = s_tables;
    uint64_t key = STables::kSuitStart;
    for (size_t i = 0; i < count; ++i)
        key += t.cardKey[cards[i] & 63];
    const uint64_t flush = key & STables::kFlushBits;
    if (__builtin_expect(flush != 0, 0))
    {
        const uint32_t suit = static_cast<uint32_t>(__builtin_ctzll(flush) - 51) / 4;
        uint32_t ranks = 0;
        for (size_t i = 0; i < count; ++i)
            if ((static_cast<uint32_t>(cards[i]) & 3) == suit)
                ranks |= 1u << ((cards[i] >> 2) & 15);
        return t.flush[ranks & 8191];
    }
    return t.rankValue(key);
}

} // namespace Zavez
