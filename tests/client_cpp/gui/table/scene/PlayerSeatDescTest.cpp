// The player template records: their defaults, copies that change
// independently, the maps' lookup-or-insert, and the level icons by code.

#include "TableSkinFixture.h"

#include "gui/table/scene/PlayerSeatDesc.h"
#include "utils/IconsByCode.h"

#include "scl/base/Image.h"

#include "hol/base/Exception.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace
{

using Zavez::gui::CChineseHandPointsInfo;
using Zavez::gui::CPlayerSeatDesc;
using Zavez::gui::CPlayerSeatGraphics;

QColor cellColour(const Zavez::scl::CImageMatrix& matrix, int col, int row)
{
    return matrix.imageAt(col, row).pixmap().toImage().pixelColor(1, 1);
}

TEST(PlayerSeatRecords, Defaults)
{
    const CPlayerSeatDesc desc;
    EXPECT_EQ(desc.m_id, 0);
    EXPECT_TRUE(desc.m_emptySeatImage.isNull());
    EXPECT_TRUE(desc.m_emptySeatTextAtSeatPos);
    EXPECT_TRUE(desc.m_emptySeatAltTextAtSeatPos);
    EXPECT_FALSE(desc.m_chatMsgPopupAdjustFont);
    EXPECT_FALSE(desc.m_statisticsReversed);
    EXPECT_TRUE(desc.m_chatMsgPopupImages.empty());
    EXPECT_EQ(desc.m_chatMsgPopupFont.face(), "Arial");
    EXPECT_DOUBLE_EQ(desc.m_chatMsgPopupFont.pointSize(), 10);
    for (const CPlayerSeatGraphics* graphics : {&desc.m_graphics, &desc.m_ownGraphics})
    {
        EXPECT_FALSE(graphics->m_avatarTopOnSeat);
        EXPECT_TRUE(graphics->m_timeBarTopOnSeat);
        EXPECT_FALSE(graphics->m_nickCapitalize || graphics->m_actionCapitalize || graphics->m_sittingOutCapitalize ||
                     graphics->m_nickAdjustFont || graphics->m_emptySeatCapitalize ||
                     graphics->m_emptySeatAltCapitalize);
        EXPECT_EQ(graphics->m_nickFont.face(), "Arial");
        EXPECT_EQ(graphics->m_loadBarTimeFont.face(), "Arial");
        EXPECT_TRUE(graphics->m_loadBarFrames.isEmpty());
        EXPECT_TRUE(graphics->m_levelIcons.isEmpty());
        EXPECT_FALSE(graphics->m_rating.hasImages());
    }
}

TEST(PlayerSeatRecords, CopiesOfFilledMatricesChangeIndependently)
{
    CPlayerSeatDesc templ;
    templ.m_id = 4;
    templ.m_graphics.m_timeBarTopOnSeat = false;
    ASSERT_TRUE(templ.m_graphics.m_loadBarFrames.loadImage(Zavez::scl::CImage(10, 20, 0xff0000ffu), 1, 2));
    templ.m_chatMsgPopupImages.push_back(Zavez::scl::CImage(3, 3, 0xff0000ffu));

    CPlayerSeatDesc copy;
    copy = templ;
    EXPECT_EQ(copy.m_id, 4);
    EXPECT_FALSE(copy.m_graphics.m_timeBarTopOnSeat);
    ASSERT_EQ(copy.m_graphics.m_loadBarFrames.rows(), 2);
    EXPECT_EQ(cellColour(copy.m_graphics.m_loadBarFrames, 0, 1), QColor(255, 0, 0));

    // Changing the copy's cells, list and flags leaves the template alone.
    copy.m_graphics.m_loadBarFrames.imageAt(0, 1) = Zavez::scl::CImage(10, 10, 0xff00ff00u);
    copy.m_chatMsgPopupImages.front() = Zavez::scl::CImage(5, 5);
    copy.m_graphics.m_timeBarTopOnSeat = true;
    EXPECT_EQ(cellColour(templ.m_graphics.m_loadBarFrames, 0, 1), QColor(255, 0, 0));
    EXPECT_EQ(cellColour(copy.m_graphics.m_loadBarFrames, 0, 1), QColor(0, 255, 0));
    EXPECT_EQ(templ.m_chatMsgPopupImages.front().width(), 3);
    EXPECT_FALSE(templ.m_graphics.m_timeBarTopOnSeat);

    // And the other way round; a self-assignment changes nothing.
    templ.m_graphics.m_loadBarFrames.clear();
    EXPECT_EQ(copy.m_graphics.m_loadBarFrames.rows(), 2);
    const CPlayerSeatDesc& same = copy;
    copy = same;
    EXPECT_EQ(copy.m_chatMsgPopupImages.size(), 1u);
    EXPECT_EQ(copy.m_graphics.m_loadBarFrames.rows(), 2);
}

TEST(PlayerSeatRecords, AFreshChinesePairIsGreenAndRed)
{
    Zavez::gui::PlayerChineseSeatDescMap seats;
    const Zavez::gui::CPlayerChineseSeatDesc& pair = seats[7];
    for (const CChineseHandPointsInfo* info : {&pair.first, &pair.second})
    {
        EXPECT_EQ(info->m_positiveColor, 0xFF00FF00u);
        EXPECT_EQ(info->m_negativeColor, 0xFF0000FFu);
        EXPECT_EQ(info->m_handPointsItems.size(), 6u);
        EXPECT_TRUE(info->m_handPointsItems[5].image.isNull());
        EXPECT_EQ(info->m_handPointsItems[5].position.width, 0);
    }
    Zavez::gui::PlayerSeatDescMap templates;
    templates[3].m_id = 3;
    EXPECT_EQ(templates[3].m_id, 3);
    EXPECT_EQ(templates.size(), 1u);
}

} // namespace

