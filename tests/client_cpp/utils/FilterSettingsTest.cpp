#include "LobbyListsFixture.h"

#include "utils/TTFilterTables.h"
#include "utils/TTFilterTournaments.h"

#include <QSettings>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Zavez::cc::CSettings;
using Zavez::utils::TTFilter;
using Zavez::utils::TTFilterPlayerTables;
using Zavez::utils::TTFilterPlayerTournaments;
using Zavez::utils::TTFilterSitAngGoTournaments;
using Zavez::utils::TTFilterSpinAndGoTournaments;
using Zavez::utils::TTFilterTables;
using Zavez::utils::TTFilterTournaments;

class FilterSettingsTest : public zavez::test::CLobbyListsFixture
{
protected:
    static void store(const std::vector<std::pair<const char*, QVariant>>& values)
    {
        CSettings settings;
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
    }

    // Every field a settings key holds.
    static std::string tablesState(const TTFilterTables& f)
    {
        std::string text = baseState(f);
        text += " full" + std::to_string(f.m_hideFull) + " empty" + std::to_string(f.m_hideEmpty) +
                " private" + std::to_string(f.m_hidePrivate) + " stake" + std::to_string(f.m_baseStake) +
                " pot" + std::to_string(f.m_potTypeAdvanced) + " group" + std::to_string(f.m_groupActivity) +
                " mbi" + listText(f.m_minBuyInTypes);
        return text;
    }
    static std::string tournamentsState(const TTFilterTournaments& f)
    {
        return baseState(f) + " reg" + std::to_string(f.m_showReg) + " kinds" + listText(f.m_scheduledTypes) +
               " special" + std::to_string(f.m_specialTournType) + " states" +
               listText(f.m_tournamentStates) + " buyins" + listText(f.m_buyInTypes) + " sat" +
               std::to_string(f.m_satelliteType);
    }

private:
    template <typename Set> static std::string listText(const Set& values)
    {
        std::string text = "{";
        for (const auto& value : values)
            text += std::to_string(value) + ",";
        return text + "}";
    }
    static std::string baseState(const TTFilter& f)
    {
        return "use" + std::to_string(f.m_useMoneyType) + " mt" + std::to_string(f.m_moneyType) + " hide" +
               std::to_string(f.m_hidePlayMoney) + " gt" + listText(f.m_gameTypes) + " pt" +
               listText(f.m_potTypes) + " st" + listText(f.m_stakeTypes) + " mp" + listText(f.m_maxPlayers) +
               " bt" + listText(f.m_baseTimeouts) + " adv" + std::to_string(f.m_useAdvancedOptions);
    }
};

void fillBase(TTFilter& f)
{
    f.m_useMoneyType = true;
    f.m_moneyType = 'P';
    f.m_hidePlayMoney = 1;
    f.addGameType('H');
    f.addGameType('O');
    f.addPotType('U');
    f.addPotType('F');
    f.addStakeType(2);
    f.addStakeType(4);
    f.addMaxPlayers(6);
    f.addMaxPlayers(9);
    f.addBaseTimeout(480);
    f.addBaseTimeout(900);
    f.m_useAdvancedOptions = true;
    // Not stored.
    f.m_privateType = 1;
    f.m_searchText = "kept in memory only";
}

void fillTables(TTFilterTables& f)
{
    fillBase(f);
    f.m_hideFull = f.m_hideEmpty = f.m_hidePrivate = true;
    f.m_baseStake = 5000000000LL;
    f.m_potTypeAdvanced = 'P';
    f.m_groupActivity = 7;
    f.addMinBuyInType(1);
    f.addMinBuyInType(3);
}

void fillTournaments(TTFilterTournaments& f)
{
    fillBase(f);
    f.m_showReg = true;
    f.addScheduledType(1);
    f.addScheduledType(9);
    f.m_specialTournType = 2;
    f.addTournamentState('h');
    f.addTournamentState('G');
    f.addBuyInType(2);
    f.m_satelliteType = 2;
}

