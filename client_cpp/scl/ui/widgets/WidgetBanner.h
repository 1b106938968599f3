#pragma once

// The Qt Widgets banner: its Qt object is a QtWebBannerWidget, which holds
// the machine's page view (platform/web) and hands the page's navigations
// to the banner: "zavez://" commands, the close and context-menu hooks, and
// failed loads, which show the error page.

#include "scl/ui/Banner.h"
#include "scl/ui/QtWebBanner.h"
#include "scl/ui/widgets/WidgetControl.h"

#include "platform/web/WebPageView.h"

#include <QWidget>

class QStackedLayout;

namespace Zavez::scl
{

class QtWebBannerWidget;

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

    // The shown page view.
    platform::IWebPageView* pageView() const;

private:
    QtWebBannerWidget* engine() const;
};

// The banner's Qt object: a widget whose one visible child is the engine's
// shown page view; Qt's widget tree keeps its place and visibility.
class QtWebBannerWidget : public QWidget, public QtWebBanner
{
    Q_OBJECT

public:
    QtWebBannerWidget(IBanner* owner, QWidget* parent);
    ~QtWebBannerWidget() override;

    platform::IWebPageView* view() const { return shownView(); }

protected:
    QObject* hostObject() override { return this; }
    platform::IWebPageView* makeView() override;
    void setShownView(platform::IWebPageView* view) override;
    bool isViewHidden() const override { return isHidden(); }
    void showView() override { show(); }
    void hideView() override { hide(); }

private:
    QStackedLayout* m_layout;
};

} // namespace Zavez::scl