namespace
{

class LevelIcons : public tableskintest::CTableSkinFixture
{
};

// A strip of six 4 x 4 icons whose red channel is 10 times the row.
TEST_F(LevelIcons, RowsPickIconsByIndexOrCount)
{
    QImage strip(4, 24, QImage::Format_ARGB32);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 4; ++x)
            strip.setPixelColor(x, y, QColor(10 * (y / 4), 0, 0));
    const QString path = skinFolder() + "/levels.png";
    ASSERT_TRUE(QDir().mkpath(skinFolder()));
    ASSERT_TRUE(strip.save(path, "PNG"));
    useSkin("<levels><icons cols=\"1\" rows=\"6\"><img src=\"levels.png\"/></icons><rows>"
            "<row code=\"A\"/><row/><row code=\"B\"/><row code=\"C\" idx=\"5\"/><row code=\"D\"/>"
            "<row code=\"A\" idx=\"4\"/><row code=\"far\" idx=\"6\"/></rows></levels>"
            "<empty><rows><row code=\"A\"/></rows></empty><norows><icons cols=\"1\" rows=\"6\">"
            "<img src=\"levels.png\"/></icons></norows>");
    Zavez::utils::CIconsByCode icons;
    icons.load(loader(), "/tablegraphics/levels");
    const auto red = [&icons](const char* code)
    { return icons.find(code)->pixmap().toImage().pixelColor(1, 1).red(); };
    EXPECT_EQ(red("A"), 40); // the later row wins
    EXPECT_EQ(red("B"), 10); // the row without a code takes no icon
    EXPECT_EQ(red("C"), 50);
    EXPECT_EQ(red("D"), 30); // an index does not stop the count
    EXPECT_FALSE(icons.contains("far"));
    EXPECT_EQ(icons.find("far"), nullptr);
    EXPECT_EQ(icons.icons().size(), 4u);

    // A copy of a template's icons is replaced, not changed, by a new load.
    const Zavez::utils::CIconsByCode copy = icons;
    icons.load(loader(), "/tablegraphics/empty");
    EXPECT_TRUE(icons.isEmpty());
    EXPECT_EQ(copy.icons().size(), 4u);
    EXPECT_THROW(icons.load(loader(), "/tablegraphics/norows"), hol::base::xml::EElementNotFound);
}

} // namespace
