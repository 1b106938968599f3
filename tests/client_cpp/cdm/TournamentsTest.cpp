#include "cdm/Tournaments.h"

#include "CacheRecords.h"
#include "cdm/NotificationType.h"
#include "datetime/DateTime.h"
#include "support/LogLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using Zavez::CPlayerInTournamentInfo;
using Zavez::CTournamentInfo;
using Zavez::CTournamentInfoEx;
using Zavez::CTournamentPrizeDistribution;
using Zavez::CTournamentShootoutRoundInfo;
using Zavez::cdm::CPlayerInTournamentStatus;
using Zavez::cdm::CPlayersAwaitingRebuy;
using Zavez::cdm::CTournamentLevelState;
using Zavez::cdm::CTournaments;
using zavez::test::CLogLines;
using zavez::test::CModelFixture;

namespace
{

CTournamentInfoEx fullRecord(uint32_t id, int state, const char* name = "full")
{
    CTournamentInfoEx info;
    info.id = id;
    info.state = state;
    info.name = name;
    return info;
}

CTournamentInfo listRecord(uint32_t id, int state, const char* name = "listed")
{
    CTournamentInfo info;
    info.id = id;
    info.state = state;
    info.name = name;
    return info;
}

template <class Record> std::set<uint32_t> tournamentIdsOf(const std::vector<Record>& records)
{
    std::set<uint32_t> ids;
    for (const Record& record : records)
        ids.insert(record.id);
    return ids;
}

std::set<uint32_t> asSet(const std::vector<uint32_t>& ids)
{
    return std::set<uint32_t>(ids.begin(), ids.end());
}

class TournamentsTest : public ::testing::Test
{
protected:
    CModelFixture fixture;
    CTournaments tournaments{fixture.model.get()};
};

TEST_F(TournamentsTest, AbsentTournamentsAnswerDefaultsAndUnchangedRecordsCreateNothing)
{
    CTournamentInfoEx unchanged;
    unchanged.id = 4;
    unchanged.updateKind = CTournamentInfo::kUnchanged;
    tournaments.storeTournamentInfo(unchanged);
    tournaments.applyTournamentInfo(unchanged);
    tournaments.addTournamentTable(4, 1);
    tournaments.setSatelliteTournamentIds(4, {1});
    tournaments.setTournamentPrizeDistribution(4, {CTournamentPrizeDistribution()}, {});
    tournaments.mergeShootoutRounds(4, {CTournamentShootoutRoundInfo()});
    EXPECT_TRUE(tournaments.getTournamentIds().empty());
    EXPECT_FALSE(tournaments.restoreTournament(4));

    EXPECT_EQ(tournaments.getTournamentInfo(4).id, 0u);
    EXPECT_TRUE(tournaments.getTournamentLevelState(4).isZero());
    EXPECT_TRUE(tournaments.getTournamentTableIds(4).empty());
    EXPECT_TRUE(tournaments.getTournamentFinishList(4).empty());
    EXPECT_TRUE(tournaments.getTournamentShootoutRounds(4).empty());
    EXPECT_TRUE(tournaments.getTournamentPlayers(4).empty());
    EXPECT_EQ(tournaments.getTournamentPlayer(4, 1, 0).id, 0u);
    EXPECT_EQ(tournaments.getPlayersAwaitingRebuy(4, 1).currentSecondsLeft(), -1);
    EXPECT_EQ(tournaments.getPlayerInTournamentStatus(4, 0).numberOfRebuyAllowed, 1u);
    EXPECT_FALSE(tournaments.isReEntryPossible(4));
    EXPECT_FALSE(tournaments.hasJoinedEntry(4));
    EXPECT_EQ(tournaments.isPlayerRegistered(4, 1), 0u);
    EXPECT_EQ(tournaments.removeTableFromTournaments(1), 0u);
    EXPECT_TRUE(tournaments.getTournamentIds().empty());
}

// A list record over a cached tournament: whether it is applied.
struct SStateOrderCase
{
    const char* name;
    bool complete;
    int cachedState;
    int listedState;
    bool applied;
};

TEST_F(TournamentsTest, ListRecordsNeverMoveACompleteTournamentBack)
{
    const SStateOrderCase cases[] = {
        {"running gets registering", true, 'R', 'G', false},
        {"done gets running", true, 'D', 'R', false},
        {"running gets cancelled", true, 'R', 'C', true},
        {"running gets unfinished", true, 'R', 'U', true},
        {"unfinished gets announced", true, 'U', 'A', true},
        {"seating gets seating", true, 'S', 'S', true},
        {"cancelled gets announced", true, 'C', 'A', true},
        {"registering gets running", true, 'G', 'R', true},
        {"incomplete running gets announced", false, 'R', 'A', true},
    };
    for (const SStateOrderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTournaments cache(nullptr);
        if (c.complete)
        {
            cache.storeTournamentInfo(fullRecord(1, c.cachedState));
            cache.removeTournament(1);
        }
        else
        {
            cache.applyTournamentInfo(listRecord(1, c.cachedState, "full"));
        }
        cache.applyTournamentInfo(listRecord(1, c.listedState));
        const CTournamentInfoEx info = cache.getTournamentInfo(1);
        EXPECT_EQ(info.name, c.applied ? "listed" : "full");
        EXPECT_EQ(info.state, c.applied ? c.listedState : c.cachedState);
        EXPECT_EQ(asSet(cache.getTournamentIds()), (std::set<uint32_t>{1})) << "a list record restores";
    }
}

TEST_F(TournamentsTest, ListRecordsKeepTheTicketNameAndTheStickyFlagsOfAFullRecord)
{
    constexpr uint32_t kRebuys = 0x1000;
    constexpr uint32_t kPrivate = 0x2;
    CTournamentInfoEx full = fullRecord(1, 'G');
    full.grantTicketTName = "Main event";
    full.flags = kRebuys | kPrivate;
    full.lvl = 7;
    tournaments.storeTournamentInfo(full);

    tournaments.applyTournamentInfo(listRecord(1, 'G'));
    CTournamentInfoEx info = tournaments.getTournamentInfo(1);
    EXPECT_EQ(info.grantTicketTName, "Main event");
    EXPECT_EQ(info.flags, kRebuys) << "sticky bits stay, the others follow the list";
    EXPECT_EQ(info.lvl, 7u) << "extended fields stay";

    CTournamentInfoEx nameless = fullRecord(1, 'G');
    tournaments.storeTournamentInfo(nameless);
    EXPECT_EQ(tournaments.getTournamentInfo(1).grantTicketTName, "Main event");
    EXPECT_EQ(tournaments.getTournamentInfo(1).flags, 0u) << "a full record sets the flags as they come";

    tournaments.storeTournamentInfo(full);
    tournaments.applyTournamentInfo(listRecord(1, 'D'));
    EXPECT_EQ(tournaments.getTournamentInfo(1).flags, 0u) << "a done tournament keeps no bit";

    // An incomplete tournament has no full record whose bits could stick.
    CTournamentInfo flagged = listRecord(2, 'G');
    flagged.flags = kRebuys;
    tournaments.applyTournamentInfo(flagged);
    tournaments.applyTournamentInfo(listRecord(2, 'G'));
    EXPECT_EQ(tournaments.getTournamentInfo(2).flags, 0u);
}

struct SColourCase
{
    const char* mark;
    const char* normalised;
};

TEST_F(TournamentsTest, ColourMarksAreNormalisedAndABadOneCountsAsNone)
{
    const SColourCase cases[] = {
        {"3#A0B1C2", "3#A0B1C2"},
        {"0#A0B1C2", "#A0B1C2"},
        {"3#000000", "3#"},
        {"#00000000", ""},
        {"#", ""},
        {"A0B1C2", "A0B1C2"},
        {"", ""},
        {"abc#A0B1C2", ""},
        {"-1#FF0000", ""},
        {"4294967296#FF", ""},
        {"12#", "12#"},
    };
    uint32_t id = 0;
    for (const SColourCase& c : cases)
    {
        SCOPED_TRACE(c.mark);
        CTournamentInfoEx full = fullRecord(++id, 'G');
        full.colorMark = c.mark;
        tournaments.storeTournamentInfo(full);
        EXPECT_EQ(tournaments.getTournamentInfo(id).colorMark, c.normalised);

        CTournamentInfo listed = listRecord(id, 'G');
        listed.colorMark = c.mark;
        tournaments.removeTournament(id);
        tournaments.applyTournamentInfo(listed);
        EXPECT_EQ(tournaments.getTournamentInfo(id).colorMark, c.normalised);
        EXPECT_TRUE(asSet(tournaments.getTournamentIds()).count(id)) << "the list goes on";
    }
    const CLogLines log;
    CTournamentInfo bad = listRecord(99, 'G');
    bad.colorMark = "x#FF";
    tournaments.applyTournamentInfo(bad);
    EXPECT_EQ(log.count("colour mark 'x#FF' ignored"), 1u);
}

TEST_F(TournamentsTest, RemovedCompleteTournamentStaysForGettersById)
{
    CTournamentInfoEx finalRecord = fullRecord(1, 'G');
    finalRecord.flags = CTournaments::kMultiPhaseFinal;
    tournaments.storeTournamentInfo(finalRecord);
    CTournamentInfoEx phase = fullRecord(2, 'G');
    phase.mphTemplateTournamentId = 50;
    phase.mphFinalTournamentId = 1;
    tournaments.storeTournamentInfo(phase);
    tournaments.setSatelliteTournamentIds(1, {2});
    EXPECT_EQ(tournamentIdsOf(tournaments.getPhaseTournaments(1)), (std::set<uint32_t>{2}));
    EXPECT_EQ(tournamentIdsOf(tournaments.getSatelliteTournaments(1)), (std::set<uint32_t>{2}));

    tournaments.removeTournament(2);
    EXPECT_EQ(tournaments.getTournamentInfo(2).id, 2u);
    EXPECT_EQ(tournamentIdsOf(tournaments.getTournaments()), (std::set<uint32_t>{1}));
    EXPECT_EQ(tournamentIdsOf(tournaments.getCompleteTournaments()), (std::set<uint32_t>{1}));
    EXPECT_EQ(asSet(tournaments.getTournamentIds()), (std::set<uint32_t>{1}));
    EXPECT_TRUE(tournaments.getPhaseTournaments(1).empty());
    EXPECT_TRUE(tournaments.getSatelliteTournaments(1).empty());

    tournaments.storeTournamentInfo(phase);
    EXPECT_EQ(asSet(tournaments.getTournamentIds()), (std::set<uint32_t>{1}))
        << "a full record does not restore";
    EXPECT_TRUE(tournaments.restoreTournament(2));
    EXPECT_EQ(asSet(tournaments.getTournamentIds()), (std::set<uint32_t>{1, 2}));

    // Only a complete tournament is kept: the others are erased.
    tournaments.setTournamentState(3, 'R');
    EXPECT_EQ(tournaments.getTournamentInfo(3).state, 'R');
    EXPECT_EQ(tournaments.getTournamentInfo(3).name, "");
    EXPECT_TRUE(tournaments.getCompleteTournaments().size() == 2);
    tournaments.removeTournament(3);
    EXPECT_EQ(tournaments.getTournamentInfo(3).id, 0u);
}

TEST_F(TournamentsTest, SatellitesFollowTheirOrderAndPhasesNeedTheFinalFlag)
{
    for (uint32_t id : {1u, 2u, 3u, 4u})
        tournaments.storeTournamentInfo(fullRecord(id, 'G'));
    tournaments.setSatelliteTournamentIds(1, {4, 9, 2, 3});
    tournaments.removeTournament(3);
    const std::vector<CTournamentInfo> satellites = tournaments.getSatelliteTournaments(1);
    ASSERT_EQ(satellites.size(), 2u);
    EXPECT_EQ(satellites[0].id, 4u);
    EXPECT_EQ(satellites[1].id, 2u);

    CTournamentInfoEx phase = fullRecord(5, 'G');
    phase.mphFinalTournamentId = 1;
    phase.mphTemplateTournamentId = 7;
    tournaments.storeTournamentInfo(phase);
    CTournamentInfoEx noTemplate = fullRecord(6, 'G');
    noTemplate.mphFinalTournamentId = 1;
    tournaments.storeTournamentInfo(noTemplate);
    EXPECT_TRUE(tournaments.getPhaseTournaments(1).empty()) << "no final flag";
    CTournamentInfoEx finalRecord = fullRecord(1, 'G');
    finalRecord.flags = CTournaments::kMultiPhaseFinal;
    tournaments.storeTournamentInfo(finalRecord);
    EXPECT_EQ(tournamentIdsOf(tournaments.getPhaseTournaments(1)), (std::set<uint32_t>{5}));
}

TEST_F(TournamentsTest, SpinOptionsComeOnceFromOpenSpinTournamentsOfTheMoneyType)
{
    struct SSpin
    {
        uint32_t id;
        int type, distribution, moneyType, state;
        int64_t buyIn;
        const char* table;
    };
    const SSpin spins[] = {
        {1, 'G', 'P', 'R', 'G', 100, "t1"}, {2, 'G', 'P', 'R', 'A', 100, "t1"},
        {3, 'G', 'P', 'R', 'G', 100, "t2"}, {4, 'G', 'P', 'R', 'R', 500, "t1"},
        {5, 'S', 'P', 'R', 'G', 600, "t1"}, {6, 'G', 'T', 'R', 'G', 700, "t1"},
        {7, 'G', 'P', 'P', 'G', 800, "t1"}, {8, 'G', 'P', 'R', 'G', 200, "t1"},
    };
    for (const SSpin& spin : spins)
    {
        CTournamentInfoEx info = fullRecord(spin.id, spin.state);
        info.TT = spin.type;
        info.prizeDistribution = spin.distribution;
        info.MT = spin.moneyType;
        info.buyIn = spin.buyIn;
        info.entryFee = 10;
        info.prizeTableName = spin.table;
        tournaments.storeTournamentInfo(info);
    }
    tournaments.removeTournament(8);
    std::set<std::string> options;
    for (const auto& option : tournaments.getSpinBuyInOptions('R'))
        options.insert(std::to_string(option.buyIn) + "/" + std::to_string(option.entryFee) + "/" +
                       option.prizeTableName.c_str());
    EXPECT_EQ(options, (std::set<std::string>{"100/10/t1", "100/10/t2", "200/10/t1"}));
    EXPECT_EQ(tournaments.getSpinBuyInOptions('R').size(), 3u) << "equal options come once";
}

TEST_F(TournamentsTest, TablesOfTournamentsAreListedOnceAndRemovedFromTheFirstThatListsThem)
{
    tournaments.setTournamentTableIds(1, {5, 6, 5});
    tournaments.addTournamentTable(1, 6);
    tournaments.addTournamentTable(1, 7);
    EXPECT_EQ(tournaments.getTournamentTableIds(1), (std::vector<uint32_t>{5, 6, 5, 7}));
    EXPECT_EQ(tournaments.removeTableFromTournaments(5), 1u);
    EXPECT_EQ(tournaments.getTournamentTableIds(1), (std::vector<uint32_t>{6, 5, 7}));

    tournaments.setTournamentTableIds(2, {8});
    tournaments.setTournamentTableIds(3, {8});
    const uint32_t from = tournaments.removeTableFromTournaments(8);
    ASSERT_TRUE(from == 2 || from == 3);
    EXPECT_TRUE(tournaments.getTournamentTableIds(from).empty());
    EXPECT_EQ(tournaments.getTournamentTableIds(from == 2 ? 3 : 2), (std::vector<uint32_t>{8}));
}

CTournamentPrizeDistribution prizeRow(uint32_t from, uint32_t to)
{
    CTournamentPrizeDistribution row;
    row.placeFrom = from;
    row.placeTo = to;
    return row;
}

TEST_F(TournamentsTest, PaidPlacesAreThoseOfRowsThatPaySomething)
{
    CTournamentPrizeDistribution amount = prizeRow(1, 3);
    amount.mainPrizeAmount = 100;
    CTournamentPrizeDistribution zeroPercent = prizeRow(4, 9);
    zeroPercent.mainPrizePercent = "0";
    CTournamentPrizeDistribution badPercent = prizeRow(10, 10);
    badPercent.mainPrizePercent = "abc";
    CTournamentPrizeDistribution reversed = prizeRow(5, 2);
    reversed.mainPrizeAmount = 1;
    EXPECT_EQ(CTournaments::getPaidPlaces({amount, zeroPercent, badPercent, reversed}),
              (std::set<uint32_t>{1, 2, 3}));

    CTournamentPrizeDistribution secondPercent = prizeRow(11, 12);
    secondPercent.secondPrizePercent = "12.5";
    CTournamentPrizeDistribution ticket = prizeRow(12, 13);
    ticket.satteliteTicket = true;
    CTournamentPrizeDistribution special = prizeRow(20, 20);
    special.specialPrize = true;
    CTournamentPrizeDistribution second = prizeRow(21, 21);
    second.secondPrizeAmount = 5;
    EXPECT_EQ(CTournaments::getPaidPlaces({secondPercent, ticket, special, second}),
              (std::set<uint32_t>{11, 12, 13, 20, 21}));

    // A range from the wire that spans every place is bounded, not a hang.
    CTournamentPrizeDistribution everything = prizeRow(1, 0xFFFFFFFFu);
    everything.mainPrizeAmount = 1;
    EXPECT_EQ(CTournaments::getPaidPlaces({everything}).size(), 1000000u);
}

CTournamentShootoutRoundInfo round(uint32_t id, int mark, uint32_t players)
{
    CTournamentShootoutRoundInfo info;
    info.roundId = id;
    info.changeState = mark;
    info.numPlayers = players;
    return info;
}

struct SRoundsCase
{
    const char* name;
    std::vector<CTournamentShootoutRoundInfo> received;
    // (round id, players) of the cached rounds afterwards, in order.
    std::vector<std::pair<uint32_t, uint32_t>> expected;
};

TEST_F(TournamentsTest, ShootoutRoundsMergeByRoundId)
{
    const int full = CTournamentShootoutRoundInfo::kFull;
    const int same = CTournamentShootoutRoundInfo::kUnchanged;
    const SRoundsCase cases[] = {
        {"empty list erases every round", {}, {}},
        {"unchanged round stays as cached", {round(1, same, 0), round(2, full, 20)}, {{1, 10}, {2, 20}}},
        {"missing round goes, the others move up", {round(2, full, 21)}, {{2, 21}}},
        {"new full round joins, an unknown unchanged one does not",
         {round(1, same, 0), round(3, same, 0), round(4, full, 40)},
         {{1, 10}, {4, 40}}},
        {"the later of two records of one round wins", {round(5, full, 1), round(5, full, 2)}, {{5, 2}}},
    };
    for (const SRoundsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        tournaments.storeTournamentInfo(fullRecord(1, 'R'));
        tournaments.mergeShootoutRounds(1, {});
        tournaments.mergeShootoutRounds(1, {round(1, full, 10), round(2, full, 11)});
        tournaments.mergeShootoutRounds(1, c.received);
        std::vector<std::pair<uint32_t, uint32_t>> cached;
        for (const auto& info : tournaments.getTournamentShootoutRounds(1))
            cached.emplace_back(info.roundId, info.numPlayers);
        EXPECT_EQ(cached, c.expected);
    }
}

TEST_F(TournamentsTest, ResetOfDynamicDataNotifiesOnlyWhenSomethingWent)
{
    tournaments.storeTournamentInfo(fullRecord(1, 'R'));
    tournaments.setSatelliteTournamentIds(1, {2});
    tournaments.setTournamentPrizeDistribution(1, {prizeRow(1, 1)}, {});
    tournaments.mergeShootoutRounds(1, {round(1, CTournamentShootoutRoundInfo::kFull, 1)});
    tournaments.addPlayerRegistration(7, 1);
    tournaments.resetDynamicData();
    EXPECT_EQ(fixture.drainKind(Zavez::cdm::ntTournamentsListUpdated), 0u);

    CTournamentLevelState level;
    level.level = 3;
    tournaments.setTournamentLevelState(1, level);
    tournaments.setTournamentTableIds(2, {5});
    CPlayerInTournamentInfo player;
    player.id = 7;
    tournaments.setTournamentPlayers(3, {player});
    tournaments.setEntryJoined(4, 0, true);
    tournaments.storePlayersAwaitingRebuy(5, CPlayersAwaitingRebuy());
    tournaments.resetDynamicData();
    EXPECT_EQ(fixture.drainKind(Zavez::cdm::ntTournamentsListUpdated), 1u);

    EXPECT_TRUE(tournaments.getTournamentLevelState(1).isZero());
    EXPECT_TRUE(tournaments.getTournamentTableIds(2).empty());
    EXPECT_TRUE(tournaments.getTournamentPlayers(3).empty());
    std::vector<CPlayerInTournamentInfo> entries{CPlayerInTournamentInfo()};
    tournaments.getTournamentPlayerEntries(3, 7, entries);
    ASSERT_EQ(entries.size(), 1u) << "no grouped entries left to copy";
    EXPECT_EQ(entries[0].id, 0u);
    EXPECT_FALSE(tournaments.hasJoinedEntry(4));
    EXPECT_EQ(tournaments.getPlayersAwaitingRebuy(5, 0).currentSecondsLeft(), -1);
    // What outlives the connection.
    EXPECT_EQ(tournaments.getTournamentInfo(1).state, 'R');
    EXPECT_EQ(tournaments.getTournamentFinishList(1).size(), 1u);
    EXPECT_EQ(tournaments.getTournamentShootoutRounds(1).size(), 1u);
    EXPECT_EQ(tournaments.getPlayerTournamentIds(7), (std::vector<uint32_t>{1, 3}));
}

CPlayerInTournamentInfo entry(uint32_t playerId, uint64_t entryIdx, const char* nick, int mark = 1)
{
    CPlayerInTournamentInfo info;
    info.id = playerId;
    info.tournamentId = 1;
    info.plEntryIdx = entryIdx;
    info.nick = nick;
    info.updateKind = mark;
    return info;
}

std::vector<std::string> nicks(const std::vector<CPlayerInTournamentInfo>& players)
{
    std::vector<std::string> names;
    for (const CPlayerInTournamentInfo& player : players)
        names.push_back(player.nick.c_str());
    return names;
}

TEST_F(TournamentsTest, UnchangedPlayerRecordsTakeTheCachedCopyOrDropOut)
{
    const int same = CPlayerInTournamentInfo::kUnchanged;
    tournaments.setTournamentPlayers(1, {entry(7, 0, "seven"), entry(8, 0, "eight"), entry(8, 1, "eight/1")});
    tournaments.setTournamentPlayers(
        1, {entry(8, 1, "", same), entry(9, 0, "", same), entry(7, 0, "seven*"), entry(8, 0, "", same)});

    EXPECT_EQ(nicks(tournaments.getTournamentPlayers(1)),
              (std::vector<std::string>{"eight/1", "seven*", "eight"}));
    std::vector<CPlayerInTournamentInfo> grouped;
    tournaments.getTournamentPlayerEntries(1, 8, grouped);
    EXPECT_EQ(nicks(grouped), (std::vector<std::string>{"eight", "eight/1"})) << "reverse of list order";
    grouped.clear();
    tournaments.getTournamentPlayerEntries(1, 9, grouped);
    EXPECT_TRUE(grouped.empty()) << "an unchanged record without a cached copy is left out";
    // ... but its player still counts as listed in the tournament.
    EXPECT_EQ(tournaments.getPlayerTournamentIds(9), (std::vector<uint32_t>{1}));
    EXPECT_EQ(tournaments.getTournamentPlayer(1, 8, 1).nick, "eight/1");
    EXPECT_EQ(tournaments.getTournamentPlayer(1, 8, 2).id, 0u);
}

TEST_F(TournamentsTest, EntriesOfOnePlayerGroupInReverseOrder)
{
    tournaments.setTournamentPlayers(
        1, {entry(7, 0, "e0"), entry(8, 0, "x"), entry(7, 1, "e1"), entry(7, 2, "e2")});
    std::vector<CPlayerInTournamentInfo> grouped;
    tournaments.getTournamentPlayerEntries(1, 7, grouped);
    EXPECT_EQ(nicks(grouped), (std::vector<std::string>{"e2", "e1", "e0"}));
    EXPECT_EQ(tournaments.isPlayerRegistered(1, 7), 3u) << "one count per entry";

    // A single update changes the list, not the grouped copies.
    tournaments.updateTournamentPlayer(entry(7, 1, "e1*"));
    tournaments.updateTournamentPlayer(entry(7, 5, "new"));
    EXPECT_EQ(nicks(tournaments.getTournamentPlayers(1)), (std::vector<std::string>{"e0", "x", "e1*", "e2"}));
    tournaments.getTournamentPlayerEntries(1, 7, grouped);
    EXPECT_EQ(nicks(grouped), (std::vector<std::string>{"e2", "e1", "e0"}));

    CPlayerInTournamentInfo elsewhere = entry(7, 0, "other");
    elsewhere.tournamentId = 2;
    tournaments.updateTournamentPlayer(elsewhere);
    EXPECT_EQ(tournaments.getTournamentInfo(2).id, 2u) << "the tournament is created, no record added";
    EXPECT_TRUE(tournaments.getTournamentPlayers(2).empty());
}

TEST_F(TournamentsTest, PlayersListsFollowTheReceivedPlayers)
{
    tournaments.setPlayerTournamentIds(7, {1, 5});
    tournaments.setPlayerTournamentIds(8, {5});
    tournaments.setPlayerTournamentIds(9, {1});
    tournaments.setTournamentPlayers(1, {entry(8, 0, "b"), entry(10, 0, "c")});
    EXPECT_EQ(tournaments.getPlayerTournamentIds(7), (std::vector<uint32_t>{5}));
    EXPECT_EQ(tournaments.getPlayerTournamentIds(8), (std::vector<uint32_t>{5, 1}));
    EXPECT_TRUE(tournaments.getPlayerTournamentIds(9).empty());
    EXPECT_EQ(tournaments.getPlayerTournamentIds(10), (std::vector<uint32_t>{1}));

    tournaments.setTournamentPlayers(1, {});
    EXPECT_TRUE(tournaments.getTournamentPlayers(1).empty());
    EXPECT_EQ(tournaments.getPlayerTournamentIds(8), (std::vector<uint32_t>{5}));
    EXPECT_TRUE(tournaments.getPlayerTournamentIds(10).empty());
}

TEST_F(TournamentsTest, RegistrationsAreKeptOncePerTournament)
{
    tournaments.addPlayerRegistration(0, 1);
    tournaments.addPlayerRegistration(7, 0);
    EXPECT_TRUE(tournaments.getPlayerTournamentIds(0).empty());
    EXPECT_TRUE(tournaments.getPlayerTournamentIds(7).empty());
    tournaments.addPlayerRegistration(7, 1);
    tournaments.addPlayerRegistration(7, 1);
    tournaments.addPlayerRegistration(7, 2);
    EXPECT_EQ(tournaments.getPlayerTournamentIds(7), (std::vector<uint32_t>{1, 2}));
    tournaments.removePlayerRegistration(7, 0);
    tournaments.removePlayerRegistration(7, 1);
    EXPECT_EQ(tournaments.getPlayerTournamentIds(7), (std::vector<uint32_t>{2}));
    tournaments.removePlayerRegistration(7, 2);
    EXPECT_TRUE(tournaments.getPlayerTournamentIds(7).empty());
    // The list was dropped: a full players list no longer meets it.
    tournaments.setTournamentPlayers(3, {});
    EXPECT_TRUE(tournaments.getPlayerTournamentIds(7).empty());
}

// Who counts as in or registered for tournament 1, player 7.
struct SRegisteredCase
{
    const char* name;
    bool complete;
    bool removed;
    bool inPlayersList;
    bool recordRegistered;
    bool listHolds;
    bool inTournament;
    uint32_t registered;
};

TEST_F(TournamentsTest, RegistrationQuestionsFollowTheirRules)
{
    const SRegisteredCase cases[] = {
        {"player in the players list", true, false, true, false, false, true, 1},
        {"complete, only the player's list", true, false, false, false, true, true, 0},
        {"incomplete, only the player's list", false, false, false, false, true, true, 1},
        {"record says registered", true, false, false, true, false, true, 0},
        {"nothing", false, false, false, false, false, false, 0},
        {"removed complete, only the player's list", true, true, false, false, true, true, 0},
        {"removed, in the players list", true, true, true, false, false, true, 1},
    };
    for (const SRegisteredCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTournaments cache(nullptr);
        if (c.complete)
        {
            CTournamentInfoEx info = fullRecord(1, 'G');
            info.playerRegistered = c.recordRegistered;
            cache.storeTournamentInfo(info);
        }
        else
        {
            CTournamentInfo info = listRecord(1, 'G');
            info.playerRegistered = c.recordRegistered;
            cache.applyTournamentInfo(info);
        }
        if (c.inPlayersList)
            cache.setTournamentPlayers(1, {entry(7, 0, "p")});
        cache.setPlayerTournamentIds(7, c.listHolds ? std::vector<uint32_t>{1} : std::vector<uint32_t>{});
        if (c.removed)
            cache.removeTournament(1);
        EXPECT_EQ(cache.isPlayerInTournament(1, 7), c.inTournament);
        EXPECT_EQ(cache.isPlayerRegistered(1, 7), c.registered);
        EXPECT_EQ(cache.getPlayerRegistrations(7).size(),
                  !c.removed && (c.inPlayersList || c.listHolds) ? 1u : 0u);
    }
    // The record's flag speaks for the logged-in player, whoever is asked.
    CTournamentInfoEx info = fullRecord(2, 'G');
    info.playerRegistered = true;
    tournaments.storeTournamentInfo(info);
    EXPECT_TRUE(tournaments.isPlayerInTournament(2, 12345));
    EXPECT_TRUE(tournaments.isPlayerInTournament(3, 7) == false);
    tournaments.addPlayerRegistration(7, 3);
    EXPECT_TRUE(tournaments.isPlayerInTournament(3, 7)) << "a tournament not cached, named by the list";
    EXPECT_EQ(tournaments.isPlayerRegistered(3, 7), 0u) << "not cached";
}

TEST_F(TournamentsTest, EntryStatusesAndJoinedMarksAreKeptApart)
{
    CPlayerInTournamentStatus status;
    status.numberOfRebuyAllowed = 3;
    status.isRebuyPeriodActive = true;
    tournaments.setEntryJoined(1, 2, true);
    tournaments.storePlayerInTournamentStatus(1, 2, status);
    EXPECT_TRUE(tournaments.isEntryJoined(1, 2));
    EXPECT_TRUE(tournaments.hasJoinedEntry(1));
    EXPECT_EQ(tournaments.getPlayerInTournamentStatus(1, 2).numberOfRebuyAllowed, 3u);
    const CPlayerInTournamentStatus missing = tournaments.getPlayerInTournamentStatus(1, 0);
    EXPECT_EQ(missing.numberOfRebuyAllowed, 1u);
    EXPECT_FALSE(missing.isRebuyPeriodActive);
    EXPECT_FALSE(tournaments.isEntryJoined(1, 0));

    tournaments.storePlayerInTournamentStatus(3, 0, status);
    EXPECT_FALSE(tournaments.isEntryJoined(3, 0));
    EXPECT_FALSE(tournaments.hasJoinedEntry(3));
    tournaments.setEntryJoined(1, 2, false);
    EXPECT_FALSE(tournaments.hasJoinedEntry(1));

    CTournamentInfo reEntry = listRecord(4, 'R');
    reEntry.playerReEntryPossible = true;
    tournaments.applyTournamentInfo(reEntry);
    EXPECT_TRUE(tournaments.isReEntryPossible(4));
}

struct SStatusTimeCase
{
    const char* name;
    int64_t received;
    int64_t now;
    int32_t since, rebuy, lateRegistration;
    bool lateOpen;
};

TEST_F(TournamentsTest, StatusPeriodsCountDownFromTheirReceipt)
{
    CPlayerInTournamentStatus status;
    status.secondsToRebuyPeriodEnd = 60;
    status.secondsToAddonPeriodEnd = 30;
    status.secondsToReEntryPeriodEnd = 10;
    status.secondsToLateRegistrationPeriodEnd = 20;
    const SStatusTimeCase cases[] = {
        {"never received", 0, 1000, 0, 60, 20, true},
        {"received in the future", -5, 1000, 0, 60, 20, true},
        {"15 s ago", 1000, 1015, 15, 45, 5, true},
        {"past every period", 1000, 1100, 100, 0, 0, false},
        {"exactly at the end of late registration", 1000, 1020, 20, 40, 0, false},
    };
    for (const SStatusTimeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        status.received = c.received;
        EXPECT_EQ(status.secondsSinceReceived(c.now), c.since);
        EXPECT_EQ(status.rebuySecondsLeft(c.now), c.rebuy);
        EXPECT_EQ(status.lateRegistrationSecondsLeft(c.now), c.lateRegistration);
        EXPECT_EQ(status.addonSecondsLeft(c.now), std::max(0, 30 - c.since));
        EXPECT_EQ(status.reEntrySecondsLeft(c.now), std::max(0, 10 - c.since));
        EXPECT_EQ(status.isLateRegistrationOpen(c.now), c.lateOpen);
    }
}

TEST_F(TournamentsTest, AwaitingRebuyCountdownRunsFromTheFirstNotice)
{
    CPlayersAwaitingRebuy first;
    first.tableId = 5;
    first.secondsLeft = 30;
    first.players = {{1, {0}}};
    tournaments.storePlayersAwaitingRebuy(1, first);
    const CPlayersAwaitingRebuy stored = tournaments.getPlayersAwaitingRebuy(1, 5);
    EXPECT_FALSE(stored.received.isEmpty());
    EXPECT_GE(stored.currentSecondsLeft(), 28);
    EXPECT_LE(stored.currentSecondsLeft(), 30);

    CPlayersAwaitingRebuy second = first;
    second.secondsLeft = 90;
    second.players = {{2, {0, 1}}};
    tournaments.storePlayersAwaitingRebuy(1, second);
    CPlayersAwaitingRebuy now = tournaments.getPlayersAwaitingRebuy(1, 5);
    EXPECT_EQ(now.secondsLeft, 30u);
    EXPECT_EQ(now.received, stored.received);
    EXPECT_EQ(now.players, second.players);

    // A record without players is replaced whole by the next notice.
    CPlayersAwaitingRebuy empty;
    empty.tableId = 6;
    empty.secondsLeft = 10;
    tournaments.storePlayersAwaitingRebuy(1, empty);
    second.tableId = 6;
    tournaments.storePlayersAwaitingRebuy(1, second);
    now = tournaments.getPlayersAwaitingRebuy(1, 6);
    EXPECT_EQ(now.secondsLeft, 90u);
    EXPECT_EQ(now.players, second.players);

    CPlayersAwaitingRebuy late;
    late.secondsLeft = 5;
    late.received = Zavez::addSecondsToDateTime(Zavez::utcNowAsString(), -20);
    EXPECT_LE(late.currentSecondsLeft(), -14) << "not held at 0";
}

} // namespace
