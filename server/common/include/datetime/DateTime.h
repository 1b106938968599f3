#pragma once

// The date-time texts under the names the shared code uses; they are the
// base library's (hol/base/DateTime.h).
#include "hol/base/DateTime.h"

namespace Zavez
{

using hol::base::addHoursToDateTime;
using hol::base::addSecondsToDateTime;
using hol::base::addSecondsToDateTimeU;
using hol::base::dateTimeToString;
using hol::base::formatMinutesSeconds;
using hol::base::isDaylightSaving;
using hol::base::isLeapYear;
using hol::base::isValidDate;
using hol::base::parseDateTime;
using hol::base::parseDecimalDigits;
using hol::base::secondsToTimeOfDay;
using hol::base::timeDiff;
using hol::base::timeDiff64;
using hol::base::timeOfDayToSeconds;
using hol::base::timezoneOffset;
using hol::base::utcNowAsString;
using hol::base::zeroDateTime;

} // namespace Zavez
