// The loaders of track bars, status bars, rich edits, combo boxes and list
// boxes, with the image-list and colour readers the chat, statistics and
// note views share.
#include "gui/base/ResLoader.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/ComboBox.h"
#include "scl/ui/Control.h"
#include "scl/ui/Edit.h"
#include "scl/ui/RichEdit.h"
#include "scl/ui/widgets/ListBox.h"

#include <cstdarg>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

constexpr int kStyleHotRow = 0x8;
constexpr int kStyleItemImages = 0x200;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// The names of a null-ended argument list.
std::vector<CStringUtf8> namesOf(const char* first, va_list rest)
{
    std::vector<CStringUtf8> names;
    for (const char* name = first; name != nullptr; name = va_arg(rest, const char*))
        names.emplace_back(name);
    return names;
}

// "/a/b" for an element at /a/b/c: the names of its enclosing elements up to
// but not including the root.
CStringUtf8 enclosingPath(const CXmlElem& element)
{
    std::vector<CStringUtf8> names;
    for (CXmlElem parent = parentElement(element); !parent.isNull(); parent = parentElement(parent))
        if (!parentElement(parent).isNull())
            names.push_back(parent.name());
    CStringUtf8 path;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
    {
        path.append("/");
        path += *it;
    }
    return path;
}

} // namespace

void CResLoader::loadTrackBarControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                     scl::ITrackBar* trackBar) const
{
    scl::IWindow& window = scl::WIN(*trackBar);
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    trackBar->m_images.clear();
    trackBar->m_thumbImages.clear();
    trackBar->m_progressImages.clear();

    if (const CXmlElem image = element.findChild("img"); !image.isNull())
        loadImageCells(image, trackBar->m_images, 1, 1);
    if (const CXmlElem image = element.findChild("img-thumb"); !image.isNull())
        loadImageCells(image, trackBar->m_thumbImages, 1, (style & kStyleHotRow) != 0 ? 2 : 1);
    if (const CXmlElem image = element.findChild("img-progress"); !image.isNull())
        loadImageCells(image, trackBar->m_progressImages, 1, 1);
    applyResizeRules(element, scl::CTRL(*trackBar));
    applyTextOffsets(element, window);
    if (element.hasAttribute("vertical"))
        trackBar->m_vertical = element.attribute("vertical").value() == "true";

    trackBar->create(parent, position, style, controlId);
    applyVisibility(window, style, path);
}

void CResLoader::loadStatusBarControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                      scl::CStatusBar* statusBar) const
{
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style, false);
    scl::CFont font;
    loadFontNode(element, font, "font");
    applyResizeRules(element, scl::CTRL(*statusBar));
    if (const CXmlElem colors = element.findChild("colors"); !colors.isNull())
    {
        if (colors.hasAttribute("top-gradient-color"))
            statusBar->setTopGradientColor(parseColor(colors.attribute("top-gradient-color").value()));
        if (colors.hasAttribute("bottom-gradient-color"))
            statusBar->setBottomGradientColor(parseColor(colors.attribute("bottom-gradient-color").value()));
    }
    statusBar->clearPanels();
    statusBar->clearImages();

    // The style goes on as the form gave it: a status bar has no tab stop
    // and no visibility rule of its own.
    statusBar->create(parent, position, font, static_cast<unsigned>(style), controlId);

    std::vector<CXmlElem> children;
    element.children("img", children);
    for (const CXmlElem& image : children)
    {
        if (!image.hasAttribute("name"))
            continue;
        scl::CImage loaded;
        if (loadImageNode(image, loaded))
            statusBar->addImage(image.attribute("name").value(), loaded);
    }
    element.children("panel", children);
    std::vector<CStringUtf8> names;
    for (const CXmlElem& panel : children)
        if (panel.hasAttribute("name"))
            names.push_back(panel.attribute("name").value());
    statusBar->setPanels(names);
    for (const CXmlElem& panel : children)
        if (panel.hasAttribute("name") && panel.hasAttribute("statictext"))
            statusBar->setPanelStaticText(panel.attribute("name").value(),
                                          panel.attribute("statictext").value());
}

