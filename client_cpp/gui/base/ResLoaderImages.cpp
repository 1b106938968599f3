// The skin loader's image elements: single images, state images cut into
// cells, image matrices, images placed at a point, the window icon and icon
// lists, and the size of an image known without decoding it.
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/ImageWithPoint.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{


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
    if (!m_provider->getImageSize(imageElementPath(element, element.attribute("src").value()), fileSize) || fileSize.width <= 0 ||
        fileSize.height <= 0)
        return false;
    size = fileSize;
    return true;
}

namespace
{

// Images keep their pixels rendered while they load: an image rendered on
// demand would drop them between the load and the resample.
class CKeepRendered
{
public:
    explicit CKeepRendered(scl::CImage& image) : m_image(image), m_keep(image.keepRendered())
    {
        m_image.setKeepRendered(true);
    }
    ~CKeepRendered() { m_image.setKeepRendered(m_keep); }
    CKeepRendered(const CKeepRendered&) = delete;
    CKeepRendered& operator=(const CKeepRendered&) = delete;

private:
    scl::CImage& m_image;
    bool m_keep;
};

} // namespace

bool CResLoader::loadImage(const CStringUtf8& path, scl::CImage& image, const CStringUtf8& childName,
                           const CStringUtf8& fileName) const
{
    const CXmlElem child = getNode(path).findChild(childName);
    if (child.isNull())
        return false;
    return loadImageNode(child, image, fileName);
}

bool CResLoader::loadImageNode(const CXmlElem& element, scl::CImage& image, const CStringUtf8& fileName) const
{
    CKeepRendered keep(image);
    bool variant = false;
    scl::CSize designSize;
    if (!loadImageFile(element, image, variant, designSize, fileName, 1, 1))
        return false;
    if (!isScaled())
        return true;
    scl::CResizer resizer = getScaling();
    if (!parseResizeParams(element, resizer.params, "resize") || !resizer.params.applyToScaled)
        return true;
    const scl::CSize loaded = image.size();
    if (variant)
    {
        // The pixels are a variant's: scale from them to what the design
        // size becomes on this screen.
        scl::CSize shown = designSize;
        resizer.scaleSize(shown);
        resizer.setSizes(loaded, shown);
    }
    scl::CSize wanted = loaded;
    resizer.scaleSize(wanted);
    if (wanted != loaded && wanted.width > 0 && wanted.height > 0)
        image.scaled(wanted.width, wanted.height, image);
    return true;
}

bool CResLoader::loadImageMatrix(const CStringUtf8& path, scl::CImageMatrix& matrix, const CStringUtf8& childName,
                                 const CStringUtf8& fileName) const
{
    const CXmlElem child = getNode(path).findChild(childName);
    if (child.isNull())
        return false;
    return loadImageMatrixNode(child, matrix, fileName);
}

bool CResLoader::loadImageMatrixNode(const CXmlElem& element, scl::CImageMatrix& matrix,
                                     const CStringUtf8& fileName) const
{
    if (element.isNull() || !element.hasAttribute("cols") || !element.hasAttribute("rows"))
        return false;
    const int cols = element.attribute("cols").toInt();
    const int rows = element.attribute("rows").toInt();
    const CXmlElem image = element.findChild("img");
    if (image.isNull())
        return false;
    return loadImageCells(image, matrix, cols, rows, fileName);
}

