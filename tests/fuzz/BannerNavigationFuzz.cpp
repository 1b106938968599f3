// Input: the first byte sets the request's and the banner's flags, the rest
// is an address a page asks for. It goes through the navigation policy and
// the context-menu hook parser; the decision must keep the rules that never
// bend: nothing is allowed and acted on outside the view at once, a command
// comes only from a trusted main frame, only http and https reach the
// browser, and a hook point comes from exactly four parts.
#include "hol/base/StringUtf8.h"
#include "hol/base/Url.h"
#include "scl/ui/BannerNavigation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using hol::base::CStringUtf8;
    using namespace Zavez::scl;
    if (size < 2)
        return 0;
    const unsigned flags = data[0] | (static_cast<unsigned>(data[1]) << 8);
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    const size_t length = size - 2;
    if (!CStringUtf8::isValidUtf8(bytes, length) || std::memchr(bytes, 0, length) != nullptr)
        return 0;
    const CStringUtf8 url(bytes, length);

    CBannerNavigationRequest request;
    request.url = url;
    request.htmlTextPending = (flags & 0x1) != 0;
    request.popupFirst = (flags & 0x2) != 0;
    request.linkClicked = (flags & 0x4) != 0;
    request.mainFrame = (flags & 0x8) != 0;
    request.trustedOrigin = (flags & 0x10) != 0;
    request.popupView = (flags & 0x20) != 0;
    CBannerNavigationState state;
    state.hasListener = (flags & 0x40) != 0;
    state.navigationEnabled = (flags & 0x80) != 0;
    state.pageUrlEmpty = (flags & 0x100) != 0;
    state.severalViews = (flags & 0x200) != 0;
    state.shownView = (flags & 0x400) != 0;

    const CBannerNavigationDecision decision = decideBannerNavigation(request, state);
    const CStringUtf8 scheme = hol::base::urlScheme(url);
    const bool privileged = request.mainFrame && request.trustedOrigin && !request.popupView;
    if (decision.allow && decision.action != BannerNavigationAction::None &&
        decision.action != BannerNavigationAction::ShowView)
        std::abort();
    if (decision.allow && decision.closeView)
        std::abort();
    switch (decision.action)
    {
    case BannerNavigationAction::Command:
        if (!privileged || state.pageUrlEmpty || scheme != CStringUtf8("zavez"))
            std::abort();
        break;
    case BannerNavigationAction::RequestClose:
    case BannerNavigationAction::ContextMenu:
        if (!privileged || !state.hasListener)
            std::abort();
        break;
    case BannerNavigationAction::OpenExternally:
        if (scheme != CStringUtf8("http") && scheme != CStringUtf8("https"))
            std::abort();
        break;
    default:
        break;
    }
    // An HTML-only banner allows nothing but its own text.
    if (state.pageUrlEmpty && !request.htmlTextPending && decision.allow)
        std::abort();
    if (scheme == CStringUtf8("zavez") && decision.allow)
        std::abort();

    const auto point = parseContextMenuHook(url);
    if (decision.action == BannerNavigationAction::ContextMenu &&
        (!point || point->first != decision.x || point->second != decision.y))
        std::abort();
    return 0;
}
