#pragma once

namespace hol::base::detail
{

// strerror_r comes in two forms: the XSI one returns 0 or an error number and
// writes into the buffer; the GNU one (chosen by _GNU_SOURCE, which g++
// defines) returns the message, which need not be the buffer. Overloading on
// the return type picks the right reading for whichever the library declares.
// Both give the message, or null when the system has none.
inline const char* strerrorMessage(int result, const char* buffer)
{
    return result == 0 ? buffer : nullptr;
}
inline const char* strerrorMessage(const char* result, const char*)
{
    return result;
}

} // namespace hol::base::detail
