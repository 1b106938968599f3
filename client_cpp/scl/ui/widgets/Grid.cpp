#include "scl/ui/widgets/Grid.h"

#include "scl/base/Gradient.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/QtGridView.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "utils/ColorText.h"

#include <QImage>
#include <QScrollBar>

#include <stdexcept>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{
// A header no taller than this unless the font needs more, on a first
// creation.
constexpr int kDefaultHeaderHeight = 24;

int fontPixels(const CFont& font)
{
    return pointsToPixels(font.pointSize());
}
} // namespace

uint32_t IGridEvents::gridRowColTextColor(CGrid*, int, int, uint32_t defaultColor)
{
    return defaultColor;
}

uint32_t IGridEvents::gridRowColBkColor(CGrid*, int, int, uint32_t defaultColor)
{
    return defaultColor;
}

CFont IGridEvents::gridRowColFont(CGrid*, int, int, const CFont& font)
{
    return font;
}

bool IGridEvents::gridIsSortable(CGrid*)
{
    return false;
}

void IGridEvents::gridSortRows(CGrid*, const CStringUtf8&, bool) {}
void IGridEvents::gridSelChanged(CGrid*, int, int) {}
void IGridEvents::gridCellClicked(CGrid*, int, int, const CPoint&) {}
void IGridEvents::gridCellDblClicked(CGrid*, int, int) {}

std::vector<CGridIcon> IGridEvents::gridRowColIcons(CGrid*, int, const CStringUtf8&)
{
    return {};
}

void IGridEvents::gridRowColIconCustomize(CGrid*, int, const CStringUtf8&, CGridIcon&) {}
void IGridEvents::gridBeginUpdate(CGrid*) {}
void IGridEvents::gridEndUpdate(CGrid*) {}

bool IGridEvents::gridHasCustomRowHeights(CGrid*)
{
    return false;
}

int IGridEvents::gridRowHeight(CGrid*, int, int)
{
    return -1;
}

CStringUtf8 IGridEvents::gridColumnToolTip(CGrid* grid, const CStringUtf8& columnId)
{
    const int index = grid->getColumnIndex(columnId);
    return index < 0 ? CStringUtf8() : grid->columns()[static_cast<size_t>(index)].title;
}

CStringUtf8 IGridEvents::gridRowColToolTip(CGrid* grid, int row, const CStringUtf8& columnId)
{
    return gridRowColData(grid, row, columnId);
}

bool IGridEvents::gridNeedsMouseTracking(CGrid*)
{
    return false;
}

CGrid::CGrid(IGridEvents* events) : m_eventProcessor(events) {}

CGrid::~CGrid()
{
    CWidgetControl::destroyWindow();
    delete m_model;
    m_model = nullptr;
}

QtCustomTableView* CGrid::view() const
{
    return isWindow() ? qobject_cast<QtCustomTableView*>(qObject()) : nullptr;
}

QtCustomHeaderView* CGrid::header() const
{
    QtCustomTableView* v = view();
    return v == nullptr ? nullptr : qobject_cast<QtCustomHeaderView*>(v->horizontalHeader());
}

void CGrid::create(IWindow* parent, const CPosition& pos, const CFont& font, const CFont& headerFont,
                   unsigned style, int ctrlId)
{
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* v = new QtCustomTableView(this, parentWidgetOf(parent));
    auto* h = new QtCustomHeaderView(v, this);
    v->setHorizontalHeader(h);
    m_headerWindow.attachQObject(h, false);

    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows follow the font, below the style's minimum when it is small.
    v->verticalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->hide();
    h->setHighlightSections(false);
    h->setStretchLastSection(true);
    v->setWordWrap(false);
    v->setTabKeyNavigation(false);
    v->setShowGrid(false);
    v->setFrameStyle(0);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    postCreateControlAndRestoreParams(v, ctrlId, saved);
    if ((style & kStyleNoTabStop) != 0)
        v->setFocusPolicy(Qt::NoFocus);
    v->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    setHeaderFont(headerFont);
    setFont(font);
    setPosition(pos);
    if (m_headerTextPadding != -1)
        h->setStyleSheet(toQString(headerStyleSheet()));

    // The model answers no rows while it and the delegate are attached.
    IGridEvents* sink = m_eventProcessor;
    m_eventProcessor = nullptr;
    delete m_model;
    m_model = new QtTableDataModel(this);
    m_model->setPendingRow(m_restoreRow);
    m_restoreRow = -1;
    v->setModel(m_model);
    v->setItemDelegate(new QtCustomLabelForColumnItemDelegate(this));
    m_eventProcessor = sink;
}

