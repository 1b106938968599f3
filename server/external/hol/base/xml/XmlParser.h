#pragma once

#include "hol/base/StringUtf8.h"

namespace hol::base::xml
{

class CXmlParser
{
public:
    // Parses the step that starts at position inside the whole path text.
    // Empties the outputs first; returns the position just behind the step
    // (at a "/", at the end, or just behind the "]"). A malformed step throws
    // EXmlPathError naming the whole path.
    static const char* path(const CStringUtf8& path, const char* position, CStringUtf8& name,
                            CStringUtf8& attribute, CStringUtf8& value);
};

} // namespace hol::base::xml
