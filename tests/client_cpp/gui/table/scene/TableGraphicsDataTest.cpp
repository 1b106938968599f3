// The table layout model over the poker game data helper of a real data
// model (its thread runs, nothing connects), with fixture game states, real
// images drawn in the test and a real table skin folder for the error
// report.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GuiTestSupport.h"
#include "HandTestCards.h"
#include "HelperFixture.h"
#include "gui/base/SkinsManager.h"
#include "gui/table/GameDataHelper.h"
#include "gui/table/scene/TableBackgroundReaders.h"
#include "gui/table/scene/TableGraphicsData.h"
#include "gui/table/scene/TableGraphicsError.h"
#include "hol/base/Exception.h"
#include "logic/ClientGameState.h"
#include "scl/base/QtText.h"

namespace Zavez::gui
{
namespace
{

using hol::base::CStringUtf8;
using test::card;
using test::cards;

CTableInfoPermanent table(int gameType, unsigned long long seats, unsigned int flags = 0)
{
    CTableInfoPermanent record = helpertest::tableRecord(12, seats, gameType);
    record.flags = flags;
    return record;
}

using helpertest::pokerState;

scl::CImage pictureOf(const QImage& image)
{
    scl::CImage picture;
    picture.setPixmap(QPixmap::fromImage(image));
    return picture;
}

// A card matrix of 14 columns by 4 rows whose every cell is filled with a
// colour of its own: red the column, green the row.
scl::CImageMatrix cardMatrix(int cellWidth, int cellHeight)
{
    QImage image(14 * cellWidth, 4 * cellHeight, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int col = 0; col < 14; ++col)
        for (int row = 0; row < 4; ++row)
            painter.fillRect(col * cellWidth, row * cellHeight, cellWidth, cellHeight,
                             QColor(col * 10, row * 40, 200));
    painter.end();
    scl::CImageMatrix matrix;
    matrix.loadImage(pictureOf(image), 14, 4);
    return matrix;
}

// A place whose size the skin gave (the loader marks a text the skin lacks
// so, at -1 by -1).
scl::CPosition givenPlace(int x, int y, int width, int height)
{
    scl::CPosition place(x, y, width, height);
    place.widthGiven = true;
    place.heightGiven = true;
    return place;
}

QColor colourAt(const scl::CImage& image, int x, int y)
{
    return image.pixmap().toImage().pixelColor(x, y);
}

class TableGraphicsDataTest : public ::testing::Test
{
protected:
    std::unique_ptr<CGameDataHelper> helperFor(const CTableInfoPermanent& record)
    {
        return std::make_unique<CGameDataHelper>(record, 0, m_model.model.get(), false, false);
    }

    helpertest::CHelperModel m_model;
};

// ---- construction

TEST_F(TableGraphicsDataTest, AFreshModelHasOneEntryPerSeatAndTheDefaults)
{
    struct SCase
    {
        unsigned long long seats;
        int gameType;
        unsigned int flags;
        bool animateSeatShift;
    };
    const SCase cases[] = {
        {2, 'H', 0, true},
        {6, 'O', 0, true},
        {9, 'N', 0, false},
        {10, 'H', CTableInfoPermanent::kFastFold, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.gameType)) + " " + std::to_string(c.seats));
        auto helper = helperFor(table(c.gameType, c.seats, c.flags));
        CTableGraphicsData model(*helper, false);
        const size_t n = c.seats;
        EXPECT_EQ(model.m_animateSeatShift, c.animateSeatShift);
        EXPECT_EQ(model.m_winnerSeats, std::vector<bool>(n, false));
        for (size_t size :
             {model.m_seatNameTexts.size(), model.m_seatCombinationTexts.size(),
              model.m_seatStackTexts.size(), model.m_seatScoreTexts.size(), model.m_seatStateTexts.size(),
              model.m_seatActionTexts.size(), model.m_seatStatusTexts.size(),
              model.m_seatStackInBlindsTexts.size(), model.m_seatBountyTexts.size(),
              model.m_seatChatTexts.size(), model.m_seatEmojiImages.size(),
              model.m_seatBacklightImages.size(), model.m_seatBacklightColors.size(), model.m_seats.size()})
            EXPECT_EQ(size, n);
        EXPECT_EQ(model.m_seatsShift, 0);
        EXPECT_EQ(model.m_clientSeatPosition, -1);
        EXPECT_FALSE(model.hasSelectedCards());
        EXPECT_EQ(model.shownCardsCount(), 0u);
        EXPECT_TRUE(model.m_potsChips.empty());
        EXPECT_TRUE(model.m_betsChips.empty());
        EXPECT_TRUE(model.m_anteChips.empty());
        EXPECT_FALSE(model.m_rakeChips);
        EXPECT_TRUE(model.m_showChipsText);
        EXPECT_EQ(model.m_draggedCard, -1);
    }

