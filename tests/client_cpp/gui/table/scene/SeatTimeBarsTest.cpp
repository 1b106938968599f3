// The seats' time bars read from player templates of a real table skin:
// their kind, the cut of their frames, where they go at each seat of the
// template, inheritance from a template, and the skin errors.

#include "TableSkinFixture.h"

#include "gui/TimeBar.h"
#include "gui/table/scene/PlayerSeatDesc.h"
#include "gui/table/scene/SeatGraphicsData.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/ui/GraphicsText.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CPlayerSeatDesc;
using Zavez::gui::CRoundedTimeBar;
using Zavez::gui::CSeatGraphicsData;
using Zavez::gui::CTimeBar;
using tableskintest::CTableSkinFixture;

const char* const kPlayers = "/tablegraphics/players/player";

// Template 1's full set of load bar elements; props and extra go into it.
std::string templateOne(const std::string& props, const std::string& extra = "")
{
    return "<player id=\"1\">" + props +
           "<loadbar_bg><img src=\"bg.png\"/><pos x=\"1\" y=\"2\"/></loadbar_bg>"
           "<loadbar_disconnected src=\"disc.png\"/>"
           "<loadbar><img src=\"frames.png\"/><pos x=\"3\" y=\"4\"/></loadbar>"
           "<loadbar_time><pos x=\"5\" y=\"6\"/><font size=\"9\"/></loadbar_time>"
           "<loadbar_time_bg><img src=\"bg.png\"/><pos x=\"7\" y=\"8\"/></loadbar_time_bg>"
           "<own_loadbar_bg><pos x=\"11\" y=\"12\"/></own_loadbar_bg>"
           "<own_loadbar><img src=\"frames.png\"/><pos x=\"13\" y=\"14\"/></own_loadbar>"
           "<own_loadbar_time><pos x=\"15\" y=\"16\"/><font size=\"11\"/></own_loadbar_time>" +
           extra + "</player>";
}

const char* const kRoundProps =
    "<loadbar-props type=\"round\" range=\"360\" angleStart=\"-90\" angleProgress=\"6\" top-on-seat=\"yes\"/>";

class SeatTimeBars : public CTableSkinFixture
{
protected:
    void SetUp() override
    {
        writePicture("skins/table/base/frames.png", 40, 80);
        writePicture("skins/table/base/disc.png", 40, 80, QColor(0, 0, 200));
        writePicture("skins/table/base/bg.png", 50, 20);
        // Seats 0 and 1 use template 1, seat 2 template 2 and keeps its bars.
        for (int i = 0; i < 3; ++i)
        {
            CSeatGraphicsData seat;
            seat.m_playerTemplateId = i < 2 ? 1 : 2;
            seat.m_other.m_infoPos = Zavez::scl::CPosition(100 * (i + 1), 200, 10, 10);
            seat.m_own.m_infoPos = Zavez::scl::CPosition(300, 400 * (i + 1), 10, 10);
            m_seats.push_back(seat);
        }
        m_seats[2].m_other.m_timeBar = m_otherBar;
        m_seats[2].m_own.m_disconnectedTimeBar = m_otherBar;
    }

    void read(CPlayerSeatDesc& desc, int32_t templateId = 0, int32_t gameType = 'H')
    {
        auto ctx = context(gameType);
        Zavez::gui::loadSeatTimeBars(ctx, m_seats, kPlayers, templateId, desc);
    }

    std::vector<CSeatGraphicsData> m_seats;
    std::shared_ptr<CTimeBar> m_otherBar = std::make_shared<CTimeBar>();
};

