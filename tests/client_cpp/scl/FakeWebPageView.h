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
    void setHtml(const QString& html, const QUrl& baseUrl) override
    {
        htmls.append(html);
        (void)baseUrl;
    }
    QString evaluateJavaScript(const QString& script, bool noWait) override
    {
        (void)noWait;
        scripts.append(script);
        return scriptResult;
    }
    void load(const QUrl& url) override { loads.push_back(url); }
    QImage snapshot() override
    {
        QImage image(width() > 0 ? width() : 1, height() > 0 ? height() : 1, QImage::Format_ARGB32);
        image.fill(stillColor);
        return image;
    }

    // The page's side.
    bool navigate(const QUrl& url, bool userLink) { return m_events->pageNavigationRequested(url, userLink); }
    void failLoad(const QUrl& url) { m_events->pageLoadFailed(url); }

    // The view of the banner made last.
    static CFakeWebPageView* last() { return s_last; }

    std::vector<QUrl> loads;
    QStringList htmls;
    QStringList scripts;
    QString scriptResult;
    QColor stillColor = QColor(0, 160, 0);
    bool m_contentLoaded = true;

private:
    Zavez::platform::IWebPageViewEvents* m_events = nullptr;
    static inline CFakeWebPageView* s_last = nullptr;
};

} // namespace scltest
