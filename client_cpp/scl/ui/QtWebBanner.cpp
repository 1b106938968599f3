#include "scl/ui/QtWebBanner.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/Banner.h"
#include "scl/ui/BannerNavigation.h"
#include "scl/ui/Form.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/Translation.h"

#include <QDebug>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;
using platform::IWebPageView;

namespace
{

// Texts the dictionary translates when they are keys (the HTML text and its
// base address as they are; a script only when the whole script is a key of
// the client's own strings).
QString translatedText(const CStringUtf8& text)
{
    return toQString(translate(text));
}

IForm* messageBoxForm(IBanner* owner)
{
    IWindow* parent = WIN(owner)->parentWindow(true);
    return parent != nullptr ? FORM(parent) : nullptr;
}

} // namespace

QtWebBanner::QtWebBanner(IBanner* owner) : m_owner(owner) {}

QtWebBanner::~QtWebBanner()
{
    closeAllViews();
}

const char* QtWebBanner::hookScript()
{
    return "function sclInitWebView() { window.close = function () { window.location.assign( \"closewindow://this\" "
           "); }; document.body.oncontextmenu = function( event ) {event.preventDefault(); "
           "window.location.assign( \"showcontextmenu://this/\" + event.clientX + \"/\" + event.clientY ); }; "
           "return \"OK!\"; } sclInitWebView();";
}

void QtWebBanner::closeAllViews()
{
    m_queuedScripts.clear();
    std::vector<CViewEntry> views;
    views.swap(m_views);
    m_shown = nullptr;
    for (CViewEntry& entry : views)
        releaseView(entry.view);
}

QtWebBanner::CViewEntry* QtWebBanner::entryOf(IWebPageView* view)
{
    auto found = std::find_if(m_views.begin(), m_views.end(),
                              [view](const CViewEntry& entry) { return entry.view == view; });
    return found != m_views.end() ? &*found : nullptr;
}

IWebPageView* QtWebBanner::mainView() const
{
    return m_views.empty() ? nullptr : m_views.front().view;
}

IWebPageView* QtWebBanner::createWebView()
{
    IWebPageView* view = makeView();
    view->setEvents(this);
    CViewEntry entry;
    entry.view = view;
    m_views.push_back(entry);
    return view;
}

void QtWebBanner::createMainWebView()
{
    showWebView(createWebView());
}

void QtWebBanner::showWebView(IWebPageView* view)
{
    setShownView(view);
    m_shown = view;
    if (m_owner->isFrozen() || isViewHidden())
        return;
    // Hidden and shown again one turn later, so the new view is laid out.
    hideView();
    if (m_reshowPending)
        return;
    m_reshowPending = true;
    QPointer<QObject> guard(hostObject());
    QTimer::singleShot(0, hostObject(),
                       [this, guard]()
                       {
                           if (guard)
                               onReshow();
                       });
}

void QtWebBanner::onReshow()
{
    m_reshowPending = false;
    if (WIN(m_owner)->isWindow() && !m_owner->isFrozen())
        showView();
}

void QtWebBanner::releaseView(IWebPageView* view)
{
    if (view == nullptr)
        return;
    view->setEvents(nullptr);
    QWidget* widget = view->widget();
    widget->hide();
    // Later: the view may be inside one of its own callbacks.
    widget->deleteLater();
}

void QtWebBanner::closeWebView(IWebPageView* view)
{
    auto found = std::find_if(m_views.begin(), m_views.end(),
                              [view](const CViewEntry& entry) { return entry.view == view; });
    if (found == m_views.end())
        return;
    m_views.erase(found);
    releaseView(view);
    if (m_shown == view)
        showWebView(mainView());
}

void QtWebBanner::closePopupWebViews()
{
    while (m_views.size() >= 2)
    {
        IWebPageView* view = m_views.back().view;
        m_views.pop_back();
        releaseView(view);
    }
    if (m_shown != mainView())
        showWebView(mainView());
}

IWebPageView* QtWebBanner::replaceMainView()
{
    IWebPageView* old = mainView();
    if (old != nullptr)
    {
        if (old->isLoading())
            old->stop();
        m_views.erase(m_views.begin());
    }
    m_queuedScripts.clear();
    IWebPageView* fresh = createWebView();
    showWebView(fresh);
    return old;
}

void QtWebBanner::loadUrl(const CStringUtf8& url)
{
    closePopupWebViews();
    if (m_views.empty())
        createMainWebView();
    IWebPageView* old = nullptr;
    if (m_views.front().wasNavigationRequest)
        old = replaceMainView();
    CViewEntry& entry = m_views.front();
    entry.wasReload = false;
    entry.wasSetHtmlTextRequested = false;
    entry.view->load(QUrl(toQString(url)));
    releaseView(old);
}

void QtWebBanner::setHtml(const CStringUtf8& html, const CStringUtf8& baseUrl)
{
    closePopupWebViews();
    if (m_views.empty())
        createMainWebView();
    IWebPageView* old = nullptr;
    if (m_views.front().wasNavigationRequest || m_views.front().view->isLoading())
        old = replaceMainView();
    CViewEntry& entry = m_views.front();
    entry.wasReload = false;
    entry.wasSetHtmlTextRequested = true;
    entry.view->setHtml(translatedText(html), QUrl(translatedText(baseUrl)));
    releaseView(old);
}

