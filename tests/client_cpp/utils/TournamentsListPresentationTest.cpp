#include "../gui/GuiTestSupport.h"
#include "LobbyListsFixture.h"
#include "support/StringUtf8Print.h"

#include "cdm/CurrencySource.h"
#include "datetime/DateTime.h"
#include "utils/LabelStyle.h"
#include "utils/TTContainer.h"
#include "utils/TournamentsListPresentation.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfoSource.h"

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zavez::test
{

using hol::base::CStringUtf8;
using Zavez::CTournamentInfo;
using Zavez::CTournamentInfoEx;
using Zavez::utils::STablesListSortKey;
using Zavez::utils::TournamentsListPresentationManager;
using Zavez::utils::TournamentsListPresentationManagerItemComparator;
using Zavez::utils::TournamentsListSortParams;

// Dollars 'R' with cents, play money 'P'; a lobby skin's list patterns; the
// room's clock 600 s behind the local one.
class TournamentsListTest : public CLobbyListsFixture
{
protected:
    void SetUp() override
    {
        CLobbyListsFixture::SetUp();
        Zavez::CCurrencyInfo dollar = currency(1, 'R', true);
        dollar.prec = dollar.precShow = 2;
        dollar.format = "$%1";
        currencies.updateCurrency(dollar);
        Zavez::CCurrencyInfo play = currency(2, 'P', false);
        play.format = "%1 PM";
        currencies.updateCurrency(play);
        m_source = std::make_shared<Zavez::cdm::CCClientDataModelCurrencySource>(currencies, m_rates,
                                                                                 [] { return false; });
        Zavez::currencyInfoSourceHolder().reset();
        Zavez::currencyInfoSourceHolder().setSource(m_source);
        config.setServerTimeOffset(600);
        guitest::fill(skin.skinDictionary(),
                      {"common-string.none-value:=-",
                       "common-string.table-players-fmt:=%1 of %2",
                       "common-string.freeroll-for-tournament-lobby:=Free",
                       "dlg.tournament-lobby.manual-start:=Manual",
                       "dlg.main-lobby.tournaments-list.buy-in-entry-fee:=%1 + %2",
                       "dlg.main-lobby.tournaments-list.start-date.running.late-reg:=Late reg (%1)",
                       "dlg.mainlobby.selected-tournament-info.start-time.in-hour:=in %1",
                       "pokerformatter.tournament-state.late-registration:=Late!",
                       "pokerformatter.tournament-state.ts.running:=[%1]",
                       "common-string.tournament-game-pot.gt.holdem.pt.unlimited:=NLHE",
                       "common-format.date-time-period-no-mins:=%d sec",
                       "common-format.date-time-period-no-hours:=%d:%02d",
                       "common-format.date-time-period-no-hours-only-mins:=%d min"});
    }

    void TearDown() override
    {
        Zavez::currencyInfoSourceHolder().resetIf(m_source.get());
        CLobbyListsFixture::TearDown();
    }

    CStringUtf8 roomTime(int64_t seconds) const
    {
        return Zavez::addSecondsToDateTime(Zavez::utils::serverNow(Zavez::utils::lobbyModelParts()), seconds);
    }

    static CTournamentInfo row(uint32_t id, const char* name)
    {
        CTournamentInfo t;
        t.id = id;
        t.name = name;
        t.MT = 'R';
        t.feeMoneyType = 'R';
        t.bnty_MoneyType = 'R';
        t.buyIn = 1000;
        t.entryFee = 100;
        t.state = 'G';
        t.TT = 'S';
        t.start = "2026-06-02 18:00:00";
        return t;
    }

    CStringUtf8 cell(const CTournamentInfo& t, const char* column,
                     const Zavez::utils::TournamentsInfoExMap* extended = nullptr) const
    {
        const CStringUtf8 id(column);
        return TournamentsListPresentationManager(&t, &id, &skin, extended);
    }

    guitest::CGlobalStrings global;
    guitest::CSkinStrings skin;

private:
    Zavez::cdm::CCurrencyExchangeRates m_rates;
    std::shared_ptr<Zavez::cdm::CCClientDataModelCurrencySource> m_source;
};

TEST_F(TournamentsListTest, CellTextsByColumn)
{
    struct SCase
    {
        const char* what;
        std::function<void(CTournamentInfo&)> change;
        const char* column;
        CStringUtf8 text;
    };
    const CStringUtf8 startText = skin.formatSpecialDateTime("2026-06-02 18:00:00");
    const SCase cases[] = {
        {"id", {}, "tournamentId", "7"},
        {"name", {}, "tournament", "Daily"},
        {"control", {}, "control", ""},
        {"unknown column", {}, "nonsense", ""},
        {"state", {}, "state", Zavez::tournamentStateConverter.getItem('G').text},
        {"running state in its pattern", [](CTournamentInfo& t) { t.state = 'R'; }, "state",
         CStringUtf8("[") + Zavez::tournamentStateConverter.getItem('R').text + CStringUtf8("]")},
        {"late registration state",
         [](CTournamentInfo& t) { t.state = 'R', t.flags |= CTournamentInfo::kLateRegistration; }, "state",
         "Late!"},
        {"game and pot", [](CTournamentInfo& t) { t.GT = 'H', t.PT = 'U'; }, "game-type", "NLHE"},
        {"mixed game name", [](CTournamentInfo& t) { t.GT = '#', t.mixedGameTypeName = "HORSE"; }, "game-type",
         "HORSE"},
        {"estimated prize", [](CTournamentInfo& t) { t.numEntries = 10; }, "prize", "$100"},
        {"registering players", [](CTournamentInfo& t) { t.numEntries = 10; }, "players", "10"},
        {"running players",
         [](CTournamentInfo& t) { t.state = 'R', t.numEntries = 10, t.numPlayersLeft = 4; }, "players",
         "4 of 10"},
        {"sit-and-go players", [](CTournamentInfo& t) { t.TT = 'G', t.numEntries = 3, t.maxPl = 6; }, "players",
         "3 of 6"},
        {"buy-in, knockout and fee listed",
         [](CTournamentInfo& t) { t.bnty_useKnockout = true, t.bnty_knockoutValue = 500; }, "buy-in",
         "$10 + $5 + $1"},
        {"a freeroll with a knockout is none",
         [](CTournamentInfo& t) { t.buyIn = 0, t.entryFee = 0, t.bnty_useKnockout = true, t.bnty_knockoutValue = 500; },
         "buy-in", "$0 + $5"},
        {"freeroll", [](CTournamentInfo& t) { t.buyIn = 0, t.entryFee = 0; }, "buy-in", "Free"},
        {"sit-and-go start", [](CTournamentInfo& t) { t.TT = 'G'; }, "start",
         Zavez::tournamentTypeConverter.getItem('G').text},
        {"cancelled start", [](CTournamentInfo& t) { t.state = 'C'; }, "start", "-"},
        {"manual start", [](CTournamentInfo& t) { t.TT = 'M'; }, "start", "Manual"},
        {"far start", {}, "start", startText},
        {"unset start", [](CTournamentInfo& t) { t.start = Zavez::zeroDateTime(); }, "start", "-"},
        {"unreadable start", [](CTournamentInfo& t) { t.start = "tomorrow"; }, "start", "-"},
        {"running with late registration",
         [](CTournamentInfo& t) { t.state = 'R', t.flags |= CTournamentInfo::kLateRegistration; }, "start",
         CStringUtf8("Late reg (") + startText + CStringUtf8(")")},
        {"running without its pattern", [](CTournamentInfo& t) { t.state = 'R'; }, "start", startText},
    };
    for (const SCase& c : cases)
    {
        CTournamentInfo t = row(7, "Daily");
        if (c.change)
            c.change(t);
        EXPECT_EQ(cell(t, c.column), c.text) << c.what;
    }
}

// The in-hour pattern counts by the room's clock, as the time line and the
// lobby's details do: ten minutes by the room are ten minutes in the cell.
TEST_F(TournamentsListTest, StartWithinTheHourUsesTheRoomClock)
{
    CTournamentInfo t = row(7, "Daily");
    t.start = roomTime(600);
    EXPECT_EQ(cell(t, "start"), "in 10 min");
    t.start = roomTime(-30);
    EXPECT_EQ(cell(t, "start"), "in 30 sec");
}

TEST_F(TournamentsListTest, PrizeColumnsPreferTheFullRecord)
{
    CTournamentInfo t = row(7, "Daily");
    t.numEntries = 10;
    Zavez::utils::TournamentsInfoExMap extended;
    CTournamentInfoEx ex(t);
    ex.numEntries = 20;
    ex.bnty_useKnockout = true;
    ex.bountyPrizePool = 300;
    extended.emplace(7, ex);
    EXPECT_EQ(cell(t, "prize", &extended), "$200");
    EXPECT_EQ(cell(t, "prize-summarized", &extended), "$203");
    extended.at(7).bnty_MoneyType = 'P';
    EXPECT_EQ(cell(t, "prize-summarized", &extended), "$200 + 300 PM");
    EXPECT_EQ(cell(t, "prize-summarized"), "$100");
}

// The order of the main lobby's start column: scheduled tournaments by time,
// sit-and-gos by more entries first, then manual ones; completed, then
// cancelled ones last in both directions.
TEST_F(TournamentsListTest, MainLobbyStartOrder)
{
    const auto make = [](uint32_t id, int type, int state, const char* start, unsigned entries)
    {
        CTournamentInfo t = row(id, "T");
        t.TT = type;
        t.state = state;
        t.start = start;
        t.numEntries = entries;
        return t;
    };
    Zavez::utils::TTContainer<CTournamentInfoEx> list;
    list.Add(CTournamentInfoEx(make(1, 'G', 'G', "", 2)), Zavez::utils::LabelStyle());
    list.Add(CTournamentInfoEx(make(2, 'S', 'G', "2026-06-01 15:00:00", 0)), Zavez::utils::LabelStyle());
    list.Add(CTournamentInfoEx(make(3, 'S', 'C', "2026-06-01 13:00:00", 0)), Zavez::utils::LabelStyle());
    list.Add(CTournamentInfoEx(make(4, 'M', 'A', "2026-06-01 14:00:00", 0)), Zavez::utils::LabelStyle());
    list.Add(CTournamentInfoEx(make(5, 'S', 'D', "2026-06-01 10:00:00", 0)), Zavez::utils::LabelStyle());
    list.Add(CTournamentInfoEx(make(6, 'S', 'R', "2026-06-01 11:00:00", 0)), Zavez::utils::LabelStyle());
    list.Add(CTournamentInfoEx(make(7, 'G', 'R', "", 5)), Zavez::utils::LabelStyle());
    const CStringUtf8 start("start");
    const auto order = [&](bool ascending)
    {
        Zavez::utils::sortTournamentsList(list, TournamentsListSortParams(start, ascending, skin));
        std::vector<unsigned> ids;
        for (size_t i = 0; i < list.m_vInfo.size(); ++i)
            ids.push_back(list.m_vInfo[i].id);
        return ids;
    };
    EXPECT_EQ(order(true), (std::vector<unsigned>{6, 2, 7, 1, 4, 5, 3}));
    EXPECT_EQ(order(false), (std::vector<unsigned>{4, 1, 7, 2, 6, 5, 3}));

    // By running, then registering tournaments.
    Zavez::utils::sortTournamentsList(list, TournamentsListSortParams(start, true, skin, true));
    std::vector<unsigned> ids;
    for (size_t i = 0; i < list.m_vInfo.size(); ++i)
        ids.push_back(list.m_vInfo[i].id);
    EXPECT_EQ(ids, (std::vector<unsigned>{7, 6, 1, 4, 2, 5, 3}));
}

TEST_F(TournamentsListTest, FinishedRowsLastButByState)
{
    const char* const columns[] = {"tournamentId", "tournament", "game-type", "speed",   "prize",
                                   "prize-summarized", "players", "buy-in",    "start", "style", "nonsense"};
    CTournamentInfo running = row(9, "Zeta");
    running.state = 'R';
    CTournamentInfo done = row(1, "Alpha");
    done.state = 'D';
    CTournamentInfo cancelled = row(2, "Beta");
    cancelled.state = 'C';
    for (const char* column : columns)
    {
        for (const bool ascending : {true, false})
        {
            const CStringUtf8 columnId(column);
            const TournamentsListSortParams params(columnId, ascending, skin);
            EXPECT_TRUE(TournamentsListPresentationManagerItemComparator::compare(params, running, done)) << column;
            EXPECT_FALSE(TournamentsListPresentationManagerItemComparator::compare(params, done, running)) << column;
            EXPECT_TRUE(TournamentsListPresentationManagerItemComparator::compare(params, done, cancelled)) << column;
            EXPECT_FALSE(TournamentsListPresentationManagerItemComparator::compare(params, cancelled, running))
                << column;
        }
    }
    // By "state" the state texts decide.
    const CStringUtf8 state("state");
    const TournamentsListSortParams byState(state, true, skin);
    const bool doneFirst = Zavez::utils::ListPresentationManagerItemComparatorBase::compareBytes(
                               Zavez::tournamentStateConverter.getItem('D').text,
                               CStringUtf8("[") + Zavez::tournamentStateConverter.getItem('R').text +
                                   CStringUtf8("]")) < 0;
    EXPECT_EQ(TournamentsListPresentationManagerItemComparator::compare(byState, done, running), doneFirst);
}

// Random rows of every type and state: for every column, both directions
// and both start modes the order is a strict weak order (irreflexive,
// transitive, and equal rows equal to the same rows), and the comparator
// agrees with the keys.
TEST_F(TournamentsListTest, EveryColumnIsAStrictWeakOrder)
{
    std::mt19937 random(70);
    const auto pick = [&](const char* letters) { return letters[random() % std::strlen(letters)]; };
    std::vector<CTournamentInfo> rows;
    for (uint32_t i = 0; i < 36; ++i)
    {
        CTournamentInfo t = row(1 + random() % 6, random() % 2 ? "A" : "B");
        t.TT = pick("SGMX");
        t.state = pick("AGSRCDU");
        t.start = random() % 4 == 0 ? CStringUtf8() : (random() % 2 ? "2026-06-01 13:00:00" : "2026-06-01 12:30:00");
        t.numEntries = random() % 3;
        t.maxPl = random() % 3;
        t.GT = pick("HO#A");
        t.PT = pick("NP");
        t.MT = pick("RP");
        t.feeMoneyType = pick("RP");
        t.bnty_MoneyType = pick("RP");
        t.buyIn = random() % 3 * 50;
        t.entryFee = random() % 2 * 50;
        t.bnty_knockoutValue = random() % 2 * 50;
        t.lvlTime = random() % 3 * 60;
        t.style = random() % 2 ? "{\"label\":\"Hot\"}" : "";
        if (random() % 2)
            t.flags |= CTournamentInfo::kLateRegistration;
        rows.push_back(t);
    }
    const char* const columns[] = {"tournamentId", "tournament", "state", "game-type", "speed", "prize",
                                   "prize-summarized", "players", "buy-in", "start", "style", "nonsense"};
    for (const char* column : columns)
    {
        for (const bool ascending : {true, false})
        {
            for (const bool startMode : {false, true})
            {
                const CStringUtf8 columnId(column);
                const TournamentsListSortParams params(columnId, ascending, skin, startMode);
                Zavez::utils::CTournamentsListSortKeys keys(params);
                std::vector<STablesListSortKey> k(rows.size());
                for (size_t i = 0; i < rows.size(); ++i)
                    keys.makeKey(rows[i], k[i]);
                const size_t n = rows.size();
                for (size_t a = 0; a < n; ++a)
                {
                    ASSERT_FALSE(k[a] < k[a]) << column;
                    for (size_t b = 0; b < n; ++b)
                    {
                        ASSERT_EQ(k[a] < k[b],
                                  TournamentsListPresentationManagerItemComparator::compare(params, rows[a], rows[b]))
                            << column;
                        for (size_t c = 0; c < n; ++c)
                        {
                            if (k[a] < k[b] && k[b] < k[c])
                            {
                                ASSERT_TRUE(k[a] < k[c]) << column << " " << ascending << startMode;
                            }
                            const bool abEqual = !(k[a] < k[b]) && !(k[b] < k[a]);
                            const bool bcEqual = !(k[b] < k[c]) && !(k[c] < k[b]);
                            if (abEqual && bcEqual)
                            {
                                ASSERT_TRUE(!(k[a] < k[c]) && !(k[c] < k[a])) << column << " " << ascending;
                            }
                        }
                    }
                }
            }
        }
    }
}

} // namespace zavez::test
