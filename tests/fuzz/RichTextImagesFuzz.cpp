// Input: HTML as a chat line or a server text may bring it. The image filter
// of the Quick rich edit's appends runs over it with a few known image
// names; what it keeps must hold no image tag of another source, and
// filtering again must change nothing.
#include "scl/ui/quick/QuickRichEdit.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

bool known(const QString& name)
{
    return name == QLatin1String("smile") || name == QLatin1String(":)") || name == QLatin1String("a b");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString kept = Zavez::scl::keepKnownImages(html, known);
    if (kept.size() > html.size())
        std::abort();
    // Every image tag left names a known image.
    bool onlyKnown = true;
    (void)Zavez::scl::keepKnownImages(kept,
                                      [&onlyKnown](const QString& name)
                                      {
                                          onlyKnown = onlyKnown && known(name);
                                          return true;
                                      });
    if (!onlyKnown || Zavez::scl::keepKnownImages(kept, known) != kept)
        std::abort();
    return 0;
}
