// The grid loader: a grid element's position, fonts, header look, columns,
// row colours, icons and row metrics applied to a Widgets grid.
#include "gui/base/ResLoader.h"

#include "scl/base/Font.h"
#include "scl/base/Gradient.h"
#include "scl/base/Image.h"
#include "scl/ui/Control.h"
#include "scl/ui/widgets/Grid.h"

#include <map>
#include <memory>
#include <optional>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

// A colour attribute by the skin's colour rule; 0 when absent.
uint32_t gridColor(const CXmlElem& element, const char* name)
{
    return element.hasAttribute(name) ? parseColor(element.attribute(name).value()) : 0;
}

std::optional<int> optionalInt(const CXmlElem& element, const char* name)
{
    if (!element.hasAttribute(name))
        return std::nullopt;
    return element.attribute(name).toInt();
}

int horizontalAlignment(const CXmlElem& element, const char* name)
{
    int align = 0;
    if (element.hasAttribute(name))
        parseHAlign(element.attribute(name).value(), align);
    return align;
}

} // namespace

void CResLoader::loadGrid(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                          scl::CGrid* grid) const
{
    scl::IWindow& window = scl::WIN(*grid);
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");

    scl::CFont headerFont;
    if (const CXmlElem header = element.findChild("header"); !header.isNull())
    {
        loadFontNode(header, headerFont, "font");
        if (const CXmlElem image = header.findChild("item-sep-img"); !image.isNull())
            loadImageMatrixNode(image, grid->sectionSepImage());
        if (const CXmlElem image = header.findChild("item-sort-img"); !image.isNull())
            loadImageMatrixNode(image, grid->sortImages());
        if (const CXmlElem image = header.findChild("face-img"); !image.isNull())
            loadImageMatrixNode(image, grid->headerFaceImages());
        if (const CXmlElem image = header.findChild("bkgnd-img"); !image.isNull())
            loadImageNode(image, grid->headerBkgndImage());
        if (header.hasAttribute("keep-columns-width") &&
            header.attribute("keep-columns-width").value() == "true")
            grid->keepColumnsWidth() = true;
        if (const CXmlElem gradientElement = header.findChild("gradient"); !gradientElement.isNull())
        {
            std::unique_ptr<scl::CGradient> gradient;
            parseGradient(gradientElement, gradient);
            grid->setHeaderGradient(gradient.release());
        }
        const CXmlElem separator = header.findChild("section-separator");
        grid->sectionSeparator() = separator.isNull() || !separator.hasAttribute("enabled") ||
                                   separator.attribute("enabled").value() == "true";
    }

    if (const CXmlElem background = element.findChild("bkgnd-color"); !background.isNull())
    {
        // "value" is required: a colour element without it is a skin error.
        const uint32_t colour = parseColor(background.attribute("value").value());
        grid->bkgndColor() = colour;
        grid->hasBkgndColor() = true;
    }

    applyResizeRules(element, scl::CTRL(*grid));
    const bool scaled = isScaled();
    scl::CResizer resizer = getScaling();

    grid->create(parent, position, font, headerFont, static_cast<unsigned>(style), controlId);
    applyVisibility(window, style, path);

    // Columns naming one source (or one solid colour and size) share one
    // image within this load.
    std::map<CStringUtf8, std::shared_ptr<scl::CImage>> backgrounds;
    std::vector<CXmlElem> columns;
    element.children("col", columns);
    int index = 0;
    for (const CXmlElem& column : columns)
    {
        const bool hasId = column.hasAttribute("id");
        const CStringUtf8 id = hasId ? column.attribute("id").value() : CStringUtf8("n/a");
        CStringUtf8 title;
        if (column.hasAttribute("title"))
            title = column.attribute("title").value();
        else if (hasId)
            title = id;
        int width = column.hasAttribute("width") ? column.attribute("width").toInt() : 50;
        if (scaled && parseResizeParams(column, resizer.params, "resize"))
            width = resizer.scaleWidth(width);
        const uint32_t textColor = column.hasAttribute("textColor")
                                       ? parseColor(column.attribute("textColor").value())
                                       : font.color();
        const bool bold =
            column.hasAttribute("bold") ? column.attribute("bold").value() == "true" : font.bold();
        grid->addColumn(title, id, width, horizontalAlignment(column, "align"),
                        horizontalAlignment(column, "icons-align"), textColor, bold);

        if (const CXmlElem image = column.findChild("bkgnd-img"); !image.isNull())
        {
            CStringUtf8 key;
            scl::CSize solidSize;
            uint32_t solidColor = 0;
            if (image.hasAttribute("src"))
                key = image.attribute("src").value();
            else if (loadSolidImageSpec(image, solidSize, solidColor))
                key = CStringUtf8("%1|%2|%3").arg(solidSize.width, solidSize.height, solidColor);
            std::shared_ptr<scl::CImage> shared;
            if (const auto it = backgrounds.find(key); !key.isEmpty() && it != backgrounds.end())
                shared = it->second;
            else
            {
                shared = std::make_shared<scl::CImage>();
                loadImageNode(image, *shared);
                if (!key.isEmpty())
                    backgrounds.emplace(key, shared);
            }
            grid->setColumnBackgroundImage(index, shared);
        }
        ++index;
    }

    if (const CXmlElem image = element.findChild("img"); !image.isNull())
        loadImageCells(image, grid->m_images, 1, 1);

    if (const CXmlElem item = element.findChild("item"); !item.isNull())
    {
        grid->hasOddRowColor() = item.hasAttribute("odd-background-color");
        grid->oddRowColor() = gridColor(item, "odd-background-color");
        grid->hasEvenRowColor() = item.hasAttribute("even-background-color");
        grid->evenRowColor() = gridColor(item, "even-background-color");
        grid->setRowSelectionColor(gridColor(item, "row-selection-color"));
        grid->setRowSelectionTextColor(gridColor(item, "row-selection-text-color"));
        grid->setRowBorderLineColor(gridColor(item, "row-border-line-color"));
    }

    if (const CXmlElem iconsElement = element.findChild("icons"); !iconsElement.isNull())
    {
        if (iconsElement.hasAttribute("space-between-icons"))
            grid->setSpaceBetweenIcons(
                static_cast<int>(iconsElement.attribute("space-between-icons").toUInt()));
        CIconList icons;
        loadIcons(element, icons);
        for (const CIconEntry& icon : icons)
            grid->addIcon(scl::CGridIcon{icon.id, icon.image, icon.tooltip});
    }

    if (const CXmlElem settings = element.findChild("settings"); !settings.isNull())
    {
        int rowHeight = optionalInt(settings, "row-height").value_or(0);
        int headerHeight = optionalInt(settings, "header-height").value_or(0);
        std::optional<int> headerPadding = optionalInt(settings, "header-text-padding");
        std::optional<int> cellPadding = optionalInt(settings, "cell-text-padding");
        if (scaled && parseResizeParams(settings, resizer.params, "resize"))
        {
            rowHeight = resizer.scaleHeight(rowHeight);
            headerHeight = resizer.scaleHeight(headerHeight);
            if (headerPadding)
                headerPadding = resizer.scaleHeight(*headerPadding);
            if (cellPadding)
                cellPadding = resizer.scaleHeight(*cellPadding);
        }
        grid->setHeaderHeight(headerHeight);
        grid->setFixedRowHeight(rowHeight);
        if (headerPadding)
            grid->setHeaderTextPadding(*headerPadding);
        if (cellPadding)
            grid->setCellTextPadding(*cellPadding);
        if (settings.hasAttribute("draw-focus"))
            grid->drawFocus() = settings.attribute("draw-focus").value() == "true";
    }

    grid->applyHeaderStyle();
}

} // namespace Zavez::gui
