#pragma once

// The page view without a web engine: local pages and HTML texts shown in a
// QTextBrowser. Scripts do not run; remote pages are reported as failed
// loads, so the banner falls back to its local pages. Links are handed to
// the listener and never opened by the browser itself.

#include "platform/web/WebPageView.h"

#include <QTextBrowser>

namespace Zavez::platform
{

class CNullWebPageView : public QTextBrowser, public IWebPageView
{
    Q_OBJECT

public:
    explicit CNullWebPageView(QWidget* parent);
    ~CNullWebPageView() override;

    QWidget* widget() override { return this; }
    void setEvents(IWebPageViewEvents* events) override { m_events = events; }
    bool isContentLoaded() const override { return m_loaded; }
    bool isLoading() const override { return false; }
    void reload() override {}
    void stop() override {}
    void setHtml(const QString& html, const QUrl& baseUrl) override;
    QString evaluateJavaScript(const QString& script, bool noWait) override;
    void load(const QUrl& url) override;
    QImage snapshot() override;

    // The largest local page read.
    static constexpr qint64 kMaxPageBytes = 4 * 1024 * 1024;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private slots:
    void onAnchorClicked(const QUrl& url);

private:
    IWebPageViewEvents* m_events = nullptr;
    bool m_loaded = false;
};

} // namespace Zavez::platform
