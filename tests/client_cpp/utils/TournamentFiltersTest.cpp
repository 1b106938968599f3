#include "LobbyListsFixture.h"

#include "utils/LabelStyle.h"
#include "utils/TTContainer.h"
#include "utils/TTFilterTournaments.h"
#include "wire/TournamentInfoEx.h"

#include <functional>
#include <vector>

namespace
{

using Zavez::CTournamentInfo;
using Zavez::CTournamentInfoEx;
using Zavez::utils::LabelStyle;
using Zavez::utils::TTContainer;
using Zavez::utils::TTFilterPlayerTournaments;
using Zavez::utils::TTFilterSitAngGoTournaments;
using Zavez::utils::TTFilterSpinAndGoTournaments;
using Zavez::utils::TTFilterTournaments;
using Ids = std::vector<uint32_t>;

// A paid scheduled hold'em tournament in 'R' that is only announced; each
// record of the list changes what its rule needs.
CTournamentInfoEx tournamentRecord(uint32_t id, const char* name,
                                   const std::function<void(CTournamentInfoEx&)>& change)
{
    CTournamentInfoEx t;
    t.id = id;
    t.name = name;
    t.TT = 'S';
    t.state = 'A';
    t.buyIn = 100;
    t.entryFee = 10;
    t.MT = 'R';
    t.GT = 'H';
    t.PT = 'U';
    t.maxPl = 100;
    t.tblSize = 9;
    t.lvlTime = 600;
    t.prizeDistribution = 'T';
    t.start = Zavez::zeroDateTime();
    change(t);
    return t;
}

// The fixture's now is 2026-06-01 12:00:00.
std::vector<CTournamentInfoEx> allTournaments()
{
    constexpr unsigned int kBit2 = 1u << 2;
    constexpr unsigned int kBit15 = 1u << 15;
    constexpr unsigned int kBit16 = 1u << 16;
    return {
        tournamentRecord(1, "Sunday Million",
                         [](auto& t)
                         {
                             t.flags = kBit2;
                             t.buyIn = 9000;
                             t.entryFee = 1000;
                             t.state = 'G';
                             t.start = "2026-06-01 12:59:00";
                         }),
        tournamentRecord(2, "Daily Freeroll",
                         [](auto& t)
                         {
                             t.buyIn = t.entryFee = 0;
                             t.state = 'G';
                             t.start = "2026-06-01 13:00:00";
                         }),
        tournamentRecord(3, "Knockout Free",
                         [](auto& t)
                         {
                             t.buyIn = t.entryFee = 0;
                             t.bnty_useKnockout = true;
                             t.bnty_knockoutValue = 100;
                             t.flags = kBit15;
                             t.state = 'G';
                             t.start = "2026-06-02 11:59:59";
                         }),
        tournamentRecord(4, "PRO DUEL Friday",
                         [](auto& t)
                         {
                             t.flags = kBit2;
                             t.state = 'G';
                         }),
        tournamentRecord(5, "Super Pro Battle",
                         [](auto& t)
                         {
                             t.TT = 'G';
                             t.state = 'G';
                             t.maxPl = t.tblSize = 2;
                         }),
        tournamentRecord(6, "Nine Max",
                         [](auto& t)
                         {
                             t.TT = 'G';
                             t.state = 'G';
                             t.maxPl = t.tblSize = 9;
                             t.buyIn = 9999;
                             t.entryFee = 0;
                         }),
        tournamentRecord(7, "Eighteen",
                         [](auto& t)
                         {
                             t.TT = 'G';
                             t.state = 'R';
                             t.maxPl = 18;
                         }),
        tournamentRecord(8, "Heads Up",
                         [](auto& t)
                         {
                             t.TT = 'G';
                             t.state = 'G';
                             t.maxPl = t.tblSize = 2;
                         }),
        tournamentRecord(9, "Vura&Ru",
                         [](auto& t)
                         {
                             t.TT = 'G';
                             t.prizeDistribution = 'P';
                             t.MT = 'P';
                             t.state = 'R';
                             t.maxPl = t.tblSize = 3;
                         }),
        tournamentRecord(10, "Satellite", [](auto& t) { t.flags = CTournamentInfo::kSatellite; }),
        tournamentRecord(11, "Flight",
                         [](auto& t)
                         {
                             t.mphTemplateTournamentId = 5;
                             t.mphSubphaseNumber = 0;
                             t.mphNumSubphases = 3;
                         }),
        tournamentRecord(12, "Private", [](auto& t) { t.flags = CTournamentInfo::kPrivate; }),
        tournamentRecord(13, "Crunch",
                         [](auto& t)
                         {
                             t.playingTimeLimit = 600;
                             t.state = 'R';
                             t.flags = CTournamentInfo::kLateRegistration;
                         }),
        tournamentRecord(14, "Seating",
                         [](auto& t)
                         {
                             t.state = 'S';
                             t.flags = CTournamentInfo::kRebuys;
                         }),
        tournamentRecord(15, "Add-on",
                         [](auto& t)
                         {
                             t.flags = CTournamentInfo::kAddon;
                             t.lvlTime = 480;
                             t.state = 'C';
                         }),
        tournamentRecord(16, "Level 300", [](auto& t) { t.lvlTime = 300; }),
        tournamentRecord(17, "Badugi", [](auto& t) { t.GT = 'B'; }),
        tournamentRecord(18, "Unknown money", [](auto& t) { t.MT = 'E'; }),
        tournamentRecord(19, "Турнир Москва", [](auto& t) { t.lvlTime = 1200; }),
        tournamentRecord(20, "Sit Satellite",
                         [](auto& t)
                         {
                             t.TT = 'G';
                             t.flags = kBit16;
                             t.maxPl = t.tblSize = 6;
                             t.playerRegistered = true;
                         }),
    };
}

template <typename Filter> Ids shownTournamentIds(Filter& filter)
{
    TTContainer<CTournamentInfoEx> list;
    for (const CTournamentInfoEx& t : allTournaments())
        list.Add(t, LabelStyle(t.style));
    list.ApplyFilter(&filter);
    Ids ids;
    for (size_t row = 0; row < list.m_vOrder.size(); ++row)
        ids.push_back(list.FltAt(row).id);
    return ids;
}

template <typename Filter> struct SFilterCase
{
    const char* what;
    std::function<void(Filter&)> set;
    Ids shown;
};

// Advanced options on, then the change.
template <typename Filter> std::function<void(Filter&)> advanced(std::function<void(Filter&)> change)
{
    return [change](Filter& f)
    {
        f.m_useAdvancedOptions = true;
        change(f);
    };
}

class TournamentFiltersTest : public zavez::test::CLobbyListsFixture
{
};

TEST_F(TournamentFiltersTest, MatchTournamentByCriteria)
{
    using F = TTFilterTournaments;
    const Ids allButBadugiAndUnknown = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20};
    const SFilterCase<F> cases[] = {
        {"nothing chosen: only the offered game types and known currencies", [](F&) {},
         allButBadugiAndUnknown},
        {"a game type chosen: the list holds that one already",
         [](F& f) { f.addGameType('B'); },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20}},
        {"real money only",
         [](F& f)
         {
             f.m_useMoneyType = true;
             f.m_moneyType = 'R';
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 19, 20}},
        {"kinds {1, 5}: special tournaments only",
         [](F& f)
         {
             f.addScheduledType(1);
             f.addScheduledType(5);
         },
         {4, 5}},
        {"special kind 1: pro duels",
         [](F& f)
         {
             f.addScheduledType(5);
             f.m_specialTournType = 1;
         },
         {4}},
        {"special kind 2: super pro battles",
         [](F& f)
         {
             f.addScheduledType(5);
             f.m_specialTournType = 2;
         },
         {5}},
        {"another special kind: nothing",
         [](F& f)
         {
             f.addScheduledType(5);
             f.m_specialTournType = 3;
         },
         {}},
        {"regular: paid, flag bit 2 or 15; a knockout is a price",
         [](F& f) { f.addScheduledType(1); },
         {1, 3}},
        {"freeroll: a knockout bounty is not free", [](F& f) { f.addScheduledType(2); }, {2}},
        {"sit-and-go kind", [](F& f) { f.addScheduledType(3); }, {6, 7, 8, 20}},
        {"satellites (bit 6 or 16)", [](F& f) { f.addScheduledType(4); }, {10, 20}},
        {"multi-flight qualifying", [](F& f) { f.addScheduledType(8); }, {11}},
        {"private kind", [](F& f) { f.addScheduledType(9); }, {12}},
        {"time crunch", [](F& f) { f.addScheduledType(6); }, {13}},
        {"scheduled", [](F& f) { f.addScheduledType(7); }, {1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 19}},
        {"ultra: buy-in and fee 10000", [](F& f) { f.addStakeType(1); }, {1}},
        {"high: 9999", [](F& f) { f.addStakeType(2); }, {6}},
        {"kinds apply without advanced options; states do not",
         [](F& f)
         {
             f.addScheduledType(6);
             f.addTournamentState('D');
         },
         {13}},
        {"starting within the hour: 59 minutes, not exactly 3600 s",
         advanced<F>([](F& f) { f.addTournamentState('h'); }),
         {1}},
        {"starting within a day; no start date never passes",
         advanced<F>([](F& f) { f.addTournamentState('d'); }),
         {1, 2, 3}},
        {"'N' with 'G': sit-and-go tournaments only",
         advanced<F>(
             [](F& f)
             {
                 f.addTournamentState('N');
                 f.addTournamentState('G');
             }),
         {5, 6, 7, 8, 20}},
        {"late registration: seating, or running with the flag",
         advanced<F>([](F& f) { f.addTournamentState('l'); }),
         {13, 14}},
        {"a state letter", advanced<F>([](F& f) { f.addTournamentState('C'); }), {15}},
        {"open for registration",
         advanced<F>([](F& f) { f.m_showReg = true; }),
         {1, 2, 3, 4, 5, 6, 8, 13, 14}},
        {"freeze-out",
         advanced<F>([](F& f) { f.addBuyInType(1); }),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 19, 20}},
        {"rebuy", advanced<F>([](F& f) { f.addBuyInType(2); }), {14}},
        {"add-on", advanced<F>([](F& f) { f.addBuyInType(3); }), {15}},
        {"no satellites",
         advanced<F>([](F& f) { f.m_satelliteType = 1; }),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 19}},
        {"only satellites", advanced<F>([](F& f) { f.m_satelliteType = 2; }), {10, 20}},
        {"a satellite type out of range", advanced<F>([](F& f) { f.m_satelliteType = 5; }), {}},
        {"level time 300 is in band 480 (300 up to 480)",
         advanced<F>([](F& f) { f.addBaseTimeout(480); }),
         {16}},
        {"level time 300 is not in band 300 (180 up to 300)",
         advanced<F>([](F& f) { f.addBaseTimeout(300); }),
         {}},
        {"the open top band", advanced<F>([](F& f) { f.addBaseTimeout(4294967295u); }), {19}},
        {"hide play money",
         advanced<F>([](F& f) { f.m_hidePlayMoney = 1; }),
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 19, 20}},
        {"heads-up tables by maximum players", advanced<F>([](F& f) { f.addMaxPlayers(2); }), {5, 8}},
        {"search in Cyrillic, other case", [](F& f) { f.m_searchText = "москва"; }, {19}},
        {"search the display name with its phase", [](F& f) { f.m_searchText = "phase 1 OF 3"; }, {11}},
    };
    for (const auto& c : cases)
    {
        F filter("", false, '_', 0, false);
        c.set(filter);
        EXPECT_EQ(shownTournamentIds(filter), c.shown) << c.what;
    }
}