CStringUtf8 QtWebBanner::evaluateScript(const CStringUtf8& script, bool noWait)
{
    IWebPageView* view = mainView();
    if (view == nullptr)
        return CStringUtf8();
    const QString text = hasTranslation(script) ? translatedText(script) : toQString(script);
    if (view->isLoading())
    {
        // Run once the page is there; a caller that waits gets nothing.
        if (noWait)
            m_queuedScripts.push_back(text);
        return CStringUtf8();
    }
    return fromQString(view->evaluateJavaScript(text, noWait));
}

void QtWebBanner::takeSnapshot(CImage& image)
{
    IWebPageView* view = mainView();
    if (view == nullptr)
        return;
    const QImage still = view->snapshot();
    if (!still.isNull())
        image.setPixmap(QPixmap::fromImage(still));
}

bool QtWebBanner::isPageLoaded() const
{
    IWebPageView* view = mainView();
    return view != nullptr && view->isContentLoaded();
}

bool QtWebBanner::pageNavigationRequested(IWebPageView* view, const platform::CPageNavigationRequest& request)
{
    CViewEntry* entry = entryOf(view);
    if (entry == nullptr)
        return false;
    entry->wasNavigationRequest = true;

    CBannerNavigationRequest asked;
    asked.url = fromQString(request.url.toString(QUrl::FullyEncoded));
    asked.htmlTextPending = entry->wasSetHtmlTextRequested;
    entry->wasSetHtmlTextRequested = false;
    asked.popupFirst = entry->wasOpenWindowRequested;
    entry->wasOpenWindowRequested = false;
    asked.linkClicked = request.userLink;
    asked.mainFrame = request.mainFrame;
    asked.popupView = view != mainView();
    asked.trustedOrigin =
        isTrustedBannerOrigin(fromQString(request.origin.toString(QUrl::FullyEncoded)), trustedBannerHosts());

    CBannerNavigationState state;
    state.hasListener = m_owner->m_eventProcessor != nullptr;
    state.navigationEnabled = m_owner->m_navigationEnabled;
    state.pageUrlEmpty = m_owner->m_url.isEmpty();
    state.severalViews = m_views.size() >= 2;
    state.shownView = view == m_shown;

    const CBannerNavigationDecision decision = decideBannerNavigation(asked, state);
    QPointer<QObject> guard(hostObject());
    switch (decision.action)
    {
    case BannerNavigationAction::None:
        break;
    case BannerNavigationAction::ShowView:
        showWebView(view);
        break;
    case BannerNavigationAction::RequestClose:
        // The listener may destroy the banner: nothing of it is touched after.
        m_owner->m_eventProcessor->webViewCloseRequested(m_owner);
        return false;
    case BannerNavigationAction::ContextMenu:
        m_owner->m_eventProcessor->webViewContextMenuRequested(m_owner, CPoint(decision.x, decision.y));
        return false;
    case BannerNavigationAction::Command:
        m_owner->handleCustomUrl(asked.url, request.userGesture);
        break;
    case BannerNavigationAction::OpenExternally:
        IHyperLink::openUrl(request.url);
        break;
    }
    if (decision.closeView && guard && WIN(m_owner)->isWindow())
        closeWebView(view);
    return decision.allow;
}

void QtWebBanner::pageLoadStarted(IWebPageView* view)
{
    if (CViewEntry* entry = entryOf(view))
        entry->wasNavigationRequest = true;
}

void QtWebBanner::pageLoadFinished(IWebPageView* view)
{
    if (entryOf(view) == nullptr)
        return;
    view->evaluateJavaScript(QString::fromLatin1(hookScript()), true);
    if (view != mainView())
        return;
    std::vector<QString> queued;
    queued.swap(m_queuedScripts);
    for (const QString& script : queued)
        view->evaluateJavaScript(script, true);
}

void QtWebBanner::pageLoadFailed(IWebPageView* view, const QUrl& url, bool cancelled)
{
    (void)url;
    if (cancelled || entryOf(view) == nullptr)
        return;
    // An error page that fails too gives way to the built-in page, so a
    // failing error page cannot loop.
    if (m_owner->m_showingError)
        m_owner->showNotFoundPage();
    else
        m_owner->showErrorPage();
}

void QtWebBanner::pageProcessCrashed(IWebPageView* view)
{
    CViewEntry* entry = entryOf(view);
    if (entry == nullptr || entry->wasReload)
        return;
    entry->wasReload = true;
    view->reload();
}

IWebPageView* QtWebBanner::pageWindowRequested(IWebPageView* opener)
{
    CViewEntry* entry = entryOf(opener);
    if (entry == nullptr)
        return nullptr;
    entry->wasNavigationRequest = true;
    IWebPageView* view = createWebView();
    m_views.back().wasOpenWindowRequested = !m_owner->m_navigationEnabled;
    return view;
}

void QtWebBanner::pageAlert(IWebPageView* view, const QString& message)
{
    (void)view;
    if (IForm* form = messageBoxForm(m_owner))
        form->showInformationMessageBox(fromQString(message), CStringUtf8("Alert"), CStringUtf8());
    else
        qDebug().noquote() << "QtWebBanner: an alert without a form:" << message;
}

bool QtWebBanner::pageConfirm(IWebPageView* view, const QString& message)
{
    (void)view;
    if (IForm* form = messageBoxForm(m_owner))
        return form->askQuestion(fromQString(message), CStringUtf8("Confirmation"));
    qDebug().noquote() << "QtWebBanner: a question without a form:" << message;
    return false;
}

} // namespace Zavez::scl
