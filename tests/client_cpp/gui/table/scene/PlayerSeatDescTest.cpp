// The player template records: their defaults, copies that change
// independently, and the maps' lookup-or-insert.

#include "gui/table/scene/PlayerSeatDesc.h"

#include "scl/base/Image.h"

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
