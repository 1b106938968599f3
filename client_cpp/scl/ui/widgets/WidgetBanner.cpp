#include "scl/ui/widgets/WidgetBanner.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QPixmap>
#include <QStackedLayout>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CWidgetBanner::CWidgetBanner() = default;

CWidgetBanner::~CWidgetBanner()
{
    destroyWindow();
}

void CWidgetBanner::create(IWindow* parent, const CPosition& position, unsigned style, int controlId)
{
    m_scrollbars = (style & 0x400u) != 0;
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* container = new QtWebBannerWidget(this, parentWidgetOf(parent));
    container->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    postCreateControlAndRestoreParams(container, controlId, saved);
    if (isWindow())
        IBanner::create(parent, position, style, controlId);
}

QtWebBannerWidget* CWidgetBanner::engine() const
{
    return qobject_cast<QtWebBannerWidget*>(qObject());
}

platform::IWebPageView* CWidgetBanner::pageView() const
{
    QtWebBannerWidget* container = engine();
    return container != nullptr ? container->view() : nullptr;
}

bool CWidgetBanner::isContentLoaded() const
{
    QtWebBannerWidget* container = engine();
    return IBanner::isContentLoaded() && container != nullptr && container->isPageLoaded();
}

void CWidgetBanner::setHtml(const CStringUtf8& html, const CStringUtf8& baseUrl)
{
    if (QtWebBannerWidget* container = engine())
        container->setHtml(html, baseUrl);
}

CStringUtf8 CWidgetBanner::evaluateJavaScript(const CStringUtf8& script, bool noWait)
{
    QtWebBannerWidget* container = engine();
    return container != nullptr ? container->evaluateScript(script, noWait) : CStringUtf8();
}

void CWidgetBanner::loadUrl(const CStringUtf8& url)
{
    if (!checkUrl(url))
        return;
    if (QtWebBannerWidget* container = engine())
        container->loadUrl(url);
}

void CWidgetBanner::takeSnapshot(CImage& image)
{
    if (QtWebBannerWidget* container = engine())
        container->takeSnapshot(image);
}

CStringUtf8 CWidgetBanner::makeStyleSheet() const
{
    return CStringUtf8();
}

// ---- QtWebBannerWidget

QtWebBannerWidget::QtWebBannerWidget(IBanner* owner, QWidget* parent)
    : QWidget(parent), QtWebBanner(owner), m_layout(new QStackedLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setStackingMode(QStackedLayout::StackOne);
    createMainWebView();
}

QtWebBannerWidget::~QtWebBannerWidget()
{
    closeAllViews();
}

platform::IWebPageView* QtWebBannerWidget::makeView()
{
    platform::IWebPageView* view = platform::createWebPageView(this);
    m_layout->addWidget(view->widget());
    return view;
}

void QtWebBannerWidget::setShownView(platform::IWebPageView* view)
{
    if (view != nullptr)
        m_layout->setCurrentWidget(view->widget());
}

} // namespace Zavez::scl
