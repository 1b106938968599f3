#include "scl/ui/TouchedListView.h"

#include "scl/ui/quick/QuickTouchedListView.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

template <typename TDesc> TDesc* findSubCellIn(TDesc* subCells, size_t count, const CStringUtf8& name)
{
    for (size_t i = 0; i < count; ++i)
        if (subCells[i].name == name)
            return &subCells[i];
    return nullptr;
}

void setSubCellIn(TouchedListSubCellDescs& subCells, const CTouchedListSubCellDesc& subCell)
{
    if (subCell.name.isEmpty())
        return;
    for (CTouchedListSubCellDesc& existing : subCells)
    {
        if (existing.name == subCell.name)
        {
            existing = subCell;
            return;
        }
    }
    subCells.push_back(subCell);
}

void saveSubCellsDesign(TouchedListSubCellDescs& subCells)
{
    for (CTouchedListSubCellDesc& subCell : subCells)
        subCell.designPos = subCell.pos;
}

// Position, size and font size of each sub-cell from its loaded values,
// each under its own rules.
void rescaleSubCells(TouchedListSubCellDescs& subCells, CResizer& resizer, bool alt)
{
    for (CTouchedListSubCellDesc& subCell : subCells)
    {
        resizer.params = alt ? subCell.resizeParamsAlt : subCell.resizeParams;
        CPosition pos = subCell.designPos;
        CPoint corner(pos.x, pos.y);
        resizer.scalePoint(corner);
        pos.x = corner.x;
        pos.y = corner.y;
        pos.width = resizer.scaleWidth(subCell.designPos.width);
        pos.height = resizer.scaleHeight(subCell.designPos.height);
        subCell.pos = pos;
        resizer.params = alt ? subCell.font.resizeAlt() : subCell.font.resize();
        subCell.font.setPointSize(resizer.scaleFontSize(subCell.font.designPointSize()));
    }
}

template <typename TDesc> std::vector<CStringUtf8> namesOf(const std::vector<TDesc>& descs)
{
    std::vector<CStringUtf8> names;
    names.reserve(descs.size());
    for (const TDesc& desc : descs)
        names.push_back(desc.name);
    return names;
}

template <typename TDesc> bool hasNamed(const std::vector<TDesc>& descs, const CStringUtf8& name)
{
    for (const TDesc& desc : descs)
        if (desc.name == name)
            return true;
    return false;
}

template <typename TDesc> const TDesc& lookup(const std::vector<TDesc>& descs, const CStringUtf8& name)
{
    for (const TDesc& desc : descs)
        if (desc.name == name)
            return desc;
    return descs.front();
}

// The creating lookup: a fresh default layout, never a copy of another one.
template <typename TDesc> TDesc& lookupOrCreate(std::vector<TDesc>& descs, const CStringUtf8& name)
{
    for (TDesc& desc : descs)
        if (desc.name == name)
            return desc;
    if (name.isEmpty())
        return descs.front();
    if (descs.front().name.isEmpty())
    {
        descs.front().name = name;
        return descs.front();
    }
    descs.emplace_back(name);
    return descs.back();
}

} // namespace

CTouchedListCellDesc::CTouchedListCellDesc(const CStringUtf8& descName) : name(descName)
{
    for (const char* subCell :
         {"leftImage", "leftText", "leftSubText", "rightImage", "rightText", "rightSubText"})
        subCells.emplace_back(CStringUtf8(subCell));
}

CTouchedListSubCellDesc* CTouchedListCellDesc::findSubCellDesc(const CStringUtf8& subCellName)
{
    return findSubCellIn(subCells.data(), subCells.size(), subCellName);
}

const CTouchedListSubCellDesc* CTouchedListCellDesc::findSubCellDesc(const CStringUtf8& subCellName) const
{
    return findSubCellIn(subCells.data(), subCells.size(), subCellName);
}

void CTouchedListCellDesc::setSubCellDesc(const CTouchedListSubCellDesc& subCell)
{
    setSubCellIn(subCells, subCell);
}

void CTouchedListCellDesc::saveDesignGeometry()
{
    designSize = size;
    designControlCenter = controlCenter;
    saveSubCellsDesign(subCells);
}

void CTouchedListCellDesc::rescale(CResizer& resizer, bool alt)
{
    resizer.params = alt ? resizeParamsAlt : resizeParams;
    size = designSize;
    resizer.scaleSize(size);
    if (designControlCenter != CPoint(kNoControlCenter, kNoControlCenter))
    {
        controlCenter = designControlCenter;
        resizer.scalePoint(controlCenter);
    }
    rescaleSubCells(subCells, resizer, alt);
}

