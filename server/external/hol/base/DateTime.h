#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>

// The base library's helpers over the 19-character UTC date-time texts
// ("YYYY-MM-DD hh:mm:ss", null value "0000-00-00 00:00:00").
namespace hol::base
{

// Sets the text to the null date-time.
void setZeroDateTime(CStringUtf8& text);

// The current UTC date-time text.
CStringUtf8 utcNowDateTime();

// a minus b in milliseconds, counted in whole seconds (a multiple of 1000),
// in 64 bits. Throws as Zavez::timeDiff does for malformed texts.
int64_t dateTimeDiffMs(const CStringUtf8& a, const CStringUtf8& b);

// Move the text by the whole seconds of the milliseconds (truncated toward
// zero, so 1999 ms moves one second). The null value stays null.
CStringUtf8 dateTimePlusMs(const CStringUtf8& text, int64_t milliseconds);
CStringUtf8 dateTimeMinusMs(const CStringUtf8& text, int64_t milliseconds);

} // namespace hol::base
