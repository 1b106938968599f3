#pragma once

// A lobby grid's sink over a tables list, as the lobby fills its grid: rows
// are the container's view, cells the presentation texts, sorting the
// presentation order by the grid's column. Cell texts carry names from the
// room, so a text the grid would lay out as markup is escaped first (and
// kept as markup): the player sees the characters the room sent.

#include "gui/base/SkinLS.h"
#include "scl/base/ControlText.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/Grid.h"
#include "utils/TTContainer.h"
#include "utils/TablesListPresentation.h"

namespace zavez::test
{

// A cash table of a tables list test: pot type 'U', money type 'R', the big
// blind twice the small one.
inline Zavez::CTableInfo makeTable(uint32_t id, const char* name, int gameType = 'H',
                                   int64_t smallBlind = 100, unsigned long long players = 3,
                                   unsigned long long seats = 6)
{
    Zavez::CTableInfo table;
    table.tableId = id;
    table.name = hol::base::CStringUtf8(name);
    table.GT = gameType;
    table.PType = 'U';
    table.MT = 'R';
    table.smallBlind = smallBlind;
    table.bigBlind = 2 * smallBlind;
    table.plrs = players;
    table.seats = seats;
    return table;
}

class CTablesListGridSink : public Zavez::scl::IGridEvents
{
public:
    explicit CTablesListGridSink(const Zavez::gui::CSkinLS& strings) : m_strings(strings) {}

    int gridRowCount(Zavez::scl::CGrid*) override { return static_cast<int>(list.m_vOrder.size()); }
    hol::base::CStringUtf8 gridRowColData(Zavez::scl::CGrid*, int row,
                                          const hol::base::CStringUtf8& columnId) override
    {
        ++cells;
        const hol::base::CStringUtf8 text = Zavez::utils::TablesListPresentationManager(
            &list.FltAt(static_cast<size_t>(row)), &columnId, &m_strings);
        // Escaped alone it would no longer look like markup and show its
        // entities; in a span the grid lays it out and shows the characters.
        if (Zavez::scl::looksLikeMarkup(text))
            return Zavez::scl::fromQString(QStringLiteral("<span>") +
                                           Zavez::scl::toQString(text).toHtmlEscaped() +
                                           QStringLiteral("</span>"));
        return text;
    }
    bool gridIsSortable(Zavez::scl::CGrid*) override { return true; }
    void gridSortRows(Zavez::scl::CGrid*, const hol::base::CStringUtf8& columnId, bool ascending) override
    {
        Zavez::utils::sortTablesList(list,
                                     Zavez::utils::TablesListSortParams(columnId, ascending, m_strings));
    }

    Zavez::utils::TTContainer<Zavez::CTableInfo> list;
    long cells = 0;

private:
    const Zavez::gui::CSkinLS& m_strings;
};

} // namespace zavez::test
