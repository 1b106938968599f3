#include "../gui/GuiTestSupport.h"
#include "LobbyListsFixture.h"
#include "support/DecimalCommaLocale.h"
#include "support/StringUtf8Print.h"

#include "cdm/ClientDataModel.h"
#include "cdm/CurrencySource.h"
#include "cdm/Tournaments.h"
#include "datetime/DateTime.h"
#include "utils/TournamentTexts.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfoSource.h"
#include "wire/PlayerInTournamentInfo.h"
#include "wire/TableInfoPermanent.h"
#include "wire/TournamentInfoEx.h"

#include <clocale>
#include <functional>
#include <memory>
#include <vector>

namespace zavez::test
{

using hol::base::CStringUtf8;
using Zavez::CTournamentInfo;
using Zavez::CTournamentInfoEx;
namespace tfmt = Zavez::utils::ZavezFormatter;

// Dollars 'R' with cents ("$%1"), play money 'P' without decimals
// ("%1 PM"); two dialogs' strings, one whose fee translation sums ("%1") and
// one that lists ("%1 + %2"); the period patterns of a lobby skin; a
// tournaments cache in the model parts; the room's clock 600 s behind the
// local one.
class TournamentTextsTest : public CLobbyListsFixture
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

        m_common = {
            "dlg.tournament-lobby.buy-in:=Buy-in %1",
            "dlg.tournament-lobby.freeroll:=Freeroll",
            "dlg.tournament-lobby.buy-in-ticket:=Ticket",
            "dlg.tournament-lobby.start-date:=Starts %1",
            "dlg.tournament-lobby.starts-in:=In %1",
            "dlg.tournament-lobby.late-reg-ends-in:=Late reg ends in %1",
            "pokerformatter.late-registration:=Late registration",
            "dlg.tournament-lobby.running-since:=Running %1",
            "dlg.tournament-lobby.completed-ago:=Completed %1 ago",
            "common-format.date-time-period-no-days:=%02d:%02d:%02d",
            "common-format.date-time-period-no-mins:=%d sec",
            "common-format.date-time-period-no-hours:=%d:%02d",
            "common-format.date-time-period-no-hours-only-mins:=%d min",
            "common-format.date-time-period-no-days-only-hours:=%d hours",
            "common-format.date-time-period-no-days-no-secs:=%dh %02dm",
            "common-string.none-value:=-",
            "tip.rebuy:=%1 chips for %2 (%3)",
            "tip.addon:=%1 add-on chips for %2 (%3)",
            "dlg.table.stat.holdem-family.subcaption:=Flops seen",
            "dlg.table.stat.holdem-family.flops.big-blind:=BB %1/%2 (%3%)",
            "dlg.table.stat.holdem-family.flops.small-blind:=SB %1/%2 (%3%)",
            "dlg.table.stat.holdem-family.flops.other:=Other %1/%2 (%3%)",
            "dlg.table.stat.holdem-family.flops.total:=Total %1/%2 (%3%)",
            "dlg.table.stat.won-pots.subcaption:=Pots won",
            "dlg.table.stat.won-pots.shown-cards:=Shown %1/%2 (%3%)",
            "dlg.table.stat.won-pots.hidden-cards:=Hidden %1/%2 (%3%)",
            "dlg.table.stat.won-pots.total:=Won %1/%2 (%3%)",
            "dlg.table.stat.stud-family.subcaption:=Streets",
            "dlg.table.stat.stud-family.street.forth:=4th %1",
            "dlg.table.stat.stud-family.street.fifth:=5th %1",
            "dlg.table.stat.stud-family.street.sixth:=6th %1",
            "dlg.table.stat.stud-family.street.other:=Other %1",
            "dlg.tournament.stat.player-place:=Place %1 of %2",
            "dlg.tournament.stat.num-players:=Players %1 of %2",
            "dlg.tournament.stat.places-paid:=Paid %1",
            "dlg.tournament.stat.blinds:=Blinds %1/%2",
            "dlg.tournament.stat.stakes:=Stakes %1/%2",
            "dlg.tournament.stat.ante:=Ante %1",
            "dlg.tournament.stat.next-level.blinds:=Next SB %1 at level %2",
            "dlg.tournament.stat.next-level.ante:=Next ante %1 at level %2",
            "dlg.tournament.stat.next-level.starts:=Next level in %1",
            "dlg.tournament.stat.max-stack:=Max %1",
            "dlg.tournament.stat.min-stack:=Min %1",
            "dlg.tournament.stat.avg-stack:=Avg %1"};
        addStrings(sumSkin, {"dlg.tournament-lobby.buy-in-entry-fee:=%1"});
        addStrings(plusSkin, {"dlg.tournament-lobby.buy-in-entry-fee:=%1 + %2"});
        guitest::fill(Zavez::gui::CNLSDictionary::instance(),
                      {"pokerformatter.spin-and-go-prize-pool-undefined:=Undrawn",
                       "dlg.tournament-lobby.info-tourn-knockout-any-reward:=%1 per knockout",
                       "dlg.tournament-lobby.info-tourn-knockout-prog-any-reward:=%1 and %2% of the bounty",
                       "dlg.tournament-lobby.info-tourn-knockout-bounty-reward:=%1 bounty",
                       "common-string.tournament-speed-1:=Hyper"});
        parts = Zavez::utils::lobbyModelParts();
        parts.tournaments = &tournaments;
        Zavez::utils::setLobbyModelParts(&parts);
    }

    void TearDown() override
    {
        Zavez::currencyInfoSourceHolder().resetIf(m_source.get());
        CLobbyListsFixture::TearDown();
    }

    // The skin's strings: the common ones, the skin's own given before and
    // these (a load replaces the dictionary's lines).
    void addStrings(guitest::CSkinStrings& skin, std::initializer_list<const char*> lines)
    {
        std::vector<const char*>& own = &skin == &sumSkin ? m_sumLines : m_plusLines;
        own.insert(own.end(), lines.begin(), lines.end());
        std::vector<CStringUtf8> texts(m_common.begin(), m_common.end());
        texts.insert(texts.end(), own.begin(), own.end());
        Zavez::gui::CNLSDictionary& dictionary = skin.skinDictionary();
        hol::base::system::CMutexLocker lock(dictionary.mutex());
        dictionary.bundle().loadFromLines(texts);
    }

    static CTournamentInfoEx tournament()
    {
        CTournamentInfoEx t;
        t.id = 31;
        t.name = "Sunday";
        t.MT = 'R';
        t.feeMoneyType = 'R';
        t.bnty_MoneyType = 'R';
        t.secondPrizeMoneyType = 'R';
        t.buyIn = 1000;
        t.entryFee = 100;
        return t;
    }

    // The room's now moved by the seconds.
    CStringUtf8 roomTime(int64_t seconds) const
    {
        return Zavez::addSecondsToDateTime(Zavez::utils::serverNow(parts), seconds);
    }

    guitest::CGlobalStrings global;
    guitest::CSkinStrings sumSkin;
    guitest::CSkinStrings plusSkin;
    Zavez::cdm::CTournaments tournaments{nullptr};
    Zavez::utils::SLobbyModelParts parts;

