#pragma once

#include "hol/base/StringUtf8.h"

namespace hol::base
{

// The scheme of an address: the text before its first "://", lowered, when
// that text is not empty and holds only ASCII letters; otherwise empty. The
// letter test is plain ASCII so that the answer never depends on the locale.
CStringUtf8 urlScheme(const CStringUtf8& url);

} // namespace hol::base
