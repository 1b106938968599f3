#include "LobbyListsFixture.h"

#include "cdm/CurrencySource.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/system/Mutex.h"
#include "utils/TournamentNames.h"
#include "wire/CurrencyInfoSource.h"
#include "wire/GrantTicketInfo.h"
#include "wire/TournamentInfoEx.h"

#include <functional>
#include <memory>

namespace
{

using hol::base::CStringUtf8;
using Zavez::CGrantTicketInfo;
using Zavez::CTournamentInfoEx;
namespace fmt = Zavez::utils::ZavezFormatter;

class QuestionsTest : public zavez::test::CLobbyListsFixture
{
protected:
    void SetUp() override
    {
        CLobbyListsFixture::SetUp();
        // Dollars with cents, and play money 'P' without decimals.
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
        translate({{"pokerformatter.ask-tournament-register", "Register in %1 (#%2) for %3?"},
                   {"pokerformatter.ask-tournament-register-multi-entry", "Entry %4 in %1 for %3?"},
                   {"pokerformatter.ask-tournament-register-private", "Private %1: %3?"},
                   {"pokerformatter.ask-tournament-register-multi-entry-private", "Private entry %4: %3?"},
                   {"pokerformatter.ask-tournament-unregister", "Leave %1 for %3?"},
                   {"pokerformatter.ask-tournament-unregister-multi-entry", "Leave entry %4 of %1 for %3?"},
                   {"pokerformatter.ask-tournament-buy-in", "%1"},
                   {"pokerformatter.ask-tournament-buy-in-entry-fee", "%1"},
                   {"pokerformatter.ask-tournament-buy-in-entry-fee-knockout", "%1"},
                   {"pokerformatter.ask-table-password", "Password?"}});
    }

    void TearDown() override
    {
        Zavez::currencyInfoSourceHolder().resetIf(m_source.get());
        auto& dictionary = Zavez::gui::CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(dictionary.mutex());
        dictionary.bundle().clear();
        CLobbyListsFixture::TearDown();
    }

    static void translate(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        auto& dictionary = Zavez::gui::CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(dictionary.mutex());
        for (const auto& [key, text] : texts)
            dictionary.bundle().setString(key, text);
    }

