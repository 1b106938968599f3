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

// The process-wide list of selectable languages, English (the empty code)
// first: whenever the list is found empty English is put back, since the
// application core reads the empty code as English when it matches the
// user's language. GUI thread only.
std::vector<CLanguageEntry>& languagesList();
const hol::base::CStringUtf8& languageNameKey(const CLanguageEntry& entry);
// Removes the first entry with that display-name key (nothing without one).
void removeLanguage(const hol::base::CStringUtf8& nameKey);

} // namespace Zavez::gui
