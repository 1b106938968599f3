// The skin loader's fonts (with inheritance from enclosing fonts and size
// variants), colour texts and gradients.
#include "gui/base/FontVariant.h"
#include "gui/base/ResLoader.h"
#include "scl/base/Assert.h"
#include "scl/base/Gradient.h"
#include "utils/ColorText.h"

#include "hol/base/Exception.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <functional>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlAttribute;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

// Quality names, matched by their beginning against the upper-cased text,
// in this order.
int fontQuality(const CStringUtf8& text, int unchanged)
{
    static const std::pair<const char*, int> names[] = {
        {"ANTIALIASED", 4}, {"CLEARTYPE", 5},      {"DEFAULT", 0},
        {"DRAFT", 1},       {"NONANTIALIASED", 3}, {"PROOF", 2},
    };
    const CStringUtf8 upper = text.toUpper();
    for (const auto& [name, value] : names)
        if (upper.startsWith(CStringUtf8(name)))
            return value;
    return unchanged;
}

// Runs the read of one inherited font attribute: an XML fault leaves that
// attribute at its default and the others are still read; conversion
// faults go to the caller.
void readFontAttribute(const CXmlElem& fontNode, const char* name,
                       const std::function<void(const CXmlAttribute&)>& apply)
{
    try
    {
        const CXmlAttribute attribute = findInheritedAttribute(fontNode, name);
        if (!attribute.isNull())
            apply(attribute);
    }
    catch (const hol::base::xml::EXmlException&)
    {
    }
}

// The first rule of that name found from the element up; the default rule
// without one.
scl::CResizeParams fontRule(const CXmlElem& element, const char* name, bool& found)
{
    scl::CResizeParams rule;
    found = parseResizeParams(element, rule, name);
    return rule;
}

CFontVariant fontVariantOf(const CXmlElem& element)
{
    CFontVariant variant;
    CResLoader::ParseSingleFontNode(element, variant.font);
    bool found = false;
    variant.resize = fontRule(element, "resize", found);
    variant.resizeAlt = fontRule(element, "resize-alt", found);
    if (!found)
        variant.resizeAlt = variant.resize;
    return variant;
}

// The x and y of the element's "pos" child (which it must have).
scl::CPoint gradientPoint(const CXmlElem& element)
{
    const CXmlElem pos = element.child("pos");
    scl::CPoint point;
    if (pos.hasAttribute("x"))
        point.x = pos.attribute("x").toInt();
    if (pos.hasAttribute("y"))
        point.y = pos.attribute("y").toInt();
    return point;
}

} // namespace

bool isPathSeparator(const CStringUtf8& text)
{
    const char* bytes = text.c_str();
    return bytes[0] == '/' || bytes[0] == '\\';
}

uint32_t parseColor(const CStringUtf8& text)
{
    const CStringUtf8 trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0xff000000u;
    return utils::parseHtmlColor(trimmed);
}

bool parseGradient(const CXmlElem& element, std::unique_ptr<scl::CGradient>& gradient)
{
    if (element.isNull())
        throw hol::base::xml::EXmlNullNode();
    gradient.reset();
    const char* type = element.handle()->Attribute("type");
    const bool linear =
        type == nullptr || (std::strcmp(type, "radial") != 0 && std::strcmp(type, "conical") != 0);
    // Only linear gradients are drawn; the stops of another kind have no
    // gradient to go to.
    if (!linear)
        return true;

    scl::CPoint start(0, 0);
    scl::CPoint end(0, 1);
    if (const CXmlElem at = element.findChild("start"); !at.isNull())
        start = gradientPoint(at);
    if (const CXmlElem at = element.findChild("final_stop"); !at.isNull())
        end = gradientPoint(at);
    auto made = std::make_unique<scl::CLinearGradient>(start, end);

    if (const CXmlElem stops = element.findChild("stops"); !stops.isNull())
    {
        std::vector<CXmlElem> list;
        stops.children("stop", list);
        for (const CXmlElem& stop : list)
        {
            const double position = stop.attribute("position").toDouble();
            const CXmlAttribute color = findInheritedAttribute(stop, "color");
            if (color.isNull())
                throw hol::base::xml::EXmlNullNode();
            made->setColorAt(parseColor(color.value()), position);
        }
    }
    gradient = std::move(made);
    return true;
}

// ---------------------------------------------------------------- fonts

