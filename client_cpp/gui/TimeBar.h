#pragma once

// The timer that runs while a seated player has to act: a bar image that
// shrinks with the time left (CTimeBar) or loses a growing angular sector
// (CRoundedTimeBar), over an optional background, with an optional text of
// the seconds left and an image behind it. Not a control: the table skin
// loader fills the fields, the table scene sets the times and asks for the
// drawing, which it then shows. GUI thread only.

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/base/Position.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::scl
{
class CGraphicsText;
}

namespace Zavez::gui
{

class CSkinsManagerBase;

class CTimeBar
{
public:
    CTimeBar();
    CTimeBar(const CTimeBar&) = default;
    CTimeBar& operator=(const CTimeBar&) = default;
    virtual ~CTimeBar();

    // The bar drawing (an image and where it goes), the seconds text with
    // its own position and font, and the image behind that text; the texts
    // come from the skins manager's strings. Outputs it does not make are
    // left empty.
    virtual void draw(CSkinsManagerBase& skins, scl::CImageWithPoint& bar, scl::CGraphicsText& text,
                      scl::CImageWithPoint& textBackground);

    // The rectangle the drawing covers: the background's, widened by the
    // bar image's while time runs.
    scl::CPosition drawingRect() const;
    // "N s" from the skin's "dlg.table.tablegraphics.player.turn-seconds"
    // below a minute, else minutes and seconds ("2:05").
    hol::base::CStringUtf8 secondsText(CSkinsManagerBase& skins) const;

    // Cell (0, 0) is the bar; row 1 the warning bar of the rounded one.
    scl::CImageMatrix m_barImages;
    scl::CImage m_background;
    scl::CImage m_textBackground;
    scl::CPosition m_barPosition;
    scl::CPosition m_backgroundPosition;
    bool m_showText = false;
    scl::CPosition m_textPosition;
    scl::CPosition m_textBackgroundPosition;
    scl::CFont m_textFont;
    // Milliseconds.
    int32_t m_timeLeftMs = 0;
    int32_t m_timeTotalMs = 0;
    // The rounded bar warns when the time left is at most total / divisor.
    int32_t m_warningDivisor = 0;

protected:
    bool runs() const;
    // A transparent canvas of the drawing rectangle, placed at its corner,
    // with the background drawn in.
    scl::CImageWithPoint backgroundCanvas(const scl::CPosition& rect) const;
    void makeTextOutputs(CSkinsManagerBase& skins, scl::CGraphicsText& text,
                         scl::CImageWithPoint& textBackground) const;
};

class CRoundedTimeBar : public CTimeBar
{
public:
    // A range not above 0 or above 360 degrees is kept as 360.
    CRoundedTimeBar(double range, double startAngle, double angleStep);

    void draw(CSkinsManagerBase& skins, scl::CImageWithPoint& bar, scl::CGraphicsText& text,
              scl::CImageWithPoint& textBackground) override;

    // Where the ray from the bar image's centre at the angle (degrees,
    // clockwise from the positive x axis) leaves the image, in the drawing's
    // coordinates.
    scl::CPoint borderPoint(double angle) const;

    double range() const { return m_range; }
    double startAngle() const { return m_startAngle; }
    double angleStep() const { return m_angleStep; }
    // The elapsed angle: a share of the range, in whole steps when a step
    // is set.
    double elapsedAngle() const;

private:
    double m_range;
    double m_startAngle;
    double m_angleStep;
};

} // namespace Zavez::gui
