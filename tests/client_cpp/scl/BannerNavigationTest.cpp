// The banner's navigation policy as a table: the page hooks, commands,
// HTML-only banners, pop-ups and links with navigation on and off, and the
// trusted origins that alone may issue commands.

#include "scl/ui/BannerNavigation.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using hol::base::CStringUtf8;
using Zavez::scl::BannerNavigationAction;
using Zavez::scl::CBannerNavigationDecision;
using Zavez::scl::CBannerNavigationRequest;
using Zavez::scl::CBannerNavigationState;
using Act = BannerNavigationAction;

struct CNavigationCase
{
    const char* name;
    const char* url;
    // Request: h = HTML text pending, p = pop-up's first navigation, l = link,
    // f = inner frame, u = untrusted origin, v = asked by a pop-up view.
    const char* requestFlags;
    // State: L = listener, N = navigation enabled, E = no page address,
    // S = several views, H = asking view not shown.
    const char* stateFlags;
    bool allow;
    Act action;
    bool closeView;
};

bool hasFlag(const char* flags, char flag)
{
    return std::string(flags).find(flag) != std::string::npos;
}

const CNavigationCase kNavigationCases[] = {
    // The HTML text's own load is allowed; shown with navigation on.
    {"html text", "about:blank", "h", "LE", true, Act::None, false},
    {"html text, navigation on", "about:blank", "h", "LEN", true, Act::ShowView, false},
    // A command or hook address is never the HTML text's load (found by the
    // fuzz target): the usual rules decide it.
    {"command while html text pending", "zavez://0", "h", "LN", false, Act::Command, false},
    {"html-only command while pending", "zavez://on-close", "h", "LE", false, Act::None, false},
    {"close hook while html text pending", "closewindow://this", "hu", "L", false, Act::None, false},
    // An HTML-only banner refuses everything, commands included.
    {"html-only link", "https://rooms.example/x", "l", "LE", false, Act::None, false},
    {"html-only command", "zavez://on-close", "", "LE", false, Act::None, false},
    {"html-only script navigation", "https://rooms.example/x", "", "LEN", false, Act::None, false},
    // Hooks with a listener, from a trusted main frame.
    {"close hook", "closewindow://this", "", "L", false, Act::RequestClose, false},
    {"close hook, pop-up open", "closewindow://this", "", "LS", false, Act::None, true},
    {"close hook of a shown pop-up", "closewindow://this", "uv", "LS", false, Act::None, true},
    {"close hook, untrusted", "closewindow://this", "u", "L", false, Act::None, false},
    {"menu hook", "showcontextmenu://this/12/34", "", "L", false, Act::ContextMenu, false},
    {"menu hook, untrusted", "showcontextmenu://this/12/34", "u", "L", false, Act::None, false},
    {"menu hook, inner frame", "showcontextmenu://this/12/34", "f", "L", false, Act::None, false},
    {"menu hook, three parts", "showcontextmenu://this/12", "", "L", false, Act::None, false},
    {"menu hook, five parts", "showcontextmenu://this/1/2/3", "", "L", false, Act::None, false},
    {"menu hook, not a number", "showcontextmenu://this/1x/2", "", "L", false, Act::None, false},
    {"menu hook, out of range", "showcontextmenu://this/2147483648/2", "", "L", false, Act::None, false},
    // Without a listener the hooks are plain addresses.
    {"close hook, no listener", "closewindow://this", "", "", true, Act::None, false},
    {"menu hook link, no listener", "showcontextmenu://this/1/2", "l", "", false, Act::None, false},
    // Commands only from a trusted main frame that is not a pop-up.
    {"command", "zavez://on-close", "", "", false, Act::Command, false},
    {"command, foreign origin", "zavez://on-close", "u", "L", false, Act::None, false},
    {"command, inner frame", "zavez://on-close", "f", "L", false, Act::None, false},
    {"command from a pop-up", "zavez://on-close", "v", "LS", false, Act::None, false},
    {"command upper case", "ZAVEZ://on-close", "", "L", false, Act::Command, false},
    {"command of a pop-up's first load", "zavez://deposit", "pv", "LS", false, Act::None, true},
    {"command from a hidden view", "zavez://x", "", "LSH", false, Act::Command, true},
    // Navigation off: a link goes to the browser, other navigations stay.
    {"link, off", "https://rooms.example/x", "l", "L", false, Act::OpenExternally, false},
    {"file link, off", "file:///etc/passwd", "l", "L", false, Act::None, false},
    {"smb link, off", "smb://host/share", "l", "L", false, Act::None, false},
    {"form submit, off", "https://rooms.example/form", "", "L", true, Act::None, false},
    {"pop-up, off", "https://rooms.example/promo", "pv", "LS", false, Act::OpenExternally, true},
    {"file pop-up, off", "file:///etc/passwd", "pv", "LS", false, Act::None, true},
    // Navigation on: shown in the view.
    {"link, on", "https://rooms.example/x", "l", "LN", true, Act::ShowView, false},
    {"pop-up, on", "https://rooms.example/promo", "v", "LNS", true, Act::ShowView, false},
};