private:
    std::vector<const char*> m_common;
    std::vector<const char*> m_sumLines;
    std::vector<const char*> m_plusLines;
    Zavez::cdm::CCurrencyExchangeRates m_rates;
    std::shared_ptr<Zavez::cdm::CCClientDataModelCurrencySource> m_source;
};

TEST_F(TournamentTextsTest, BuyInTextsFollowThePlusRuleAndKeepMoneyTypesApart)
{
    struct SCase
    {
        const char* what;
        std::function<void(CTournamentInfoEx&)> change;
        const char* summed;
        const char* listed;
    };
    const SCase cases[] = {
        {"ticket", [](CTournamentInfoEx& t) { t.entryMethod = 'T'; }, "Ticket", "Ticket"},
        {"freeroll", [](CTournamentInfoEx& t) { t.buyIn = t.entryFee = 0; }, "Freeroll", "Freeroll"},
        {"a freeroll with a knockout is none",
         [](CTournamentInfoEx& t)
         {
             t.buyIn = t.entryFee = 0;
             t.bnty_useKnockout = true;
             t.bnty_knockoutValue = 500;
         },
         "Buy-in $5", "Buy-in $0 + $5"},
        {"buy-in and fee", {}, "Buy-in $11", "Buy-in $10 + $1"},
        {"buy-in, fee and knockout",
         [](CTournamentInfoEx& t)
         {
             t.bnty_useKnockout = true;
             t.bnty_knockoutValue = 500;
         },
         "Buy-in $16", "Buy-in $10 + $1 + $5"},
        // Summed, the fee would count as cents of the buy-in's dollars.
        {"a fee in its own money type", [](CTournamentInfoEx& t) { t.feeMoneyType = 'P'; },
         "Buy-in $10 + 100 PM", "Buy-in $10 + 100 PM"},
        {"a knockout in its own money type",
         [](CTournamentInfoEx& t)
         {
             t.bnty_useKnockout = true;
             t.bnty_knockoutValue = 500;
             t.bnty_MoneyType = 'P';
         },
         "Buy-in $10 + $1 + 500 PM", "Buy-in $10 + $1 + 500 PM"},
        {"fee only", [](CTournamentInfoEx& t) { t.buyIn = 0; }, "Buy-in $0 + $1", "Buy-in $0 + $1"},
        {"no buy-in and no fee", [](CTournamentInfoEx& t) { t.buyIn = 0, t.entryFee = -1; }, "", ""},
        {"buy-in only", [](CTournamentInfoEx& t) { t.entryFee = 0; }, "Buy-in $10", "Buy-in $10"},
    };
    const CStringUtf8 prefix("dlg.tournament-lobby.");
    for (const SCase& c : cases)
    {
        CTournamentInfoEx t = tournament();
        if (c.change)
            c.change(t);
        EXPECT_STREQ(tfmt::buyInText(t, sumSkin, prefix).c_str(), c.summed) << c.what;
        EXPECT_STREQ(tfmt::buyInText(t, plusSkin, prefix).c_str(), c.listed) << c.what;
    }
}

