// Hand-history files written from hands recorded in a real model's games
// store, as the game-state handler records them, into a temporary folder:
// golden texts compared byte for byte, the file names, the day split, the
// clean-up of old files and the confinement of every path to the player's
// folder.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "CacheRecords.h"
#include "cards/CardsSet.h"
#include "cdm/ClientDataModel.h"
#include "cdm/CurrencySource.h"
#include "cdm/HandHistoryWriter.h"
#include "logic/ClientGameState.h"
#include "wire/CurrencyInfoSource.h"
#include "wire/PlayerInTournamentInfo.h"
#include "wire/TableInfoPermanent.h"
#include "wire/TournamentInfoEx.h"

namespace
{

using hol::base::CStringUtf8;
using Zavez::CAnimationEvent;
using Zavez::CBaseSeat;
using Zavez::CClientGameState;
using Zavez::CClientSeat;
using Zavez::Funds;
using Zavez::cdm::CHandHistoryWriter;
using E = CAnimationEvent;

// Card codes: rank * 4 + suit.
enum : int32_t
{
    c2 = 0,
    s2 = 3,
    c3 = 4,
    d4 = 9,
    d5 = 13,
    c7 = 20,
    d7 = 21,
    h7 = 22,
    h9 = 30,
    sT = 35,
    cJ = 36,
    hJ = 38,
    dQ = 41,
    dK = 45,
    sK = 47,
    cA = 48,
    hA = 50,
    sA = 51,
    kHid = -1
};

const int kFold = 1, kCheck = 2, kCall = 3, kSmallBlind = 6, kBigBlind = 7, kBet = 8, kRaise = 9, kShow = 10,
          kSitOut = 13;
const uint32_t kIn = CBaseSeat::fInHand | CBaseSeat::fChanged;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string golden(const std::string& name)
{
    const std::string text = readFile(std::string(ZAVEZ_TEST_DATA_DIR) + "/hand-history/" + name);
    EXPECT_FALSE(text.empty()) << name;
    return text;
}

std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str()))
    {
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

void touch(const std::string& path)
{
    std::ofstream(path) << "x";
}

CClientSeat seat(uint32_t id, const char* nick, Funds stack, std::vector<int32_t> cards = {}, Funds bet = 0,
                 uint32_t flags = kIn)
{
    CClientSeat s;
    s.id = id;
    s.nk = CStringUtf8(nick);
    s.stack = stack;
    s.bet = bet;
    s.flags = flags;
    s.cards.setCards(cards);
    return s;
}

// One hand told as the game states the server sends, each recorded in the
// model's games store and handed to the writer as the game-state handler
// does.
class CHand
{
public:
    CHand(Zavez::cdm::CClientDataModel& model, const Zavez::CTableInfoPermanent& table, uint32_t gameId,
          size_t seats)
        : m_model(model), m_table(table), m_state(seats)
    {
        m_state.gameId = gameId;
        m_state.tableId = table.tableId;
        m_state.tournId = table.tour;
        m_state.gameType = table.GT;
        m_state.potType = table.PType;
        m_state.clientIdx = 0;
        m_state.dealerIdx = 0;
        m_state.tableState = 1;
    }

    CClientGameState& state() { return m_state; }
    CClientSeat& at(size_t index) { return m_state.seats[index]; }

    // Records the state with its events and lets the writer look at it.
    void send(std::vector<CAnimationEvent::Ptr> made)
    {
        std::vector<CAnimationEvent> events;
        for (const CAnimationEvent::Ptr& event : made)
            events.push_back(*event);
        CClientGameState copy = m_state;
        for (CClientSeat& s : copy.seats)
            s.markChanged();
        m_model.games().addGameState(events, copy);
        if (!m_started)
        {
            // Start times are the store's clock; the text shows a fixed one.
            hol::base::system::CMutexLocker lock(m_model.games().mutex());
            if (Zavez::cdm::CGame* game = m_model.games().findGame(m_state.gameId))
                game->summary.startTime = CStringUtf8("2024-01-05 09:05:00");
            m_started = true;
        }
        m_model.processHandHistory(m_table, m_state.gameId);
    }

    // A bet of the seat: its stack and bet move, the state's step shows it.
    void bet(size_t index, Funds amount)
    {
        at(index).stack -= amount;
        at(index).bet += amount;
    }
    void betsToPot()
    {
        for (CClientSeat& s : m_state.seats)
        {
            m_state.desk.setPot(m_state.desk.pot() + s.bet);
            s.bet = 0;
        }
        m_state.sidePots = {m_state.desk.pot()};
    }
    void board(std::vector<int32_t> cards) { m_state.desk.boardCards(0) = std::move(cards); }

    // Blinds posted and two cards dealt to each seat in the hand, the
    // client's visible.
    void deal(size_t smallBlind, size_t bigBlind, Funds small, Funds big,
              const std::vector<std::vector<int32_t>>& cards)
    {
        std::vector<CAnimationEvent::Ptr> events;
        events.push_back(E::createChangeDealer(m_state.dealerIdx));
        events.push_back(E::createChangeBet(smallBlind, small));
        events.push_back(E::createPlayerAction(smallBlind, kSmallBlind, small, false));
        events.push_back(E::createChangeBet(bigBlind, big));
        events.push_back(E::createPlayerAction(bigBlind, kBigBlind, big, false));
        bet(smallBlind, small);
        bet(bigBlind, big);
        for (int round = 0; round < 2; ++round)
            for (size_t i = 0; i < cards.size(); ++i)
                if (!cards[i].empty())
                    events.push_back(E::createCardToPlayer(i));
        for (size_t i = 0; i < cards.size(); ++i)
            at(i).cards.setCards(cards[i]);
        send(std::move(events));
    }
    void act(size_t index, int action, Funds amount = 0)
    {
        std::vector<CAnimationEvent::Ptr> events;
        if (amount > 0 && action != kShow)
        {
            events.push_back(E::createChangeBet(index, amount));
            bet(index, amount);
        }
        if (action == kFold)
            at(index).flags |= CBaseSeat::fFolded;
        events.push_back(E::createPlayerAction(index, action, amount, false));
        send(std::move(events));
    }
    // The street's cards dealt after the bets went to the pot.
    void street(std::vector<int32_t> cards)
    {
        std::vector<CAnimationEvent::Ptr> events;
        events.push_back(E::createBetsToPot());
        const size_t before = m_state.desk.boardCards(0).size();
        betsToPot();
        for (size_t i = before; i < cards.size(); ++i)
            events.push_back(E::createCardToTable(0));
        board(std::move(cards));
        send(std::move(events));
    }

private:
    Zavez::cdm::CClientDataModel& m_model;
    Zavez::CTableInfoPermanent m_table;
    CClientGameState m_state;
    bool m_started = false;
};

Zavez::CCurrencyInfo dollars()
{
    Zavez::CCurrencyInfo info;
    info.id = 1;
    info.mt = 'R';
    info.isoCode = CStringUtf8("USD");
    info.flags = 1u << Zavez::CCurrencyInfo::ActiveFlag;
    info.format = CStringUtf8("$%1");
    info.name = CStringUtf8("Dollar");
    info.prec = 2;
    info.precShow = 2;
    return info;
}

class HandHistoryTest : public ::testing::Test, public zavez::test::CModelFixture
{
protected:
public:
    std::string m_root;

protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zavez-hh-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_currencies.updateCurrency(dollars());
        Zavez::currencyInfoSourceHolder().reset();
        Zavez::currencyInfoSourceHolder().setSource(
            std::make_shared<Zavez::cdm::CCClientDataModelCurrencySource>(m_currencies, m_rates,
                                                                          [] { return false; }));
        model->servers().setLoginName(CStringUtf8("anna"));
        model->setHandHistoryOptions(true, CStringUtf8(m_root.c_str()), 30);
        setNow("2024-01-05 09:05:00");
    }
    void TearDown() override
    {
        Zavez::currencyInfoSourceHolder().reset();
        std::system(("rm -rf '" + m_root + "'").c_str());
    }

    void setNow(const std::string& now)
    {
        m_now = now;
        model->setHandHistoryClock([this] { return CStringUtf8(m_now.c_str()); });
    }
    std::string folder() const { return m_root + "/anna/"; }

    static Zavez::CTableInfoPermanent cashTable()
    {
        Zavez::CTableInfoPermanent table;
        table.tableId = 77;
        table.name = CStringUtf8("Oak");
        table.GT = 'H';
        table.PType = 'U';
        table.MT = 'R';
        table.smallBlind = 50;
        table.bigBlind = 100;
        table.seats = 6;
        return table;
    }

    // The cash hand of the worked example up to the deal.
    static void dealOak(CHand& hand)
    {
        hand.state().stepFunds = 50;
        hand.at(0) = seat(1, "Ann", 10000);
        hand.at(1) = seat(2, "Bob", 8000, {}, 0);
        hand.at(2) = seat(3, "Cid", 12000);
        hand.deal(1, 2, 50, 100, {{hA, dK}, {kHid, kHid}, {kHid, kHid}, {}, {}, {}});
    }
    // The rest of it: the raise, the streets checked through, the show down.
    static void playOak(CHand& hand)
    {
        hand.act(0, kRaise, 300);
        hand.act(1, kFold);
        hand.act(2, kCall, 200);
        hand.street({cA, d7, s2});
        hand.act(2, kCheck);
        hand.act(0, kCheck);
        hand.street({cA, d7, s2, h9});
        hand.act(2, kCheck);
        hand.act(0, kCheck);
        hand.street({cA, d7, s2, h9, c3});
        hand.act(2, kCheck);
        hand.act(0, kCheck);
        hand.state().tableState = 2;
        hand.send({});
        showDown(hand, {{2, {c7, h7}}, {0, {hA, dK}}}, 50, {{2, 600, 0}});
    }

    struct SAward
    {
        size_t seat;
        Funds amount;
        int pot;
    };
    // Both hands shown, the rake taken, the pots paid and the hand over.
    static void showDown(CHand& hand, const std::vector<std::pair<size_t, std::vector<int32_t>>>& shown,
                         Funds rake, const std::vector<SAward>& awards)
    {
        hand.state().tableState = 3;
        std::vector<CAnimationEvent::Ptr> events;
        for (const auto& show : shown)
        {
            hand.at(show.first).cards.setCards(show.second);
            events.push_back(E::createPlayerAction(show.first, kShow, 0, false));
        }
        if (rake > 0)
            events.push_back(E::createPotToRake(rake, 0));
        for (const SAward& award : awards)
            events.push_back(E::createPotToPlayer(award.seat, award.amount, award.pot, false));
        for (const SAward& award : awards)
        {
            events.push_back(E::createPotToCash(award.seat, award.amount, award.amount, award.pot, false));
            hand.at(award.seat).stack += award.amount;
        }
        hand.state().desk.setPot(0);
        hand.state().desk.setRake(rake);
        hand.send(std::move(events));
    }

    std::string m_now;
    Zavez::cdm::CCurrencies m_currencies;
    Zavez::cdm::CCurrencyExchangeRates m_rates;
};

