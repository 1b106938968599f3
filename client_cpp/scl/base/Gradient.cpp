#include "scl/base/Gradient.h"

#include "scl/base/PackedColor.h"
#include "utils/ColorText.h"

#include <QColor>
#include <QLinearGradient>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CGradient::CGradient(QGradient* gradient, int kind) : m_gradient(gradient), m_kind(kind) {}

CGradient::~CGradient() = default;

void CGradient::setColorAt(uint32_t color, double position)
{
    m_gradient->setColorAt(position, packedToQColor(color));
    m_empty = false;
}

CStringUtf8 CGradient::stopsText() const
{
    CStringUtf8 text;
    // Qt answers black-to-white stops for a gradient that has none.
    if (m_empty)
        return text;
    bool first = true;
    for (const QGradientStop& stop : m_gradient->stops())
    {
        const QColor& c = stop.second;
        const uint32_t packed = static_cast<uint32_t>(c.alpha()) << 24 |
                                static_cast<uint32_t>(c.blue()) << 16 |
                                static_cast<uint32_t>(c.green()) << 8 | static_cast<uint32_t>(c.red());
        if (!first)
            text.append(", ");
        first = false;
        text += CStringUtf8("stop: %1 %2").arg(stop.first, utils::cssColor(packed, true));
    }
    return text;
}

CLinearGradient::CLinearGradient(const CPoint& start, const CPoint& end)
    : CGradient(new QLinearGradient(start.x, start.y, end.x, end.y), 0), m_start(start), m_end(end)
{
}

CStringUtf8 CLinearGradient::styleSheet() const
{
    return CStringUtf8("qlineargradient(%1, %2, %3)")
        .arg(CStringUtf8("x1:%1, y1:%2").arg(m_start.x, m_start.y),
             CStringUtf8("x2:%1, y2:%2").arg(m_end.x, m_end.y), stopsText());
}

} // namespace Zavez::scl
