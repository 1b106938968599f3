#pragma once

// The names of keys as the hot-key settings spell them, by Windows
// virtual-key code (the platform layer turns the toolkit's key events into
// those codes). A key without a name can never be a hot key.

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <unordered_map>

namespace Zavez::utils
{

class CVirtualKeyNames
{
public:
    CVirtualKeyNames();

    // The empty text for a code without a name (Tab, Print Screen, ...).
    hol::base::CStringUtf8 name(uint32_t code) const;

private:
    std::unordered_map<uint32_t, hol::base::CStringUtf8> m_names;
};

} // namespace Zavez::utils
