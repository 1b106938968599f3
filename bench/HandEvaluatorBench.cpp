// Best high hand of random seven-card hold'em hands and of random Omaha hands
// (four hole and five board cards), evaluations per second, and in the same
// run an independent evaluator (the npm package phe on Node.js) on the same
// hold'em hands. The evaluator must not allocate per evaluation.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "logic/HandEvaluator.h"
#include "support/BenchSupport.h"
#include "support/ChildProcess.h"

namespace
{

using Codes = std::vector<int32_t>;

struct SHand
{
    Codes hole;
    Codes board;
};

constexpr size_t kHands = 100000;

std::vector<SHand> dealHands(size_t holeCount, uint64_t seed)
{
    std::mt19937_64 random(seed);
    Codes deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<SHand> hands;
    hands.reserve(kHands);
    for (size_t i = 0; i < kHands; ++i)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        hands.push_back({Codes(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(holeCount)),
                         Codes(deck.begin() + static_cast<std::ptrdiff_t>(holeCount),
                               deck.begin() + static_cast<std::ptrdiff_t>(holeCount + 5))});
    }
    return hands;
}

const std::vector<SHand>& holdemHands()
{
    static const std::vector<SHand> s_hands = dealHands(2, 1);
    return s_hands;
}

const std::vector<SHand>& omahaHands()
{
    static const std::vector<SHand> s_hands = dealHands(4, 2);
    return s_hands;
}

void runBestHigh(benchmark::State& state, int32_t gameType, const std::vector<SHand>& hands, uint64_t maxHole,
                 uint64_t maxBoard)
{
    size_t next = 0;
    int64_t kinds = 0;
    {
        bench::CAllocationCounter allocations(state);
        for (auto _ : state)
        {
            const SHand& hand = hands[next];
            next = next + 1 == hands.size() ? 0 : next + 1;
            Zavez::CHandEvaluator evaluator(gameType, hand.hole, hand.board, maxHole, maxBoard, 0);
            const Zavez::CHandCombination best = evaluator.bestHigh();
            kinds += best.kind();
            benchmark::DoNotOptimize(kinds);
        }
    }
    state.counters["evals/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_HoldemBestHigh(benchmark::State& state)
{
    runBestHigh(state, 'H', holdemHands(), 2, 5);
}
BENCHMARK(BM_HoldemBestHigh);

void BM_OmahaBestHigh(benchmark::State& state)
{
    runBestHigh(state, 'O', omahaHands(), 2, 3);
}
BENCHMARK(BM_OmahaBestHigh);

// The same hold'em hands through the independent evaluator: Node.js times
// its own loop over them, so start-up and file reading are left out; the
// benchmark reports that rate.
void BM_ReferenceHoldemPhe(benchmark::State& state)
{
    std::string dir = "/tmp/zavez-hand-bench-XXXXXX";
    if (mkdtemp(&dir[0]) == nullptr)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string handsFile = dir + "/hands.txt";
    {
        std::ofstream out(handsFile);
        for (const SHand& hand : holdemHands())
        {
            for (int32_t card : hand.hole)
                out << card << ' ';
            for (size_t i = 0; i < hand.board.size(); ++i)
                out << hand.board[i] << (i + 1 < hand.board.size() ? ' ' : '\n');
        }
    }
    double rate = 0;
    for (auto _ : state)
    {
        zavez::test::CChildProcess node(
            {ZAVEZ_NODE_PROGRAM, ZAVEZ_HAND_REF_DIR "/rank.js", handsFile, "-", "--time", "20"});
        const std::string line = node.waitForLine("evaluations-per-second", std::chrono::seconds(120));
        node.wait(std::chrono::seconds(10));
        std::istringstream words(line);
        std::string label;
        words >> label >> rate;
    }
    std::remove(handsFile.c_str());
    rmdir(dir.c_str());
    if (rate <= 0)
    {
        state.SkipWithError("the reference evaluator did not run (npm ci in tests/support/hand-ref)");
        return;
    }
    state.counters["evals/s"] = rate;
}
BENCHMARK(BM_ReferenceHoldemPhe)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
