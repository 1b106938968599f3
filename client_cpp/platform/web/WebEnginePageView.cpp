#include "platform/web/WebEnginePageView.h"

#include "platform/web/WebEngine.h"

#include <QBuffer>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <qtwebengineglobal.h>

#include <memory>

namespace Zavez::platform
{

namespace
{

constexpr const char* kLocalScheme = "zavez-local";
// Addresses that only ever become navigations: the commands and the two
// page hooks. A request for one of them fails.
constexpr const char* kCommandSchemes[] = {"zavez", "closewindow", "showcontextmenu"};
constexpr qint64 kMaxLocalBytes = 16 * 1024 * 1024;

QString& contentFolderSlot()
{
    static QString folder;
    return folder;
}

class CRefusingSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

// Files of the content folder, and nothing outside it.
class CLocalSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QString root = contentFolderSlot();
        if (root.isEmpty() || job->requestMethod() != "GET")
        {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QString path = QFileInfo(root + QLatin1Char('/') + job->requestUrl().path()).canonicalFilePath();
        if (path.isEmpty() || !path.startsWith(root + QLatin1Char('/')) || !QFileInfo(path).isFile())
        {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QFile file(path);
        if (file.size() > kMaxLocalBytes || !file.open(QIODevice::ReadOnly))
        {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(file.readAll());
        buffer->open(QIODevice::ReadOnly);
        const QByteArray mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8();
        job->reply(mime, buffer);
    }
};

QWebEngineProfile* bannerProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (profile)
        return profile;
    // No storage name: off the record, nothing is kept on disk.
    profile = new QWebEngineProfile(qApp);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    for (const char* scheme : kCommandSchemes)
        profile->installUrlSchemeHandler(scheme, new CRefusingSchemeHandler(profile));
    profile->installUrlSchemeHandler(kLocalScheme, new CLocalSchemeHandler(profile));
    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    return profile;
}

class CBannerWebPage : public QWebEnginePage
{
public:
    explicit CBannerWebPage(CWebEnginePageView* view) : QWebEnginePage(bannerProfile(), view), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        IWebPageViewEvents* events = m_view->events();
        if (events == nullptr)
            return false;
        CPageNavigationRequest request;
        request.url = url;
        request.origin = this->url();
        request.userLink = type == NavigationTypeLinkClicked;
        request.mainFrame = isMainFrame;
        request.userGesture = m_view->hadRecentUserInput();
        const bool accepted = events->pageNavigationRequested(m_view, request);
        if (!accepted && isMainFrame)
            m_view->navigationRefused();
        return accepted;
    }
    QWebEnginePage* createWindow(WebWindowType type) override
    {
        (void)type;
        IWebPageViewEvents* events = m_view->events();
        if (events == nullptr)
            return nullptr;
        auto* view = dynamic_cast<CWebEnginePageView*>(events->pageWindowRequested(m_view));
        return view != nullptr ? view->page() : nullptr;
    }
    void javaScriptAlert(const QUrl& origin, const QString& message) override
    {
        (void)origin;
        if (IWebPageViewEvents* events = m_view->events())
            events->pageAlert(m_view, message);
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override
    {
        (void)origin;
        IWebPageViewEvents* events = m_view->events();
        return events != nullptr && events->pageConfirm(m_view, message);
    }
    bool certificateError(const QWebEngineCertificateError& error) override
    {
        (void)error;
        return false;
    }

private:
    CWebEnginePageView* m_view;
};

} // namespace

CWebEnginePageView::CWebEnginePageView(QWidget* parent) : QWebEngineView(parent)
{
    setPage(new CBannerWebPage(this));
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QWebEngineView::loadStarted, this, &CWebEnginePageView::onLoadStarted);
    connect(this, &QWebEngineView::loadFinished, this, &CWebEnginePageView::onLoadFinished);
    connect(page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int code)
            {
                (void)code;
                if (status != QWebEnginePage::NormalTerminationStatus && m_events != nullptr)
                    m_events->pageProcessCrashed(this);
            });
}

CWebEnginePageView::~CWebEnginePageView()
{
    m_events = nullptr;
    disconnect(this, nullptr, this, nullptr);
}

bool CWebEnginePageView::event(QEvent* event)
{
    // The engine draws into a child widget that receives the player's input.
    if (event->type() == QEvent::ChildAdded)
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
    return QWebEngineView::event(event);
}

bool CWebEnginePageView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        m_lastUserInput.start();
        break;
    default:
        break;
    }
    return QWebEngineView::eventFilter(watched, event);
}

bool CWebEnginePageView::hadRecentUserInput() const
{
    return m_lastUserInput.isValid() && m_lastUserInput.elapsed() <= kGestureMs;
}

