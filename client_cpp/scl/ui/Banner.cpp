#include "scl/ui/Banner.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetBanner.h"

#include "hol/base/Url.h"

#include <QClipboard>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

IBannerEvents* g_defaultEventProcessor = nullptr;

constexpr const char* kCustomScheme = "zavez";
// The length of "zavez://", cut from the front of a decoded command.
constexpr int kCustomPrefixLength = 8;

// The address to open for a local page: a bare path becomes a file address.
CStringUtf8 localPageAddress(const CStringUtf8& page)
{
    if (!IBanner::urlScheme(page).isEmpty())
        return page;
    CStringUtf8 address("file://");
    if (!page.startsWith(CStringUtf8("/")))
        address.append("/");
    address += page;
    return address;
}

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

bool clipboardHasText()
{
    QClipboard* board = clipboard();
    return board != nullptr && !board->text(QClipboard::Clipboard).isEmpty();
}

// A zero-delay call against the banner that does nothing once its Qt
// object is gone.
template <typename F> void postToBanner(IBanner* banner, F call)
{
    QObject* object = WIN(banner)->qObject();
    if (object == nullptr)
        return;
    QPointer<QObject> guard(object);
    QTimer::singleShot(0, object,
                       [guard, banner, call]()
                       {
                           if (guard)
                               call(banner);
                       });
}

} // namespace

IBanner::IBanner()
    : m_notFoundHead("<html><head/><body style = \"background: #000; color: #fff; margin: 0px; width: 100%; "
                     "height: 100%; font-family: arial; font-size: 12px;\"><table width = \"100%\" height = "
                     "\"100%\"><tr><td align = \"center\">404 Not found. Press ESC to close this window"),
      m_notFoundTail("</td></tr></table></body></html>")
{
}

IBanner::~IBanner()
{
    m_eventProcessor = nullptr;
    delete m_snapshot;
    m_snapshot = nullptr;
}

void IBanner::create(IWindow* parent, const CPosition& position, unsigned style, int controlId)
{
    (void)parent;
    (void)controlId;
    m_scrollbars = (style & 0x400u) != 0;
    if (WIN(*this).isWindow())
        CTRL(*this).setPosition(position);
}

bool IBanner::isContentLoaded() const
{
    if (m_showingDefault || m_showingError)
        return false;
    const CTimer* timer = WIN(*this).findTimer(kBannerLoadTimerId);
    return timer == nullptr || !timer->isStarted();
}

void IBanner::setDefaultPage(const CStringUtf8& page)
{
    m_defaultPage = page;
    showDefaultPage();
}

void IBanner::setErrorPage(const CStringUtf8& page)
{
    if (page == m_errorPage)
        return;
    m_errorPage = page;
    if (m_showingError)
        showErrorPage();
}

CStringUtf8 IBanner::urlScheme(const CStringUtf8& url)
{
    return hol::base::urlScheme(url);
}

void IBanner::loadLocalPage(const CStringUtf8& page)
{
    m_currentUrl = localPageAddress(page);
    loadUrl(m_currentUrl);
}

void IBanner::showDefaultPage()
{
    m_showingDefault = true;
    m_showingError = false;
    // The real page is tried again after a minute.
    if (!m_url.isEmpty())
        WIN(*this).startTimer(kBannerLoadTimerId, 60000, false);
    if (m_defaultPage.isEmpty())
        return;
    loadLocalPage(m_defaultPage);
}

void IBanner::showErrorPage()
{
    if (m_errorPage.isEmpty())
    {
        showNotFoundPage();
        return;
    }
    m_showingDefault = false;
    m_showingError = true;
    loadLocalPage(m_errorPage);
}

void IBanner::showNotFoundPage()
{
    setHtml(m_notFoundHead + m_notFoundTail, CStringUtf8());
}

void IBanner::makeUrl()
{
    if (urlScheme(m_url).isEmpty())
        return;
    if (m_url.find(CStringUtf8("webview=true")) == m_url.end())
    {
        // Through the query, so that a fragment stays last.
        QUrl url(toQString(m_url));
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("webview"), QStringLiteral("true"));
        url.setQuery(query);
        m_url = fromQString(url.toString(QUrl::FullyEncoded));
    }
    const int delay = m_showingDefault ? 500 : (m_urlLoaded ? 2000 : 100);
    WIN(*this).startTimer(kBannerLoadTimerId, delay, false);
}

