// Loads arbitrary bytes as the lines of a translation file, then checks that
// the bundle's file text loads back to the same entries.
#include "valuetext/StringBundle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

std::vector<hol::base::CStringUtf8> splitLines(const char* first, const char* last)
{
    std::vector<hol::base::CStringUtf8> lines;
    const char* start = first;
    for (const char* p = first; p != last; ++p)
    {
        if (*p == '\n')
        {
            hol::base::CStringUtf8 line;
            line.appendBytes(start, p);
            lines.push_back(line);
            start = p + 1;
        }
    }
    if (start != last)
    {
        hol::base::CStringUtf8 line;
        line.appendBytes(start, last);
        lines.push_back(line);
    }
    return lines;
}

struct STranslation
{
    hol::base::CStringUtf8 key;
    hol::base::CStringUtf8 value;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* first = reinterpret_cast<const char*>(data);
    Zavez::CStringBundle bundle;
    bundle.loadFromLines(splitLines(first, first + size));
    std::vector<STranslation> before;
    bundle.getTranslations(before);
    (void)bundle.getChecksum();

    const hol::base::CStringUtf8 text = bundle.toText();
    Zavez::CStringBundle reloaded;
    reloaded.loadFromLines(splitLines(text.begin(), text.end()));
    std::vector<STranslation> after;
    reloaded.getTranslations(after);

    // A first key that itself starts with a byte-order mark loses it on
    // reload, as any file would; every other content must come back whole.
    if (!before.empty() && before.front().key.startsWith("\xEF\xBB\xBF"))
    {
        return 0;
    }
    if (before.size() != after.size())
    {
        std::abort();
    }
    for (size_t i = 0; i < before.size(); ++i)
    {
        if (before[i].key != after[i].key || before[i].value != after[i].value)
        {
            std::abort();
        }
    }
    return 0;
}
