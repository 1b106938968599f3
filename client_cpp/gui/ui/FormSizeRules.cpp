#include "gui/ui/FormSizeRules.h"

#include "gui/base/ResLoader.h"
#include "gui/base/ResLoaderSavedScaling.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{
namespace
{

// Halves away from zero.
int roundToInt(double value)
{
    return static_cast<int>(std::lround(value));
}

bool hasBothSides(const scl::CPosition& position)
{
    return position.widthGiven && position.heightGiven;
}

// The decimal factor of the attribute; false without it.
bool readFactor(const CXmlElem& element, const char* name, double& factor)
{
    if (!element.hasAttribute(name))
        return false;
    factor = element.attribute(name).value().toDouble();
    return true;
}

bool attributeIsTrue(const CXmlElem& element, const char* name)
{
    return element.hasAttribute(name) && element.attribute(name).value() == "true";
}

// Gives the loader its saved sizes and margins back when the reading ends,
// however it ends.
class CUnscaledReading
{
public:
    CUnscaledReading(CResLoader& loader, scl::IWindow* window) : m_saved(loader), m_loader(loader), m_window(window)
    {
        m_loader.resetSizes();
        if (m_saved.hasMargins())
        {
            m_loader.resetSafeArea();
            m_loader.detectAspectTemplate(m_window);
        }
    }
    ~CUnscaledReading()
    {
        m_saved.restore();
        if (m_saved.hasMargins())
            m_loader.detectAspectTemplate(m_window);
    }
    CUnscaledReading(const CUnscaledReading&) = delete;
    CUnscaledReading& operator=(const CUnscaledReading&) = delete;

private:
    CResLoader::CSavedScaling m_saved;
    CResLoader& m_loader;
    scl::IWindow* m_window;
};

// The template rules: a size template of the skin scaled to the screen's
// area.
std::optional<scl::CSize> templateSize(const CResLoader& loader, const CStringUtf8& skinPath,
                                       const CXmlElem& form, const SFormScreen& screen, int fw, int fh,
                                       const scl::CSize& designSize, scl::CSize& minSize)
{
    const CStringUtf8 id = form.child("default-size-template").hasAttribute("id")
                               ? form.child("default-size-template").attribute("id").value()
                               : CStringUtf8();
    CStringUtf8 containerPath;
    if (screen.phone && loader.hasNode("/default-size-desktop-xphone"))
        containerPath = "/default-size-desktop-xphone";
    else if (screen.pad && loader.hasNode("/default-size-desktop"))
        containerPath = "/default-size-desktop";
    else
        containerPath = screen.phone ? "/default-size-xphone" : "/default-size";
    const CXmlElem container = loader.getNode(containerPath);

    CXmlElem chosen;
    std::vector<CXmlElem> templates;
    container.children("template", templates);
    for (const CXmlElem& candidate : templates)
    {
        if (candidate.hasAttribute("id") && candidate.attribute("id").value() == id)
        {
            chosen = candidate;
            break;
        }
    }
    if (chosen.isNull())
        throw hol::base::xml::EElementNotFound(CStringUtf8("CXmlElem: default-size-template node '") + id +
                                               "' not found!");

    const scl::CSize& s = screen.available;
    const CXmlElem original = chosen.child("original-size");
    int aw = s.width;
    int ah = s.height;
    if (original.hasAttribute("orientation"))
    {
        const CStringUtf8 orientation = original.attribute("orientation").value();
        const double w = s.width;
        const double h = s.height;
        if (orientation == "portrait" && s.width > s.height)
            aw = roundToInt(h * h / w);
        else if (orientation == "landscape" && s.height > s.width)
            ah = roundToInt(w * w / h);
    }
    const bool saveProportions = attributeIsTrue(chosen, "save-proportions");
    aw -= fw;
    ah -= fh;

    if (loader.aspectTemplate() != 0)
    {
        const double ratio = loader.aspectRatio();
        if (aw < ah)
        {
            const int w = roundToInt(ah / ratio);
            if (w > s.width)
                ah = roundToInt(ratio * aw);
            else
                aw = w;
        }
        else
        {
            const int h = roundToInt(aw / ratio);
            if (h > s.height)
                aw = roundToInt(ratio * ah);
            else
                ah = h;
        }
    }
    else
    {
        const scl::CSize& l = screen.layoutScreen;
        if ((aw != l.width || ah != l.height) && aw > 0 && ah > 0 && l.width > 0 && l.height > 0)
        {
            if (static_cast<double>(l.width) / aw > static_cast<double>(l.height) / ah)
                ah = roundToInt(static_cast<double>(l.height) / l.width * aw);
            else
                aw = roundToInt(static_cast<double>(l.width) / l.height * ah);
        }
    }

    double factor = 1.0;
    if (readFactor(chosen, "screen-area-factor", factor))
    {
        aw = static_cast<int>(aw * factor);
        ah = static_cast<int>(ah * factor);
    }

    scl::CPosition originalSize;
    loader.loadPositionNode(original, originalSize, "original-size");
    double sx = 1.0;
    double sy = 1.0;
    if (originalSize.widthGiven && originalSize.width > 0 && originalSize.heightGiven &&
        originalSize.height > 0)
    {
        sx = static_cast<double>(aw) / originalSize.width;
        sy = static_cast<double>(ah) / originalSize.height;
    }
    const double fx = saveProportions ? std::min(sx, sy) : sx;
    const double fy = saveProportions ? std::min(sx, sy) : sy;

    scl::CSize target(roundToInt(designSize.width * fx), roundToInt(designSize.height * fy));
    if (fx != fy && aw > 0 && ah > 0)
    {
        if (fx > fy)
            minSize.height = roundToInt(static_cast<double>(ah) / aw * minSize.width);
        else
            minSize.width = roundToInt(static_cast<double>(aw) / ah * minSize.height);
    }
    if (minSize.width > target.width || minSize.height > target.height)
    {
        if (loader.hasNode(skinPath + "/min-size"))
            target = minSize;
        else
            minSize = target;
    }
    if (target != designSize)
        return target;
    return std::nullopt;
}

// Sizes per screen shape: true when the skin has an entry for the loader's
// current shape (the result then stands, chosen or not).
bool initialSize(const CResLoader& loader, const CStringUtf8& skinPath, const scl::CSize& s, int fw, int fh,
                 const scl::CSize& designSize, scl::CSize& minSize, std::optional<scl::CSize>& result)
{
    if (!loader.hasNode(skinPath + "/initial-size"))
        return false;
    const CStringUtf8 name = loader.aspectTemplateName();
    std::vector<CXmlElem> aspects;
    loader.getNode(skinPath + "/initial-size").children("aspect", aspects);
    const auto aspect =
        std::find_if(aspects.begin(), aspects.end(),
                     [&name](const CXmlElem& element)
                     { return element.hasAttribute("ratio") && element.attribute("ratio").value() == name; });
    if (aspect == aspects.end())
        return false;

    std::vector<CXmlElem> sizes;
    aspect->children("size", sizes);
    CXmlElem chosen;
    scl::CSize chosenSize;
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        scl::CPosition position;
        const CXmlElem defaultElement = sizes[i].findChild("default");
        if (defaultElement.isNull() || !loader.loadPositionNode(defaultElement, position, "default") ||
            !hasBothSides(position))
            continue;
        const bool last = i + 1 == sizes.size();
        if ((position.width + fw <= s.width && position.height + fh <= s.height) || last)
        {
            chosen = sizes[i];
            chosenSize = position;
            break;
        }
    }
    if (chosen.isNull())
        return true;

