#pragma once

// The page view behind every banner: one seam between the control library's
// banner and whatever shows web pages on this machine. The banner's widget
// holds one view and hears its navigations and failures through
// IWebPageViewEvents. Without a web engine the null view stands in: it shows
// HTML in a text browser and runs no scripts. Tests install a fake through
// setWebPageViewFactory. GUI thread only.

#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace Zavez::platform
{

class IWebPageView;

// One navigation a page asks for.
struct CPageNavigationRequest
{
    QUrl url;
    // The address of the page that asks (empty for a new view).
    QUrl origin;
    // A link the player followed (not a script, a form or a reload).
    bool userLink = false;
    // The top frame's navigation, not an inner frame's.
    bool mainFrame = true;
    // The player pressed a key or a mouse button in the view just before:
    // the page cannot have started the navigation on its own.
    bool userGesture = false;
};

class IWebPageViewEvents
{
public:
    // A page asks to go to an address; false refuses it.
    virtual bool pageNavigationRequested(IWebPageView* view, const CPageNavigationRequest& request) = 0;
    virtual void pageLoadStarted(IWebPageView* view) { (void)view; }
    // The page finished loading (successfully).
    virtual void pageLoadFinished(IWebPageView* view) { (void)view; }
    // Loading an address failed; cancelled for a load a new one stopped.
    virtual void pageLoadFailed(IWebPageView* view, const QUrl& url, bool cancelled) = 0;
    // The page's renderer died.
    virtual void pageProcessCrashed(IWebPageView* view) { (void)view; }
    // A page opens a window: the new view (owned by the listener), or null
    // to refuse it.
    virtual IWebPageView* pageWindowRequested(IWebPageView* opener)
    {
        (void)opener;
        return nullptr;
    }
    // The page's alert() and confirm(); both return once answered.
    virtual void pageAlert(IWebPageView* view, const QString& message)
    {
        (void)view;
        (void)message;
    }
    virtual bool pageConfirm(IWebPageView* view, const QString& message)
    {
        (void)view;
        (void)message;
        return false;
    }

protected:
    ~IWebPageViewEvents() = default;
};

class IWebPageView
{
public:
    virtual ~IWebPageView() = default;

    // The view's widget; its Qt parent owns it, and the view with it.
    virtual QWidget* widget() = 0;
    virtual void setEvents(IWebPageViewEvents* events) = 0;
    virtual bool isContentLoaded() const = 0;
    virtual bool isLoading() const = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    // The script's result as text; empty without a string result, after a
    // bounded wait, or without waiting (noWait). The wait ends when the view
    // is destroyed meanwhile.
    virtual QString evaluateJavaScript(const QString& script, bool noWait) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    // A still picture of the page; null when the view cannot take one.
    virtual QImage snapshot() = 0;
};

using WebPageViewFactory = std::function<IWebPageView*(QWidget* parent)>;

// Makes the page view of a new banner under the parent.
IWebPageView* createWebPageView(QWidget* parent);
// Replaces the factory (an empty one restores the default); for tests and
// for the web engine's start-up.
void setWebPageViewFactory(WebPageViewFactory factory);

} // namespace Zavez::platform
