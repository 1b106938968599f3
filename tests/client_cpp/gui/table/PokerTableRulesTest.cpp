#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "HandTestCards.h"
#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/table/PokerTableRules.h"
#include "logic/ClientGameState.h"
#include "logic/GameParameters.h"
#include "scl/base/QtText.h"
#include "utils/ZavezFormatter.h"
#include "wire/TableInfoPermanent.h"

namespace Zavez::gui
{
namespace
{

using hol::base::CStringUtf8;

// A poker state with the client at seat 1 of three, holding two cards.
CClientGameState clientAtSeatOne(int32_t gameType)
{
    CClientGameState state(3);
    state.gameType = gameType;
    state.clientIdx = 1;
    state.seats[1].id = 7;
    state.seats[1].flags = CBaseSeat::fInHand;
    state.seats[1].cards.setCards(test::cards("Ah Kd"));
    return state;
}

class PokerCaptions : public ::testing::Test
{
protected:
    guitest::CGlobalStrings m_strings;

    void SetUp() override
    {
        guitest::fill(CNLSDictionary::instance(),
                      {"dlg.table.tablegraphics.high-combination:=High: %1",
                       "dlg.table.tablegraphics.low-combination:=Low: %1",
                       "dlg.table.tablegraphics.low-combination-badugi:=Badugi: %1",
                       "dlg.table.tablegraphics.low-combination-razz:=Razz: %1",
                       "dlg.table.tablegraphics.low-combination-27tripledraw:=2-7: %1",
                       "common-string.table-stakes-chinese-fmt-ext:=%1 a point",
                       "dlg.table.window-caption.chinese-unit-limit:=, limit %1 points"});
    }
};

TEST_F(PokerCaptions, CombinationTextsByFamily)
{
    struct Case
    {
        int32_t gameType;
        const char* high;
        const char* low;
    };
    const Case cases[] = {
        {'B', "Low: <b>hi</b>", ""},
        {'D', "Low: <b>hi</b>", ""},
        {'R', "Low: <b>hi</b>", ""},
        {'^', "Low: <b>hi</b>", ""},
        {'C', "Badugi: <b>hi</b>", "Razz: lo"},
        {'E', "Badugi: <b>hi</b>", "2-7: lo"},
        {'P', "High: <b>hi</b>", "Low: lo"},
        {'G', "High: <b>hi</b>", "Low: lo"},
        {']', "High: <b>hi</b>", "Low: lo"},
        {'T', "High: <b>hi</b>", "Low: lo"},
        {'H', "High: <b>hi</b>", ""},
        {'S', "High: <b>hi</b>", ""},
        {'K', "High: <b>hi</b>", ""},
        {'N', "", ""},
        {'F', "", ""},
    };
    for (const Case& c : cases)
    {
        CClientGameState state = clientAtSeatOne(c.gameType);
        // The server's names go in unchanged; whoever shows them shows text.
        state.highCName = "<b>hi</b>";
        state.lowCName = "lo";
        CStringUtf8 high = "old";
        CStringUtf8 low = "old";
        clientCombinationTexts(state, c.gameType, high, low);
        EXPECT_EQ(high, c.high) << char(c.gameType);
        EXPECT_EQ(low, c.low) << char(c.gameType);
    }
}

TEST_F(PokerCaptions, NoCombinationTextsWithoutAClientSeatWithCards)
{
    CClientGameState state = clientAtSeatOne('H');
    state.highCName = "Pair";
    CStringUtf8 high = "old";
    CStringUtf8 low = "old";
    state.clientIdx = CClientGameState::kNoSeat;
    clientCombinationTexts(state, 'H', high, low);
    EXPECT_TRUE(high.isEmpty());
    EXPECT_TRUE(low.isEmpty());

    state.clientIdx = 1;
    state.seats[1].cards.clear();
    high = "old";
    clientCombinationTexts(state, 'H', high, low);
    EXPECT_TRUE(high.isEmpty());

    // A client index beyond the seats is the seat lookup's error.
    state.clientIdx = 3;
    EXPECT_THROW(clientCombinationTexts(state, 'H', high, low), std::out_of_range);
}

TEST_F(PokerCaptions, ChineseStakesAndHandCaption)
{
    const CStringUtf8 unit = utils::ZavezFormatter::formatMoney(500, 'P');
    EXPECT_EQ(chineseStakesText(500, 'P', 12000), unit + " a point, limit 24 points");
    // The limit in units truncates.
    EXPECT_EQ(chineseStakesText(500, 'P', 12999), unit + " a point, limit 25 points");
    // A unit of 0 has no limit in units: the stakes part alone.
    EXPECT_EQ(chineseStakesText(0, 'P', 12000), utils::ZavezFormatter::formatMoney(0, 'P') + " a point");
    EXPECT_EQ(chineseStakesText(-5, 'P', 12000), utils::ZavezFormatter::formatMoney(-5, 'P') + " a point");

    CClientGameState state = clientAtSeatOne('N');
    EXPECT_EQ(chineseHandCaption("Hand #12", state), "Hand #12");
    state.chineseBatchIndex = 2;
    state.chineseBatchTotal = 5;
    EXPECT_EQ(chineseHandCaption("Hand #12", state), "Hand #12 (2/5)");
}

TEST(PokerRules, ClientDrawsLeft)
{
    struct Case
    {
        int32_t gameType;
        uint32_t round;
        bool drawn; // flag B on the client's seat
        uint64_t expected;
    };
    const Case cases[] = {
        {'D', 0, false, 3}, {'D', 1, false, 3}, {'D', 2, false, 3}, {'D', 2, true, 2},  {'D', 3, false, 2},
        {'D', 3, true, 2},  {'D', 4, false, 2}, {'D', 4, true, 1},  {'D', 5, false, 1}, {'D', 6, false, 1},
        {'D', 6, true, 0},  {'D', 7, false, 0}, {'D', 7, true, 0},  {'K', 0, false, 1}, {'K', 1, false, 1},
        {'K', 2, false, 0}, {'K', 3, false, 0}, {'^', 2, false, 1}, {'^', 2, true, 0},  {'H', 2, false, 0},
    };
    for (const Case& c : cases)
    {
        const CGameParameters params(c.gameType, 'F', 1, 2, 0);
        CClientGameState state = clientAtSeatOne(c.gameType);
        state.roundN = c.round;
        state.seats[1].setFlag(CBaseSeat::fB, c.drawn);
        EXPECT_EQ(clientDrawsLeft(state, params), c.expected)
            << char(c.gameType) << " round " << c.round << " B " << c.drawn;
    }
    // Without a client seat the draws of the round stand.
    const CGameParameters triple('D', 'F', 1, 2, 0);
    CClientGameState watcher = clientAtSeatOne('D');
    watcher.clientIdx = CClientGameState::kNoSeat;
    watcher.roundN = 2;
    EXPECT_EQ(clientDrawsLeft(watcher, triple), 3u);
}

TEST(PokerRules, StateQueries)
{
    CClientGameState state = clientAtSeatOne('H');
    state.desk.setPot(300);
    state.seats[0].bet = 20;
    state.seats[1].bet = 40;
    state.callFunds = 40;
    EXPECT_EQ(potAfterCall(state), 400);

    struct CardsInPlay
    {
        int32_t gameType;
        int32_t tableState;
        bool board;
        bool expected;
    };
    const CardsInPlay inPlay[] = {
        {'H', 2, true, true},  {'H', 2, false, false}, {'H', 1, true, false},  {'H', 4, true, false},
        {'S', 0, false, true}, {'D', 3, false, true},  {'D', 1, false, false},
    };
    for (const CardsInPlay& c : inPlay)
    {
        state.tableState = c.tableState;
        state.desk.boardCards(0) = c.board ? test::cards("As Kd 7h") : std::vector<int32_t>();
        EXPECT_EQ(hasCardsInPlay(state, c.gameType), c.expected) << char(c.gameType) << c.tableState;
    }

    EXPECT_TRUE(hasChineseCombinations(state, 'N'));
    EXPECT_FALSE(hasChineseCombinations(state, 'F'));
    state.seats[1].setFlag(CBaseSeat::fL1, true);
    EXPECT_TRUE(hasChineseCombinations(state, 'F'));
    EXPECT_FALSE(hasChineseCombinations(state, 'H'));
    state.clientIdx = CClientGameState::kNoSeat;
    EXPECT_FALSE(hasChineseCombinations(state, 'F'));

    CTableInfoPermanent table;
    table.ante = 5;
    EXPECT_TRUE(showsAnteInCaption(table, 'H'));
    EXPECT_FALSE(showsAnteInCaption(table, 'S'));
    table.ante = 0;
    EXPECT_FALSE(showsAnteInCaption(table, 'H'));
    table.mixedGameTypeName = "HORSE";
    EXPECT_TRUE(showsAnteInCaption(table, 'S'));
    table.tour = 9;
    EXPECT_FALSE(showsAnteInCaption(table, 'H'));
}

class TableSkinForms : public ::testing::Test
{
protected:
    TableSkinForms() : m_loader(&m_provider, nullptr)
    {
        clearDirExistsCache();
        m_provider.setRootDir(scl::fromQString(m_root.path()));
    }
    ~TableSkinForms() override { clearDirExistsCache(); }