    static CTournamentInfoEx daily(const std::function<void(CTournamentInfoEx&)>& change = {})
    {
        CTournamentInfoEx t;
        t.id = 12;
        t.name = "Daily";
        t.MT = 'R';
        t.feeMoneyType = 'R';
        t.bnty_MoneyType = 'R';
        t.buyIn = 500;
        t.entryFee = 0;
        if (change)
            change(t);
        return t;
    }

private:
    Zavez::cdm::CCurrencyExchangeRates m_rates;
    std::shared_ptr<Zavez::cdm::CCClientDataModelCurrencySource> m_source;
};

CGrantTicketInfo ticketNamed(const char* name)
{
    CGrantTicketInfo ticket;
    ticket.id = 5;
    ticket.name = name;
    return ticket;
}

TEST_F(QuestionsTest, RegistrationAmountsByThePlusRule)
{
    const auto withFee = [](CTournamentInfoEx& t) { t.entryFee = 50; };
    const auto clubFee = [](CTournamentInfoEx& t)
    {
        t.entryFee = 50;
        t.club = 3;
        t.clubBuyinCommission = 100;
    };
    const auto knockout = [](CTournamentInfoEx& t)
    {
        t.entryFee = 50;
        t.bnty_useKnockout = true;
        t.bnty_knockoutValue = 200;
    };
    struct SCase
    {
        const char* what;
        std::function<void(CTournamentInfoEx&)> change;
        const char* feePattern;      // the entry-fee key's translation
        const char* knockoutPattern; // the knockout key's translation
        const char* question;
    };
    const SCase cases[] = {
        {"buy-in only", {}, "%1", "%1", "Register in Daily (#12) for $5?"},
        {"fee summed", withFee, "%1", "%1", "Register in Daily (#12) for $5.50?"},
        {"fee in parts", withFee, "%1 + %2", "%1", "Register in Daily (#12) for $5 + $0.50?"},
        {"club commission inside the fee part", clubFee, "%1 + %2", "%1",
         "Register in Daily (#12) for $4 + $1.50?"},
        {"club commission summed with the buy-in", clubFee, "%1", "%1", "Register in Daily (#12) for $5.50?"},
        {"knockout summed", knockout, "%1", "%1", "Register in Daily (#12) for $7.50?"},
        {"knockout in parts", knockout, "%1", "%1+%2+%3", "Register in Daily (#12) for $5+$0.50+$2?"},
        // A sum over two money types means nothing: the parts, joined.
        {"knockout in another money type",
         [&](CTournamentInfoEx& t)
         {
             knockout(t);
             t.bnty_MoneyType = 'P';
         },
         "%1", "%1", "Register in Daily (#12) for $5 + $0.50 + 200 PM?"},
        {"fee in another money type",
         [&](CTournamentInfoEx& t)
         {
             withFee(t);
             t.feeMoneyType = 'P';
         },
         "%1", "%1", "Register in Daily (#12) for $5 + 50 PM?"},
        {"a per-cent sign and other markers stay", {}, "%1", "%1", nullptr},
    };
    for (const SCase& c : cases)
    {
        translate({{"pokerformatter.ask-tournament-buy-in-entry-fee", c.feePattern},
                   {"pokerformatter.ask-tournament-buy-in-entry-fee-knockout", c.knockoutPattern}});
        if (c.question == nullptr)
            continue;
        EXPECT_EQ(fmt::registrationQuestionWithTicket(daily(c.change), 1, CGrantTicketInfo()), c.question)
            << c.what;
    }
}

TEST_F(QuestionsTest, KnockoutLeavesTheBuyInWhenTheRoomSaysSo)
{
    loadConfig(R"(<property-bool name="ClubEnableKnockoutAsPartOfBuyIn" value="true"/>)");
    translate({{"pokerformatter.ask-tournament-buy-in-entry-fee-knockout", "%1 + %2 + %3"}});
    const CTournamentInfoEx t = daily(
        [](CTournamentInfoEx& t)
        {
            t.entryFee = 50;
            t.bnty_useKnockout = true;
            t.bnty_knockoutValue = 200;
        });
    EXPECT_EQ(fmt::registrationQuestionWithTicket(t, 1, CGrantTicketInfo()),
              "Register in Daily (#12) for $3 + $0.50 + $2?");
    EXPECT_EQ(fmt::unregistrationQuestion(t, 1), "Leave Daily for $5 + $0.50 + $2?")
        << "unregistering ignores the room's choice";
}

TEST_F(QuestionsTest, TicketsEntriesAndPrivateTournaments)
{
    const CTournamentInfoEx t = daily([](CTournamentInfoEx& t) { t.entryFee = 50; });
    EXPECT_EQ(fmt::registrationQuestionWithTicket(t, 1, ticketNamed("Sunday Pass")),
              "Register in Daily (#12) for Sunday Pass?")
        << "no amount, and the bare name without a translated ticket word";
    translate({{"dlg.tournament-lobby.buy-in-ticket", "Ticket"}});
    EXPECT_EQ(fmt::registrationQuestionWithTicket(t, 1, ticketNamed("Sunday Pass")),
              "Register in Daily (#12) for Ticket \"Sunday Pass\"?");
    EXPECT_EQ(fmt::registrationQuestionWithTicket(t, 2, CGrantTicketInfo()), "Entry 2 in Daily for $5.50?");
    const CTournamentInfoEx hidden =
        daily([](CTournamentInfoEx& t) { t.flags = Zavez::CTournamentInfo::kPrivate; });
    EXPECT_EQ(fmt::registrationQuestionWithTicket(hidden, 1, CGrantTicketInfo()), "Private Daily: $5?");
    EXPECT_EQ(fmt::registrationQuestionWithTicket(hidden, 3, CGrantTicketInfo()), "Private entry 3: $5?");
    EXPECT_EQ(fmt::unregistrationQuestion(t, 2), "Leave entry 2 of Daily for $5.50?");
    EXPECT_EQ(fmt::tablePasswordQuestion(), "Password?");
}

TEST_F(QuestionsTest, UnregistrationAmounts)
{
    struct SCase
    {
        std::function<void(CTournamentInfoEx&)> change;
        const char* question;
    };
    const SCase cases[] = {
        {{}, "Leave Daily for $5?"},
        {[](CTournamentInfoEx& t) { t.entryFee = 50; }, "Leave Daily for $5.50?"},
        // A knockout value without the knockout switched on counts as 0.
        {[](CTournamentInfoEx& t) { t.bnty_knockoutValue = 300; }, "Leave Daily for $5?"},
        {[](CTournamentInfoEx& t)
         {
             t.bnty_knockoutValue = 300;
             t.bnty_useKnockout = true;
             t.club = 1;
             t.clubBuyinCommission = 100;
         },
         "Leave Daily for $8?"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(fmt::unregistrationQuestion(daily(c.change), 1), c.question);
}

TEST_F(QuestionsTest, OnlyTheFourMarkersAreReplaced)
{
    translate({{"pokerformatter.ask-tournament-register", "%1: 100% guaranteed, %5 and %%2 stay, %3%"}});
    EXPECT_EQ(fmt::registrationQuestionWithTicket(daily([](CTournamentInfoEx& t) { t.name = "Win %2"; }), 1,
                                                  CGrantTicketInfo()),
              "Win %2: 100% guaranteed, %5 and %12 stay, $5%")
        << "inserted texts are not searched again";
    EXPECT_EQ(fmt::fillPattern("%4 %1", {"a"}), "%4 a") << "a marker without a text stays";
}

TEST_F(QuestionsTest, DisplayNamesOfPhases)
{
    CTournamentInfoEx t = daily();
    EXPECT_EQ(fmt::tournamentName(t), "Daily");
    t.mphTemplateTournamentId = 4;
    t.mphSubphaseNumber = 1;
    t.mphNumSubphases = 3;
    EXPECT_EQ(fmt::tournamentName(t), "Daily - Phase 2 of 3");
    t.flags = Zavez::CTournamentInfo::kMultiPhaseFinal;
    EXPECT_EQ(fmt::tournamentNameText(t, 0), "Daily - Final");
    translate({{"common-string.tournament.multi-flight-final", "Final of %1"}});
    EXPECT_EQ(fmt::tournamentName(t), "Final of Daily");

    // The client skin's own text comes first.
    auto& skin = Zavez::gui::CClientSkinsManager::Instance().skinStrings();
    {
        hol::base::system::CMutexLocker lock(skin.mutex());
        skin.bundle().setString("common-string.tournament.multi-flight-final", "%1: the final");
    }
    EXPECT_EQ(fmt::tournamentName(t), "Daily: the final");
    hol::base::system::CMutexLocker lock(skin.mutex());
    skin.bundle().clear();
}

} // namespace
