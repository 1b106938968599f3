// The loaders of the basic controls: buttons, check boxes, statics,
// hyperlinks, edit fields and table graphics texts. A loader reads the
// control's element and hands the values to the control's own operations;
// the control creates its Qt object itself.
#include "gui/base/ResLoader.h"
#include "gui/base/ResLoaderSavedScaling.h"

#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/ui/Button.h"
#include "scl/ui/Edit.h"
#include "scl/ui/GraphicsText.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/Static.h"

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

constexpr int kStyleHotImage = 0x8;
constexpr int kStyleHotFlag = 0x2;

bool attributeEquals(const CXmlElem& element, const char* name, const char* text)
{
    return element.hasAttribute(name) && element.attribute(name).value() == text;
}

void applyAdjustFont(const CXmlElem& element, scl::IWindow& window)
{
    if (element.hasAttribute("adjust-font"))
        window.setAdjustFont(element.attribute("adjust-font").value() == "true");
}

// "hasHot" and "hasDisabled" of the image element set or clear their bits.
int imageStateBits(const CXmlElem& image, int style)
{
    style = CResLoader::applyHasHot(image, style);
    if (image.hasAttribute("hasDisabled"))
    {
        if (image.attribute("hasDisabled").value() == "true")
            style |= scl::kStyleHasDisabledImage;
        else
            style &= ~scl::kStyleHasDisabledImage;
    }
    return style;
}

int alignmentOf(const CStringUtf8& text, const char* first, const char* second, const char* third)
{
    if (text == first)
        return 0;
    if (text == second)
        return 1;
    if (text == third)
        return 2;
    return -1;
}

bool storeAlignment(int found, int& align)
{
    if (found < 0)
        return false;
    align = found;
    return true;
}

} // namespace

bool parseHAlign(const CStringUtf8& text, int& align)
{
    return storeAlignment(alignmentOf(text, "left", "center", "right"), align);
}

bool parseVAlign(const CStringUtf8& text, int& align)
{
    return storeAlignment(alignmentOf(text, "top", "middle", "bottom"), align);
}

CXmlElem CResLoader::beginControl(scl::IWindow* parent, const CStringUtf8& path, scl::CPosition& position,
                                  int& style, bool withTabStop) const
{
    // The lookup comes first, so a missing element throws before the
    // position or the style changed.
    const CXmlElem element = getNode(path);
    loadPosition(path, position);
    addSafeAreaOffset(parent, position);
    if (withTabStop && !isNodeTabStop(path))
        style |= scl::kStyleNoTabStop;
    return element;
}

int CResLoader::applyHasHot(const CXmlElem& image, int style)
{
    if (image.hasAttribute("hasHot"))
    {
        if (image.attribute("hasHot").value() == "true")
            style |= kStyleHotImage | kStyleHotFlag;
        else
            style &= ~(kStyleHotImage | kStyleHotFlag);
    }
    return style;
}

int CResLoader::stateRowCount(int style)
{
    return 2 + ((style & scl::kStyleHasDisabledImage) != 0 ? 1 : 0) + ((style & kStyleHotImage) != 0 ? 1 : 0);
}

scl::CResizeParams CResLoader::applyResizeRules(const CXmlElem& element, scl::IControl& control)
{
    scl::CResizeParams rule;
    if (!parseResizeParams(element, rule, "resize"))
        return scl::CResizeParams();
    control.setResizeParams(rule);
    scl::CResizeParams alternative;
    if (parseResizeParams(element, alternative, "resize-alt"))
    {
        control.setAltResizeParams(alternative);
        return alternative;
    }
    return rule;
}

void CResLoader::applyVisibility(scl::IWindow& window, int style, const CStringUtf8& path) const
{
    window.setVisible((style & scl::kStyleHidden) == 0 && isNodeVisible(path));
}

void CResLoader::applyTextOffsets(const CXmlElem& element, scl::IWindow& window) const
{
    scl::CTextOffsets offsets;
    loadTextOffset(element, offsets);
    window.setDesignTextOffsets(offsets);
    window.setTextOffsets(offsets);
}

