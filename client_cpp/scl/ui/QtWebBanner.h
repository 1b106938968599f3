#pragma once

// The page engine of a banner: it owns the banner's page views (the main
// view and the pop-ups pages open), decides each of their navigations
// through decideBannerNavigation, turns the page hooks into calls of the
// banner's listener, shows alert() and confirm() as the form's message
// boxes, reloads a view once after its renderer died and shows the error
// page for a failed load. A host (the Widgets widget, the Quick item) puts
// the shown view on screen through the operations below. GUI thread only.

#include "platform/web/WebPageView.h"

#include "hol/base/StringUtf8.h"

#include <QPointer>
#include <QString>

#include <vector>

class QObject;

namespace Zavez::scl
{

class CImage;
class IBanner;

class QtWebBanner : public platform::IWebPageViewEvents
{
public:
    explicit QtWebBanner(IBanner* owner);
    virtual ~QtWebBanner();
    QtWebBanner(const QtWebBanner&) = delete;
    QtWebBanner& operator=(const QtWebBanner&) = delete;

    // The script run after every finished load: window.close() and the
    // right click become the two hook addresses.
    static const char* hookScript();

    void createMainWebView();
    bool isPageLoaded() const;
    void loadUrl(const hol::base::CStringUtf8& url);
    void setHtml(const hol::base::CStringUtf8& html, const hol::base::CStringUtf8& baseUrl);
    hol::base::CStringUtf8 evaluateScript(const hol::base::CStringUtf8& script, bool noWait);
    void takeSnapshot(CImage& image);

    platform::IWebPageView* mainView() const;
    platform::IWebPageView* shownView() const { return m_shown; }
    size_t viewCount() const { return m_views.size(); }

    // platform::IWebPageViewEvents
    bool pageNavigationRequested(platform::IWebPageView* view,
                                 const platform::CPageNavigationRequest& request) override;
    void pageLoadStarted(platform::IWebPageView* view) override;
    void pageLoadFinished(platform::IWebPageView* view) override;
    void pageLoadFailed(platform::IWebPageView* view, const QUrl& url, bool cancelled) override;
    void pageProcessCrashed(platform::IWebPageView* view) override;
    platform::IWebPageView* pageWindowRequested(platform::IWebPageView* opener) override;
    void pageAlert(platform::IWebPageView* view, const QString& message) override;
    bool pageConfirm(platform::IWebPageView* view, const QString& message) override;

protected:
    // Host operations.
    virtual QObject* hostObject() = 0;
    // A new page view under the host (not yet shown).
    virtual platform::IWebPageView* makeView() = 0;
    // Puts the view on screen in place of the current one (null: none).
    virtual void setShownView(platform::IWebPageView* view) = 0;
    virtual bool isViewHidden() const = 0;
    virtual void showView() = 0;
    virtual void hideView() = 0;

    // Drops every view; the host's destructor calls it while it still exists.
    void closeAllViews();

private:
    struct CViewEntry
    {
        platform::IWebPageView* view = nullptr;
        bool wasNavigationRequest = false;
        bool wasOpenWindowRequested = false;
        bool wasSetHtmlTextRequested = false;
        bool wasReload = false;
    };

    CViewEntry* entryOf(platform::IWebPageView* view);
    platform::IWebPageView* createWebView();
    void showWebView(platform::IWebPageView* view);
    void closeWebView(platform::IWebPageView* view);
    void closePopupWebViews();
    // A main view that ever navigated is not reused: a fresh one takes its
    // place; the old one is released once the new load is issued.
    platform::IWebPageView* replaceMainView();
    void releaseView(platform::IWebPageView* view);
    void onReshow();

    IBanner* m_owner;
    std::vector<CViewEntry> m_views;
    platform::IWebPageView* m_shown = nullptr;
    bool m_reshowPending = false;
    // No-wait scripts issued while the main view loads, run after the load.
    std::vector<QString> m_queuedScripts;
};

} // namespace Zavez::scl
