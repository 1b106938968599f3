// The skin loader's image files: which file an image element names, solid
// images, the prepared variants of a file for the shown screen shape, size
// and resolution, crops and display sizes, character tables and image lists.
#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsManager.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

#include <cmath>
#include <exception>
#include <string_view>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

// The shape suffixes tried for each aspect template, its own name first.
constexpr const char* kAspectSuffixes[9][3] = {
    {"13x6", "16x9", nullptr},  {"185x9", "16x9", nullptr}, {"2x1", "16x9", nullptr},
    {"16x9", "17x10", "16x10"}, {"17x10", "16x9", nullptr}, {"5x3", nullptr, nullptr},
    {"16x10", "5x3", "16x9"},   {"3x2", nullptr, nullptr},  {"4x3", nullptr, nullptr},
};
constexpr int kLastNumberedVariant = 10;
constexpr const char* kMinicard = "minicard.png";

const char* const* aspectSuffixes(int aspectTemplate)
{
    // An id never detected counts as the square shape, as its name does.
    return aspectTemplate >= 1 && aspectTemplate <= 9 ? kAspectSuffixes[aspectTemplate - 1] : kAspectSuffixes[8];
}

bool largerThan(const scl::CSize& size, const scl::CSize& wanted)
{
    return size.width > wanted.width || size.height > wanted.height;
}

bool positive(const scl::CSize& size)
{
    return size.width > 0 && size.height > 0;
}

// |1 - wanted / have| over the widths: how far a variant is from the wish.
double widthDistance(const scl::CSize& wanted, const scl::CSize& have)
{
    if (have.width == 0)
        return HUGE_VAL;
    return std::fabs(1.0 - static_cast<double>(wanted.width) / have.width);
}

// A rectangle mapped proportionally from one size to another, cell by cell.
void mapProportionally(const scl::CSize& from, const scl::CSize& to, int cols, int rows, scl::CPoint* origin,
                       scl::CSize& size)
{
    scl::CResizer resizer(from, to, scl::CResizeParams(2, 2, 2, 2));
    if (origin != nullptr)
        resizer.scalePoint(*origin);
    scl::CPoint cell(size.width / cols, size.height / rows);
    resizer.scalePoint(cell);
    size.width = cell.x * cols;
    size.height = cell.y * rows;
}

// One step of the variant search: a file and, under a scaling template, the
// template file that decides for it.
struct SCandidate
{
    CStringUtf8 image;
    CStringUtf8 sizing;
};

} // namespace

CStringUtf8 fileNameWithSuffix(const CStringUtf8& name, const CStringUtf8& suffix, bool withDot)
{
    const std::string_view whole(name.c_str(), name.byteSize());
    size_t cut = whole.rfind('.');
    if (cut == std::string_view::npos)
        cut = whole.size();
    CStringUtf8 result(name.c_str(), cut);
    if (withDot)
        result += '.';
    result += suffix;
    result.append(name.c_str() + cut);
    return result;
}

CStringUtf8 CResLoader::getResourcePath(const CStringUtf8& name) const
{
    return m_provider->getFullPath(name);
}

CStringUtf8 CResLoader::imageElementPath(const CXmlElem& element, const CStringUtf8& src) const
{
    if (isPathSeparator(src))
        return src;
    const CXmlElem parent = parentElement(element);
    if (parent.isNull())
        return src;
    const CStringUtf8 overridden = imageSourcePath(parent, true);
    const CStringUtf8 plain = imageSourcePath(parent, false);
    const CStringUtf8 name = overridden + src;
    // Without an override the name is final: the plain folders twice over
    // would name no file of any skin.
    if (overridden == plain || cachedFileExists(m_provider->getFullPath(name)))
        return name;
    // The plain folders go before the name as built, override included: a
    // skin's override folder lives inside its plain one.
    return plain + name;
}

bool CResLoader::loadSolidImage(const CXmlElem& element, scl::CImage& image) const
{
    scl::CSize size;
    uint32_t color = 0;
    if (!loadSolidImageSpec(element, size, color))
        return false;
    image = scl::CImage(size.width, size.height, color);
    return true;
}

bool CResLoader::loadSizedImage(const CXmlElem& element, scl::CSize& size, const CStringUtf8& sourceOverride) const
{
    if (element.isNull())
        return false;
    if (getSolidImageSize(element, size))
        return true;
    if (!sourceOverride.isEmpty())
        return m_provider->getImageSize(sourceOverride, size);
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
    return m_provider->getImageSize(imageElementPath(element, element.attribute("src").value()), size);
}