TEST_F(TournamentTextsTest, PrizePools)
{
    CTournamentInfoEx t = tournament();
    t.buyIn = t.entryFee = 0;
    EXPECT_EQ(tfmt::prizePoolText(t), "0");
    EXPECT_EQ(tfmt::prizePoolTextWithoutBounty(t), "");

    // A Vura&Ru pool not drawn yet says so, and nothing else while all is 0.
    t.prizeDistribution = 'P';
    EXPECT_EQ(tfmt::prizePoolText(t), "Undrawn");
    t.spinTotalPrizeAmount = 20000;
    EXPECT_EQ(tfmt::prizePoolText(t), "$200");

    CTournamentInfoEx paid = tournament();
    paid.numEntries = 10;
    paid.bnty_useKnockout = true;
    paid.bountyPrizePool = 500;
    ASSERT_EQ(paid.calculatePrizePool(), 10000);
    EXPECT_EQ(tfmt::prizePoolText(paid), "$105");
    EXPECT_EQ(tfmt::prizePoolTextWithoutBounty(paid), "$100");
    paid.bnty_MoneyType = 'P';
    paid.secondPrizeMoneyType = 'P';
    paid.secondPrizePool = 70;
    EXPECT_EQ(tfmt::prizePoolText(paid), "$100 + 70 PM + 500 PM");
    EXPECT_EQ(tfmt::prizePoolTextWithoutBounty(paid), "$100 + 70 PM");
}

TEST_F(TournamentTextsTest, WonPrizeTexts)
{
    CTournamentInfoEx t = tournament();
    t.flags |= CTournamentInfo::kWinnerGetsSpecialPrize;
    t.grantTicketTName = "Main event";
    Zavez::CPlayerInTournamentInfo player;
    player.place = 0;
    player.mainPrizeAmount = 2500;
    player.wonGrantTicket = true;
    guitest::fill(Zavez::gui::CNLSDictionary::instance(), {"pokerformatter.special-prize:=a trophy"});
    EXPECT_EQ(tfmt::prizeText(t, player), "Main event + $25 + a trophy");
    player.place = 1;
    player.wonGrantTicket = false;
    t.secondPrizeMoneyType = 'P';
    player.secondPrizeAmount = 40;
    EXPECT_EQ(tfmt::prizeText(t, player), "$25 + 40 PM");
}

TEST_F(TournamentTextsTest, KnockoutRewardsEndWithALineFeed)
{
    CTournamentInfoEx t = tournament();
    EXPECT_EQ(tfmt::knockoutRewardText(t, false), "\n");
    t.bnty_useKnockout = true;
    t.bnty_knockoutValue = 500;
    t.bnty_useBounty = true;
    t.bnty_bountyValue = 200;
    EXPECT_EQ(tfmt::knockoutRewardText(t, false), " $5 per knockout, $2 bounty\n");
}

