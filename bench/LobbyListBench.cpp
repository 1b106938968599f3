// The lobby's tables list with 1,000, 5,000 and 10,000 tables, ours against
// plain Qt over the same rows and cell texts:
// - ours: the list container (Clear, Add with each row's label style,
//   ApplyFilter with the "Tables" filter, Sort with the presentation order)
//   and an offscreen CGrid whose sink reads the container through the
//   presentation managers;
// - reference: a QAbstractTableModel holding the rows with their sort keys
//   and style, behind a QSortFilterProxyModel whose filterAcceptsRow is the
//   same filter's match and whose lessThan compares the same keys, in a
//   QTableView of the same size, columns and row height.
// Measured: filter + sort by "stakes", "players", "game-pot" and "sub-type"
// both ways (targets at 10,000: at most the proxy's time, and 30 ms); a
// refill up to the first frame (Clear, Add, filter, sort, refill, one paint;
// target at most 1.25x the reference's reset, filter, sort and paint); one
// paint of the 40 x 12 visible cells, reported per cell.
// A tournaments leg: 3,000 tournaments filtered with the "Tournaments"
// filter and sorted by "start" (main-lobby order and by running, then
// registering), "buy-in" and "prize", both ways: the list container with the
// presentation order against the same proxy reference (the same keys,
// compared per pair). Target: at most the proxy's time.
#include "TablesListGridSink.h"
#include "support/BenchSupport.h"
#include "support/LobbyTables.h"

#include "cdm/Currencies.h"
#include "cdm/CurrencySource.h"
#include "config/MiniConfig.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinLS.h"
#include "hol/base/xml/XmlElem.h"
#include "scl/base/Font.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/QtGridView.h"
#include "scl/ui/widgets/WidgetWindow.h"
#include "utils/LobbyModelParts.h"
#include "utils/TTContainer.h"
#include "utils/TTFilterTables.h"
#include "utils/TTFilterTournaments.h"
#include "utils/TablesListPresentation.h"
#include "utils/TournamentsListPresentation.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::CTableInfo;
using namespace Zavez::scl;
using Zavez::utils::LabelStyle;
using Zavez::utils::TablesListPresentationManager;
using Zavez::utils::TablesListSortParams;

constexpr int kVisibleRows = 40;
constexpr int kColumnWidth = 100;
const char* const kColumns[] = {"name",  "stakes",  "game-pot", "players", "pot",      "speed",
                                "money", "waiting", "avg-pot",  "hhr",     "sub-type", "min_cash"};
constexpr int kColumnCount = 12;
const char* const kSortColumns[] = {"stakes", "players", "game-pot", "sub-type"};

// ---- the room: currencies, configuration, strings, filter ----

class CBenchStrings final : public Zavez::gui::CSkinLS
{
public:
    Zavez::gui::CNLSDictionary& skinDictionary() const override { return m_skin; }

private:
    mutable Zavez::gui::CNLSDictionary m_skin;
};

Zavez::CCurrencyInfo benchCurrency(uint32_t id, int mt, const char* format)
{
    Zavez::CCurrencyInfo info;
    info.id = id;
    info.mt = mt;
    info.flags = 1u << Zavez::CCurrencyInfo::ActiveFlag;
    info.format = CStringUtf8(format);
    info.prec = 2;
    info.precShow = 2;
    info.digitGroupSep = CStringUtf8(",");
    info.digitGroupType = 'A';
    return info;
}

struct SRoom
{
    QTemporaryDir settingsDir;
    Zavez::cdm::CCurrencies currencies;
    Zavez::cdm::CCurrencyExchangeRates rates;
    Zavez::CMiniConfig config;
    Zavez::utils::SLobbyModelParts parts;
    CBenchStrings strings;
    Zavez::utils::TTFilterTables* filter = nullptr;
};

SRoom& room()
{
    static SRoom s_room;
    return s_room;
}

