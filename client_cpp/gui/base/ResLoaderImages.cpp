// The skin loader's image elements: which file an element names, and the
// size of an image known without decoding it.
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"

#include "hol/base/Exception.h"
#include "scl/base/Image.h"
#include "scl/base/Resizer.h"

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

// The skin-relative name of the element's "src": as it is when absolute,
// else under the parent's prefix with overrides, or without them when that
// file does not exist.
CStringUtf8 imageFileName(const IResDataProvider& provider, const CXmlElem& element)
{
    const CStringUtf8 src = element.attribute("src").value();
    if (isPathSeparator(src))
        return src;
    const CXmlElem parent = parentElement(element);
    if (parent.isNull())
        return src;
    CStringUtf8 name = imageSourcePath(parent, true);
    name += src;
    if (provider.getFileSize(name) >= 0)
        return name;
    CStringUtf8 plain = imageSourcePath(parent, false);
    plain += src;
    return plain;
}

} // namespace

bool CResLoader::getSolidImageSize(const CXmlElem& element, scl::CSize& size)
{
    if (element.isNull() || element.hasAttribute("src") || !element.hasAttribute("w") ||
        !element.hasAttribute("h"))
        return false;
    size.width = element.attribute("w").toInt();
    size.height = element.attribute("h").toInt();
    return size.width > 0 && size.height > 0;
}

bool CResLoader::loadSolidImageSpec(const CXmlElem& element, scl::CSize& size, uint32_t& color) const
{
    if (!getSolidImageSize(element, size))
        return false;
    color = element.hasAttribute("color") ? parseColor(element.attribute("color").value()) : 0xff000000u;
    return true;
}

bool CResLoader::imageElementSize(const CXmlElem& element, scl::CSize& size) const
{
    if (element.isNull())
        return false;
    if (getSolidImageSize(element, size))
        return true;
    if (!element.hasAttribute("src"))
        return false;
    if (element.hasAttribute("w") && element.hasAttribute("h"))
    {
        size.width = element.attribute("w").toInt();
        size.height = element.attribute("h").toInt();
        return true;
    }
    if (const CXmlElem pos = element.findChild("pos"); !pos.isNull())
    {
        const scl::CPosition position = parsePositionAttributes(pos);
        size.width = position.width;
        size.height = position.height;
        return true;
    }
    scl::CSize fileSize;
    if (!m_provider->getImageSize(imageFileName(*m_provider, element), fileSize) || fileSize.width <= 0 ||
        fileSize.height <= 0)
        return false;
    size = fileSize;
    return true;
}

bool CResLoader::loadSizedImage(const CStringUtf8& path, scl::CSize& size) const
{
    if (!hasNode(path))
        return false;
    return imageElementSize(getNode(path), size);
}

bool CResLoader::loadImage(const CStringUtf8& path, scl::CImage& image, const CStringUtf8& childName) const
{
    if (!hasNode(path))
        return false;
    const CXmlElem element = getNode(path).findChild(childName);
    if (element.isNull() || !element.hasAttribute("src"))
        return false;
    scl::CImage loaded;
    if (!m_provider->loadImage(imageFileName(*m_provider, element), loaded) || loaded.isNull())
        return false;
    if (isScaled() && m_designSize.width > 0 && m_designSize.height > 0)
    {
        const int width = scl::roundToInt(double(loaded.width()) * m_targetSize.width / m_designSize.width);
        const int height = scl::roundToInt(double(loaded.height()) * m_targetSize.height / m_designSize.height);
        if (width <= 0 || height <= 0)
            return false;
        scl::CImage scaled;
        loaded.scaled(width, height, scaled);
        loaded = scaled;
    }
    image = loaded;
    return true;
}

} // namespace Zavez::gui
