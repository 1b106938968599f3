#pragma once

// The multi-column list of Qt Widgets forms (the lobby's tables and
// tournaments, histories, cashier lists). Rows are virtual: the grid keeps
// the columns, the header's skin look, the row colours, the selected row and
// the sort column, and asks its IGridEvents sink for everything else each
// time a cell is painted. A form fills it by sortRows, which refills the view
// and keeps the selected row (clamped to the last one).

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/WidgetControl.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QHeaderView;

namespace Zavez::scl
{

class CGradient;
class CGrid;
class QtCustomHeaderView;
class QtCustomTableView;
class QtTableDataModel;

struct CGridColumn
{
    hol::base::CStringUtf8 title;
    hol::base::CStringUtf8 id;
    int width = 0;
    int align = 0;
    int iconsAlign = 0;
    uint32_t textColor = 0;
    bool bold = false;
};

struct CGridIcon
{
    hol::base::CStringUtf8 name;
    std::shared_ptr<CImage> image;
    hol::base::CStringUtf8 text;
};

class IGridEvents
{
public:
    virtual int gridRowCount(CGrid* grid) = 0;
    virtual hol::base::CStringUtf8 gridRowColData(CGrid* grid, int row,
                                                  const hol::base::CStringUtf8& columnId) = 0;
    virtual uint32_t gridRowColTextColor(CGrid* grid, int row, int column, uint32_t defaultColor);
    virtual uint32_t gridRowColBkColor(CGrid* grid, int row, int column, uint32_t defaultColor);
    virtual CFont gridRowColFont(CGrid* grid, int row, int column, const CFont& font);
    virtual bool gridIsSortable(CGrid* grid);
    virtual void gridSortRows(CGrid* grid, const hol::base::CStringUtf8& columnId, bool ascending);
    virtual void gridSelChanged(CGrid* grid, int newRow, int oldRow);
    virtual void gridCellClicked(CGrid* grid, int row, int column, const CPoint& pos);
    virtual void gridCellDblClicked(CGrid* grid, int row, int column);
    virtual std::vector<CGridIcon> gridRowColIcons(CGrid* grid, int row,
                                                   const hol::base::CStringUtf8& columnId);
    virtual void gridRowColIconCustomize(CGrid* grid, int row, const hol::base::CStringUtf8& columnId,
                                         CGridIcon& icon);
    virtual void gridBeginUpdate(CGrid* grid);
    virtual void gridEndUpdate(CGrid* grid);
    virtual bool gridHasCustomRowHeights(CGrid* grid);
    virtual int gridRowHeight(CGrid* grid, int row, int defaultHeight);
    virtual hol::base::CStringUtf8 gridColumnToolTip(CGrid* grid, const hol::base::CStringUtf8& columnId);
    virtual hol::base::CStringUtf8 gridRowColToolTip(CGrid* grid, int row,
                                                     const hol::base::CStringUtf8& columnId);
    virtual bool gridNeedsMouseTracking(CGrid* grid);

protected:
    ~IGridEvents() = default;
};

class CGrid : public CWidgetControl, public CControlBitmap
{
public:
    explicit CGrid(IGridEvents* events);
    ~CGrid() override;

    using CWidgetControl::setFont;

    // Creating again keeps the selected row and the header's height; the
    // columns, column images and icons must be added again.
    void create(IWindow* parent, const CPosition& pos, const CFont& font, const CFont& headerFont,
                unsigned style, int ctrlId);

    SavedParamList saveOrApplyParam(int style) override;
    void postCreateControlAndRestoreParams(QObject* object, int controlId,
                                           SavedParamList& savedParams) override;
    void setFont(const CFont& font) override;
    void destroyWindow() override;
    hol::base::CStringUtf8 makeStyleSheet() const override;

