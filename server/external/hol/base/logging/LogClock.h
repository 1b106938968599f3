#pragma once

// The clock of the logging layer: the log line's time and the rollup
// appender's schedule read it, so tests can put the logging layer at any
// moment. Times are whole seconds since 1970-01-01 00:00:00 UTC.

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace hol
{
namespace base
{
namespace logging
{

class IClock
{
public:
    virtual ~IClock() = default;
    virtual int64_t utcSeconds() const = 0;
};

// Replaces the clock (not owned; must outlive its use); null restores the
// system clock.
void setClock(const IClock* clock);
int64_t utcNowSeconds();

// Length of a date-time text "YYYY-MM-DD hh:mm:ss".
constexpr size_t DateTimeLength = 19;

// Writes the 19-character UTC date-time text of the time and a zero byte.
// Years outside 0 to 9999 are clamped so the text keeps its width.
void formatDateTime(int64_t seconds, char (&out)[DateTimeLength + 1]);
CStringUtf8 dateTimeText(int64_t seconds);

// Reads 19 characters shaped "YYYY?MM?DD?hh?mm?ss" (any separator bytes, the
// digits checked) holding a real date after 1900; false otherwise.
bool parseDateTime(const char* text, int64_t& seconds);

} // namespace logging
} // namespace base
} // namespace hol
