// Seven-card hands ranked per second, ours against the npm evaluator phe on
// the same 1,000,000 random hands, each side timed in
// its own process the same way: a pre-generated flat array of hands, one
// tight pass over it per timing, after warm-up, on CPU time and on wall time.
// Ours runs on the codes as the logic holds them (int32_t): CHandRank::of
// (checks the cards) and CHandRank::ofTrusted (does not, as the references
// do not); and on one byte per card, the very array the reference reads
// (a Uint8Array of the same bytes), which is the like-for-like row. The best-hand searches (hold'em and
// Omaha, with the five cards of the result) run too; no reference returns
// the cards, so they have no counterpart. None may allocate per evaluation.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "logic/HandEvaluator.h"
#include "logic/HandRank.h"
#include "support/BenchSupport.h"
#include "support/ChildProcess.h"

namespace
{

using Codes = std::vector<int32_t>;

constexpr size_t kHands = 1000000;

// kHands seven-card hands, seven codes each: two hole cards, then the board.
const Codes& sevenCardHands()
{
    static const Codes s_hands = []
    {
        std::mt19937_64 random(1);
        Codes deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        Codes hands;
        hands.reserve(kHands * 7);
        for (size_t i = 0; i < kHands; ++i)
            for (size_t k = 0; k < 7; ++k)
            {
                std::swap(deck[k], deck[k + random() % (52 - k)]);
                hands.push_back(deck[k]);
            }
        return hands;
    }();
    return s_hands;
}

// The same hands, one byte per card: what the reference reads.
const std::vector<uint8_t>& sevenCardHandBytes()
{
    static const std::vector<uint8_t> s_bytes(sevenCardHands().begin(), sevenCardHands().end());
    return s_bytes;
}

template <class Card> const std::vector<Card>& handsOf();
template <> const Codes& handsOf<int32_t>()
{
    return sevenCardHands();
}
template <> const std::vector<uint8_t>& handsOf<uint8_t>()
{
    return sevenCardHandBytes();
}

template <class Card, Zavez::CHandRank::Value (*Rank)(const Card*, size_t)>
void runRanks(benchmark::State& state)
{
    const std::vector<Card>& hands = handsOf<Card>();
    uint64_t sum = 0;
    {
        bench::CAllocationCounter allocations(state);
        for (auto _ : state)
        {
            for (size_t i = 0; i < hands.size(); i += 7)
                sum += Rank(&hands[i], 7);
            benchmark::DoNotOptimize(sum);
        }
    }
    if (sum == 0)
        state.SkipWithError("no hand ranked");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kHands));
}

void BM_SevenCardRank_Ours(benchmark::State& state)
{
    runRanks<int32_t, &Zavez::CHandRank::of<int32_t>>(state);
}
BENCHMARK(BM_SevenCardRank_Ours)->Unit(benchmark::kMillisecond);

void BM_SevenCardRank_OursTrusted(benchmark::State& state)
{
    runRanks<int32_t, &Zavez::CHandRank::ofTrusted<int32_t>>(state);
}
BENCHMARK(BM_SevenCardRank_OursTrusted)->Unit(benchmark::kMillisecond);

void BM_SevenCardRank_OursBytes(benchmark::State& state)
{
    runRanks<uint8_t, &Zavez::CHandRank::of<uint8_t>>(state);
}
BENCHMARK(BM_SevenCardRank_OursBytes)->Unit(benchmark::kMillisecond);

void BM_SevenCardRank_OursTrustedBytes(benchmark::State& state)
{
    runRanks<uint8_t, &Zavez::CHandRank::ofTrusted<uint8_t>>(state);
}
BENCHMARK(BM_SevenCardRank_OursTrustedBytes)->Unit(benchmark::kMillisecond);

