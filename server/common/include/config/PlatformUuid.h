#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez
{

// The machine's identifier as this application shows it: a stable,
// UUID-shaped text derived from the machine id, so the raw id never leaves
// the machine. Empty when the machine has no readable, well-formed id.
hol::base::CStringUtf8 getPlatformUuid();

// The same from the machine-id file at that path.
hol::base::CStringUtf8 getPlatformUuid(const char* machineIdPath);

} // namespace Zavez
