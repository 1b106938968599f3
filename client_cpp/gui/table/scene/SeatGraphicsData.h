#pragma once

// The layout of one screen seat of a table: where the seat, its cards,
// chips, avatar, info image, markers, bars and bubbles lie. Most places
// exist twice: as the seat looks when another player sits in it (m_other)
// and as it looks when the client's own player sits in it (m_own), since a
// table skin may give the own seat bigger cards or another chip place. The
// seats section of the table skin fills the records, the players section
// completes them, the table scene reads them.

#include "scl/base/ImageWithPoint.h"
#include "scl/base/Position.h"

#include <climits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Zavez::gui
{

class CTimeBar;

// Places of one view of a seat (the other players' or the own).
class CSeatViewData
{
public:
    CSeatViewData();

    scl::CPosition m_infoPos;
    scl::CPosition m_avatarBgPos;
    // The hidden hand; centred.
    scl::CPosition m_hiddenCardsPos;
    // The open hand; centred.
    scl::CPosition m_shownCardsPos;
    // The bet's chip stack; centred.
    scl::CPosition m_betChipsPos;
    // A second chip place, used by the own view only; centred.
    scl::CPosition m_subOwnChipsPos;
    // 0 text left of the chips, 1 below, 2 right.
    int m_betChipsTextPlacement = 1;
    // Centred. (INT_MIN, INT_MIN) from the skin: antes lie with the bet.
    scl::CPosition m_anteChipsPos;
    int m_anteChipsTextPlacement = 1;

    // Markers.
    scl::CPosition m_dealerButtonPos;
    scl::CPosition m_activeDealerButtonPos;
    scl::CPosition m_turnMarkPos;
    scl::CPosition m_winnerPopupPos;
    scl::CPosition m_levelImagePos;
    scl::CPosition m_runItTwicePos;
    scl::CPosition m_stackInBlindsBgPos;

    // Action balloon places by player action; written by the players section.
    std::unordered_map<int, scl::CPosition> m_actionPositions;
    scl::CPosition m_nickTextPos;
    scl::CPosition m_moneyTextPos;
    scl::CPosition m_sittingOutTextPos;
    scl::CPosition m_actionTextPos;
    scl::CPosition m_persistentActionTextPos;
    scl::CPosition m_ratingPos;
    scl::CPosition m_sharePrizePos;
    scl::CPosition m_sharePrizeTypePos;
    scl::CPosition m_proPlayerPos;
    scl::CPosition m_bountyPos;
    scl::CPosition m_bountyBgPos;
    scl::CPosition m_bountyRewardPos;

    // (INT_MIN, INT_MIN) until the players section gives them.
    scl::CPosition m_winAnimationStartPos;
    scl::CPosition m_winAnimationEndPos;

    // Chinese poker and the rest.
    scl::CPosition m_chineseGridPos;
    scl::CPosition m_chineseResultsPos;
    scl::CPosition m_chinesePointsTextPos;
    scl::CPosition m_handExtraPointsPos;
    // Front, middle, back.
    scl::CPosition m_handPointsPos[3];
    scl::CPosition m_handBonusPointsPos[3];
    scl::CPosition m_stackInBlindsTextPos;
    scl::CPosition m_insuranceShieldPos;
    scl::CPosition m_insuranceClaimTextPos;
    scl::CPosition m_winChanceBarPos;
    scl::CPosition m_winChanceTextPos;
    scl::CPosition m_emojiPos;

    // Per-seat bars made by the players section from the seat's template.
    std::shared_ptr<CTimeBar> m_timeBar;
    std::shared_ptr<CTimeBar> m_disconnectedTimeBar;

    // The avatar drawn at the top-left corner of the avatar place.
    scl::CImageWithPoint m_avatarImage;
    scl::CImageWithPoint m_flagImage;

    scl::CPosition m_combinationOneBarPos;
    scl::CPosition m_combinationOneTextPos;
    scl::CPosition m_combinationTwoBarPos;
    scl::CPosition m_combinationTwoTextPos;
    scl::CPosition m_combinationFourBarPos;
    scl::CPosition m_combinationFourTextPos;

    // Degrees.
    int m_upCardAngle = -90;
};

class CSeatGraphicsData : public scl::CPosition
{
public:
    CSeatGraphicsData();
    // The seat's own place, anchors left and top.
    CSeatGraphicsData(int x, int y, int width, int height);
    CSeatGraphicsData(const CSeatGraphicsData&) = default;
    CSeatGraphicsData& operator=(const CSeatGraphicsData&) = default;
    virtual ~CSeatGraphicsData();

    void setPosition(const scl::CPosition& position) { static_cast<scl::CPosition&>(*this) = position; }

    // The chat bubble place at the index, or (-1000, -1000, 0, 0) past the
    // places the skin gives.
    scl::CPosition chatTextPosition(size_t index) const;
    scl::CPosition chatImagePosition(size_t index) const;

    // The seat's "id" in the skin.
    int m_id = 0;
    // The seat's "playerId": the key of its player template.
    int m_playerTemplateId = 0;

    scl::CPosition m_emptySeatPos;
    scl::CPosition m_emptySeatAltPos;
    scl::CPosition m_rummyUnitsPos;
    scl::CPosition m_rummyUnitsTextPos;
    scl::CPosition m_emptySeatAvatarBgPos;
    scl::CPosition m_emptySeatAvatarBgAltPos;
    // Centred.
    scl::CPosition m_openFaceCardsPos;
    scl::CPosition m_discardCardsPos;
    scl::CPosition m_playerNotePos;

    // Chat bubbles 1, 2, 3 as far as the skin gives them.
    std::vector<scl::CPosition> m_chatTextPositions;
    std::vector<scl::CPosition> m_chatImagePositions;

    // The Chinese-poker row clearing buttons: front, middle, back.
    scl::CPosition m_clearRowButtonPos[3];

    CSeatViewData m_other;
    CSeatViewData m_own;

    // Degrees.
    int m_downCardAngle = 0;

    // Set and cleared by the table window from the seat-highlight and
    // seat-mark animation events.
    bool m_highlighted = false;
    bool m_marked = false;
};

} // namespace Zavez::gui