SavedParamList CGrid::saveOrApplyParam(int style)
{
    int row = -1;
    int headerHeight = kDefaultHeaderHeight;
    if (isWindow())
    {
        row = getSelectedRow();
        m_restoreRow = row;
        m_columns.clear();
        m_columnImages.clear();
        m_icons.clear();
        headerHeight = getHeaderHeight();
    }
    SavedParamList saved = CWidgetControl::saveOrApplyParam(style);
    if (!saved.empty())
    {
        pushFrontSavedParam(saved, row);
        pushFrontSavedParam(saved, headerHeight);
    }
    return saved;
}

void CGrid::postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& savedParams)
{
    int headerHeight = kDefaultHeaderHeight;
    int row = -1;
    if (!savedParams.empty())
    {
        headerHeight = takeFrontSavedParam<int>(savedParams);
        row = takeFrontSavedParam<int>(savedParams);
    }
    CWidgetControl::postCreateControlAndRestoreParams(object, controlId, savedParams);
    QtCustomTableView* v = view();
    if (v == nullptr)
        return;
    if (v->model() != nullptr && row != getSelectedRow())
        setSelectedRow(row);
    QHeaderView* h = v->horizontalHeader();
    if (h != nullptr && headerHeight != h->height() && headerHeight >= fontPixels(font()))
    {
        h->setFixedHeight(headerHeight);
        updateStyle();
    }
    if (h != nullptr && h->font() != m_headerFont.qfont())
        setHeaderFont(m_headerFont);
}

void CGrid::setFont(const CFont& font)
{
    CWidgetControl::setFont(font);
    if (m_fixedRowHeight <= 0)
        setDefaultRowHeightFromFont();
}

void CGrid::setDefaultRowHeightFromFont()
{
    if (!isWindow())
        return;
    const CFont& f = font();
    setRowHeight(static_cast<int>(fontPixels(f) + 0.5 * f.pointSize()));
}

void CGrid::destroyWindow()
{
    CWidgetControl::destroyWindow();
    delete m_model;
    m_model = nullptr;
}

CStringUtf8 CGrid::makeStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::makeStyleSheet();
    if (m_hasBkgndColor)
        sheet += CStringUtf8("background-color: %1; }").arg(utils::cssColor(m_bkgndColor, true));
    return sheet;
}

void CGrid::setHeaderFont(const CFont& font)
{
    m_headerFont = font;
    if (m_headerWindow.isWindow())
        m_headerWindow.setFont(m_headerFont);
    if (isWindow())
        updateStyle();
}

void CGrid::setHeaderVisible(bool visible)
{
    QHeaderView* h = view()->horizontalHeader();
    if (h->isHidden() == !visible)
        return;
    if (visible)
    {
        h->show();
        h->setSectionResizeMode(QHeaderView::Interactive);
    }
    else
    {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->hide();
    }
    updateStyle();
}

void CGrid::setHeaderHeight(int height)
{
    m_fixedHeaderHeight = height;
    applyHeaderHeight(height);
}

void CGrid::applyHeaderHeight(int height)
{
    // Before create the height is only stored.
    if (height <= 0 || height < fontPixels(font()) || !isWindow())
        return;
    view()->horizontalHeader()->setFixedHeight(height);
    updateStyle();
}

int CGrid::getHeaderHeight() const
{
    return view()->horizontalHeader()->height();
}

