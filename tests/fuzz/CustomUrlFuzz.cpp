// Input: an address as a page or a static text's link hands it over. It goes
// through the scheme reader, the custom-address handler without a banner
// (links inside static texts) and the page-address preparation of a banner
// that has no widget.
#include "hol/base/StringUtf8.h"
#include "scl/base/Timer.h"
#include "scl/ui/widgets/WidgetBanner.h"

#include "FuzzQtApplication.h"

#include <QApplication>
#include <QEvent>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

class CCommandSink : public Zavez::scl::IBannerEvents
{
public:
    bool webViewCustomCommandIssued(Zavez::scl::IBanner* banner,
                                    const hol::base::CStringUtf8& command) override
    {
        (void)banner;
        // A command never carries the trailing slashes of its address.
        if (command.endsWith(hol::base::CStringUtf8("/")))
            std::abort();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return zavez::fuzz::startQtApplication<QApplication>(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using hol::base::CStringUtf8;
    using Zavez::scl::IBanner;
    const char* bytes = reinterpret_cast<const char*>(data);
    if (!CStringUtf8::isValidUtf8(bytes, size) || std::memchr(bytes, 0, size) != nullptr)
        return 0;
    const CStringUtf8 url(bytes, size);

    const CStringUtf8 scheme = IBanner::urlScheme(url);
    for (const char* at = scheme.begin(); at != scheme.end(); ++at)
        if (*at < 'a' || *at > 'z')
            std::abort();
    static CCommandSink sink;
    const bool custom = IBanner::handleCustomUrl(nullptr, url, &sink);
    if (custom != (scheme == CStringUtf8("zavez")))
        std::abort();

    {
        Zavez::scl::CWidgetBanner banner;
        banner.m_url = url;
        banner.makeUrl();
        const bool scheduled = banner.findTimer(Zavez::scl::kBannerLoadTimerId) != nullptr;
        if (scheduled == scheme.isEmpty())
            std::abort();
        if (scheduled && banner.m_url.find(CStringUtf8("webview=true")) == banner.m_url.end())
            std::abort();
    }
    // The stopped timers are deleted later: do it now, with no event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
