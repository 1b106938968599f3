#include <gtest/gtest.h>

#include <tinyxml.h>

#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "HandTestCards.h"
#include "HelperFixture.h"
#include "ReplayFixtures.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Games.h"
#include "cdm/Tables.h"
#include "config/MiniConfig.h"
#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/table/GameDataHelper.h"
#include "gui/table/GameDataHelperRummy.h"
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "logic/RummyClientGameState.h"
#include "scl/base/QtText.h"
#include "support/TestPki.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"

namespace Zavez::gui
{
namespace
{

using hol::base::CStringUtf8;
using test::card;
using test::cards;

CStringUtf8 helperPkiText(const std::string& value)
{
    return CStringUtf8(value.c_str());
}

CTableInfoPermanent pokerTable(int gameType, unsigned long long seats, uint32_t tableId = 12)
{
    CTableInfoPermanent table;
    table.tableId = tableId;
    table.GT = gameType;
    table.PType = 'U';
    table.smallBlind = 50;
    table.bigBlind = 100;
    table.seats = seats;
    return table;
}

using helpertest::pokerState;

class GameDataHelperFixture : public ::testing::Test
{
protected:
    GameDataHelperFixture() : m_loader(&m_provider, nullptr)
    {
        registerValueTextConverters();
        clearDirExistsCache();
        m_provider.setRootDir(scl::fromQString(m_root.path()));
    }
    ~GameDataHelperFixture() override { clearDirExistsCache(); }

    void storeRecordedHand(const test::SRecordedHand& hand)
    {
        CClientGameState start = hand.start;
        m_model.games().addGameState({}, start);
        for (const test::SReplayStep& step : hand.steps)
        {
            std::vector<CAnimationEvent> events;
            for (const test::SReplayEvent& event : step.events)
                events.push_back(event.event);
            CClientGameState target = step.target;
            m_model.games().addGameState(events, target);
        }
        m_model.tables().addTableGame(start.tableId, 0, start.gameId);
    }

