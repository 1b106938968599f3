#include "gui/table/scene/PlayerSeatDesc.h"
#include "gui/table/scene/TableSkinReaders.h"

#include "gui/base/ResLoader.h"
#include "gui/base/SkinsManager.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/Resizer.h"
#include "scl/ui/Form.h"
#include "scl/ui/Window.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"

#include <string>

namespace Zavez::gui
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace
{

CStringUtf8 asciiLowered(const CStringUtf8& text)
{
    std::string lowered(text.c_str());
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return CStringUtf8(lowered.c_str());
}

} // namespace

CTableSkinContext::CTableSkinContext(CSkinsManagerBase& skinsManager, int32_t tableGameType)
    : skins(skinsManager), loader(skinsManager.resLoader()), gameType(tableGameType)
{
}

CStringUtf8 perGameElementName(CTableSkinContext& context, const CStringUtf8& basePath, const CStringUtf8& name)
{
    // The letter form is tried first, so it wins where a skin has both.
    const char letter[2] = {static_cast<char>(context.gameType & 0xff), '\0'};
    context.work = CStringUtf8("%1[game=\"%2\"]").arg(name, CStringUtf8(letter));
    if (letter[0] != '\0' && context.loader.hasNode(basePath + "/" + context.work))
        return context.work;
    context.work = CStringUtf8("%1[game=%2]").arg(name, context.gameType);
    if (context.loader.hasNode(basePath + "/" + context.work))
        return context.work;
    return name;
}

CStringUtf8 perGamePath(CTableSkinContext& context, const CStringUtf8& basePath, const CStringUtf8& name)
{
    return basePath + "/" + perGameElementName(context, basePath, name);
}

CStringUtf8 plainElementName(const CStringUtf8& name)
{
    const std::string text(name.c_str());
    const size_t bracket = text.find('[');
    return bracket == std::string::npos ? name : CStringUtf8(text.substr(0, bracket).c_str());
}

bool loadPositionElement(const CResLoader& loader, const CStringUtf8& parentPath, const CStringUtf8& elementName,
                         scl::CPosition& position)
{
    position = defaultPosition();
    const CStringUtf8 path = parentPath + "/" + elementName;
    if (!loader.hasNode(path))
        return false;
    return loader.loadPositionNode(loader.getNode(path), position, plainElementName(elementName));
}

void loadChipStackPlacement(const CStringUtf8& seatPath, const CResLoader& loader, scl::CPosition& position,
                            int& placement, const CStringUtf8& elementName)
{
    loader.getNode(seatPath);
    if (!loadPositionElement(loader, seatPath, elementName, position))
        return;
    loader.addSafeAreaOffset(nullptr, position);
    CStringUtf8 value;
    if (!loader.getAttribute(seatPath + "/" + elementName, "text-placement", value))
        return;
    const CStringUtf8 lowered = asciiLowered(value);
    if (lowered == "right")
        placement = kChipTextRight;
    else if (lowered == "left")
        placement = kChipTextLeft;
}

void loadImageWithSharedFont(const CStringUtf8& path, const CResLoader& loader, scl::CImage& image,
                             const CStringUtf8& imageName, const CStringUtf8& textName, scl::CFont& font,
                             scl::CFont& secondFont)
{
    loader.loadImage(path, image, imageName);
    const CStringUtf8 textPath = path + "/" + textName;
    if (!loader.hasNode(textPath))
        return;
    scl::CFont read;
    if (!loader.loadFont(textPath, read))
        return;
    font = read;
    secondFont = read;
}

void loadImageFontPosition(const CStringUtf8& path, const CResLoader& loader, CImageFontPosition& item,
                           const CStringUtf8& subPath)
{
    const CStringUtf8 itemPath = path + "/" + subPath;
    loader.getNode(itemPath);
    loader.loadImage(itemPath, item.image);
    loader.loadFont(itemPath, item.font);
    loader.loadPosition(itemPath, item.position);
}

void loadChipTextSettings(const CResLoader& loader, const CStringUtf8& textPath, scl::CFont& font,
                          scl::CImage& background, int& vSpace)
{
    vSpace = 0;
    loader.getIntAttribute(textPath, "vSpace", vSpace);
    if (loader.isScaled())
    {
        scl::CResizer resizer = loader.getScaling();
        loader.loadResizeParams(textPath, resizer.params);
        vSpace = resizer.scaleHeight(vSpace);
    }
    loader.loadFont(textPath, font);
    try
    {
        loader.loadImage(textPath, background);
    }
    catch (const std::exception&)
    {
        // A broken plate under the amount text only leaves the text without
        // its plate.
    }
}

CSafeAreaScope::CSafeAreaScope(scl::IForm& form, CResLoader& loader)
    : m_window(dynamic_cast<scl::IWindow*>(&form)), m_loader(loader)
{
    const scl::CSafeAreaMargins margins = form.safeAreaMargins();
    if (margins == scl::CSafeAreaMargins())
        return;
    m_loader.setSafeAreaMargins(margins.left, margins.top, margins.right, margins.bottom);
    m_loader.detectAspectTemplate(m_window);
}

CSafeAreaScope::~CSafeAreaScope()
{
    if (m_loader.safeAreaMargins() == scl::CSafeAreaMargins())
        return;
    try
    {
        m_loader.resetSafeArea();
        m_loader.detectAspectTemplate(m_window);
    }
    catch (...)
    {
        // A destructor that runs while a skin error unwinds must not throw.
    }
}

} // namespace Zavez::gui
