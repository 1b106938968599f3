#pragma once

// What the Quick list tests and the list benchmark share: a data source
// that records every call, and cell layouts drawn from generated
// solid-colour images.

#include "scl/base/Image.h"
#include "scl/ui/TouchedListView.h"

#include "hol/base/StringUtf8.h"

#include <QColor>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zavez::scl::test
{

class CListSource : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView*) override { return cells; }
    int listViewColumnsCount(ITouchedListView*) override { return columns; }
    hol::base::CStringUtf8 listViewCellDescName(ITouchedListView*, int, int) override { return cellName; }
    void listViewCellData(ITouchedListView*, int row, int col, bool selected,
                          CTouchedListViewCellData& data) override;
    void listViewCellSelected(ITouchedListView*, int row, int col) override
    {
        selections.emplace_back(row, col);
    }
    void listViewCellClicked(ITouchedListView*, int row, int col, const CPoint&) override
    {
        clicks.emplace_back(row, col);
    }
    bool listViewHasHeader(ITouchedListView*) override { return header; }
    void listViewHeaderCellData(ITouchedListView*, int col, CTouchedListViewHeaderCellData& data) override;
    void listViewHeaderCellClicked(ITouchedListView*, int col) override { headerClicks.push_back(col); }
    void listViewBeginUpdate(ITouchedListView*) override { ++begins; }
    void listViewEndUpdate(ITouchedListView*) override { ++ends; }
    void listViewRefreshRequested(ITouchedListView*) override { ++refreshes; }

    int cells = 0;
    int columns = 1;
    bool header = false;
    hol::base::CStringUtf8 cellName;
    // Texts per sub-cell name, for every cell.
    std::map<std::string, hol::base::CStringUtf8> texts;
    // A background of the owner's own, for every cell, when not null.
    CImage ownBackground;
    CImage headerBackground;
    std::vector<std::pair<int, int>> selections;
    std::vector<std::pair<int, int>> clicks;
    std::vector<int> headerClicks;
    std::vector<int> dataRows;
    int begins = 0;
    int ends = 0;
    int refreshes = 0;
};

// An image of cols x rows cells of the given size, each filled with its
// colour (row by row).
CImage colourGrid(int cols, int rows, int cellWidth, int cellHeight, const std::vector<QColor>& colours);

// A cell layout of the given size: its background is a 2 x 2 grid (columns
// even and odd rows, rows normal and selected), its "leftText" sub-cell a
// text at (4, 2) of width 150, its fills normal and selected.
void setTestCellLayout(ITouchedListView& list, int width, int height);
void setTestHeaderLayout(ITouchedListView& list, int width, int height);

inline const QColor kEvenRow(200, 30, 30);
inline const QColor kOddRow(30, 160, 30);
inline const QColor kEvenSelected(30, 30, 200);
inline const QColor kOddSelected(200, 200, 30);
inline const QColor kHeaderNormal(90, 90, 90);
inline const QColor kHeaderPressed(250, 120, 0);

} // namespace Zavez::scl::test