TEST_F(SeatTimeBars, RoundPropsWithoutOwnPropsGiveRoundBarsInBothLayouts)
{
    useSkin("<players>" + templateOne(kRoundProps) + "</players>");
    CPlayerSeatDesc desc;
    desc.m_id = 1;
    read(desc);

    EXPECT_FALSE(desc.m_graphics.m_timeBarTopOnSeat);
    EXPECT_FALSE(desc.m_ownGraphics.m_timeBarTopOnSeat);
    // A round frames picture of 40 x 80 is two 40 x 40 cells.
    EXPECT_EQ(desc.m_graphics.m_loadBarFrames.rows(), 2);
    EXPECT_EQ(desc.m_graphics.m_loadBarFrames.cellHeight(), 40);
    EXPECT_EQ(desc.m_graphics.m_loadBarDisconnectedFrames.rows(), 2);

    for (int i = 0; i < 2; ++i)
    {
        const auto& seat = m_seats[static_cast<size_t>(i)];
        for (const CTimeBar* bar : {seat.m_other.m_timeBar.get(), seat.m_other.m_disconnectedTimeBar.get(),
                                    seat.m_own.m_timeBar.get(), seat.m_own.m_disconnectedTimeBar.get()})
        {
            ASSERT_NE(bar, nullptr);
            const auto* round = dynamic_cast<const CRoundedTimeBar*>(bar);
            ASSERT_NE(round, nullptr);
            EXPECT_EQ(round->m_warningDivisor, 6);
            EXPECT_DOUBLE_EQ(round->startAngle(), -90);
            EXPECT_DOUBLE_EQ(round->angleStep(), 6);
            EXPECT_TRUE(bar->m_showText);
        }
        const CTimeBar& turn = *seat.m_other.m_timeBar;
        const CTimeBar& disconnected = *seat.m_other.m_disconnectedTimeBar;
        const int infoX = 100 * (i + 1);
        EXPECT_EQ(turn.m_backgroundPosition.x, infoX + 1);
        EXPECT_EQ(turn.m_backgroundPosition.y, 202);
        EXPECT_EQ(turn.m_background.width(), 50);
        EXPECT_EQ(turn.m_barPosition.x, infoX + 3);
        EXPECT_EQ(turn.m_barPosition.y, 204);
        EXPECT_EQ(turn.m_barImages.rows(), 2);
        EXPECT_EQ(disconnected.m_barImages.imageAt(0, 0).pixmap().toImage().pixelColor(1, 1), QColor(0, 0, 200));
        EXPECT_EQ(turn.m_textPosition.x, infoX + 5);
        EXPECT_DOUBLE_EQ(turn.m_textFont.pointSize(), 9);
        EXPECT_EQ(turn.m_textBackgroundPosition.y, 208);

        const CTimeBar& ownTurn = *seat.m_own.m_timeBar;
        const CTimeBar& ownDisconnected = *seat.m_own.m_disconnectedTimeBar;
        const int infoY = 400 * (i + 1);
        EXPECT_EQ(ownTurn.m_backgroundPosition.y, infoY + 12);
        EXPECT_EQ(ownTurn.m_barPosition.x, 313);
        EXPECT_EQ(ownTurn.m_barPosition.y, infoY + 14);
        EXPECT_EQ(ownTurn.m_textPosition.y, infoY + 16);
        // The own disconnected bar writes in the normal seconds font.
        EXPECT_DOUBLE_EQ(ownTurn.m_textFont.pointSize(), 11);
        EXPECT_DOUBLE_EQ(ownDisconnected.m_textFont.pointSize(), 9);
        // No own seconds background: the new bar's default.
        EXPECT_TRUE(ownTurn.m_textBackground.isNull());
    }
    // Another template's seat keeps its bars.
    EXPECT_EQ(m_seats[2].m_other.m_timeBar, m_otherBar);
    EXPECT_EQ(m_seats[2].m_other.m_disconnectedTimeBar, nullptr);
    EXPECT_EQ(m_seats[2].m_own.m_disconnectedTimeBar, m_otherBar);
}

