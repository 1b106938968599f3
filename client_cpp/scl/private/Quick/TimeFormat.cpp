#include "scl/private/Quick/TimeFormat.h"

#include <algorithm>

namespace Zavez::scl
{

CTimeFormatInfo analyzeTimeFormat(const QString& format)
{
    CTimeFormatInfo info;
    info.twelveHour = format.contains(QLatin1String("ap"), Qt::CaseInsensitive);
    info.capitalAmPm = format.contains(QLatin1String("AP"), Qt::CaseSensitive);
    // Qt knows one- and two-letter fields only; a longer run would print the
    // hour twice, and a format without the field still needs the number.
    const int hours = static_cast<int>(format.count(QLatin1Char('h')) + format.count(QLatin1Char('H')));
    const int minutes = static_cast<int>(format.count(QLatin1Char('m')));
    info.hourFormat = QString(std::clamp(hours, 1, 2), QLatin1Char('h'));
    info.minuteFormat = QString(std::clamp(minutes, 1, 2), QLatin1Char('m'));
    info.amPmFormat = info.capitalAmPm ? QStringLiteral("AP") : QStringLiteral("ap");
    return info;
}

} // namespace Zavez::scl