// The minicard of the selected card-back skin: the scaling template of card
// images, so that cards follow the size the card backs were drawn for.
static CStringUtf8 cardBackMinicard(const IResDataProvider& provider)
{
    CStringUtf8 skinName("base");
    if (const CCardBackSkinsManager* manager = CClientCardBackSkinsManager::Instance().GetSkinsManager(0))
    {
        // The skin's folder name: card-back skins are the folders of
        // skins/card_back/ in the data folder.
        const CStringUtf8 folder = manager->GetSkinPath();
        std::string_view path(folder.c_str(), folder.byteSize());
        while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
            path.remove_suffix(1);
        const size_t slash = path.find_last_of("/\\");
        if (slash != std::string_view::npos)
            path.remove_prefix(slash + 1);
        if (!path.empty())
            skinName = CStringUtf8(path.data(), path.size());
    }
    const CStringUtf8 cards =
        cachedDirExists(provider.getFullPath("../../../cards")) ? CStringUtf8("../../../cards") : CStringUtf8("/Cards");
    CStringUtf8 back = cards;
    back.append("/back/");
    if (skinName != CStringUtf8("base") && !cachedDirExists(provider.getFullPath(back + skinName)))
        skinName = "base";
    back += skinName;
    back.append("/");
    back.append(kMinicard);
    return back;
}

bool CResLoader::loadImageFile(const CXmlElem& element, scl::CImage& image, bool& variant, scl::CSize& size,
                               const CStringUtf8& sourceOverride, int cols, int rows) const
{
    variant = false;
    if (cols < 1 || rows < 1 || element.isNull())
        return false;

    if (sourceOverride.isEmpty() && loadSolidImage(element, image))
    {
        size = image.size();
        if (!isScaled())
            return true;
        variant = true;
        scl::CResizer resizer = getScaling();
        if (parseResizeParams(element, resizer.params, "resize"))
        {
            scl::CSize cell(size.width / cols, size.height / rows);
            resizer.scaleSize(cell);
            image.scaled(cell.width * cols, cell.height * rows, image);
        }
        return true;
    }

    CStringUtf8 path;
    if (!sourceOverride.isEmpty())
        path = sourceOverride;
    else if (!element.hasAttribute("src"))
        return false;
    else
        path = imageElementPath(element, element.attribute("src").value());

    if (!isScaled())
    {
        if (!m_provider->loadImage(path, image))
            return false;
        size = image.size();
    }
    else
    {
        scl::CSize fileSize;
        if (!m_provider->getImageSize(path, fileSize))
            return false;
        size = fileSize;
        const CStringUtf8 plainPath = path;
        scl::CResizer resizer = getScaling();
        if (!parseResizeParams(element, resizer.params, "resize"))
        {
            if (!m_provider->loadImage(plainPath, image))
                return false;
        }
        else
        {
            // What the candidates are measured against: the image's own
            // cells, or the scaling template's size.
            const bool templated = !resizer.params.scalingTemplate.isEmpty();
            SCandidate base{path, CStringUtf8()};
            scl::CSize baseCell(fileSize.width / cols, fileSize.height / rows);
            if (templated)
            {
                const CStringUtf8& name = resizer.params.scalingTemplate;
                base.sizing = name.find(CStringUtf8(kMinicard)) != nullptr ? cardBackMinicard(*m_provider)
                                                                           : imageElementPath(element, name);
                if (!m_provider->getImageSize(base.sizing, baseCell))
                    return m_provider->loadImage(plainPath, image);
            }
            scl::CSize wanted = baseCell;
            resizer.scaleSize(wanted);
            if (baseCell.width > 0)
                wanted.width = std::max(1, wanted.width);
            if (baseCell.height > 0)
                wanted.height = std::max(1, wanted.height);

            const auto withSuffix = [templated](const SCandidate& from, const CStringUtf8& suffix, bool dot)
            {
                return SCandidate{fileNameWithSuffix(from.image, suffix, dot),
                                  templated ? fileNameWithSuffix(from.sizing, suffix, dot) : CStringUtf8()};
            };
            // The cell a candidate measures, when every file it needs reads.
            const auto measure = [&](const SCandidate& candidate, scl::CSize& cell)
            {
                scl::CSize imageSize;
                if (!m_provider->getImageSize(candidate.image, imageSize))
                    return false;
                if (templated)
                    return m_provider->getImageSize(candidate.sizing, cell);
                cell = scl::CSize(imageSize.width / cols, imageSize.height / rows);
                return true;
            };

            // The shape step: the first prepared shape that exists.
            int firstNumber = 1;
            for (const char* const* suffix = aspectSuffixes(m_aspectTemplate);
                 suffix != aspectSuffixes(m_aspectTemplate) + 3 && *suffix != nullptr; ++suffix)
            {
                const SCandidate shaped = withSuffix(base, CStringUtf8(*suffix), true);
                if (cachedFileExists(m_provider->getFullPath(shaped.image)))
                {
                    base = shaped;
                    firstNumber = 0;
                    break;
                }
            }

            // The numbered step: the largest prepared size not above the wish.
            SCandidate chosen;
            scl::CSize chosenCell;
            try
            {
                for (int n = firstNumber; n <= kLastNumberedVariant; ++n)
                {
                    const SCandidate candidate = n == 0 ? base : withSuffix(base, CStringUtf8::fromInt32(n), true);
                    scl::CSize cell;
                    if (!measure(candidate, cell))
                        break;
                    if (n >= 1 && largerThan(cell, wanted))
                        break;
                    chosen = candidate;
                    chosenCell = cell;
                    if (cell == wanted || (n == 0 && largerThan(cell, wanted)))
                        break;
                }
            }
            catch (const std::exception& error)
            {
                HOL_LOG_WARN(resLoaderLog, CStringUtf8("Image variants of %1: %2").arg(plainPath, CStringUtf8(error.what())));
            }

            // The double and triple resolution files, unless the screen
            // reads them itself.
            if (!scl::isHighDpi())
            {
                bool done = false;
                for (int k = 2; k <= 3 && !done; ++k)
                {
                    CStringUtf8 resolution("@");
                    resolution += CStringUtf8::fromInt32(k);
                    resolution += 'x';
                    SCandidate best;
                    scl::CSize bestCell;
                    try
                    {
                        for (int n = 0; n <= kLastNumberedVariant; ++n)
                        {
                            const SCandidate numbered =
                                n == 0 ? base : withSuffix(base, CStringUtf8::fromInt32(n), true);
                            const SCandidate candidate = withSuffix(numbered, resolution, false);
                            scl::CSize cell;
                            if (!measure(candidate, cell))
                                break;
                            if (n >= 1 && largerThan(cell, wanted))
                            {
                                done = true;
                                break;
                            }
                            best = candidate;
                            bestCell = cell;
                            if (cell == wanted || (n == 0 && largerThan(cell, wanted)))
                            {
                                done = true;
                                break;
                            }
                        }
                    }
                    catch (const std::exception& error)
                    {
                        HOL_LOG_WARN(resLoaderLog, CStringUtf8("Image variants of %1: %2").arg(plainPath, CStringUtf8(error.what())));
                    }
                    if (best.image.isEmpty())
                        continue;
                    const scl::CSize& other = chosen.image.isEmpty() ? baseCell : chosenCell;
                    if (widthDistance(wanted, bestCell) < widthDistance(wanted, other))
                    {
                        chosen = best;
                        chosenCell = bestCell;
                        if (!done)
                            done = chosenCell.width >= wanted.width && chosenCell.height >= wanted.height;
                    }
                }
            }

            if (!chosen.image.isEmpty() && positive(chosenCell))
            {
                if (!m_provider->loadImage(chosen.image, image))
                    return false;
                variant = true;
            }
            else if (!m_provider->loadImage(plainPath, image))
            {
                return false;
            }
        }
    }

    if (!sourceOverride.isEmpty())
        return true;
    if (const CXmlElem pos = element.findChild("pos"); !pos.isNull())
    {
        scl::CPosition rect = parsePositionAttributes(pos);
        const scl::CSize designSize = size;
        size = scl::CSize(rect.width, rect.height);
        if (variant)
        {
            scl::CPoint origin(rect.x, rect.y);
            scl::CSize extent(rect.width, rect.height);
            mapProportionally(designSize, image.loadedSize(), cols, rows, &origin, extent);
            rect = scl::CPosition(origin.x, origin.y, extent.width, extent.height);
        }
        image.setSourceRect(rect);
    }
    if (element.hasAttribute("w") && element.hasAttribute("h"))
    {
        const scl::CSize previous = size;
        size = scl::CSize(element.attribute("w").toInt(), element.attribute("h").toInt());
        scl::CSize target = size;
        if (variant)
            mapProportionally(previous, image.size(), cols, rows, nullptr, target);
        if (target.width > 0 && target.height > 0)
            image.scaled(target.width, target.height, image);
    }
    return true;
}

