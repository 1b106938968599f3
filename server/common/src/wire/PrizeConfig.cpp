#include "wire/PrizeConfig.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "PrizeInternal.h"
#include "hol/base/Exception.h"
#include "serializer/Serializer.h"
#include "wire/RecordFields.h"
#include "wire/RecordText.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{

namespace
{

using hol::base::CStringUtf8;
using Range = CPrizeConfig::Range;
using PrizeTable = CPrizeConfig::PrizeTable;

constexpr uint32_t kOpen = CPrizeConfig::kOpen;

// A range on the wire: from, then to, each as u32.
struct CRangeForm
{
    static constexpr size_t kMinWireSize = 8;
    static void write(COutStream& stream, const Range& range)
    {
        CSerializer<unsigned int>::write(stream, range.from);
        CSerializer<unsigned int>::write(stream, range.to);
    }
    static void read(CInStream& stream, Range& range)
    {
        wire::U32Form::read(stream, range.from);
        wire::U32Form::read(stream, range.to);
    }
    static uint64_t size(const Range&, uint32_t) { return 8; }
};

using CSharesRowForm = wire::CVectorForm<wire::U32Form, wire::F64Form>;

// The four lists of one table, in wire order; every count is a u32.
template <class Table, class Sink> void walkTable(Table& table, Sink& sink)
{
    sink(table.tournamentTypes, wire::vectorOf<wire::U32Form, wire::U32Form>);
    sink(table.placeRanges, wire::vectorOf<wire::U32Form, CRangeForm>);
    sink(table.sizeRanges, wire::vectorOf<wire::U32Form, CRangeForm>);
    sink(table.shares, wire::vectorOf<wire::U32Form, CSharesRowForm>);
}

// A table's name and its four counts: the least one table takes.
constexpr size_t kMinTableWireSize = 2 + 4 * 4;

const PrizeTable& emptyTable()
{
    static const PrizeTable table;
    return table;
}

const CStringUtf8& defaultName()
{
    static const CStringUtf8 name("Default");
    return name;
}

// The built-in "Default" table. Each line is one place range, each column
// one size range; the shares of a column, weighted by the widths of the
// place ranges, add up to 1.
// clang-format off
const Range kDefaultPlaceRanges[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9},
    {10, 14}, {15, 19}, {20, 29}, {30, 39}, {40, 49}, {50, 59}, {60, 69}, {70, 89}, {90, 109},
    {110, 149}, {150, kOpen}};
const Range kDefaultSizeRanges[] = {
    {0, 3}, {4, 7}, {8, 20}, {21, 30}, {31, 50}, {51, 100}, {101, 200}, {201, 300}, {301, 400},
    {401, 500}, {501, 600}, {601, 800}, {801, 1000}, {1001, 1500}, {1501, kOpen}};
