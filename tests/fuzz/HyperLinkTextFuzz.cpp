// Input: a hyperlink's text and address as a form or a server message hands
// them over, separated by the first NUL byte (no NUL: the whole input is the
// text and the address is empty). The link is built, read back and rebuilt
// through a real Widgets hyperlink that has no widget yet.
#include "hol/base/StringUtf8.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include "FuzzQtApplication.h"

#include <QApplication>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

class CEvents : public Zavez::scl::IHyperLinkEvents
{
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return zavez::fuzz::startQtApplication<QApplication>(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using hol::base::CStringUtf8;
    const char* bytes = reinterpret_cast<const char*>(data);
    const char* nul = static_cast<const char*>(std::memchr(bytes, 0, size));
    const size_t textSize = nul != nullptr ? static_cast<size_t>(nul - bytes) : size;
    const char* urlBytes = nul != nullptr ? nul + 1 : bytes + size;
    const size_t urlSize = size - (static_cast<size_t>(urlBytes - bytes));
    // Texts reach controls as valid UTF-8 (the text type refuses the rest).
    if (!CStringUtf8::isValidUtf8(bytes, textSize) || !CStringUtf8::isValidUtf8(urlBytes, urlSize) ||
        std::memchr(urlBytes, 0, urlSize) != nullptr)
        return 0;
    const CStringUtf8 text(bytes, textSize);
    const CStringUtf8 url(urlBytes, urlSize);

    static CEvents events;
    Zavez::scl::CWidgetHyperLink link(&events);
    link.setLink(text, url);
    const CStringUtf8 shownUrl = link.getUrl();
    const CStringUtf8 shownText = link.getText();
    // Rebuilding from what was read back keeps a valid address (one that is
    // not valid shows its text without a link).
    link.setText(shownText);
    if (!shownUrl.isEmpty() && QUrl(QString::fromUtf8(shownUrl.c_str()), QUrl::TolerantMode).isValid())
    {
        link.setUrl(shownUrl);
        if (link.getUrl().isEmpty())
            std::abort();
    }
    link.setUrl(url);
    (void)link.getText();
    return 0;
}
