#pragma once

// The layout model of the poker table windows (the playing window, the hand
// replay, the live table preview): the common model plus the Chinese-poker
// hand arrangement of the client's cards, the Chinese result images, fonts
// and templates, the insurance texts and the winning-card test.

#include "gui/table/scene/TableGraphicsDataBase.h"

#include <unordered_map>
#include <vector>

namespace Zavez::gui
{

class CTableGraphicsData : public CTableGraphicsDataBase
{
public:
    CTableGraphicsData(CGameDataHelperBase& dataHelper, bool isReplay);
    ~CTableGraphicsData() override;

    void copyStateFrom(const CTableGraphicsDataBase& previous) override;

    void setChineseLeavedCardsMode(int mode) { m_chineseLeavedCardsMode = mode; }
    void setSeatScoreText(size_t seat, const hol::base::CStringUtf8& text);
    void setSeatScoreColor(size_t seat, uint32_t color);
    // Written only while its place has a width and a height of at least 0.
    void setTableInsuranceText(const hol::base::CStringUtf8& text);

    // The Chinese template of the key, else the first one; there must be one.
    const CPlayerChineseSeatDesc& playerChineseSeatDesc(int key) const;

    // The card belongs to a combination the table's helper holds for the
    // seat (255: for any seat): the high one of the first run, of the second
    // run when the table runs it twice, and the low ones of high-low games.
    bool isWinningCard(int card, size_t seat) const;

    int m_chineseLeavedCardsMode = 0;
    scl::CPosition m_undistributedCardsArea;
    scl::CPosition m_discardCardsArea;
    int m_undistributedCardsMaxWidth = 0;
    scl::CFont m_chineseCombinationFont;
    scl::CFont m_chineseP2PResultFont;
    scl::CFont m_chineseWonResultFont;
    scl::CFont m_chineseLostResultFont;
    scl::CPosition m_leavedCardsPosition;
    scl::CPosition m_leavedCardsBackgroundPosition;
    scl::CImageWithPoint m_leavedCardsBackground;
    scl::CImageWithPoint m_leavedCardsSuitBackground;
    scl::CImageMatrix m_leavedCardsMatrix;
    scl::CImageMatrix m_leavedCardsBackgroundMatrix;
    // Front, middle, back.
    std::vector<int> m_hands[3];
    std::vector<int> m_undistributedCards;
    std::vector<int> m_dealtCards;
    std::vector<int> m_seenCards;
    int m_seenCardsGameId = 0;
    bool m_keepDealSlots = false;
    scl::CImage m_opponentGridImage;
    scl::CImage m_gridImage;
    scl::CImage m_gridInactiveImage;
    scl::CImage m_opponentGrid27Image;
    scl::CImage m_grid27Image;
    scl::CImage m_gridInactive27Image;
    scl::CImage m_combinationImage;
    scl::CImage m_ownCombinationImage;
    // One, two and three opponents.
    scl::CImage m_chineseResultsImages[3];
    scl::CSize m_chineseResultsMargin;
    scl::CImageWithPoint m_insuranceBackground;
    scl::CGraphicsText m_insuranceLabelText;
    scl::CGraphicsText m_insuranceValueText;
    scl::CGraphicsText m_tableInsuranceText;
    std::unordered_map<int, CPlayerChineseSeatDesc> m_playerChineseSeats;
};

} // namespace Zavez::gui