TEST_F(FilterSettingsTest, EveryNamedFilterRoundTrips)
{
    for (const char* name : {"Tables", "ChineseTables", "ChineseOFTables", "TablesPrivate", "MyTables"})
    {
        std::string saved;
        {
            std::unique_ptr<TTFilterTables> filter =
                std::string(name) == "MyTables"
                    ? std::make_unique<TTFilterPlayerTables>(name, false, '_', 0, false, false)
                    : std::make_unique<TTFilterTables>(name, false, '_', 0, false, false);
            fillTables(*filter);
            saved = tablesState(*filter);
        } // saved by the destructor
        TTFilterTables again(name, false, '_', 0, false, false);
        EXPECT_EQ(tablesState(again), saved) << name;
    }
    const std::string prefix = "Filters/Tables/";
    EXPECT_EQ(stored("Filters/Tables/GameTypes"), "gt.holdem;gt.omaha;");
    EXPECT_EQ(stored("Filters/Tables/PotTypes"), "pt.fixed;pt.unlimited;");
    EXPECT_EQ(stored("Filters/Tables/StakeTypes"), "2;4;");
    EXPECT_EQ(stored("Filters/Tables/MaxPlayersSet"), "6;9;");
    EXPECT_EQ(stored("Filters/Tables/MinBuyInTypes"), "1;3;");

    using Make = std::function<std::unique_ptr<TTFilterTournaments>(const char*)>;
    const std::pair<const char*, Make> tournaments[] = {
        {"Tournaments",
         [](const char* n) { return std::make_unique<TTFilterTournaments>(n, false, '_', 0, false); }},
        {"SitAndGoTournaments", [](const char* n)
         { return std::make_unique<TTFilterSitAngGoTournaments>(n, false, '_', 0, false); }},
        {"LuckyHandTournaments", [](const char* n)
         { return std::make_unique<TTFilterSitAngGoTournaments>(n, false, '_', 0, false); }},
        {"SpinAndGoTournaments", [](const char* n)
         { return std::make_unique<TTFilterSpinAndGoTournaments>(n, false, '_', 0, false); }},
        {"PlayerTournaments",
         [](const char* n) { return std::make_unique<TTFilterPlayerTournaments>(n, false, '_', 0, false); }},
    };
    for (const auto& [name, make] : tournaments)
    {
        std::string saved;
        int32_t sngType = 0;
        {
            std::unique_ptr<TTFilterTournaments> filter = make(name);
            fillTournaments(*filter);
            if (auto* sng = dynamic_cast<TTFilterSitAngGoTournaments*>(filter.get()))
                sng->m_sngType = sngType = 3;
            saved = tournamentsState(*filter);
        }
        std::unique_ptr<TTFilterTournaments> again = make(name);
        EXPECT_EQ(tournamentsState(*again), saved) << name;
        if (auto* sng = dynamic_cast<TTFilterSitAngGoTournaments*>(again.get()))
        {
            EXPECT_EQ(sng->m_sngType, sngType) << name;
        }
    }
    EXPECT_EQ(stored("Filters/Tournaments/TournamentStatesEx"), "71;104;");
    EXPECT_EQ(stored("Filters/Tournaments/BaseTimeouts"), "480;900;");
    EXPECT_EQ(stored("Filters/PlayerTournaments/SngType"), "3");
}

