// The touch list view loader: the list's own background (a theme under it),
// its named cell and header-cell layouts and their sub-cells. Layouts stay in
// the list between loads: a second load fills them again by name.
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinLS.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/TouchedListView.h"

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

CStringUtf8 idOf(const CXmlElem& element)
{
    return element.hasAttribute("id") ? element.attribute("id").value() : CStringUtf8();
}

uint32_t colorAttribute(const CXmlElem& element)
{
    // A colour element without "color" is an error of the skin.
    return parseColor(element.attribute("color").value());
}

// The element's own rule child, else the fallback.
scl::CResizeParams ownRule(const CXmlElem& element, const char* name, const scl::CResizeParams& fallback)
{
    scl::CResizeParams rule = fallback;
    if (element.hasChild(name))
        parseResizeParams(element, rule, name);
    return rule;
}

// A key's text: a dialog's skin strings before the global ones, else the
// global strings alone.
CStringUtf8 subCellText(const scl::IWindow* parent, const CStringUtf8& key)
{
    if (const auto* strings = dynamic_cast<const CSkinLS*>(parent))
        return strings->getString(key);
    return CNLSDictionary::translate(key);
}

template <typename TDesc>
void loadSubCell(const CResLoader& loader, const CTouchedListLoadContext& context, TDesc& desc,
                 const CXmlElem& element, const CStringUtf8& name)
{
    scl::CTouchedListSubCellDesc subCell(name.isEmpty() ? element.attribute("id").value() : name);
    scl::CPosition position;
    if (loader.loadPositionNode(element.findChild("pos"), position))
        subCell.pos = position;
    subCell.resizeParams = ownRule(element, "resize", desc.resizeParams);
    subCell.resizeParamsAlt = ownRule(element, "resize-alt", subCell.resizeParams);
    scl::CFont font;
    if (element.hasChild("font") && loader.loadFontNode(element, font, "font"))
        subCell.font = font;
    else if (context.font != nullptr)
        subCell.font = *context.font;
    subCell.capitalize =
        element.hasAttribute("capitalize") && element.attribute("capitalize").value() == "true";
    if (const CXmlElem matrix = element.findChild("imgm"); !matrix.isNull())
        loader.loadImageMatrixNode(matrix, subCell.images);
    else if (const CXmlElem image = element.findChild("img"); !image.isNull())
        loader.loadImageCells(image, subCell.images, 1, 1);
    if (element.hasAttribute("text"))
        subCell.text = subCellText(context.parent, element.attribute("text").value());
    desc.setSubCellDesc(subCell);
}

// The sub-cells of a side ("left" or "right"): "img", "text" and
// "sub-text" under their fixed names.
template <typename TLoad>
void loadSide(const CXmlElem& element, const char* side, const char* prefix, const TLoad& load)
{
    const CXmlElem sideElement = element.findChild(side);
    if (sideElement.isNull())
        return;
    const struct
    {
        const char* child;
        const char* suffix;
    } parts[] = {{"img", "Image"}, {"text", "Text"}, {"sub-text", "SubText"}};
    for (const auto& part : parts)
        if (const CXmlElem sub = sideElement.findChild(part.child); !sub.isNull())
        {
            CStringUtf8 name(prefix);
            name += part.suffix;
            load(sub, name);
        }
}

// The layout a cell element fills. A list that also has an unnamed cell keeps
// its first layout for that one: a named cell then never takes it over, or
// it would overwrite the unnamed cell's values (or they its).
template <typename TDesc>
TDesc& descriptorFor(std::vector<TDesc>& descs, const CStringUtf8& name, bool firstReserved)
{
    if (name.isEmpty())
        return descs.front();
    for (TDesc& desc : descs)
        if (desc.name == name)
            return desc;
    if (!firstReserved && descs.front().name.isEmpty())
    {
        descs.front().name = name;
        return descs.front();
    }
    descs.emplace_back(name);
    return descs.back();
}