    QTemporaryDir m_root;
    CResFSDataProvider m_provider;
    CResLoader m_loader;
};

TEST_F(TableSkinForms, ChinesePhoneVerticalAndFallbacks)
{
    m_loader.loadText("<res>"
                      "<table_chinese_xphone/>"
                      "<table_vertical_chinese_xphone><tablegraphics><tables>"
                      "<table_chinese seats='4'/><table seats='3'/>"
                      "</tables></tablegraphics></table_vertical_chinese_xphone>"
                      "<table/>"
                      "<table_vertical><tablegraphics><tables><table seats='6'/></tables></tablegraphics>"
                      "</table_vertical>"
                      "<tablechatpanel_vertical_chinese_xphone/><tablechatpanel_chinese/>"
                      "</res>");
    struct Case
    {
        bool preview;
        const char* suffix;
        const char* tablesNode;
        uint64_t seats;
        int orientation;
        const char* expected;
        bool vertical;
    };
    const Case cases[] = {
        {false, "_chinese_xphone", "table_chinese", 4, 1, "/table_vertical_chinese_xphone", true},
        {false, "_chinese_xphone", "table_chinese", 4, 2, "/table_chinese_xphone", true},
        // The vertical form holds no Chinese table for three seats.
        {false, "_chinese_xphone", "table_chinese", 3, 1, "/table_chinese_xphone", false},
        {false, "", "table", 6, 1, "/table_vertical", true},
        {false, "", "table", 9, 1, "/table", false},
        // No preview form in this skin: the table form is the answer.
        {true, "", "table", 6, 1, "/table_vertical", true},
        {true, "", "table", 9, 2, "/table", false},
    };
    for (const Case& c : cases)
    {
        bool vertical = !c.vertical;
        EXPECT_EQ(tableFormName(m_loader, c.preview, "/table", "/table_preview", c.suffix, c.tablesNode,
                                c.seats, c.orientation, &vertical),
                  c.expected)
            << c.expected << " " << c.seats;
        EXPECT_EQ(vertical, c.vertical) << c.expected << " " << c.seats;
        // The flag is optional.
        EXPECT_EQ(tableFormName(m_loader, c.preview, "/table", "/table_preview", c.suffix, c.tablesNode,
                                c.seats, c.orientation, nullptr),
                  c.expected);
    }

    EXPECT_TRUE(hasPanelLayoutVariant(m_loader, "/tablechatpanel", 1, "_vertical_chinese", "_chinese", true));
    EXPECT_FALSE(
        hasPanelLayoutVariant(m_loader, "/tablechatpanel", 2, "_vertical_chinese", "_chinese", true));
    EXPECT_TRUE(
        hasPanelLayoutVariant(m_loader, "/tablechatpanel", 2, "_vertical_chinese", "_chinese", false));
    EXPECT_FALSE(
        hasPanelLayoutVariant(m_loader, "/tablechatpanel", 0, "_vertical_chinese", "_chinese", false));
    EXPECT_FALSE(
        hasPanelLayoutVariant(m_loader, "/tablechatpanel", 3, "_vertical_chinese", "_chinese", false));
}

TEST_F(TableSkinForms, PreviewFormWhenTheSkinHasIt)
{
    m_loader.loadText("<res><table/><table_rummy_preview_xphone/>"
                      "<table_rummy_preview_vertical_xphone><tablegraphics><tables><table seats='2'/>"
                      "</tables></tablegraphics></table_rummy_preview_vertical_xphone></res>");
    bool vertical = false;
    EXPECT_EQ(tableFormName(m_loader, true, "/table_rummy", "/table_rummy_preview", "_xphone", "table", 2, 1,
                            &vertical),
              "/table_rummy_preview_vertical_xphone");
    EXPECT_TRUE(vertical);
    EXPECT_EQ(tableFormName(m_loader, true, "/table_rummy", "/table_rummy_preview", "_xphone", "table", 6, 1,
                            &vertical),
              "/table_rummy_preview_xphone");
    EXPECT_FALSE(vertical);
    EXPECT_EQ(tableFormName(m_loader, false, "/table_rummy", "/table_rummy_preview", "_xphone", "table", 2, 1,
                            &vertical),
              "/table_rummy_xphone");
}

} // namespace
} // namespace Zavez::gui
