#pragma once

// One size variant of a skin font element: used once the shown size reaches
// its minimum width and height.

#include "scl/base/Font.h"
#include "scl/base/Resizer.h"

namespace Zavez::gui
{

struct CFontVariant
{
    int minWidth = 0;
    int minHeight = 0;
    scl::CFont font;
    scl::CResizeParams resize;
    scl::CResizeParams resizeAlt;
};

} // namespace Zavez::gui
