#pragma once

// The label a table or tournament record may carry in its "style" text: a
// small JSON object from the server with the label's text, its colours and
// font flags.

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::utils
{

struct LabelStyle
{
    LabelStyle() = default;
    explicit LabelStyle(const hol::base::CStringUtf8& json) { parse(json); }

    // Replaces every field from the text. Server text: anything that is not
    // a JSON object with at least one member leaves an invalid, empty style;
    // a member of the wrong JSON type counts as absent. Never throws.
    void parse(const hol::base::CStringUtf8& json);

    // A colour with alpha 0 counts as none.
    bool hasBackgroundColor() const { return backgroundColor > 0x00FFFFFFu; }
    bool hasTextColor() const { return textColor > 0x00FFFFFFu; }
    bool hasLabel() const { return !label.isEmpty(); }

    bool valid = false;
    uint32_t backgroundColor = 0; // packed, red in the lowest byte
    uint32_t textColor = 0;
    bool isBold = false;
    bool isItalic = false;
    hol::base::CStringUtf8 label;
};

} // namespace Zavez::utils
