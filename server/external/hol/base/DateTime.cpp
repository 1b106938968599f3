#include "hol/base/DateTime.h"

#include "datetime/DateTime.h"

namespace hol::base
{

void setZeroDateTime(CStringUtf8& text)
{
    text = Zavez::zeroDateTime();
}

CStringUtf8 utcNowDateTime()
{
    return Zavez::utcNowAsString();
}

int64_t dateTimeDiffMs(const CStringUtf8& a, const CStringUtf8& b)
{
    // The 64-bit difference: the 32-bit one saturates.
    return Zavez::timeDiff64(a, b) * 1000;
}

// Integer division truncates toward zero like the conversion of ms / 1000.0
// does, without losing precision for large counts.
CStringUtf8 dateTimePlusMs(const CStringUtf8& text, int64_t milliseconds)
{
    return Zavez::addSecondsToDateTime(text, milliseconds / 1000);
}

CStringUtf8 dateTimeMinusMs(const CStringUtf8& text, int64_t milliseconds)
{
    return Zavez::addSecondsToDateTime(text, -(milliseconds / 1000));
}

} // namespace hol::base