CStringUtf8 CGrid::headerStyleSheet() const
{
    const CStringUtf8 name = fromQString(view()->horizontalHeader()->objectName());
    CStringUtf8 background;
    if (!m_headerBkgndImage.isNull())
    {
        const QImage image = m_headerBkgndImage.pixmap().toImage();
        const QColor c = image.pixelColor(m_headerBkgndImage.width() / 2, m_headerBkgndImage.height() / 2);
        const uint32_t packed = static_cast<uint32_t>(c.alpha()) << 24 |
                                static_cast<uint32_t>(c.blue()) << 16 |
                                static_cast<uint32_t>(c.green()) << 8 | static_cast<uint32_t>(c.red());
        background = CStringUtf8("*#%1 { background: %2; }").arg(name, utils::htmlColor(packed, true));
    }
    return CStringUtf8("*#%1::section { border: default;padding-left: %2px;padding-right: %3px; }%4")
        .arg(name, m_headerTextPadding, m_headerTextPadding, background);
}

QString CGrid::headerSheetText() const
{
    return view()->horizontalHeader()->styleSheet();
}

void CGrid::setHeaderTextPadding(int padding)
{
    if (padding == m_headerTextPadding)
        return;
    m_headerTextPadding = padding;
    if (!isWindow())
        return;
    QHeaderView* h = view()->horizontalHeader();
    h->setStyleSheet(padding == -1 ? QString() : toQString(headerStyleSheet()));
    updateStyle();
    refresh();
}

void CGrid::setHeaderGradient(CGradient* gradient)
{
    m_headerGradient.reset(gradient);
}

bool CGrid::applyHeaderStyle()
{
    if (!m_headerGradient || m_headerGradient->isEmpty() || !isWindow())
        return false;
    QHeaderView* h = view()->horizontalHeader();
    const CStringUtf8 name = fromQString(h->objectName());
    CStringUtf8 sheet = CStringUtf8("*#%1::section { background-color: %2;border: none;%3")
                            .arg(name, m_headerGradient->styleSheet(),
                                 m_sectionSeparator ? "border-left: 1px solid #b9b9b9;" : "");
    if (m_headerTextPadding != -1)
        sheet += CStringUtf8("padding-left: %1px;padding-right: %2px;")
                     .arg(m_headerTextPadding, m_headerTextPadding);
    sheet.append(" }");
    h->setStyleSheet(toQString(sheet));
    updateStyle();
    return true;
}

void CGrid::setSortIndicatorShown(bool shown)
{
    view()->horizontalHeader()->setSortIndicatorShown(shown);
}

bool CGrid::isSortIndicatorShown() const
{
    return view()->horizontalHeader()->isSortIndicatorShown();
}

void CGrid::addColumn(const CStringUtf8& title, const CStringUtf8& id, int width, int align, int iconsAlign,
                      uint32_t textColor, bool bold)
{
    CGridColumn column;
    column.title = title;
    column.id = id;
    column.width = width;
    column.align = align;
    column.iconsAlign = iconsAlign;
    column.textColor = textColor;
    column.bold = bold;
    m_columns.push_back(column);
    if (m_model != nullptr)
        m_model->columnAdded(static_cast<int>(m_columns.size()) - 1);
    if (m_sortColumnId.isEmpty())
        m_sortColumnId = id;
    if (QtCustomTableView* v = view())
        v->setMouseTracking(m_eventProcessor != nullptr && m_eventProcessor->gridNeedsMouseTracking(this));
}

std::vector<CStringUtf8> CGrid::getColumnIds() const
{
    std::vector<CStringUtf8> ids;
    ids.reserve(m_columns.size());
    for (const CGridColumn& column : m_columns)
        ids.push_back(column.id);
    return ids;
}