void prepareRoom()
{
    SRoom& r = room();
    Zavez::registerValueTextConverters();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, r.settingsDir.path());
    r.currencies.updateCurrency(benchCurrency(1, 'R', "$%1"));
    r.currencies.updateCurrency(benchCurrency(2, 'P', "%1 chips"));
    Zavez::currencyInfoSourceHolder().setSource(std::make_shared<Zavez::cdm::CCClientDataModelCurrencySource>(
        r.currencies, r.rates, [] { return true; }));
    QFile file(QStringLiteral(ZAVEZ_SOURCE_DIR "/tests/data/config/mini-config.xml"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    TiXmlDocument document;
    hol::base::xml::parseDocument(document, CStringUtf8(file.readAll().constData()));
    r.config.load(hol::base::xml::CXmlElem(document.RootElement()));
    r.parts.currencies = &r.currencies;
    r.parts.config = &r.config;
    Zavez::utils::setLobbyModelParts(&r.parts);
    std::vector<CStringUtf8> lines = {
        "common-string.none-value:=-",
        "common-string.table-stakes-fmt:=%1/%2",
        "common-string.table-stakes-chinese-fmt-ext:=%1 a point",
        "common-string.table-stakes-ante-only-fmt:=Ante %1",
        "common-string.table-players-fmt:=%1/%2",
        "common-string.waiting-players:=%1 waiting",
        "gt-mixed.potType:=Mixed",
        "common-string.table-game-pot.gt.holdem.pt.unlimited:=NL Hold'em",
        "common-string.table-game-pot.gt.omaha.pt.pot-limit:=PL Omaha",
        "common-string.table-sub-type-straddle:=Straddle",
        "common-string.table-sub-type-private:=Private",
    };
    {
        Zavez::gui::CNLSDictionary& skin = r.strings.skinDictionary();
        hol::base::system::CMutexLocker lock(skin.mutex());
        skin.bundle().loadFromLines(lines);
    }
    // The lobby's "Tables" list with advanced criteria (hide full tables,
    // no play money), one minimum-buy-in class and a search text.
    r.filter = Zavez::utils::TTFilter::tables();
    r.filter->m_useAdvancedOptions = true;
    r.filter->m_hideFull = true;
    r.filter->m_hidePlayMoney = 0;
    r.filter->addMinBuyInType(Zavez::utils::mbtLowest);
    r.filter->addMinBuyInType(Zavez::utils::mbtLow);
    r.filter->addMinBuyInType(Zavez::utils::mbtHigh);
    r.filter->m_searchText = CStringUtf8("table number");
}

const std::vector<CTableInfo>& rowsOf(int count)
{
    static std::map<int, std::vector<CTableInfo>> s_rows;
    auto found = s_rows.find(count);
    if (found == s_rows.end())
        found = s_rows.emplace(count, Zavez::bench::lobbyTablesWide(static_cast<uint32_t>(count))).first;
    return found->second;
}

CStringUtf8 cellText(const CTableInfo& table, const CStringUtf8& column)
{
    return TablesListPresentationManager(&table, &column, &room().strings);
}

CFont benchFont()
{
    CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(9);
    font.setColor(0xff000000u);
    return font;
}

// ---- ours: the lobby grid's sink over the list container ----

int viewHeight(int rowHeight, int headerHeight)
{
    return headerHeight + kVisibleRows * rowHeight + 2;
}

struct SOurs
{
    SOurs()
    {
        widget.resize(kColumnCount * kColumnWidth + 4, 600);
        window = std::make_unique<CWidgetWindow>(&widget, false);
        grid.evenRowColor() = 0xfff4f4f4u;
        grid.hasEvenRowColor() = true;
        grid.create(window.get(), CPosition(0, 0, kColumnCount * kColumnWidth + 4, 600), benchFont(),
                    benchFont(), 0, 1);
        for (const char* column : kColumns)
            grid.addColumn(column, column, kColumnWidth, 0, 0, 0xff000000u, false);
        const int height = viewHeight(grid.getRowHeight(), grid.getHeaderHeight());
        widget.resize(kColumnCount * kColumnWidth + 4, height);
        grid.setPosition(CPosition(0, 0, kColumnCount * kColumnWidth + 4, height));
        grid.setSorting("stakes", true);
        widget.show();
        QApplication::processEvents();
    }
    ~SOurs() { grid.destroyWindow(); }

    void fill(const std::vector<CTableInfo>& rows)
    {
        sink.list.Clear();
        for (const CTableInfo& row : rows)
            sink.list.Add(row, LabelStyle(row.style));
    }

    QWidget widget;
    std::unique_ptr<CWidgetWindow> window;
    zavez::test::CTablesListGridSink sink{room().strings};
    CGrid grid{&sink};
};

// ---- reference ----

struct SRefRow
{
    CTableInfo table;
    LabelStyle style;
    int64_t smallBlind; // display amount
    QString name;
    QString gamePot;
    QString gameText;
    QString potText;
    QString subType;
};

class CRefModel : public QAbstractTableModel
{
public:
    void reset(const std::vector<CTableInfo>& tables)
    {
        beginResetModel();
        rows.clear();
        rows.reserve(tables.size());
        static const CStringUtf8 gamePot("game-pot");
        static const CStringUtf8 subType("sub-type");
        for (const CTableInfo& table : tables)
        {
            Zavez::CCurrencyInfo info;
            rows.push_back({table, LabelStyle(table.style),
                            Zavez::utils::ZavezFormatter::toDisplayCurrency(table.smallBlind, table.MT, info),
                            toQString(table.name), toQString(cellText(table, gamePot)),
                            toQString(Zavez::gameTypeConverter.getItem(table.GT).text),
                            toQString(Zavez::potTypeConverter.getItem(table.PType).text),
                            toQString(cellText(table, subType))});
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& = QModelIndex()) const override { return static_cast<int>(rows.size()); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return kColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        ++cells;
        const CStringUtf8 column(kColumns[index.column()]);
        return toQString(cellText(rows[static_cast<size_t>(index.row())].table, column));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QString::fromLatin1(kColumns[section]);
        return QVariant();
    }

    std::vector<SRefRow> rows;
    mutable long cells = 0;
};

// The same filter and the same keys, the Qt way: compared per pair.
class CRefProxy : public QSortFilterProxyModel
{
public:
    explicit CRefProxy(CRefModel& model) : m_model(model) { setSourceModel(&model); }

    void setSortKind(int kind) { m_kind = kind; }
    long lessThanCalls = 0;
    long filterCalls = 0;

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        ++const_cast<CRefProxy*>(this)->filterCalls;
        const SRefRow& r = m_model.rows[static_cast<size_t>(row)];
        return room().filter->matchTable(r.table, r.style);
    }

    // Qt sorts descending by asking lessThan(right, left): parts whose
    // direction is fixed turn round with it.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        ++const_cast<CRefProxy*>(this)->lessThanCalls;
        const SRefRow& a = m_model.rows[static_cast<size_t>(left.row())];
        const SRefRow& b = m_model.rows[static_cast<size_t>(right.row())];
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        const auto fixedMoreFirst = [ascending](auto x, auto y) { return ascending ? x > y : x < y; };
        switch (m_kind)
        {
        case 0: // stakes
            if (a.smallBlind != b.smallBlind)
                return a.smallBlind < b.smallBlind;
            if (a.table.plrs != b.table.plrs)
                return fixedMoreFirst(a.table.plrs, b.table.plrs);
            if (a.table.seats != b.table.seats)
                return fixedMoreFirst(a.table.seats, b.table.seats);
            break;
        case 1: // players
        {
            if (a.table.plrs != b.table.plrs)
                return a.table.plrs < b.table.plrs;
            const auto seats = [](const SRefRow& r)
            { return (r.table.flags & CTableInfo::kFastFold) != 0 ? 0ull : r.table.seats; };
            if (a.table.plrs == 0)
            {
                // Higher stakes first in either direction's own sense.
                if (a.smallBlind != b.smallBlind)
                    return a.smallBlind > b.smallBlind;
                if (seats(a) != seats(b))
                    return seats(a) < seats(b);
            }
            else
            {
                if (seats(a) != seats(b))
                    return seats(a) < seats(b);
                if (a.smallBlind != b.smallBlind)
                    return a.smallBlind > b.smallBlind;
            }
            break;
        }
        case 2: // game-pot
        {
            const int game = QString::compare(a.gameText, b.gameText);
            if (game != 0)
                return game < 0;
            const int pot = QString::compare(a.potText, b.potText);
            if (pot != 0)
                return pot < 0;
            const int text = QString::compare(a.gamePot, b.gamePot);
            if (text != 0)
                return text < 0;
            break;
        }
        default: // sub-type
        {
            const int text = QString::compare(a.subType, b.subType);
            if (text != 0)
                return text < 0;
            break;
        }
        }
        const int names = QString::compare(a.name, b.name);
        if (names != 0)
            return names < 0;
        return a.table.tableId < b.table.tableId;
    }

private:
    CRefModel& m_model;
    int m_kind = 0;
};

