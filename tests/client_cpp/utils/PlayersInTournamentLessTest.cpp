#include "utils/PlayersInTournamentLess.h"
#include "utils/TextUtils.h"

#include "cdm/Countries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using Zavez::CPlayerInTournamentInfo;
using Zavez::CTournamentInfoEx;
using Zavez::utils::PlayersInTournamentLess;

namespace
{

struct SEntry
{
    const char* nick;
    int32_t outLevel = -1;
    int64_t cash = 0;
    int32_t place = -1;
    int32_t expectedPlace = -1;
    int64_t prize = 0;
    bool wonTicket = false;
    int64_t knockoutReward = 0;
    int64_t bountyPrize = 0;
    uint32_t countryId = 0;
};

CPlayerInTournamentInfo entry(const SEntry& row)
{
    CPlayerInTournamentInfo info;
    info.nick = row.nick;
    info.outLevel = row.outLevel;
    info.cash = row.cash;
    info.place = row.place;
    info.expectedPlace = row.expectedPlace;
    info.mainPrizeAmount = row.prize;
    info.wonTicket = row.wonTicket;
    info.bntyKnockoutReward = row.knockoutReward;
    info.bntyPrize = row.bountyPrize;
    info.playerCountryId = row.countryId;
    return info;
}

CTournamentInfoEx tournament()
{
    CTournamentInfoEx info;
    info.id = 5;
    info.ticketPrice = 700;
    return info;
}

// The nicknames in the order the column gives (an ordinary unstable sort,
// as the lobby's grids do).
std::vector<std::string> sorted(std::vector<SEntry> rows, const char* column, bool ascending,
                                PlayersInTournamentLess::CountryOrder countries = {})
{
    std::vector<CPlayerInTournamentInfo> entries;
    for (const SEntry& row : rows)
        entries.push_back(entry(row));
    const CStringUtf8 columnText(column);
    std::sort(entries.begin(), entries.end(),
              PlayersInTournamentLess(tournament(), columnText, ascending, countries));
    std::vector<std::string> nicks;
    for (const CPlayerInTournamentInfo& info : entries)
        nicks.push_back(info.nick.c_str());
    return nicks;
}

struct SOrderCase
{
    const char* name;
    const char* column;
    bool ascending;
    std::vector<SEntry> entries;
    std::vector<std::string> expected;
};

TEST(PlayersInTournamentLessTest, ColumnOrders)
{
    const SOrderCase cases[] = {
        {"rank: unplaced first, then by place; eliminated before still in; larger value first",
         "rank",
         true,
         {{"third", 1, 0, 3},
          {"in-small", -1, 100},
          {"first", 1, 0, 1},
          {"in-big", -1, 900},
          {"out", 2, 0, -1, -1, 50}},
         {"out", "in-big", "in-small", "first", "third"}},
        {"rank descending reverses every rule",
         "rank",
         false,
         {{"third", 1, 0, 3},
          {"in-small", -1, 100},
          {"first", 1, 0, 1},
          {"in-big", -1, 900},
          {"out", 2, 0, -1, -1, 50}},
         {"third", "first", "in-small", "in-big", "out"}},
        {"rank: expected place before state",
         "rank",
         true,
         {{"b", -1, 10, -1, 4}, {"a", -1, 10, -1, 2}},
         {"a", "b"}},
        {"rank: equal values fall back on the lower-cased name",
         "rank",
         true,
         {{"Zed", -1, 10}, {"amy", -1, 10}, {"Bob", -1, 10}},
         {"amy", "Bob", "Zed"}},
        {"prize descending: still in by chips, then eliminated by prize, a ticket counting its price",
         "prize",
         false,
         {{"out-300", 3, 0, 5, -1, 300},
          {"in-50", -1, 50},
          {"ticket", 4, 0, 4, -1, 1, true},
          {"in-80", -1, 80}},
         {"in-80", "in-50", "ticket", "out-300"}},
        {"prize ascending: an eliminated player with nothing before any stack",
         "prize",
         true,
         {{"in-1", -1, 1}, {"out-0", 3, 0, 9}},
         {"out-0", "in-1"}},
        {"prize: equal amounts by place, best first",
         "prize",
         false,
         {{"fifth", 3, 0, 5, -1, 100}, {"second", 5, 0, 2, -1, 100}},
         {"second", "fifth"}},
        {"bounty: a player still in by knockout reward alone",
         "bounty",
         false,
         {{"in-10", -1, 5000, -1, -1, 0, false, 10, 999}, {"in-20", -1, 1, -1, -1, 0, false, 20, 0}},
         {"in-20", "in-10"}},
        {"bounty: an eliminated player by bounty prize",
         "bounty",
         true,
         {{"out-30", 2, 0, 7, -1, 0, false, 500, 30}, {"out-10", 2, 0, 8, -1, 0, false, 900, 10}},
         {"out-10", "out-30"}},
        {"player: lower-cased Unicode names",
         "player",
         true,
         {{"\xc3\x89mile"}, {"eve"}, {"\xc3\xa9lodie"}, {"Adam"}},
         {"Adam", "eve", "\xc3\xa9lodie", "\xc3\x89mile"}},
        {"player descending", "player", false, {{"b"}, {"C"}, {"a"}}, {"C", "b", "a"}},
    };
    for (const SOrderCase& c : cases)
        EXPECT_EQ(sorted(c.entries, c.column, c.ascending), c.expected) << c.name;
}

TEST(PlayersInTournamentLessTest, EqualEntriesAndUnknownColumns)
{
    const CTournamentInfoEx info = tournament();
    const CPlayerInTournamentInfo upper = entry({"ANNA", -1, 100});
    const CPlayerInTournamentInfo lower = entry({"anna", -1, 100});
    struct SCase
    {
        const char* column;
        bool ascending;
    };
    for (const SCase& c :
         {SCase{"player", true}, SCase{"rank", true}, SCase{"rank", false}, SCase{"prize", true},
          SCase{"bounty", false}, SCase{"seats", true}, SCase{"", true}})
    {
        const CStringUtf8 column(c.column);
        const PlayersInTournamentLess less(info, column, c.ascending);
        EXPECT_FALSE(less(upper, lower)) << c.column;
        EXPECT_FALSE(less(lower, upper)) << c.column;
    }
    const CStringUtf8 unknown("seats");
    EXPECT_FALSE(PlayersInTournamentLess(info, unknown, true)(entry({"a", -1, 1}), entry({"b", -1, 2})));
}

TEST(PlayersInTournamentLessTest, CountryFlagOrder)
{
    Zavez::cdm::CCountries countries;
    Zavez::CCountryInfo france;
    france.id = 33;
    france.name = "France";
    Zavez::CCountryInfo austria;
    austria.id = 43;
    austria.name = "Austria";
    countries.setCountries({france, austria});
    const std::vector<SEntry> entries = {
        {"fr", -1, 0, -1, -1, 0, false, 0, 0, 33},         {"unknown-99", -1, 0, -1, -1, 0, false, 0, 0, 99},
        {"none", -1, 0, -1, -1, 0, false, 0, 0, 0},        {"at", -1, 0, -1, -1, 0, false, 0, 0, 43},
        {"unknown-12", -1, 0, -1, -1, 0, false, 0, 0, 12},
    };
    const auto byName = [&](uint32_t a, uint32_t b) { return countries.compareByName(a, b); };
    EXPECT_EQ(sorted(entries, "country-flag", true, byName),
              (std::vector<std::string>{"none", "unknown-12", "unknown-99", "at", "fr"}));
    EXPECT_EQ(sorted(entries, "country-flag", false, byName),
              (std::vector<std::string>{"fr", "at", "unknown-99", "unknown-12", "none"}));
}

TEST(PlayersInTournamentLessTest, ShownNameFollowsTheDisplayNameChoice)
{
    CPlayerInTournamentInfo zed = entry({"zed"});
    zed.displayName = "Alpha";
    const CPlayerInTournamentInfo bob = entry({"bob"});
    const CStringUtf8 column("player");
    const PlayersInTournamentLess less(tournament(), column, true);
    EXPECT_TRUE(less(bob, zed));
    Zavez::utils::setAlternativeTextsEnabled(true);
    EXPECT_TRUE(less(zed, bob));
    Zavez::utils::setAlternativeTextsEnabled(false);
}

} // namespace
