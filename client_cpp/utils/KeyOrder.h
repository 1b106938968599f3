#pragma once

// The key order of the client's ordered maps of named parameters (web
// requests, verification and browser-login pages): number keys by value, so
// that 9 comes before 10, all other keys by their bytes.

#include "hol/base/StringUtf8.h"

namespace Zavez::utils
{

// A strict weak ordering in three classes: the empty key first, then keys
// made only of the digits 0 to 9 by their value (of any length, so "007"
// and "7" are one key), then every other key by its bytes. Never throws.
bool lessNumericOrText(const hol::base::CStringUtf8& a, const hol::base::CStringUtf8& b);

} // namespace Zavez::utils