constexpr size_t kDefaultPlaceCount = sizeof kDefaultPlaceRanges / sizeof kDefaultPlaceRanges[0];
constexpr size_t kDefaultSizeCount = sizeof kDefaultSizeRanges / sizeof kDefaultSizeRanges[0];
const double kDefaultShareGrid[kDefaultPlaceCount][kDefaultSizeCount] = {
    {1.0, 0.65, 0.46, 0.43, 0.36, 0.3, 0.275, 0.27, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.23}, // 0
    {0, 0.35, 0.29, 0.24, 0.21, 0.2, 0.17, 0.165, 0.16, 0.15, 0.15, 0.145, 0.14, 0.14, 0.13}, // 1
    {0, 0, 0.16, 0.15, 0.14, 0.12, 0.115, 0.11, 0.105, 0.1, 0.095, 0.0925, 0.09, 0.085, 0.08}, // 2
    {0, 0, 0.09, 0.1, 0.11, 0.0925, 0.085, 0.08, 0.08, 0.075, 0.07, 0.0675, 0.065, 0.065, 0.06}, // 3
    {0, 0, 0, 0.05, 0.08, 0.075, 0.0725, 0.07, 0.07, 0.065, 0.06, 0.0575, 0.055, 0.0525, 0.0525}, // 4
    {0, 0, 0, 0.03, 0.05, 0.0625, 0.0575, 0.055, 0.055, 0.055, 0.05, 0.0475, 0.045, 0.0425, 0.0425}, // 5
    {0, 0, 0, 0, 0.03, 0.0525, 0.045, 0.045, 0.045, 0.045, 0.04, 0.0375, 0.035, 0.0325, 0.0325}, // 6
    {0, 0, 0, 0, 0.02, 0.0425, 0.03, 0.03, 0.03, 0.03, 0.03, 0.0275, 0.025, 0.0225, 0.0225}, // 7
    {0, 0, 0, 0, 0, 0.0325, 0.02, 0.0175, 0.0175, 0.0175, 0.0175, 0.0175, 0.015, 0.015, 0.015}, // 8
    {0, 0, 0, 0, 0, 0.0225, 0.015, 0.0125, 0.0125, 0.0125, 0.0125, 0.0125, 0.01, 0.01, 0.01}, // 9
    {0, 0, 0, 0, 0, 0, 0.012, 0.0095, 0.0095, 0.0095, 0.0095, 0.0095, 0.009, 0.0085, 0.0085}, // 10-14
    {0, 0, 0, 0, 0, 0, 0.011, 0.0075, 0.0075, 0.0075, 0.0075, 0.0075, 0.007, 0.0065, 0.0065}, // 15-19
    {0, 0, 0, 0, 0, 0, 0, 0.006, 0.005, 0.005, 0.005, 0.005, 0.005, 0.0045, 0.0045}, // 20-29
    {0, 0, 0, 0, 0, 0, 0, 0, 0.004, 0.0035, 0.0035, 0.0035, 0.0035, 0.0035, 0.0035}, // 30-39
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.003, 0.003, 0.003, 0.003, 0.003, 0.003}, // 40-49
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0025, 0.0025, 0.0025, 0.0025, 0.0025}, // 50-59
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.002, 0.002, 0.002, 0.002}, // 60-69
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0015, 0.0015, 0.0015}, // 70-89
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.00125, 0.00125}, // 90-109
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.001}, // 110-149
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // 150-4294967295
};
// clang-format on

PrizeTable defaultTable()
{
    PrizeTable table;
    table.placeRanges.assign(std::begin(kDefaultPlaceRanges), std::end(kDefaultPlaceRanges));
    table.sizeRanges.assign(std::begin(kDefaultSizeRanges), std::end(kDefaultSizeRanges));
    table.shares.assign(kDefaultSizeCount, std::vector<double>(kDefaultPlaceCount, 0.0));
    for (size_t s = 0; s < kDefaultSizeCount; ++s)
        for (size_t p = 0; p < kDefaultPlaceCount; ++p)
            table.shares[s][p] = kDefaultShareGrid[p][s];
    return table;
}

// shares[s][p], or 0 where a received table lacks the value or holds a
// non-finite one.
double shareAt(const PrizeTable& table, size_t s, size_t p)
{
    if (s >= table.shares.size() || p >= table.shares[s].size())
        return 0.0;
    const double value = table.shares[s][p];
    return std::isfinite(value) ? value : 0.0;
}

bool contains(const Range& range, uint32_t value)
{
    return range.from <= value && value <= range.to;
}

// The places where the range lookup's answer can change: each range's
// first place and the place after its last. Between two of them every
// place falls in the same range, so sums over places go run by run.
class CPlaceRuns
{
public:
    explicit CPlaceRuns(const std::vector<Range>& ranges)
    {
        m_starts.reserve(ranges.size() * 2);
        for (const Range& range : ranges)
        {
            m_starts.push_back(range.from);
            if (range.to != kOpen)
                m_starts.push_back(range.to + 1);
        }
        std::sort(m_starts.begin(), m_starts.end());
        m_starts.erase(std::unique(m_starts.begin(), m_starts.end()), m_starts.end());
    }
    // The last place of the run that holds `place`.
    uint32_t runEnd(uint32_t place) const
    {
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), place);
        return next == m_starts.end() ? kOpen : *next - 1;
    }

private:
    std::vector<uint32_t> m_starts;
};

// The sum of shares[s][range of q] over the places q = first..last
// (first <= last), as adding place by place gives it. With skipZeroRanges a
// place whose share is 0 skips the rest of its range, as the average share
// has always done (it matters only for overlapping ranges).
double sumOverPlaces(const PrizeTable& table, size_t s, uint32_t first, uint32_t last, bool skipZeroRanges)
{
    const CPlaceRuns runs(table.placeRanges);
    double sum = 0.0;
    uint32_t j = first;
    for (;;)
    {
        const size_t p = CPrizeConfig::findRange(j, table.placeRanges);
        const double v = shareAt(table, s, p);
        uint32_t stepEnd = 0;
        if (v == 0.0 && skipZeroRanges && p < table.placeRanges.size() && contains(table.placeRanges[p], j))
            stepEnd = table.placeRanges[p].to;
        else
        {
            stepEnd = std::min(runs.runEnd(j), last);
            sum = prize::addRepeated(sum, v, static_cast<uint64_t>(stepEnd) - j + 1);
        }
        if (stepEnd == kOpen || stepEnd >= last)
            break;
        j = stepEnd + 1;
    }
    return sum;
}

} // namespace

