#include "cdm/PlayerFoundTables.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Zavez::cdm::CPlayerFoundTables;
using Table = CPlayerFoundTables::Table;

namespace
{

TEST(PlayerFoundTables, AnswersFillTheirRequestsEntryAndMergePerPlayer)
{
    CPlayerFoundTables found;
    found.addRequest(101);
    found.addRequest(102);
    found.addRequest(103);

    // Filed, not answered: the empty pending entry.
    CPlayerFoundTables::Entry pending = found.getPlayerFoundTables(101);
    EXPECT_EQ(pending.playerId, 0u);
    EXPECT_EQ(pending.requestId, 101u);
    EXPECT_TRUE(pending.tables.empty());

    // The same pair twice in one answer is stored once.
    found.setResult(101, 55, {{7, 0}, {9, 0}, {7, 0}});
    found.setResult(102, 55, {{7, 0}, {7, 1}});
    found.setResult(103, 66, {{4, 2}});
    // An answer to a request the store never filed changes nothing.
    found.setResult(999, 55, {{1, 1}});

    EXPECT_EQ(found.getPlayerFoundTables(101).tables, (std::vector<Table>{{7, {0}}, {9, {0}}}));
    EXPECT_EQ(found.getPlayerFoundTables(102).tables, (std::vector<Table>{{7, {0, 1}}}));
    EXPECT_EQ(found.getPlayerFoundTables(999).tables, std::vector<Table>{});

    const CPlayerFoundTables::Entry merged = found.getPlayerFoundTablesEx(55);
    EXPECT_EQ(merged.playerId, 55u);
    EXPECT_EQ(merged.requestId, 0u);
    EXPECT_EQ(merged.tables, (std::vector<Table>{{7, {0, 1}}, {9, {0}}}));

    // Player 0 gathers the unanswered entries, which hold no tables.
    found.addRequest(104);
    EXPECT_TRUE(found.getPlayerFoundTablesEx(0).tables.empty());

    found.removeAnswered();
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(found.getPlayerFoundTables(104).requestId, 104u);
    found.clear();
    EXPECT_EQ(found.size(), 0u);
}

TEST(PlayerFoundTables, TheOldestRequestIsForgottenBeyondTheCap)
{
    CPlayerFoundTables found(3);
    for (uint32_t id = 1; id <= 5; ++id)
        found.addRequest(id);
    EXPECT_EQ(found.size(), 3u);
    // Answers to forgotten requests find no entry; the kept ones fill.
    found.setResult(1, 8, {{70, 0}});
    found.setResult(4, 8, {{40, 0}});
    EXPECT_EQ(found.getPlayerFoundTablesEx(8).tables, (std::vector<Table>{{40, {0}}}));
    EXPECT_EQ(found.getPlayerFoundTables(1).playerId, 0u);
    EXPECT_EQ(found.getPlayerFoundTables(4).playerId, 8u);
}

} // namespace
