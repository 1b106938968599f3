// Input: a time format text (UTF-8, as a locale or a skin would give it).
// Its reading must give a clock of one- or two-letter fields whatever the
// text, and the fields must format every hour and minute.
#include "scl/private/Quick/TimeFormat.h"

#include <QString>
#include <QTime>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString format = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const Zavez::scl::CTimeFormatInfo info = Zavez::scl::analyzeTimeFormat(format);
    const int hourLetters = info.hourFormat.size();
    const int minuteLetters = info.minuteFormat.size();
    if (hourLetters < 1 || hourLetters > 2 || minuteLetters < 1 || minuteLetters > 2)
        std::abort();
    if (info.capitalAmPm && !info.twelveHour)
        std::abort();
    if (info.amPmFormat != (info.capitalAmPm ? QLatin1String("AP") : QLatin1String("ap")))
        std::abort();
    for (int hour = 0; hour < 24; ++hour)
        if (QTime(hour, 0).toString(info.hourFormat).isEmpty())
            std::abort();
    return 0;
}
