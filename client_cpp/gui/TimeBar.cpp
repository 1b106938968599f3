#include "gui/TimeBar.h"

#include "gui/base/SkinLSImpl.h"
#include "gui/base/SkinsManager.h"
#include "scl/ui/GraphicsText.h"

#include "hol/base/DateTime.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

constexpr double kPi = 3.14159265358979323846;

constexpr const char* kTurnSecondsKey = "dlg.table.tablegraphics.player.turn-seconds";

scl::CPoint minus(const scl::CPoint& a, const scl::CPoint& b)
{
    return scl::CPoint(a.x - b.x, a.y - b.y);
}

double normalizedAngle(double angle)
{
    while (angle < 0.0)
        angle += 360.0;
    while (angle >= 360.0)
        angle -= 360.0;
    return angle;
}

QPainter* beginPainting(QPainter& painter, scl::CImage& canvas)
{
    if (canvas.isNull())
        return nullptr;
    painter.begin(&const_cast<QPixmap&>(canvas.pixmap()));
    return &painter;
}

scl::CPoint borderPointAround(double angle, const scl::CPoint& centre, double halfWidth, double halfHeight)
{
    const double a = normalizedAngle(angle);
    double slope = 0.0;
    if (a == 90.0)
        slope = 32767.0;
    else if (a == 270.0)
        slope = -32768.0;
    else
        slope = std::tan(a * kPi / 180.0);
    double dx = slope == 0.0 ? halfWidth : std::min(std::fabs(halfHeight / slope), halfWidth);
    if (a > 90.0 && a < 270.0)
        dx = -dx;
    double dy = std::min(std::fabs(slope * halfWidth), halfHeight);
    if (a > 180.0)
        dy = -dy;
    return scl::CPoint(centre.x + static_cast<int>(std::lround(dx)),
                       centre.y + static_cast<int>(std::lround(dy)));
}

} // namespace

CTimeBar::CTimeBar() = default;
CTimeBar::~CTimeBar() = default;

bool CTimeBar::runs() const
{
    return !m_barImages.isEmpty() && m_timeLeftMs > 0 && m_timeTotalMs > 0;
}

scl::CPosition CTimeBar::drawingRect() const
{
    scl::CPosition rect(0, 0, 0, 0);
    if (!m_background.isNull())
    {
        const scl::CPoint corner = m_backgroundPosition.topLeft();
        rect = scl::CPosition(corner.x, corner.y, m_background.width(), m_background.height());
    }
    if (runs())
    {
        const scl::CImage& cell = m_barImages.imageAt(0, 0);
        const scl::CPoint corner = m_barPosition.topLeft();
        const int left = std::min(rect.x, corner.x);
        const int top = std::min(rect.y, corner.y);
        const int width = std::max(rect.width, corner.x + cell.width() - left);
        const int height = std::max(rect.height, corner.y + cell.height() - top);
        rect = scl::CPosition(left, top, width, height);
    }
    return rect;
}

CStringUtf8 CTimeBar::secondsText(CSkinsManagerBase& skins) const
{
    const int32_t seconds = m_timeLeftMs / 1000;
    if (m_timeLeftMs < 60000)
        return CSkinLSImpl(&skins).getFormatString(kTurnSecondsKey).arg(seconds);
    return hol::base::formatMinutesSeconds(seconds);
}

scl::CImageWithPoint CTimeBar::backgroundCanvas(const scl::CPosition& rect) const
{
    scl::CImageWithPoint canvas(rect.x, rect.y, rect.width, rect.height);
    if (!m_background.isNull() && !canvas.isNull())
    {
        QPainter painter;
        beginPainting(painter, canvas);
        m_background.draw(painter, minus(m_backgroundPosition.topLeft(), rect.topLeft()));
    }
    return canvas;
}

void CTimeBar::makeTextOutputs(CSkinsManagerBase& skins, scl::CGraphicsText& text,
                               scl::CImageWithPoint& textBackground) const
{
    if (!m_showText)
        return;
    text = scl::CGraphicsText(secondsText(skins), m_textPosition);
    text.setFont(m_textFont);
    textBackground = scl::CImageWithPoint(m_textBackgroundPosition.topLeft(), m_textBackground);
}