struct SReference
{
    explicit SReference(int rowHeight, int headerHeight) : proxy(model)
    {
        proxy.setDynamicSortFilter(false);
        view.setModel(&proxy);
        view.resize(kColumnCount * kColumnWidth + 4, viewHeight(rowHeight, headerHeight));
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The style's minimum would make the rows taller than the grid's.
        view.verticalHeader()->setMinimumSectionSize(rowHeight);
        view.verticalHeader()->setDefaultSectionSize(rowHeight);
        view.verticalHeader()->hide();
        view.setShowGrid(false);
        view.setWordWrap(false);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        for (int i = 0; i < kColumnCount; ++i)
            view.horizontalHeader()->resizeSection(i, kColumnWidth);
        view.show();
        QApplication::processEvents();
    }

    // One filter pass and one sort, as ApplyFilter and Sort do.
    void filterAndSort(int kind, bool ascending)
    {
        room().filter->prepare();
        proxy.setSortKind(kind);
        proxy.invalidate();
        proxy.sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        benchmark::DoNotOptimize(proxy.rowCount());
    }

    CRefModel model;
    CRefProxy proxy;
    QTableView view;
};

int g_rowHeight = 0;
int g_headerHeight = 0;

void measureGrid()
{
    SOurs side;
    g_rowHeight = side.grid.getRowHeight();
    g_headerHeight = side.grid.getHeaderHeight();
}