bool hasUnnamed(const std::vector<CXmlElem>& elements)
{
    for (const CXmlElem& element : elements)
        if (idOf(element).isEmpty())
            return true;
    return false;
}

} // namespace

void CResLoader::loadCellSubCell(const CTouchedListLoadContext& context, scl::CTouchedListCellDesc& cell,
                                 const CXmlElem& element, const CStringUtf8& name) const
{
    loadSubCell(*this, context, cell, element, name);
}

void CResLoader::loadHeaderSubCell(const CTouchedListLoadContext& context,
                                   scl::CTouchedListHeaderCellDesc& header, const CXmlElem& element,
                                   const CStringUtf8& name) const
{
    loadSubCell(*this, context, header, element, name);
}

void CResLoader::loadCellDesc(const CTouchedListLoadContext& context, const CXmlElem& element,
                              bool firstReserved) const
{
    scl::ITouchedListView* listView = context.listView;
    scl::CTouchedListCellDesc& desc = descriptorFor(listView->m_cellDesc, idOf(element), firstReserved);

    if (const CXmlElem selected = element.findChild("sel-text"); !selected.isNull())
        desc.selTextColor = colorAttribute(selected);
    scl::CPosition position;
    if (loadPositionNode(element.findChild("pos"), position))
        desc.size = position.size();
    desc.resizeParams = ownRule(element, "resize", scl::CTRL(*listView).resizeParams());
    desc.resizeParamsAlt = ownRule(element, "resize-alt", desc.resizeParams);

    const CXmlElem background = element.child("bg");
    if (const CXmlElem matrix = background.findChild("imgm");
        !matrix.isNull() && loadImageMatrixNode(matrix, desc.bkgndImages))
        desc.size = scl::CSize(desc.bkgndImages.cellWidth(), desc.bkgndImages.cellHeight());
    if (const CXmlElem normal = background.findChild("normal"); !normal.isNull())
        desc.bkgndColor = colorAttribute(normal);
    if (const CXmlElem selectedBackground = background.findChild("selected"); !selectedBackground.isNull())
        desc.selBkgndColor = colorAttribute(selectedBackground);

    scl::CPosition center;
    if (loadPositionNode(element.findChild("control-center"), center, "control-center"))
        desc.controlCenter = center.topLeft();

    if (const CXmlElem items = element.findChild("items"); !items.isNull())
    {
        desc.subCells.clear();
        std::vector<CXmlElem> children;
        items.children("item", children);
        for (const CXmlElem& item : children)
            loadCellSubCell(context, desc, item, CStringUtf8());
    }
    else
    {
        const auto load = [&](const CXmlElem& sub, const CStringUtf8& name)
        { loadCellSubCell(context, desc, sub, name); };
        loadSide(element, "left", "left", load);
        loadSide(element, "right", "right", load);
    }
    desc.saveDesignGeometry();
}

void CResLoader::loadHeaderCellDesc(const CTouchedListLoadContext& context, const CXmlElem& element,
                                    bool firstReserved) const
{
    scl::ITouchedListView* listView = context.listView;
    const scl::CTouchedListCellDesc& firstCell = listView->m_cellDesc.front();
    scl::CTouchedListHeaderCellDesc& desc =
        descriptorFor(listView->m_headerCellDesc, idOf(element), firstReserved);

    desc.size = firstCell.size;
    scl::CPosition position;
    if (loadPositionNode(element.findChild("pos"), position))
        desc.size = position.size();
    desc.resizeParams = ownRule(element, "resize", firstCell.resizeParams);
    desc.resizeParamsAlt = ownRule(element, "resize-alt", desc.resizeParams);

    const CXmlElem background = element.child("bg");
    if (const CXmlElem image = background.findChild("img"); !image.isNull())
    {
        scl::CImage loaded;
        if (loadImageNode(image, loaded) && desc.bkgndImages.loadImage(loaded, 1, 1))
            desc.size = scl::CSize(desc.bkgndImages.cellWidth(), desc.bkgndImages.cellHeight());
    }
    else if (const CXmlElem matrix = background.findChild("imgm");
             !matrix.isNull() && loadImageMatrixNode(matrix, desc.bkgndImages))
    {
        desc.size = scl::CSize(desc.bkgndImages.cellWidth(), desc.bkgndImages.cellHeight());
    }
    if (const CXmlElem normal = background.findChild("normal"); !normal.isNull())
        desc.bkgndColor = colorAttribute(normal);
    else
        desc.bkgndColor = firstCell.bkgndColor;

    if (const CXmlElem items = element.findChild("items"); !items.isNull())
    {
        desc.subCells.clear();
        std::vector<CXmlElem> children;
        items.children("item", children);
        for (const CXmlElem& item : children)
            loadHeaderSubCell(context, desc, item, CStringUtf8());
    }
    else
    {
        if (const CXmlElem text = element.findChild("text"); !text.isNull())
            loadHeaderSubCell(context, desc, text, "text");
        loadSide(element, "right", "right",
                 [&](const CXmlElem& sub, const CStringUtf8& name)
                 { loadHeaderSubCell(context, desc, sub, name); });
    }
    desc.saveDesignGeometry();
}