CPrizeConfig::CPrizeConfig()
{
    tables.emplace(defaultName(), defaultTable());
    tableNames.push_back(defaultName());
}

void CPrizeConfig::write(COutStream& stream) const
{
    wire::detail::writeCount<wire::U32Form>(stream, tables.size());
    wire::CFieldWriter sink(stream);
    size_t written = 0;
    for (const CStringUtf8& name : tableNames)
    {
        const auto found = tables.find(name);
        if (found == tables.end())
            continue;
        wire::CTextForm::write(stream, name);
        walkTable(found->second, sink);
        ++written;
    }
    if (written != tables.size())
        throw hol::base::ELogicError("CPrizeConfig::write elements count mismatch");
}

void CPrizeConfig::read(CInStream& stream)
{
    tables.clear();
    tableNames.clear();
    uint64_t count = 0;
    if (!wire::detail::readCount<wire::U32Form>(stream, kMinTableWireSize, count))
        return;
    wire::CFieldReader sink(stream);
    for (uint64_t i = 0; i < count; ++i)
    {
        CStringUtf8 name;
        PrizeTable table;
        wire::CTextForm::read(stream, name);
        walkTable(table, sink);
        if (stream.hasError())
            return;
        tableNames.push_back(name);
        tables.emplace(std::move(name), std::move(table));
    }
}

uint64_t CPrizeConfig::size(uint32_t protocolVersion) const
{
    uint64_t total = 4;
    for (const CStringUtf8& name : tableNames)
    {
        const auto found = tables.find(name);
        if (found == tables.end())
            continue;
        wire::CFieldCounter sink(protocolVersion);
        walkTable(found->second, sink);
        total += wire::CTextForm::size(name, protocolVersion) + sink.total();
    }
    return total;
}

CStringUtf8 CPrizeConfig::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CPrizeConfig(");
    for (const auto& entry : tables)
    {
        t("(")
            .text("", entry.first)
            .num(" placeRanges=", entry.second.placeRanges.size())
            .num(", sizeRanges=", entry.second.sizeRanges.size())
            .num(", tournamentTypes=", entry.second.tournamentTypes.size())(")");
    }
    t(")");
    return t.take();
}

const PrizeTable& CPrizeConfig::findTable(const CStringUtf8& name) const
{
    auto found = tables.find(name);
    if (found == tables.end())
        found = tables.find(defaultName());
    return found == tables.end() ? emptyTable() : found->second;
}

const PrizeTable& CPrizeConfig::tableFor(const CTournamentInfoEx& tournament) const
{
    return findTable(tournament.prizeTableName);
}

PrizeTable CPrizeConfig::getPrizeTable(const CStringUtf8& name) const
{
    return findTable(name);
}

size_t CPrizeConfig::findRange(uint32_t value, const std::vector<Range>& ranges)
{
    for (size_t i = 0; i < ranges.size(); ++i)
        if (contains(ranges[i], value))
            return i;
    return 0;
}

std::vector<Range> CPrizeConfig::getPlaceRanges(const CTournamentInfoEx& tournament) const
{
    return tableFor(tournament).placeRanges;
}

std::vector<Range> CPrizeConfig::getSizeRanges(const CTournamentInfoEx& tournament) const
{
    return tableFor(tournament).sizeRanges;
}

std::vector<double> CPrizeConfig::getShares(const CTournamentInfoEx& tournament, uint32_t players) const
{
    const PrizeTable& table = tableFor(tournament);
    const size_t s = findRange(players, table.sizeRanges);
    return s < table.shares.size() ? table.shares[s] : std::vector<double>();
}