    // Header.
    void setHeaderFont(const CFont& font);
    const CFont& headerFont() const { return m_headerFont; }
    void setHeaderVisible(bool visible);
    void setHeaderHeight(int height);
    void applyHeaderHeight(int height);
    int getFixedHeaderHeight() const { return m_fixedHeaderHeight; }
    int getHeaderHeight() const;
    void setHeaderTextPadding(int padding);
    int headerTextPadding() const { return m_headerTextPadding; }
    void setHeaderGradient(CGradient* gradient);
    bool applyHeaderStyle();
    void setSortIndicatorShown(bool shown);
    bool isSortIndicatorShown() const;
    CImage& headerBkgndImage() { return m_headerBkgndImage; }
    CImageMatrix& headerFaceImages() { return m_headerFaceImages; }
    CImageMatrix& sectionSepImage() { return m_sectionSepImage; }
    CImageMatrix& sortImages() { return m_sortImages; }
    bool& sectionSeparator() { return m_sectionSeparator; }
    uint32_t& bkgndColor() { return m_bkgndColor; }
    bool& hasBkgndColor() { return m_hasBkgndColor; }
    uint32_t& oddRowColor() { return m_oddRowColor; }
    uint32_t& evenRowColor() { return m_evenRowColor; }
    bool& hasOddRowColor() { return m_hasOddRowColor; }
    bool& hasEvenRowColor() { return m_hasEvenRowColor; }
    bool& drawFocus() { return m_drawFocus; }
    // The skin asks to keep the columns' widths as the player left them.
    bool& keepColumnsWidth() { return m_keepColumnsWidth; }

    // Columns.
    void addColumn(const hol::base::CStringUtf8& title, const hol::base::CStringUtf8& id, int width,
                   int align, int iconsAlign, uint32_t textColor, bool bold);
    const std::vector<CGridColumn>& columns() const { return m_columns; }
    std::vector<hol::base::CStringUtf8> getColumnIds() const;
    int getColumnIndex(const hol::base::CStringUtf8& id) const;
    void setColumnTitle(const hol::base::CStringUtf8& id, const hol::base::CStringUtf8& title);
    int getColumnWidth(int index) const;
    int getColumnWidth(const hol::base::CStringUtf8& id) const;
    void setColumnWidth(int index, int width);
    void setColumnWidth(const hol::base::CStringUtf8& id, int width);
    // Throws std::out_of_range for an index out of range or a missing id.
    int getColumnDefaultWidth(int index) const;
    int getColumnDefaultWidth(const hol::base::CStringUtf8& id) const;
    void setColumnDefaultWidth(int index, int width);
    void setColumnDefaultWidth(const hol::base::CStringUtf8& id, int width);
    int getColumnAlignment(const hol::base::CStringUtf8& id) const;
    uint32_t getColumnTextColor(const hol::base::CStringUtf8& id) const;
    void setColumnBackgroundImage(int column, std::shared_ptr<CImage> image);
    std::shared_ptr<CImage> columnBackgroundImage(int column) const;
    bool hasColumnImages() const { return !m_columnImages.empty(); }

    // Rows, selection, sorting, scrolling.
    int getRowCount() const;
    int getSelectedRow() const;
    // Raises no gridSelChanged.
    void setSelectedRow(int row);
    void clearSelection() { setSelectedRow(-1); }
    void setSorting(const hol::base::CStringUtf8& id, bool ascending);
    const hol::base::CStringUtf8& sortColumnId() const { return m_sortColumnId; }
    bool sortAscending() const { return m_sortAscending; }
    // Sorts when the sink allows it and refills: how a form says its rows
    // changed.
    void sortRows();
    void refreshSorting() { sortRows(); }
    void scrollToRow(int row);
    int getRowHeight() const;
    void setRowHeight(int height);
    void setFixedRowHeight(int height);
    int getFixedRowHeight() const { return m_fixedRowHeight; }
    // The text of a cell in the parent's coordinates. Row 0 starts one
    // pixel above the first row, which callers expect.
    CPosition getCellRect(int row, const hol::base::CStringUtf8& id);

