#include "scl/ui/widgets/WidgetBanner.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QPixmap>
#include <QStringList>
#include <QVBoxLayout>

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

platform::IWebPageView* CWidgetBanner::pageView() const
{
    auto* container = qobject_cast<QtWebBannerWidget*>(qObject());
    return container != nullptr ? container->view() : nullptr;
}

bool CWidgetBanner::isContentLoaded() const
{
    platform::IWebPageView* view = pageView();
    return IBanner::isContentLoaded() && view != nullptr && view->isContentLoaded();
}

void CWidgetBanner::setHtml(const CStringUtf8& html, const CStringUtf8& baseUrl)
{
    if (platform::IWebPageView* view = pageView())
        view->setHtml(toQString(html), QUrl(toQString(baseUrl)));
}

CStringUtf8 CWidgetBanner::evaluateJavaScript(const CStringUtf8& script, bool noWait)
{
    platform::IWebPageView* view = pageView();
    return view != nullptr ? fromQString(view->evaluateJavaScript(toQString(script), noWait)) : CStringUtf8();
}

void CWidgetBanner::loadUrl(const CStringUtf8& url)
{
    if (!checkUrl(url))
        return;
    if (platform::IWebPageView* view = pageView())
        view->load(QUrl(toQString(url)));
}

void CWidgetBanner::takeSnapshot(CImage& image)
{
    platform::IWebPageView* view = pageView();
    if (view == nullptr)
        return;
    const QImage still = view->snapshot();
    if (!still.isNull())
        image.setPixmap(QPixmap::fromImage(still));
}

CStringUtf8 CWidgetBanner::makeStyleSheet() const
{
    return CStringUtf8();
}

// ---- QtWebBannerWidget

QtWebBannerWidget::QtWebBannerWidget(IBanner* owner, QWidget* parent)
    : QWidget(parent), m_owner(owner), m_view(platform::createWebPageView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view->widget());
    m_view->setEvents(this);
}

QtWebBannerWidget::~QtWebBannerWidget()
{
    m_view->setEvents(nullptr);
}

bool QtWebBannerWidget::pageNavigationRequested(const QUrl& url, bool userLink)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("closewindow"))
    {
        if (m_owner->m_eventProcessor != nullptr)
            m_owner->m_eventProcessor->webViewCloseRequested(m_owner);
        return false;
    }
    if (scheme == QLatin1String("showcontextmenu"))
    {
        // "showcontextmenu://this/<x>/<y>"
        const QStringList parts = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.size() >= 2 && m_owner->m_eventProcessor != nullptr)
            m_owner->m_eventProcessor->webViewContextMenuRequested(
                m_owner, CPoint(parts.at(parts.size() - 2).toInt(), parts.at(parts.size() - 1).toInt()));
        return false;
    }
    if (!m_owner->m_url.isEmpty() && m_owner->handleCustomUrl(fromQString(url.toString(QUrl::FullyEncoded))))
        return false;
    return !userLink || m_owner->m_navigationEnabled;
}

void QtWebBannerWidget::pageLoadFailed(const QUrl& url)
{
    (void)url;
    // An error page that fails too gives way to the built-in page.
    if (m_owner->m_showingError)
        m_owner->showNotFoundPage();
    else
        m_owner->showErrorPage();
}

} // namespace Zavez::scl