bool CResLoader::loadCharImages(const CStringUtf8& path, scl::CCharImages& table) const
{
    scl::clearCharImages(table);
    const CXmlElem element = getNode(path);
    if (element.isNull())
        return false;
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        if (child.name() != CStringUtf8("img") || !child.hasAttribute("char"))
            continue;
        scl::CImage image;
        if (loadImageNode(child, image))
            scl::setCharImage(table, child.attribute("char").value(), image);
    }
    return true;
}

void CResLoader::loadImageListNode(const CXmlElem& element, CIconList& list) const
{
    list.clear();
    scl::CImageMatrix matrix;
    if (!loadImageMatrixNode(element, matrix))
        return;
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        if (!child.hasAttribute("id") || !child.hasAttribute("imgIndex"))
            continue;
        const int row = child.attribute("imgIndex").toInt();
        if (row < 0 || row >= matrix.rows() || matrix.cols() < 1)
        {
            HOL_LOG_WARN(resLoaderLog, CStringUtf8("Image list %1: imgIndex %2 is outside its %3 rows")
                                           .arg(element.fullPath(), row, matrix.rows()));
            continue;
        }
        list.push_back({child.attribute("id").value(), std::make_shared<scl::CImage>(matrix.imageAt(0, row)),
                        CStringUtf8()});
    }
}

} // namespace Zavez::gui
