#pragma once

// The player templates of a table skin: one record per "player" element
// with the pictures, fonts, texts and time bar settings a seat shows its
// player with, kept twice where a seat looks different when the client sits
// in it (the own layout). A player element that names a template starts from
// a copy of the template's record. Copies are member by member: every
// picture, matrix, list and icon of a copy can change without touching the
// original. GUI thread only.

#include "gui/PlayerRating.h"
#include "utils/IconsByCode.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/Position.h"
#include "scl/ui/GraphicsText.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zavez::gui
{

// One layout (the other players' seats, or the own seat) of a template.
class CPlayerSeatGraphics
{
public:
    CPlayerSeatGraphics();
    CPlayerSeatGraphics(const CPlayerSeatGraphics& other);
    CPlayerSeatGraphics& operator=(const CPlayerSeatGraphics& other);
    ~CPlayerSeatGraphics();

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
    scl::CImage m_frameDefaultImage;
    scl::CImage m_frameHighlightedImage;

    // The seat texts' fonts.
    scl::CFont m_nickFont;
    scl::CFont m_moneyFont;
    scl::CFont m_stackInBlindsFont;
    scl::CFont m_actionFont;
    scl::CFont m_persistentActionFont;
    scl::CFont m_sittingOutFont;
    scl::CFont m_insuranceClaimFont;
    scl::CFont m_combinationOneFont;
    scl::CFont m_combinationTwoFont;
    scl::CFont m_combinationFourFont;
    scl::CFont m_winCombinationOneFont;
    scl::CFont m_winCombinationTwoFont;
    scl::CFont m_winCombinationFourFont;
    scl::CFont m_winChanceFont;
    scl::CFont m_rummyUnitsFont;
    scl::CFont m_sharePrizeTypeFont;
    scl::CFont m_bountyRewardFont;
    // The seconds text of both time bars of the layout.
    scl::CFont m_loadBarTimeFont;

    CPlayerRating m_rating;
    utils::CIconsByCode m_levelIcons;

    // Time bars: the pictures behind the bar and behind its seconds text,
    // and the frames of the turn bar and of the disconnected bar (one cell
    // for a plain bar; a round bar's second row is its warning frame).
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
    // The scene stacks the seat's time bar above the seat picture.
    bool m_timeBarTopOnSeat = true;
    bool m_nickCapitalize = false;
    bool m_actionCapitalize = false;
    bool m_sittingOutCapitalize = false;
    bool m_nickAdjustFont = false;
    // Normal layout only.
    bool m_emptySeatCapitalize = false;
    bool m_emptySeatAltCapitalize = false;
};

// One "player" element of the table skin.
class CPlayerSeatDesc
{
public:
    CPlayerSeatDesc();
    CPlayerSeatDesc(const CPlayerSeatDesc& other);
    CPlayerSeatDesc& operator=(const CPlayerSeatDesc& other);
    ~CPlayerSeatDesc();

    // The element's "id"; seats name their template by it.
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
    // The seat's backlight and the overlay drawn over it.
    scl::CImage m_coloredFrameImage;
    scl::CImage m_frameShadowImage;

    scl::CFont m_chatMsgPopupFont;
    bool m_chatMsgPopupAdjustFont = false;
    std::vector<scl::CImage> m_chatMsgPopupImages;
    bool m_statisticsReversed = false;

    CPlayerSeatGraphics m_graphics;
    CPlayerSeatGraphics m_ownGraphics;
};

// A picture, a font and a position of one Chinese poker points item.
struct CImageFontPosition
{
    scl::CImage image;
    scl::CFont font;
    scl::CPosition position{0, 0, 0, 0};
};

// How a Chinese poker seat shows its points, per layout.
class CChineseHandPointsInfo
{
public:
    // Positive hand, negative hand, positive bonus, negative bonus,
    // positive extra, negative extra.
    static constexpr size_t kHandPointsItems = 6;

    CChineseHandPointsInfo();
    CChineseHandPointsInfo(const CChineseHandPointsInfo& other);
    CChineseHandPointsInfo& operator=(const CChineseHandPointsInfo& other);
    ~CChineseHandPointsInfo();

    scl::CFont m_pointsFont;
    // Packed with red in the lowest byte: opaque green and opaque red.
    uint32_t m_positiveColor = 0xFF00FF00u;
    uint32_t m_negativeColor = 0xFF0000FFu;
    std::array<CImageFontPosition, kHandPointsItems> m_handPointsItems;
};

// The normal layout's points info, then the own one.
using CPlayerChineseSeatDesc = std::pair<CChineseHandPointsInfo, CChineseHandPointsInfo>;

// Templates by id; filled by lookup-or-insert (operator[]).
using PlayerSeatDescMap = std::unordered_map<int32_t, CPlayerSeatDesc>;
using PlayerChineseSeatDescMap = std::unordered_map<int32_t, CPlayerChineseSeatDesc>;

} // namespace Zavez::gui
