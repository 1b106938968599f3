// The banner loader: a web view's place, size (from its image where the
// position leaves it open), scroll bars, default and error pages and page
// address.
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"

#include "scl/base/QtText.h"
#include "scl/ui/Banner.h"
#include "scl/ui/Control.h"

#include "hol/base/Url.h"
#include "hol/base/logging/Logger.h"

#include <QDir>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

constexpr int kStyleScrollBars = 0x400;

// The full path of a skin-relative page, cleaned, when it stays inside the
// skin folder; empty otherwise (a skin must not point the web view at any
// file of the machine).
CStringUtf8 pageInsideSkin(const IResDataProvider& provider, const CStringUtf8& name)
{
    const QString root = QDir::cleanPath(scl::toQString(provider.getRootDir()));
    const QString full = QDir::cleanPath(scl::toQString(provider.getFullPath(name)));
    if (root.isEmpty() || !full.startsWith(root + QLatin1Char('/')))
    {
        HOL_LOG_WARN(resLoaderLog, CStringUtf8("Banner page %1 lies outside the skin folder").arg(name));
        return CStringUtf8();
    }
    return scl::fromQString(full);
}

// "file://" and the full path (with a "/" put in front of a path without
// one); empty for a page outside the skin folder.
CStringUtf8 localFileAddress(const IResDataProvider& provider, const CStringUtf8& name)
{
    const CStringUtf8 full = pageInsideSkin(provider, name);
    if (full.isEmpty())
        return full;
    CStringUtf8 address("file://");
    if (!full.startsWith(CStringUtf8("/")))
        address.append("/");
    address += full;
    return address;
}

// Sets the page address and prepares its load; a local page outside the
// skin leaves the banner's address as it was.
void setPageAddress(scl::IBanner& banner, const CStringUtf8& address)
{
    if (address.isEmpty())
        return;
    banner.m_sourceUrl = address;
    banner.m_url = address;
    banner.makeUrl();
}

} // namespace

void CResLoader::loadBannerControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                   scl::IBanner* banner) const
{
    scl::IWindow& window = scl::WIN(*banner);
    banner->m_url = banner->m_sourceUrl;
    banner->m_baseUrl = CStringUtf8();
    banner->m_urlOptionsKey = CStringUtf8();

    scl::CPosition position;
    const CXmlElem element = getNode(path);
    loadPosition(path, position);
    if (!position.widthGiven || !position.heightGiven)
        if (const CXmlElem image = element.findChild("img"); !image.isNull())
        {
            scl::CSize size;
            if (imageElementSize(image, size))
            {
                scl::CResizer resizer = getScaling();
                if (isScaled() && parseResizeParams(image, resizer.params, "resize"))
                    size = scl::CSize(resizer.scaleWidth(size.width), resizer.scaleHeight(size.height));
                if (!position.widthGiven)
                    position.width = size.width;
                if (!position.heightGiven)
                    position.height = size.height;
                position.widthGiven = true;
                position.heightGiven = true;
            }
        }
    addSafeAreaOffset(parent, position);

    const CXmlElem params = element.findChild("params");
    if (!params.isNull())
    {
        if (params.hasAttribute("scrollbars") && params.attribute("scrollbars").value() == "true")
            style |= kStyleScrollBars;
        if (params.hasAttribute("enable-navigation"))
            banner->m_navigationEnabled = params.attribute("enable-navigation").value() == "true";
    }
    applyResizeRules(element, scl::CTRL(*banner));

    banner->create(parent, position, static_cast<unsigned>(style), controlId);
    applyVisibility(window, style, path);

    if (params.isNull())
    {
        // A banner without settings takes its page from its form's "url".
        const CXmlElem form = parentElement(element);
        const CXmlElem url = form.isNull() ? CXmlElem() : form.findChild("url");
        if (url.isNull())
            return;
        const CStringUtf8 source = url.attribute("src").value();
        setPageAddress(*banner, hol::base::urlScheme(source).isEmpty() ? localFileAddress(*m_provider, source)
                                                                       : source);
        return;
    }

    if (params.hasAttribute("default"))
        if (const CStringUtf8 page = pageInsideSkin(*m_provider, params.attribute("default").value());
            !page.isEmpty())
            banner->setDefaultPage(page);
    if (params.hasAttribute("error"))
        if (const CStringUtf8 page = pageInsideSkin(*m_provider, params.attribute("error").value());
            !page.isEmpty())
            banner->setErrorPage(page);
    const bool hasOptionsKey = params.hasAttribute("url-options-key");
    if (params.hasAttribute("base-url"))
    {
        banner->m_baseUrl = params.attribute("base-url").value();
        banner->m_url = banner->m_baseUrl;
    }
    else if (hasOptionsKey)
    {
        banner->m_urlOptionsKey = params.attribute("url-options-key").value().trimmed();
    }
    if (params.hasAttribute("url"))
    {
        const CStringUtf8 source = params.attribute("url").value();
        const bool local =
            hol::base::urlScheme(source).isEmpty() && !hasOptionsKey && banner->m_baseUrl.isEmpty();
        setPageAddress(*banner, local ? localFileAddress(*m_provider, source) : source);
    }
}

} // namespace Zavez::gui
