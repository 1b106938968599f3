#pragma once

// The layout model of a table: where and how everything on a table is
// drawn (backgrounds, seats, the cards of every hand and of the board, chip
// stacks, the table's and each seat's texts) and the transient state of the
// client's own cards (selected, to show, dragged). One model belongs to one
// table window, which builds a new one on every skin load and lets it take
// over the old one's state; the table skin loader fills it, the window
// writes its texts and flags, the table scene draws from it. Coordinates
// are pixels of the table picture (the base image), origin top left.
//
// Per-seat lists hold one element per seat of the table and are indexed by
// the server seat, except m_seats and m_seatChatTexts, indexed by the
// screen seat. Per-seat operations raise std::out_of_range for an index
// outside the list. GUI thread only; nothing locks.

#include "gui/table/scene/PlayerSeatDesc.h"
#include "gui/table/scene/SeatGraphicsData.h"

#include "hol/base/StringUtf8.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/base/Position.h"
#include "scl/ui/GraphicsText.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Zavez
{
class CClientGameStateBase;
}

namespace Zavez::gui
{

class CChipGraphicsData;
class CGameDataHelperBase;
class CSkinLS;
class CTimeBar;

// Chip stacks are owned one by one. The code that makes a stack gives the
// function that frees it, so that the model's lists and destructor need no
// chip declarations.
struct CChipStackDeleter
{
    void (*free)(CChipGraphicsData*) = nullptr;
    void operator()(CChipGraphicsData* chips) const { free(chips); }
};
using ChipStackPtr = std::unique_ptr<CChipGraphicsData, CChipStackDeleter>;

class CTableGraphicsDataBase : public scl::CImage
{
public:
    // A text with its colour word (0xAABBGGRR).
    struct STextWithColor
    {
        hol::base::CStringUtf8 text;
        uint32_t color = 0;
    };
    // A text with its kind (a player action or a state line kind).
    struct SKindText
    {
        int kind = 0;
        hol::base::CStringUtf8 text;
    };

    CTableGraphicsDataBase(CGameDataHelperBase& dataHelper, bool isReplay);
    ~CTableGraphicsDataBase() override;
    CTableGraphicsDataBase(const CTableGraphicsDataBase&) = delete;
    CTableGraphicsDataBase& operator=(const CTableGraphicsDataBase&) = delete;

    // ---- the overridable part
    // The seat rotation and (not from this model itself) the selection; the
    // cards to show stay behind.
    virtual void copyStateFrom(const CTableGraphicsDataBase& previous);
    virtual bool hasSelectedCards() const;
    virtual size_t selectedCardsCount() const;
    virtual void clearSelectedCards();
    // Toggles the own card under the point (the card drawn on top wins);
    // false when no card is there, or when the selection already holds
    // `limit` cards and the card is not selected.
    virtual bool toggleCardSelectionAt(const scl::CPoint& point, size_t limit);
    virtual void cancelCardDrag();
    virtual void dropDraggedCard(const scl::CPoint& point);
    virtual void sortCards();
    // The card back for -1, else the own card face of the code.
    virtual const scl::CImage& cardImage(int card) const;
    virtual void recreatePotsChips(bool force);

    // ---- accessors
    CGameDataHelperBase& dataHelper() const { return m_dataHelper; }
    const std::set<int>& selectedCards() const { return m_selectedCards; }
    const scl::CImage& cardBackImage() const { return m_cardBack; }
    const scl::CImageMatrix& cardsMatrix(bool own) const { return own ? m_ownCardsMatrix : m_cardsMatrix; }
    int seatCount() const { return static_cast<int>(m_winnerSeats.size()); }

    // ---- flags
    void setShowChipsText(bool show) { m_showChipsText = show; }
    void setCombinationTextKind(int kind) { m_combinationTextKind = kind; }
    void setDivideHidden(bool divide) { m_divideHidden = divide; }
    void setStudCardsAtShownPos(bool atShownPos) { m_studCardsAtShownPos = atShownPos; }
    void setColoredFrameColor(uint32_t color) { m_coloredFrameColor = color; }
    // Turning it off clears the winner marks and the combination text kind.
    void setCombinationTextsShown(bool shown);
    void setWinnerSeat(size_t seat, bool winner);

