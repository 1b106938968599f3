#pragma once

// Qt takes an ampersand in a button or label text as a shortcut marker.
// Player-visible texts (names, titles) pass through escapeAmpersands before
// they become such texts, so that the ampersand shows.

#include "hol/base/StringUtf8.h"

namespace Zavez::scl
{

// A lone ampersand is doubled; ampersands already beside another one stay.
hol::base::CStringUtf8 escapeAmpersands(const hol::base::CStringUtf8& text);
// The text without its first ampersand (the character after it stays).
hol::base::CStringUtf8 stripFirstAmpersand(const hol::base::CStringUtf8& text);

} // namespace Zavez::scl
