#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::utils::QtZavezUtils
{

// A phone mask ("+. (...) ...-..-..", one "." per digit) with the calling
// code's digits in the first places, as an input mask or a regular
// expression. Throws EAnsiEncodingException for a character outside ASCII.
hol::base::CStringUtf8 makePhoneMask(const hol::base::CStringUtf8& mask, int countryCode,
                                     bool asRegularExpression);
// The exact match of "+", the code and one digit per free place; any digits
// (also none) without a mask or code.
bool isValidPhoneNumber(const hol::base::CStringUtf8& phone, const hol::base::CStringUtf8& mask,
                        int countryCode);

} // namespace Zavez::utils::QtZavezUtils
