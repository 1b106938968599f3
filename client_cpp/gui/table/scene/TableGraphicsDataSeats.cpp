// Seat mapping, player templates, turn and seat marks and the avatar
// backlight of the table layout model.

#include "gui/table/scene/TableGraphicsDataBase.h"

#include "gui/table/GameDataHelperBase.h"
#include "logic/BaseSeat.h"
#include "logic/ClientGameStateBase.h"
#include "scl/base/Assert.h"

#include <QPainter>
#include <QPixmap>
#include <QRgba64>

namespace Zavez::gui
{

namespace
{

// The seat index every list of the data model uses for "no seat".
constexpr int kNoSeat = 255;

bool inHandNotFolded(const CBaseSeat& seat)
{
    return (seat.flags & CBaseSeat::fInHand) != 0 && (seat.flags & CBaseSeat::fFolded) == 0;
}

// At a Chinese-poker table ('N') every seat arranges its hand at once while
// the hand is dealt: each seat in the hand that has not finished acts.
bool actsInChineseArrangement(int gameType, const CClientGameStateBase& state, const CBaseSeat& seat)
{
    return gameType == 'N' && state.tableState == 1 && inHandNotFolded(seat) &&
           (seat.flags & CBaseSeat::fY) == 0;
}

} // namespace

int CTableGraphicsDataBase::wrapSeatIndex(int index) const
{
    const int n = maxPlayers();
    if (index < 0)
        index += n;
    else if (index >= n)
        index -= n;
    if (!(index >= 0 && index < n))
        scl::assertionFailed("( idx >= 0 ) && ( idx < (int)m_dataHelper.tableInfo().maxPlayers )", __func__,
                             __FILE__, __LINE__);
    return index;
}

int CTableGraphicsDataBase::mapSeatIndex(int seat) const
{
    if (seat == kNoSeat)
        return seat;
    return wrapSeatIndex(seat + m_seatsShift);
}

int CTableGraphicsDataBase::unmapSeatIndex(int screenSeat) const
{
    if (screenSeat == kNoSeat)
        return screenSeat;
    return wrapSeatIndex(screenSeat - m_seatsShift);
}

const CPlayerSeatDesc& CTableGraphicsDataBase::playerSeatDesc(int key) const
{
    SCL_ASSERT(!m_playerSeats.empty());
    const auto found = m_playerSeats.find(key);
    if (found != m_playerSeats.end())
        return found->second;
    return m_playerSeats.begin()->second;
}

bool CTableGraphicsDataBase::isSeatActing(const CClientGameStateBase& state, size_t seat) const
{
    const CBaseSeat& entry = state.seats.at(seat);
    if (state.activeIdx == seat)
        return true;
    return actsInChineseArrangement(gameType(), state, entry);
}

bool CTableGraphicsDataBase::actingTurnMark(const CClientGameStateBase& state, size_t seat) const
{
    const CBaseSeat& entry = state.seats.at(seat);
    if (!inHandNotFolded(entry) || !m_turnTimerRunning)
        return false;
    if (state.activeIdx != seat && !actsInChineseArrangement(gameType(), state, entry))
        return false;
    return !(state.clientIdx == seat && !m_ownTurnMarkShown);
}

bool CTableGraphicsDataBase::isTurnMarkShown(const CClientGameStateBase& state, size_t seat) const
{
    if (actingTurnMark(state, seat))
        return true;
    const CSeatGraphicsData& layout = seatLayout(seat);
    if (!layout.m_highlighted)
        return false;
    const CPlayerSeatDesc& desc = playerSeatDesc(layout.m_playerTemplateId);
    const CPlayerSeatGraphics& view = state.clientIdx == seat ? desc.m_ownGraphics : desc.m_graphics;
    return !view.m_turnMarkImage.isNull();
}

bool CTableGraphicsDataBase::isSeatMarked(const CClientGameStateBase& state, size_t seat) const
{
    if (isSeatActing(state, seat) && !(state.clientIdx == seat && !m_ownTurnMarkShown))
        return true;
    return seatLayout(seat).m_marked;
}

void CTableGraphicsDataBase::setSeatBacklight(size_t seat, uint32_t color)
{
    uint32_t& applied = m_seatBacklightColors.at(seat);
    scl::CImage& image = m_seatBacklightImages.at(seat);
    if (applied == color && !image.isNull())
        return;
    applied = color;
    const CPlayerSeatDesc& desc = playerSeatDesc(seatLayout(seat).m_playerTemplateId);
    if (color == 0)
    {
        const bool own = isOwnSeat(seat);
        image = (own ? desc.m_ownGraphics : desc.m_graphics).m_frameDefaultImage;
        return;
    }
    image = desc.m_coloredFrameImage;
    if (image.isNull())
        return;

    QPixmap pixmap = image.pixmap();
    const qreal ratio = pixmap.devicePixelRatio();
    {
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Every visible pixel takes the colour and keeps its own alpha.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        const QRgba64 rgba = QRgba64::fromRgba64(static_cast<quint16>((color & 0xff) * 257),
                                                 static_cast<quint16>(((color >> 8) & 0xff) * 257),
                                                 static_cast<quint16>(((color >> 16) & 0xff) * 257),
                                                 static_cast<quint16>(((color >> 24) & 0xff) * 257));
        painter.setBrush(QBrush(QColor(rgba)));
        painter.drawRect(QRectF(0, 0, pixmap.width() / ratio, pixmap.height() / ratio));
        if (!desc.m_frameShadowImage.isNull())
        {
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            desc.m_frameShadowImage.draw(painter, scl::CPoint(0, 0));
        }
    }
    image.setPixmap(pixmap);
}

void CTableGraphicsDataBase::clearSeatAvatarImages(size_t seat)
{
    CSeatGraphicsData& layout = seatLayout(seat);
    for (CSeatViewData* view : {&layout.m_other, &layout.m_own})
    {
        view->m_avatarImage.clear();
        view->m_flagImage.clear();
    }
}

} // namespace Zavez::gui
