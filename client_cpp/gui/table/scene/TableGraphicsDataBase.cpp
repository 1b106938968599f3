#include "gui/table/scene/TableGraphicsDataBase.h"

#include "gui/TimeBar.h"
#include "gui/base/SkinLS.h"
#include "gui/table/GameDataHelperBase.h"
#include "logic/ClientGameStateBase.h"
#include "logic/GameParameters.h"
#include "wire/TableInfoPermanent.h"

#include <cstring>
#include <stdexcept>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

// Rummy and Chinese-poker tables move seats by their own rules: a changed
// rotation is never animated there.
bool seatShiftNotAnimated(int gameType)
{
    return gameType != 0 && std::strchr("AFILMNUVW", gameType) != nullptr;
}

template <class T> T& seatEntry(std::vector<T>& list, size_t seat)
{
    return list.at(seat);
}

} // namespace

CTableGraphicsDataBase::CTableGraphicsDataBase(CGameDataHelperBase& dataHelper, bool isReplay)
    : m_dataHelper(dataHelper), m_isReplay(isReplay),
      m_allInTextKey("dlg.table.tablegraphics.player.allintext"),
      m_noCashTextKey("dlg.table.tablegraphics.player.nocashtext"),
      m_tableCardImages(4, std::vector<scl::CImage>(13))
{
    const size_t n = static_cast<size_t>(maxPlayers());
    m_winnerSeats.assign(n, false);
    m_animateSeatShift = !seatShiftNotAnimated(gameType()) &&
                         (m_dataHelper.m_tableInfo.flags & CTableInfoPermanent::kFastFold) == 0;
    m_infoBalloons.max_load_factor(1.0f);
    m_playerSeats.max_load_factor(1.0f);

    m_seatNameTexts.resize(n);
    m_seatCombinationTexts.resize(n);
    m_seatStackTexts.resize(n);
    m_seatScoreTexts.resize(n);
    m_seatStateTexts.resize(n);
    m_seatActionTexts.resize(n);
    m_seatStatusTexts.resize(n);
    m_seatStackInBlindsTexts.resize(n);
    m_seatBountyTexts.resize(n);
    m_seatChatTexts.resize(n);
    m_seatEmojiImages.resize(n);
    m_seatBacklightImages.resize(n);
    m_seatBacklightColors.assign(n, 0);
    m_seats.resize(n);
}

CTableGraphicsDataBase::~CTableGraphicsDataBase()
{
    deleteChipsImages();
}

int CTableGraphicsDataBase::gameType() const
{
    return m_dataHelper.m_gameParameters.m_gameType;
}

int CTableGraphicsDataBase::maxPlayers() const
{
    return static_cast<int>(m_dataHelper.m_tableInfo.seats);
}

const CClientGameStateBase& CTableGraphicsDataBase::state() const
{
    const CGameDataHelperBase::StatePtr& shown = m_dataHelper.gameState();
    if (!shown)
        throw std::out_of_range("the table has no game state");
    return *shown;
}

const CSeatGraphicsData& CTableGraphicsDataBase::seatLayout(size_t seat) const
{
    // The mapping wraps once: a seat past the table would land on another
    // seat's layout.
    if (seat >= m_seats.size())
        throw std::out_of_range("no such seat");
    return m_seats.at(static_cast<size_t>(mapSeatIndex(static_cast<int>(seat))));
}

CSeatGraphicsData& CTableGraphicsDataBase::seatLayout(size_t seat)
{
    const CTableGraphicsDataBase& self = *this;
    return const_cast<CSeatGraphicsData&>(self.seatLayout(seat));
}

bool CTableGraphicsDataBase::isOwnSeat(size_t seat) const
{
    return state().clientIdx == seat;
}

// ---- the overridable part

void CTableGraphicsDataBase::copyStateFrom(const CTableGraphicsDataBase& previous)
{
    m_seatsShift = previous.m_seatsShift;
    if (&previous != this)
        m_selectedCards = previous.m_selectedCards;
}

bool CTableGraphicsDataBase::hasSelectedCards() const
{
    return !m_selectedCards.empty();
}

size_t CTableGraphicsDataBase::selectedCardsCount() const
{
    return m_selectedCards.size();
}

void CTableGraphicsDataBase::clearSelectedCards()
{
    m_selectedCards.clear();
}

void CTableGraphicsDataBase::cancelCardDrag()
{
    m_draggedCard = -1;
}

void CTableGraphicsDataBase::dropDraggedCard(const scl::CPoint&) {}

void CTableGraphicsDataBase::sortCards() {}

void CTableGraphicsDataBase::recreatePotsChips(bool) {}

void CTableGraphicsDataBase::startCardDrag(int card, const scl::CPoint& grabOffset)
{
    m_draggedCard = card;
    m_dragPoint = grabOffset;
    clearSelectedCards();
}

// ---- flags and texts

void CTableGraphicsDataBase::setCombinationTextsShown(bool shown)
{
    if (!shown)
    {
        m_winnerSeats.assign(m_winnerSeats.size(), false);
        m_combinationTextKind = 0;
    }
    m_combinationTextsShown = shown;
}

void CTableGraphicsDataBase::setWinnerSeat(size_t seat, bool winner)
{
    m_winnerSeats.at(seat) = winner;
}

void CTableGraphicsDataBase::setSeatNameText(size_t seat, const CStringUtf8& text)
{
    seatEntry(m_seatNameTexts, seat) = text;
}

void CTableGraphicsDataBase::setSeatCombinationText(size_t seat, const CStringUtf8& text)
{
    seatEntry(m_seatCombinationTexts, seat) = text;
}

