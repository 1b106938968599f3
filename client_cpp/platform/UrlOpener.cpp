#include "platform/UrlOpener.h"

#include "hol/base/logging/Logger.h"

#include <QDesktopServices>

#include <mutex>

namespace Zavez::cc
{

namespace
{

hol::base::logging::CLogger s_log("CC.Platform");

class CDesktopOpener : public IUrlOpener
{
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

std::mutex s_mutex;
std::shared_ptr<IUrlOpener> s_opener;

std::shared_ptr<IUrlOpener> currentOpener()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_opener)
        s_opener = std::make_shared<CDesktopOpener>();
    return s_opener;
}

} // namespace

void setUrlOpener(std::shared_ptr<IUrlOpener> opener)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_opener = std::move(opener);
}

bool openUrlInBrowser(const hol::base::CStringUtf8& url)
{
    const QUrl address(QString::fromUtf8(url.c_str()), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    {
        HOL_LOG_WARN(s_log,
                     hol::base::CStringUtf8("Refused to open a link that is not http or https: ") + url);
        return false;
    }
    return currentOpener()->open(address);
}

} // namespace Zavez::cc
