#include "platform/web/NullWebPageView.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTextDocument>

namespace Zavez::platform
{

CNullWebPageView::CNullWebPageView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this, &CNullWebPageView::onAnchorClicked);
}

CNullWebPageView::~CNullWebPageView()
{
    disconnect(this, nullptr, this, nullptr);
}

void CNullWebPageView::setHtml(const QString& html, const QUrl& baseUrl)
{
    document()->setBaseUrl(baseUrl);
    QTextBrowser::setHtml(html);
    m_loaded = true;
}

QString CNullWebPageView::evaluateJavaScript(const QString& script, bool noWait)
{
    (void)script;
    (void)noWait;
    return QString();
}

void CNullWebPageView::load(const QUrl& url)
{
    m_loaded = false;
    // Only local pages can be shown without a web engine.
    if (!url.isLocalFile())
    {
        if (m_events != nullptr)
            m_events->pageLoadFailed(this, url, false);
        return;
    }
    QFile file(url.toLocalFile());
    if (file.size() > kMaxPageBytes || !file.open(QIODevice::ReadOnly))
    {
        if (m_events != nullptr)
            m_events->pageLoadFailed(this, url, false);
        return;
    }
    const QByteArray bytes = file.read(kMaxPageBytes);
    QUrl base = url;
    base.setQuery(QString());
    base.setFragment(QString());
    setHtml(QString::fromUtf8(bytes), base);
}

QImage CNullWebPageView::snapshot()
{
    return grab().toImage();
}

QVariant CNullWebPageView::loadResource(int type, const QUrl& name)
{
    // Images and style sheets of a local page come from beside it; nothing
    // is fetched from elsewhere.
    const QUrl resolved = document()->baseUrl().resolved(name);
    if (!resolved.isLocalFile() || QFileInfo(resolved.toLocalFile()).size() > kMaxPageBytes)
        return QVariant();
    return QTextBrowser::loadResource(type, resolved);
}

void CNullWebPageView::onAnchorClicked(const QUrl& url)
{
    const QUrl resolved = document()->baseUrl().resolved(url);
    CPageNavigationRequest request;
    request.url = resolved;
    request.origin = document()->baseUrl();
    request.userLink = true;
    request.userGesture = true;
    if (m_events == nullptr || !m_events->pageNavigationRequested(this, request))
        return;
    if (resolved.isLocalFile())
        load(resolved);
}

} // namespace Zavez::platform
