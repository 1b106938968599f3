#include "serializer/Holder.h"

#include <charconv>

#include "hol/base/Exception.h"
#include "serializer/VecHolder.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CPasswordStringHolder::toString(uint32_t) const
{
    return m_value.isEmpty() ? CStringUtf8() : CStringUtf8("***");
}

namespace detail
{

void throwVectorTooLong()
{
    throw hol::base::ELogicError("ERROR: The maximum length of serialized vector exceed");
}

CStringUtf8 arrayHeaderText(size_t count)
{
    char text[48] = "array[ ";
    char* at = text + 7;
    at = std::to_chars(at, text + sizeof text - 3, count).ptr;
    *at++ = ' ';
    *at++ = ']';
    return CStringUtf8(text, static_cast<size_t>(at - text));
}

void appendArrayElementText(CStringUtf8& text, size_t index, const CStringUtf8& element)
{
    char prefix[48] = "\n      [";
    char* at = prefix + 8;
    at = std::to_chars(at, prefix + sizeof prefix - 6, index).ptr;
    const char tail[] = "] => ";
    for (const char* t = tail; *t; ++t)
        *at++ = *t;
    *at = '\0';
    text.append(prefix);
    text += element;
}

} // namespace detail

} // namespace Zavez