bool CResLoader::loadImageCells(const CXmlElem& element, scl::CImageMatrix& matrix, int cols, int rows,
                                const CStringUtf8& fileName) const
{
    // One count below 1 is as good as none: no cell could be cut.
    if (element.isNull() || cols < 1 || rows < 1)
        return false;
    scl::CImage image;
    CKeepRendered keep(image);
    bool variant = false;
    scl::CSize designSize;
    if (!loadImageFile(element, image, variant, designSize, fileName, cols, rows))
        return false;
    if (!matrix.loadImage(image, static_cast<unsigned>(cols), static_cast<unsigned>(rows)))
        return false;

    if (const CXmlElem offsets = element.findChild("offsets"); !offsets.isNull())
    {
        for (CXmlElem offset = offsets.firstChildElement(); !offset.isNull(); offset = offset.nextSiblingElement())
        {
            if (offset.name() != "offset")
                continue;
            const auto inset = [&offset](const char* name)
            { return offset.hasAttribute(name) ? offset.attribute(name).toInt() : 0; };
            const int row = inset("row");
            const int col = inset("col");
            if (row < 0 || row >= rows || col < 0 || col >= cols)
                continue;
            // Skins write the top inset as "r" and the right one as "t".
            const int left = inset("l");
            const int top = inset("r");
            const int right = inset("t");
            const int bottom = inset("b");
            const scl::CImage& cell = matrix.imageAt(col, row);
            if (left < 0 || top < 0 || right < 0 || bottom < 0 || left + right >= cell.width() ||
                top + bottom >= cell.height())
            {
                HOL_LOG_WARN(resLoaderLog, CStringUtf8("Offsets of %1 leave nothing of cell %2, %3")
                                               .arg(element.fullPath(), col, row));
                continue;
            }
            matrix.trimCell(col, row, left, top, right, bottom);
        }
        matrix.updateCellSize();
    }

    if (isScaled())
    {
        scl::CResizer resizer = getScaling();
        if (parseResizeParams(element, resizer.params, "resize") && resizer.params.applyToScaled)
        {
            if (variant)
            {
                scl::CSize shown = designSize;
                resizer.scaleSize(shown);
                resizer.setSizes(matrix.image().size(), shown);
            }
            matrix.resizeCells(resizer.scaleWidth(matrix.cellWidth()), resizer.scaleHeight(matrix.cellHeight()));
        }
    }
    matrix.preparePixmaps();
    return true;
}

bool CResLoader::loadImageWithPoint(const CStringUtf8& path, scl::CImageWithPoint& image) const
{
    const CXmlElem element = getNode(path);
    const CXmlElem img = element.findChild("img");
    if (img.isNull() || !loadImageNode(img, image))
        return false;
    scl::CPosition position;
    if (!loadPosition(path, position))
        return false;
    position.width = image.width();
    position.height = image.height();
    image.setPoint(scl::CPoint(position.left(), position.top()));
    return true;
}

bool CResLoader::loadImageWithPointNode(const CXmlElem& element, scl::CImageWithPoint& image) const
{
    if (element.isNull())
        return false;
    if (const CXmlElem img = element.findChild("img"); !img.isNull())
        loadImageNode(img, image);
    const CXmlElem pos = element.findChild("pos");
    scl::CPosition position;
    if (pos.isNull() || !loadPositionNode(pos, position))
        return false;
    position.width = image.width();
    position.height = image.height();
    image.setPoint(scl::CPoint(position.left(), position.top()));
    return true;
}

void CResLoader::loadIconImage(scl::CImage& image) const
{
    const CXmlElem img = getNode("/icon").findChild("img");
    if (img.isNull() || !loadImageNode(img, image))
        image = scl::CImage();
}

void CResLoader::loadIcons(const CXmlElem& element, CIconList& icons) const
{
    icons.clear();
    const CXmlElem list = element.isNull() ? CXmlElem() : element.findChild("icons");
    if (list.isNull())
        return;
    for (CXmlElem icon = list.firstChildElement(); !icon.isNull(); icon = icon.nextSiblingElement())
    {
        if (icon.name() != "icon")
            continue;
        auto image = std::make_shared<scl::CImage>();
        if (!loadImageNode(icon, *image))
            continue;
        CIconEntry entry;
        if (icon.hasAttribute("id"))
            entry.id = icon.attribute("id").value();
        if (icon.hasAttribute("tooltip"))
            entry.tooltip = CNLSDictionary::translate(icon.attribute("tooltip").value());
        entry.image = std::move(image);
        icons.push_back(std::move(entry));
    }
}

void CResLoader::loadIconList(const CStringUtf8& path, CIconList& icons) const
{
    icons.clear();
    if (hasNode(path))
        loadIcons(getNode(path), icons);
}

} // namespace Zavez::gui