// ---- benchmarks ----

// range(0): rows; range(1): sort column index * 2 + (descending ? 1 : 0).
void BM_FilterSort_Ours(benchmark::State& state)
{
    SOurs side;
    side.fill(rowsOf(static_cast<int>(state.range(0))));
    const CStringUtf8 column(kSortColumns[state.range(1) / 2]);
    const bool ascending = state.range(1) % 2 == 0;
    for (auto _ : state)
    {
        side.sink.list.ApplyFilter(room().filter);
        Zavez::utils::sortTablesList(side.sink.list, TablesListSortParams(column, ascending, room().strings));
        benchmark::DoNotOptimize(side.sink.list.m_vOrder.data());
    }
    state.counters["shown"] = static_cast<double>(side.sink.list.m_vOrder.size());
}

void BM_FilterSort_Proxy(benchmark::State& state)
{
    SReference side(g_rowHeight, g_headerHeight);
    side.model.reset(rowsOf(static_cast<int>(state.range(0))));
    const int kind = static_cast<int>(state.range(1) / 2);
    const bool ascending = state.range(1) % 2 == 0;
    for (auto _ : state)
        side.filterAndSort(kind, ascending);
    state.counters["shown"] = side.proxy.rowCount();
}

void BM_Refill_Ours(benchmark::State& state)
{
    SOurs side;
    const std::vector<CTableInfo>& rows = rowsOf(static_cast<int>(state.range(0)));
    QWidget* viewport = side.grid.view()->viewport();
    for (auto _ : state)
    {
        side.fill(rows);
        side.sink.list.ApplyFilter(room().filter);
        side.grid.sortRows(); // the sink sorts by the grid's column
        viewport->repaint();
    }
}

void BM_Refill_Reference(benchmark::State& state)
{
    SReference side(g_rowHeight, g_headerHeight);
    const std::vector<CTableInfo>& rows = rowsOf(static_cast<int>(state.range(0)));
    QWidget* viewport = side.view.viewport();
    for (auto _ : state)
    {
        side.model.reset(rows);
        side.filterAndSort(0, true);
        viewport->repaint();
    }
}

