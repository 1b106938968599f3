#pragma once

// The cell texts and the row order of every tables list: by the column id
// the skin gives a grid column, from the table record and the dialog's
// translated strings. Cell texts are plain text (table and mixed-game names
// come from the room); a grid that lays out markup must escape them.

#include "hol/base/StringUtf8.h"
#include "utils/ListPresentationComparator.h"
#include "utils/TTContainer.h"
#include "wire/TableInfo.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Zavez::gui
{
class CSkinLS;
}

namespace Zavez::utils
{

// One cell: the conversion to text is the cell's text.
class TablesListPresentationManager
{
public:
    TablesListPresentationManager(const CTableInfo* table, const hol::base::CStringUtf8* columnId,
                                  const gui::CSkinLS* strings)
        : m_ti(table), m_columnId(columnId), m_strings(strings)
    {
    }

    hol::base::CStringUtf8 text() const;
    operator hol::base::CStringUtf8() const { return text(); }

    // The nickname the player search looked for, or "#no_nick#" when it
    // found nobody; the "nick" column shows it. GUI thread only.
    static hol::base::CStringUtf8 searchedNick;

    const CTableInfo* m_ti;
    const hol::base::CStringUtf8* m_columnId;
    bool m_ascending = true;
    const gui::CSkinLS* m_strings;
};

// One sort request. The favourite table ids are read once per request by
// the caller (the player's favourites), so every comparison sees the same.
struct TablesListSortParams
{
    TablesListSortParams(const hol::base::CStringUtf8& column, bool ascendingOrder, const gui::CSkinLS& skin,
                         std::unordered_set<uint32_t> favouriteIds = {})
        : columnId(&column), ascending(ascendingOrder), strings(&skin), favourites(std::move(favouriteIds))
    {
    }

    const CTableInfo* item = nullptr;
    const hol::base::CStringUtf8* columnId;
    bool ascending;
    const gui::CSkinLS* strings;
    std::unordered_set<uint32_t> favourites;
};

class TablesListPresentationManagerItemComparator : public ListPresentationManagerItemComparatorBase
{
public:
    TablesListPresentationManagerItemComparator(bool ascending, const CTableInfo& a, const CTableInfo& b)
        : ListPresentationManagerItemComparatorBase(ascending), m_a(&a), m_b(&b)
    {
    }

    hol::base::CStringUtf8 rowName(bool first) const override;
    uint32_t rowId(bool first) const override;

    // True when row a stands before row b: favourites first, then the
    // column's keys, then names and ids. A strict weak order for every
    // column, so a sort may use it.
    static bool compare(const TablesListSortParams& params, const CTableInfo& a, const CTableInfo& b);

private:
    const CTableInfo* m_a;
    const CTableInfo* m_b;
};

// The keys of one row for one sort request, built once per row: the order
// is that of the keys, compared part by part. Texts shared with the row or
// the key maker are not copied, so the key lives no longer than either.
struct STablesListSortKey
{
    struct SPart
    {
        uint64_t number = 0; // signed values offset so that unsigned order holds
        // A text of the row or of the key maker (which must outlive the key),
        // else the part's own.
        const hol::base::CStringUtf8* shared = nullptr;
        hol::base::CStringUtf8 owned;
        bool isText = false;
        bool descending = false;

        const hol::base::CStringUtf8& text() const { return shared != nullptr ? *shared : owned; }
    };

    static constexpr size_t kMaxParts = 7;

    bool favourite = false;
    uint8_t count = 0;
    SPart parts[kMaxParts];

    bool operator<(const STablesListSortKey& other) const;
};

// Makes the keys of one sort request. It reads the clock, the clock offset
// and the tables cache once, and converts each amount to the display
// currency once, so a sort costs one key per row instead of texts and
// conversions per comparison.
class CTablesListSortKeys
{
public:
    explicit CTablesListSortKeys(const TablesListSortParams& params);
    ~CTablesListSortKeys();

    void makeKey(const CTableInfo& table, STablesListSortKey& key);

private:
    struct SState;
    std::unique_ptr<SState> m_state;
};

// Sorts the list's view (or its records when it has no view) by the request.
void sortTablesList(TTContainer<CTableInfo>& list, const TablesListSortParams& params);

// Sorts the list's view (or its records when it has no view) by one key per
// row, made once: makeKey(record, key) fills the key of a record.
// One comparison of two rows by the same keys the list sort builds, so a single
// comparison and a whole sort can never disagree.
template <class TKeys, class TKey, class TParams, class TInfo>
bool compareByKeys(const TParams& params, const TInfo& a, const TInfo& b)
{
    TKeys keys(params);
    TKey keyA;
    TKey keyB;
    keys.makeKey(a, keyA);
    keys.makeKey(b, keyB);
    return keyA < keyB;
}

template <class TInfo, class TKey, class MakeKey> void sortListByKeys(TTContainer<TInfo>& list, MakeKey makeKey)
{
    const bool byView = !list.m_vOrder.empty();
    const size_t count = byView ? list.m_vOrder.size() : list.m_vInfo.size();
    std::vector<TKey> rowKeys(count);
    for (size_t i = 0; i < count; ++i)
        makeKey(byView ? list.m_vInfo[list.m_vOrder[i]] : list.m_vInfo[i], rowKeys[i]);
    std::vector<uint32_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = static_cast<uint32_t>(i);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return rowKeys[a] < rowKeys[b]; });
    if (byView)
    {
        std::vector<uint64_t> view(count);
        for (size_t i = 0; i < count; ++i)
            view[i] = list.m_vOrder[order[i]];
        list.m_vOrder.swap(view);
        return;
    }
    std::vector<TInfo> records;
    records.reserve(count);
    for (uint32_t index : order)
        records.push_back(std::move(list.m_vInfo[index]));
    list.m_vInfo.swap(records);
}

} // namespace Zavez::utils
