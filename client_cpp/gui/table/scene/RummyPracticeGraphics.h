#pragma once

// The hint pictures and labels a rummy table shows in practice mode, read
// from the table skin's "practice" element. The rummy table's layout model
// holds them.

#include "scl/base/ImageWithPoint.h"
#include "scl/base/Position.h"
#include "scl/ui/GraphicsText.h"

namespace Zavez::gui
{

struct CRummyPracticeGraphics
{
    virtual ~CRummyPracticeGraphics() = default;

    scl::CImageWithPoint m_practiceJokerBg;
    scl::CImageWithPoint m_practiceClosedDeckBg;
    scl::CImageWithPoint m_practiceOpenedDeckBg;
    scl::CImageWithPoint m_practiceFinishSlotBg;
    scl::CImage m_practiceValidGroupImage;
    scl::CImage m_practiceInvalidGroupImage;
    scl::CGraphicsText m_practiceJokerText;
    scl::CGraphicsText m_practiceClosedDeckText;
    scl::CGraphicsText m_practiceOpenedDeckText;
    scl::CGraphicsText m_practiceFinishSlotText;
    scl::CGraphicsText m_practiceValidGroupText;
    scl::CGraphicsText m_practiceInvalidGroupText;
    scl::CPosition m_practiceValidGroupPos;
    scl::CPosition m_practiceInvalidGroupPos;
};

} // namespace Zavez::gui