void BM_Paint_Ours(benchmark::State& state)
{
    SOurs side;
    side.fill(rowsOf(static_cast<int>(state.range(0))));
    side.sink.list.ApplyFilter(room().filter);
    side.grid.sortRows();
    QWidget* viewport = side.grid.view()->viewport();
    viewport->repaint();
    side.sink.cells = 0;
    for (auto _ : state)
        viewport->repaint();
    state.counters["cells"] = static_cast<double>(side.sink.cells) / static_cast<double>(state.iterations());
}

void BM_Paint_Reference(benchmark::State& state)
{
    SReference side(g_rowHeight, g_headerHeight);
    side.model.reset(rowsOf(static_cast<int>(state.range(0))));
    side.filterAndSort(0, true);
    QWidget* viewport = side.view.viewport();
    viewport->repaint();
    side.model.cells = 0;
    for (auto _ : state)
        viewport->repaint();
    state.counters["cells"] = static_cast<double>(side.model.cells) / static_cast<double>(state.iterations());
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int rows : {1000, 5000, 10000})
        b->Arg(rows);
}

void sizesAndSorts(benchmark::internal::Benchmark* b)
{
    for (int rows : {1000, 5000, 10000})
        for (int sort = 0; sort < 8; ++sort)
            b->Args({rows, sort});
}

BENCHMARK(BM_FilterSort_Ours)->Apply(sizesAndSorts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterSort_Proxy)->Apply(sizesAndSorts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refill_Ours)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refill_Reference)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint_Ours)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_Reference)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Both sides show the same rows in the same order: the first visible ids of
// every sort, and what one pass of the reference costs in calls.
void checkSameOrder()
{
    const std::vector<CTableInfo>& rows = rowsOf(10000);
    SOurs ours;
    ours.fill(rows);
    SReference reference(g_rowHeight, g_headerHeight);
    reference.model.reset(rows);
    int differing = 0;
    for (int sort = 0; sort < 8; ++sort)
    {
        const bool ascending = sort % 2 == 0;
        ours.sink.list.ApplyFilter(room().filter);
        Zavez::utils::sortTablesList(ours.sink.list, TablesListSortParams(CStringUtf8(kSortColumns[sort / 2]),
                                                                          ascending, room().strings));
        reference.proxy.lessThanCalls = 0;
        reference.proxy.filterCalls = 0;
        reference.filterAndSort(sort / 2, ascending);
        const size_t shown = ours.sink.list.m_vOrder.size();
        int wrong = shown == static_cast<size_t>(reference.proxy.rowCount()) ? 0 : 1;
        for (size_t i = 0; i < shown && wrong == 0; ++i)
        {
            const QModelIndex source =
                reference.proxy.mapToSource(reference.proxy.index(static_cast<int>(i), 0));
            if (reference.model.rows[static_cast<size_t>(source.row())].table.tableId !=
                ours.sink.list.FltAt(i).tableId)
                wrong = 1;
        }
        differing += wrong;
        std::printf("%-9s %-4s shown %zu of %zu; reference pass: %ld filter calls, %ld comparisons%s\n",
                    kSortColumns[sort / 2], ascending ? "up" : "down", shown, rows.size(),
                    reference.proxy.filterCalls, reference.proxy.lessThanCalls,
                    wrong ? "  ** orders differ **" : "");
    }
    if (differing != 0)
        std::printf("** %d sorts differ between the two sides **\n", differing);
}


// ---- tournaments leg ----

using Zavez::CTournamentInfo;
using Zavez::CTournamentInfoEx;
using Zavez::utils::TournamentsListSortParams;

constexpr int kTournaments = 3000;
const char* const kTournamentSorts[] = {"start", "start (running first)", "buy-in", "prize"};