    // ---- per-seat texts (server seat, except the chat text)
    void setSeatNameText(size_t seat, const hol::base::CStringUtf8& text);
    void setSeatCombinationText(size_t seat, const hol::base::CStringUtf8& text);
    void setSeatStackText(size_t seat, const hol::base::CStringUtf8& text);
    void setSeatStackColor(size_t seat, uint32_t color);
    // A non-empty text also empties the seat's status text.
    void setSeatStateText(size_t seat, int kind, const hol::base::CStringUtf8& text);
    void setSeatActionText(size_t seat, int kind, const hol::base::CStringUtf8& text);
    SKindText seatActionText(size_t seat) const;
    void setSeatStatusText(size_t seat, const hol::base::CStringUtf8& text);
    bool hasSeatStatusText(size_t seat) const;
    void setSeatStackInBlindsText(size_t seat, const hol::base::CStringUtf8& text);
    void setSeatStackInBlindsColor(size_t seat, uint32_t color);
    void setSeatBountyText(size_t seat, const hol::base::CStringUtf8& text);
    // Screen seat.
    void setSeatChatText(size_t screenSeat, const hol::base::CStringUtf8& text);
    void setSeatEmojiImage(size_t seat, const scl::CImage& image);

    // ---- table texts: written only while the text's place has a width and
    // a height of at least 0 (a text the skin lacks has -1 by -1)
    void setTableInfoText(const hol::base::CStringUtf8& text);
    void setTableInfoTournamentText(const hol::base::CStringUtf8& text);
    // Both game type texts.
    void setGameTypeText(const hol::base::CStringUtf8& text);
    void setTableNameText(const hol::base::CStringUtf8& text);
    void setClubNameText(const hol::base::CStringUtf8& text);
    void setStakesText(const hol::base::CStringUtf8& text);
    void setPlacePlayerText(const hol::base::CStringUtf8& text);
    void setPlayersAndPrizesText(const hol::base::CStringUtf8& text);
    void setRestrictionText(const hol::base::CStringUtf8& text);
    void setDealerChatText(const hol::base::CStringUtf8& text) { m_dealerChatText = text; }
    // Always written: the amount as the table shows amounts.
    void setPotAmount(int64_t amount);
    void addPotPosition(const scl::CPosition& position, int textPlacement);

    hol::base::CStringUtf8 allInText(const CSkinLS& strings) const;
    hol::base::CStringUtf8 noCashText(const CSkinLS& strings) const;
    // The skin asks for marked combinations and the shown state has them.
    bool isMarkCombinationShown() const;

    // ---- seat mapping, templates and marks
    // Server seat to screen seat and back, by the seat rotation wrapped once.
    // 255 (no seat) passes through.
    int mapSeatIndex(int seat) const;
    int unmapSeatIndex(int screenSeat) const;
    // The template of the key, else the first one; there must be one.
    const CPlayerSeatDesc& playerSeatDesc(int key) const;
    bool isTurnMarkShown(const CClientGameStateBase& state, size_t seat) const;
    bool isSeatActing(const CClientGameStateBase& state, size_t seat) const;
    bool isSeatMarked(const CClientGameStateBase& state, size_t seat) const;
    // Tints the seat template's backlight with the colour; 0 restores the
    // plain backlight.
    void setSeatBacklight(size_t seat, uint32_t color);
    void clearSeatAvatarImages(size_t seat);

    // ---- own cards
    void selectCard(int card) { m_selectedCards.insert(card); }
    bool isCardSelected(int card) const { return m_selectedCards.count(card) != 0; }
    bool unselectCard(int card) { return m_selectedCards.erase(card) != 0; }
    bool isShownCard(int card) const { return m_shownCards.count(card) != 0; }
    void clearShownCards() { m_shownCards.clear(); }
    size_t shownCardsCount() const { return m_shownCards.size(); }
    // Begins a drag: the selection empties.
    void startCardDrag(int card, const scl::CPoint& grabOffset);