// The progressive share is written as C's "%0.13g" does in the C locale,
// also when the process runs under a decimal-comma locale.
TEST_F(TournamentTextsTest, ProgressiveShareIgnoresTheProcessLocale)
{
    CTournamentInfoEx t = tournament();
    t.bnty_useKnockout = true;
    t.bnty_useProgressiveKnockout = true;
    t.bnty_knockoutValue = 500;
    t.bnty_progressiveKnockoutPart = 0.125;
    const std::string locale = decimalCommaLocale();
    if (!locale.empty())
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    else
        std::cout << "decimal-comma locale unavailable; checked under the C locale\n";
    EXPECT_EQ(tfmt::knockoutRewardText(t, false), " $5 and 12.5% of the bounty\n");
    EXPECT_EQ(tfmt::percentSharesText(33.33333333333333, 2.5), "33.33333333333% + 2.5%");
    EXPECT_EQ(tfmt::shortestDoubleText(1e20), "1e+20");
    std::setlocale(LC_ALL, "C");
}

TEST_F(TournamentTextsTest, TimeLine)
{
    struct SCase
    {
        const char* what;
        std::function<void(CTournamentInfoEx&)> change;
        bool cached; // the full record is in the cache, the list row alone is asked
        CStringUtf8 text;
    };
    CTournamentInfoEx probe = tournament();
    probe.start = roomTime(3600);
    const CStringUtf8 startDate = sumSkin.formatSpecialDateTime(probe.start);
    const SCase cases[] = {
        {"an hour away shows the date", [&](CTournamentInfoEx& t) { t.start = roomTime(3600); }, false,
         CStringUtf8("Starts ") + startDate},
        {"a second less shows the period", [&](CTournamentInfoEx& t) { t.start = roomTime(3599); }, false,
         "In 59 min"},
        {"under a minute shows zero minutes", [&](CTournamentInfoEx& t) { t.start = roomTime(30); }, false,
         "In 0 sec"},
        {"late registration running",
         [&](CTournamentInfoEx& t)
         {
             t.state = 'R';
             t.flags |= CTournamentInfo::kLateRegistration;
             t.start = roomTime(-600);
             t.lateRegistrationTimeLimit = 1800;
         },
         true, "Late reg ends in 20 min"},
        {"late registration ended",
         [&](CTournamentInfoEx& t)
         {
             t.state = 'R';
             t.flags |= CTournamentInfo::kLateRegistration;
             t.start = roomTime(-600);
             t.lateRegistrationTimeLimit = 300;
         },
         true, "Late registration"},
        {"running without late registration",
         [&](CTournamentInfoEx& t)
         {
             t.state = 'R';
             t.start = roomTime(-7230);
         },
         false, "Running 2 hours"},
        {"completed", [&](CTournamentInfoEx& t) { t.state = 'D', t.le = roomTime(-120); }, true,
         "Completed 2 min ago"},
        {"done without an end date", [](CTournamentInfoEx& t) { t.state = 'D'; }, true,
         Zavez::tournamentStateConverter.getItem('D').text},
        {"an unreadable start counts as unset", [](CTournamentInfoEx& t) { t.start = "soon"; }, false,
         Zavez::tournamentStateConverter.getItem('G').text},
    };
    for (const SCase& c : cases)
    {
        CTournamentInfoEx t = tournament();
        t.TT = 'S';
        t.state = 'G';
        c.change(t);
        if (c.cached)
        {
            tournaments.storeTournamentInfo(t);
            const CTournamentInfo row = t;
            EXPECT_EQ(tfmt::tournamentTimeText(row, sumSkin), c.text) << c.what;
        }
        else
            EXPECT_EQ(tfmt::tournamentTimeText(t, sumSkin), c.text) << c.what;
    }
}

TEST_F(TournamentTextsTest, SpeedClasses)
{
    const std::pair<unsigned, const char*> cases[] = {{0, "1"},   {180, "1"}, {181, "2"}, {300, "2"}, {480, "3"},
                                                      {720, "4"}, {900, "5"}, {901, "6"}};
    for (const auto& [seconds, speedClass] : cases)
    {
        CTournamentInfoEx t = tournament();
        t.lvlTime = seconds;
        EXPECT_EQ(tfmt::tournamentSpeedClass(t), speedClass) << seconds;
    }
    CTournamentInfoEx hyper = tournament();
    hyper.lvlTime = 120;
    EXPECT_EQ(tfmt::tournamentSpeedText(hyper), "Hyper");
}