CTouchedListHeaderCellDesc::CTouchedListHeaderCellDesc(const CStringUtf8& descName) : name(descName)
{
    for (const char* subCell : {"text", "rightImage", "rightText", "rightSubText"})
        subCells.emplace_back(CStringUtf8(subCell));
}

CTouchedListSubCellDesc* CTouchedListHeaderCellDesc::findSubCellDesc(const CStringUtf8& subCellName)
{
    return findSubCellIn(subCells.data(), subCells.size(), subCellName);
}

const CTouchedListSubCellDesc*
CTouchedListHeaderCellDesc::findSubCellDesc(const CStringUtf8& subCellName) const
{
    return findSubCellIn(subCells.data(), subCells.size(), subCellName);
}

void CTouchedListHeaderCellDesc::setSubCellDesc(const CTouchedListSubCellDesc& subCell)
{
    setSubCellIn(subCells, subCell);
}

void CTouchedListHeaderCellDesc::saveDesignGeometry()
{
    designSize = size;
    saveSubCellsDesign(subCells);
}

void CTouchedListHeaderCellDesc::rescale(CResizer& resizer, bool alt)
{
    resizer.params = alt ? resizeParamsAlt : resizeParams;
    size = designSize;
    resizer.scaleSize(size);
    rescaleSubCells(subCells, resizer, alt);
}

CTouchedListViewCellData::CTouchedListViewCellData()
{
    for (const char* subCell :
         {"leftImage", "leftText", "leftSubText", "rightImage", "rightText", "rightSubText"})
        subCells.emplace_back(CStringUtf8(subCell));
}

CTouchedListViewSubCellData* CTouchedListViewCellData::findSubCell(const CStringUtf8& subCellName)
{
    return findSubCellIn(subCells.data(), subCells.size(), subCellName);
}

CTouchedListViewHeaderCellData::CTouchedListViewHeaderCellData()
{
    for (const char* subCell : {"text", "rightImage", "rightText", "rightSubText"})
        subCells.emplace_back(CStringUtf8(subCell));
}

CTouchedListViewSubCellData* CTouchedListViewHeaderCellData::findSubCell(const CStringUtf8& subCellName)
{
    return findSubCellIn(subCells.data(), subCells.size(), subCellName);
}

int ITouchedListViewEvents::listViewColumnsCount(ITouchedListView*)
{
    return 1;
}

CStringUtf8 ITouchedListViewEvents::listViewCellDescName(ITouchedListView*, int, int)
{
    return CStringUtf8();
}

void ITouchedListViewEvents::listViewCellData(ITouchedListView*, int, int, bool, CTouchedListViewCellData&) {}

void ITouchedListViewEvents::listViewCellSelected(ITouchedListView*, int, int) {}

void ITouchedListViewEvents::listViewCellClicked(ITouchedListView*, int, int, const CPoint&) {}

bool ITouchedListViewEvents::listViewCellTapAndHold(ITouchedListView*, int, int, const CPoint&)
{
    return false;
}

bool ITouchedListViewEvents::listViewHasHeader(ITouchedListView*)
{
    return false;
}

CStringUtf8 ITouchedListViewEvents::listViewHeaderCellDescName(ITouchedListView*, int)
{
    return CStringUtf8();
}

void ITouchedListViewEvents::listViewHeaderCellData(ITouchedListView*, int, CTouchedListViewHeaderCellData&)
{
}

void ITouchedListViewEvents::listViewHeaderCellClicked(ITouchedListView*, int) {}

void ITouchedListViewEvents::listViewBeginUpdate(ITouchedListView*) {}

void ITouchedListViewEvents::listViewEndUpdate(ITouchedListView*) {}

void ITouchedListViewEvents::listViewRefreshRequested(ITouchedListView*) {}

ITouchedListView::ITouchedListView(ITouchedListViewEvents* events, bool systemScrollBars)
    : m_eventProcessor(events), m_systemScrollBars(systemScrollBars)
{
    m_cellDesc.emplace_back();
    m_headerCellDesc.emplace_back();
}

ITouchedListView::~ITouchedListView() = default;

void ITouchedListView::unloadImages()
{
    CControlBitmap::unloadImages();
    if (WIN(this)->isWindow())
        unloadBackgroundImage();
}

void ITouchedListView::reloadImages()
{
    CControlBitmap::reloadImages();
    if (WIN(this)->isWindow())
        reloadBackgroundImage();
}

void ITouchedListView::setSystemScrollBars(bool on)
{
    if (on == m_systemScrollBars)
        return;
    m_systemScrollBars = on;
    if (WIN(this)->isWindow())
        refreshItems(-1);
}

void ITouchedListView::setOrientation(int orientation)
{
    m_orientation = orientation;
}