void CResLoader::loadButtonControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                   const CStringUtf8& caption, scl::IButton* button,
                                   const CStringUtf8& secondCaption, bool loadImages) const
{
    scl::IWindow& window = scl::WIN(*button);
    scl::IControl& control = scl::CTRL(*button);

    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    scl::CFont altFont;
    const bool hasAltFont = loadFontNode(element, altFont, "font-alt");
    scl::CFont hoverFont;
    const bool hasHoverFont = loadFontNode(element, hoverFont, "font-hover");

    if (loadImages)
    {
        button->m_images.clear();
        if (const CXmlElem image = element.findChild("img"); !image.isNull())
        {
            style = imageStateBits(image, style);
            const int rows = scl::IButton::imageRowCount(style);
            loadImageCells(image, button->m_images, 1, rows);
            if (const CXmlElem icon = element.findChild("icon"); !icon.isNull())
            {
                button->m_iconImages.clear();
                loadImageCells(icon.child("img"), button->m_iconImages, 1, rows);
                button->m_iconSize =
                    scl::CSize(button->m_iconImages.cellWidth(), button->m_iconImages.cellHeight());
                loadPositionNode(icon.child("pos"), button->m_iconPosition);
                button->m_iconReferencePosition = button->m_iconPosition;
                scl::CResizeParams iconRule;
                if (parseResizeParams(icon, iconRule, "resize"))
                {
                    button->m_iconResizeRule = iconRule;
                    scl::CResizeParams iconAlt = iconRule;
                    parseResizeParams(icon, iconAlt, "resize-alt");
                    button->m_iconAltResizeRule = iconAlt;
                }
                else
                {
                    button->m_iconResizeRule = scl::CResizeParams();
                    button->m_iconAltResizeRule = scl::CResizeParams();
                }
            }
        }
    }
    applyCapitalize(element, window);

    const bool useSecond = attributeEquals(element, "useText", "true") && !secondCaption.isEmpty();
    const CStringUtf8& text = useSecond ? secondCaption : caption;
    if (int align = 0;
        element.hasAttribute("align") && parseHAlign(element.attribute("align").value(), align))
        button->setTextHAlign(align);
    if (int align = 0;
        element.hasAttribute("valign") && parseVAlign(element.attribute("valign").value(), align))
        button->setTextVAlign(align);

    applyResizeRules(element, control);
    if (element.hasAttribute("adjust-font"))
        applyAdjustFont(element, window);
    else if (element.hasAttribute("adjust-width"))
        button->m_fitImagesToText = element.attribute("adjust-width").value() == "true";

    applyTextOffsets(element, window);

    button->create(parent, position, text, font, style, controlId, hasAltFont ? &altFont : nullptr,
                   hasHoverFont ? &hoverFont : nullptr);
    applyVisibility(window, style, path);

    if (button->m_images.isEmpty())
    {
        // A skin without the button's images shows where it is missing.
        CStringUtf8 placeholder("..");
        placeholder += scl::fromQString(scl::toQString(path).right(12));
        window.setText(placeholder);
    }
}

void CResLoader::loadCheckBoxControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                     const CStringUtf8& text, scl::ICheckBox* checkBox) const
{
    scl::IWindow& window = scl::WIN(*checkBox);
    scl::IControl& control = scl::CTRL(*checkBox);

    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    scl::CFont altFont;
    const bool hasAltFont = loadFontNode(element, altFont, "font-alt");

    checkBox->m_images.clear();
    if (const CXmlElem image = element.findChild("img"); !image.isNull())
        loadImageCells(image, checkBox->m_images, 1, scl::ICheckBox::imageRowCount(style));
    applyCapitalize(element, window);
    applyResizeRules(element, control);
    applyAdjustFont(element, window);

    if (const CXmlElem offset = element.findChild("top-left-text-offset"); !offset.isNull())
    {
        int x = offset.hasAttribute("x") ? offset.attribute("x").toInt() : 0;
        int y = offset.hasAttribute("y") ? offset.attribute("y").toInt() : 0;
        scl::CResizer resizer = getScaling();
        if (isScaled() && parseResizeParams(offset, resizer.params, "resize"))
        {
            x = resizer.scaleWidth(x);
            y = resizer.scaleHeight(y);
        }
        const scl::CTextOffsets offsets{x, y, 0, 0};
        window.setTextOffsets(offsets);
        window.setDesignTextOffsets(offsets);
    }

    CStringUtf8 shown = text;
    if (element.hasAttribute("useText") && element.attribute("useText").value() != "true")
        shown = CStringUtf8();

    checkBox->create(parent, position, shown, font, style, controlId, hasAltFont ? &altFont : nullptr);
    applyVisibility(window, style, path);
}

void CResLoader::loadImageSizedToControl(const CXmlElem& element, const scl::CResizeParams& rule,
                                         scl::CPosition& position, scl::CImageMatrix& images)
{
    CXmlElem image = element.findChild("img");
    const bool single = !image.isNull();
    if (!single)
        image = element.findChild("imgm");
    if (image.isNull())
        return;
    // imageElementSize reads an "imgm" through its "img".
    const CXmlElem sized = single ? image : image.findChild("img");
    CSavedScaling saved(*this);
    if (scl::CSize imageSize; !sized.isNull() && imageElementSize(sized, imageSize))
    {
        scl::CResizer resizer = getScaling();
        resizer.params = rule;
        if (!position.widthGiven)
            position.width = isScaled() ? resizer.scaleWidth(imageSize.width) : imageSize.width;
        if (!position.heightGiven)
            position.height = isScaled() ? resizer.scaleHeight(imageSize.height) : imageSize.height;
        // The image is brought from its own size to the control's by its
        // own rule.
        setSizes(imageSize, position.size());
        setSafeAreaMargins(0, 0, 0, 0);
    }
    if (single)
        loadImageCells(image, images, 1, 1);
    else
        loadImageMatrixNode(image, images);
}

