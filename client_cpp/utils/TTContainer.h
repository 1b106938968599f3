#pragma once

#include "hol/base/Fatal.h"
#include "utils/LabelStyle.h"
#include "utils/TTFilter.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfoEx.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// A broken index is a programming error: the process ends with the text.
#define ZAVEZ_TT_ASSERT(expression)                                                                          \
    ((expression) ? static_cast<void>(0) : ::hol::base::fatalError("TTContainer assertion: " #expression))

namespace Zavez::utils
{

// One lobby list: every record as received, the filtered and sorted view as
// indices into them, and the label style of each record id that came with a
// valid one. Over CTableInfo (cash tables) and CTournamentInfoEx
// (tournaments). GUI thread only; it holds copies, so it takes no lock.
template <typename TInfo> class TTContainer
{
public:
    TTContainer() { m_extraById.max_load_factor(1.0f); }

    const TInfo& AllAt(size_t i) const
    {
        ZAVEZ_TT_ASSERT(i < m_vInfo.size());
        return m_vInfo[i];
    }
    TInfo& AllAt(size_t i)
    {
        ZAVEZ_TT_ASSERT(i < m_vInfo.size());
        return m_vInfo[i];
    }

    // The i-th row of the view.
    const TInfo& FltAt(size_t i) const
    {
        ZAVEZ_TT_ASSERT(m_vOrder.at(i) < m_vInfo.size());
        return m_vInfo[m_vOrder[i]];
    }
    TInfo& FltAt(size_t i)
    {
        ZAVEZ_TT_ASSERT(i < m_vOrder.size());
        ZAVEZ_TT_ASSERT(m_vOrder.at(i) < m_vInfo.size());
        return m_vInfo[m_vOrder[i]];
    }

    // The row of the record in the view, -1 when it is not shown.
    int64_t GetIdxById(uint32_t id) const
    {
        for (size_t i = 0; i < m_vOrder.size(); ++i)
        {
            ZAVEZ_TT_ASSERT(m_vOrder[i] < m_vInfo.size());
            if (idOf(m_vInfo[m_vOrder[i]]) == id)
                return static_cast<int64_t>(i);
        }
        return -1;
    }

    // The first valid style of an id stays; an invalid one removes it. The
    // view is left as it is.
    void Add(const TInfo& info, const LabelStyle& style)
    {
        m_vInfo.push_back(info);
        const uint32_t id = idOf(info);
        if (style.valid)
            m_extraById.emplace(id, style);
        else
            m_extraById.erase(id);
    }

    const LabelStyle& GetExtraById(uint32_t id) const
    {
        const auto found = m_extraById.find(id);
        return found != m_extraById.end() ? found->second : noStyle();
    }

    // True when the record was in the view.
    bool RemoveAt(size_t index)
    {
        ZAVEZ_TT_ASSERT(index < m_vInfo.size());
        m_extraById.erase(idOf(m_vInfo[index]));
        m_vInfo.erase(m_vInfo.begin() + static_cast<std::ptrdiff_t>(index));
        const auto last = std::find(m_vOrder.rbegin(), m_vOrder.rend(), index);
        const bool wasShown = last != m_vOrder.rend();
        if (wasShown)
            m_vOrder.erase(std::next(last).base());
        for (uint64_t& entry : m_vOrder)
        {
            if (entry > index)
                --entry;
        }
        return wasShown;
    }

    // False when no record has the id.
    bool RemoveById(uint32_t id)
    {
        m_extraById.erase(id);
        for (size_t i = 0; i < m_vInfo.size(); ++i)
        {
            if (idOf(m_vInfo[i]) == id)
                return RemoveAt(i);
        }
        return false;
    }

    // The view becomes the accepted records in the order they were added;
    // the filter prepares once per pass, not for an empty list.
    void ApplyFilter(TTFilter* filter)
    {
        if (filter == nullptr)
            return;
        m_vOrder.clear();
        if (m_vInfo.empty())
            return;
        filter->prepare();
        for (size_t i = 0; i < m_vInfo.size(); ++i)
        {
            if (matches(*filter, m_vInfo[i], GetExtraById(idOf(m_vInfo[i]))))
                m_vOrder.push_back(i);
        }
    }

    // Without a view the records themselves are sorted, else the view.
    template <typename Less> void Sort(Less less)
    {
        if (m_vOrder.empty())
        {
            std::sort(m_vInfo.begin(), m_vInfo.end(), less);
            return;
        }
        std::sort(m_vOrder.begin(), m_vOrder.end(),
                  [&](uint64_t a, uint64_t b) { return less(m_vInfo[a], m_vInfo[b]); });
    }

    void Clear()
    {
        m_vInfo.clear();
        m_vOrder.clear();
        m_extraById.clear();
    }

    std::vector<TInfo> m_vInfo;
    std::vector<uint64_t> m_vOrder;
    std::unordered_map<uint32_t, LabelStyle> m_extraById;

private:
    static uint32_t idOf(const CTableInfo& table) { return table.tableId; }
    static uint32_t idOf(const CTournamentInfoEx& tournament) { return tournament.id; }
    static bool matches(TTFilter& filter, const CTableInfo& table, const LabelStyle& style)
    {
        return filter.matchTable(table, style);
    }
    static bool matches(TTFilter& filter, const CTournamentInfoEx& tournament, const LabelStyle& style)
    {
        return filter.matchTournament(tournament, style);
    }
    static const LabelStyle& noStyle()
    {
        static const LabelStyle style{hol::base::CStringUtf8()};
        return style;
    }
};

} // namespace Zavez::utils
