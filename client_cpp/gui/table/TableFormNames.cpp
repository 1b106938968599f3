#include "gui/table/TableFormNames.h"

#include "gui/base/ResLoader.h"

namespace Zavez::gui
{

using hol::base::CStringUtf8;

CStringUtf8 layoutFormName(const CResLoader& loader, const CStringUtf8& base, const CStringUtf8& suffix,
                           const char* tablesNode, uint64_t seatCount, int orientation,
                           bool* verticalAvailable)
{
    const CStringUtf8 vertical = base + "_vertical" + suffix;
    const bool available =
        loader.hasNode(vertical) &&
        loader.hasNode(vertical +
                       CStringUtf8("/tablegraphics/tables/%1[seats=%2]").arg(tablesNode, seatCount));
    if (verticalAvailable != nullptr)
        *verticalAvailable = available;
    return available && orientation == 1 ? vertical : base + suffix;
}

CStringUtf8 tableFormName(const CResLoader& loader, bool preview, const char* tableForm,
                          const char* previewForm, const CStringUtf8& suffix, const char* tablesNode,
                          uint64_t seatCount, int orientation, bool* verticalAvailable)
{
    if (preview)
    {
        CStringUtf8 name = layoutFormName(loader, previewForm, suffix, tablesNode, seatCount, orientation,
                                          verticalAvailable);
        if (loader.hasNode(name))
            return name;
    }
    return layoutFormName(loader, tableForm, suffix, tablesNode, seatCount, orientation, verticalAvailable);
}

} // namespace Zavez::gui