TEST_F(FilterSettingsTest, OldKeysAreReadWhileTheListIsEmptyAndRemovedOnSave)
{
    struct SCase
    {
        const char* what;
        std::vector<std::pair<const char*, QVariant>> stored;
        std::function<void(TTFilterTables&)> check;
        // After the filter saved: key and text ("" for removed).
        std::vector<std::pair<const char*, const char*>> after;
    };
    const SCase cases[] = {
        {"a single game type becomes the list",
         {{"Filters/T/GameType", 72}},
         [](TTFilterTables& f) { EXPECT_EQ(f.m_gameTypes, (std::set<int32_t>{'H'})); },
         {{"Filters/T/GameType", ""}, {"Filters/T/GameTypes", "gt.holdem;"}}},
        {"the list wins over the old key; unknown keys and empty pieces are skipped",
         {{"Filters/T/GameType", 79}, {"Filters/T/GameTypes", "gt.holdem;gt.no-such-game;;gt.stud"}},
         [](TTFilterTables& f) {
             EXPECT_EQ(f.m_gameTypes, (std::set<int32_t>{'H', 'S'}));
         },
         {{"Filters/T/GameType", ""}, {"Filters/T/GameTypes", "gt.holdem;gt.stud;"}}},
        {"pot type -1 selects nothing",
         {{"Filters/T/PotType", -1}},
         [](TTFilterTables& f) { EXPECT_TRUE(f.m_potTypes.empty()); },
         {{"Filters/T/PotType", ""}, {"Filters/T/PotTypes", ""}}},
        {"a single pot type",
         {{"Filters/T/PotType", 'P'}},
         [](TTFilterTables& f) { EXPECT_EQ(f.m_potTypes, (std::set<int32_t>{'P'})); },
         {{"Filters/T/PotType", ""}, {"Filters/T/PotTypes", "pt.pot-limit;"}}},
        {"bad stake pieces are skipped",
         {{"Filters/T/StakeTypes", "2;x;0;99999999999;-;4"}, {"Filters/T/StakesType", 1}},
         [](TTFilterTables& f) {
             EXPECT_EQ(f.m_stakeTypes, (std::set<int32_t>{2, 4}));
         },
         {{"Filters/T/StakesType", ""}, {"Filters/T/StakeTypes", "2;4;"}}},
        {"the tables' old stake key",
         {{"Filters/T/StakesType", 3}},
         [](TTFilterTables& f) { EXPECT_EQ(f.m_stakeTypes, (std::set<int32_t>{3})); },
         {{"Filters/T/StakesType", ""}, {"Filters/T/StakeTypes", "3;"}}},
        {"table sizes and speeds",
         {{"Filters/T/MaxPlayers", 9}, {"Filters/T/BaseTimeouts", "5;-2;8;"}, {"Filters/T/BaseTimeout", 3}},
         [](TTFilterTables& f)
         {
             EXPECT_EQ(f.m_maxPlayers, (std::set<uint64_t>{9}));
             EXPECT_EQ(f.m_baseTimeouts, (std::set<uint32_t>{5, 8}));
         },
         {{"Filters/T/MaxPlayers", ""}, {"Filters/T/MaxPlayersSet", "9;"}, {"Filters/T/BaseTimeout", ""}}},
        {"pot type option -1 reads as 0; an old class",
         {{"Filters/T/PotTypeAdvancedOption", -1}, {"Filters/T/MinBuyInType", 2}},
         [](TTFilterTables& f)
         {
             EXPECT_EQ(f.m_potTypeAdvanced, 0);
             EXPECT_EQ(f.m_minBuyInTypes, (std::set<int32_t>{2}));
         },
         {{"Filters/T/MinBuyInType", ""}, {"Filters/T/MinBuyInTypes", "2;"}}},
        {"a money type in use must name one",
         {{"Filters/T/UseMoneyType", true}, {"Filters/T/MoneyType", '_'}},
         [](TTFilterTables& f)
         {
             EXPECT_FALSE(f.m_useMoneyType);
             EXPECT_EQ(f.m_moneyType, '_');
         },
         {{"Filters/T/UseMoneyType", "false"}}},
        {"no stored money type: the default currency",
         {},
         [](TTFilterTables& f)
         {
             EXPECT_TRUE(f.m_useMoneyType);
             EXPECT_EQ(f.m_moneyType, 'R');
         },
         {{"Filters/T/MoneyType", "82"}}},
    };
    for (const SCase& c : cases)
    {
        CSettings().remove("Filters");
        store(c.stored);
        {
            TTFilterTables filter("T", false, '_', 0, false, false);
            c.check(filter);
        }
        for (const auto& [key, text] : c.after)
        {
            if (*text == 0)
                EXPECT_FALSE(isStored(key)) << c.what << ": " << key;
            else
                EXPECT_EQ(stored(key), text) << c.what << ": " << key;
        }
    }
}