// A bar read from the skin draws: the normal frame while time is plenty,
// the warning frame (row 1) once a sixth or less is left.
TEST_F(SeatTimeBars, ARoundBarReadFromTheSkinDrawsItsNormalThenItsWarningFrame)
{
    QImage frames(40, 80, QImage::Format_ARGB32);
    frames.fill(QColor(0, 180, 0));
    for (int y = 40; y < 80; ++y)
        for (int x = 0; x < 40; ++x)
            frames.setPixelColor(x, y, QColor(220, 0, 0));
    ASSERT_TRUE(frames.save(skinFolder() + "/frames.png", "PNG"));
    useSkin("<players>" + templateOne(kRoundProps) + "</players>");
    CPlayerSeatDesc desc;
    desc.m_id = 1;
    read(desc);
    CTimeBar& bar = *m_seats[0].m_other.m_timeBar;
    bar.m_timeTotalMs = 60000;
    const struct
    {
        int32_t left;
        QColor colour;
    } rows[] = {{50000, QColor(0, 180, 0)}, {9000, QColor(220, 0, 0)}};
    for (const auto& row : rows)
    {
        bar.m_timeLeftMs = row.left;
        Zavez::scl::CImageWithPoint picture;
        Zavez::scl::CGraphicsText seconds;
        Zavez::scl::CImageWithPoint secondsBackground;
        bar.draw(m_skins, picture, seconds, secondsBackground);
        ASSERT_FALSE(picture.isNull());
        const QImage drawn = picture.pixmap().toImage();
        // Just left of the top of the frame (the bar sits 2 px right of and
        // below the background's corner): the last sector to elapse.
        EXPECT_EQ(drawn.pixelColor(18, 8), row.colour) << row.left;
        EXPECT_FALSE(seconds.getText().isEmpty()) << row.left;
        if (const char* grabs = std::getenv("ZAVEZ_GRAB_DIR"))
            drawn.save(QDir(QString::fromLocal8Bit(grabs)).filePath(QStringLiteral("seat-time-bar-%1.png").arg(row.left)));
    }
}

TEST_F(SeatTimeBars, KindsFlagsAndPlainFrames)
{
    const struct
    {
        const char* what;
        std::string props;
        bool round;
        bool ownRound;
        bool topOnSeat;
        bool ownTopOnSeat;
    } rows[] = {
        {"no props", "", false, false, true, true},
        {"bar", "<loadbar-props type=\"bar\" top-on-seat=\"true\"/>", false, false, true, true},
        {"TRUE clears", "<loadbar-props type=\"bar\" top-on-seat=\"TRUE\"/>", false, false, false, false},
        {"own props of their own",
         "<loadbar-props type=\"bar\"/><own-loadbar-props type=\"round\" range=\"0\" angleStart=\"0\" "
         "angleProgress=\"0\" top-on-seat=\"1\"/>",
         false, true, true, false},
    };
    for (const auto& row : rows)
    {
        useSkin("<players>" + templateOne(row.props) + "</players>");
        CPlayerSeatDesc desc;
        desc.m_id = 1;
        read(desc);
        const auto& seat = m_seats[0];
        EXPECT_EQ(dynamic_cast<CRoundedTimeBar*>(seat.m_other.m_timeBar.get()) != nullptr, row.round) << row.what;
        EXPECT_EQ(dynamic_cast<CRoundedTimeBar*>(seat.m_own.m_disconnectedTimeBar.get()) != nullptr, row.ownRound)
            << row.what;
        EXPECT_EQ(desc.m_graphics.m_timeBarTopOnSeat, row.topOnSeat) << row.what;
        EXPECT_EQ(desc.m_ownGraphics.m_timeBarTopOnSeat, row.ownTopOnSeat) << row.what;
        EXPECT_EQ(desc.m_graphics.m_loadBarFrames.rows(), row.round ? 2 : 1) << row.what;
        EXPECT_EQ(desc.m_graphics.m_loadBarFrames.cellHeight(), row.round ? 40 : 80) << row.what;
        EXPECT_EQ(desc.m_ownGraphics.m_loadBarFrames.rows(), row.ownRound ? 2 : 1) << row.what;
    }
}