void ITouchedListView::setHorizontal(bool horizontal)
{
    if (horizontal == m_horizontal)
        return;
    m_horizontal = horizontal;
    if (WIN(this)->isWindow())
        refreshItems(-1);
}

void ITouchedListView::setUsePullToRefresh(bool on)
{
    m_usePullToRefresh = on;
}

void ITouchedListView::setBackgroundCell(int col, int row)
{
    m_bkgndCol = col;
    m_bkgndRow = row;
    CTRL(this)->updateGeometry();
    // A skin may choose the cell before the view exists; the view takes it
    // when it is made.
    if (WIN(this)->isWindow())
        updateBackground();
}

void ITouchedListView::refresh()
{
    if (WIN(this)->isWindow())
        refreshItems(-1);
}

void ITouchedListView::refreshFromRow(int row)
{
    if (WIN(this)->isWindow())
        refreshItems(row);
}

const CTouchedListCellDesc& ITouchedListView::cellDesc(const CStringUtf8& name) const
{
    SCL_ASSERT(!m_cellDesc.empty());
    return lookup(m_cellDesc, name);
}

CTouchedListCellDesc& ITouchedListView::cellDesc(const CStringUtf8& name)
{
    SCL_ASSERT(!m_cellDesc.empty());
    return lookupOrCreate(m_cellDesc, name);
}

std::vector<CStringUtf8> ITouchedListView::cellDescNames() const
{
    return namesOf(m_cellDesc);
}

bool ITouchedListView::hasCellDesc(const CStringUtf8& name) const
{
    return hasNamed(m_cellDesc, name);
}

const CTouchedListHeaderCellDesc& ITouchedListView::headerCellDesc(const CStringUtf8& name) const
{
    SCL_ASSERT(!m_headerCellDesc.empty());
    return lookup(m_headerCellDesc, name);
}

CTouchedListHeaderCellDesc& ITouchedListView::headerCellDesc(const CStringUtf8& name)
{
    SCL_ASSERT(!m_headerCellDesc.empty());
    return lookupOrCreate(m_headerCellDesc, name);
}

std::vector<CStringUtf8> ITouchedListView::headerCellDescNames() const
{
    return namesOf(m_headerCellDesc);
}

bool ITouchedListView::hasHeaderCellDesc(const CStringUtf8& name) const
{
    return hasNamed(m_headerCellDesc, name);
}

void ITouchedListView::rescaleLayouts(CResizer& resizer, bool alt)
{
    const std::vector<CStringUtf8> names = cellDescNames();
    for (const CStringUtf8& name : names)
        cellDesc(name).rescale(resizer, alt);
    headerCellDesc(CStringUtf8()).rescale(resizer, alt);
}

ITouchedListView* ITouchedListView::createInstance(WindowingSubsystem kind, ITouchedListViewEvents* events,
                                                   bool systemScrollBars)
{
    return createControlInstance<ITouchedListView, CWidgetTouchedListView, CQuickTouchedListView>(
        kind, events, systemScrollBars);
}

void ITouchedListView::createCommon(const CPosition& pos, const CFont& font)
{
    IControl* control = CTRL(this);
    if (!WIN(this)->isWindow())
        return;
    controlSetFont(font);
    if (m_cellDesc.size() == 1 && m_cellDesc.front().name.isEmpty() && !m_cellDesc.front().subCells.empty())
        m_cellDesc.front().subCells.front().font = font;
    control->setPosition(pos);
}

void ITouchedListView::fontChanged()
{
    IWindow* window = WIN(this);
    const CFont& font = window->font();
    for (CTouchedListCellDesc& desc : m_cellDesc)
        if (!desc.subCells.empty())
            desc.subCells.front().font = font;
    if (window->isWindow() && !window->isHidden())
        window->refresh();
}

const CImage* ITouchedListView::backgroundCell() const
{
    if (m_bkgndCol < 0 || m_bkgndRow < 0 || m_bkgndCol >= m_images.cols() || m_bkgndRow >= m_images.rows())
        return nullptr;
    return &m_images.imageAt(m_bkgndCol, m_bkgndRow);
}

bool ITouchedListView::getControlSizeCommon(CSize& size) const
{
    const IControl* control = CTRL(this);
    if (const CImage* image = backgroundCell(); image != nullptr && !image->isNull())
    {
        size = image->size();
        if (control->isResizedByForm())
        {
            const CResizer resizer = control->makeResizer();
            size.width = resizer.scaleWidth(size.width);
            size.height = resizer.scaleHeight(size.height);
        }
        return true;
    }
    size = control->position().size();
    return true;
}

// The Quick list derives from this instance; made here so that the template
// stays whole for both back-ends.
template class CTouchedListViewImpl<CQuickControl>;

} // namespace Zavez::scl
