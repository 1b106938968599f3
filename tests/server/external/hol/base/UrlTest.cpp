#include "hol/base/Url.h"

#include <gtest/gtest.h>

namespace
{

TEST(UrlTest, SchemeIsTheLoweredAsciiLettersBeforeTheFirstSeparator)
{
    struct Case
    {
        const char* url;
        const char* scheme;
    };
    const Case cases[] = {
        {"https://example.com", "https"},
        {"HTTP://example.com", "http"},
        {"MiXeD://a://b", "mixed"},
        {"example.com/path", ""},
        {"://example.com", ""},
        {"h2p://example.com", ""},
        {"my-app://x", ""},
        {"\xC3\xA9t\xC3\xA9://x", ""},
        {"web.example.com/?next=https://x", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(hol::base::urlScheme(hol::base::CStringUtf8(c.url)).c_str(), c.scheme) << c.url;
    }
}

} // namespace
