#pragma once

// What a time format text says about the clock a time picker offers: twelve
// or twenty-four hours, the hour and minute fields' lengths and the case of
// the AM/PM texts. A pure function of the text, for any text at all.

#include <QString>

namespace Zavez::scl
{

struct CTimeFormatInfo
{
    // The format holds "AP" in any letter case.
    bool twelveHour = false;
    // "AP" in capitals: capital AM/PM texts.
    bool capitalAmPm = false;
    // As many "h" as the format holds "h" or "H" (at least one), as many
    // "m" as it holds "m" (at least one).
    QString hourFormat;
    QString minuteFormat;
    // "AP" or "ap".
    QString amPmFormat;
};

CTimeFormatInfo analyzeTimeFormat(const QString& format);

} // namespace Zavez::scl
