#include "hol/base/Url.h"

#include <cstring>
#include <string>

namespace hol::base
{

CStringUtf8 urlScheme(const CStringUtf8& url)
{
    const char* text = url.c_str();
    const char* marker = std::strstr(text, "://");
    if (marker == nullptr || marker == text)
    {
        return CStringUtf8();
    }
    std::string scheme;
    for (const char* at = text; at != marker; ++at)
    {
        char letter = *at;
        if (letter >= 'A' && letter <= 'Z')
        {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
        else if (letter < 'a' || letter > 'z')
        {
            return CStringUtf8();
        }
        scheme += letter;
    }
    return CStringUtf8(scheme.c_str());
}

} // namespace hol::base
