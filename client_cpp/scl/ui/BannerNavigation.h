#pragma once

// The banner's navigation policy, as one pure function: every navigation a
// banner's page view asks for (a link, a script, a form, a pop-up's first
// address, the two page hooks) is decided here and nowhere else, so that the
// web engine, the null view and the fuzz target all see the same rules.
// Commands ("zavez://" and the two hooks) count only from the main frame of
// a page whose origin is trusted (the room's https hosts, the client's own
// local pages), never from a pop-up.

#include "hol/base/StringUtf8.h"

#include <optional>
#include <vector>

namespace Zavez::scl
{

// What the page view knows of one navigation.
struct CBannerNavigationRequest
{
    hol::base::CStringUtf8 url;
    // The navigation loads an HTML text just handed to the view.
    bool htmlTextPending = false;
    // The view was made for a pop-up while navigation is disabled and this is
    // its first navigation.
    bool popupFirst = false;
    // The player clicked a link (as opposed to a script, a form, a reload).
    bool linkClicked = false;
    // The navigation is the top frame's, and the page that starts it has a
    // trusted origin, in a view that is not a pop-up.
    bool mainFrame = true;
    bool trustedOrigin = false;
    bool popupView = false;
};

// What the banner knows.
struct CBannerNavigationState
{
    bool hasListener = false;
    bool navigationEnabled = false;
    // The banner shows only an HTML text (it has no page address).
    bool pageUrlEmpty = false;
    // More than one view is open (the main view and a pop-up).
    bool severalViews = false;
    // The asking view is the one on screen.
    bool shownView = true;
};

enum class BannerNavigationAction
{
    None,
    // Bring the asking view to the screen.
    ShowView,
    // The page asked to close: the listener's webViewCloseRequested.
    RequestClose,
    // The page's right click: the listener's webViewContextMenuRequested.
    ContextMenu,
    // A "zavez://" command for the banner's handleCustomUrl.
    Command,
    // Hand the address to the system's browser (http and https only).
    OpenExternally,
};

struct CBannerNavigationDecision
{
    bool allow = false;
    BannerNavigationAction action = BannerNavigationAction::None;
    // Drop the asking view afterwards (a pop-up, or a view not on screen).
    bool closeView = false;
    // The ContextMenu point.
    int x = 0;
    int y = 0;
};

// The point of a "showcontextmenu://this/<x>/<y>" hook: the address split at
// "/" (empty parts dropped) must give exactly four parts, the last two whole
// decimal numbers in the signed 32-bit range. Nothing otherwise.
std::optional<std::pair<int, int>> parseContextMenuHook(const hol::base::CStringUtf8& url);

CBannerNavigationDecision decideBannerNavigation(const CBannerNavigationRequest& request,
                                                 const CBannerNavigationState& state);

// A page whose origin may issue commands: an https page of one of the hosts
// (exact, case-insensitive), or one of the client's local pages (a file, or
// the local content scheme).
bool isTrustedBannerOrigin(const hol::base::CStringUtf8& pageUrl,
                           const std::vector<hol::base::CStringUtf8>& trustedHosts);

// The process-wide trusted hosts (the room's https hosts from the client
// configuration); GUI thread.
void setTrustedBannerHosts(std::vector<hol::base::CStringUtf8> hosts);
const std::vector<hol::base::CStringUtf8>& trustedBannerHosts();

// The scheme under which the web engine serves the client's local pages.
inline constexpr const char* kLocalPageScheme = "zavez-local";

} // namespace Zavez::scl
