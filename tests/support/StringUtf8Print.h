#pragma once

// GoogleTest prints a text of the base library as its characters, not as
// the bytes of the object.

#include "hol/base/StringUtf8.h"

#include <ostream>

namespace hol::base
{

inline void PrintTo(const CStringUtf8& text, std::ostream* out)
{
    *out << '"' << text.c_str() << '"';
}

} // namespace hol::base