// Scheduled, sit-and-go and manual tournaments in every state, buy-ins with
// and without fees and knockouts in two money types, entries and starts
// spread over a day.
const std::vector<CTournamentInfoEx>& tournamentRows()
{
    static const std::vector<CTournamentInfoEx> s_rows = []
    {
        static const int kTypes[] = {'S', 'S', 'S', 'G', 'G', 'M'};
        static const int kStates[] = {'A', 'G', 'G', 'S', 'R', 'R', 'C', 'D'};
        static const long long kBuyIns[] = {0, 100, 550, 1000, 2500, 10000, 21500};
        std::vector<CTournamentInfoEx> rows(kTournaments);
        for (uint32_t i = 0; i < rows.size(); ++i)
        {
            CTournamentInfoEx& t = rows[i];
            const uint32_t mix = (i + 1) * 2654435761u;
            t.id = i + 1;
            t.name = ("Tournament number " + std::to_string(mix % 997)).c_str();
            t.TT = kTypes[mix % 6];
            t.state = kStates[(mix >> 4) % 8];
            t.MT = (mix >> 8) % 3 == 0 ? 'P' : 'R';
            t.feeMoneyType = t.MT;
            t.bnty_MoneyType = t.MT;
            t.buyIn = kBuyIns[(mix >> 10) % 7];
            t.entryFee = t.buyIn / 10;
            t.bnty_useKnockout = (mix >> 13) % 4 == 0;
            t.bnty_knockoutValue = t.bnty_useKnockout ? t.buyIn / 2 : 0;
            t.numEntries = (mix >> 15) % 200;
            t.maxPl = t.TT == 'G' ? 6 + (mix >> 17) % 4 : 1000;
            t.guaranteedPrizePool = (mix >> 19) % 5 == 0 ? 100000 : 0;
            const uint32_t minutes = (mix >> 20) % 1440;
            char start[32];
            std::snprintf(start, sizeof(start), "2026-06-%02u %02u:%02u:00", 1 + minutes / 720,
                          (minutes / 60) % 12 + 6, minutes % 60);
            t.start = t.TT == 'G' ? CStringUtf8() : CStringUtf8(start);
            if ((mix >> 23) % 3 == 0)
                t.flags |= CTournamentInfo::kLateRegistration;
        }
        return rows;
    }();
    return s_rows;
}

Zavez::utils::TTFilterTournaments* tournamentsFilter()
{
    static Zavez::utils::TTFilterTournaments* s_filter = []
    {
        Zavez::utils::TTFilterTournaments* filter = Zavez::utils::TTFilter::tournaments();
        filter->m_useAdvancedOptions = true;
        filter->m_searchText = CStringUtf8("tournament");
        return filter;
    }();
    return s_filter;
}

TournamentsListSortParams tournamentSortParams(int kind, bool ascending)
{
    static const CStringUtf8 kColumnIds[] = {"start", "start", "buy-in", "prize"};
    return TournamentsListSortParams(kColumnIds[kind], ascending, room().strings, kind == 1);
}

void fillTournaments(Zavez::utils::TTContainer<CTournamentInfoEx>& list)
{
    list.Clear();
    for (const CTournamentInfoEx& t : tournamentRows())
        list.Add(t, LabelStyle(t.style));
}

// A row of the reference with the keys of the four sorts made at reset.
struct SRefTournament
{
    CTournamentInfoEx t;
    LabelStyle style;
    int finished;  // 0, then completed 1, then cancelled 2, in both directions
    int typeRank;  // scheduled, sit-and-go, manual, others
    unsigned entries; // sit-and-gos in play; more first ascending
    int stateRank; // running, registering, others
    QString start;
    QString name;
    int64_t buyIn;   // display amounts
    int64_t prize;
};

class CRefTournaments : public QAbstractTableModel
{
public:
    void reset(const std::vector<CTournamentInfoEx>& list)
    {
        beginResetModel();
        rows.clear();
        rows.reserve(list.size());
        const QString none = toQString(room().strings.getString(CStringUtf8("common-string.none-value")));
        for (const CTournamentInfoEx& t : list)
        {
            Zavez::CCurrencyInfo info;
            const auto display = [&info](int64_t amount, int moneyType)
            { return Zavez::utils::ZavezFormatter::toDisplayCurrency(amount, moneyType, info); };
            const bool finished = t.state == 'C' || t.state == 'D';
            rows.push_back({t, LabelStyle(t.style), t.state == 'D' ? 1 : (t.state == 'C' ? 2 : 0),
                            t.TT == 'S' ? 0 : (t.TT == 'G' ? 1 : (t.TT == 'M' ? 2 : 3)),
                            t.TT == 'G' && !finished ? t.numEntries : 0u,
                            t.state == 'R' ? 0 : (t.state == 'A' || t.state == 'G' ? 1 : 2),
                            t.TT == 'G' ? QString() : (t.state == 'C' ? none : toQString(t.start)),
                            toQString(t.name),
                            display(t.buyIn, t.MT) + display(t.entryFee, t.feeMoneyType) +
                                display(t.bnty_knockoutValue, t.bnty_MoneyType),
                            display(t.calculatePrizePool(), t.MT)});
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& = QModelIndex()) const override { return static_cast<int>(rows.size()); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }

    std::vector<SRefTournament> rows;
};

class CRefTournamentsProxy : public QSortFilterProxyModel
{
public:
    explicit CRefTournamentsProxy(CRefTournaments& model) : m_model(model) { setSourceModel(&model); }

