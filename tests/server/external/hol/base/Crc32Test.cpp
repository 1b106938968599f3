#include "hol/base/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

using hol::base::crc32Final;
using hol::base::crc32InitialState;
using hol::base::crc32Update;

namespace
{

uint32_t zlibCrc(const unsigned char* bytes, size_t count)
{
    return static_cast<uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(count)));
}

std::vector<unsigned char> randomBytes(std::mt19937& rng, size_t count)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<unsigned char> bytes(count);
    for (auto& b : bytes)
        b = static_cast<unsigned char>(byte(rng));
    return bytes;
}

} // namespace

TEST(Crc32, StandardCheckValueAndStateKeptByCaller)
{
    uint32_t state = crc32InitialState;
    EXPECT_EQ(0xCBF43926u, crc32Update(state, "123456789", 9));
    EXPECT_EQ(~0xCBF43926u, state);
    EXPECT_EQ(0xCBF43926u, crc32Final(state));
}

TEST(Crc32, ContinuesOverEverySplitOfTheCheckText)
{
    const char* text = "123456789";
    for (size_t cut = 0; cut <= 9; ++cut)
    {
        uint32_t state = crc32InitialState;
        crc32Update(state, text, cut);
        EXPECT_EQ(0xCBF43926u, crc32Update(state, text + cut, 9 - cut)) << "cut at " << cut;
    }
}

TEST(Crc32, ZeroCountLeavesTheStateAndReturnsItsComplement)
{
    for (uint32_t start : {crc32InitialState, 0u, 0x12345678u})
    {
        uint32_t state = start;
        EXPECT_EQ(~start, crc32Update(state, nullptr, 0));
        EXPECT_EQ(start, state);
    }
}

TEST(Crc32, MatchesZlibOnRandomBuffersFedInRandomChunks)
{
    std::mt19937 rng(20261216);
    for (int round = 0; round < 200; ++round)
    {
        const size_t size = std::uniform_int_distribution<size_t>(0, 5000)(rng);
        const std::vector<unsigned char> bytes = randomBytes(rng, size);
        uint32_t state = crc32InitialState;
        uint32_t result = crc32Final(state);
        for (size_t pos = 0; pos < size;)
        {
            // Odd and even chunk sizes, so the two-bytes-a-step loop meets
            // every kind of tail.
            const size_t chunk = std::min(size - pos, std::uniform_int_distribution<size_t>(0, 37)(rng));
            result = crc32Update(state, bytes.data() + pos, chunk);
            ASSERT_EQ(zlibCrc(bytes.data(), pos + chunk), result) << "size " << size << " pos " << pos;
            pos += chunk;
        }
        EXPECT_EQ(zlibCrc(bytes.data(), size), result);
    }
}

// The table is built on first use. In a fresh process (the thread-safe death
// test style re-runs the executable for this test alone) many threads make
// that first use at once; ThreadSanitizer reports any unguarded build.
TEST(Crc32DeathTest, FirstUseFromManyThreadsAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::vector<unsigned char> bytes(4096);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<unsigned char>(i * 7 + 3);
            const uint32_t expected = zlibCrc(bytes.data(), bytes.size());
            std::vector<std::thread> threads;
            std::vector<uint32_t> results(8);
            for (size_t t = 0; t < results.size(); ++t)
            {
                threads.emplace_back(
                    [&, t]
                    {
                        uint32_t state = crc32InitialState;
                        results[t] = crc32Update(state, bytes.data(), bytes.size());
                    });
            }
            for (auto& thread : threads)
                thread.join();
            for (uint32_t r : results)
            {
                if (r != expected)
                    std::_Exit(1);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