TEST(BannerNavigationTest, PolicyTable)
{
    for (const CNavigationCase& row : kNavigationCases)
    {
        CBannerNavigationRequest request;
        request.url = CStringUtf8(row.url);
        request.htmlTextPending = hasFlag(row.requestFlags, 'h');
        request.popupFirst = hasFlag(row.requestFlags, 'p');
        request.linkClicked = hasFlag(row.requestFlags, 'l');
        request.mainFrame = !hasFlag(row.requestFlags, 'f');
        request.trustedOrigin = !hasFlag(row.requestFlags, 'u');
        request.popupView = hasFlag(row.requestFlags, 'v');
        CBannerNavigationState state;
        state.hasListener = hasFlag(row.stateFlags, 'L');
        state.navigationEnabled = hasFlag(row.stateFlags, 'N');
        state.pageUrlEmpty = hasFlag(row.stateFlags, 'E');
        state.severalViews = hasFlag(row.stateFlags, 'S');
        state.shownView = !hasFlag(row.stateFlags, 'H');
        const CBannerNavigationDecision decision = Zavez::scl::decideBannerNavigation(request, state);
        EXPECT_EQ(decision.allow, row.allow) << row.name;
        EXPECT_EQ(decision.action, row.action) << row.name;
        EXPECT_EQ(decision.closeView, row.closeView) << row.name;
    }
}

TEST(BannerNavigationTest, ContextMenuHookGivesThePoint)
{
    const auto point = Zavez::scl::parseContextMenuHook("showcontextmenu://this/12/-34");
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->first, 12);
    EXPECT_EQ(point->second, -34);
    for (const char* broken : {"showcontextmenu://this/12", "showcontextmenu://this/a/1", "showcontextmenu://this/1/ ",
                               "showcontextmenu://this/1/2/3", "showcontextmenu://this/1.5/2", ""})
        EXPECT_FALSE(Zavez::scl::parseContextMenuHook(broken).has_value()) << broken;
}

TEST(BannerNavigationTest, TrustedOrigins)
{
    const std::vector<CStringUtf8> hosts = {CStringUtf8("rooms.example"), CStringUtf8("Cashier.Example")};
    struct
    {
        const char* url;
        bool trusted;
    } const cases[] = {
        {"https://rooms.example/page", true},
        {"https://ROOMS.example:8443/x", true},
        {"https://cashier.example/", true},
        {"http://rooms.example/page", false},
        {"https://rooms.example.evil/x", false},
        {"https://evil.example/rooms.example", false},
        {"https://user@rooms.example/", false},
        {"file:///opt/content/lobby.html", true},
        {"zavez-local:///lobby.html", true},
        {"about:blank", false},
        {"data:text/html,hi", false},
        {"", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Zavez::scl::isTrustedBannerOrigin(row.url, hosts), row.trusted) << row.url;
}

} // namespace