    auto helper = helperFor(table('H', 6));
    const CTableGraphicsData model(*helper, false);
    const std::vector<int> layout = {model.m_tableCardSpace,       model.m_tableCardSpaceV,
                                     model.m_downCardSpace,        model.m_downCardSpaceV,
                                     model.m_downCardAngleBetween, model.m_cardsLedge,
                                     model.m_selectedCardsLedge,   model.m_winningCombinationCardsLedge,
                                     model.m_upCardSpace[0],       model.m_upCardSpace[1]};
    EXPECT_EQ(layout, (std::vector<int>{3, 3, 8, 0, 0, 10, 10, 0, 23, 23}));
    EXPECT_EQ(model.m_combinationAlpha, 95);
    EXPECT_TRUE(model.m_divideHidden);
    EXPECT_TRUE(model.m_useTableHiddenCard);
    EXPECT_EQ(model.m_allInTextKey, "dlg.table.tablegraphics.player.allintext");
    EXPECT_EQ(model.m_noCashTextKey, "dlg.table.tablegraphics.player.nocashtext");
    EXPECT_EQ(model.m_allInTextColor, 0xff0000c3u);
    EXPECT_EQ(model.m_noCashTextColor, 0xff0000c3u);
    for (double opacity : model.m_opacities)
        EXPECT_EQ(opacity, 1.0);
    EXPECT_EQ(model.m_tableCardImages.size(), 4u);
    EXPECT_EQ(model.m_tableCardImages[3].size(), 13u);

    // Seat records: both views with the up-card angle -90, chip texts below
    // the chips, cards and chips centred; chat places past the list.
    const CSeatGraphicsData& seat = model.m_seats[5];
    for (const CSeatViewData* view : {&seat.m_other, &seat.m_own})
    {
        EXPECT_EQ(view->m_upCardAngle, -90);
        EXPECT_EQ(view->m_betChipsTextPlacement, 1);
        EXPECT_EQ(view->m_anteChipsTextPlacement, 1);
        EXPECT_EQ(view->m_hiddenCardsPos.hAnchor, 1);
        EXPECT_EQ(view->m_shownCardsPos.hAnchor, 1);
        EXPECT_EQ(view->m_betChipsPos.hAnchor, 1);
    }
    CSeatGraphicsData chatty(10, 20, 30, 40);
    chatty.m_chatTextPositions.assign(3, scl::CPosition(1, 2, 3, 4));
    EXPECT_EQ(chatty.chatTextPosition(2), scl::CPosition(1, 2, 3, 4));
    EXPECT_EQ(chatty.chatTextPosition(3), scl::CPosition(-1000, -1000, 0, 0));
    EXPECT_EQ(chatty.chatImagePosition(0), scl::CPosition(-1000, -1000, 0, 0));
}

TEST_F(TableGraphicsDataTest, RummyTablesDoNotAnimateTheSeatRotation)
{
    CGameDataHelperBase helper(table('A', 4), 0, m_model.model.get(), false, false);
    const CTableGraphicsDataBase model(helper, true);
    EXPECT_FALSE(model.m_animateSeatShift);
    EXPECT_TRUE(model.m_isReplay);
    EXPECT_EQ(model.m_seats.size(), 4u);
}

// ---- setters

TEST_F(TableGraphicsDataTest, PerSeatSettersRefuseSeatsOutsideTheTable)
{
    auto helper = helperFor(table('H', 6));
    CTableGraphicsData model(*helper, false);
    const CStringUtf8 text("x");
    const std::vector<std::function<void(size_t)>> setters = {
        [&](size_t s) { model.setWinnerSeat(s, true); },
        [&](size_t s) { model.setSeatNameText(s, text); },
        [&](size_t s) { model.setSeatCombinationText(s, text); },
        [&](size_t s) { model.setSeatStackText(s, text); },
        [&](size_t s) { model.setSeatStackColor(s, 1); },
        [&](size_t s) { model.setSeatScoreText(s, text); },
        [&](size_t s) { model.setSeatScoreColor(s, 1); },
        [&](size_t s) { model.setSeatStateText(s, 21, text); },
        [&](size_t s) { model.setSeatActionText(s, 3, text); },
        [&](size_t s) { model.seatActionText(s); },
        [&](size_t s) { model.setSeatStatusText(s, text); },
        [&](size_t s) { model.hasSeatStatusText(s); },
        [&](size_t s) { model.setSeatStackInBlindsText(s, text); },
        [&](size_t s) { model.setSeatStackInBlindsColor(s, 1); },
        [&](size_t s) { model.setSeatBountyText(s, text); },
        [&](size_t s) { model.setSeatChatText(s, text); },
        [&](size_t s) { model.setSeatEmojiImage(s, scl::CImage(2, 2)); },
    };
    for (size_t i = 0; i < setters.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NO_THROW(setters[i](5));
        EXPECT_THROW(setters[i](6), std::out_of_range);
    }
    EXPECT_EQ(model.m_seatStackTexts[5].text, "x");
    EXPECT_EQ(model.m_seatStackTexts[5].color, 1u);
    EXPECT_EQ(model.seatActionText(5).kind, 3);
}