void CResLoader::loadRichEditControlColors(scl::IWindow* parent, int controlId, const CStringUtf8& path,
                                           int style, scl::IRichEdit* richEdit,
                                           const std::vector<CStringUtf8>& colorNames) const
{
    scl::IWindow& window = scl::WIN(*richEdit);
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    richEdit->m_images.clear();
    if (const CXmlElem image = element.findChild("img"); !image.isNull())
        loadImageCells(image, richEdit->m_images, 1, 1);
    applyResizeRules(element, scl::CTRL(*richEdit));

    richEdit->create(parent, position, CStringUtf8(), font, style, controlId);
    applyVisibility(window, style, path);
    applyTextOffsets(element, window);

    if (const CXmlElem text = element.findChild("text"); !text.isNull() && text.hasAttribute("autourl"))
        richEdit->setAutoUrl(text.attribute("autourl").value() == "true");
    if (CStringUtf8 html; loadChildText(path, html, "text"))
        richEdit->setHtml(html);

    CIconList icons;
    loadIcons(element, icons);
    for (const CIconEntry& icon : icons)
        richEdit->addImage(icon.id, *icon.image);
    if (!richEdit->m_imagesElement.isEmpty())
    {
        CStringUtf8 listPath = enclosingPath(element);
        listPath.append("/");
        listPath += richEdit->m_imagesElement;
        CIconList images;
        loadImageList(listPath, images);
        for (const CIconEntry& image : images)
            richEdit->addImage(image.id, *image.image);
    }

    if (colorNames.empty())
        return;
    // Colours are looked up by their name's index: a second load replaces
    // the first load's colours instead of appending behind them.
    std::vector<uint32_t> colors;
    loadColorSetNode(element, colors, colorNames);
    richEdit->m_textColors.clear();
    for (const uint32_t color : colors)
        richEdit->addTextColor(color);
    const auto [even, odd] = loadBackgroundColorsNode(element);
    richEdit->setEvenRowColor(even);
    richEdit->setOddRowColor(odd);
}

void CResLoader::loadRichEditControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                     scl::IRichEdit* richEdit, const char* firstColorName, ...) const
{
    va_list rest;
    va_start(rest, firstColorName);
    const std::vector<CStringUtf8> names = namesOf(firstColorName, rest);
    va_end(rest);
    loadRichEditControlColors(parent, controlId, path, style, richEdit, names);
}

void CResLoader::loadComboBoxControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                     scl::IComboBox* comboBox) const
{
    scl::IWindow& window = scl::WIN(*comboBox);
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    applyResizeRules(element, scl::CTRL(*comboBox));
    comboBox->m_images.clear();

    if (const CXmlElem image = element.findChild("img"); !image.isNull())
    {
        style = applyHasHot(image, style);
        loadImageCells(image, comboBox->m_images, 1, stateRowCount(style));
    }
    if (int align = 0;
        element.hasAttribute("align") && parseHAlign(element.attribute("align").value(), align))
        comboBox->setHAlign(align);
    if (int align = 0;
        element.hasAttribute("valign") && parseVAlign(element.attribute("valign").value(), align))
        comboBox->setVAlign(align);
    if (const CXmlElem sheet = element.findChild("style-sheet"); !sheet.isNull())
        comboBox->setStyleSheet(xmlNodeText(sheet));

    comboBox->resetPopupColors();
    CXmlElem popup = element.findChild("popup-colors");
    if (popup.isNull() && hasNode("/combobox-popup-colors"))
        popup = getNode("/combobox-popup-colors");
    if (!popup.isNull())
    {
        using Setter = void (scl::IComboBox::*)(uint32_t);
        const struct
        {
            const char* type;
            Setter setter;
        } kinds[] = {{"bg", &scl::IComboBox::setPopupBackgroundColor},
                     {"border", &scl::IComboBox::setPopupBorderColor},
                     {"text", &scl::IComboBox::setPopupTextColor},
                     {"selection", &scl::IComboBox::setPopupSelectionColor},
                     {"selection-text", &scl::IComboBox::setPopupSelectionTextColor},
                     {"pressed", &scl::IComboBox::setPopupPressedColor}};
        for (const auto& kind : kinds)
            if (const CXmlElem color = popup.findChildWithAttribute("color", "type", kind.type);
                !color.isNull())
                (comboBox->*kind.setter)(parseColor(color.attribute("color").value()));
    }

    comboBox->create(parent, position, font, static_cast<unsigned>(style), controlId);
    applyVisibility(window, style, path);
    if (element.hasAttribute("editable"))
        comboBox->setEditable(element.attribute("editable").value() == "true");
    applyTextOffsets(element, window);
}

