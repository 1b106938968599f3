#include "utils/KeyOrder.h"

#include <cstring>

namespace Zavez::utils
{

namespace
{

bool isNumberKey(const hol::base::CStringUtf8& key)
{
    if (key.isEmpty())
        return false;
    // The digits are ASCII and no byte of a longer UTF-8 sequence is one.
    for (const char* p = key.begin(); p != key.end(); ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

const char* withoutLeadingZeros(const hol::base::CStringUtf8& key)
{
    const char* p = key.begin();
    while (p != key.end() && *p == '0')
        ++p;
    return p;
}

// Comparing the significant digits by count, then by bytes, is comparing the
// values, without a range to overflow.
bool numberLess(const hol::base::CStringUtf8& a, const hol::base::CStringUtf8& b)
{
    const char* da = withoutLeadingZeros(a);
    const char* db = withoutLeadingZeros(b);
    const size_t na = static_cast<size_t>(a.end() - da);
    const size_t nb = static_cast<size_t>(b.end() - db);
    if (na != nb)
        return na < nb;
    return std::memcmp(da, db, na) < 0;
}

bool bytesLess(const hol::base::CStringUtf8& a, const hol::base::CStringUtf8& b)
{
    const size_t na = a.byteSize();
    const size_t nb = b.byteSize();
    const int order = std::memcmp(a.begin(), b.begin(), na < nb ? na : nb);
    return order != 0 ? order < 0 : na < nb;
}

int keyClass(const hol::base::CStringUtf8& key)
{
    return key.isEmpty() ? 0 : isNumberKey(key) ? 1 : 2;
}

} // namespace

bool lessNumericOrText(const hol::base::CStringUtf8& a, const hol::base::CStringUtf8& b)
{
    const int ca = keyClass(a);
    const int cb = keyClass(b);
    if (ca != cb)
        return ca < cb;
    if (ca == 1)
        return numberLess(a, b);
    return bytesLess(a, b);
}

} // namespace Zavez::utils
