#pragma once

// A page view that records what the banner asks of it: the tests' stand-in
// for a web engine, which cannot run here. It answers scripts with a set
// text, takes a plain-coloured still picture and can play the page's side:
// a navigation the page starts, a load that fails.

#include "platform/web/WebPageView.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace scltest
{

class CFakeWebPageView : public QWidget, public Zavez::platform::IWebPageView
{
public:
    explicit CFakeWebPageView(QWidget* parent) : QWidget(parent) { s_last = this; }
    ~CFakeWebPageView() override
    {
        if (s_last == this)
            s_last = nullptr;
    }

    QWidget* widget() override { return this; }
    void setEvents(Zavez::platform::IWebPageViewEvents* events) override { m_events = events; }
    bool isContentLoaded() const override { return m_contentLoaded; }
    bool isLoading() const override { return m_loading; }
    void setHtml(const QString& html, const QUrl& baseUrl) override
    {
        htmls.append(html);
        (void)baseUrl;
    }
    QString evaluateJavaScript(const QString& script, bool noWait) override
    {
        scripts.append(script);
        return noWait ? QString() : scriptResult;
    }
    void load(const QUrl& url) override { loads.push_back(url); }
    void reload() override { ++reloads; }
    void stop() override
    {
        ++stops;
        m_loading = false;
    }
    QImage snapshot() override
    {
        QImage image(width() > 0 ? width() : 1, height() > 0 ? height() : 1, QImage::Format_ARGB32);
        image.fill(stillColor);
        return image;
    }

    // The page's side.
    bool navigate(const QUrl& url, bool userLink, const QUrl& from = QUrl(QStringLiteral("https://rooms.example/page")),
                  bool mainFrame = true)
    {
        Zavez::platform::CPageNavigationRequest request;
        request.url = url;
        request.origin = from;
        request.userLink = userLink;
        request.mainFrame = mainFrame;
        request.userGesture = gesture;
        return m_events->pageNavigationRequested(this, request);
    }
    void startLoad()
    {
        m_loading = true;
        m_contentLoaded = false;
        m_events->pageLoadStarted(this);
    }
    void finishLoad()
    {
        m_loading = false;
        m_contentLoaded = true;
        m_events->pageLoadFinished(this);
    }
    void failLoad(const QUrl& url, bool cancelled = false)
    {
        m_loading = false;
        m_events->pageLoadFailed(this, url, cancelled);
    }
    void crash() { m_events->pageProcessCrashed(this); }
    // window.open(): the listener's new view, or null.
    CFakeWebPageView* openWindow()
    {
        return dynamic_cast<CFakeWebPageView*>(m_events->pageWindowRequested(this));
    }
    bool hasEvents() const { return m_events != nullptr; }

    // The view of the banner made last.
    static CFakeWebPageView* last() { return s_last; }

    std::vector<QUrl> loads;
    QStringList htmls;
    QStringList scripts;
    QString scriptResult;
    // The navigations the page starts follow the player's input.
    bool gesture = false;
    QColor stillColor = QColor(0, 160, 0);
    bool m_contentLoaded = true;
    bool m_loading = false;
    int reloads = 0;
    int stops = 0;

private:
    Zavez::platform::IWebPageViewEvents* m_events = nullptr;
    static inline CFakeWebPageView* s_last = nullptr;
};

} // namespace scltest
