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

class IWebPageViewEvents
{
public:
    // A page asks to go to an address (a link, a script, a redirect); false
    // refuses it. userLink is set for a link the player followed.
    virtual bool pageNavigationRequested(const QUrl& url, bool userLink) = 0;
    // Loading an address failed; the listener shows its error page.
    virtual void pageLoadFailed(const QUrl& url) = 0;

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
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    // The script's result as text; empty without a result or without waiting.
    virtual QString evaluateJavaScript(const QString& script, bool noWait) = 0;
    virtual void load(const QUrl& url) = 0;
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