    // Cell look and icons.
    void setCellTextPadding(int padding);
    int cellTextPadding() const { return m_cellTextPadding; }
    void setSpaceBetweenIcons(int space);
    int spaceBetweenIcons() const { return m_spaceBetweenIcons; }
    void setRowSelectionColor(uint32_t color);
    void setRowSelectionTextColor(uint32_t color);
    void setRowBorderLineColor(uint32_t color);
    uint32_t rowSelectionColor() const { return m_rowSelectionColor; }
    uint32_t rowSelectionTextColor() const { return m_rowSelectionTextColor; }
    uint32_t rowBorderLineColor() const { return m_rowBorderLineColor; }
    uint32_t oddRowColorValue() const { return m_oddRowColor; }
    uint32_t evenRowColorValue() const { return m_evenRowColor; }
    bool oddRowColorSet() const { return m_hasOddRowColor; }
    bool evenRowColorSet() const { return m_hasEvenRowColor; }
    bool drawsFocus() const { return m_drawFocus; }
    void addIcon(const CGridIcon& icon) { m_icons.push_back(icon); }
    void clearIcons() { m_icons.clear(); }
    CGridIcon findIcon(const hol::base::CStringUtf8& name) const;

    // What the Qt classes read.
    IGridEvents* eventProcessor() const { return m_eventProcessor; }
    QtCustomTableView* view() const;
    QtCustomHeaderView* header() const;
    QtTableDataModel* model() const { return m_model; }
    const CImage& headerBkgnd() const { return m_headerBkgndImage; }
    const CImageMatrix& headerFaces() const { return m_headerFaceImages; }
    const CImageMatrix& sectionSep() const { return m_sectionSepImage; }
    const CImageMatrix& sortIndicatorImages() const { return m_sortImages; }
    // The header sheet of the padding (and background image) rule.
    hol::base::CStringUtf8 headerStyleSheet() const;

    // The header's style sheet as set, for the tests and the form.
    QString headerSheetText() const;

private:
    void setDefaultRowHeightFromFont();
    void sortIndicatorChanged(int section, bool ascending);
    friend class QtCustomTableView;

    std::vector<CGridColumn> m_columns;
    CFont m_headerFont;
    hol::base::CStringUtf8 m_sortColumnId;
    bool m_sortAscending = true;
    std::map<int, std::shared_ptr<CImage>> m_columnImages;
    std::vector<CGridIcon> m_icons;
    int m_spaceBetweenIcons = 0;
    int m_headerTextPadding = 5;
    int m_cellTextPadding = 5;
    CImage m_headerBkgndImage;
    CImageMatrix m_headerFaceImages;
    CImageMatrix m_sectionSepImage;
    std::unique_ptr<CGradient> m_headerGradient;
    bool m_sectionSeparator = true;
    CImageMatrix m_sortImages;
    uint32_t m_bkgndColor = 0;
    bool m_hasBkgndColor = false;
    uint32_t m_oddRowColor = 0;
    uint32_t m_evenRowColor = 0;
    uint32_t m_rowSelectionColor = 0;
    uint32_t m_rowSelectionTextColor = 0;
    uint32_t m_rowBorderLineColor = 0;
    bool m_hasOddRowColor = false;
    bool m_hasEvenRowColor = false;
    bool m_drawFocus = true;
    bool m_keepColumnsWidth = false;
    IGridEvents* m_eventProcessor;
    int m_fixedHeaderHeight = 0;
    int m_fixedRowHeight = 0;
    QtTableDataModel* m_model = nullptr;
    // The selected row of a Qt object being replaced, for the new model's
    // first refill.
    int m_restoreRow = -1;
    // Binds the header widget without owning it: its object name and font.
    CWidgetWindow m_headerWindow;
};

} // namespace Zavez::scl
