#pragma once

// Player templates of a table skin: the pictures, fonts, texts and time bar
// settings with which a seat shows its player, in a normal layout (another
// player's seat) and an own layout (the client's seat). The players section
// keeps one per template id in the layout model; a seat names its template
// by its "playerId". A template may start from a copy of another one: the
// records copy member by member, each picture, matrix and list on its own.

#include "gui/PlayerRating.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/Position.h"
#include "scl/ui/GraphicsText.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Zavez::gui
{

class CPlayerSeatGraphics
{
public:
    scl::CImage m_foldedImage;
    scl::CImage m_foldedAvatarBgImage;
    scl::CImage m_disconnectedImage;
    scl::CImage m_disconnectedAvatarBgImage;
    scl::CImage m_absentImage;
    scl::CImage m_absentAvatarBgImage;
    scl::CImage m_avatarMaskImage;
    scl::CImage m_turnMarkImage;
    scl::CImage m_activeImage;
    scl::CImage m_activeAvatarBgImage;
    scl::CImage m_activeHighlightedImage;
    scl::CImage m_activeHighlightedAvatarBgImage;
    // The plain backlight of a seat without a player-given colour.
    scl::CImage m_frameDefaultImage;
    scl::CImage m_frameHighlightedImage;

    scl::CFont m_nickFont;
    scl::CFont m_moneyFont;
    scl::CFont m_stackInBlindsFont;
    scl::CFont m_actionFont;
    scl::CFont m_persistentActionFont;
    scl::CFont m_sittingOutFont;
    scl::CFont m_insuranceClaimFont;
    scl::CFont m_loadBarTimeFont;

    CPlayerRating m_rating;

    scl::CImage m_loadBarBg;
    scl::CImage m_loadBarTimeBg;
    scl::CImageMatrix m_loadBarFrames;
    scl::CImageMatrix m_loadBarDisconnectedFrames;

    scl::CImage m_sharePrizeImage;
    scl::CImage m_proPlayerImage;
    scl::CImage m_bountyImage;
    scl::CImage m_bountyBgImage;
    scl::CImage m_runItTwiceImage;
    scl::CImage m_insuranceShieldImage;
    scl::CImage m_insuranceShieldAnimImage;
    scl::CImage m_winChanceBarImage;
    scl::CImage m_stackInBlindsBgImage;

    scl::CGraphicsText m_disconnectedText;
    scl::CGraphicsText m_absentText;

    bool m_avatarTopOnSeat = false;
    bool m_timeBarTopOnSeat = true;
    bool m_nickCapitalize = false;
    bool m_actionCapitalize = false;
    bool m_sittingOutCapitalize = false;
    bool m_nickAdjustFont = false;
    // Normal layout only.
    bool m_emptySeatCapitalize = false;
    bool m_emptySeatAltCapitalize = false;
};

class CPlayerSeatDesc
{
public:
    int32_t m_id = 0;

    scl::CImage m_emptySeatImage;
    scl::CImage m_emptySeatAltImage;
    scl::CImage m_rummyUnitsImage;
    scl::CImage m_combinationOneBarImage;
    scl::CImage m_winCombinationOneBarImage;
    scl::CImage m_combinationTwoBarImage;
    scl::CImage m_winCombinationTwoBarImage;
    scl::CImage m_combinationFourBarImage;
    scl::CImage m_winCombinationFourBarImage;
    scl::CImage m_emptySeatAvatarBgImage;
    scl::CImage m_emptySeatAvatarBgAltImage;

    scl::CGraphicsText m_emptySeatText;
    scl::CGraphicsText m_emptySeatAltText;
    bool m_emptySeatTextAtSeatPos = true;
    bool m_emptySeatAltTextAtSeatPos = true;

    scl::CImage m_playerNoteImage;
    // The backlight a player-given colour tints, and what is drawn over it.
    scl::CImage m_coloredFrameImage;
    scl::CImage m_frameShadowImage;

    scl::CFont m_chatMsgPopupFont;
    bool m_chatMsgPopupAdjustFont = false;
    std::vector<scl::CImage> m_chatMsgPopupImages;
    bool m_statisticsReversed = false;

    CPlayerSeatGraphics m_graphics;
    CPlayerSeatGraphics m_ownGraphics;
};

// Chinese-poker points of a seat: the font and colours of the points text
// and six pictures with font and place (positive and negative hand, bonus
// and extra points).
class CChineseHandPointsInfo
{
public:
    struct SItem
    {
        scl::CImage image;
        scl::CFont font;
        scl::CPosition position;
    };

    scl::CFont m_pointsFont;
    // 0xAABBGGRR: opaque green and opaque red.
    uint32_t m_positiveColor = 0xFF00FF00u;
    uint32_t m_negativeColor = 0xFF0000FFu;
    SItem m_handPointsItems[6];
};

// Normal layout first, own layout second.
using CPlayerChineseSeatDesc = std::pair<CChineseHandPointsInfo, CChineseHandPointsInfo>;

} // namespace Zavez::gui