TEST_F(TournamentFiltersTest, SitAndGoTypes)
{
    using F = TTFilterSitAngGoTournaments;
    // The sit-and-go kind keeps the list to sit-and-go tournaments.
    const auto sitAndGo = [](int32_t type)
    {
        return [type](F& f)
        {
            f.addScheduledType(3);
            f.m_sngType = type;
        };
    };
    const SFilterCase<F> cases[] = {
        {"all but special tournaments", [](F&) {}, {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20}},
        {"single table: 9 players at 9 seats", sitAndGo(1), {6, 8, 20}},
        {"multiple tables: 18 players at 9 seats", sitAndGo(2), {7}},
        {"heads-up", sitAndGo(3), {8}},
        {"satellite", sitAndGo(4), {20}},
        {"special", [](F& f) { f.m_sngType = 5; }, {4, 5}},
        {"another type", [](F& f) { f.m_sngType = 6; }, {}},
    };
    for (const auto& c : cases)
    {
        F filter("", false, '_', 0, false);
        c.set(filter);
        EXPECT_EQ(shownTournamentIds(filter), c.shown) << c.what;
    }
}

TEST_F(TournamentFiltersTest, PlayerAndVuraRuLists)
{
    TTFilterPlayerTournaments mine("", false, '_', 0, false);
    EXPECT_EQ(shownTournamentIds(mine), Ids{}) << "no tournaments of the player: nothing";
    // A sit-and-go goes through the sit-and-go rules (no special ones).
    mine.setPlayerTournaments(std::vector<uint32_t>{5, 7, 11, 99});
    EXPECT_EQ(shownTournamentIds(mine), (Ids{7, 11}));

    TTFilterSpinAndGoTournaments spin("", true, 'R', 1, true);
    spin.m_searchText = "nothing like it";
    spin.addStakeType(1);
    spin.m_useAdvancedOptions = true;
    EXPECT_EQ(shownTournamentIds(spin), (Ids{7, 9, 13, 20})) << "running or registered, play money too";
}

TEST_F(TournamentFiltersTest, AdvancedOptionsAndReset)
{
    TTFilterTournaments filter("", false, '_', 0, false);
    filter.addScheduledType(2);
    filter.m_specialTournType = 1;
    EXPECT_FALSE(filter.hasAdvancedOptions()) << "kinds are not advanced";
    filter.m_showReg = true;
    EXPECT_TRUE(filter.hasAdvancedOptions());
    filter.m_showReg = false;
    filter.addBuyInType(2);
    EXPECT_TRUE(filter.hasAdvancedOptions());
    filter.m_showReg = true;
    filter.reset();
    EXPECT_TRUE(filter.m_scheduledTypes.empty());
    EXPECT_TRUE(filter.m_buyInTypes.empty());
    EXPECT_EQ(filter.m_specialTournType, 0);
    EXPECT_TRUE(filter.m_showReg) << "registration stays";
    EXPECT_TRUE(filter.m_useAdvancedOptions);
}

} // namespace