const char* const kOakFile = "HH20240105 Oak (#77) - $0.50-$1 - Real Money No Limit Hold'em.txt";

TEST_F(HandHistoryTest, CashHandReachingTheShowDownIsWrittenInTwoParts)
{
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    const std::string path = folder() + kOakFile;
    const std::string whole = golden("cash-showdown.txt");
    const std::string opening = whole.substr(0, whole.find("Ann: raises"));
    EXPECT_EQ(readFile(path), opening) << "the opening part once the hole cards are dealt";

    playOak(hand);
    EXPECT_EQ(readFile(path), whole);
    EXPECT_TRUE(model->games().getGameSummary(5012).handHistoryWritten);

    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A state repeated after the hand writes nothing more.
    hand.send({});
    EXPECT_EQ(readFile(path), whole);
}

TEST_F(HandHistoryTest, NextHandOfTheDayFollowsAfterTwoEmptyLines)
{
    ::umask(0);
    {
        CHand hand(*model, cashTable(), 5012, 6);
        dealOak(hand);
        playOak(hand);
    }
    CHand next(*model, cashTable(), 5013, 6);
    dealOak(next);
    const std::string text = readFile(folder() + kOakFile);
    const std::string first = golden("cash-showdown.txt");
    ASSERT_EQ(text.compare(0, first.size(), first), 0);
    EXPECT_EQ(text.substr(first.size(), 2), "\n\n");
    EXPECT_EQ(text.substr(first.size() + 2, 29), "DovovudaVavaz Hand #5013:  Ho");
    EXPECT_EQ(text.find("\xEF\xBB\xBF", 3), std::string::npos) << "one byte-order mark, at the start";
    ::umask(022);
    struct stat info;
    ASSERT_EQ(::stat((folder() + kOakFile).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "whatever the umask";
    ASSERT_EQ(::stat(folder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(HandHistoryTest, SidePotsAreCollectedAndSummedPerSeat)
{
    CHand hand(*model, cashTable(), 6001, 3);
    hand.state().stepFunds = 50;
    hand.at(0) = seat(1, "Ann", 10000);
    hand.at(1) = seat(2, "Bob", 2000);
    hand.at(2) = seat(3, "Cid", 10000);
    hand.deal(1, 2, 50, 100, {{sA, sK}, {kHid, kHid}, {kHid, kHid}});
    hand.act(0, kRaise, 2000);
    hand.act(1, kCall, 1950);
    hand.act(2, kCall, 1900);
    hand.street({c2, d7, h9});
    hand.state().sidePots = {6000, 0};
    hand.act(2, kBet, 1000);
    hand.act(0, kCall, 1000);
    hand.street({c2, d7, h9, cJ, d4});
    hand.state().sidePots = {6000, 2000};
    hand.state().tableState = 2;
    hand.send({});
    // Bob's queens take the main pot, Ann's ace high the side pot.
    showDown(hand, {{1, {dQ, dQ - 1}}, {2, {d5, sT}}, {0, {sA, sK}}}, 100, {{1, 5900, 0}, {0, 2000, 1}});
    EXPECT_EQ(readFile(folder() + kOakFile), golden("side-pots.txt"));
}

TEST_F(HandHistoryTest, UncalledBetReturnsAndTheHandEndsWithoutShowDown)
{
    CHand hand(*model, cashTable(), 6002, 2);
    hand.state().stepFunds = 50;
    hand.state().dealerIdx = 1;
    hand.at(0) = seat(1, "Ann", 10000);
    hand.at(1) = seat(2, "Bob", 10000);
    hand.deal(1, 0, 50, 100, {{hJ, cJ}, {kHid, kHid}});
    hand.act(1, kCall, 50);
    hand.act(0, kCheck);
    hand.street({c2, d7, h9});
    hand.act(0, kBet, 400);
    hand.act(1, kFold);
    hand.state().tableState = 3;
    std::vector<CAnimationEvent::Ptr> events;
    events.push_back(E::createSingleBetToPot(0));
    events.push_back(E::createPotToPlayer(0, 400, 0, true));
    events.push_back(E::createPotToPlayer(0, 200, 0, false));
    events.push_back(E::createPotToCash(0, 600, 600, 0, false));
    hand.at(0).bet = 0;
    hand.at(0).stack += 600;
    hand.state().desk.setPot(0);
    hand.send(std::move(events));
    EXPECT_EQ(readFile(folder() + kOakFile), golden("uncalled-bet.txt"));
}

TEST_F(HandHistoryTest, TournamentHandNamesTheEntryAndWritesPlacesAndPrizes)
{
    Zavez::CTournamentInfoEx tournament;
    tournament.id = 456;
    tournament.name = CStringUtf8("Sunday Cup");
    tournament.buyIn = 1000;
    tournament.entryFee = 100;
    tournament.maxEntries = 3;
    model->tournaments().storeTournamentInfo(tournament);
    model->tournaments().setTournamentTableIds(456, {788, 789});
    Zavez::CPlayerInTournamentInfo bob;
    bob.id = 2;
    bob.plEntryIdx = 0;
    bob.place = 3;
    bob.mainPrizeAmount = 500;
    bob.secondPrizeAmount = 250;
    Zavez::CPlayerInTournamentInfo ann;
    ann.id = 1;
    ann.plEntryIdx = 1;
    ann.place = -1;
    model->tournaments().setTournamentPlayers(456, {bob, ann});

    Zavez::CTableInfoPermanent table = cashTable();
    table.tour = 456;
    table.tableId = 789;
    table.name = CStringUtf8("ignored");
    table.seats = 9;
    CHand hand(*model, table, 7001, 3);
    hand.state().stepFunds = 50;
    hand.state().tournLevel = 1;
    hand.state().playerEntryIdx = 1;
    hand.state().dealerIdx = 2;
    hand.at(0) = seat(1, "Ann", 5000);
    hand.at(0).pei = 1;
    hand.at(1) = seat(2, "Bob", 1500);
    hand.at(2) = seat(3, "Cid", 5000);
    hand.deal(0, 1, 50, 100, {{hA, sA}, {kHid, kHid}, {kHid, kHid}});
    hand.act(2, kFold);
    hand.act(0, kRaise, 1450);
    hand.act(1, kCall, 1400);
    // Both all-in: the board comes at once.
    hand.street({c2, d7, h9, cJ, d4});
    hand.state().tableState = 2;
    hand.send({});
    showDown(hand, {{1, {dK, sK}}, {0, {hA, sA}}}, 0, {{0, 3000, 0}});
    // The entry's "2/3" cannot stand in a file name: the slash becomes "_".
    EXPECT_EQ(filesIn(folder()),
              std::set<std::string>{"HH20240105 T456 (2_3) No Limit Hold'em $10 + $1.txt"});
    EXPECT_EQ(readFile(folder() + "HH20240105 T456 (2_3) No Limit Hold'em $10 + $1.txt"),
              golden("tournament.txt"));
}

TEST_F(HandHistoryTest, PartsGoToTheDayTheyAreWrittenOn)
{
    setNow("2024-01-05 23:59:59");
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    setNow("2024-01-06 00:00:01");
    playOak(hand);
    const std::string whole = golden("cash-showdown.txt");
    const size_t split = whole.find("Ann: raises");
    EXPECT_EQ(readFile(folder() + kOakFile), whole.substr(0, split));
    EXPECT_EQ(readFile(folder() + "HH20240106 Oak (#77) - $0.50-$1 - Real Money No Limit Hold'em.txt"),
              "\xEF\xBB\xBF" + whole.substr(split));
}

TEST_F(HandHistoryTest, ClosingPartGoesToTheFolderOfTheOpeningPart)
{
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    const std::string other = m_root + "/other";
    model->setHandHistoryOptions(true, CStringUtf8(other.c_str()), 30);
    playOak(hand);
    EXPECT_EQ(readFile(folder() + kOakFile), golden("cash-showdown.txt"));
    EXPECT_TRUE(filesIn(other).empty());
}

TEST_F(HandHistoryTest, HandsNotSeenFromTheDealOrNotSavedWriteNothing)
{
    struct SCase
    {
        const char* what;
        std::function<void(HandHistoryTest&, CHand&)> play;
    };
    const std::vector<SCase> cases = {
        {"table opened after the deal",
         [](HandHistoryTest&, CHand& hand)
         {
             hand.state().stepFunds = 50;
             hand.at(0) = seat(1, "Ann", 9700, {hA, dK}, 300);
             hand.at(1) = seat(2, "Bob", 7950, {kHid, kHid}, 50);
             hand.at(2) = seat(3, "Cid", 11900, {kHid, kHid}, 100);
             hand.send({});
             playOak(hand);
         }},
        {"saving off before the deal",
         [](HandHistoryTest& test, CHand& hand)
         {
             test.model->setHandHistoryOptions(false, CStringUtf8(test.m_root.c_str()), 30);
             dealOak(hand);
             playOak(hand);
         }},
        {"player sitting out",
         [](HandHistoryTest&, CHand& hand)
         {
             hand.state().stepFunds = 50;
             hand.at(0) = seat(1, "Ann", 10000, {}, 0, CBaseSeat::fSitOut | CBaseSeat::fChanged);
             hand.at(1) = seat(2, "Bob", 8000);
             hand.at(2) = seat(3, "Cid", 12000);
             hand.deal(1, 2, 50, 100, {{}, {kHid, kHid}, {kHid, kHid}, {}, {}, {}});
             playOak(hand);
         }},
        {"draw table",
         [](HandHistoryTest&, CHand& hand)
         {
             dealOak(hand);
             playOak(hand);
         }},
    };
    for (const SCase& c : cases)
    {
        Zavez::CTableInfoPermanent table = cashTable();
        if (std::string(c.what) == "draw table")
            table.GT = 'D';
        CHand hand(*model, table, 9000 + static_cast<uint32_t>(&c - &cases[0]), 6);
        hand.state().gameType = table.GT;
        c.play(*this, hand);
        EXPECT_TRUE(filesIn(folder()).empty()) << c.what;
    }
}

TEST_F(HandHistoryTest, SavingSwitchedOffBetweenThePartsKeepsTheOpeningPartOnly)
{
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    model->setHandHistoryOptions(false, CStringUtf8(m_root.c_str()), 30);
    playOak(hand);
    const std::string whole = golden("cash-showdown.txt");
    EXPECT_EQ(readFile(folder() + kOakFile), whole.substr(0, whole.find("Ann: raises")));
}

TEST_F(HandHistoryTest, OwnSeatSittingOutEndsThePartUnwritten)
{
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    hand.act(0, kSitOut);
    hand.act(1, kFold);
    hand.act(2, kCheck);
    hand.state().tableState = 3;
    hand.send({});
    const std::string whole = golden("cash-showdown.txt");
    EXPECT_EQ(readFile(folder() + kOakFile), whole.substr(0, whole.find("Ann: raises")))
        << "the closing part of a hand the player stepped out of is not written";
}

TEST_F(HandHistoryTest, PineappleDealIsTheThreeCardsBeforeTheDiscard)
{
    Zavez::CTableInfoPermanent table = cashTable();
    table.GT = 'J';
    CHand hand(*model, table, 8001, 2);
    hand.state().gameType = 'J';
    hand.state().stepFunds = 50;
    hand.state().dealerIdx = 1;
    hand.at(0) = seat(1, "Ann", 10000);
    hand.at(1) = seat(2, "Bob", 10000);
    std::vector<CAnimationEvent::Ptr> events;
    events.push_back(E::createChangeDealer(1));
    events.push_back(E::createChangeBet(1, 50));
    events.push_back(E::createPlayerAction(1, kSmallBlind, 50, false));
    events.push_back(E::createChangeBet(0, 100));
    events.push_back(E::createPlayerAction(0, kBigBlind, 100, false));
    hand.bet(1, 50);
    hand.bet(0, 100);
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < 2; ++i)
            events.push_back(E::createCardToPlayer(i));
    hand.at(0).cards.setCards({hA, sA, c7});
    hand.at(1).cards.setCards({kHid, kHid, kHid});
    hand.send(std::move(events));
    hand.act(1, kCall, 50);
    hand.at(0).cards.setCards({hA, sA});
    hand.at(1).cards.setCards({kHid, kHid});
    hand.act(0, kCheck);
    hand.street({c2, d7, h9, cJ, d4});
    hand.state().tableState = 2;
    hand.send({});
    showDown(hand, {{1, {dK, sK}}, {0, {hA, sA}}}, 0, {{0, 200, 0}});

    const std::string expected =
        std::string("\xEF\xBB\xBF") +
        "DovovudaVavaz Hand #8001:  Pineapple Hold'em No Limit ($0.50/$1) - 2024/01/05 "
        "9:05:00 UTC\n"
        "Table 'Oak'(77) 6-max (Real Money) Seat #2 is the button\n"
        "Seat 1: Ann ($100 in chips)\n"
        "Seat 2: Bob ($100 in chips)\n"
        "Bob: posts small blind $0.50\n"
        "Ann: posts big blind $1\n"
        "*** HOLE CARDS ***\n"
        "Dealt to Ann [Ah As 7c]\n"
        "Bob: calls $0.50\n"
        "Ann: checks\n"
        "*** RIVER *** [2c 7d 9h Jc] [4d]\n"
        "*** SHOW DOWN ***\n"
        "Bob: shows [Kd Ks] (a pair of Kings)\n"
        "Ann: shows [Ah As] (a pair of Aces)\n"
        "Ann collected $2 from pot\n"
        "*** SUMMARY ***\n"
        "Total pot $2 | Rake $0 \n"
        "Board [2c 7d 9h Jc 4d]\n"
        "Seat 1: Ann (big blind) showed [Ah As] and won ($2) with a pair of Aces\n"
        "Seat 2: Bob (button) (small blind) showed [Kd Ks] and lost with a pair of Kings\n";
    EXPECT_EQ(readFile(m_root +
                       "/anna/HH20240105 Oak (#77) - $0.50-$1 - Real Money No Limit Pineapple Hold'em.txt"),
              expected);
}

TEST_F(HandHistoryTest, OutsideTextsStayInsideThePlayersFolder)
{
    struct SCase
    {
        const char* login;
        const char* tableName;
        const char* folder; // empty: nothing written
        const char* file;
    };
    const SCase cases[] = {
        {"../evil", "A/B: 1", ".._evil",
         "HH20240105 A_B_ 1 (#77) - $0.50-$1 - Real Money No Limit Hold'em.txt"},
        {"..", "Oak", "", ""},
        {".", "Oak", "", ""},
        {"a/../../b", "..", "a_.._.._b", "HH20240105 .. (#77) - $0.50-$1 - Real Money No Limit Hold'em.txt"},
        {"mail@host.org", "<x>|y*?\"z'", "mail@host.org",
         "HH20240105 _x__y___z_ (#77) - $0.50-$1 - Real Money No Limit Hold'em.txt"},
        {"+49 170 5550", "Ель", "+49 170 5550",
         "HH20240105 Ель (#77) - $0.50-$1 - Real Money No Limit Hold'em.txt"},
    };
    uint32_t gameId = 100;
    for (const SCase& c : cases)
    {
        const std::string root = m_root + "/" + std::to_string(gameId);
        ASSERT_EQ(::mkdir(root.c_str(), 0700), 0);
        model->setHandHistoryOptions(true, CStringUtf8(root.c_str()), 30);
        model->servers().setLoginName(CStringUtf8(c.login));
        Zavez::CTableInfoPermanent table = cashTable();
        table.name = CStringUtf8(c.tableName);
        CHand hand(*model, table, ++gameId, 6);
        dealOak(hand);
        const std::set<std::string> folders = filesIn(root);
        if (*c.folder == '\0')
        {
            EXPECT_TRUE(folders.empty()) << c.login;
            EXPECT_TRUE(model->getHandHistoryPath().isEmpty()) << c.login;
            continue;
        }
        EXPECT_EQ(folders, std::set<std::string>{c.folder}) << c.login;
        EXPECT_EQ(filesIn(root + "/" + c.folder), std::set<std::string>{c.file}) << c.login;
    }
}

TEST_F(HandHistoryTest, LinksPlantedInThePlayersFolderAreNotFollowed)
{
    const std::string outside = m_root + "-outside";
    ASSERT_EQ(::mkdir(outside.c_str(), 0700), 0);
    struct SCase
    {
        const char* what;
        std::string linkPath;
    };
    const SCase cases[] = {
        {"login folder linked elsewhere", m_root + "/anna"},
        {"file linked elsewhere", m_root + "/anna/" + kOakFile},
    };
    uint32_t gameId = 200;
    for (const SCase& c : cases)
    {
        std::system(("rm -rf '" + m_root + "'/* '" + outside + "'/*").c_str());
        if (std::string(c.what) == "file linked elsewhere")
        {
            ASSERT_EQ(::mkdir(folder().c_str(), 0700), 0);
        }
        ASSERT_EQ(::symlink(outside.c_str(), c.linkPath.c_str()), 0);
        CHand hand(*model, cashTable(), ++gameId, 6);
        dealOak(hand);
        EXPECT_TRUE(filesIn(outside).empty()) << c.what;
    }
    std::system(("rm -rf '" + outside + "'").c_str());
}

std::string openingOf(const std::string& whole)
{
    return whole.substr(0, whole.find("Ann: raises"));
}

TEST_F(HandHistoryTest, SeatChangesAndTimeOutsAreWrittenWithTheActions)
{
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    hand.at(2).flags |= CBaseSeat::fDisconnected;
    hand.act(0, kRaise, 300);
    hand.at(3) = seat(4, "Dan", 5000, {}, 0, CBaseSeat::fChanged);
    hand.act(1, kFold);
    hand.at(2).flags |= CBaseSeat::fFolded;
    std::vector<CAnimationEvent::Ptr> timedOut;
    timedOut.push_back(E::createPlayerAction(2, kFold, 0, true));
    hand.send(std::move(timedOut));
    hand.at(2).flags &= ~CBaseSeat::fDisconnected;
    hand.at(3) = CClientSeat();
    hand.state().tableState = 3;
    std::vector<CAnimationEvent::Ptr> won;
    won.push_back(E::createBetsToPot());
    won.push_back(E::createPotToPlayer(0, 450, 0, false));
    won.push_back(E::createPotToCash(0, 450, 450, 0, false));
    hand.at(0).stack += 450;
    for (size_t i = 0; i < 3; ++i)
        hand.at(i).bet = 0;
    // The seats change with the state the server sent, after the pot.
    hand.send(std::move(won));

    EXPECT_EQ(readFile(folder() + kOakFile), openingOf(golden("cash-showdown.txt")) +
                                                 "Cid is disconnected \n"
                                                 "Ann: raises $3 to $3\n"
                                                 "Dan joins the table at seat #4\n"
                                                 "Bob: folds\n"
                                                 "Cid has timed out while being disconnected\n"
                                                 "Cid: folds\n"
                                                 "Ann collected $4.50 from pot\n"
                                                 "Cid is connected \n"
                                                 "Dan leaves the table\n"
                                                 "*** SUMMARY ***\n"
                                                 "Total pot $0 | Rake $0 \n"
                                                 "Seat 1: Ann (button) collected ($4.50)\n"
                                                 "Seat 2: Bob (small blind) folded before Flop \n"
                                                 "Seat 3: Cid (big blind) folded before Flop \n");
}

TEST_F(HandHistoryTest, PlayerLeavingTheSeatEndsTheHandsText)
{
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    hand.act(0, kRaise, 300);
    hand.at(0) = CClientSeat();
    hand.state().clientIdx = 255;
    hand.send({});
    const std::string expected =
        openingOf(golden("cash-showdown.txt")) + "Ann: raises $3 to $3\nAnn leaves the table\n";
    EXPECT_EQ(readFile(folder() + kOakFile), expected);
    EXPECT_TRUE(model->games().getGameSummary(5012).handHistoryWritten);
    hand.act(1, kFold);
    hand.state().tableState = 3;
    hand.send({});
    EXPECT_EQ(readFile(folder() + kOakFile), expected) << "written once";
}

TEST_F(HandHistoryTest, FolderThatCannotBeMadeLosesTheHandQuietly)
{
    const std::string blocker = m_root + "/file";
    touch(blocker);
    model->setHandHistoryOptions(true, CStringUtf8(blocker.c_str()), 30);
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    EXPECT_TRUE(model->games().getGameSummary(5012).handHistoryStarted);
    playOak(hand);
    EXPECT_FALSE(model->games().getGameSummary(5012).handHistoryWritten);
    EXPECT_EQ(readFile(blocker), "x");
    EXPECT_EQ(filesIn(m_root), std::set<std::string>{"file"});
}

TEST_F(HandHistoryTest, ActionOfASeatBeyondTheTableLosesTheClosingPartOnly)
{
    CHand hand(*model, cashTable(), 5012, 6);
    dealOak(hand);
    std::vector<CAnimationEvent::Ptr> events;
    events.push_back(E::createPlayerAction(9, kRaise, 300, false));
    hand.send(std::move(events));
    hand.state().tableState = 3;
    hand.send({});
    EXPECT_EQ(readFile(folder() + kOakFile), openingOf(golden("cash-showdown.txt")));
    EXPECT_FALSE(model->games().getGameSummary(5012).handHistoryWritten);
}

TEST_F(HandHistoryTest, TablesPlayedAtOnceWriteTheirOwnFiles)
{
    Zavez::CTableInfoPermanent elm = cashTable();
    elm.tableId = 78;
    elm.name = CStringUtf8("Elm");
    CHand first(*model, cashTable(), 5012, 6);
    CHand second(*model, elm, 5020, 6);
    dealOak(first);
    dealOak(second);
    playOak(first);
    playOak(second);
    const std::string elmFile = "HH20240105 Elm (#78) - $0.50-$1 - Real Money No Limit Hold'em.txt";
    EXPECT_EQ(filesIn(folder()), (std::set<std::string>{kOakFile, elmFile}));
    EXPECT_EQ(readFile(folder() + kOakFile), golden("cash-showdown.txt"));
    std::string elmText = golden("cash-showdown.txt");
    elmText.replace(elmText.find("#5012"), 5, "#5020");
    elmText.replace(elmText.find("'Oak'(77)"), 9, "'Elm'(78)");
    EXPECT_EQ(readFile(folder() + elmFile), elmText);
}

TEST(HandHistoryTextTest, NumbersAndCards)
{
    const std::pair<int32_t, const char*> romans[] = {
        {0, ""},    {1, "I"},    {4, "IV"},         {9, "IX"},           {14, "XIV"},    {40, "XL"},
        {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "4000"}, {-1, "4294967295"}};
    for (const auto& c : romans)
        EXPECT_STREQ(CHandHistoryWriter::romanNumeral(c.first).c_str(), c.second) << c.first;
    const std::pair<int32_t, const char*> ordinals[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"},
        {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
    for (const auto& c : ordinals)
        EXPECT_STREQ(CHandHistoryWriter::ordinal(c.first).c_str(), c.second) << c.first;
    const std::pair<int32_t, const char*> cards[] = {
        {51, "As"}, {0, "2c"}, {-1, "##"}, {52, "c"}, {35, "Ts"}};
    for (const auto& c : cards)
        EXPECT_STREQ(CHandHistoryWriter::cardText(c.first).c_str(), c.second) << c.first;
    EXPECT_STREQ(CHandHistoryWriter::cardsText(Zavez::CCardsSet()).c_str(), "[]");
    EXPECT_STREQ(CHandHistoryWriter::cardsText(Zavez::CCardsSet({50, 45, -1})).c_str(), "[Ah Kd ##]");
    EXPECT_STREQ(CHandHistoryWriter::gameTypeText('Z').c_str(), "unknown");
    EXPECT_STREQ(CHandHistoryWriter::potTypeText('Q').c_str(), "unknown");
    EXPECT_STREQ(CHandHistoryWriter::moneyTypeText('R').c_str(), "Real Money");
    EXPECT_STREQ(CHandHistoryWriter::playerActionText(17).c_str(), "Fold&Show");
    EXPECT_STREQ(CHandHistoryWriter::safeFileName(CStringUtf8("A/B: 1")).c_str(), "A_B_ 1");
}

// A link planted at each level of the tree: the clean-up removes old files
// only where the writer writes them, and only regular files.
TEST_F(HandHistoryTest, CleanUpNeverLeavesThePlayersFolder)
{
    const std::string outside = m_root + "-outside";
    const std::string oldName = "HH20200101 Oak (#77) - x.txt";
    struct SCase
    {
        const char* what;
        // Plants the links (the player's folder is m_root + "/anna").
        std::function<void(const std::string& root)> plant;
        // Files that must survive, and those that must go.
        std::vector<std::string> kept;
        std::vector<std::string> removed;
    };
    const SCase cases[] = {
        {"player's folder linked elsewhere",
         [&](const std::string& root) { ASSERT_EQ(::symlink(outside.c_str(), (root + "/anna").c_str()), 0); },
         {outside + "/" + oldName},
         {}},
        {"player's folder linked to a sibling inside the tree",
         [&](const std::string& root)
         {
             ASSERT_EQ(::mkdir((root + "/bob").c_str(), 0700), 0);
             touch(root + "/bob/" + oldName);
             ASSERT_EQ(::symlink((root + "/bob").c_str(), (root + "/anna").c_str()), 0);
         },
         {m_root + "/bob/" + oldName},
         {}},
        {"old file name linked to a file elsewhere",
         [&](const std::string& root)
         {
             ASSERT_EQ(::mkdir((root + "/anna").c_str(), 0700), 0);
             ASSERT_EQ(::symlink((outside + "/" + oldName).c_str(), (root + "/anna/" + oldName).c_str()), 0);
             touch(root + "/anna/HH20200102 Oak.txt");
         },
         {outside + "/" + oldName, m_root + "/anna/" + oldName},
         {m_root + "/anna/HH20200102 Oak.txt"}},
        {"old file name linked to a folder elsewhere",
         [&](const std::string& root)
         {
             ASSERT_EQ(::mkdir((root + "/anna").c_str(), 0700), 0);
             ASSERT_EQ(::symlink(outside.c_str(), (root + "/anna/" + oldName).c_str()), 0);
         },
         {outside + "/" + oldName, m_root + "/anna/" + oldName},
         {}},
        {"old file name that is a folder",
         [&](const std::string& root)
         {
             ASSERT_EQ(::mkdir((root + "/anna").c_str(), 0700), 0);
             ASSERT_EQ(::mkdir((root + "/anna/" + oldName).c_str(), 0700), 0);
             touch(root + "/anna/" + oldName + "/inner.txt");
         },
         {m_root + "/anna/" + oldName + "/inner.txt"},
         {}},
        // The chosen folder itself may be a link (the player's choice): the
        // writer follows it, and so does the clean-up, no further.
        {"hand-history folder that is a link",
         [&](const std::string& root)
         {
             const std::string real = root + "-real";
             ASSERT_EQ(::mkdir(real.c_str(), 0700), 0);
             ASSERT_EQ(::mkdir((real + "/anna").c_str(), 0700), 0);
             touch(real + "/anna/" + oldName);
             ASSERT_EQ(::symlink(outside.c_str(), (real + "/anna/HH20200103 Oak.txt").c_str()), 0);
             ASSERT_EQ(::rmdir(root.c_str()), 0);
             ASSERT_EQ(::symlink(real.c_str(), root.c_str()), 0);
         },
         {outside + "/" + oldName, m_root + "-real/anna/HH20200103 Oak.txt"},
         {m_root + "-real/anna/" + oldName}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::system(("rm -rf '" + m_root + "' '" + m_root + "-real' '" + outside + "'").c_str());
        ASSERT_EQ(::mkdir(m_root.c_str(), 0700), 0);
        ASSERT_EQ(::mkdir(outside.c_str(), 0700), 0);
        touch(outside + "/" + oldName);
        c.plant(m_root);
        model->cleanUpHandHistory();
        CHandHistoryWriter::deleteOldFiles(CStringUtf8((m_root + "/anna").c_str()), 30,
                                           CStringUtf8("2024-01-05 09:05:00"));
        struct stat info;
        for (const std::string& path : c.kept)
            EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        for (const std::string& path : c.removed)
            EXPECT_NE(::lstat(path.c_str(), &info), 0) << path;
    }
    std::system(("rm -rf '" + m_root + "-real' '" + outside + "'").c_str());
}

TEST_F(HandHistoryTest, OldFilesGoAtLoginAndAfterEachHand)
{
    const std::vector<std::string> keep = {
        "HH20231206 Oak (#77) - x.txt", // 30 days: stays until the next day
        "HH2023120 Oak.txt",            // not eight digits before the blank
        "HH20231201.txt",               // no blank
        "hh20231201 Oak.txt",           // lower case
        "HH20231201 Oak.log",
        "HH2023AB01 Oak.txt", // no date
        "notes.txt",
    };
    const std::vector<std::string> old = {"HH20231205 Oak (#77) - x.txt", "HH20200101 T1 x.txt"};
    ASSERT_EQ(::mkdir(folder().c_str(), 0700), 0);
    struct SCase
    {
        const char* what;
        int32_t days;
        bool removes;
        std::function<void(HandHistoryTest&)> run;
    };
    const SCase cases[] = {
        {"after login", 30, true, [](HandHistoryTest& t) { t.model->cleanUpHandHistory(); }},
        {"negative days keep all", -1, false, [](HandHistoryTest& t) { t.model->cleanUpHandHistory(); }},
        {"saving off at login", 30, false,
         [](HandHistoryTest& t)
         {
             t.model->setHandHistoryOptions(false, CStringUtf8(t.m_root.c_str()), 30);
             t.model->cleanUpHandHistory();
         }},
        {"after a written hand", 30, true, [](HandHistoryTest&) {}},
    };
    uint32_t gameId = 300;
    for (const SCase& c : cases)
    {
        for (const std::string& name : keep)
            touch(folder() + name);
        for (const std::string& name : old)
            touch(folder() + name);
        model->setHandHistoryOptions(true, CStringUtf8(m_root.c_str()), c.days);
        if (std::string(c.what) == "after a written hand")
        {
            CHand hand(*model, cashTable(), ++gameId, 6);
            dealOak(hand);
            EXPECT_TRUE(filesIn(folder()).count(old[0]) == 1) << "the opening part removes nothing";
            playOak(hand);
        }
        else
            c.run(*this);
        const std::set<std::string> left = filesIn(folder());
        for (const std::string& name : keep)
            EXPECT_EQ(left.count(name), 1u) << c.what << ": " << name;
        for (const std::string& name : old)
            EXPECT_EQ(left.count(name), c.removes ? 0u : 1u) << c.what << ": " << name;
        std::system(("rm -f '" + folder() + "'*").c_str());
    }
}

} // namespace
