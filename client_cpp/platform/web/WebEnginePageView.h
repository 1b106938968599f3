#pragma once

// The page view over QtWebEngine: one QWebEngineView with its own page in
// the process-wide off-the-record profile. Navigations, pop-ups, alerts and
// confirmations go to the listener; certificate errors are refused; "file:"
// addresses inside the content folder are shown through the local scheme,
// any other fails. Scripts wait at most 250 rounds of 20 ms for their
// answer. GUI thread only.

#include "platform/web/WebPageView.h"

#include <QElapsedTimer>
#include <QWebEngineView>

namespace Zavez::platform
{

class CWebEnginePageView : public QWebEngineView, public IWebPageView
{
    Q_OBJECT

public:
    explicit CWebEnginePageView(QWidget* parent);
    ~CWebEnginePageView() override;

    QWidget* widget() override { return this; }
    void setEvents(IWebPageViewEvents* events) override { m_events = events; }
    bool isContentLoaded() const override { return m_loaded; }
    bool isLoading() const override { return m_loading; }
    void setHtml(const QString& html, const QUrl& baseUrl) override;
    QString evaluateJavaScript(const QString& script, bool noWait) override;
    void load(const QUrl& url) override;
    void reload() override;
    void stop() override;
    QImage snapshot() override;

    IWebPageViewEvents* events() const { return m_events; }
    // The player pressed a key or a mouse button in the view within the
    // last kGestureMs.
    bool hadRecentUserInput() const;
    static constexpr qint64 kGestureMs = 1000;
    // The page refused a navigation of its main frame.
    void navigationRefused();

    // The bounded waits: rounds of 20 ms.
    static constexpr int kScriptRounds = 250;
    static constexpr int kRoundMs = 20;

    // The local scheme's address of a file in the content folder; empty
    // outside it.
    static QUrl localAddress(const QUrl& fileUrl);
    static void setContentFolder(const QString& folder);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onLoadStarted();
    void onLoadFinished(bool ok);

private:
    void beginLoad();

    IWebPageViewEvents* m_events = nullptr;
    bool m_loaded = false;
    bool m_loading = false;
    // The running load was stopped or replaced: its failure is a cancel.
    bool m_cancelling = false;
    bool m_loadedBeforeStart = false;
    QUrl m_urlBeforeStart;
    int m_refusedNavigations = 0;
    QElapsedTimer m_lastUserInput;
};

} // namespace Zavez::platform
