// Every five-card and every seven-card hold'em hand once, each through the
// exhaustive best-hand search, the direct search and the rank tables
// (CHandRank):
// - five cards: every hand's rank has the search's kind, hands of one rank
//   compare equal, and the ranks in ascending order compare strictly
//   ascending, so the ranks order all 7,462 classes exactly as the search;
// - seven cards: the direct search gives the exhaustive search's five cards,
//   and the rank of the seven cards is the rank of those five;
// - the number of hands of each kind equals the known counts.
// Too long for the sanitizer test run (133,784,560 seven-card hands), so it
// runs with the Release benchmarks, on every core it may use; it exits with
// status 1 when anything differs.

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "logic/HandEvaluator.h"
#include "logic/HandRank.h"

namespace
{

using Zavez::CHandCombination;
using Zavez::CHandEvaluator;
using Zavez::CHandRank;

// Kinds 0 (high card) to 8; a royal flush (kind 9) counts as a straight flush.
using Counts = std::vector<uint64_t>;

const char* const kNames[] = {"high card", "pair",       "two pair", "trips",         "straight",
                              "flush",     "full house", "quads",    "straight flush"};

bool report(const char* title, const Counts& counts, const Counts& expected, double seconds, uint64_t hands)
{
    std::printf("%s: %llu hands in %.2f s\n", title, static_cast<unsigned long long>(hands), seconds);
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

size_t kindSlot(int32_t kind)
{
    return static_cast<size_t>(kind == 9 ? 8 : kind);
}

unsigned usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
}

struct SFailures
{
    std::mutex mutex;
    uint64_t count = 0;
    void add(const char* what, const int32_t* cards, size_t n)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (++count > 5)
            return;
        std::printf("  DIFFERS (%s):", what);
        for (size_t i = 0; i < n; ++i)
            std::printf(" %d", cards[i]);
        std::printf("\n");
    }
};

bool fiveCardHands()
{
    const auto start = std::chrono::steady_clock::now();
    Counts counts(9, 0);
    uint64_t hands = 0;
    SFailures failures;
    std::map<CHandRank::Value, CHandCombination> classes;
    std::vector<int32_t> hole(2), board(3);
    for (int32_t a = 0; a < 52; ++a)
        for (int32_t b = a + 1; b < 52; ++b)
            for (int32_t c = b + 1; c < 52; ++c)
                for (int32_t d = c + 1; d < 52; ++d)
                    for (int32_t e = d + 1; e < 52; ++e)
                    {
                        hole[0] = a, hole[1] = b, board[0] = c, board[1] = d, board[2] = e;
                        const int32_t cards[5] = {a, b, c, d, e};
                        CHandEvaluator evaluator('H', hole, board, 2, 5, 0);
                        evaluator.setExhaustiveOnly(true);
                        const CHandCombination best = evaluator.bestHigh();
                        const CHandRank::Value rank = CHandRank::of(cards, 5);
                        ++hands;
                        ++counts[kindSlot(best.kind())];
                        if (CHandRank::kindOf(rank) != best.kind())
                            failures.add("kind of the rank", cards, 5);
                        const auto known = classes.find(rank);
                        if (known == classes.end())
                            classes.emplace(rank, best);
                        else if (known->second.compare(best) != 0)
                            failures.add("equal ranks, unequal hands", cards, 5);
                    }
    uint64_t orderErrors = 0;
    for (auto it = classes.begin(); it != classes.end() && std::next(it) != classes.end(); ++it)
        orderErrors += std::next(it)->second.compare(it->second) > 0 ? 0 : 1;
    std::printf("five-card ranks: %zu classes, %llu out of order\n", classes.size(),
                static_cast<unsigned long long>(orderErrors));
    const bool countsOk =
        report("five-card hands", counts, {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40},
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), hands);
    return countsOk && failures.count == 0 && orderErrors == 0 && classes.size() == 7462;
}

bool sevenCardHands()
{
    const auto start = std::chrono::steady_clock::now();
    // One job per pair of lowest cards, handed out in turn.
    std::vector<std::pair<int32_t, int32_t>> jobs;
    for (int32_t a = 0; a < 52; ++a)
        for (int32_t b = a + 1; b < 47; ++b)
            jobs.emplace_back(a, b);
    std::atomic<size_t> next{0};
    SFailures failures;
    std::mutex countsMutex;
    Counts counts(9, 0);
    uint64_t hands = 0;
    auto work = [&]()
    {
        Counts own(9, 0);
        uint64_t ownHands = 0;
        std::vector<int32_t> hole(2), board(5);
        for (size_t job; (job = next.fetch_add(1)) < jobs.size();)
        {
            const int32_t a = jobs[job].first, b = jobs[job].second;
            for (int32_t c = b + 1; c < 52; ++c)
                for (int32_t d = c + 1; d < 52; ++d)
                    for (int32_t e = d + 1; e < 52; ++e)
                        for (int32_t f = e + 1; f < 52; ++f)
                            for (int32_t g = f + 1; g < 52; ++g)
                            {
                                hole[0] = a, hole[1] = b;
                                board[0] = c, board[1] = d, board[2] = e, board[3] = f, board[4] = g;
                                const int32_t cards[7] = {a, b, c, d, e, f, g};
                                CHandEvaluator exhaustive('H', hole, board, 2, 5, 0);
                                exhaustive.setExhaustiveOnly(true);
                                const CHandCombination best = exhaustive.bestHigh();
                                const CHandCombination direct =
                                    CHandEvaluator('H', hole, board, 2, 5, 0).bestHigh();
                                if (direct.kind() != best.kind() || direct.cards() != best.cards())
                                    failures.add("direct search", cards, 7);
                                if (CHandRank::of(cards, 7) != CHandRank::of(best.cards().data(), 5))
                                    failures.add("rank of seven cards", cards, 7);
                                ++own[kindSlot(best.kind())];
                                ++ownHands;
                            }
        }
        std::lock_guard<std::mutex> lock(countsMutex);
        for (size_t k = 0; k < own.size(); ++k)
            counts[k] += own[k];
        hands += ownHands;
    };
    const unsigned threads = usableCores();
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    std::printf("seven-card hands on %u threads, %llu differences\n", threads,
                static_cast<unsigned long long>(failures.count));
    const bool countsOk =
        report("seven-card hands", counts,
               {23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 41584},
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), hands);
    return countsOk && failures.count == 0;
}

} // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool five = fiveCardHands();
    const bool seven = sevenCardHands();
    std::printf("%s\n", five && seven ? "all hands agree" : "HANDS DIFFER");
    return five && seven ? 0 : 1;
}