TEST_F(TournamentTextsTest, RebuyAndAddonRowsKeepTheirThirdMarker)
{
    CTournamentInfoEx t = tournament();
    t.rebuyChipsAmount = 5000;
    t.rebuyChipsCost = 1000;
    t.rebuyFee = 100;
    const CStringUtf8 rebuyKey("tip.rebuy");
    // A fee pattern without "%2": one sum that counts the fee once.
    addStrings(sumSkin, {"dlg.tournament-lobby.lbl-rebuy-fee-tip-row:=%1 with fee"});
    EXPECT_EQ(tfmt::rebuyAddonTip(t, rebuyKey, sumSkin, 3), "15000 chips for $31 with fee (%3)");
    addStrings(plusSkin, {"dlg.tournament-lobby.lbl-rebuy-fee-tip-row:=%1 + %2 fee"});
    EXPECT_EQ(tfmt::rebuyAddonTip(t, rebuyKey, plusSkin, 3), "15000 chips for $30 + $1 fee (%3)");
    t.rebuyFee = 0;
    EXPECT_EQ(tfmt::rebuyAddonTip(t, rebuyKey, plusSkin, 1), "5000 chips for $10 (%3)");

    t.addonChipsAmount = 8000;
    t.addonChipsCost = 2000;
    t.addonFee = 200;
    addStrings(plusSkin, {"dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row:=%1 (+%2)"});
    EXPECT_EQ(tfmt::rebuyAddonFeeRow(t, CStringUtf8("tip.addon"), plusSkin),
              "8000 add-on chips for $20 (+$2) (%3)");
}

TEST_F(TournamentTextsTest, TableStatisticsRows)
{
    using tfmt::SStatRow;
    std::vector<SStatRow> rows = {{"stale", false}};
    tfmt::STableStatistics s;
    s.handsSmallBlind = 10;
    s.flopsSmallBlind = 3;
    s.handsOther = 30;
    s.flopsOther = 10;
    tfmt::holdemStatRows(sumSkin, rows, true, false, s);
    const std::vector<std::pair<std::string, bool>> expected = {{"Flops seen", true},
                                                                {"BB 0/0 (0.0%)", false},
                                                                {"SB 3/10 (30.0%)", false},
                                                                {"Other 10/30 (33.3%)", false},
                                                                {"Total 13/40 (32.5%)", true}};
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].text, expected[i].first.c_str()) << i;
        EXPECT_EQ(rows[i].emphasised, expected[i].second) << i;
    }

    tfmt::holdemStatRows(sumSkin, rows, true, true, s);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].text, "Total 13/40 (32.5%)");

    s.potsWon = 4;
    s.potsWonShown = 1;
    tfmt::wonPotsStatRows(sumSkin, rows, s);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].text, "Shown 1/4 (25.0%)");
    EXPECT_EQ(rows[2].text, "Hidden 3/4 (75.0%)");
    EXPECT_EQ(rows[3].text, "Won 4/40 (10.0%)");
    EXPECT_TRUE(rows[3].emphasised);

    s.fifthStreet = 7;
    tfmt::holdemStatRows(sumSkin, rows, false, false, s);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2].text, "5th 7");
}

TEST_F(TournamentTextsTest, TournamentStatisticsRows)
{
    using tfmt::SStatRow;
    Zavez::cdm::CTournamentStatistics s;
    s.showsBlinds = true;
    s.inPlay = true;
    s.playerInTournament = true;
    s.playerPosition = 4;
    s.activePlayers = 9;
    s.playersLeft = 12;
    s.players = 20;
    s.level = 0;
    s.smallBlind = 10;
    s.bigBlind = 20;
    s.ante = 0;
    s.nextSmallBlind = 15;
    s.nextAnte = 5;
    s.secondsToNextLevel = -1;
    s.maxStack = 300;
    s.minStack = 100;
    s.averageStack = 200;
    std::vector<SStatRow> rows;
    tfmt::tournamentStatRows(sumSkin, rows, s, 'P');
    const std::vector<std::string> expected = {
        "Place 4 of 9",  "Paid -",         "Blinds 10 PM/20 PM",     "Ante 0 PM",
        "Next SB 15 PM at level 2",       "Next ante 5 PM at level 2", "Next level in -",
        "Max 300 PM",    "Min 100 PM",     "Avg 200 PM"};
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].text, expected[i].c_str()) << i;

    // Older skins: no places-paid row, the place alone.
    guitest::CSkinStrings older;
    guitest::fill(older.skinDictionary(), {"dlg.tournament.stat.player-place:=Place %1",
                                           "dlg.tournament.stat.num-players:=Players %1 of %2",
                                           "dlg.tournament.stat.avg-stack:=Avg %1"});
    tfmt::tournamentStatRows(older, rows, s, 'P');
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].text, "Place 4");
    EXPECT_EQ(rows[1].text, "Avg 200 PM");
    EXPECT_EQ(rows[4].text, "Players 9 of 20");
}

} // namespace zavez::test
