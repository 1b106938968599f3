// Every five-card and every seven-card hold'em hand once through the best-hand
// search: the number of hands of each kind must equal the known counts. Too
// long for the sanitizer test run (133,784,560 seven-card hands), so it runs
// with the Release benchmarks; it exits with status 1 when a count differs.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "logic/HandEvaluator.h"

namespace
{

// Kinds 0 (high card) to 8; a royal flush (kind 9) counts as a straight flush.
using Counts = std::vector<uint64_t>;

const char* const kNames[] = {"high card", "pair",       "two pair", "trips",         "straight",
                              "flush",     "full house", "quads",    "straight flush"};

bool report(const char* title, const Counts& counts, const Counts& expected, double seconds, uint64_t hands)
{
    std::printf("%s: %llu hands in %.2f s (%.1f M/s)\n", title, static_cast<unsigned long long>(hands),
                seconds, static_cast<double>(hands) / seconds / 1e6);
    bool ok = true;
    for (size_t kind = 9; kind-- > 0;)
    {
        const bool same = counts[kind] == expected[kind];
        ok = ok && same;
        std::printf("  %-15s %12llu %s\n", kNames[kind], static_cast<unsigned long long>(counts[kind]),
                    same ? "ok" : "DIFFERS");
    }
    return ok;
}

uint64_t countKind(Counts& counts, const Zavez::CHandCombination& best)
{
    const int32_t kind = best.kind() == 9 ? 8 : best.kind();
    ++counts[static_cast<size_t>(kind)];
    return 1;
}

} // namespace

int main()
{
    using Clock = std::chrono::steady_clock;
    std::vector<int32_t> hole(2);
    std::vector<int32_t> board(3);

    Counts five(9, 0);
    uint64_t fiveHands = 0;
    auto start = Clock::now();
    for (int32_t a = 0; a < 52; ++a)
        for (int32_t b = a + 1; b < 52; ++b)
            for (int32_t c = b + 1; c < 52; ++c)
                for (int32_t d = c + 1; d < 52; ++d)
                    for (int32_t e = d + 1; e < 52; ++e)
                    {
                        hole[0] = a, hole[1] = b, board[0] = c, board[1] = d, board[2] = e;
                        fiveHands +=
                            countKind(five, Zavez::CHandEvaluator('H', hole, board, 2, 5, 0).bestHigh());
                    }
    const bool fiveOk =
        report("five-card hands", five, {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40},
               std::chrono::duration<double>(Clock::now() - start).count(), fiveHands);

    board.resize(5);
    Counts seven(9, 0);
    uint64_t sevenHands = 0;
    start = Clock::now();
    for (int32_t a = 0; a < 52; ++a)
        for (int32_t b = a + 1; b < 52; ++b)
            for (int32_t c = b + 1; c < 52; ++c)
                for (int32_t d = c + 1; d < 52; ++d)
                    for (int32_t e = d + 1; e < 52; ++e)
                        for (int32_t f = e + 1; f < 52; ++f)
                            for (int32_t g = f + 1; g < 52; ++g)
                            {
                                hole[0] = a, hole[1] = b;
                                board[0] = c, board[1] = d, board[2] = e, board[3] = f, board[4] = g;
                                sevenHands += countKind(
                                    seven, Zavez::CHandEvaluator('H', hole, board, 2, 5, 0).bestHigh());
                            }
    const bool sevenOk =
        report("seven-card hands", seven,
               {23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 41584},
               std::chrono::duration<double>(Clock::now() - start).count(), sevenHands);
    return fiveOk && sevenOk ? 0 : 1;
}
