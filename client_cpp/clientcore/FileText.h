#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::cc
{

// The whole file (or ":/" resource) as UTF-8 text up to its first NUL
// byte; empty when it is missing or does not open. Bytes that are not
// UTF-8 raise the string's encoding error.
hol::base::CStringUtf8 readFileText(const hol::base::CStringUtf8& path);

} // namespace Zavez::cc