    void setSortKind(int kind) { m_kind = kind; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        const SRefTournament& r = m_model.rows[static_cast<size_t>(row)];
        return tournamentsFilter()->matchTournament(r.t, r.style);
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const SRefTournament& a = m_model.rows[static_cast<size_t>(left.row())];
        const SRefTournament& b = m_model.rows[static_cast<size_t>(right.row())];
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        // Qt asks lessThan(right, left) when descending: fixed parts turn.
        if (a.finished != b.finished)
            return ascending ? a.finished < b.finished : a.finished > b.finished;
        switch (m_kind)
        {
        case 0:
            if (a.typeRank != b.typeRank)
                return a.typeRank < b.typeRank;
            if (a.entries != b.entries)
                return a.entries > b.entries;
            break;
        case 1:
            if (a.stateRank != b.stateRank)
                return a.stateRank < b.stateRank;
            break;
        case 2:
            if (a.t.MT != b.t.MT)
                return a.t.MT < b.t.MT;
            if (a.buyIn != b.buyIn)
                return a.buyIn < b.buyIn;
            break;
        default:
            if (a.prize != b.prize)
                return a.prize < b.prize;
            break;
        }
        if (m_kind < 2)
        {
            const int start = QString::compare(a.start, b.start);
            if (start != 0)
                return start < 0;
        }
        const int names = QString::compare(a.name, b.name);
        if (names != 0)
            return names < 0;
        return a.t.id < b.t.id;
    }

private:
    CRefTournaments& m_model;
    int m_kind = 0;
};

struct STournamentsReference
{
    STournamentsReference() : proxy(model) { proxy.setDynamicSortFilter(false); }

    void filterAndSort(int kind, bool ascending)
    {
        tournamentsFilter()->prepare();
        proxy.setSortKind(kind);
        proxy.invalidate();
        proxy.sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        benchmark::DoNotOptimize(proxy.rowCount());
    }