    scl::CPosition minPosition;
    const CXmlElem minElement = chosen.findChild("min");
    if (!minElement.isNull() && loader.loadPositionNode(minElement, minPosition, "min") &&
        hasBothSides(minPosition))
        minSize = minPosition;
    else if (minSize.width > chosenSize.width || minSize.height > chosenSize.height)
        minSize = chosenSize;
    if (chosenSize != designSize)
        result = chosenSize;
    return true;
}

} // namespace

void readDesignAndMinSize(CResLoader& loader, const CStringUtf8& skinPath,
                          const CStringUtf8& backgroundNodePath, scl::IWindow* window, scl::CSize& designSize,
                          scl::CSize& minSize)
{
    {
        const CUnscaledReading unscaled(loader, window);
        const CXmlElem form = loader.getNode(skinPath);
        scl::CPosition position;
        bool found = false;
        if (form.hasChild("original-size"))
            found = loader.loadPosition(skinPath, position, "original-size") && hasBothSides(position);
        else if (form.hasChild("pos"))
            found = loader.loadPosition(skinPath, position, "pos") && hasBothSides(position);
        if (found)
        {
            designSize = position;
        }
        else if (loader.hasNode(backgroundNodePath))
        {
            scl::CSize size;
            if (loader.loadSizedImage(loader.getNode(backgroundNodePath), size))
                designSize = size;
        }
    }
    const CStringUtf8 minPath = skinPath + "/min-size";
    if (loader.hasNode(minPath))
        minSize = scl::CSize(loader.attributeValue(minPath, "w").toInt32(),
                             loader.attributeValue(minPath, "h").toInt32());
    else
        minSize = designSize;
}