void IBanner::loadDelayedUrl()
{
    m_showingDefault = false;
    m_showingError = false;
    WIN(*this).stopTimer(kBannerLoadTimerId);
    m_currentUrl = m_url;
    m_urlLoaded = true;
    loadUrl(m_url);
}

bool IBanner::checkUrl(const CStringUtf8& url)
{
    const QUrl parsed(toQString(url));
    if (!parsed.isLocalFile() || QFileInfo::exists(parsed.toLocalFile()))
        return true;
    if (m_showingError || m_errorPage.isEmpty())
        showNotFoundPage();
    else
        showErrorPage();
    return false;
}

bool IBanner::handleCustomUrl(const CStringUtf8& url, bool userGesture)
{
    return handleCustomUrl(this, url, m_eventProcessor, userGesture);
}

QString IBanner::javaScriptStringLiteral(const QString& text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('"');
    for (const QChar c : text)
    {
        const ushort code = c.unicode();
        switch (code)
        {
        case '"':
            literal += QLatin1String("\\\"");
            break;
        case '\\':
            literal += QLatin1String("\\\\");
            break;
        case '\n':
            literal += QLatin1String("\\n");
            break;
        case '\r':
            literal += QLatin1String("\\r");
            break;
        case '\t':
            literal += QLatin1String("\\t");
            break;
        default:
            // Other controls, the two line separators JavaScript ends lines
            // at, and "<" so that no "</script>" can close a page's script.
            if (code < 0x20 || code == 0x2028 || code == 0x2029 || code == '<' || code == 0x7f)
                literal += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
            else
                literal += c;
            break;
        }
    }
    literal += QLatin1Char('"');
    return literal;
}

bool IBanner::handleCustomUrl(IBanner* banner, const CStringUtf8& url, IBannerEvents* events, bool userGesture)
{
    // Only the whole word: a shorter scheme would lose command characters
    // to the fixed cut below.
    if (urlScheme(url) != CStringUtf8(kCustomScheme))
        return false;
    qDebug().noquote() << "IBanner::handleCustomUrl:" << toQString(url);
    QString command = QUrl::fromPercentEncoding(QByteArray(url.c_str(), static_cast<int>(url.byteSize())));
    command = command.mid(kCustomPrefixLength);
    while (command.endsWith(QLatin1Char('/')))
        command.chop(1);
    const QString lowered = command.toLower();
    if (lowered.startsWith(QLatin1String("copy-to-clipboard")))
    {
        const int slash = command.indexOf(QLatin1Char('/'));
        if (slash >= 0)
        {
            const QString text = command.mid(slash + 1);
            if (!text.isEmpty() && clipboard() != nullptr)
                clipboard()->setText(text, QClipboard::Clipboard);
        }
    }
    else if (lowered.startsWith(QLatin1String("paste-from-clipboard")))
    {
        if (banner != nullptr && clipboardHasText())
            postToBanner(
                banner, [](IBanner* target)
                { target->evaluateJavaScript(CStringUtf8("document.execCommand( \"paste\" );"), true); });
    }
    else if (lowered.startsWith(QLatin1String("get-clipboard-text")))
    {
        // The clipboard may hold anything the player copied elsewhere: a
        // page reads it only when the player asked for it just now.
        if (!userGesture)
            qDebug() << "IBanner::handleCustomUrl: clipboard text refused without a user gesture";
        else if (banner != nullptr && clipboardHasText())
            postToBanner(banner,
                         [](IBanner* target)
                         {
                             const QString text = clipboard() != nullptr
                                                      ? clipboard()->text(QClipboard::Clipboard)
                                                      : QString();
                             const QString script =
                                 QStringLiteral("zavezWidgets.send( \"clipboard-text\", { text: %1 } );")
                                     .arg(javaScriptStringLiteral(text));
                             target->evaluateJavaScript(fromQString(script), true);
                         });
    }
    else
    {
        const CStringUtf8 passed = fromQString(command);
        const bool handled = events != nullptr && events->webViewCustomCommandIssued(banner, passed);
        if (!handled && g_defaultEventProcessor != nullptr)
            g_defaultEventProcessor->webViewCustomCommandIssued(banner, passed);
    }
    return true;
}

IBanner* IBanner::createInstance(WindowingSubsystem kind)
{
    return createControlInstance<IBanner, CWidgetBanner, void>(kind);
}