TEST_F(TableGraphicsDataTest, StateTextsWinnerMarksAndTableTexts)
{
    auto helper = helperFor(table('H', 6));
    CTableGraphicsData model(*helper, false);

    // A state line replaces the status line; an empty one leaves it.
    model.setSeatStatusText(2, "sitting out");
    model.setSeatStateText(2, 0, "");
    EXPECT_TRUE(model.hasSeatStatusText(2));
    model.setSeatStateText(2, 21, "ready");
    EXPECT_FALSE(model.hasSeatStatusText(2));
    EXPECT_EQ(model.m_seatStateTexts[2].kind, 21);

    // Three winners: showing the combinations keeps them, hiding clears
    // them and the combination kind.
    for (size_t seat : {0, 3, 5})
        model.setWinnerSeat(seat, true);
    model.setCombinationTextKind(4);
    model.setCombinationTextsShown(true);
    EXPECT_EQ(model.m_winnerSeats, (std::vector<bool>{true, false, false, true, false, true}));
    model.setCombinationTextsShown(false);
    EXPECT_EQ(model.m_winnerSeats, std::vector<bool>(6, false));
    EXPECT_EQ(model.m_combinationTextKind, 0);
    EXPECT_FALSE(model.m_combinationTextsShown);

    // A table text the skin lacks (-1 by -1, or any negative width) stays
    // as it is; the pot amount is always written.
    model.m_tableNameText.setPosition(givenPlace(5, 5, -1, 20));
    model.setTableNameText("Table 1");
    EXPECT_EQ(model.m_tableNameText.getText(), "");
    model.m_stakesText.setPosition(givenPlace(5, 5, 0, 0));
    model.setStakesText("1/2");
    EXPECT_EQ(model.m_stakesText.getText(), "1/2");
    model.m_gameTypeText.setPosition(givenPlace(0, 0, 10, 10));
    model.m_gameTypeTournamentText.setPosition(givenPlace(-1, -1, -1, -1));
    model.setGameTypeText("Hold'em");
    EXPECT_EQ(model.m_gameTypeText.getText(), "Hold'em");
    EXPECT_EQ(model.m_gameTypeTournamentText.getText(), "");
    model.m_potValueText.setPosition(givenPlace(-1, -1, -1, -1));
    model.setPotAmount(1250);
    EXPECT_EQ(model.m_potValueText.getText(),
              CGameDataHelperBase::formatTableFunds(1250, helper->m_tableInfo, helper->bigBlind(), true));
    EXPECT_FALSE(model.m_potValueText.getText().isEmpty());

    guitest::CGlobalStrings global;
    guitest::CSkinStrings strings;
    guitest::fill(strings.skinDictionary(), {"dlg.table.tablegraphics.player.allintext:=All-in"});
    EXPECT_EQ(model.allInText(strings), "All-in");
    EXPECT_EQ(model.noCashText(strings), "dlg.table.tablegraphics.player.nocashtext");
}

TEST_F(TableGraphicsDataTest, CombinationMarksFollowTheShownState)
{
    struct SCase
    {
        int gameType;
        int tableState;
        const char* board;
        bool markCombination;
        bool shown;
    };
    const SCase cases[] = {
        {'H', 2, "As Kd 7h", true, true},   {'H', 2, "", true, false}, {'H', 1, "As Kd 7h", true, false},
        {'H', 4, "As Kd 7h", true, false},  {'S', 3, "", true, true},  {'D', 0, "", true, true},
        {'H', 2, "As Kd 7h", false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.gameType)) + " state " +
                     std::to_string(c.tableState));
        auto helper = helperFor(table(c.gameType, 3));
        auto state = pokerState(c.gameType, {"", "", ""}, 255, c.board);
        state->tableState = c.tableState;
        helper->setGameState(state, 0, 0);
        CTableGraphicsData model(*helper, false);
        model.m_markCombination = c.markCombination;
        EXPECT_EQ(model.isMarkCombinationShown(), c.shown);
    }
}

// ---- seat mapping

TEST_F(TableGraphicsDataTest, SeatMappingRoundTripsForEveryShiftWithinOneTurn)
{
    for (unsigned long long n = 1; n <= 10; ++n)
    {
        auto helper = helperFor(table('H', n));
        CTableGraphicsData model(*helper, false);
        const int seats = static_cast<int>(n);
        for (int shift = -seats; shift <= seats; ++shift)
        {
            model.m_seatsShift = shift;
            for (int i = 0; i < seats; ++i)
            {
                const int screen = model.mapSeatIndex(i);
                ASSERT_GE(screen, 0);
                ASSERT_LT(screen, seats);
                ASSERT_EQ(model.unmapSeatIndex(screen), i) << n << " seats, shift " << shift;
                ASSERT_EQ(model.mapSeatIndex(model.unmapSeatIndex(i)), i);
            }
            EXPECT_EQ(model.mapSeatIndex(255), 255);
            EXPECT_EQ(model.unmapSeatIndex(255), 255);
        }
    }

    auto helper = helperFor(table('H', 6));
    CTableGraphicsData model(*helper, false);
    model.m_seatsShift = 2;
    EXPECT_EQ((std::vector<int>{model.mapSeatIndex(0), model.mapSeatIndex(3), model.mapSeatIndex(4),
                                model.mapSeatIndex(5)}),
              (std::vector<int>{2, 5, 0, 1}));
    EXPECT_EQ(model.unmapSeatIndex(0), 4);
    model.m_seatsShift = -2;
    EXPECT_EQ(model.mapSeatIndex(1), 5);
    EXPECT_EQ(model.unmapSeatIndex(5), 1);
}

