#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::cc
{

// The name of a notification kind as the model's enumeration writes it, or
// the kind in signed decimal when it has no name here.
hol::base::CStringUtf8 getNotificationTypeName(int kind);

} // namespace Zavez::cc
