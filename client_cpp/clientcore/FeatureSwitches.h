#pragma once

#include <cstdint>

namespace Zavez::cc
{

// Whether the build switches the numbered feature (40000 upward) on: the
// menus, a table control and the flag-on-avatar option ask. The list is
// fixed with the build; nothing changes it at run time. Any thread.
bool isFeatureEnabled(int32_t feature);

} // namespace Zavez::cc
