// The client's own cards in the table layout model (selection, cards to
// show, dragging), card images and where cards lie on the table.

#include "gui/table/scene/TableGraphicsDataBase.h"

#include "gui/table/GameDataHelperBase.h"
#include "logic/BaseSeat.h"
#include "logic/ClientGameStateBase.h"
#include "logic/GameParameters.h"

#include <algorithm>

namespace Zavez::gui
{

namespace
{

// Halves rounding towards minus infinity, so that a board row of an odd
// width leans to the same side whatever the sign of the extent.
int floorHalf(int value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

} // namespace

const scl::CImage& CTableGraphicsDataBase::cardImage(int card) const
{
    if (card == -1)
        return m_cardBack;
    return m_ownCardsMatrix.imageAt(card >> 2, card & 3);
}

const scl::CImage& CTableGraphicsDataBase::hiddenCardImage() const
{
    if (m_divideHidden && m_useTableHiddenCard)
        return m_cardBack;
    return m_cardsMatrix.imageAt(m_cardsMatrix.cols() - 1, 0);
}

scl::CSize CTableGraphicsDataBase::boardCardSize() const
{
    if (!m_tableCardsMatrix.isEmpty())
        return scl::CSize(m_tableCardsMatrix.cellWidth(), m_tableCardsMatrix.cellHeight());
    return m_tableCardImages[0][0].size();
}

scl::CSize CTableGraphicsDataBase::handSize(size_t cards, size_t seat) const
{
    const int own = isOwnSeat(seat) ? 1 : 0;
    const scl::CImageMatrix& matrix = cardsMatrix(own != 0);
    const int gaps = static_cast<int>(cards) - 1;
    scl::CSize size(gaps * m_upCardSpace[own] + matrix.cellWidth(), matrix.cellHeight());
    if (m_upCardAngleBetween[own] == 0)
        size.height += gaps * m_upCardSpaceV[own];
    if (!m_drawFullHeight)
        size.height /= 2;
    return size;
}

scl::CPosition CTableGraphicsDataBase::ownCardRect(size_t cardIndex, size_t seat) const
{
    const std::vector<int32_t>& cards = state().seats.at(seat).cards.cards();
    if (cardIndex >= cards.size())
        return scl::CPosition();
    const bool own = isOwnSeat(seat);
    const int ownIndex = own ? 1 : 0;
    const scl::CImageMatrix& matrix = cardsMatrix(own);
    const CSeatViewData& view = own ? seatLayout(seat).m_own : seatLayout(seat).m_other;

    scl::CPosition box = view.m_shownCardsPos;
    box.size() = handSize(cards.size(), seat);
    const int i = static_cast<int>(cardIndex);
    scl::CPosition rect(box.left() + m_upCardSpace[ownIndex] * i, box.top() + m_upCardSpaceV[ownIndex] * i,
                        matrix.cellWidth(), box.height);
    if (isCardSelected(cards[cardIndex]))
    {
        rect.y -= m_selectedCardsLedge;
        rect.height = std::min(rect.height, matrix.cellHeight());
    }
    return rect;
}

bool CTableGraphicsDataBase::toggleCardSelectionAt(const scl::CPoint& point, size_t limit)
{
    const CClientGameStateBase& shown = state();
    const size_t client = static_cast<size_t>(shown.clientIdx);
    const CBaseSeat& seat = shown.seats.at(client);
    const std::vector<int32_t>& cards = seat.cards.cards();
    if ((seat.flags & CBaseSeat::fInHand) == 0 || cards.empty())
        return false;
    // The card drawn last lies on top.
    for (size_t i = cards.size(); i-- > 0;)
    {
        if (!ownCardRect(i, client).contains(point))
            continue;
        const int card = cards[i];
        if (unselectCard(card))
            return true;
        if (m_selectedCards.size() >= limit)
            return false;
        selectCard(card);
        return true;
    }
    return false;
}

scl::CPoint CTableGraphicsDataBase::seatCardPoint(size_t seat, size_t n) const
{
    const scl::CImage& hidden = hiddenCardImage();
    const bool own = isOwnSeat(seat);
    const std::vector<int32_t>& cards = state().seats.at(seat).cards.cards();
    const CSeatGraphicsData& layout = seatLayout(seat);
    scl::CPosition box = own ? layout.m_own.m_hiddenCardsPos : layout.m_other.m_hiddenCardsPos;

    if (CGameParameters::isChineseGame(gameType()) || m_studCardsAtShownPos || cards.empty())
        box.size() = hidden.size();
    else
    {
        int width = 0;
        for (int32_t card : cards)
        {
            if (card == -1)
                width += m_downCardSpace;
            else if (!m_divideHidden)
                width += m_upCardSpace[own ? 1 : 0];
        }
        int height = 0;
        if (cards.back() == -1)
        {
            width += hidden.width();
            height = hidden.height();
        }
        else if (m_divideHidden)
        {
            const scl::CSize board = boardCardSize();
            width += board.width;
            height = board.height;
        }
        box.width = width;
        box.height = height;
    }

    const int step = m_downCardSpace > 0 ? m_downCardSpace : (m_tableCardSpace > 0 ? m_tableCardSpace : 8);
    return scl::CPoint(box.left() + static_cast<int>(n) * step, box.top());
}

scl::CPoint CTableGraphicsDataBase::boardCardPoint(size_t n, bool secondBoard) const
{
    const int width = boardCardSize().width;
    const int gap = m_tableCardSpace;
    const int slotCount = static_cast<int>(m_dataHelper.m_gameParameters.m_boardCards);
    int x = m_boardCardsPoint.x - floorHalf(width * slotCount + gap * (slotCount - 1));
    const size_t dealt = state().desk.boardCards(secondBoard ? 1 : 0).size();
    x += static_cast<int>(n + dealt) * (width + gap);
    return scl::CPoint(x, m_boardCardsPoint.y);
}

} // namespace Zavez::gui