TEST_F(FilterSettingsTest, TournamentKeysAndTheirMigration)
{
    store({{"Filters/S/BaseTimeouts", "300;360;"},
           {"Filters/S/SngStakesType", 2},
           {"Filters/S/ScheduledStakesType", 1},
           {"Filters/S/TournamentStateEx", 'a'},
           {"Filters/S/ScheduledType", 4},
           {"Filters/S/BuyInTypes", "1;zz;3;"},
           {"Filters/T/BaseTimeouts", "300;480;4294967295;"},
           {"Filters/T/ScheduledStakesType", 1},
           {"Filters/T/TournamentStatesEx", "104;97;71;"},
           {"Filters/T/MoneyType", 'P'}});
    {
        TTFilterTournaments scheduled("T", false, '_', 0, false);
        EXPECT_EQ(scheduled.m_baseTimeouts, (std::set<uint32_t>{300, 480, 4294967295u}));
        EXPECT_EQ(scheduled.m_stakeTypes, (std::set<int32_t>{1}));
        EXPECT_EQ(scheduled.m_tournamentStates, (std::set<int32_t>{'G', 'h'})) << "'a' is never stored";
        EXPECT_EQ(scheduled.m_moneyType, 'P') << "a stored money type keeps the currency default away";
        EXPECT_FALSE(scheduled.m_useMoneyType);
    }
    EXPECT_FALSE(isStored("Filters/T/ScheduledStakesType"));
    EXPECT_EQ(stored("Filters/T/StakeTypes"), "1;");

    {
        TTFilterSitAngGoTournaments sitAndGo("S", false, '_', 0, false);
        EXPECT_TRUE(sitAndGo.m_baseTimeouts.empty()) << "table speeds of older versions are dropped";
        // Constructed as a scheduled filter first, then loaded as a sit-and-go
        // one: both old keys add their class.
        EXPECT_EQ(sitAndGo.m_stakeTypes, (std::set<int32_t>{1, 2}));
        EXPECT_TRUE(sitAndGo.m_tournamentStates.empty());
        EXPECT_EQ(sitAndGo.m_scheduledTypes, (std::set<int32_t>{4}));
        EXPECT_EQ(sitAndGo.m_buyInTypes, (std::set<int32_t>{1, 3}));
    }
    EXPECT_FALSE(isStored("Filters/S/SngStakesType"));
    EXPECT_FALSE(isStored("Filters/S/ScheduledType"));
    EXPECT_FALSE(isStored("Filters/S/TournamentStateEx"));
    EXPECT_FALSE(isStored("Filters/S/TournamentStatesEx"));
    EXPECT_EQ(stored("Filters/S/ScheduledTypes"), "4;");
    EXPECT_FALSE(isStored("Filters/S/BaseTimeouts"));
}

TEST_F(FilterSettingsTest, PlayerTournamentsKeepTheirMoneyTypeOnReload)
{
    TTFilterPlayerTournaments mine("Mine", false, '_', 0, false);
    EXPECT_EQ(mine.m_moneyType, 'R') << "the currency default applies when it is made";
    mine.m_useMoneyType = false;
    mine.m_moneyType = '_';
    CSettings().remove("Filters/Mine/MoneyType");
    mine.load();
    EXPECT_EQ(mine.m_moneyType, '_');
    EXPECT_FALSE(mine.m_useMoneyType);

    TTFilterTournaments scheduled("Other", false, '_', 0, false);
    CSettings().remove("Filters/Other/MoneyType");
    scheduled.m_moneyType = '_';
    scheduled.load();
    EXPECT_EQ(scheduled.m_moneyType, 'R');
}

TEST_F(FilterSettingsTest, AnUnnamedFilterNeitherReadsNorWrites)
{
    store({{"Filters//GameTypes", "gt.holdem;"}, {"Filters//HideFull", true}});
    {
        TTFilterTables transient("", false, '_', 0, false, false);
        EXPECT_TRUE(transient.m_gameTypes.empty());
        EXPECT_FALSE(transient.m_hideFull);
        EXPECT_EQ(transient.m_moneyType, '_') << "no currency default either";
        transient.addPotType('U');
        transient.save();
        TTFilterTournaments tournaments("", false, '_', 0, false);
        tournaments.addScheduledType(2);
    }
    QSettings settings;
    EXPECT_EQ(settings.allKeys().size(), 2) << settings.allKeys().join(",").toStdString();
}