    // ---- card geometry and images
    // Where card i of the seat's open hand is drawn and clicked; empty past
    // the hand.
    scl::CPosition ownCardRect(size_t cardIndex, size_t seat) const;
    scl::CSize handSize(size_t cards, size_t seat) const;
    // Top-left of card n of the seat's face-down hand.
    scl::CPoint seatCardPoint(size_t seat, size_t n) const;
    // Top-left of board slot n, after the cards already on that board.
    scl::CPoint boardCardPoint(size_t n, bool secondBoard) const;
    const scl::CImage& hiddenCardImage() const;
    scl::CSize boardCardSize() const;

    // ---- chip stacks
    void deleteChipsImages();

    // ---- state and identity
    CGameDataHelperBase& m_dataHelper;
    bool m_isReplay;
    bool m_showChipsText = true;
    bool m_combinationTextsShown = false;
    int m_combinationTextKind = 0;
    std::vector<bool> m_winnerSeats;
    int m_seatsShift = 0;
    bool m_animateSeatShift = true;
    int m_clientSeatPosition = -1;
    bool m_ownTurnMarkShown = true;
    bool m_turnTimerRunning = false;
    bool m_animateWithAmounts = true;
    bool m_useMultiPot = false;
    bool m_hideLeavedCardsOnFourSeats = true;
    bool m_cardDragEnabled = false;

    // ---- card layout; [0] other players' seats, [1] the own seat
    bool m_markCombination = false;
    uint8_t m_combinationAlpha = 95;
    bool m_divideHidden = true;
    bool m_useTableHiddenCard = true;
    bool m_studCardsAtShownPos = false;
    bool m_topOnSeat = false;
    bool m_shownTopOnSeat = false;
    int m_tableCardSpace = 3;
    int m_tableCardSpaceV = 3;
    int m_downCardSpace = 8;
    int m_downCardSpaceV = 0;
    int m_downCardAngleBetween = 0;
    int m_cardsLedge = 10;
    int m_selectedCardsLedge = 10;
    int m_winningCombinationCardsLedge = 0;
    bool m_drawFullHeight = false;
    int m_upCardSpace[2] = {23, 23};
    int m_upCardSpaceV[2] = {0, 0};
    int m_upCardAngleBetween[2] = {0, 0};
    int m_upCardsMaxForRotation[2] = {INT_MAX, INT_MAX};
    int m_cardsAngleAlignment[2] = {1, 1};

    // ---- own-card interaction
    int m_draggedCard = -1;
    // The pointer's offset inside the dragged card.
    scl::CPoint m_dragPoint;

    // ---- table anchors
    scl::CPoint m_widowPoint;
    // Centre x and top y of the board row, before anchors.
    scl::CPoint m_boardCardsPoint;
    scl::CPosition m_rakePosition;
    int m_rakeTextPlacement = 1;
    std::vector<scl::CPosition> m_potPositions;
    std::vector<int> m_potTextPlacements;

    // ---- table images
    scl::CImageWithPoint m_tableBackground;
    scl::CImageWithPoint m_felt;
    scl::CImageWithPoint m_chairs;
    scl::CImageWithPoint m_tableImage;
    scl::CImageWithPoint m_tableLogo;
    scl::CImageWithPoint m_logImage;
    scl::CImageWithPoint m_rakeInfoImage;
    scl::CImageWithPoint m_jackpotLogo;
    scl::CImageWithPoint m_tableInfoImage;
    scl::CImageWithPoint m_potBackground;
    scl::CImageWithPoint m_congratulationImage;
    scl::CGraphicsText m_congratulationText;
    scl::CImageWithPoint m_congratulationPotImage;
    scl::CGraphicsText m_congratulationPotText;
    scl::CImageWithPoint m_sharePrizeBackground;
    scl::CImageWithPoint m_widowImage;
    std::vector<scl::CImageWithPoint> m_coloredFrames;

    // ---- colours, stack texts and opacities
    uint32_t m_coloredFrameColor = 0;
    uint32_t m_allInTextColor = 0xff0000c3u;
    hol::base::CStringUtf8 m_allInTextKey;
    uint32_t m_noCashTextColor = 0xff0000c3u;
    hol::base::CStringUtf8 m_noCashTextKey;
    // folded, folded-avatar, sitting-out, sitting-out-avatar,
    // sitting-out-avatar-shadow, action-avatar-shadow, disconnected,
    // disconnected-avatar, empty-tournament.
    double m_opacities[9] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

