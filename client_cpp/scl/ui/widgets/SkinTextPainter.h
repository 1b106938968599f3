#pragma once
#include "scl/base/PackedColor.h"

// The one caption painter of the skin-drawn widgets: a text in a skin font
// painted into a box with the skin's alignment rules. Single lines are
// elided, a line feed switches to word wrapping, markup goes through a text
// document, a font with a shadow gets a blurred shadow under the text, and
// the font may shrink until the text fits.

#include <cstdint>

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

namespace Zavez::scl
{

class CControlText;
class CFont;

// The text cut at the right with an ellipsis to fit the width (flags as
// QFontMetrics::elidedText takes them). Results are kept in a bounded cache
// of the GUI thread: labels show the same texts again and again, and
// shaping a text is the dearest step of setting and painting it.
QString elideRight(const QFont& font, const QString& text, int width, int flags);

// hAlign and vAlign: 0 left/top, 2 right/bottom, anything else centre. The
// measurer (may be null) gives the height of a wrapped plain text. On the
// plain path the painter keeps the pen, font and reduced opacity it was
// given here; the rich path restores it.
void drawSkinText(const QString& text, const CFont& font, const QRect& rect, int hAlign, int vAlign,
                  const CControlText* measurer, QPainter& painter, bool shrinkToFit);

} // namespace Zavez::scl
