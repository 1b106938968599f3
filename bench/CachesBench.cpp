// The data model's caches under the lobby's load: a lobby list of 5,000
// tables and a tournaments list of 5,000 tournaments merged into warm
// caches, each followed by the full copy the GUI takes per update; and the
// players list of a tournament with 10,000 entries.
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "support/LobbyTables.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

constexpr uint32_t kTables = 5000;
constexpr uint32_t kTournaments = 5000;
constexpr uint32_t kPlayers = 10000;

std::vector<Zavez::CTableInfo> tablesList(bool unchanged)
{
    return Zavez::bench::lobbyTables(kTables, unchanged, true);
}

void BM_TablesListMergeAndCopy(benchmark::State& state)
{
    const bool unchanged = state.range(0) != 0;
    Zavez::cdm::CTables tables(nullptr);
    tables.applyTablesList(tablesList(false), 0, false);
    const std::vector<Zavez::CTableInfo> list = tablesList(unchanged);
    for (auto _ : state)
    {
        tables.applyTablesList(list, 0, false);
        std::vector<Zavez::CTableInfo> copy = tables.getCashTables(0);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTables);
    state.SetLabel(unchanged ? "unchanged records" : "full records");
}
BENCHMARK(BM_TablesListMergeAndCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::vector<Zavez::CTournamentInfo> tournamentsList()
{
    std::vector<Zavez::CTournamentInfo> list(kTournaments);
    for (uint32_t i = 0; i < kTournaments; ++i)
    {
        Zavez::CTournamentInfo& info = list[i];
        info.id = i + 1;
        info.name = ("Daily tournament number " + std::to_string(i + 1)).c_str();
        info.state = 'G';
        info.start = "2026-12-17 20:00:00";
        info.buyIn = 1000;
        info.entryFee = 100;
        info.colorMark = "3#A0B1C2";
        info.grantTicketTName = "Sunday main event";
    }
    return list;
}

void BM_TournamentsListMergeAndCopy(benchmark::State& state)
{
    Zavez::cdm::CTournaments tournaments(nullptr);
    const std::vector<Zavez::CTournamentInfo> list = tournamentsList();
    for (const Zavez::CTournamentInfo& info : list)
    {
        Zavez::CTournamentInfoEx full;
        static_cast<Zavez::CTournamentInfo&>(full) = info;
        tournaments.storeTournamentInfo(full);
    }
    for (auto _ : state)
    {
        for (const Zavez::CTournamentInfo& info : list)
        {
            tournaments.applyTournamentInfo(info);
            tournaments.restoreTournament(info.id);
        }
        std::vector<Zavez::CTournamentInfo> copy = tournaments.getTournaments();
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTournaments);
}
BENCHMARK(BM_TournamentsListMergeAndCopy)->Unit(benchmark::kMillisecond);

// A players list of 10,000 entries; with `unchangedShare` percent of them
// sent as unchanged stubs that take the cached copies.
void BM_SetTournamentPlayers(benchmark::State& state)
{
    const int64_t unchangedShare = state.range(0);
    std::vector<Zavez::CPlayerInTournamentInfo> full(kPlayers);
    for (uint32_t i = 0; i < kPlayers; ++i)
    {
        full[i].id = 1 + i / 2;
        full[i].plEntryIdx = i % 2;
        full[i].tournamentId = 1;
        full[i].nick = ("player" + std::to_string(i / 2)).c_str();
        full[i].cash = 10000 + i;
    }
    std::vector<Zavez::CPlayerInTournamentInfo> update = full;
    for (uint32_t i = 0; i < kPlayers; ++i)
    {
        if (static_cast<int64_t>(i % 100) < unchangedShare)
            update[i].updateKind = Zavez::CPlayerInTournamentInfo::kUnchanged;
    }
    Zavez::cdm::CTournaments tournaments(nullptr);
    tournaments.setTournamentPlayers(1, full);
    for (auto _ : state)
        tournaments.setTournamentPlayers(1, update);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPlayers);
    state.SetLabel(std::to_string(unchangedShare) + "% unchanged");
}
BENCHMARK(BM_SetTournamentPlayers)->Arg(0)->Arg(90)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
