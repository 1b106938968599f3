#pragma once

#include "hol/base/StringUtf8.h"

#include <vector>

namespace Zavez::gui
{

// One selectable language: the key of its display name and its code.
struct CLanguageEntry
{
    hol::base::CStringUtf8 nameKey;
    hol::base::CStringUtf8 code;
};

// The selectable languages, English (the empty code) first.
const std::vector<CLanguageEntry>& languagesList();

} // namespace Zavez::gui