TEST_F(SeatTimeBars, AnInheritingPlayerTakesWhatItLacksFromItsTemplatePerGame)
{
    useSkin("<players>" + templateOne(kRoundProps) +
            "<player id=\"2\" templateId=\"1\">"
            "<own_loadbar><img src=\"frames.png\"/><pos x=\"20\" y=\"21\"/></own_loadbar>"
            "<own_loadbar game=\"O\"><img src=\"frames.png\"/><pos x=\"30\" y=\"31\"/></own_loadbar>"
            "</player></players>");
    for (const int32_t gameType : {'H', 'O'})
    {
        CPlayerSeatDesc desc;
        desc.m_id = 2;
        read(desc, 1, gameType);
        const auto& seat = m_seats[2];
        ASSERT_NE(dynamic_cast<CRoundedTimeBar*>(seat.m_other.m_timeBar.get()), nullptr);
        EXPECT_EQ(seat.m_other.m_timeBar->m_barPosition.x, 303);
        EXPECT_EQ(seat.m_own.m_timeBar->m_barPosition.x, gameType == 'O' ? 330 : 320);
        EXPECT_EQ(seat.m_own.m_timeBar->m_barPosition.y, 1200 + (gameType == 'O' ? 31 : 21));
        EXPECT_TRUE(seat.m_other.m_disconnectedTimeBar->m_showText);
        // Template 1's seats are not this player's.
        EXPECT_EQ(m_seats[0].m_other.m_timeBar, nullptr);
    }
}

TEST_F(SeatTimeBars, SkinErrors)
{
    useSkin("<players>" + templateOne("<loadbar-props type=\"Round\"/>") + "</players>");
    CPlayerSeatDesc desc;
    desc.m_id = 1;
    try
    {
        read(desc);
        ADD_FAILURE() << "an unknown type was read";
    }
    catch (const hol::base::ELogicError& error)
    {
        const std::string text = error.what();
        EXPECT_NE(text.find("Unknown time bar type: 'Round'"), std::string::npos) << text;
        EXPECT_NE(text.find(skinFile().c_str()), std::string::npos) << text;
        EXPECT_EQ(text.find("Table skin "), 0u) << text;
    }

    const struct
    {
        const char* what;
        std::string skin;
        bool attribute;
    } rows[] = {
        {"no type", templateOne("<loadbar-props top-on-seat=\"true\"/>"), true},
        {"no loadbar_time",
         "<player id=\"1\"><loadbar_bg/><loadbar><img src=\"frames.png\"/></loadbar><own_loadbar_bg/>"
         "<own_loadbar/><own_loadbar_time/></player>",
         false},
        {"no own_loadbar",
         "<player id=\"1\"><loadbar_bg/><loadbar/><loadbar_time/><own_loadbar_bg/><own_loadbar_time/></player>",
         false},
    };
    for (const auto& row : rows)
    {
        useSkin("<players>" + row.skin + "</players>");
        CPlayerSeatDesc broken;
        broken.m_id = 1;
        if (row.attribute)
            EXPECT_THROW(read(broken), hol::base::xml::EAttributeNotFound) << row.what;
        else
            EXPECT_THROW(read(broken), hol::base::xml::EElementNotFound) << row.what;
    }

    // A round kind needs its numbers even when no seat uses the template.
    useSkin("<players>" + templateOne("<loadbar-props type=\"round\" range=\"360\"/>") + "</players>");
    CPlayerSeatDesc unused;
    unused.m_id = 7;
    EXPECT_THROW(Zavez::gui::createSeatTimeBars(m_seats, unused, loader(),
                                                "/tablegraphics/players/player[id=1]/loadbar-props",
                                                Zavez::gui::kRoundTimeBar, false),
                 hol::base::EConversionException);
}

} // namespace
