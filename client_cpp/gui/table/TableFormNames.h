#pragma once

// The table skin's form names: the preview or the table form, each with its
// vertical variant when the skin holds one for the table's seat count.

#include <cstdint>

#include "hol/base/StringUtf8.h"

namespace Zavez::gui
{
class CResLoader;

// A table skin form: base, then "_vertical" when orientation 1 is asked and
// the skin holds base + "_vertical" + suffix with the tables node of the
// seat count inside ("/tablegraphics/tables/<tablesNode>[seats=N]"), then
// the suffix. The availability goes to verticalAvailable when given.
hol::base::CStringUtf8 layoutFormName(const CResLoader& loader, const hol::base::CStringUtf8& base,
                                      const hol::base::CStringUtf8& suffix, const char* tablesNode,
                                      uint64_t seatCount, int orientation, bool* verticalAvailable);
// The preview form when the skin holds it, else the table form.
hol::base::CStringUtf8 tableFormName(const CResLoader& loader, bool preview, const char* tableForm,
                                     const char* previewForm, const hol::base::CStringUtf8& suffix,
                                     const char* tablesNode, uint64_t seatCount, int orientation,
                                     bool* verticalAvailable);

} // namespace Zavez::gui
