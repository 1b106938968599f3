#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "cdm/CacheMap.h"

namespace Zavez::cdm
{

// The entries of one of the model's caches, one per object id. The cache
// holds its own mutex around every use; nothing here locks. Writers create a
// missing entry (Entry is built from its id), readers only look one up, so a
// getter never makes an entry appear. Entries live in the map's nodes: a
// reference stays valid until that entry is erased.
template <class Entry> class CEntryMap
{
public:
    using Map = IdMap<Entry>;

    CEntryMap() { m_entries.max_load_factor(1.0f); }

    Entry* find(uint32_t id) { return findEntry(m_entries, id); }
    const Entry* find(uint32_t id) const { return findEntry(m_entries, id); }
    Entry& getOrCreate(uint32_t id)
    {
        auto found = m_entries.find(id);
        if (found == m_entries.end())
            found =
                m_entries
                    .emplace(std::piecewise_construct, std::forward_as_tuple(id), std::forward_as_tuple(id))
                    .first;
        return found->second;
    }
    bool erase(uint32_t id) { return m_entries.erase(id) != 0; }
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }

    // Visits every entry in the map's order.
    typename Map::iterator begin() { return m_entries.begin(); }
    typename Map::iterator end() { return m_entries.end(); }
    typename Map::const_iterator begin() const { return m_entries.begin(); }
    typename Map::const_iterator end() const { return m_entries.end(); }

    // A copy of what `pick` reads from the entry of the id, or `missing` when
    // the id has no entry: the getters' rule of answering a default value
    // for an object that is not cached.
    template <class Result, class Pick> Result copyOr(uint32_t id, Pick pick, Result missing = Result()) const
    {
        const Entry* entry = find(id);
        return entry ? Result(pick(*entry)) : missing;
    }

private:
    Map m_entries;
};

} // namespace Zavez::cdm