TEST_F(TableGraphicsDataTest, ProgrammingErrorsStopTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto helper = helperFor(table('H', 6));
    CTableGraphicsData model(*helper, false);
    EXPECT_DEATH(model.mapSeatIndex(12), "idx >= 0");
    EXPECT_DEATH(model.playerSeatDesc(1), "m_playerSeats.empty");
}

// ---- templates, turn marks and seat marks

TEST_F(TableGraphicsDataTest, TemplatesAreFoundByKeyOrFallBackToTheFirst)
{
    auto helper = helperFor(table('H', 6));
    CTableGraphicsData model(*helper, false);
    model.m_playerSeats[3].m_id = 3;
    EXPECT_EQ(model.playerSeatDesc(3).m_id, 3);
    EXPECT_EQ(&model.playerSeatDesc(99), &model.m_playerSeats.begin()->second);
    model.m_playerChineseSeats[1].first.m_positiveColor = 7;
    EXPECT_EQ(model.playerChineseSeatDesc(42).first.m_positiveColor, 7u);
    const CChineseHandPointsInfo fresh;
    EXPECT_EQ(fresh.m_positiveColor, 0xFF00FF00u);
    EXPECT_EQ(fresh.m_negativeColor, 0xFF0000FFu);
}

TEST_F(TableGraphicsDataTest, TurnMarkAndSeatMarkDecisions)
{
    // Seat 1 acts unless said otherwise; the client sits at seat 1 where
    // `client` is set, else at seat 0.
    struct SCase
    {
        const char* name;
        int gameType;
        int tableState;
        bool timerRunning;
        bool client;
        bool ownTurnMarkShown;
        bool folded;
        bool highlighted;
        bool templateHasMark;
        bool marked;
        bool yFlag;
        bool acting;
        bool turnMark;
        bool seatMarked;
    };
    const SCase cases[] = {
        {"acting, timer on", 'H', 2, true, false, true, false, false, false, false, false, true, true, true},
        {"acting, timer off", 'H', 2, false, false, true, false, false, false, false, false, true, false,
         true},
        {"timer off, highlighted, mark", 'H', 2, false, false, true, false, true, true, false, false, true,
         true, true},
        {"timer off, highlighted, no mark", 'H', 2, false, false, true, false, true, false, false, false,
         true, false, true},
        {"folded acting", 'H', 2, true, false, true, true, false, false, false, false, true, false, true},
        {"own, marks hidden", 'H', 2, true, true, false, false, false, false, false, false, true, false,
         false},
        {"own, marks hidden, highlighted", 'H', 2, true, true, false, false, true, true, false, false, true,
         true, false},
        {"own, marks hidden, mark flag", 'H', 2, true, true, false, false, false, false, true, false, true,
         false, true},
        {"own, marks shown", 'H', 2, true, true, true, false, false, false, false, false, true, true, true},
        {"not acting, mark flag", 'H', 2, true, false, true, false, false, false, true, false, false, false,
         true},
        {"chinese arrangement", 'N', 1, true, false, true, false, false, false, false, false, false, true,
         true},
        {"chinese, finished", 'N', 1, true, false, true, false, false, false, false, true, false, false,
         false},
        {"chinese, dealt", 'N', 2, true, false, true, false, false, false, false, false, false, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto helper = helperFor(table(c.gameType, 3));
        auto state = pokerState(c.gameType, {"As Kd", "Qh Jh", "2c 3c"}, c.client ? 1 : 0);
        state->tableState = c.tableState;
        state->activeIdx = c.acting ? 1 : 2;
        if (c.folded)
            state->seats[1].flags |= CBaseSeat::fFolded;
        if (c.yFlag)
            state->seats[1].flags |= CBaseSeat::fY;
        helper->setGameState(state, 0, 0);

        CTableGraphicsData model(*helper, false);
        model.m_seatsShift = 1;
        model.m_turnTimerRunning = c.timerRunning;
        model.m_ownTurnMarkShown = c.ownTurnMarkShown;
        CPlayerSeatDesc& desc = model.m_playerSeats[4];
        (c.client ? desc.m_ownGraphics : desc.m_graphics).m_turnMarkImage =
            c.templateHasMark ? scl::CImage(4, 4, 0xff00ff00u) : scl::CImage();
        model.m_playerSeats[8];
        CSeatGraphicsData& layout = model.m_seats[2];
        layout.m_playerTemplateId = 4;
        layout.m_highlighted = c.highlighted;
        layout.m_marked = c.marked;

        EXPECT_EQ(model.isTurnMarkShown(*state, 1), c.turnMark);
        EXPECT_EQ(model.isSeatMarked(*state, 1), c.seatMarked);
    }
}

// ---- backlight

TEST_F(TableGraphicsDataTest, BacklightTintsTheTemplateKeepingAlphaAndRestoresThePlainImage)
{
    auto helper = helperFor(table('H', 3));
    helper->setGameState(pokerState('H', {"", "", ""}, 0), 0, 0);
    CTableGraphicsData model(*helper, false);

    // A 4 x 4 backlight: opaque white left half, a half-transparent pixel,
    // the rest transparent. The overlay is opaque blue in its top row.
    QImage frame(4, 4, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            frame.setPixelColor(x, y, QColor(255, 255, 255, 255));
    frame.setPixelColor(2, 2, QColor(255, 255, 255, 128));
    QImage overlay(4, 4, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    for (int x = 0; x < 4; ++x)
        overlay.setPixelColor(x, 0, QColor(0, 0, 255, 255));

    CPlayerSeatDesc& desc = model.m_playerSeats[1];
    desc.m_coloredFrameImage = pictureOf(frame);
    desc.m_frameShadowImage = pictureOf(overlay);
    desc.m_graphics.m_frameDefaultImage = scl::CImage(4, 4, 0xff00ff00u);
    desc.m_ownGraphics.m_frameDefaultImage = scl::CImage(6, 6, 0xff00ff00u);
    for (CSeatGraphicsData& seat : model.m_seats)
        seat.m_playerTemplateId = 1;

    // Red, opaque (0xAABBGGRR).
    model.setSeatBacklight(2, 0xff0000ffu);
    const scl::CImage& tinted = model.m_seatBacklightImages[2];
    ASSERT_FALSE(tinted.isNull());
    EXPECT_EQ(model.m_seatBacklightColors[2], 0xff0000ffu);
    EXPECT_EQ(colourAt(tinted, 0, 3), QColor(255, 0, 0, 255));
    EXPECT_EQ(colourAt(tinted, 3, 3).alpha(), 0);
    const QColor half = colourAt(tinted, 2, 2);
    EXPECT_EQ(half.alpha(), 128);
    EXPECT_GT(half.red(), 240);
    EXPECT_LT(half.green(), 10);
    // The overlay shows only where the backlight is.
    EXPECT_EQ(colourAt(tinted, 1, 0), QColor(0, 0, 255, 255));
    EXPECT_EQ(colourAt(tinted, 3, 0).alpha(), 0);
    // The template's own picture stays white.
    EXPECT_EQ(colourAt(desc.m_coloredFrameImage, 0, 3), QColor(255, 255, 255, 255));

    // The same colour again paints nothing.
    const qint64 painted = tinted.pixmap().cacheKey();
    model.setSeatBacklight(2, 0xff0000ffu);
    EXPECT_EQ(model.m_seatBacklightImages[2].pixmap().cacheKey(), painted);

    // Colour 0: the plain backlight of the seat's view.
    model.setSeatBacklight(2, 0);
    EXPECT_EQ(model.m_seatBacklightImages[2].size(), scl::CSize(4, 4));
    EXPECT_EQ(colourAt(model.m_seatBacklightImages[2], 0, 0), QColor(0, 255, 0, 255));
    model.setSeatBacklight(0, 0);
    EXPECT_EQ(model.m_seatBacklightImages[0].size(), scl::CSize(6, 6));

    EXPECT_THROW(model.setSeatBacklight(3, 0xff0000ffu), std::out_of_range);
    // One turn past the table is still no seat of it.
    EXPECT_THROW(model.clearSeatAvatarImages(4), std::out_of_range);

    // Avatars of both views go.
    model.m_seats[1].m_other.m_avatarImage = scl::CImage(3, 3, 0xffffffffu);
    model.m_seats[1].m_own.m_avatarImage = scl::CImage(3, 3, 0xffffffffu);
    model.clearSeatAvatarImages(1);
    EXPECT_TRUE(model.m_seats[1].m_other.m_avatarImage.isNull());
    EXPECT_TRUE(model.m_seats[1].m_own.m_avatarImage.isNull());
}

// ---- own cards and geometry

class OwnCardsTest : public TableGraphicsDataTest
{
protected:
    OwnCardsTest() : m_helper(helperFor(table('D', 3)))
    {
        m_helper->setGameState(pokerState('D', {"2c 3c", "As Kd Qh Jh 10s", ""}, 1), 0, 0);
        m_data = std::make_unique<CTableGraphicsData>(*m_helper, false);
        m_data->m_ownCardsMatrix = cardMatrix(70, 96);
        m_data->m_cardsMatrix = cardMatrix(50, 70);
        m_data->m_seatsShift = 1;
        // Server seat 1 is drawn at screen seat 2.
        m_data->m_seats[2].m_own.m_shownCardsPos = scl::CPosition(400, 300, 0, 0, 1, 0);
    }

    // The client's hand box: 162 x 48, centred on x 400.
    scl::CPosition box() const { return scl::CPosition(400, 300, 162, 48, 1, 0); }
    scl::CPoint inCard(size_t i) const
    {
        const scl::CPosition rect = m_data->ownCardRect(i, 1);
        // Near the left edge: later cards start a card space further right.
        return scl::CPoint(rect.x + 2, rect.y + 5);
    }

    std::unique_ptr<CGameDataHelper> m_helper;
    std::unique_ptr<CTableGraphicsData> m_data;
};

TEST_F(OwnCardsTest, HandBoxAndCardRectangles)
{
    EXPECT_EQ(m_data->handSize(5, 1), scl::CSize(162, 48));
    const int left = box().left();
    EXPECT_EQ(m_data->ownCardRect(2, 1), scl::CPosition(left + 46, 300, 70, 48));
    EXPECT_EQ(m_data->ownCardRect(5, 1), scl::CPosition());

    m_data->selectCard(card("Qh"));
    EXPECT_EQ(m_data->ownCardRect(2, 1), scl::CPosition(left + 46, 290, 70, 48));

    // Full height: the card height bounds a raised card.
    m_data->m_drawFullHeight = true;
    m_data->m_upCardSpaceV[1] = 4;
    EXPECT_EQ(m_data->handSize(5, 1), scl::CSize(162, 96 + 16));
    EXPECT_EQ(m_data->ownCardRect(2, 1).height, 96);
    // Another seat uses the other players' cards.
    EXPECT_EQ(m_data->handSize(2, 0), scl::CSize(23 + 50, 70));
}

TEST_F(OwnCardsTest, ClicksToggleTheTopmostCardWithinTheLimit)
{
    // x = left + 50 lies on cards 1 and 2: the later one is on top.
    const scl::CPoint overlap(box().left() + 50, 310);
    EXPECT_TRUE(m_data->toggleCardSelectionAt(overlap, 3));
    EXPECT_EQ(m_data->selectedCards(), (std::set<int>{card("Qh")}));

    EXPECT_TRUE(m_data->toggleCardSelectionAt(inCard(0), 3));
    EXPECT_TRUE(m_data->toggleCardSelectionAt(inCard(4), 3));
    EXPECT_EQ(m_data->selectedCardsCount(), 3u);
    // A fourth card is over the limit; a selected one unselects.
    EXPECT_FALSE(m_data->toggleCardSelectionAt(inCard(3), 3));
    EXPECT_EQ(m_data->selectedCardsCount(), 3u);
    EXPECT_TRUE(m_data->toggleCardSelectionAt(inCard(0), 3));
    EXPECT_FALSE(m_data->isCardSelected(card("As")));
    // Nowhere near the hand.
    EXPECT_FALSE(m_data->toggleCardSelectionAt(scl::CPoint(10, 10), 3));

    // Out of the hand: nothing to select.
    auto out = pokerState('D', {"2c 3c", "As Kd Qh Jh 10s", ""}, 1);
    out->seats[1].flags = 0;
    m_helper->setGameState(out, 0, 0);
    EXPECT_FALSE(m_data->toggleCardSelectionAt(inCard(1), 3));
    // No client seat at all: the callers ask only while there is one.
    m_helper->setGameState(pokerState('D', {"2c 3c", "As Kd", ""}, 255), 0, 0);
    EXPECT_THROW(m_data->toggleCardSelectionAt(overlap, 3), std::out_of_range);
}

TEST_F(OwnCardsTest, DraggingAndCardsToShow)
{
    m_data->selectCard(card("As"));
    m_data->m_shownCards = {card("Kd")};
    m_data->startCardDrag(card("Jh"), scl::CPoint(7, 9));
    EXPECT_EQ(m_data->m_draggedCard, card("Jh"));
    EXPECT_EQ(m_data->m_dragPoint, scl::CPoint(7, 9));
    EXPECT_FALSE(m_data->hasSelectedCards());
    EXPECT_TRUE(m_data->isShownCard(card("Kd")));
    m_data->cancelCardDrag();
    EXPECT_EQ(m_data->m_draggedCard, -1);
    m_data->clearShownCards();
    EXPECT_EQ(m_data->shownCardsCount(), 0u);
}

TEST_F(OwnCardsTest, CardImages)
{
    m_data->m_cardBack = scl::CImage(70, 96, 0xff123456u);
    EXPECT_EQ(colourAt(m_data->cardImage(-1), 0, 0), colourAt(m_data->m_cardBack, 0, 0));
    // 51: the ace of spades, column 12, row 3.
    EXPECT_EQ(colourAt(m_data->cardImage(51), 5, 5), QColor(120, 120, 200));
    EXPECT_EQ(m_data->cardImage(51).size(), scl::CSize(70, 96));

    EXPECT_EQ(&m_data->hiddenCardImage(), &m_data->m_cardBack);
    m_data->setDivideHidden(false);
    EXPECT_EQ(colourAt(m_data->hiddenCardImage(), 1, 1), QColor(130, 0, 200));
    EXPECT_EQ(&m_data->cardsMatrix(true), &m_data->m_ownCardsMatrix);
}

TEST_F(OwnCardsTest, BoardSlotsAndSeatCardPoints)
{
    QImage faces(13 * 60, 4 * 80, QImage::Format_ARGB32);
    faces.fill(Qt::white);
    m_data->m_tableCardsMatrix.loadImage(pictureOf(faces), 13, 4);
    m_data->m_boardCardsPoint = scl::CPoint(400, 200);
    // A draw game has no board: give the helper a hold'em table.
    auto holdem = helperFor(table('H', 3));
    auto state = pokerState('H', {"", "As Kd", ""}, 1);
    holdem->setGameState(state, 0, 0);
    CTableGraphicsData board(*holdem, false);
    board.m_tableCardsMatrix = m_data->m_tableCardsMatrix;
    board.m_boardCardsPoint = scl::CPoint(400, 200);
    EXPECT_EQ(board.boardCardPoint(0, false), scl::CPoint(244, 200));
    EXPECT_EQ(board.boardCardPoint(4, false), scl::CPoint(244 + 4 * 63, 200));
    state->desk.boardCards(0) = cards("Qh Jh");
    EXPECT_EQ(board.boardCardPoint(0, false), scl::CPoint(370, 200));
    EXPECT_EQ(board.boardCardPoint(0, true), scl::CPoint(244, 200));

    // Face-down cards step by the down-card space, then the board gap,
    // then 8 pixels.
    m_data->m_seats[1].m_other.m_hiddenCardsPos = scl::CPosition(100, 50, 0, 0);
    auto hidden = pokerState('D', {"-- --", "As Kd", ""}, 1);
    m_helper->setGameState(hidden, 0, 0);
    m_data->m_cardBack = scl::CImage(40, 60, 0xff000000u);
    EXPECT_EQ(m_data->seatCardPoint(0, 2), scl::CPoint(100 + 16, 50));
    m_data->m_downCardSpace = 0;
    EXPECT_EQ(m_data->seatCardPoint(0, 2), scl::CPoint(100 + 6, 50));
    m_data->m_tableCardSpace = 0;
    EXPECT_EQ(m_data->seatCardPoint(0, 1).x - m_data->seatCardPoint(0, 0).x, 8);
    // A centred place is centred on the hand's width: here the back's.
    m_data->m_seats[1].m_other.m_hiddenCardsPos = scl::CPosition(100, 50, 0, 0, 1, 0);
    EXPECT_EQ(m_data->seatCardPoint(0, 0), scl::CPoint(100 - 20, 50));
}

// ---- state takeover

TEST_F(TableGraphicsDataTest, ASkinReloadCarriesRotationAndSelectionNotTheCardsToShow)
{
    auto helper = helperFor(table('H', 6));
    CTableGraphicsData old(*helper, false);
    old.m_seatsShift = 3;
    old.selectCard(card("As"));
    old.selectCard(card("Kd"));
    old.m_shownCards = {card("Qh")};

    CTableGraphicsData fresh(*helper, false);
    fresh.copyStateFrom(old);
    EXPECT_EQ(fresh.m_seatsShift, 3);
    EXPECT_EQ(fresh.selectedCards(), (std::set<int>{card("As"), card("Kd")}));
    EXPECT_EQ(fresh.shownCardsCount(), 0u);

    fresh.copyStateFrom(fresh);
    EXPECT_EQ(fresh.selectedCardsCount(), 2u);
}

// ---- winning cards

TEST_F(TableGraphicsDataTest, WinningCardsFollowTheHelpersCombinations)
{
    auto helper = helperFor(table('H', 3));
    helper->setGameState(pokerState('H', {"Ah Qc", "Ac Qd", ""}, 1, "As Kd 7h 2c 3s"), 0, 0);
    CTableGraphicsData model(*helper, false);
    EXPECT_EQ(model.isWinningCard(card("As"), 255), helper->isCardInHighCombination(card("As"), 255));
    EXPECT_TRUE(model.isWinningCard(card("As"), 255));
    EXPECT_FALSE(model.isWinningCard(card("3s"), 255));
    EXPECT_FALSE(model.isWinningCard(-1, 255));

    // The second run counts only at a run-it-twice table of a pot-limit or
    // no-limit game; the low hand only in high-low games.
    struct SCase
    {
        int gameType;
        int potType;
        char runItTwice;
        const char* hands[2];
        const char* board;
        const char* secondBoard;
        const char* card;
        size_t seat;
        bool winning;
    };
    const SCase cases[] = {
        {'H', 'U', 'Y', {"Ah Qc", "Js Qd"}, "As Kd 7h 2c 3s", "Jc Jd 9h 4c 5s", "Js", 255, true},
        {'H', 'U', '_', {"Ah Qc", "Js Qd"}, "As Kd 7h 2c 3s", "Jc Jd 9h 4c 5s", "Js", 255, false},
        {'H', 'F', 'Y', {"Ah Qc", "Js Qd"}, "As Kd 7h 2c 3s", "Jc Jd 9h 4c 5s", "Js", 255, false},
        {'H', 'U', 'Y', {"Ah Qc", "Js Qd"}, "As Kd 7h 2c 3s", "Jc Jd 9h 4c 5s", "Js", 0, false},
        {'P', 'P', '_', {"4c 6d Kh Kd", "9c 9d Th Jd"}, "As 2d 3h Kc Qs", "", "4c", 0, true},
        {'O', 'P', '_', {"4c 6d Kh Kd", "9c 9d Th Jd"}, "As 2d 3h Kc Qs", "", "4c", 0, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.gameType)) + " " + c.card + " " + c.runItTwice);
        CTableInfoPermanent record = table(c.gameType, 2);
        record.PType = c.potType;
        record.runItTwiceMode = c.runItTwice;
        auto ranked = helperFor(record);
        auto shown = pokerState(c.gameType, {c.hands[0], c.hands[1]}, 0, c.board);
        shown->desk.boardCards(1) = cards(c.secondBoard);
        ranked->setGameState(shown, 0, 0);
        CTableGraphicsData runs(*ranked, false);
        EXPECT_EQ(runs.isWinningCard(card(c.card), c.seat), c.winning);
    }

    CGameDataHelperBase plain(table('H', 3), 0, m_model.model.get(), false, false);
    CTableGraphicsData unranked(plain, false);
    EXPECT_FALSE(unranked.isWinningCard(card("As"), 255));
}

// ---- the table skin: error report and the helper's two readers

// A table skin folder "skins/table/base" below the root with the main file
// and, for each name, a solid PNG of that width and height 4.
QString writeTableSkin(const QTemporaryDir& root, const char* resXml,
                       const std::vector<std::pair<QString, int>>& pictures = {})
{
    const QString folder = root.path() + "/skins/table/base";
    EXPECT_TRUE(QDir().mkpath(folder));
    QFile res(folder + "/res.xml");
    EXPECT_TRUE(res.open(QIODevice::WriteOnly));
    res.write(resXml);
    res.close();
    for (const auto& picture : pictures)
    {
        QImage image(picture.second, 4, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(folder + "/" + picture.first, "PNG"));
    }
    return folder;
}

TEST_F(TableGraphicsDataTest, TableSkinErrorsNameTheMainFileAndTheMessage)
{
    guitest::CGlobalStrings global;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    CTableSkinsManager skins(12, false);
    skins.SetSkinPath(scl::fromQString(writeTableSkin(root, "<res><table/></res>")));
    const CStringUtf8 mainFile = skins.GetMainFilePath();
    ASSERT_FALSE(mainFile.isEmpty());

    auto reportOf = [&](const CStringUtf8& pattern, const CStringUtf8& first, const CStringUtf8& second)
    {
        try
        {
            throwTableGraphicsError(skins, pattern, first, second);
        }
        catch (const hol::base::ELogicError& error)
        {
            return CStringUtf8(error.what());
        }
        return CStringUtf8("no error");
    };

    // Without the translation the file and the reason still show.
    EXPECT_EQ(reportOf("Unknown time bar type: '%1'", "Round", ""),
              mainFile + ": Unknown time bar type: 'Round'");

    guitest::fill(skins.skinStrings(), {"table-graphics-loader.error:=Skin %1 cannot be read: %2"});
    EXPECT_EQ(reportOf("Cannot load '%1' cards image matrix! %2", "second_set", "%1"),
              "Skin " + mainFile + " cannot be read: Cannot load 'second_set' cards image matrix! %1");
}

TEST_F(TableGraphicsDataTest, HelperReadersFillTheModelsBackgroundAndTableInformation)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    auto helper = helperFor(table('H', 6));
    CTableGraphicsData model(*helper, false);
    CTableSkinsManager skins(12, false);

    skins.SetSkinPath(scl::fromQString(writeTableSkin(root, "<res><table><tablegraphics/></table></res>")));
    readVuraRuTableBackground(*helper, "/table", model, skins);
    readTableInfoSection(*helper, "/table", model, skins);
    EXPECT_TRUE(model.m_tableBackground.isNull());
    EXPECT_TRUE(model.m_tableInfoImage.isNull());

    const char* full = R"(<res><table><tablegraphics>
        <spin_and_go_table_bg0><img src="vura.png"/></spin_and_go_table_bg0>
        <table_info><pos x="30" y="40"/><img src="info.png"/><characters/></table_info>
        </tablegraphics></table></res>)";
    QTemporaryDir second;
    ASSERT_TRUE(second.isValid());
    skins.SetSkinPath(scl::fromQString(writeTableSkin(second, full, {{"vura.png", 12}, {"info.png", 8}})));
    readVuraRuTableBackground(*helper, "/table", model, skins);
    readTableInfoSection(*helper, "/table", model, skins);
    EXPECT_EQ(model.m_tableBackground.width(), 12);
    EXPECT_EQ(model.m_tableInfoImage.width(), 8);
    EXPECT_EQ(model.m_tableInfoImage.x, 30);
    EXPECT_EQ(model.m_tableInfoImage.y, 40);
}

} // namespace
} // namespace Zavez::gui