void CTableGraphicsDataBase::setSeatStackText(size_t seat, const CStringUtf8& text)
{
    seatEntry(m_seatStackTexts, seat).text = text;
}

void CTableGraphicsDataBase::setSeatStackColor(size_t seat, uint32_t color)
{
    seatEntry(m_seatStackTexts, seat).color = color;
}

void CTableGraphicsDataBase::setSeatStateText(size_t seat, int kind, const CStringUtf8& text)
{
    SKindText& entry = seatEntry(m_seatStateTexts, seat);
    CStringUtf8& status = seatEntry(m_seatStatusTexts, seat);
    entry.kind = kind;
    entry.text = text;
    if (!text.isEmpty())
        status.clear();
}

void CTableGraphicsDataBase::setSeatActionText(size_t seat, int kind, const CStringUtf8& text)
{
    SKindText& entry = seatEntry(m_seatActionTexts, seat);
    entry.kind = kind;
    entry.text = text;
}

CTableGraphicsDataBase::SKindText CTableGraphicsDataBase::seatActionText(size_t seat) const
{
    return m_seatActionTexts.at(seat);
}

void CTableGraphicsDataBase::setSeatStatusText(size_t seat, const CStringUtf8& text)
{
    seatEntry(m_seatStatusTexts, seat) = text;
}

bool CTableGraphicsDataBase::hasSeatStatusText(size_t seat) const
{
    return !m_seatStatusTexts.at(seat).isEmpty();
}

void CTableGraphicsDataBase::setSeatStackInBlindsText(size_t seat, const CStringUtf8& text)
{
    seatEntry(m_seatStackInBlindsTexts, seat).text = text;
}

void CTableGraphicsDataBase::setSeatStackInBlindsColor(size_t seat, uint32_t color)
{
    seatEntry(m_seatStackInBlindsTexts, seat).color = color;
}

void CTableGraphicsDataBase::setSeatBountyText(size_t seat, const CStringUtf8& text)
{
    seatEntry(m_seatBountyTexts, seat) = text;
}

void CTableGraphicsDataBase::setSeatChatText(size_t screenSeat, const CStringUtf8& text)
{
    seatEntry(m_seatChatTexts, screenSeat) = text;
}

void CTableGraphicsDataBase::setSeatEmojiImage(size_t seat, const scl::CImage& image)
{
    seatEntry(m_seatEmojiImages, seat) = image;
}

void CTableGraphicsDataBase::setTableText(scl::CGraphicsText& target, const CStringUtf8& text)
{
    // The skin loader gives a text the skin lacks the size -1 by -1: such a
    // text stays empty.
    const scl::CPosition& position = target.position();
    if (position.width >= 0 && position.height >= 0)
        target.setText(text);
}

void CTableGraphicsDataBase::setTableInfoText(const CStringUtf8& text)
{
    setTableText(m_tableInfoText, text);
}

void CTableGraphicsDataBase::setTableInfoTournamentText(const CStringUtf8& text)
{
    setTableText(m_tableInfoTournamentText, text);
}

void CTableGraphicsDataBase::setGameTypeText(const CStringUtf8& text)
{
    setTableText(m_gameTypeText, text);
    setTableText(m_gameTypeTournamentText, text);
}

void CTableGraphicsDataBase::setTableNameText(const CStringUtf8& text)
{
    setTableText(m_tableNameText, text);
}

void CTableGraphicsDataBase::setClubNameText(const CStringUtf8& text)
{
    setTableText(m_clubNameText, text);
}

void CTableGraphicsDataBase::setStakesText(const CStringUtf8& text)
{
    setTableText(m_stakesText, text);
}

void CTableGraphicsDataBase::setPlacePlayerText(const CStringUtf8& text)
{
    setTableText(m_placePlayerText, text);
}

void CTableGraphicsDataBase::setPlayersAndPrizesText(const CStringUtf8& text)
{
    setTableText(m_playersAndPrizesText, text);
}

void CTableGraphicsDataBase::setRestrictionText(const CStringUtf8& text)
{
    setTableText(m_restrictionText, text);
}

void CTableGraphicsDataBase::setPotAmount(int64_t amount)
{
    m_potValueText.setText(CGameDataHelperBase::formatTableFunds(amount, m_dataHelper.m_tableInfo,
                                                                 m_dataHelper.bigBlind(), true));
}

void CTableGraphicsDataBase::addPotPosition(const scl::CPosition& position, int textPlacement)
{
    m_potPositions.push_back(position);
    m_potTextPlacements.push_back(textPlacement);
}

CStringUtf8 CTableGraphicsDataBase::allInText(const CSkinLS& strings) const
{
    return strings.getString(m_allInTextKey);
}

CStringUtf8 CTableGraphicsDataBase::noCashText(const CSkinLS& strings) const
{
    return strings.getString(m_noCashTextKey);
}

bool CTableGraphicsDataBase::isMarkCombinationShown() const
{
    if (!m_markCombination)
        return false;
    const CGameDataHelperBase::StatePtr& shown = m_dataHelper.gameState();
    if (!shown)
        return false;
    // Combinations are marked once the hand is decided: never while it is
    // dealt, nor in the states past the showdown.
    if (shown->tableState == 1 || shown->tableState > 3)
        return false;
    const int type = gameType();
    if (CGameParameters::isStudGame(type) || CGameParameters::isDrawGame(type))
        return true;
    return !shown->desk.boardCards(0).empty();
}

// ---- chip stacks

void CTableGraphicsDataBase::deleteChipsImages()
{
    m_rakeChips.reset();
    m_potsChips.clear();
    m_betsChips.clear();
    m_anteChips.clear();
}

} // namespace Zavez::gui