std::optional<scl::CSize> computeFormSize(const CResLoader& loader, const CStringUtf8& skinPath,
                                          const SFormScreen& screen, const scl::CSize& designSize,
                                          scl::CSize& minSize)
{
    const CXmlElem form = loader.getNode(skinPath);
    const bool borderless = screen.windowBorderless || attributeIsTrue(form, "borderless");
    int fw = screen.frameWidth;
    int fh = screen.frameHeight;
    if (borderless)
    {
        fw = std::max(fw, 0);
        fh = std::max(fh, 0);
    }
    else
    {
        fw = fw > 0 ? fw : kDefaultFrameWidth;
        fh = fh > 0 ? fh : kDefaultFrameHeight;
    }

    if (form.hasChild("default-size-template"))
        return templateSize(loader, skinPath, form, screen, fw, fh, designSize, minSize);

    scl::CSize s = screen.available;
    double factor = 1.0;
    if (readFactor(form, "screen-area-factor", factor))
        s = scl::CSize(static_cast<int>(s.width * factor), static_cast<int>(s.height * factor));

    std::optional<scl::CSize> result;
    if (initialSize(loader, skinPath, s, fw, fh, designSize, minSize, result))
        return result;

    std::vector<scl::CSize> candidates;
    for (int n = 1;; ++n)
    {
        const CStringUtf8 name =
            n == 1 ? CStringUtf8("default-size") : CStringUtf8("default-size") + CStringUtf8::fromInt32(n);
        if (!form.hasChild(name))
            break;
        scl::CPosition position;
        loader.loadPosition(skinPath, position, name);
        candidates.push_back(position);
    }
    if (candidates.empty())
        return std::nullopt;
    scl::CSize chosen = candidates.back();
    for (const scl::CSize& candidate : candidates)
    {
        if (candidate.width <= s.width && candidate.height <= s.height)
        {
            chosen = candidate;
            break;
        }
    }
    if (chosen != designSize)
        return chosen;
    return std::nullopt;
}

int readWindowType(const CResLoader& loader, const CStringUtf8& path, int defaultKind)
{
    if (!loader.hasNode(path))
        return defaultKind;
    const std::string type = loader.attributeValue(path, "windowType").toLower().c_str();
    if (type.find("quick") != std::string::npos)
        return 1;
    if (type.find("widget") != std::string::npos)
        return 0;
    return defaultKind;
}

void proportionalResize(const scl::CSize& frameSize, const scl::CSize& clientSize,
                        const scl::CSize& designSize, const scl::CSize& minSize, scl::CPosition& proposed,
                        int edges)
{
    if (designSize.width <= 0 || designSize.height <= 0)
        return;
    // The rule is written with 1 left, 2 right, 4 top, 8 bottom.
    const int e = ((edges & 4) != 0 ? 1 : 0) | ((edges & 8) != 0 ? 2 : 0) | ((edges & 1) != 0 ? 4 : 0) |
                  ((edges & 2) != 0 ? 8 : 0);
    const int dx = frameSize.width - clientSize.width;
    const int dy = frameSize.height - clientSize.height;
    const int mw = minSize.width;
    const int mh = minSize.height;
    const int ew = proposed.width - dx - mw;
    const int eh = proposed.height - dy - mh;

    enum class Lead
    {
        None,
        Width,
        Height
    };
    Lead lead = Lead::None;
    if (e == 1 || e == 2)
        lead = Lead::Width;
    else if (e == 4 || e == 8)
        lead = Lead::Height;
    else if (e == 5 || e == 6 || e == 9 || e == 10)
        lead = ew > eh ? Lead::Width : Lead::Height;

    if (lead == Lead::Width)
    {
        const int height =
            dy + mh + roundToInt(static_cast<double>(designSize.height) / designSize.width * ew);
        // The bottom edge stays for the left edge and the two top corners.
        if (e == 1 || e == 5 || e == 6)
            proposed.y -= height - proposed.height;
        proposed.height = height;
    }
    else if (lead == Lead::Height)
    {
        const int width =
            dx + mw + roundToInt(static_cast<double>(designSize.width) / designSize.height * eh);
        // The right edge stays for the top edge and the two left corners.
        if (e == 4 || e == 5 || e == 9)
            proposed.x -= width - proposed.width;
        proposed.width = width;
    }

    if (proposed.width < dx + mw)
    {
        const int grow = dx + mw - proposed.width;
        proposed.width = dx + mw;
        const bool leftMoves = !((e & 2) != 0 || ((e & 8) != 0 && (e & 1) == 0));
        if (leftMoves)
            proposed.x -= grow;
    }
    if (proposed.height < dy + mh)
    {
        const int grow = dy + mh - proposed.height;
        proposed.height = dy + mh;
        const bool topMoves = (e & 4) != 0 || ((e & 1) != 0 && (e & 8) == 0);
        if (topMoves)
            proposed.y -= grow;
    }
}

} // namespace Zavez::gui