double CPrizeConfig::getTotalShare(const CTournamentInfoEx& tournament, uint32_t players) const
{
    const PrizeTable& table = tableFor(tournament);
    const size_t s = findRange(players, table.sizeRanges);
    double sum = 0.0;
    for (size_t p = 0; p < table.placeRanges.size(); ++p)
    {
        const uint32_t width = table.placeRanges[p].to - table.placeRanges[p].from + 1;
        sum += static_cast<double>(width) * shareAt(table, s, p);
    }
    return std::fabs(sum - 1.0) < 0.000001 ? 1.0 : sum;
}

bool CPrizeConfig::isTableComplete(const CTournamentInfoEx& tournament, uint32_t players) const
{
    return std::fabs(getTotalShare(tournament, players) - 1.0) < 0.000001;
}

double CPrizeConfig::getAverageShare(const CTournamentInfoEx& tournament, uint32_t placeFrom,
                                     uint32_t placeTo, uint32_t players) const
{
    const PrizeTable& table = tableFor(tournament);
    const size_t s = findRange(players, table.sizeRanges);
    const double sum = placeFrom <= placeTo ? sumOverPlaces(table, s, placeFrom, placeTo, true) : 0.0;
    const uint32_t count = placeTo - placeFrom + 1;
    return count == 0 ? 0.0 : sum / count;
}

double CPrizeConfig::getRemainingShare(const CTournamentInfoEx& tournament, uint32_t count) const
{
    if (prize::paysWithoutTable(tournament.prizeDistribution))
        return 1.0;
    const PrizeTable& table = tableFor(tournament);
    const size_t s = findRange(tournament.fieldSize(), table.sizeRanges);
    const double allocated = count == 0 ? 0.0 : sumOverPlaces(table, s, 0, count - 1, false);
    return allocated + (1.0 - getTotalShare(tournament, getActivePlayers(tournament)));
}

uint32_t CPrizeConfig::getPaidPlacesCount(const CTournamentInfoEx& tournament, uint32_t players) const
{
    switch (tournament.prizeDistribution)
    {
    case 'D':
    case 'F':
        return players / 2;
    case 'S':
        return std::min<uint32_t>(players, 3);
    case 'W':
        return 1;
    case 'T':
        break;
    default:
        return 0;
    }
    const PrizeTable& table = tableFor(tournament);
    const size_t s = findRange(players, table.sizeRanges);
    if (s >= table.shares.size() || table.shares[s].empty())
        return 0;
    size_t last = 0;
    if (shareAt(table, s, 0) > 0.0)
        while (last + 1 < table.shares[s].size() && shareAt(table, s, last + 1) > 0.0)
            ++last;
    if (last >= table.placeRanges.size())
        return 0;
    const uint32_t to = table.placeRanges[last].to;
    return to == kOpen ? kOpen : to + 1;
}

uint32_t CPrizeConfig::getFieldSizeForPaidPlaces(const CTournamentInfoEx& tournament,
                                                 uint32_t wantedPlaces) const
{
    const PrizeTable& table = tableFor(tournament);
    for (size_t s = 0; s < table.sizeRanges.size(); ++s)
    {
        uint64_t paid = 0;
        for (size_t p = 0; p < table.placeRanges.size(); ++p)
        {
            if (shareAt(table, s, p) > 0.0)
                paid += static_cast<uint32_t>(table.placeRanges[p].to - table.placeRanges[p].from + 1);
            if (paid >= wantedPlaces)
                return table.sizeRanges[s].from;
        }
    }
    return table.sizeRanges.empty() ? 1 : table.sizeRanges.back().from;
}

void CPrizeConfig::getPrizeTableNames(int32_t tournamentType, std::vector<CStringUtf8>& names) const
{
    if (tournamentType == -1)
    {
        names = tableNames;
        return;
    }
    const uint32_t type = static_cast<uint32_t>(tournamentType);
    for (const auto& entry : tables)
    {
        const std::vector<uint32_t>& types = entry.second.tournamentTypes;
        if (types.empty() || std::find(types.begin(), types.end(), type) != types.end())
            names.push_back(entry.first);
    }
}

void CPrizeConfig::getAllPrizeTableNames(std::vector<CStringUtf8>& names) const
{
    names = tableNames;
}

bool CPrizeConfig::hasPrizeTable(const CStringUtf8& name) const
{
    return name.isEmpty() || tables.count(name) != 0;
}

uint32_t CPrizeConfig::getActivePlayers(const CTournamentInfoEx& tournament)
{
    return tournament.fieldSize() - tournament.numPlayersNotParticipated - tournament.numPlayersKicked;
}

} // namespace Zavez
