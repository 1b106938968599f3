#pragma once

// The one report of a table skin that cannot be read: the table skin's
// "table-graphics-loader.error" text (its strings before the global ones)
// with "%1" the full path of the skin's main file and "%2" the message.

#include "hol/base/StringUtf8.h"

namespace Zavez::gui
{

class CSkinsManagerBase;

// The message pattern gets "%1" and "%2" from the two texts (missing ones
// empty). Throws hol::base::ELogicError. Without the translated text the
// report reads "<main file>: <message>".
[[noreturn]] void throwTableGraphicsError(CSkinsManagerBase& tableSkins,
                                          const hol::base::CStringUtf8& pattern,
                                          const hol::base::CStringUtf8& first = hol::base::CStringUtf8(),
                                          const hol::base::CStringUtf8& second = hol::base::CStringUtf8());

} // namespace Zavez::gui
