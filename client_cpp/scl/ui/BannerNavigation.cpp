#include "scl/ui/BannerNavigation.h"

#include "hol/base/Exception.h"
#include "hol/base/Url.h"
#include "logic/TextUtils.h"

#include <QString>
#include <QUrl>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

bool schemeIs(const CStringUtf8& scheme, const char* name)
{
    return scheme == CStringUtf8(name);
}

bool isBrowserScheme(const CStringUtf8& scheme)
{
    return schemeIs(scheme, "http") || schemeIs(scheme, "https");
}

std::vector<CStringUtf8>& trustedHostsSlot()
{
    static std::vector<CStringUtf8> hosts;
    return hosts;
}

} // namespace

void setTrustedBannerHosts(std::vector<CStringUtf8> hosts)
{
    trustedHostsSlot() = std::move(hosts);
}

const std::vector<CStringUtf8>& trustedBannerHosts()
{
    return trustedHostsSlot();
}

std::optional<std::pair<int, int>> parseContextMenuHook(const CStringUtf8& url)
{
    const std::vector<CStringUtf8> parts = splitString(url, '/');
    if (parts.size() != 4)
        return std::nullopt;
    try
    {
        return std::make_pair(parts[2].toInt32(10), parts[3].toInt32(10));
    }
    catch (const hol::base::EConversionException&)
    {
        return std::nullopt;
    }
}

CBannerNavigationDecision decideBannerNavigation(const CBannerNavigationRequest& request,
                                                 const CBannerNavigationState& state)
{
    CBannerNavigationDecision decision;
    const CStringUtf8 scheme = hol::base::urlScheme(request.url);
    // The load of an HTML text just handed to the view. A command or hook
    // address is never that load (the page's own navigation got in first):
    // it goes through the rules below.
    if (request.htmlTextPending && !schemeIs(scheme, "zavez") && !schemeIs(scheme, "closewindow") &&
        !schemeIs(scheme, "showcontextmenu"))
    {
        decision.allow = true;
        if (state.navigationEnabled)
            decision.action = BannerNavigationAction::ShowView;
        return decision;
    }

    const bool privileged = request.mainFrame && request.trustedOrigin && !request.popupView;

    if (state.hasListener && schemeIs(scheme, "closewindow"))
    {
        // A pop-up may always close itself; only a trusted page may close
        // the banner's window.
        if (state.severalViews && (request.popupView || privileged))
            decision.closeView = true;
        else if (privileged)
            decision.action = BannerNavigationAction::RequestClose;
        return decision;
    }
    if (state.hasListener && schemeIs(scheme, "showcontextmenu"))
    {
        if (!privileged)
            return decision;
        if (const auto point = parseContextMenuHook(request.url))
        {
            decision.action = BannerNavigationAction::ContextMenu;
            decision.x = point->first;
            decision.y = point->second;
        }
        return decision;
    }

    const bool command = schemeIs(scheme, "zavez");
    if (state.pageUrlEmpty || command)
    {
        if (command && !state.pageUrlEmpty && privileged)
            decision.action = BannerNavigationAction::Command;
        decision.closeView = request.popupFirst || !state.shownView;
        return decision;
    }
    if (request.popupFirst)
    {
        if (isBrowserScheme(scheme))
            decision.action = BannerNavigationAction::OpenExternally;
        decision.closeView = true;
        return decision;
    }
    if (state.navigationEnabled)
    {
        decision.allow = true;
        decision.action = BannerNavigationAction::ShowView;
        return decision;
    }
    if (request.linkClicked)
    {
        if (isBrowserScheme(scheme))
            decision.action = BannerNavigationAction::OpenExternally;
        return decision;
    }
    // Form submissions, reloads, history and script navigations stay inside.
    decision.allow = true;
    return decision;
}

bool isTrustedBannerOrigin(const CStringUtf8& pageUrl, const std::vector<CStringUtf8>& trustedHosts)
{
    const QUrl url(QString::fromUtf8(pageUrl.c_str(), static_cast<int>(pageUrl.byteSize())), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file") || scheme == QLatin1String(kLocalPageScheme))
        return true;
    if (scheme != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    for (const CStringUtf8& trusted : trustedHosts)
        if (host == QString::fromUtf8(trusted.c_str(), static_cast<int>(trusted.byteSize())).toLower())
            return true;
    return false;
}

} // namespace Zavez::scl
