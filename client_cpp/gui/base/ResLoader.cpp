#include "gui/base/ResLoader.h"

#include "gui/base/NLSTagProvider.h"
#include "gui/base/ResDataProvider.h"
#include "gui/ui/ZavezPanel.h"
#include "scl/base/Font.h"
#include "scl/ui/Form.h"
#include "scl/ui/Window.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

#include <tinyxml.h>

#include <cstring>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlAttribute;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

hol::base::logging::CLogger resLoaderLog("ResLoader");

const scl::CPosition& defaultPosition()
{
    static const scl::CPosition position(0, 0, 100, 20, 0, 0);
    return position;
}

const scl::CFont& defaultFont()
{
    static const scl::CFont font;
    return font;
}

CXmlElem parentElement(const CXmlElem& element)
{
    const TiXmlNode* parent = element.handle()->Parent();
    return CXmlElem(parent != nullptr ? parent->ToElement() : nullptr);
}

namespace
{

// The first child element of that exact name (no selector), null without.
CXmlElem firstChildNamed(const CXmlElem& element, const char* name)
{
    return CXmlElem(element.handle()->FirstChildElement(name));
}

const char* rawAttribute(const CXmlElem& element, const char* name)
{
    return element.handle()->Attribute(name);
}

bool attributeIs(const CXmlElem& element, const char* name, const char* text)
{
    const char* value = rawAttribute(element, name);
    return value != nullptr && std::strcmp(value, text) == 0;
}

int attributeAsInt(const CXmlElem& element, const char* name, int fallback)
{
    const char* value = rawAttribute(element, name);
    return value != nullptr ? CStringUtf8(value).toInt32(10) : fallback;
}

int resizeMode(const CXmlElem& element, const char* name)
{
    const char* value = rawAttribute(element, name);
    if (value == nullptr)
        return 0;
    if (std::strcmp(value, "K") == 0)
        return 2;
    if (std::strcmp(value, "D") == 0)
        return 1;
    return 0;
}

// The C library's atoi, held at the int range instead of overflowing.
int atoiValue(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
    {
        value = value * 10 + (*text - '0');
        if (value > 2147483648LL)
            value = 2147483648LL;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        value = 2147483647LL;
    return static_cast<int>(value);
}

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// A path's steps, cut at every "/" with the empty ones dropped.
std::vector<CStringUtf8> pathSteps(const CStringUtf8& path)
{
    std::vector<CStringUtf8> steps;
    const char* first = path.begin();
    const char* const end = path.end();
    while (first != end)
    {
        const char* last =
            static_cast<const char*>(std::memchr(first, '/', static_cast<size_t>(end - first)));
        if (last == nullptr)
            last = end;
        if (last != first)
            steps.emplace_back(first, static_cast<size_t>(last - first));
        first = last == end ? end : last + 1;
    }
    return steps;
}

// The step with its element name (the text before "[") tagged.
CStringUtf8 taggedStep(const INLSTagProvider& tags, const CStringUtf8& step)
{
    const char* bracket = static_cast<const char*>(std::memchr(step.begin(), '[', step.byteSize()));
    if (bracket == nullptr)
        return tags.taggedName(step);
    CStringUtf8 tagged =
        tags.taggedName(CStringUtf8(step.begin(), static_cast<size_t>(bracket - step.begin())));
    tagged.appendBytes(bracket, step.end());
    return tagged;
}

// One step below the element; a malformed step counts as absent.
CXmlElem stepBelow(const CXmlElem& element, const CStringUtf8& step)
{
    try
    {
        return element.findChild(step);
    }
    catch (const hol::base::xml::EXmlException&)
    {
        return CXmlElem();
    }
}

} // namespace

CStringUtf8 xmlNodeText(const CXmlElem& element)
{
    if (element.isNull())
        throw hol::base::xml::EXmlNullNode();
    const TiXmlNode* first = element.handle()->FirstChild();
    if (first == nullptr || first->ToText() == nullptr)
        return CStringUtf8();
    return CStringUtf8(first->Value());
}

void applyCapitalize(const CXmlElem& element, scl::IWindow& window)
{
    if (element.isNull())
        throw hol::base::xml::EXmlNullNode();
    const char* value = rawAttribute(element, "capitalize");
    if (value != nullptr)
        window.setCapitalize(std::strcmp(value, "true") == 0);
}

scl::CPosition parsePositionAttributes(const CXmlElem& element)
{
    if (element.isNull())
        throw hol::base::xml::EXmlNullNode();
    scl::CPosition position = defaultPosition();
    if (const char* align = rawAttribute(element, "align"))
    {
        if (std::strcmp(align, "left") == 0)
            position.hAnchor = 0;
        else if (std::strcmp(align, "center") == 0)
            position.hAnchor = 1;
        else if (std::strcmp(align, "right") == 0)
            position.hAnchor = 2;
    }
    if (const char* valign = rawAttribute(element, "valign"))
    {
        if (std::strcmp(valign, "top") == 0)
            position.vAnchor = 0;
        else if (std::strcmp(valign, "middle") == 0)
            position.vAnchor = 1;
        else if (std::strcmp(valign, "bottom") == 0)
            position.vAnchor = 2;
    }
    position.x = attributeAsInt(element, "x", position.x);
    position.y = attributeAsInt(element, "y", position.y);
    if (rawAttribute(element, "w") != nullptr)
    {
        position.width = attributeAsInt(element, "w", position.width);
        position.widthGiven = true;
    }
    if (rawAttribute(element, "h") != nullptr)
    {
        position.height = attributeAsInt(element, "h", position.height);
        position.heightGiven = true;
    }
    return position;
}

void cornerToAnchorPoint(scl::CPosition& position)
{
    if (position.widthGiven)
    {
        if (position.hAnchor == 2)
            position.x += position.width;
        else if (position.hAnchor == 1)
            position.x += position.width / 2;
    }
    if (position.heightGiven)
    {
        if (position.vAnchor == 2)
            position.y += position.height;
        else if (position.vAnchor == 1)
            position.y += position.height / 2;
    }
}

bool parseResizeParams(const CXmlElem& element, scl::CResizeParams& params, const CStringUtf8& ruleName)
{
    if (element.isNull())
        throw hol::base::xml::EXmlNullNode();
    CXmlElem rule;
    if (std::strcmp(element.handle()->Value(), ruleName.c_str()) == 0)
        rule = element;
    for (CXmlElem at = element; rule.isNull() && !at.isNull(); at = parentElement(at))
        rule = firstChildNamed(at, ruleName.c_str());
    if (rule.isNull())
        return false;

    params = scl::CResizeParams();
    params.xMode = resizeMode(rule, "x");
    params.yMode = resizeMode(rule, "y");
    params.widthMode = resizeMode(rule, "w");
    params.heightMode = resizeMode(rule, "h");
    params.applyToScaled = attributeIs(rule, "apply-to-scaled", "true");
    params.saveProportions = attributeIs(rule, "save-proportions", "true");
    params.scalePositionOnProportionalResizing =
        attributeIs(rule, "scale-pos-on-proportional-resizing", "true");
    if (const char* scalingTemplate = rawAttribute(rule, "scaling-template"))
        params.scalingTemplate = CStringUtf8(scalingTemplate);
    params.roundResults = true;
    for (const TiXmlElement* scaling = rule.handle()->FirstChildElement("scaling"); scaling != nullptr;
         scaling = scaling->NextSiblingElement("scaling"))
    {
        const CXmlElem entry(scaling);
        const double from = hol::base::xml::attributeAsDouble(entry.attribute("from"));
        const double factor = hol::base::xml::attributeAsDouble(entry.attribute("factor"));
        params.addScaleFactor({static_cast<float>(from), static_cast<float>(factor)});
    }
    return true;
}

CStringUtf8 imageSourcePath(const CXmlElem& element, bool useOverrides)
{
    if (element.isNull())
        throw hol::base::xml::EXmlNullNode();
    CStringUtf8 result;
    for (CXmlElem at = element; !at.isNull(); at = parentElement(at))
    {
        const CXmlElem rpath = firstChildNamed(at, "rpath");
        if (rpath.isNull())
            continue;
        const char* prefix = useOverrides ? rawAttribute(rpath, "src-override") : nullptr;
        if (prefix == nullptr)
            prefix = rawAttribute(rpath, "src");
        CStringUtf8 contribution(prefix);
        contribution += result;
        result = std::move(contribution);
        if (prefix != nullptr && isSeparator(prefix[0]))
            break;
    }
    return result;
}

CXmlAttribute findInheritedAttribute(const CXmlElem& element, const CStringUtf8& name)
{
    if (element.isNull())
        throw hol::base::xml::EXmlNullNode();
    const auto own = [&](const CXmlElem& at) -> CXmlAttribute
    {
        for (const TiXmlAttribute* a = at.handle()->FirstAttribute(); a != nullptr; a = a->Next())
            if (std::strcmp(a->Name(), name.c_str()) == 0)
                return CXmlAttribute(a);
        return CXmlAttribute();
    };
    CXmlAttribute found = own(element);
    if (!found.isNull())
        return found;
    const char* tag = element.handle()->Value();
    const bool isFont = std::strcmp(tag, "font") == 0;
    const CXmlElem parent = parentElement(element);
    for (CXmlElem at = parent.isNull() ? CXmlElem() : parentElement(parent); !at.isNull();
         at = parentElement(at))
    {
        const CXmlElem same = firstChildNamed(at, tag);
        if (!same.isNull())
        {
            found = own(same);
            if (!found.isNull())
                return found;
        }
        if (!isFont)
        {
            const CXmlElem font = firstChildNamed(at, "font");
            if (!font.isNull())
            {
                found = own(font);
                if (!found.isNull())
                    return found;
            }
        }
    }
    return CXmlAttribute();
}

// ---------------------------------------------------------------- CResLoader

CResLoader::CResLoader(const IResDataProvider* provider, const INLSTagProvider* tagProvider)
    : m_provider(provider), m_tagProvider(tagProvider), m_document(std::make_unique<TiXmlDocument>())
{
}

CResLoader::~CResLoader() = default;

void CResLoader::replaceDocument(std::unique_ptr<TiXmlDocument> document)
{
    m_document = std::move(document);
}

CXmlElem CResLoader::rootElement() const
{
    return CXmlElem(m_document->RootElement());
}

CXmlElem CResLoader::resolve(const CStringUtf8& path, bool mustExist) const
{
    const CXmlElem root = rootElement();
    // A path that is not absolute gets no variants: it is an error however
    // its steps would read.
    if (m_tagProvider != nullptr && !root.isNull() && path.startsWith("/") && m_tagProvider->hasTag())
    {
        const std::vector<CStringUtf8> steps = pathSteps(path);
        // The variants share their plain prefix: walk it once, trying the
        // tagged step at each level, then the plain rest below it.
        CXmlElem level = root;
        for (size_t i = 0; i < steps.size() && !level.isNull(); ++i)
        {
            const CStringUtf8 tagged = taggedStep(*m_tagProvider, steps[i]);
            if (tagged != steps[i])
            {
                CXmlElem found = stepBelow(level, tagged);
                for (size_t j = i + 1; j < steps.size() && !found.isNull(); ++j)
                    found = stepBelow(found, steps[j]);
                if (!found.isNull())
                    return found;
            }
            level = stepBelow(level, steps[i]);
        }
        // The walk that reached the end took the plain path step by step, as
        // the path lookup would; only a path with empty steps reads
        // differently there.
        if (!level.isNull() && path.find("//") == path.end() && !path.endsWith("/"))
            return level;
    }
    if (root.isNull())
        throw hol::base::xml::EXmlNullNode();
    return mustExist ? root.childByPath(path) : root.findChildByPath(path);
}

CXmlElem CResLoader::getNode(const CStringUtf8& path) const
{
    return resolve(path, true);
}

bool CResLoader::hasNode(const CStringUtf8& path) const
{
    if (path.isEmpty())
        return false;
    return !resolve(path, false).isNull();
}

CStringUtf8 CResLoader::attributeValue(const CStringUtf8& path, const CStringUtf8& name) const
{
    const CXmlElem element = getNode(path);
    const char* value = rawAttribute(element, name.c_str());
    return value != nullptr ? CStringUtf8(value) : CStringUtf8();
}

bool CResLoader::isNodeVisible(const CStringUtf8& path) const
{
    return !attributeIs(getNode(path), "visible", "false");
}

bool CResLoader::isNodeTabStop(const CStringUtf8& path) const
{
    return !attributeIs(getNode(path), "tabStop", "false");
}

bool CResLoader::loadPosition(const CStringUtf8& path, scl::CPosition& position,
                              const CStringUtf8& childName) const
{
    position = defaultPosition();
    const CXmlElem element = getNode(path);
    const CXmlElem positionElement = firstChildNamed(element, childName.c_str());
    if (positionElement.isNull())
        return false;
    return loadPositionNode(positionElement, position, childName);
}

bool CResLoader::loadPositionNode(const CXmlElem& positionElement, scl::CPosition& position,
                                  const CStringUtf8& childName) const
{
    if (positionElement.isNull())
        return false;
    position = parsePositionAttributes(positionElement);
    if (!attributeIs(positionElement, "abs", "true"))
    {
        const CXmlElem control = parentElement(positionElement);
        const CXmlElem start = control.isNull() ? CXmlElem() : parentElement(control);
        for (CXmlElem at = start; !at.isNull(); at = parentElement(at))
        {
            const CXmlElem enclosing = firstChildNamed(at, childName.c_str());
            if (enclosing.isNull())
                continue;
            const scl::CPoint corner = parsePositionAttributes(enclosing).topLeft();
            position.x += corner.x;
            position.y += corner.y;
            if (attributeIs(enclosing, "abs", "true"))
                break;
        }
    }
    scalePosition(positionElement, position);
    return true;
}

void CResLoader::scalePosition(const CXmlElem& positionElement, scl::CPosition& position) const
{
    if (!isScaled())
        return;
    scl::CResizer resizer = getScaling();
    if (!parseResizeParams(positionElement, resizer.params, "resize"))
        return;
    scl::CPoint point(position.x, position.y);
    resizer.scalePoint(point);
    position.x = point.x;
    position.y = point.y;
    resizer.scaleSize(position.size());
}

bool CResLoader::loadResizeParams(const CStringUtf8& path, scl::CResizeParams& params,
                                  const CStringUtf8& ruleName) const
{
    const CXmlElem element = getNode(path);
    if (element.isNull())
        return false;
    return parseResizeParams(element, params, ruleName);
}

void CResLoader::loadTextOffset(const CXmlElem& element, scl::CTextOffsets& offsets) const
{
    offsets = scl::CTextOffsets();
    if (element.isNull())
        throw hol::base::xml::EXmlNullNode();
    const CXmlElem offset = firstChildNamed(element, "offset");
    if (offset.isNull())
        return;
    offsets.left = attributeAsInt(offset, "l", 0);
    offsets.top = attributeAsInt(offset, "t", 0);
    offsets.right = attributeAsInt(offset, "r", 0);
    offsets.bottom = attributeAsInt(offset, "b", 0);
    if (!isScaled())
        return;
    scl::CResizer resizer = getScaling();
    if (!parseResizeParams(offset, resizer.params, "resize"))
        return;
    offsets.left = resizer.scaleWidth(offsets.left);
    offsets.right = resizer.scaleWidth(offsets.right);
    offsets.top = resizer.scaleHeight(offsets.top);
    offsets.bottom = resizer.scaleHeight(offsets.bottom);
}

void CResLoader::loadTextOffsetAt(const CStringUtf8& path, scl::CTextOffsets& offsets) const
{
    offsets = scl::CTextOffsets();
    if (hasNode(path))
        loadTextOffset(getNode(path), offsets);
}

void CResLoader::setSizes(const scl::CSize& designSize, const scl::CSize& targetSize)
{
    m_designSize = designSize;
    m_targetSize = targetSize;
}

bool CResLoader::isScaled() const
{
    if (m_safeLeft != 0 || m_safeTop != 0 || m_safeRight != 0 || m_safeBottom != 0)
        return true;
    return m_designSize.width > 0 && m_designSize.height > 0 && m_targetSize.width > 0 &&
           m_targetSize.height > 0 && m_designSize != m_targetSize;
}

scl::CResizer CResLoader::getScaling() const
{
    scl::CSize base = m_designSize;
    scl::CSize current = m_targetSize;
    if (m_safeLeft != 0 || m_safeTop != 0 || m_safeRight != 0 || m_safeBottom != 0)
    {
        const auto unusable = [](const scl::CSize& size) { return size.width <= 0 || size.height <= 0; };
        if (unusable(base) && unusable(current))
        {
            base = scl::IForm::availableScreenSize(nullptr);
            current = base;
        }
        current.width -= m_safeLeft + m_safeRight;
        current.height -= m_safeTop + m_safeBottom;
    }
    return scl::CResizer(base, current);
}

void CResLoader::resetSafeArea()
{
    setSafeAreaMargins(0, 0, 0, 0);
}

void CResLoader::setSafeAreaMargins(int left, int top, int right, int bottom)
{
    m_safeLeft = left;
    m_safeTop = top;
    m_safeRight = right;
    m_safeBottom = bottom;
}

bool CResLoader::addSafeAreaOffset(scl::IWindow* window, scl::CPosition& position) const
{
    if (window != nullptr && !(window->isWindow() && window->isTopLevel()))
    {
        // Controls of an embedded panel sit inside a parent that already
        // keeps clear of the margins, unless the panel spans them itself.
        const auto* form = dynamic_cast<const scl::IForm*>(window);
        const auto* panel = dynamic_cast<const IZavezPanel*>(window);
        if (form == nullptr || !window->isWindow() || !form->isPanel() || panel == nullptr ||
            !panel->ignoresSafeArea())
            return false;
    }
    bool moved = false;
    if (m_safeLeft != 0)
    {
        position.x += m_safeLeft;
        moved = true;
    }
    if (m_safeTop != 0)
    {
        position.y += m_safeTop;
        moved = true;
    }
    return moved;
}

bool CResLoader::getAttribute(const CStringUtf8& path, const CStringUtf8& name, CStringUtf8& value) const
{
    if (!hasNode(path))
        return false;
    const char* text = rawAttribute(getNode(path), name.c_str());
    if (text == nullptr)
        return false;
    value = CStringUtf8(text);
    return true;
}

bool CResLoader::getIntAttribute(const CStringUtf8& path, const CStringUtf8& name, int& value) const
{
    CStringUtf8 text;
    if (!getAttribute(path, name, text))
        return false;
    value = atoiValue(text.c_str());
    return true;
}

bool CResLoader::getBoolAttribute(const CStringUtf8& path, const CStringUtf8& name, bool& value) const
{
    CStringUtf8 text;
    if (!getAttribute(path, name, text))
        return false;
    const CStringUtf8 lowered = text.toLower();
    if (lowered == "true")
        value = true;
    else if (lowered == "false")
        value = false;
    else
        return false;
    return true;
}

bool CResLoader::loadIntAttributes(const CStringUtf8& path, std::map<CStringUtf8, int>& values) const
{
    values.clear();
    const CXmlElem element = getNode(path);
    if (element.isNull())
        return false;
    for (const TiXmlAttribute* a = element.handle()->FirstAttribute(); a != nullptr; a = a->Next())
        values[CStringUtf8(a->Name())] = atoiValue(a->Value());
    return true;
}

bool CResLoader::isChildCapitalized(const CStringUtf8& path, const CStringUtf8& childName) const
{
    const CXmlElem element = getNode(path);
    if (element.isNull())
        return false;
    const CXmlElem child = firstChildNamed(element, childName.c_str());
    return !child.isNull() && attributeIs(child, "capitalize", "true");
}

CStringUtf8 CResLoader::elementSourcePath(const CStringUtf8& path) const
{
    const CXmlElem element = getNode(path);
    if (element.isNull())
        return CStringUtf8();
    return imageSourcePath(element, false);
}

CStringUtf8 CResLoader::getImageFullPath(const CXmlElem& element, bool useOverrides) const
{
    return m_provider->getFullPath(imageSourcePath(element, useOverrides));
}

} // namespace Zavez::gui