void CResLoader::loadListBackgroundTheme(scl::ITouchedListView* listView, const CXmlElem& themeElement) const
{
    CStringUtf8 theme;
    CStringUtf8 folder;
    if (!resolveBackgroundTheme(theme, folder))
        return;
    scl::CImageMatrix themed;
    if (const CXmlElem matrix = themeElement.findChild("imgm"); !matrix.isNull())
    {
        const CXmlElem image = matrix.child("img");
        loadImageMatrixNode(matrix, themed, themedImageFileName(image, folder, theme));
    }
    else
    {
        const CXmlElem image = themeElement.child("img");
        loadImageCells(image, themed, 1, 1, themedImageFileName(image, folder, theme));
    }
    if (themed.isEmpty())
        return;
    scl::CImageMatrix& own = listView->m_images;
    if (own.isEmpty())
    {
        own = themed;
        return;
    }
    // The theme lies under the skin's own list background, in the own grid.
    scl::CImage composite = themed.image();
    own.image().drawOnAlt(0, 0, composite, 255);
    if (composite.size() != own.image().size())
    {
        scl::CImage resized;
        composite.scaled(own.image().width(), own.image().height(), resized);
        composite = resized;
    }
    own.loadImage(composite, static_cast<unsigned>(own.cols()), static_cast<unsigned>(own.rows()));
}

void CResLoader::loadTouchedListViewControl(scl::IWindow* parent, int controlId, const CStringUtf8& path,
                                            int style, scl::ITouchedListView* listView) const
{
    scl::IWindow& window = scl::WIN(*listView);
    scl::IControl& control = scl::CTRL(*listView);

    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    listView->m_images.clear();

    if (const CXmlElem image = element.findChild("img"); !image.isNull())
        loadImageCells(image, listView->m_images, 1, 1);
    else if (const CXmlElem matrix = element.findChild("imgm"); !matrix.isNull())
        loadImageMatrixNode(matrix, listView->m_images);
    if (const CXmlElem theme = element.findChild("bg-theme"); !theme.isNull())
        loadListBackgroundTheme(listView, theme);

    applyResizeRules(element, control);

    const CTouchedListLoadContext context{this, parent, listView, &font};
    std::vector<CXmlElem> cells;
    element.children("cell", cells);
    const bool unnamedCell = hasUnnamed(cells);
    for (const CXmlElem& cell : cells)
        loadCellDesc(context, cell, unnamedCell);
    std::vector<CXmlElem> headers;
    element.children("header-cell", headers);
    const bool unnamedHeader = hasUnnamed(headers);
    for (const CXmlElem& header : headers)
        loadHeaderCellDesc(context, header, unnamedHeader);

    listView->create(parent, position, font, static_cast<unsigned>(style), controlId);
    applyVisibility(window, style, path);
}

} // namespace Zavez::gui