// The named filters and the tables' game type live as long as the process:
// this is the one test that makes them (ctest runs each test alone).
TEST_F(FilterSettingsTest, NamedFiltersAndTheirFirstCreation)
{
    store({{"Filters/ChineseOFTables/PotTypes", "pt.unlimited;"},
           {"Filters/ChineseOFTables/PotTypeAdvancedOption", 'U'},
           {"Filters/TablesPrivate/HideEmpty", true},
           {"Filters/MyTables/HideEmpty", true},
           {"Filters/MyTables/HideFull", true},
           {"Filters/TablesGameType", 'N'}});
    TTFilterTables* openFace = TTFilter::chineseOFTables();
    EXPECT_TRUE(openFace->m_potTypes.empty());
    EXPECT_EQ(openFace->m_potTypeAdvanced, 0);
    EXPECT_FALSE(isStored("Filters/ChineseOFTables/PotTypes")) << "saved at once";
    EXPECT_EQ(stored("Filters/ChineseOFTables/PotTypeAdvancedOption"), "0");

    EXPECT_FALSE(TTFilter::tablesPrivate()->m_hideEmpty);
    EXPECT_FALSE(TTFilter::tablesPrivate()->m_useAdvancedOptions);
    EXPECT_EQ(stored("Filters/TablesPrivate/HideEmpty"), "true") << "not saved";
    EXPECT_FALSE(TTFilter::myTables()->m_hideEmpty);
    EXPECT_TRUE(TTFilter::myTables()->m_useAdvancedOptions) << "hide-full stays";
    EXPECT_EQ(TTFilter::myTables(), TTFilter::myTables());
    EXPECT_EQ(TTFilter::spinAndGoTournaments()->m_name, "SpinAndGoTournaments");
    EXPECT_EQ(TTFilter::luckyHandTournaments()->m_name, "LuckyHandTournaments");
    EXPECT_NE(static_cast<TTFilter*>(TTFilter::sitAndGoTournaments()), TTFilter::luckyHandTournaments());

    // Read once per process; this test is the first to ask.
    EXPECT_EQ(TTFilter::tablesGameType(), 'N');

    EXPECT_EQ(TTFilter::tablesFilterForGameType(0), TTFilter::tables());
    EXPECT_EQ(TTFilter::tablesFilterForGameType('H'), TTFilter::tables());
    EXPECT_EQ(TTFilter::tablesFilterForGameType('N'), TTFilter::chineseTables());
    for (int gameType : {'F', 'I', 'L', 'M', 'U'})
        EXPECT_EQ(TTFilter::tablesFilterForGameType(gameType), TTFilter::chineseOFTables()) << char(gameType);
    EXPECT_EQ(TTFilter::tablesFilterForGameType('A'), TTFilter::tables());
    const auto& all = TTFilter::allTablesFilters();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->m_name, "Tables");
    EXPECT_EQ(all[1]->m_name, "ChineseTables");
    EXPECT_EQ(all[2]->m_name, "ChineseOFTables");

    EXPECT_EQ(TTFilter::currentTablesFilter(), TTFilter::chineseTables());
    TTFilter::tablesGameType() = 'O';
    TTFilter::saveTablesGameType();
    EXPECT_EQ(stored("Filters/TablesGameType"), "79");
}

TEST_F(FilterSettingsTest, OptionLists)
{
    EXPECT_EQ(TTFilter::stakesTypesList(false), (std::vector<int32_t>{0, 4, 3, 2, 1}));
    EXPECT_EQ(TTFilter::stakesTypesList(true), TTFilter::stakesTypesList(false));
    EXPECT_EQ(TTFilter::scheduledTypesList(), (std::vector<int32_t>{0, 1, 4, 2, 6, 8, 9}));
    EXPECT_EQ(TTFilter::sngTypesList(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

} // namespace
