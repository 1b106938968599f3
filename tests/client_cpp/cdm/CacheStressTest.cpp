#include "CacheRecords.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Zavez::CPlayerInTournamentInfo;
using Zavez::CTableInfo;
using Zavez::CTablePlayerInfo;
using Zavez::CTournamentInfo;
using zavez::test::CModelFixture;

namespace
{

constexpr uint32_t kTables = 120;
constexpr uint32_t kTournaments = 60;
constexpr int kRounds = 150;

std::string version(int64_t v)
{
    return "v" + std::to_string(v);
}

// One update of the model thread at version v: the lobby list (every other
// version a shorter one, so tables are marked removed and come back), the
// players of table 1, every tournament's list record and the players of
// tournament 1. Each record carries its version twice, in a number and a
// text, so a torn copy shows.
void writeVersion(Zavez::cdm::CTables& tables, Zavez::cdm::CTournaments& tournaments, int v)
{
    std::vector<CTableInfo> list;
    const uint32_t count = v % 2 ? kTables / 2 : kTables;
    for (uint32_t id = 1; id <= count; ++id)
    {
        CTableInfo table = zavez::test::tableRecord({id, 'H'});
        table.name = version(v).c_str();
        table.avgPot = v;
        list.push_back(table);
    }
    tables.applyTablesList(list, 'H', false);

    std::vector<CTablePlayerInfo> players(static_cast<size_t>(v % 9 + 1));
    for (CTablePlayerInfo& player : players)
        player.cash = v;
    tables.setTablePlayers(1, players);

    for (uint32_t id = 1; id <= kTournaments; ++id)
    {
        CTournamentInfo info;
        info.id = id;
        info.state = 'G';
        info.buyIn = v;
        info.name = version(v).c_str();
        tournaments.applyTournamentInfo(info);
    }
    std::vector<CPlayerInTournamentInfo> entrants(static_cast<size_t>(v % 7 + 1));
    for (size_t i = 0; i < entrants.size(); ++i)
    {
        entrants[i].id = static_cast<uint32_t>(i + 1);
        entrants[i].tournamentId = 1;
        entrants[i].nick = version(v).c_str();
    }
    tournaments.setTournamentPlayers(1, entrants);
}

void checkCopies(const Zavez::cdm::CTables& tables, const Zavez::cdm::CTournaments& tournaments)
{
    // A lobby list is applied under one lock: one version, one length.
    const std::vector<CTableInfo> listed = tables.getCashTables('H');
    ASSERT_FALSE(listed.empty());
    const int64_t v = listed.front().avgPot;
    ASSERT_EQ(listed.size(), v % 2 ? kTables / 2 : kTables);
    for (const CTableInfo& table : listed)
    {
        ASSERT_EQ(table.avgPot, v);
        ASSERT_EQ(std::string(table.name.c_str()), version(v));
    }

    const std::vector<CTablePlayerInfo> seated = tables.getTablePlayers(1);
    ASSERT_FALSE(seated.empty());
    ASSERT_EQ(seated.size(), static_cast<size_t>(seated.front().cash % 9 + 1));
    for (const CTablePlayerInfo& player : seated)
        ASSERT_EQ(player.cash, seated.front().cash);

    // Tournaments are applied one record at a time: each record whole.
    const std::vector<CTournamentInfo> listedTournaments = tournaments.getTournaments();
    ASSERT_EQ(listedTournaments.size(), kTournaments);
    for (const CTournamentInfo& info : listedTournaments)
        ASSERT_EQ(std::string(info.name.c_str()), version(info.buyIn));

    const std::vector<CPlayerInTournamentInfo> entrants = tournaments.getTournamentPlayers(1);
    ASSERT_FALSE(entrants.empty());
    const std::string entrantsVersion = entrants.front().nick.c_str();
    for (const CPlayerInTournamentInfo& entrant : entrants)
        ASSERT_EQ(std::string(entrant.nick.c_str()), entrantsVersion);
    ASSERT_EQ(entrants.size(), static_cast<size_t>(std::stoi(entrantsVersion.substr(1)) % 7 + 1));
}

TEST(CacheStress, GuiReaderSeesOnlyWholeCopiesWhileTheModelSideWrites)
{
    CModelFixture fixture;
    Zavez::cdm::CTables& tables = fixture.model->tables();
    Zavez::cdm::CTournaments& tournaments = fixture.model->tournaments();
    writeVersion(tables, tournaments, 0);

    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            for (int v = 1; v <= kRounds; ++v)
                writeVersion(tables, tournaments, v);
            done.store(true);
        });

    size_t reads = 0;
    while (!done.load() || reads == 0)
    {
        ++reads;
        checkCopies(tables, tournaments);
        if (::testing::Test::HasFatalFailure())
            break;
    }
    writer.join();
    EXPECT_GT(reads, 0u);
    EXPECT_EQ(tables.getCashTables('H').front().avgPot, kRounds);
}

} // namespace