void CResLoader::ParseSingleFontNode(const CXmlElem& fontNode, scl::CFont& font)
{
    SCL_ASSERT(!fontNode.isNull());
    font = defaultFont();
    readFontAttribute(fontNode, "face", [&](const CXmlAttribute& a) { font.setFace(a.value()); });
    readFontAttribute(fontNode, "size",
                      [&](const CXmlAttribute& a)
                      {
                          const double size = a.toDouble();
                          font.setPointSize(size);
                          font.setDesignPointSize(size);
                      });
    readFontAttribute(fontNode, "bold", [&](const CXmlAttribute& a) { font.setBold(a.value() == "true"); });
    readFontAttribute(fontNode, "italic",
                      [&](const CXmlAttribute& a) { font.setItalic(a.value() == "true"); });
    readFontAttribute(fontNode, "underline",
                      [&](const CXmlAttribute& a) { font.setUnderline(a.value() == "true"); });
    readFontAttribute(fontNode, "quality",
                      [&](const CXmlAttribute& a)
                      { font.setQuality(fontQuality(a.value(), font.quality())); });
    readFontAttribute(fontNode, "color",
                      [&](const CXmlAttribute& a) { font.setColor(parseColor(a.value())); });
    readFontAttribute(fontNode, "shadow-blur-radius",
                      [&](const CXmlAttribute& a)
                      { font.setShadowBlurRadius(static_cast<int>(a.toUInt())); });
    readFontAttribute(fontNode, "shadow-color",
                      [&](const CXmlAttribute& a) { font.setShadowColor(parseColor(a.value())); });
    scl::CPoint offset = font.shadowOffset();
    readFontAttribute(fontNode, "shadow-offset-x", [&](const CXmlAttribute& a) { offset.x = a.toInt(); });
    readFontAttribute(fontNode, "shadow-offset-y", [&](const CXmlAttribute& a) { offset.y = a.toInt(); });
    font.setShadowOffset(offset);
}

void CResLoader::ParseFontNode(const CXmlElem& fontNode, std::vector<CFontVariant>& variants)
{
    SCL_ASSERT(!fontNode.isNull());
    variants.clear();
    const char* name = fontNode.handle()->Value();
    const TiXmlElement* own = fontNode.handle()->FirstChildElement(name);
    if (own == nullptr)
    {
        variants.push_back(fontVariantOf(fontNode));
        return;
    }
    for (; own != nullptr; own = own->NextSiblingElement(name))
    {
        const CXmlElem child(own);
        if (!child.hasAttribute("w") || !child.hasAttribute("h"))
            continue;
        CFontVariant variant = fontVariantOf(child);
        variant.minWidth = child.attribute("w").toInt();
        variant.minHeight = child.attribute("h").toInt();
        variants.push_back(std::move(variant));
    }
}

bool CResLoader::loadFont(const CStringUtf8& path, scl::CFont& font, const CStringUtf8& childName) const
{
    return loadFontNode(getNode(path), font, childName);
}

bool CResLoader::loadFontNode(const CXmlElem& element, scl::CFont& font, const CStringUtf8& childName) const
{
    font = defaultFont();
    if (element.isNull())
        return false;
    CXmlElem fontNode;
    for (CXmlElem at = element; fontNode.isNull() && !at.isNull(); at = parentElement(at))
        fontNode = CXmlElem(at.handle()->FirstChildElement(childName.c_str()));
    if (fontNode.isNull())
        return false;

    std::vector<CFontVariant> variants;
    ParseFontNode(fontNode, variants);
    // A font element whose every child variant lacks a size has nothing to
    // offer: the default stays.
    if (variants.empty())
        return false;
    const CFontVariant* chosen = &variants.front();
    scl::CFont result = chosen->font;
    if (isScaled())
    {
        scl::CResizer resizer = getScaling();
        if (variants.size() > 1)
            for (auto it = variants.rbegin(); it != variants.rend(); ++it)
                if (it->minWidth <= resizer.currentSize.width && it->minHeight <= resizer.currentSize.height)
                {
                    chosen = &*it;
                    break;
                }
        result = chosen->font;
        resizer.params = chosen->resize;
        if (chosen->resize.heightMode == 2 && resizer.referenceSize.height > 0)
        {
            double ratio = static_cast<double>(resizer.currentSize.height) / resizer.referenceSize.height;
            if (chosen->resize.saveProportions && resizer.referenceSize.width > 0)
                ratio = std::min(ratio, static_cast<double>(resizer.currentSize.width) /
                                            resizer.referenceSize.width);
            const double size = result.pointSize();
            double scaled = size * ratio;
            if (size > 0 && scaled <= 0)
                scaled = 1;
            result.setPointSize(scaled);
        }
        result.setDesignPointSize(result.pointSize());
    }
    result.setResize(chosen->resize);
    result.setResizeAlt(chosen->resizeAlt);
    font = result;
    return true;
}

} // namespace Zavez::gui