void CResLoader::loadListBoxControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                    scl::CListBox* listBox) const
{
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    applyResizeRules(element, scl::CTRL(*listBox));
    listBox->m_itemBkgndImages.clear();
    listBox->m_itemImages.clear();
    if ((style & kStyleItemImages) != 0)
    {
        if (const CXmlElem matrix = element.findChild("item-background"); !matrix.isNull())
            loadImageMatrixNode(matrix, listBox->m_itemBkgndImages);
        if (const CXmlElem matrix = element.findChild("item-image"); !matrix.isNull())
            loadImageMatrixNode(matrix, listBox->m_itemImages);
        loadFontNode(element, listBox->m_itemFont, "item-font");
        loadFontNode(element, listBox->m_selectedItemFont, "selected-item-font");
    }

    listBox->create(parent, position, font, static_cast<unsigned>(style), controlId);
    applyVisibility(scl::WIN(*listBox), style, path);
}

void CResLoader::loadImageList(const CStringUtf8& path, CIconList& list) const
{
    list.clear();
    if (hasNode(path))
        loadImageListNode(getNode(path), list);
}

void CResLoader::loadColorSetNode(const CXmlElem& element, std::vector<uint32_t>& colors,
                                  const std::vector<CStringUtf8>& names)
{
    colors.clear();
    const CXmlElem colorSet = element.findChild("colorset");
    for (const CStringUtf8& name : names)
    {
        if (colorSet.isNull() || !colorSet.hasAttribute(name))
            colors.push_back(kOpaqueBlack);
        else
            colors.push_back(parseColor(colorSet.attribute(name).value()));
    }
}

std::pair<uint32_t, uint32_t> CResLoader::loadBackgroundColorsNode(const CXmlElem& element)
{
    const CXmlElem colors = element.findChild("background_colors");
    if (colors.isNull())
        return {0, 0};
    const auto read = [&](const char* name)
    { return colors.hasAttribute(name) ? parseColor(colors.attribute(name).value()) : 0u; };
    return {read("even"), read("odd")};
}

void CResLoader::loadColorSet(const CStringUtf8& path, std::vector<uint32_t>& colors,
                              const std::vector<CStringUtf8>& names) const
{
    if (hasNode(path))
    {
        loadColorSetNode(getNode(path), colors, names);
        return;
    }
    colors.assign(names.size(), kOpaqueBlack);
}

void CResLoader::loadColorSet(const CStringUtf8& path, std::vector<uint32_t>& colors, const char* firstName,
                              ...) const
{
    va_list rest;
    va_start(rest, firstName);
    const std::vector<CStringUtf8> names = namesOf(firstName, rest);
    va_end(rest);
    loadColorSet(path, colors, names);
}

std::pair<uint32_t, uint32_t> CResLoader::loadBackgroundColors(const CStringUtf8& path) const
{
    return hasNode(path) ? loadBackgroundColorsNode(getNode(path)) : std::pair<uint32_t, uint32_t>(0, 0);
}

} // namespace Zavez::gui
