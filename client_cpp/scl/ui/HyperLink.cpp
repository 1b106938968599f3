#include "scl/ui/HyperLink.h"

#include "platform/UrlOpener.h"
#include "scl/base/QtText.h"
#include "scl/ui/quick/QuickStatic.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include "scl/base/Font.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

bool IHyperLinkEvents::hyperLinkClicked(IHyperLink* source)
{
    (void)source;
    return false;
}

IHyperLink::~IHyperLink() = default;

IHyperLink* IHyperLink::createInstance(WindowingSubsystem kind, IHyperLinkEvents* listener)
{
    return createControlInstance<IHyperLink, CWidgetHyperLink, CQuickHyperLink>(kind, listener);
}

void IHyperLink::openUrl(const CStringUtf8& text)
{
    openUrl(QUrl(toQString(text), QUrl::TolerantMode));
}

void IHyperLink::openUrl(const QUrl& url)
{
    // The platform opener holds the one rule of what may leave for the
    // browser (http and https); it logs what it refuses.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool handedOn = cc::openUrlInBrowser(fromQString(url.toString(QUrl::FullyEncoded)));
    if (!handedOn || QCoreApplication::instance() == nullptr)
    {
        QGuiApplication::restoreOverrideCursor();
        return;
    }
    // The browser takes a moment to appear: keep the wait cursor for a
    // second without holding up the GUI thread.
    QTimer::singleShot(1000, QCoreApplication::instance(), [] { QGuiApplication::restoreOverrideCursor(); });
}

IInfoTip::~IInfoTip() = default;

CFont IInfoTip::tipFont(const CFont& font)
{
    CFont tip(font);
    const QColor c = QToolTip::palette().brush(QPalette::Current, QPalette::ToolTipText).color();
    tip.setColor(static_cast<uint32_t>(c.alpha()) << 24 | static_cast<uint32_t>(c.blue()) << 16 |
                 static_cast<uint32_t>(c.green()) << 8 | static_cast<uint32_t>(c.red()));
    return tip;
}

IInfoTip* IInfoTip::createInstance(WindowingSubsystem kind)
{
    return createControlInstance<IInfoTip, CWidgetInfoTip, CQuickInfoTip>(kind);
}

} // namespace Zavez::scl