// The reference times itself in Node.js (bench.js); each repetition starts
// one process and records the rates it reports.
void BM_SevenCardRank_Phe(benchmark::State& state)
{
    std::string dir = "/tmp/zavez-hand-bench-XXXXXX";
    if (mkdtemp(&dir[0]) == nullptr)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string handsFile = dir + "/hands.bin";
    {
        std::ofstream out(handsFile, std::ios::binary);
        out.write(reinterpret_cast<const char*>(sevenCardHandBytes().data()),
                  static_cast<std::streamsize>(sevenCardHandBytes().size()));
    }
    double cpu = 0, wall = 0;
    for (auto _ : state)
    {
        zavez::test::CChildProcess node({ZAVEZ_NODE_PROGRAM, ZAVEZ_HAND_REF_DIR "/bench.js", handsFile, "5"});
        const std::string line = node.waitForLine("phe cpu-", std::chrono::seconds(300));
        std::istringstream words(line);
        std::string label, cpuLabel, wallLabel;
        words >> label >> cpuLabel >> cpu >> wallLabel >> wall;
        node.wait(std::chrono::seconds(10));
    }
    std::remove(handsFile.c_str());
    rmdir(dir.c_str());
    if (cpu <= 0 || wall <= 0)
    {
        state.SkipWithError("the reference evaluator did not run (npm ci in tests/support/hand-ref)");
        return;
    }
    state.counters["cpu evals/s"] = cpu;
    state.counters["wall evals/s"] = wall;
}
BENCHMARK(BM_SevenCardRank_Phe)->Iterations(1)->Unit(benchmark::kMillisecond);

// The best-hand search with the cards of the result, over the first
// 100,000 hands (hold'em) or as many Omaha deals of nine cards.
void runBestHigh(benchmark::State& state, int32_t gameType, size_t holeCount, uint64_t maxHole,
                 uint64_t maxBoard)
{
    std::mt19937_64 random(2);
    std::vector<std::pair<Codes, Codes>> hands;
    Codes deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (size_t i = 0; i < 100000; ++i)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        hands.emplace_back(Codes(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(holeCount)),
                           Codes(deck.begin() + static_cast<std::ptrdiff_t>(holeCount),
                                 deck.begin() + static_cast<std::ptrdiff_t>(holeCount + 5)));
    }
    size_t next = 0;
    int64_t kinds = 0;
    {
        bench::CAllocationCounter allocations(state);
        for (auto _ : state)
        {
            const auto& hand = hands[next];
            next = next + 1 == hands.size() ? 0 : next + 1;
            Zavez::CHandEvaluator evaluator(gameType, hand.first, hand.second, maxHole, maxBoard, 0);
            kinds += evaluator.bestHigh().kind();
            benchmark::DoNotOptimize(kinds);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_HoldemBestHigh(benchmark::State& state)
{
    runBestHigh(state, 'H', 2, 2, 5);
}
BENCHMARK(BM_HoldemBestHigh);

void BM_OmahaBestHigh(benchmark::State& state)
{
    runBestHigh(state, 'O', 4, 2, 3);
}
BENCHMARK(BM_OmahaBestHigh);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(
        argc, argv, [] { sevenCardHandBytes(); },
        [](const bench::CRatioReporter& r)
        {
            const auto* phe = r.find("BM_SevenCardRank_Phe/iterations:1");
            auto counter = [phe](const char* name)
            {
                if (phe == nullptr)
                    return 0.0;
                const auto found = phe->counters.find(name);
                return found == phe->counters.end() ? 0.0 : found->second;
            };
            const double pheCpu = counter("cpu evals/s"), pheWall = counter("wall evals/s");
            for (const char* ours : {"BM_SevenCardRank_Ours", "BM_SevenCardRank_OursTrusted",
                                     "BM_SevenCardRank_OursBytes", "BM_SevenCardRank_OursTrustedBytes"})
                if (const auto* run = r.find(ours))
                    r.printRates((std::string(ours + 3) + " / phe").c_str(), kHands / run->cpuSeconds,
                                 kHands / run->wallSeconds, pheCpu, pheWall);
            std::printf("\nSeven-card hands ranked per second (medians), CPU and wall:\n");
            for (const char* ours : {"BM_SevenCardRank_Ours", "BM_SevenCardRank_OursTrusted",
                                     "BM_SevenCardRank_OursBytes", "BM_SevenCardRank_OursTrustedBytes"})
                if (const auto* run = r.find(ours))
                    std::printf("  %-30s %8.1f M %8.1f M\n", ours + 3, kHands / run->cpuSeconds / 1e6,
                                kHands / run->wallSeconds / 1e6);
            std::printf("  %-30s %8.1f M %8.1f M\n", "phe (Node.js)", pheCpu / 1e6, pheWall / 1e6);
        });
}