int CGrid::getColumnIndex(const CStringUtf8& id) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        if (m_columns[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

void CGrid::setColumnTitle(const CStringUtf8& id, const CStringUtf8& title)
{
    const int index = getColumnIndex(id);
    if (index < 0)
        return;
    m_columns[static_cast<size_t>(index)].title = title;
    if (m_model != nullptr)
        m_model->columnChanged(index);
}

int CGrid::getColumnWidth(int index) const
{
    return view()->horizontalHeader()->sectionSize(index);
}

int CGrid::getColumnWidth(const CStringUtf8& id) const
{
    const int index = getColumnIndex(id);
    return index < 0 ? 0 : getColumnWidth(index);
}

void CGrid::setColumnWidth(int index, int width)
{
    QtCustomTableView* v = view();
    const QSignalBlocker blocker(v);
    v->horizontalHeader()->resizeSection(index, width);
}

void CGrid::setColumnWidth(const CStringUtf8& id, int width)
{
    const int index = getColumnIndex(id);
    if (index >= 0)
        setColumnWidth(index, width);
}

int CGrid::getColumnDefaultWidth(int index) const
{
    return m_columns.at(static_cast<size_t>(index)).width;
}

int CGrid::getColumnDefaultWidth(const CStringUtf8& id) const
{
    const int index = getColumnIndex(id);
    if (index < 0)
        throw std::out_of_range("grid column id");
    return getColumnDefaultWidth(index);
}

void CGrid::setColumnDefaultWidth(int index, int width)
{
    if (index >= 0 && static_cast<size_t>(index) < m_columns.size())
        m_columns[static_cast<size_t>(index)].width = width;
}

void CGrid::setColumnDefaultWidth(const CStringUtf8& id, int width)
{
    setColumnDefaultWidth(getColumnIndex(id), width);
}

int CGrid::getColumnAlignment(const CStringUtf8& id) const
{
    const int index = getColumnIndex(id);
    return index < 0 ? 2 : m_columns[static_cast<size_t>(index)].align;
}

uint32_t CGrid::getColumnTextColor(const CStringUtf8& id) const
{
    const int index = getColumnIndex(id);
    return index < 0 ? font().color() : m_columns[static_cast<size_t>(index)].textColor;
}

void CGrid::setColumnBackgroundImage(int column, std::shared_ptr<CImage> image)
{
    m_columnImages[column] = std::move(image);
}

std::shared_ptr<CImage> CGrid::columnBackgroundImage(int column) const
{
    const auto it = m_columnImages.find(column);
    return it == m_columnImages.end() ? nullptr : it->second;
}

int CGrid::getRowCount() const
{
    return m_eventProcessor == nullptr ? 0 : m_eventProcessor->gridRowCount(const_cast<CGrid*>(this));
}

int CGrid::getSelectedRow() const
{
    QtCustomTableView* v = view();
    if (v == nullptr || v->selectionModel() == nullptr)
        return -1;
    // The selection's own ranges: the rows may already have gone from the
    // sink (a refill is about to clamp them), which a row query would hide.
    const QItemSelection selection = v->selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.first().top();
}

void CGrid::setSelectedRow(int row)
{
    if (row == getSelectedRow())
        return;
    QtCustomTableView* v = view();
    QItemSelectionModel* selection = v->selectionModel();
    if (selection == nullptr)
        return;
    const QSignalBlocker viewBlocker(v);
    const QSignalBlocker selectionBlocker(selection);
    if (row < 0)
        selection->clearSelection();
    else
        selection->select(m_model->index(row, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    v->viewport()->update();
}

void CGrid::setSorting(const CStringUtf8& id, bool ascending)
{
    m_sortColumnId = id;
    m_sortAscending = ascending;
    clearSelection();
    sortRows();
}

void CGrid::sortRows()
{
    QtCustomTableView* v = view();
    if (v == nullptr || m_model == nullptr)
        return;
    QHeaderView* h = v->horizontalHeader();
    if (!m_sortColumnId.isEmpty() && m_eventProcessor != nullptr && m_eventProcessor->gridIsSortable(this) &&
        h != nullptr)
    {
        if (h->isSortIndicatorShown())
        {
            m_model->sort(h->sortIndicatorSection(), h->sortIndicatorOrder());
            return;
        }
        const int index = getColumnIndex(m_sortColumnId);
        if (index < 0)
            return;
        const Qt::SortOrder order = m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
        const bool moves = h->sortIndicatorSection() != index || h->sortIndicatorOrder() != order;
        h->setSortIndicatorShown(true);
        // A moved indicator reaches the view, which sorts; one already in
        // place would not, and the rows must still be sorted and shown.
        h->setSortIndicator(index, order);
        if (!moves)
            m_model->sort(index, order);
        return;
    }
    m_model->refresh();
    if (h != nullptr)
        h->setSortIndicatorShown(false);
}

void CGrid::sortIndicatorChanged(int section, bool ascending)
{
    QHeaderView* h = view()->horizontalHeader();
    if (section >= 0 && static_cast<size_t>(section) < m_columns.size() &&
        !m_columns[static_cast<size_t>(section)].title.isEmpty())
    {
        m_sortColumnId = m_columns[static_cast<size_t>(section)].id;
        m_sortAscending = ascending;
        clearSelection();
        m_model->sort(section, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        return;
    }
    const int index = getColumnIndex(m_sortColumnId);
    if (index < 0)
        return;
    const QSignalBlocker blocker(h);
    h->setSortIndicator(index, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    h->viewport()->update();
}

void CGrid::scrollToRow(int row)
{
    QtCustomTableView* v = view();
    const QSignalBlocker blocker(v);
    v->scrollTo(m_model->index(row, 0), QAbstractItemView::EnsureVisible);
}

int CGrid::getRowHeight() const
{
    return view()->verticalHeader()->defaultSectionSize();
}

void CGrid::setRowHeight(int height)
{
    view()->verticalHeader()->setDefaultSectionSize(height);
}

void CGrid::setFixedRowHeight(int height)
{
    m_fixedRowHeight = height;
    if (height > 0)
        setRowHeight(height);
}

CPosition CGrid::getCellRect(int row, const CStringUtf8& id)
{
    QtCustomTableView* v = view();
    QHeaderView* h = v->horizontalHeader();
    CPosition rect = getClientRect();
    rect.x = 0;
    rect.y = 0;
    int x = 0;
    bool found = false;
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        if (m_columns[i].id == id)
        {
            rect.width = h->sectionSize(static_cast<int>(i));
            found = true;
            break;
        }
        x += h->sectionSize(static_cast<int>(i));
    }
    rect.x = x;
    (void)found;
    if (!h->isHidden())
        rect.y += h->height();
    const int defaultHeight = getRowHeight();
    if (m_eventProcessor != nullptr && m_eventProcessor->gridHasCustomRowHeights(this))
    {
        auto heightOf = [&](int i)
        {
            const int answer = m_eventProcessor->gridRowHeight(this, i, defaultHeight);
            return answer < 0 ? defaultHeight : answer;
        };
        for (int i = 0; i < row; ++i)
            rect.y += heightOf(i);
        rect.height = heightOf(row);
    }
    else
    {
        rect.y += defaultHeight * row - 1;
        rect.height = defaultHeight;
    }
    if (m_eventProcessor != nullptr)
    {
        const int column = getColumnIndex(id);
        const CFont cellFont = m_eventProcessor->gridRowColFont(this, row, column, font());
        rect.width = textExtent(m_eventProcessor->gridRowColData(this, row, id), rect.width, &cellFont).width;
    }
    const CPosition frame = getFrameRect();
    rect.x += frame.x;
    rect.y += frame.y;
    return rect;
}

void CGrid::setCellTextPadding(int padding)
{
    if (padding == m_cellTextPadding)
        return;
    m_cellTextPadding = padding;
    if (isWindow())
        refresh();
}

void CGrid::setSpaceBetweenIcons(int space)
{
    if (space == m_spaceBetweenIcons)
        return;
    m_spaceBetweenIcons = space;
    if (isWindow())
        refresh();
}

void CGrid::setRowSelectionColor(uint32_t color)
{
    m_rowSelectionColor = color;
    if (isWindow())
        refresh();
}

void CGrid::setRowSelectionTextColor(uint32_t color)
{
    m_rowSelectionTextColor = color;
    if (isWindow())
        refresh();
}

void CGrid::setRowBorderLineColor(uint32_t color)
{
    m_rowBorderLineColor = color;
    if (isWindow())
        refresh();
}

CGridIcon CGrid::findIcon(const CStringUtf8& name) const
{
    for (const CGridIcon& icon : m_icons)
    {
        if (icon.name == name)
            return icon;
    }
    return CGridIcon();
}

} // namespace Zavez::scl
