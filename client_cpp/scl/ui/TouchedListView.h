#pragma once

// The touched list view: a finger-friendly scrolling list of equal-width
// cells drawn from named cell layouts of the skin and filled by the owner.
// Rows are virtual: the list asks its owner (ITouchedListViewEvents) for
// the count, the layout name and the content of a cell whenever a back-end
// view rebuilds or draws, and keeps none of the owner's data. The
// toolkit-neutral part holds the layouts and settings; CTouchedListViewImpl
// joins it to a control back-end. GUI thread only.

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/Position.h"
#include "scl/base/Resizer.h"
#include "scl/ui/Static.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Zavez::scl
{

// controlCenter's "no centre given": the cell's own centre is used.
inline constexpr int kNoControlCenter = -666;

struct CTouchedListSubCellDesc
{
    hol::base::CStringUtf8 name;
    CPosition pos;
    CFont font;
    bool capitalize = false;
    CResizeParams resizeParams;
    CResizeParams resizeParamsAlt;
    // Row 0 normal, row 1 (when there is one) for a selected cell.
    CImageMatrix images;
    hol::base::CStringUtf8 text;
    CPosition designPos;

    CTouchedListSubCellDesc() = default;
    explicit CTouchedListSubCellDesc(const hol::base::CStringUtf8& subCellName) : name(subCellName) {}
};

using TouchedListSubCellDescs = std::vector<CTouchedListSubCellDesc>;

struct CTouchedListCellDesc
{
    hol::base::CStringUtf8 name;
    CSize size;
    CResizeParams resizeParams;
    CResizeParams resizeParamsAlt;
    uint32_t selTextColor = 0;
    CImageMatrix bkgndImages;
    uint32_t bkgndColor = 0;
    uint32_t selBkgndColor = 0;
    CPoint controlCenter{kNoControlCenter, kNoControlCenter};
    TouchedListSubCellDescs subCells;
    CSize designSize;
    CPoint designControlCenter{kNoControlCenter, kNoControlCenter};

    // The six default sub-cells: "leftImage" … "rightSubText".
    explicit CTouchedListCellDesc(const hol::base::CStringUtf8& descName = hol::base::CStringUtf8());

    CTouchedListSubCellDesc* findSubCellDesc(const hol::base::CStringUtf8& subCellName);
    const CTouchedListSubCellDesc* findSubCellDesc(const hol::base::CStringUtf8& subCellName) const;
    void setSubCellDesc(const CTouchedListSubCellDesc& subCell);
    void saveDesignGeometry();
    void rescale(CResizer& resizer, bool alt);
};

struct CTouchedListHeaderCellDesc
{
    hol::base::CStringUtf8 name;
    CSize size;
    CResizeParams resizeParams;
    CResizeParams resizeParamsAlt;
    CImageMatrix bkgndImages;
    uint32_t bkgndColor = 0;
    TouchedListSubCellDescs subCells;
    CSize designSize;

    // The four default sub-cells: "text", "rightImage", "rightText", "rightSubText".
    explicit CTouchedListHeaderCellDesc(const hol::base::CStringUtf8& descName = hol::base::CStringUtf8());

    CTouchedListSubCellDesc* findSubCellDesc(const hol::base::CStringUtf8& subCellName);
    const CTouchedListSubCellDesc* findSubCellDesc(const hol::base::CStringUtf8& subCellName) const;
    void setSubCellDesc(const CTouchedListSubCellDesc& subCell);
    void saveDesignGeometry();
    void rescale(CResizer& resizer, bool alt);
};

struct CTouchedListViewSubCellData
{
    hol::base::CStringUtf8 name;
    CImage image;
    hol::base::CStringUtf8 text;
    uint32_t textColor = 0;

    CTouchedListViewSubCellData() = default;
    explicit CTouchedListViewSubCellData(const hol::base::CStringUtf8& subCellName) : name(subCellName) {}
};

using TouchedListSubCellDatas = std::vector<CTouchedListViewSubCellData>;

struct CTouchedListViewCellData
{
    CImage image;
    uint32_t color = 0;
    IWindow* control = nullptr;
    TouchedListSubCellDatas subCells;

    CTouchedListViewCellData();
    CTouchedListViewSubCellData* findSubCell(const hol::base::CStringUtf8& subCellName);
};

struct CTouchedListViewHeaderCellData
{
    CImage image;
    uint32_t color = 0;
    TouchedListSubCellDatas subCells;

    CTouchedListViewHeaderCellData();
    CTouchedListViewSubCellData* findSubCell(const hol::base::CStringUtf8& subCellName);
};

class ITouchedListView;

class ITouchedListViewEvents
{
public:
    virtual int listViewCellsCount(ITouchedListView* list) = 0;
    // Values below 1 count as 1.
    virtual int listViewColumnsCount(ITouchedListView* list);
    virtual hol::base::CStringUtf8 listViewCellDescName(ITouchedListView* list, int row, int col);
    virtual void listViewCellData(ITouchedListView* list, int row, int col, bool selected,
                                  CTouchedListViewCellData& data);
    virtual void listViewCellSelected(ITouchedListView* list, int row, int col);
    virtual void listViewCellClicked(ITouchedListView* list, int row, int col, const CPoint& pos);
    virtual bool listViewCellTapAndHold(ITouchedListView* list, int row, int col, const CPoint& pos);
    virtual bool listViewHasHeader(ITouchedListView* list);
    virtual hol::base::CStringUtf8 listViewHeaderCellDescName(ITouchedListView* list, int col);
    virtual void listViewHeaderCellData(ITouchedListView* list, int col,
                                        CTouchedListViewHeaderCellData& data);
    virtual void listViewHeaderCellClicked(ITouchedListView* list, int col);
    virtual void listViewBeginUpdate(ITouchedListView* list);
    virtual void listViewEndUpdate(ITouchedListView* list);
    virtual void listViewRefreshRequested(ITouchedListView* list);

protected:
    ~ITouchedListViewEvents() = default;
};

class ITouchedListView : public CControlBitmap
{
public:
    ITouchedListViewEvents* m_eventProcessor;
    int32_t m_bkgndCol = 0;
    int32_t m_bkgndRow = 0;
    std::vector<CTouchedListCellDesc> m_cellDesc;
    std::vector<CTouchedListHeaderCellDesc> m_headerCellDesc;
    bool m_systemScrollBars;
    // Kinetic-scrolling orientation handed to the back-end: 2 vertical, 1 horizontal.
    int32_t m_orientation = 2;
    bool m_horizontal = false;
    bool m_usePullToRefresh = false;

    ITouchedListView(ITouchedListViewEvents* events, bool systemScrollBars);

    void unloadImages() override;
    void reloadImages() override;
    virtual ~ITouchedListView();

    virtual void setSystemScrollBars(bool on);
    virtual void setOrientation(int orientation);
    virtual void setHorizontal(bool horizontal);
    virtual void setUsePullToRefresh(bool on);
    virtual void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                        int ctrlId) = 0;
    virtual void setBackgroundCell(int col, int row);
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual void clearSelection() = 0;
    virtual void clearSelectionAnimated(int postSelectedIndex) = 0;
    virtual void clearSelectionDelayed() = 0;
    virtual void clearSelectionAnimatedTo(int postSelectedIndex) = 0;
    virtual void scrollToTop() = 0;
    virtual void refreshItems(int row) = 0;
    virtual void reloadBackgroundImage() = 0;
    virtual void unloadBackgroundImage() = 0;
    virtual void updateBackground() = 0;

    // How an owner says that its data changed; nothing without a Qt object.
    void refresh();
    void refreshFromRow(int row);

    // The first layout of that name, else the first layout.
    const CTouchedListCellDesc& cellDesc(const hol::base::CStringUtf8& name) const;
    // As above, but a name no layout has names the unnamed default layout
    // (once) or appends a fresh default layout.
    CTouchedListCellDesc& cellDesc(const hol::base::CStringUtf8& name);
    std::vector<hol::base::CStringUtf8> cellDescNames() const;
    bool hasCellDesc(const hol::base::CStringUtf8& name) const;
    const CTouchedListHeaderCellDesc& headerCellDesc(const hol::base::CStringUtf8& name) const;
    CTouchedListHeaderCellDesc& headerCellDesc(const hol::base::CStringUtf8& name);
    std::vector<hol::base::CStringUtf8> headerCellDescNames() const;
    bool hasHeaderCellDesc(const hol::base::CStringUtf8& name) const;

    // The control image shown as the list's background; null when the
    // images have no such cell.
    const CImage* backgroundCell() const;

    // Every cell layout and the default header layout from their loaded
    // geometry, for a form shown at another size than its skin's.
    void rescaleLayouts(CResizer& resizer, bool alt);

    // Kind 0 the Qt Widgets list, kind 1 the Qt Quick list, any other
    // kind nothing. The caller owns the result.
    static ITouchedListView* createInstance(WindowingSubsystem kind, ITouchedListViewEvents* events,
                                            bool systemScrollBars);

protected:
    // The steps the back-ends share; the template calls them.
    void createCommon(const CPosition& pos, const CFont& font);
    // After the control took a new font: the first sub-cell of every layout
    // takes it too, and a shown list repaints.
    void fontChanged();
    bool getControlSizeCommon(CSize& size) const;
    // The control's own font setter, without the list's part.
    virtual void controlSetFont(const CFont& font) = 0;
};

template <typename TControlImpl> class CTouchedListViewImpl : public ITouchedListView, public TControlImpl
{
public:
    CTouchedListViewImpl(ITouchedListViewEvents* events, bool systemScrollBars)
        : ITouchedListView(events, systemScrollBars), TControlImpl()
    {
    }
    ~CTouchedListViewImpl() override { TControlImpl::destroyWindow(); }

    void setFont(const CFont& font) override
    {
        TControlImpl::setFont(font);
        fontChanged();
    }
    bool getControlSize(CSize& size) const override { return getControlSizeCommon(size); }

protected:
    void controlSetFont(const CFont& font) override { TControlImpl::setFont(font); }
};

} // namespace Zavez::scl
