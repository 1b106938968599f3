// Input: a phone mask as a country record of the server gives it, then a
// zero byte, then a typed phone number; the first two bytes are the calling
// code. Non-ASCII masks must be refused with the encoding error, nothing else.
#include "hol/base/Exception.h"
#include "hol/base/StringUtf8.h"
#include "utils/PhoneMask.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using hol::base::CStringUtf8;
    namespace qzu = Zavez::utils::QtZavezUtils;
    if (size < 2)
        return 0;
    const int code = static_cast<int16_t>(data[0] | (data[1] << 8));
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    const size_t rest = size - 2;
    const void* zero = std::memchr(bytes, 0, rest);
    const size_t maskSize = zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : rest;
    if (!CStringUtf8::isValidUtf8(bytes, maskSize))
        return 0;
    const CStringUtf8 mask(bytes, maskSize);
    CStringUtf8 phone;
    if (zero && CStringUtf8::isValidUtf8(bytes + maskSize + 1, rest - maskSize - 1))
        phone = CStringUtf8(bytes + maskSize + 1, rest - maskSize - 1);
    bool ascii = true;
    for (size_t i = 0; i < maskSize; ++i)
        ascii = ascii && static_cast<unsigned char>(bytes[i]) < 0x80;
    for (const bool regex : {false, true})
    {
        try
        {
            const CStringUtf8 built = qzu::makePhoneMask(mask, code, regex);
            if (!ascii || built.byteSize() < maskSize)
                std::abort();
        }
        catch (const hol::base::EAnsiEncodingException&)
        {
            if (ascii)
                std::abort();
        }
    }
    qzu::isValidPhoneNumber(phone, mask, code);
    return 0;
}