    void loadMiniConfig()
    {
        std::ifstream file(ZAVEZ_TEST_DATA_DIR "/config/mini-config.xml", std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        TiXmlDocument document;
        hol::base::xml::parseDocument(document, CStringUtf8(content.str().c_str()));
        m_model.miniConfig().load(hol::base::xml::CXmlElem(document.RootElement()));
    }

    guitest::CGlobalStrings m_strings;
    guitest::CSkinStrings m_skin;
    cdm::CClientDataModel m_model{helperPkiText(zavez::test::testPki().client.combined),
                                  helperPkiText(zavez::test::testPki().ca.certificate)};
    QTemporaryDir m_root;
    CResFSDataProvider m_provider;
    CResLoader m_loader;
};

TEST_F(GameDataHelperFixture, CombinationsFollowEveryShownState)
{
    CGameDataHelper helper(pokerTable('H', 3), 0, &m_model, false, false);
    EXPECT_EQ(helper.m_ownHighCombination.gameType(), 'H');
    EXPECT_TRUE(helper.m_ownHighCombination.isEmpty());
    for (const CombinationList* list :
         {&helper.m_bestHigh, &helper.m_bestLow, &helper.m_bestHighSecondBoard, &helper.m_bestLowSecondBoard})
    {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_TRUE(list->front().isEmpty());
    }
    EXPECT_TRUE(helper.m_seatHigh.empty());
    EXPECT_TRUE(helper.m_seatLowSecondBoard.empty());

    // The client at seat 1 with the server's mnemonic of its hand.
    auto state = pokerState('H', {"Ah Qc", "Ac Qd", ""}, 1, "As Kd 7h 2c 3s");
    state->highCMnemo = "H.51,49,48,47,44.H";
    helper.setGameState(state, 0, 0);
    EXPECT_EQ(helper.m_ownHighCombination.cards(), CHandCombination::fromText(state->highCMnemo).cards());
    EXPECT_TRUE(helper.m_ownLowCombination.isEmpty());
    EXPECT_EQ(helper.m_seatHigh.size(), 3u);
    EXPECT_EQ(helper.m_seatLowSecondBoard.size(), 3u);
    EXPECT_EQ(helper.m_bestHigh.size(), 2u);
    EXPECT_TRUE(helper.isCardInHighCombination(card("Qd"), 255));
    EXPECT_TRUE(helper.isCardInHighCombination(card("Qd"), 1));
    EXPECT_FALSE(helper.isCardInHighCombination(card("Qd"), 0));
    EXPECT_FALSE(helper.isCardInHighCombination(card("Qd"), 3));
    EXPECT_FALSE(helper.isCardInHighCombination(-1, 255));
    EXPECT_FALSE(helper.isCardInLowCombination(card("Qd"), 255));
    EXPECT_FALSE(helper.isCardInSecondBoardHighCombination(card("Qd"), 255));
    EXPECT_FALSE(helper.isCardInSecondBoardLowCombination(card("Qd"), 1));

    // Without a client seat the own combinations are empty ones of the game.
    helper.setGameState(pokerState('H', {"Ah Qc", "Ac Qd", ""}, 255, "As Kd 7h 2c 3s"), 0, 0);
    EXPECT_TRUE(helper.m_ownHighCombination.isEmpty());
    EXPECT_EQ(helper.m_ownHighCombination.gameType(), 'H');

    // A reset for another table of the game: own and best combinations
    // start again, the seat lists stay until the next state.
    ASSERT_TRUE(helper.resetForTable(pokerTable('H', 3, 13), 0));
    ASSERT_EQ(helper.m_bestHigh.size(), 1u);
    EXPECT_TRUE(helper.m_bestHigh.front().isEmpty());
    EXPECT_EQ(helper.m_seatHigh.size(), 3u);

    // The same cards again after the reset are ranked again.
    helper.setGameState(pokerState('H', {"Ah Qc", "Ac Qd", ""}, 1, "As Kd 7h 2c 3s"), 0, 0);
    EXPECT_EQ(helper.m_bestHigh.size(), 2u);
    // Chips move, cards stay: the same combinations. Then a seat's new card
    // changes them.
    auto betting = pokerState('H', {"Ah Qc", "Ac Qd", ""}, 1, "As Kd 7h 2c 3s");
    betting->seats[0].bet = 40;
    helper.setGameState(betting, 0, 0);
    EXPECT_EQ(helper.m_bestHigh.size(), 2u);
    helper.setGameState(pokerState('H', {"Ah Qc", "Ac Kc", ""}, 1, "As Kd 7h 2c 3s"), 0, 0);
    ASSERT_EQ(helper.m_bestHigh.size(), 1u);
    EXPECT_TRUE(helper.isCardInHighCombination(card("Kc"), 255));
    // A seat that shows its hand joins the ranking.
    auto shown = pokerState('H', {"Ah Qc", "Ac Kc", "Ks Kh"}, 1, "As Kd 7h 2c 3s");
    helper.setGameState(shown, 0, 0);
    EXPECT_TRUE(helper.isCardInHighCombination(card("Kh"), 255));
    EXPECT_FALSE(helper.isCardInHighCombination(card("Kc"), 255));
}

TEST_F(GameDataHelperFixture, SteppingThroughAHandRunTwiceRanksBothBoards)
{
    const test::SRecordedHand hand = test::secondBoardHand();
    storeRecordedHand(hand);
    CGameDataHelper helper(pokerTable('H', hand.start.seats.size()), 0, &m_model, false, false);
    helper.setCursorToGameStart(hand.start.gameId);
    bool sawSecondBoardRanked = false;
    for (int i = 0; i < 500 && helper.moveToNextStep(); ++i)
    {
        if (helper.m_stepState.event.type == atEndData)
            break;
        helper.beginStepAnimation(0, 0);
        helper.finishStepAnimation();
        const CClientGameState& shown = helper.clientGameState();
        ASSERT_EQ(helper.m_seatHigh.size(), shown.seats.size());
        if (shown.desk.boardCards(1).empty())
        {
            ASSERT_EQ(helper.m_bestHighSecondBoard.size(), 1u);
            EXPECT_TRUE(helper.m_bestHighSecondBoard.front().isEmpty());
        }
        else
            sawSecondBoardRanked = true;
    }
    ASSERT_TRUE(sawSecondBoardRanked);
    // The end: aces win the first board, jacks (a set with the second
    // board's jack) the second.
    EXPECT_TRUE(helper.isCardInHighCombination(card("As"), 255));
    EXPECT_FALSE(helper.isCardInHighCombination(card("Jc"), 255));
    EXPECT_TRUE(helper.isCardInSecondBoardHighCombination(card("Jc"), 255));
    EXPECT_TRUE(helper.isCardInSecondBoardHighCombination(card("As"), 0));
}

TEST_F(GameDataHelperFixture, CaptionsAndStakes)
{
    guitest::fill(CNLSDictionary::instance(),
                  {"dlg.table.tablegraphics.high-combination:=High: %1",
                   "common-string.table-stakes-chinese-fmt-ext:=%1 a point",
                   "dlg.table.window-caption.chinese-unit-limit:=, limit %1 points",
                   "common-string.table-stakes-fmt:=%1/%2",
                   "dlg.table.tablegraphics.hand-current-val:=Hand #%1",
                   "dlg.table.window-caption.base.mixed-table:=%1 %2 (%3 of %4)"});

    CGameDataHelper holdem(pokerTable('H', 3), 0, &m_model, false, false);
    auto state = pokerState('H', {"", "Ah Kd", ""}, 1);
    state->highCName = "Ace high";
    state->mixedBatchIndex = 3;
    state->mixedBatchTotal = 8;
    holdem.setGameState(state, 0, 0);
    CStringUtf8 high;
    CStringUtf8 low;
    holdem.combinationTexts(high, low);
    EXPECT_EQ(high, "High: Ace high");
    EXPECT_TRUE(low.isEmpty());
    const CStringUtf8 stakes = holdem.stakesText(m_skin);
    EXPECT_EQ(stakes, utils::ZavezFormatter::formatMoney(50, 'P') + "/" +
                          utils::ZavezFormatter::formatMoney(100, 'P'));
    EXPECT_EQ(holdem.mixedTableCaption(m_skin, "Table"), "Table " + stakes + " (3 of 8)");
    holdem.setGameState(pokerState('H', {"", "Ah Kd", ""}, 255), 0, 0);
    holdem.combinationTexts(high, low);
    EXPECT_TRUE(high.isEmpty());

    // Chinese poker: the unit and the limit in units from the tables cache.
    CTableInfoPermanent chineseTable = pokerTable('N', 4, 12);
    chineseTable.PType = 'O';
    m_model.tables().setTableBuyInLimits(12, 12000, 40000);
    CGameDataHelper chinese(chineseTable, 0, &m_model, false, false);
    EXPECT_EQ(chinese.stakesText(m_skin),
              utils::ZavezFormatter::formatMoney(50, 'P') + " a point, limit 240 points");
    chineseTable.smallBlind = 0;
    CGameDataHelper freeChinese(chineseTable, 0, &m_model, false, false);
    EXPECT_EQ(freeChinese.stakesText(m_skin), utils::ZavezFormatter::formatMoney(0, 'P') + " a point");

    // The hand caption reads the table's newest stored state.
    CClientGameState stored(4);
    stored.gameType = 'N';
    stored.gameId = 900;
    stored.tableId = 12;
    stored.chineseBatchIndex = 2;
    stored.chineseBatchTotal = 5;
    m_model.games().addGameState({}, stored);
    m_model.tables().addTableGame(12, 0, 900);
    auto shown = std::make_shared<CClientGameState>(4);
    shown->gameType = 'N';
    shown->gameId = 900;
    chinese.setGameState(shown, 0, 0);
    EXPECT_EQ(chinese.handNumberText(m_skin), "Hand #900 (2/5)");
    // No combination captions for Chinese poker.
    chinese.combinationTexts(high, low);
    EXPECT_TRUE(high.isEmpty());
}

TEST_F(GameDataHelperFixture, FormNamesAndLayoutVariants)
{
    m_loader.loadText("<res><table_chinese_xphone/><table_preview/>"
                      "<table_vertical_chinese_xphone><tablegraphics><tables><table_chinese seats='4'/>"
                      "</tables></tablegraphics></table_vertical_chinese_xphone>"
                      "<tablestatpanel_vertical_chinese_xphone/><tablestatpanel_chinese/></res>");
    CGameDataHelper chinese(pokerTable('N', 4), 0, &m_model, false, false);
    chinese.m_chineseLayout = true;
    chinese.m_isPhoneLayout = true;
    bool vertical = false;
    EXPECT_EQ(chinese.formName(m_loader, 1, &vertical), "/table_vertical_chinese_xphone");
    EXPECT_TRUE(vertical);
    EXPECT_EQ(chinese.formName(m_loader, 2, &vertical), "/table_chinese_xphone");
    EXPECT_TRUE(chinese.hasChineseLayoutVariant(1, m_loader, "/tablestatpanel"));
    EXPECT_FALSE(chinese.hasChineseLayoutVariant(2, m_loader, "/tablestatpanel"));
    chinese.m_isPhoneLayout = false;
    EXPECT_TRUE(chinese.hasChineseLayoutVariant(2, m_loader, "/tablestatpanel"));
    chinese.m_chineseLayout = false;
    EXPECT_FALSE(chinese.hasChineseLayoutVariant(2, m_loader, "/tablestatpanel"));

    // A preview with its own form, and one whose phone form is missing.
    CGameDataHelper preview(pokerTable('H', 6), 0, &m_model, false, true);
    EXPECT_EQ(preview.formName(m_loader, 1, &vertical), "/table_preview");
    EXPECT_FALSE(vertical);
    preview.m_isPhoneLayout = true;
    EXPECT_EQ(preview.formName(m_loader, 1, nullptr), "/table_xphone");
}

TEST_F(GameDataHelperFixture, MixedGameParameters)
{
    loadMiniConfig();
    CTableInfoPermanent mixed = pokerTable('#', 6);
    mixed.PType = 'F';
    CGameDataHelper helper(mixed, 0, &m_model, false, false);
    helper.m_stepState.during = pokerState('#', {"", "", "", "", "", ""}, 255);
    EXPECT_FALSE(helper.updateMixedGameParameters());

    helper.m_stepState.during = pokerState('S', {"", "", "", "", "", ""}, 255);
    std::const_pointer_cast<CClientGameStateBase>(helper.m_stepState.during)->potType = 'F';
    EXPECT_TRUE(helper.updateMixedGameParameters());
    EXPECT_EQ(helper.gameType(), 'S');
    EXPECT_EQ(helper.m_tableInfo.GT, 'S');
    // The same game again: nothing changes.
    const CGameParameters before = helper.m_gameParameters;
    EXPECT_FALSE(helper.updateMixedGameParameters());
    EXPECT_EQ(helper.m_gameParameters.m_bigBet, before.m_bigBet);

    // A named mix: the configuration's list ("HORSE" holds fixed-limit
    // games) decides the stakes of a no-limit hand on a cash table (blinds
    // quartered) and of a fixed-limit hand on a tournament table (doubled).
    struct Case
    {
        unsigned int tour;
        int potType;
    };
    for (const Case c : {Case{0, 'U'}, Case{77, 'F'}})
    {
        CTableInfoPermanent horse = pokerTable('O', 6);
        horse.PType = 'P';
        horse.smallBlind = 400;
        horse.bigBlind = 800;
        horse.tour = c.tour;
        horse.mixedGameTypeName = "HORSE";
        CGameDataHelper named(horse, 0, &m_model, false, false);
        auto hand = pokerState('H', {"", "", "", "", "", ""}, 255);
        hand->potType = c.potType;
        named.m_stepState.during = hand;
        EXPECT_TRUE(named.updateMixedGameParameters());
        CGameParameters expected = CGameParameters::makeDefault('H');
        expected.initForMixedGame('H', c.potType, 400, 800, 0, true, c.tour != 0);
        CGameParameters withoutList = CGameParameters::makeDefault('H');
        withoutList.initForMixedGame('H', c.potType, 400, 800, 0, false, false);
        EXPECT_EQ(named.m_gameParameters.m_potType, c.potType);
        EXPECT_EQ(named.m_gameParameters.m_smallBlind, expected.m_smallBlind) << c.tour;
        EXPECT_EQ(named.m_gameParameters.m_bigBlind, expected.m_bigBlind) << c.tour;
        EXPECT_NE(named.m_gameParameters.m_bigBlind, withoutList.m_bigBlind) << c.tour;
    }

    // Stakes the rules refuse keep the game that was there.
    CGameDataHelper refused(pokerTable('#', 6), 0, &m_model, false, false);
    refused.m_tableInfo.smallBlind = 300;
    refused.m_stepState.during = pokerState('O', {"", "", "", "", "", ""}, 255);
    EXPECT_FALSE(refused.updateMixedGameParameters());
    EXPECT_EQ(refused.gameType(), '#');
}

TEST_F(GameDataHelperFixture, ClientQueries)
{
    CGameDataHelper helper(pokerTable('D', 3), 0, &m_model, false, false);
    auto state = pokerState('D', {"", "2c 3d 4h 5s 7c", ""}, 1);
    state->roundN = 4;
    state->seats[1].setFlag(CBaseSeat::fB, true);
    helper.setGameState(state, 0, 0);
    EXPECT_EQ(helper.clientDrawsLeft(), 1u);
    EXPECT_TRUE(helper.hasCardsInPlay());
    EXPECT_TRUE(helper.isClientInHand(true));

    auto folded = pokerState('D', {"", "2c 3d 4h 5s 7c", ""}, 1);
    folded->seats[1].setFlag(CBaseSeat::fFolded, true);
    helper.setGameState(folded, 0, 0);
    EXPECT_TRUE(helper.isClientInHand(false));
    EXPECT_FALSE(helper.isClientInHand(true));
    // The folded test reads the shown state's seat, whatever state is asked.
    EXPECT_FALSE(helper.isClientInHand(*state, true));
}

TEST_F(GameDataHelperFixture, RememberedOwnCards)
{
    // The recorded hand showed the client (seat 0) its cards; the shown
    // state of that game holds none.
    const test::SRecordedHand hand = test::secondBoardHand();
    storeRecordedHand(hand);
    CGameDataHelper helper(pokerTable('H', 2), 0, &m_model, false, false);
    auto emptyHanded = pokerState('H', {"", ""}, 0);
    emptyHanded->gameId = hand.start.gameId;
    helper.setGameState(emptyHanded, 0, 0);
    EXPECT_FALSE(helper.hasRememberedOwnCards(0));
    helper.m_ownCardsGameId = hand.start.gameId;
    EXPECT_TRUE(helper.hasRememberedOwnCards(0));
    EXPECT_FALSE(helper.hasRememberedOwnCards(1));
    EXPECT_FALSE(helper.showsRememberedOwnCards(0));
    helper.m_ownCardsPeek = true;
    EXPECT_TRUE(helper.showsRememberedOwnCards(0));
    EXPECT_FALSE(helper.showsRememberedOwnCards(1));
    // Still dealt in: the seat draws its own (hidden) cards.
    auto dealtIn = pokerState('H', {"", ""}, 0);
    dealtIn->gameId = hand.start.gameId;
    dealtIn->seats[0].flags = CBaseSeat::fInHand;
    helper.setGameState(dealtIn, 0, 0);
    EXPECT_TRUE(helper.hasRememberedOwnCards(0));
    EXPECT_FALSE(helper.showsRememberedOwnCards(0));
}

TEST_F(GameDataHelperFixture, TypedStatesAndCopies)
{
    CGameDataHelper helper(pokerTable('H', 2), 0, &m_model, false, false);
    EXPECT_NO_THROW(helper.clientGameState());
    EXPECT_NO_THROW(helper.clientStateBefore());

    // A rummy state where a poker state belongs.
    const auto rummy = std::make_shared<CRummyClientGameState>(2);
    helper.m_stepState.after = rummy;
    EXPECT_THROW(helper.clientStateAfter(), std::bad_cast);
    try
    {
        helper.detachClientStateAfter();
        FAIL() << "no exception";
    }
    catch (const hol::base::EException& e)
    {
        EXPECT_NE(std::string(e.what()).find("Casting from"), std::string::npos) << e.what();
    }
    EXPECT_EQ(helper.m_stepState.after, rummy);

    // A private copy replaces the pointer and leaves the original alone.
    const auto original = helper.m_stepState.during;
    const std::shared_ptr<CClientGameState> copy = helper.detachClientStateDuring();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(helper.m_stepState.during.get(), copy.get());

    // Copies from the store.
    CClientGameState out(1);
    out.gameId = 1;
    EXPECT_FALSE(helper.getClientGameStateOfGame(out, 555));
    EXPECT_EQ(out.gameId, 1u);
    CRummyClientGameState storedRummy(2);
    storedRummy.gameType = 'A';
    storedRummy.gameId = 556;
    storedRummy.tableId = 12;
    m_model.games().addGameState({}, storedRummy);
    try
    {
        helper.getClientGameStateOfGame(out, 556);
        FAIL() << "no exception";
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_EQ(std::string(e.what()), "GameState casting failed");
    }
    EXPECT_EQ(out.gameId, 1u);
    CClientGameState storedPoker = *pokerState('H', {"Ah Kd", ""}, 0);
    storedPoker.gameId = 557;
    m_model.games().addGameState({}, storedPoker);
    m_model.tables().addTableGame(12, 0, 557);
    EXPECT_TRUE(helper.getClientGameState(out));
    EXPECT_EQ(out.gameId, 557u);
}

TEST_F(GameDataHelperFixture, RummyHelper)
{
    CTableInfoPermanent table = pokerTable('A', 2);
    CGameDataHelperRummy cash(table, 0, &m_model, false, false);
    EXPECT_TRUE(cash.showsAbsentAsDisconnected());
    EXPECT_NO_THROW(cash.clientGameState());
    table.tour = 5;
    CGameDataHelperRummy tournament(table, 0, &m_model, false, true);
    EXPECT_TRUE(tournament.showsAbsentAsDisconnected());

    m_loader.loadText("<res><table_rummy/><table_rummy_preview_xphone/>"
                      "<table_rummy_preview_vertical_xphone><tablegraphics><tables><table seats='2'/>"
                      "</tables></tablegraphics></table_rummy_preview_vertical_xphone>"
                      "<table_rummy_vertical/>"
                      "<tablechatpanel_vertical_rummy/><tablechatpanel_rummy_xphone/></res>");
    bool vertical = true;
    EXPECT_EQ(cash.formName(m_loader, 1, &vertical), "/table_rummy");
    // The vertical form has no table for two seats.
    EXPECT_FALSE(vertical);
    tournament.m_isPhoneLayout = true;
    EXPECT_EQ(tournament.formName(m_loader, 1, &vertical), "/table_rummy_preview_vertical_xphone");
    EXPECT_TRUE(vertical);
    EXPECT_EQ(tournament.formName(m_loader, 2, &vertical), "/table_rummy_preview_xphone");

    EXPECT_FALSE(cash.hasRummyLayoutVariant(1, m_loader, "/tablechatpanel"));
    cash.m_rummyLayout = true;
    EXPECT_TRUE(cash.hasRummyLayoutVariant(1, m_loader, "/tablechatpanel"));
    EXPECT_FALSE(cash.hasRummyLayoutVariant(2, m_loader, "/tablechatpanel"));
    EXPECT_FALSE(cash.hasRummyLayoutVariant(0, m_loader, "/tablechatpanel"));
    EXPECT_FALSE(cash.hasRummyLayoutVariant(3, m_loader, "/tablechatpanel"));
    cash.m_isPhoneLayout = true;
    EXPECT_TRUE(cash.hasRummyLayoutVariant(2, m_loader, "/tablechatpanel"));

    // A poker state where a rummy state belongs.
    cash.m_stepState.before = pokerState('H', {"", ""}, 255);
    EXPECT_THROW(cash.clientStateBefore(), std::bad_cast);
    EXPECT_THROW(cash.detachClientStateBefore(), hol::base::EException);
    EXPECT_NO_THROW(cash.detachClientGameState());

    CClientGameState storedPoker = *pokerState('H', {"", ""}, 255);
    storedPoker.gameId = 600;
    m_model.games().addGameState({}, storedPoker);
    CRummyClientGameState out(1);
    out.gameId = 3;
    EXPECT_THROW(cash.getRummyGameStateOfGame(out, 600), hol::base::ELogicError);
    EXPECT_EQ(out.gameId, 3u);
    // The store's lock was released on the way out: another thread takes it.
    auto other = std::async(std::launch::async,
                            [this]
                            {
                                CClientGameState copy;
                                return m_model.games().getLastGameState(600, copy, false);
                            });
    ASSERT_EQ(other.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(other.get());

    CRummyClientGameState storedRummy(2);
    storedRummy.gameType = 'A';
    storedRummy.gameId = 601;
    storedRummy.tableId = 12;
    m_model.games().addGameState({}, storedRummy);
    m_model.tables().addTableGame(12, 0, 601);
    EXPECT_TRUE(cash.getRummyGameState(out));
    EXPECT_EQ(out.gameId, 601u);
    EXPECT_FALSE(cash.getRummyGameStateOfGame(out, 999));
}

} // namespace
} // namespace Zavez::gui
