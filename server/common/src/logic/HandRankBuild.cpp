// Builds the rank tables of CHandRank. Run once at build time by the
// generator (HandRankGenerate.cpp), which writes them out as constants, so
// the client pays nothing for them at start-up.

#include "HandRankBuild.h"
#include "HandRules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace Zavez
{
namespace
{

using Counts = std::array<int, 13>;

// A hand's number: its kind above, its place within the kind below (from 1).
uint16_t value(int32_t kind, uint32_t place)
{
    return static_cast<uint16_t>((static_cast<uint32_t>(kind) << 12) | (place + 1));
}

// Binomial coefficients C(n, k) for n < 13, k <= 5.
constexpr std::array<std::array<uint32_t, 6>, 13> binomials()
{
    std::array<std::array<uint32_t, 6>, 13> c{};
    for (size_t n = 0; n < 13; ++n)
    {
        c[n][0] = 1;
        for (size_t k = 1; k < 6; ++k)
            c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}
constexpr auto kBinomials = binomials();

// The place of a set of ranks among all sets of as many ranks (the
// combinatorial number system): sets of equal size compare as their highest
// ranks do, rank by rank, which is how kickers and flushes compare.
uint32_t placeOfSet(uint32_t mask)
{
    uint32_t place = 0;
    size_t k = 1;
    for (size_t rank = 0; rank < 13; ++rank)
        if (mask & (1u << rank))
            place += kBinomials[rank][k++];
    return place;
}

// The mask with the ranks of `removed` taken out and the higher ranks moved
// down in their place: the kickers' set among the ranks that remain.
uint32_t squeeze(uint32_t mask, uint32_t removed)
{
    uint32_t result = 0;
    uint32_t to = 0;
    for (uint32_t rank = 0; rank < 13; ++rank)
    {
        if (removed & (1u << rank))
            continue;
        result |= ((mask >> rank) & 1u) << to++;
    }
    return result;
}

// The highest rank of a mask of ranks, or -1.
int32_t top(uint32_t mask)
{
    return mask == 0 ? -1 : 31 - __builtin_clz(mask);
}

// The `count` highest ranks of a mask.
uint32_t highest(uint32_t mask, int count)
{
    uint32_t kept = 0;
    for (int i = 0; i < count && mask != 0; ++i)
    {
        const uint32_t bit = 1u << top(mask);
        kept |= bit;
        mask &= ~bit;
    }
    return kept;
}

// The best hand of five to seven cards of these rank counts, without a flush.
uint16_t valueOfCounts(const Counts& counts)
{
    uint32_t any = 0, pairs = 0, trips = 0, quads = 0; // ranks with at least 1, 2, 3, 4 cards
    for (size_t rank = 0; rank < 13; ++rank)
    {
        const uint32_t bit = 1u << rank;
        any |= counts[rank] >= 1 ? bit : 0;
        pairs |= counts[rank] >= 2 ? bit : 0;
        trips |= counts[rank] >= 3 ? bit : 0;
        quads |= counts[rank] >= 4 ? bit : 0;
    }
    if (quads)
    {
        const uint32_t q = highest(quads, 1);
        return value(7, 13 * static_cast<uint32_t>(top(q)) + static_cast<uint32_t>(top(any & ~q)));
    }
    const uint32_t t = highest(trips, 1);
    if (t && (pairs & ~t))
        return value(6, 13 * static_cast<uint32_t>(top(t)) + static_cast<uint32_t>(top(pairs & ~t)));
    const int32_t straight = handrules::straightTopOfMask(any);
    if (straight >= 0)
        return value(4, static_cast<uint32_t>(straight));
    if (t)
        return value(3, kBinomials[12][2] * static_cast<uint32_t>(top(t)) +
                            placeOfSet(squeeze(highest(any & ~t, 2), t)));
    const uint32_t two = highest(pairs, 2);
    if (__builtin_popcount(two) == 2)
        return value(2, 11 * placeOfSet(two) + placeOfSet(squeeze(highest(any & ~two, 1), two)));
    if (two)
        return value(1, kBinomials[12][3] * static_cast<uint32_t>(top(two)) +
                            placeOfSet(squeeze(highest(any & ~two, 3), two)));
    return value(0, placeOfSet(highest(any, 5)));
}

// The best flush or straight flush of a suit's ranks (five to seven of them).
uint16_t valueOfFlush(uint32_t mask)
{
    const int32_t straight = handrules::straightTopOfMask(mask);
    if (straight >= 0)
        return straight == 12 ? value(9, 0) : value(8, static_cast<uint32_t>(straight));
    return value(5, placeOfSet(highest(mask, 5)));
}

// Every rank-count vector of `left` cards (at most four of a rank).
template <class F> void forEachMultiset(Counts& counts, size_t rank, int left, const F& visit)
{
    if (rank == 13)
    {
        if (left == 0)
            visit(counts);
        return;
    }
    for (int n = 0; n <= std::min(4, left); ++n)
    {
        counts[rank] = n;
        forEachMultiset(counts, rank + 1, left - n, visit);
    }
    counts[rank] = 0;
}

uint64_t keyOf(const Counts& counts)
{
    uint64_t key = 0;
    for (size_t rank = 0; rank < 13; ++rank)
        key += static_cast<uint64_t>(counts[rank]) << (3 * rank);
    return key;
}

// Places every key in its own slot: buckets of keys by the top bits of the
// product, the largest buckets first, each given the first displacement
// that lands all its keys on free slots. False when two keys of a bucket
// share their slot bits (no displacement can part them): the caller tries
// the next multiplier.
template <class Hash>
bool placeKeys(Hash& t, const std::vector<uint64_t>& keys, const std::vector<uint16_t>& values)
{
    constexpr size_t kBuckets = size_t(1) << Hash::kBucketBits;
    constexpr size_t kSlots = size_t(1) << Hash::kSlotBits;
    // Keys grouped by bucket (a counting sort): bucket b's keys lie in
    // members[first[b]] .. members[first[b + 1]].
    std::vector<uint32_t> bucketOf(keys.size()), slotBits(keys.size());
    std::vector<uint32_t> first(kBuckets + 1, 0);
    for (size_t i = 0; i < keys.size(); ++i)
    {
        const uint64_t hash = keys[i] * t.multiplier;
        bucketOf[i] = static_cast<uint32_t>(hash >> (64 - Hash::kBucketBits));
        slotBits[i] =
            static_cast<uint32_t>(hash >> (64 - Hash::kBucketBits - Hash::kSlotBits)) & (kSlots - 1);
        ++first[bucketOf[i] + 1];
    }
    size_t largest = 0;
    for (size_t b = 0; b < kBuckets; ++b)
    {
        largest = std::max<size_t>(largest, first[b + 1]);
        first[b + 1] += first[b];
    }
    std::vector<uint32_t> members(keys.size());
    {
        std::vector<uint32_t> fill(first.begin(), first.end() - 1);
        for (size_t i = 0; i < keys.size(); ++i)
            members[fill[bucketOf[i]]++] = static_cast<uint32_t>(i);
    }
    // Buckets by size, largest first.
    std::vector<std::vector<uint32_t>> bySize(largest + 1);
    for (size_t b = 0; b < kBuckets; ++b)
        bySize[first[b + 1] - first[b]].push_back(static_cast<uint32_t>(b));
    std::vector<uint8_t> taken(kSlots, 0);
    for (size_t size = largest; size > 0; --size)
        for (uint32_t b : bySize[size])
        {
            const uint32_t* const own = &members[first[b]];
            for (size_t m = 1; m < size; ++m)
                for (size_t k = 0; k < m; ++k)
                    if (slotBits[own[m]] == slotBits[own[k]])
                        return false;
            uint32_t d = 0;
            for (;; ++d)
            {
                if (d >= kSlots)
                    return false;
                size_t m = 0;
                while (m < size && !taken[slotBits[own[m]] ^ d])
                    ++m;
                if (m == size)
                    break;
            }
            for (size_t m = 0; m < size; ++m)
            {
                taken[slotBits[own[m]] ^ d] = 1;
                t.ranks[slotBits[own[m]] ^ d] = values[own[m]];
            }
            t.displacement[b] = static_cast<uint16_t>(d);
        }
    return true;
}

// The perfect hash of every rank multiset of the given card counts: odd
// multipliers from a fixed sequence (splitmix64), the first that places
// every key, so the tables are the same at every build.
template <class Hash> void buildHash(Hash& t, std::initializer_list<int> cardCounts)
{
    std::vector<uint64_t> keys;
    std::vector<uint16_t> values;
    Counts counts{};
    for (int cards : cardCounts)
        forEachMultiset(counts, 0, cards,
                        [&](const Counts& c)
                        {
                            keys.push_back(keyOf(c));
                            values.push_back(valueOfCounts(c));
                        });
    uint64_t state = 0x5A0E7A2Bu;
    for (;;)
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        t.multiplier = (z ^ (z >> 31)) | 1;
        std::fill(std::begin(t.ranks), std::end(t.ranks), uint16_t(0));
        std::fill(std::begin(t.displacement), std::end(t.displacement), uint16_t(0));
        if (placeKeys(t, keys, values))
            return;
    }
}

} // namespace

void buildHandRankTables(CHandRank::STables& table)
{
    CHandRank::STables* const t = &table;
    std::fill(std::begin(t->cardKey), std::end(t->cardKey), uint64_t(0));
    std::fill(std::begin(t->flush), std::end(t->flush), uint16_t(0));

    for (uint32_t mask = 0; mask < 8192; ++mask)
        if (__builtin_popcount(mask) >= 5)
            t->flush[mask] = valueOfFlush(mask);

    for (size_t card = 0; card < 52; ++card)
        t->cardKey[card] = (uint64_t(1) << (3 * (card >> 2))) | (uint64_t(1) << (48 + 4 * (card & 3)));

    buildHash(t->seven, {7});
    buildHash(t->fewer, {5, 6});
}

} // namespace Zavez