void CTimeBar::draw(CSkinsManagerBase& skins, scl::CImageWithPoint& bar, scl::CGraphicsText& text,
                    scl::CImageWithPoint& textBackground)
{
    bar = scl::CImageWithPoint();
    text = scl::CGraphicsText();
    textBackground = scl::CImageWithPoint();

    // Anchored positions need their widths before their corners are taken.
    if (!m_backgroundPosition.widthGiven && !m_background.isNull())
        m_backgroundPosition.width = m_background.width();
    if (!m_barPosition.widthGiven && !m_barImages.isEmpty())
        m_barPosition.width = m_barImages.cellWidth();
    if (!m_textBackgroundPosition.widthGiven && !m_textBackground.isNull())
        m_textBackgroundPosition.width = m_textBackground.width();

    const scl::CPosition rect = drawingRect();
    bar = backgroundCanvas(rect);
    if (runs() && !bar.isNull())
    {
        const scl::CImage& cell = m_barImages.imageAt(0, 0);
        const scl::CPoint at = minus(m_barPosition.topLeft(), rect.topLeft());
        QPainter painter;
        beginPainting(painter, bar);
        if (m_timeLeftMs < m_timeTotalMs)
        {
            const int width = static_cast<int>(
                std::lround(static_cast<double>(cell.width()) * m_timeLeftMs / m_timeTotalMs));
            painter.setClipRect(at.x, at.y, width, cell.height());
        }
        cell.draw(painter, at);
    }
    makeTextOutputs(skins, text, textBackground);
}

CRoundedTimeBar::CRoundedTimeBar(double range, double startAngle, double angleStep)
    : m_range(range <= 0.0 || range > 360.0 ? 360.0 : range), m_startAngle(startAngle), m_angleStep(angleStep)
{
}

double CRoundedTimeBar::elapsedAngle() const
{
    if (m_timeTotalMs < 1)
        return 0.0;
    double angle = static_cast<double>(m_timeTotalMs - m_timeLeftMs) / m_timeTotalMs * m_range;
    if (m_angleStep > 0.0)
        angle = std::trunc(angle / m_angleStep) * m_angleStep;
    return angle;
}

scl::CPoint CRoundedTimeBar::borderPoint(double angle) const
{
    if (m_barImages.isEmpty())
        return scl::CPoint();
    const scl::CImage& cell = m_barImages.imageAt(0, 0);
    const scl::CPoint at = minus(m_barPosition.topLeft(), drawingRect().topLeft());
    const scl::CPoint centre(at.x + cell.width() / 2, at.y + cell.height() / 2);
    return borderPointAround(angle, centre, cell.width() / 2, cell.height() / 2);
}

void CRoundedTimeBar::draw(CSkinsManagerBase& skins, scl::CImageWithPoint& bar, scl::CGraphicsText& text,
                           scl::CImageWithPoint& textBackground)
{
    bar = scl::CImageWithPoint();
    text = scl::CGraphicsText();
    textBackground = scl::CImageWithPoint();
    if (m_barImages.isEmpty() || m_timeTotalMs < 1 || m_timeLeftMs < 0)
        return;

    // A skin without a warning row keeps the plain bar to the end.
    const bool warning = m_warningDivisor >= 1 && m_barImages.rows() > 1 &&
                         static_cast<uint32_t>(m_timeLeftMs) <=
                             static_cast<uint32_t>(m_timeTotalMs) / static_cast<uint32_t>(m_warningDivisor);
    const scl::CImage& cell = m_barImages.imageAt(0, warning ? 1 : 0);

    const scl::CPosition rect = drawingRect();
    bar = backgroundCanvas(rect);
    const double elapsed = elapsedAngle();
    if (elapsed >= 0.0 && elapsed < m_range && !bar.isNull())
    {
        const scl::CPoint at = minus(m_barPosition.topLeft(), rect.topLeft());
        QPainter painter;
        beginPainting(painter, bar);
        if (elapsed > 0.0)
        {
            const int width = cell.width();
            const int height = cell.height();
            const scl::CPoint centre(at.x + width / 2, at.y + height / 2);
            const double start = normalizedAngle(m_startAngle);
            const double diagonal =
                std::atan2(static_cast<double>(height), static_cast<double>(width)) * 180.0 / kPi;
            const double cornerAngles[4] = {diagonal, 180.0 - diagonal, 180.0 + diagonal, 360.0 - diagonal};
            const QPoint corners[4] = {QPoint(at.x + width, at.y + height), QPoint(at.x, at.y + height),
                                       QPoint(at.x, at.y), QPoint(at.x + width, at.y)};

            QPolygon sector;
            sector << QPoint(centre.x, centre.y);
            const scl::CPoint first = borderPointAround(start, centre, width / 2, height / 2);
            sector << QPoint(first.x, first.y);
            for (int turn = 0; turn < 2; ++turn)
                for (int i = 0; i < 4; ++i)
                {
                    const double corner = cornerAngles[i] + 360.0 * turn;
                    if (corner > start && corner < start + elapsed)
                        sector << corners[i];
                }
            const scl::CPoint last = borderPointAround(start + elapsed, centre, width / 2, height / 2);
            sector << QPoint(last.x, last.y) << QPoint(centre.x, centre.y);

            // The elapsed sector is cut away; the part still to run stays.
            QPainterPath clip;
            clip.setFillRule(Qt::OddEvenFill);
            clip.addRect(0, 0, rect.width, rect.height);
            clip.addPolygon(sector);
            painter.setClipPath(clip);
        }
        cell.draw(painter, at);
    }
    makeTextOutputs(skins, text, textBackground);
}

} // namespace Zavez::gui