    // ---- card images: faces by column rank (code >> 2), row suit
    // (code & 3); the first cell of the last column is a face-down card
    std::vector<std::vector<scl::CImage>> m_tableCardImages;
    scl::CImage m_cardBack;
    scl::CImageMatrix m_tableCardsMatrix;
    scl::CImage m_undistributedCardSelector;
    scl::CImageMatrix m_cardsMatrix;
    scl::CImageMatrix m_ownCardsMatrix;
    scl::CImage m_dealerButton;
    // Balloon by player action; 0 the single balloon.
    std::unordered_map<int, scl::CImage> m_infoBalloons;
    // The common turn time bar.
    std::shared_ptr<CTimeBar> m_timeBar;

    // ---- per-seat texts and images
    std::vector<hol::base::CStringUtf8> m_seatNameTexts;
    std::vector<hol::base::CStringUtf8> m_seatCombinationTexts;
    std::vector<STextWithColor> m_seatStackTexts;
    std::vector<STextWithColor> m_seatScoreTexts;
    std::vector<SKindText> m_seatStateTexts;
    std::vector<SKindText> m_seatActionTexts;
    std::vector<hol::base::CStringUtf8> m_seatStatusTexts;
    std::vector<STextWithColor> m_seatStackInBlindsTexts;
    std::vector<hol::base::CStringUtf8> m_seatBountyTexts;
    // Screen seat.
    std::vector<hol::base::CStringUtf8> m_seatChatTexts;
    std::vector<scl::CImage> m_seatEmojiImages;

    // ---- table texts
    scl::CGraphicsText m_tableInfoText;
    scl::CGraphicsText m_tableInfoTournamentText;
    scl::CGraphicsText m_potLabelText;
    scl::CGraphicsText m_potValueText;
    scl::CGraphicsText m_rakeLabelText;
    scl::CGraphicsText m_rakeValueText;
    scl::CGraphicsText m_tableMessageText;
    scl::CGraphicsText m_gameTypeText;
    scl::CGraphicsText m_gameTypeTournamentText;
    scl::CGraphicsText m_tableNameText;
    scl::CGraphicsText m_clubNameText;
    scl::CGraphicsText m_stakesText;
    scl::CGraphicsText m_placePlayerText;
    scl::CGraphicsText m_playersAndPrizesText;
    scl::CGraphicsText m_restrictionText;

    // ---- seats, own cards
    std::vector<scl::CImage> m_seatBacklightImages;
    std::vector<uint32_t> m_seatBacklightColors;
    // Screen seat.
    std::vector<CSeatGraphicsData> m_seats;
    std::set<int> m_selectedCards;
    std::set<int> m_shownCards;
    // Unplaced Chinese cards: 0 as dealt, 1 by suit, 2 by value.
    int m_cardsSortMode = 0;

    // ---- chip stacks
    std::vector<ChipStackPtr> m_potsChips;
    ChipStackPtr m_rakeChips;
    std::vector<ChipStackPtr> m_betsChips;
    std::vector<ChipStackPtr> m_anteChips;

    // ---- popups and templates
    hol::base::CStringUtf8 m_dealerChatText;
    scl::CFont m_dealerChatFont;
    std::vector<scl::CImageWithPoint> m_dealerChatImages;
    std::vector<scl::CPosition> m_dealerChatTextPositions;
    scl::CImageWithPoint m_winnerPopup;
    scl::CFont m_winnerPopupFont;
    std::unordered_map<int, CPlayerSeatDesc> m_playerSeats;

protected:
    // The shown game state; std::out_of_range for a seat it lacks.
    const CClientGameStateBase& state() const;
    const CSeatGraphicsData& seatLayout(size_t seat) const;
    CSeatGraphicsData& seatLayout(size_t seat);
    // The seat's view: m_own for the client's seat, else m_other.
    bool isOwnSeat(size_t seat) const;
    int gameType() const;
    int maxPlayers() const;

private:
    static void setTableText(scl::CGraphicsText& target, const hol::base::CStringUtf8& text);
    int wrapSeatIndex(int index) const;
    bool actingTurnMark(const CClientGameStateBase& state, size_t seat) const;
};

} // namespace Zavez::gui