    CRefTournaments model;
    CRefTournamentsProxy proxy;
};

// range(0): sort kind * 2 + (descending ? 1 : 0).
void BM_TournamentsFilterSort_Ours(benchmark::State& state)
{
    Zavez::utils::TTContainer<CTournamentInfoEx> list;
    fillTournaments(list);
    const int kind = static_cast<int>(state.range(0) / 2);
    const bool ascending = state.range(0) % 2 == 0;
    for (auto _ : state)
    {
        list.ApplyFilter(tournamentsFilter());
        Zavez::utils::sortTournamentsList(list, tournamentSortParams(kind, ascending));
        benchmark::DoNotOptimize(list.m_vOrder.data());
    }
    state.counters["shown"] = static_cast<double>(list.m_vOrder.size());
}

void BM_TournamentsFilterSort_Proxy(benchmark::State& state)
{
    STournamentsReference side;
    side.model.reset(tournamentRows());
    const int kind = static_cast<int>(state.range(0) / 2);
    const bool ascending = state.range(0) % 2 == 0;
    for (auto _ : state)
        side.filterAndSort(kind, ascending);
    state.counters["shown"] = side.proxy.rowCount();
}

BENCHMARK(BM_TournamentsFilterSort_Ours)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TournamentsFilterSort_Proxy)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Both sides show the same tournaments in the same order.
void checkSameTournamentOrder()
{
    Zavez::utils::TTContainer<CTournamentInfoEx> list;
    fillTournaments(list);
    STournamentsReference reference;
    reference.model.reset(tournamentRows());
    int differing = 0;
    for (int sort = 0; sort < 8; ++sort)
    {
        const bool ascending = sort % 2 == 0;
        list.ApplyFilter(tournamentsFilter());
        Zavez::utils::sortTournamentsList(list, tournamentSortParams(sort / 2, ascending));
        reference.filterAndSort(sort / 2, ascending);
        const size_t shown = list.m_vOrder.size();
        bool wrong = shown != static_cast<size_t>(reference.proxy.rowCount());
        for (size_t i = 0; i < shown && !wrong; ++i)
        {
            const QModelIndex source = reference.proxy.mapToSource(reference.proxy.index(static_cast<int>(i), 0));
            wrong = reference.model.rows[static_cast<size_t>(source.row())].t.id != list.FltAt(i).id;
        }
        differing += wrong ? 1 : 0;
        std::printf("tournaments by %-22s %-4s shown %zu of %d%s\n", kTournamentSorts[sort / 2],
                    ascending ? "up" : "down", shown, kTournaments, wrong ? "  ** orders differ **" : "");
    }
    if (differing != 0)
        std::printf("** %d tournament sorts differ between the two sides **\n", differing);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "lobby_list_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QCoreApplication::setOrganizationName("ZavezBench");
    QCoreApplication::setApplicationName("LobbyList");
    return bench::runComparison(
        argc, argv,
        []
        {
            prepareRoom();
            measureGrid();
        },
        [](const bench::CRatioReporter& r)
        {
            for (int rows : {1000, 5000, 10000})
            {
                for (int sort = 0; sort < 8; ++sort)
                {
                    const std::string args = "/" + std::to_string(rows) + "/" + std::to_string(sort);
                    const std::string label = std::to_string(rows) + " tables: filter + sort " +
                                              kSortColumns[sort / 2] + (sort % 2 ? " down" : " up") +
                                              (rows == 10000 ? " (limit >= 1.0)" : "");
                    r.printRatio(label.c_str(), "BM_FilterSort_Ours" + args, "BM_FilterSort_Proxy" + args);
                    const bench::CRatioReporter::STimes* ours = r.find("BM_FilterSort_Ours" + args);
                    if (rows == 10000 && ours != nullptr)
                        std::printf("    ours %.2f ms wall (limit 30 ms)%s\n", ours->wallSeconds * 1e3,
                                    ours->wallSeconds * 1e3 <= 30 ? "" : "  ** over **");
                }
                const std::string args = "/" + std::to_string(rows);
                const std::string label = std::to_string(rows) + " tables: refill to the first frame" +
                                          (rows == 10000 ? " (limit >= 0.8)" : "");
                r.printRatio(label.c_str(), "BM_Refill_Ours" + args, "BM_Refill_Reference" + args);
            }
            r.printRatio("one paint of the visible cells", "BM_Paint_Ours/10000", "BM_Paint_Reference/10000");
            for (const char* side : {"BM_Paint_Ours/10000", "BM_Paint_Reference/10000"})
            {
                const bench::CRatioReporter::STimes* times = r.find(side);
                if (times == nullptr)
                    continue;
                const auto cells = times->counters.find("cells");
                const double count = cells != times->counters.end() ? cells->second : 0;
                std::printf(
                    "    %-26s %.0f cells asked per paint (%d x %d visible): %.2f us per visible cell\n",
                    side, count, kVisibleRows, kColumnCount,
                    times->wallSeconds * 1e6 / (kVisibleRows * kColumnCount));
            }
            checkSameOrder();
            for (int sort = 0; sort < 8; ++sort)
            {
                const std::string args = "/" + std::to_string(sort);
                const std::string label = std::to_string(kTournaments) + " tournaments: filter + sort " +
                                          kTournamentSorts[sort / 2] + (sort % 2 ? " down" : " up") +
                                          " (limit >= 1.0)";
                r.printRatio(label.c_str(), "BM_TournamentsFilterSort_Ours" + args,
                             "BM_TournamentsFilterSort_Proxy" + args);
            }
            checkSameTournamentOrder();
        });
}