void CWebEnginePageView::setContentFolder(const QString& folder)
{
    contentFolderSlot() = QFileInfo(folder).canonicalFilePath();
}

QUrl CWebEnginePageView::localAddress(const QUrl& fileUrl)
{
    const QString root = contentFolderSlot();
    const QString path = QFileInfo(fileUrl.toLocalFile()).canonicalFilePath();
    if (root.isEmpty() || path.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
        return QUrl();
    QUrl local;
    local.setScheme(QString::fromLatin1(kLocalScheme));
    local.setPath(path.mid(root.size()));
    local.setQuery(fileUrl.query());
    local.setFragment(fileUrl.fragment());
    return local;
}

void CWebEnginePageView::beginLoad()
{
    m_refusedNavigations = 0;
    if (m_loading)
        m_cancelling = true;
    m_loaded = false;
}

void CWebEnginePageView::setHtml(const QString& html, const QUrl& baseUrl)
{
    beginLoad();
    QWebEngineView::setHtml(html, baseUrl);
}

void CWebEnginePageView::load(const QUrl& url)
{
    beginLoad();
    QUrl target = url;
    if (url.isLocalFile())
    {
        target = localAddress(url);
        if (target.isEmpty())
        {
            // Reported from the event loop: the banner is inside its load.
            QPointer<CWebEnginePageView> guard(this);
            QTimer::singleShot(0, this,
                               [guard, url]()
                               {
                                   if (guard && guard->m_events != nullptr)
                                       guard->m_events->pageLoadFailed(guard, url, false);
                               });
            return;
        }
    }
    QWebEngineView::load(target);
}

void CWebEnginePageView::reload()
{
    beginLoad();
    QWebEngineView::reload();
}

void CWebEnginePageView::stop()
{
    if (m_loading)
        m_cancelling = true;
    QWebEngineView::stop();
}

void CWebEnginePageView::navigationRefused()
{
    // The engine still reports the refused navigation as a failed load.
    ++m_refusedNavigations;
}

void CWebEnginePageView::onLoadStarted()
{
    if (!m_loading)
    {
        m_loadedBeforeStart = m_loaded;
        m_urlBeforeStart = url();
    }
    m_loading = true;
    m_loaded = false;
    if (m_events != nullptr)
        m_events->pageLoadStarted(this);
}

void CWebEnginePageView::onLoadFinished(bool ok)
{
    bool cancelled = m_cancelling;
    m_cancelling = false;
    m_loading = false;
    m_loaded = ok;
    if (!ok && (m_refusedNavigations > 0 || (m_loadedBeforeStart && url() == m_urlBeforeStart)))
    {
        // A refused or blocked navigation (a command, a hook, a link for the
        // browser, a scheme the engine does not open) leaves the page as it
        // was.
        m_refusedNavigations = 0;
        m_loaded = m_loadedBeforeStart;
        // Scripts issued meanwhile were held back for the load: the page
        // they were meant for is still there.
        if (m_loaded && m_events != nullptr)
            m_events->pageLoadFinished(this);
        return;
    }
    m_refusedNavigations = 0;
    if (m_events == nullptr)
        return;
    if (ok)
        m_events->pageLoadFinished(this);
    else
        m_events->pageLoadFailed(this, url(), cancelled);
}

QString CWebEnginePageView::evaluateJavaScript(const QString& script, bool noWait)
{
    if (noWait)
    {
        page()->runJavaScript(script);
        return QString();
    }
    // Shared with the answer: whichever of the two comes last frees it.
    struct CAnswer
    {
        bool done = false;
        QString text;
    };
    auto answer = std::make_shared<CAnswer>();
    page()->runJavaScript(script,
                          [answer](const QVariant& result)
                          {
                              answer->done = true;
                              if (result.type() == QVariant::String)
                                  answer->text = result.toString();
                          });
    QPointer<CWebEnginePageView> guard(this);
    for (int round = 0; round < kScriptRounds && guard && !answer->done; ++round)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!answer->done)
            QThread::msleep(kRoundMs);
    }
    return answer->done ? answer->text : QString();
}

QImage CWebEnginePageView::snapshot()
{
    return grab().toImage();
}

// ---- start-up

bool webEngineAvailable()
{
    return true;
}

void prepareWebEngine()
{
    for (const char* name : kCommandSchemes)
    {
        QWebEngineUrlScheme scheme(name);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
    QWebEngineUrlScheme local(kLocalScheme);
    local.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    local.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                   QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(local);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngine::initialize();
}

void installWebEngine(const QString& contentFolder)
{
    CWebEnginePageView::setContentFolder(contentFolder);
    setWebPageViewFactory([](QWidget* parent) -> IWebPageView* { return new CWebEnginePageView(parent); });
}

} // namespace Zavez::platform