void CResLoader::loadStaticControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                   const CStringUtf8& text, scl::IStatic* control)
{
    scl::IWindow& window = scl::WIN(*control);

    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style, false);
    scl::CFont font;
    loadFontNode(element, font, "font");

    control->m_images.clear();
    if (element.hasAttribute("info"))
        control->m_info = element.attribute("info").value() == "true";
    applyCapitalize(element, window);
    const scl::CResizeParams sizingRule = applyResizeRules(element, scl::CTRL(*control));

    loadImageSizedToControl(element, sizingRule, position, control->m_images);

    applyTextOffsets(element, window);
    applyAdjustFont(element, window);

    control->create(parent, position, text, font, style, controlId);
    applyVisibility(window, style, path);
}

void CResLoader::loadStaticNodeControl(scl::IWindow* parent, int controlId, const CXmlElem& element,
                                       int style, const CStringUtf8& text, scl::IStatic* control) const
{
    scl::IWindow& window = scl::WIN(*control);

    scl::CPosition position;
    loadPositionNode(element.child("pos"), position);
    scl::CFont font;
    loadFontNode(element, font, "font");
    if (element.hasAttribute("info"))
        control->m_info = element.attribute("info").value() == "true";
    control->m_images.clear();
    if (const CXmlElem image = element.findChild("img"); !image.isNull())
        loadImageCells(image, control->m_images, 1, 1);
    else if (const CXmlElem matrix = element.findChild("imgm"); !matrix.isNull())
        loadImageMatrixNode(matrix, control->m_images);
    applyResizeRules(element, scl::CTRL(*control));

    control->create(parent, position, text, font, style, controlId);
    // Here only "true" shows the control.
    const bool visible = !element.hasAttribute("visible") || element.attribute("visible").value() == "true";
    window.setVisible((style & scl::kStyleHidden) == 0 && visible);
}

void CResLoader::loadHyperLinkControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                      const CStringUtf8& text, scl::IHyperLink* link) const
{
    scl::IWindow& window = scl::WIN(*link);

    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    // The link always takes the hover font it read, the default one too.
    scl::CFont hoverFont;
    loadFontNode(element, hoverFont, "font-hover");

    CStringUtf8 shown = text;
    if (shown.isEmpty())
        loadChildText(path, shown, "text");
    applyResizeRules(element, scl::CTRL(window));

    link->create(parent, position, shown, CStringUtf8(), font, hoverFont, style, controlId);
    applyVisibility(window, style, path);
}

void CResLoader::loadEditControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                 const CStringUtf8& text, scl::IEdit* edit) const
{
    scl::IWindow& window = scl::WIN(*edit);

    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    edit->m_images.clear();
    if (const CXmlElem image = element.findChild("img"); !image.isNull())
        loadImageCells(image, edit->m_images, 1, 1);
    applyResizeRules(element, scl::CTRL(*edit));

    edit->create(parent, position, text, font, style, controlId);
    applyVisibility(window, style, path);

    // The colour and the offsets apply to the created field.
    if (element.hasAttribute("bgcolor"))
        edit->setBackgroundColor(parseColor(element.attribute("bgcolor").value()));
    applyTextOffsets(element, window);
}

bool CResLoader::loadGraphicsText(const CStringUtf8& path, const CStringUtf8& text,
                                  scl::CGraphicsText& graphicsText) const
{
    scl::CPosition position;
    const bool hasPosition = loadPosition(path, position);
    if (hasPosition)
    {
        cornerToAnchorPoint(position);
        graphicsText.setPosition(position);
    }
    const CXmlElem element = getNode(path);
    scl::CFont font;
    const bool hasFont = loadFontNode(element, font, "font");
    if (hasFont)
        graphicsText.setFont(font);
    if (element.hasAttribute("capitalize"))
        graphicsText.setCapitalize(element.attribute("capitalize").value() == "true");
    graphicsText.setText(text);
    return hasPosition && hasFont;
}

bool CResLoader::loadChildText(const CStringUtf8& path, CStringUtf8& text, const CStringUtf8& childName) const
{
    const CXmlElem child = getNode(path).findChild(childName);
    if (child.isNull())
        return false;
    text = xmlNodeText(child);
    if (attributeEquals(child, "capitalize", "true"))
        text = scl::fromQString(scl::toQString(text).toUpper());
    return true;
}

} // namespace Zavez::gui