void IBanner::setDefaultEventProcessor(IBannerEvents* events)
{
    g_defaultEventProcessor = events;
}

IBannerEvents* IBanner::defaultEventProcessor()
{
    return g_defaultEventProcessor;
}

// ---- freezing

bool IBanner::bannerSetWindowVisible(bool show)
{
    if (!m_frozen || m_snapshot == nullptr || !WIN(m_snapshot)->isWindow())
        return false;
    WIN(m_snapshot)->setWindowVisible(show);
    return true;
}

void IBanner::setFrozen(bool frozen)
{
    if (frozen == m_frozen)
        return;
    m_frozen = frozen;
    IWindow& self = WIN(*this);
    QPointer<QObject> guard(self.qObject());
    if (frozen)
    {
        CImage image;
        if (m_snapshot != nullptr && !WIN(m_snapshot)->isWindow())
            takeSnapshot(image);
        if (guard && m_frozen)
            updateSnapshot(image);
        return;
    }
    if (!guard)
        return;
    QTimer::singleShot(100, guard.data(),
                       [this, guard]()
                       {
                           if (guard && !m_frozen && WIN(*this).isHidden())
                               thawShow();
                       });
    QTimer::singleShot(400, guard.data(),
                       [this, guard]()
                       {
                           if (guard && !m_frozen && m_snapshot != nullptr && WIN(m_snapshot)->isWindow())
                               WIN(m_snapshot)->destroyWindow();
                       });
}

void IBanner::thawShow()
{
    IWindow& self = WIN(*this);
    IWindow* still = m_snapshot != nullptr ? WIN(m_snapshot) : nullptr;
    const bool hasStill = still != nullptr && still->isWindow();
    if (hasStill)
        self.stackUnder(still);
    const bool visible = hasStill ? !still->isHidden() : true;
    setWebViewVisible(visible);
    if (hasStill)
        still->setWindowVisible(false);
}

void IBanner::updateSnapshot(const CImage& image)
{
    if (m_snapshot == nullptr)
        return;
    IWindow& self = WIN(*this);
    IWindow& still = WIN(*m_snapshot);
    const bool hidden = still.isWindow() ? still.isHidden() : self.isHidden();
    if (!still.isWindow())
    {
        IControl& stillControl = CTRL(*m_snapshot);
        const IControl& bannerControl = CTRL(*this);
        stillControl.setResizeParams(bannerControl.resizeParams());
        stillControl.setAltResizeParams(bannerControl.altResizeParams());
        CPosition position = bannerControl.position();
        const int style = hidden ? kStyleHidden : 0;
        IWindow* parent = self.parentWindow(true);
        if (image.isNull())
        {
            position.widthGiven = true;
            position.heightGiven = true;
            m_snapshot->create(parent, position, CStringUtf8(), self.font(), style, kBannerSnapshotId);
        }
        else
        {
            CImage fitted = image;
            if (image.width() != position.width || image.height() != position.height)
                image.scaled(position.width, position.height, fitted);
            m_snapshot->create(parent, position, CStringUtf8(), self.font(), fitted, style,
                               kBannerSnapshotId);
        }
    }
    if (still.isWindow())
        still.stackUnder(&self);
    if (hidden)
        return;
    if (still.isWindow())
    {
        QObject* object = self.qObject();
        QPointer<QObject> guard(object);
        QTimer::singleShot(0, object,
                           [this, guard]()
                           {
                               if (guard && m_frozen)
                                   setWebViewVisible(false);
                           });
    }
    else
    {
        setWebViewVisible(false);
    }
}

CImage IBanner::frozenStillImage() const
{
    if (m_frozen && m_snapshot != nullptr && WIN(m_snapshot)->isWindow() && !m_snapshot->m_images.isEmpty())
        return m_snapshot->m_images.imageAt(0, 0);
    return CImage();
}

void IBanner::bannerRestoreParams(const CImage& image)
{
    if (m_showingDefault)
        showDefaultPage();
    else if (m_showingError)
        showErrorPage();
    if (m_frozen && !image.isNull())
        updateSnapshot(image);
}

void IBanner::bannerDestroyWindow()
{
    WIN(*this).stopTimer(kBannerLoadTimerId);
    if (m_snapshot != nullptr && WIN(m_snapshot)->isWindow())
        WIN(m_snapshot)->destroyWindow();
}

} // namespace Zavez::scl
