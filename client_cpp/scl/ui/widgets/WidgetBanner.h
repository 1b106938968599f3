#pragma once

// The Qt Widgets banner: its Qt object is a QtWebBannerWidget, which holds
// the machine's page view (platform/web) and hands the page's navigations
// to the banner: "zavez://" commands, the close and context-menu hooks, and
// failed loads, which show the error page.

#include "scl/ui/Banner.h"
#include "scl/ui/widgets/WidgetControl.h"

#include "platform/web/WebPageView.h"

#include <QWidget>

namespace Zavez::scl
{

class CWidgetBanner : public CBannerImpl<CWidgetControl>
{
public:
    CWidgetBanner();
    ~CWidgetBanner() override;

    using IBanner::create;

    void create(IWindow* parent, const CPosition& position, unsigned style, int controlId) override;
    bool isContentLoaded() const override;
    void setHtml(const hol::base::CStringUtf8& html, const hol::base::CStringUtf8& baseUrl) override;
    hol::base::CStringUtf8 evaluateJavaScript(const hol::base::CStringUtf8& script, bool noWait) override;
    void loadUrl(const hol::base::CStringUtf8& url) override;
    void takeSnapshot(CImage& image) override;
    // The page view's container gets no style sheet.
    hol::base::CStringUtf8 makeStyleSheet() const override;

    platform::IWebPageView* pageView() const;
};

class QtWebBannerWidget : public QWidget, public platform::IWebPageViewEvents
{
    Q_OBJECT

public:
    QtWebBannerWidget(IBanner* owner, QWidget* parent);
    ~QtWebBannerWidget() override;

    platform::IWebPageView* view() const { return m_view; }

    bool pageNavigationRequested(const QUrl& url, bool userLink) override;
    void pageLoadFailed(const QUrl& url) override;

private:
    IBanner* m_owner;
    platform::IWebPageView* m_view;
};

} // namespace Zavez::scl
