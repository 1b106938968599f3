// The evaluator's winner order, by its search and by its hand ranks, against
// an independent evaluator (the npm package phe, run on Node.js) on random
// hold'em and seven-card stud deals.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "logic/HandEvaluator.h"
#include "logic/HandRank.h"
#include "support/ChildProcess.h"

namespace Zavez
{
namespace
{

using Codes = std::vector<int32_t>;

// A private folder under the system's temporary folder, removed afterwards.
class CTempDir
{
public:
    CTempDir()
    {
        std::string pattern = "/tmp/zavez-hands-XXXXXX";
        if (mkdtemp(&pattern[0]) != nullptr)
            m_path = pattern;
    }
    ~CTempDir()
    {
        for (const std::string& file : m_files)
            std::remove(file.c_str());
        if (!m_path.empty())
            rmdir(m_path.c_str());
    }
    std::string file(const std::string& name)
    {
        m_files.push_back(m_path + "/" + name);
        return m_files.back();
    }
    bool ok() const { return !m_path.empty(); }

private:
    std::string m_path;
    std::vector<std::string> m_files;
};

struct SDeal
{
    char game;
    Codes holeA, holeB, board; // stud: seven own cards each, no board
};

TEST(HandDifferential, WinnerOrderAgreesWithAnIndependentEvaluator)
{
    constexpr int kDealsPerGame = 100000;
    std::mt19937_64 random(9001);
    std::vector<SDeal> deals;
    Codes deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 0; i < 2 * kDealsPerGame; ++i)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        if (i < kDealsPerGame)
            deals.push_back({'H', Codes(deck.begin(), deck.begin() + 2),
                             Codes(deck.begin() + 2, deck.begin() + 4),
                             Codes(deck.begin() + 4, deck.begin() + 9)});
        else
            deals.push_back(
                {'S', Codes(deck.begin(), deck.begin() + 7), Codes(deck.begin() + 7, deck.begin() + 14), {}});
    }

    CTempDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string handsFile = dir.file("hands.txt");
    const std::string ranksFile = dir.file("ranks.txt");
    {
        std::ofstream hands(handsFile);
        auto line = [&hands](const Codes& own, const Codes& board)
        {
            std::string text;
            for (int32_t card : own)
                text += std::to_string(card) + " ";
            for (int32_t card : board)
                text += std::to_string(card) + " ";
            text.pop_back();
            hands << text << "\n";
        };
        for (const SDeal& deal : deals)
        {
            line(deal.holeA, deal.board);
            line(deal.holeB, deal.board);
        }
    }
    zavez::test::CChildProcess node(
        {ZAVEZ_NODE_PROGRAM, ZAVEZ_HAND_REF_DIR "/rank.js", handsFile, ranksFile});
    ASSERT_EQ(node.wait(std::chrono::seconds(120)), 0) << node.output();

    std::ifstream ranks(ranksFile);
    int mismatches = 0;
    int ties = 0;
    for (const SDeal& deal : deals)
    {
        long rankA = 0, rankB = 0;
        ASSERT_TRUE(ranks >> rankA >> rankB);
        const uint64_t hole = deal.game == 'H' ? 2 : 7;
        const uint64_t board = deal.game == 'H' ? 5 : 1;
        const CHandCombination a =
            CHandEvaluator(deal.game, deal.holeA, deal.board, hole, board, 0).bestHigh();
        const CHandCombination b =
            CHandEvaluator(deal.game, deal.holeB, deal.board, hole, board, 0).bestHigh();
        const int32_t ours = a.compare(b);
        const int oursSign = (ours > 0) - (ours < 0);
        const int theirsSign = (rankB > rankA) - (rankB < rankA); // smaller is stronger there
        ties += theirsSign == 0 ? 1 : 0;
        if (oursSign != theirsSign && ++mismatches <= 5)
            ADD_FAILURE() << deal.game << " deal differs: ours " << oursSign << ", reference " << theirsSign;
        // The hand ranks of the seven cards each, the same way.
        Codes sevenA = deal.holeA, sevenB = deal.holeB;
        sevenA.insert(sevenA.end(), deal.board.begin(), deal.board.end());
        sevenB.insert(sevenB.end(), deal.board.begin(), deal.board.end());
        const int rankA7 = CHandRank::of(sevenA.data(), sevenA.size());
        const int rankB7 = CHandRank::of(sevenB.data(), sevenB.size());
        const int rankSign = (rankA7 > rankB7) - (rankA7 < rankB7);
        if (rankSign != theirsSign && ++mismatches <= 5)
            ADD_FAILURE() << deal.game << " deal's ranks differ: ours " << rankSign << ", reference "
                          << theirsSign;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(ties, 0); // split pots occur and must agree too
}

} // namespace
} // namespace Zavez
