#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Zavez::cdm
{

// The data model's caches keep one entry per 32-bit object id. The standard
// hash of an integer is the integer itself and the default maximum load
// factor is 1.0, which is what the caches are sized for.
template <class T> using IdMap = std::unordered_map<uint32_t, T>;

// The entry of an id, or null: lookups of getters never create an entry, so
// a getter answers its default for what is not cached.
template <class Map> typename Map::mapped_type* findEntry(Map& map, typename Map::key_type id)
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

template <class Map> const typename Map::mapped_type* findEntry(const Map& map, typename Map::key_type id)
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

// A copy of the value under the id, or `fallback` when there is none.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, typename Map::key_type id,
                                  typename Map::mapped_type fallback)
{
    const auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

// Copies of the values that `keep` accepts, in map order, into a vector that
// is allocated once. Getters hand these copies out, never the cache's own
// entries, so readers on other threads keep them after the lock is gone.
template <class Map, class Keep> std::vector<typename Map::mapped_type> copyValues(const Map& map, Keep keep)
{
    std::vector<typename Map::mapped_type> copies;
    copies.reserve(map.size());
    for (const auto& item : map)
    {
        if (keep(item.second))
            copies.push_back(item.second);
    }
    return copies;
}

template <class Map> std::vector<typename Map::mapped_type> copyValues(const Map& map)
{
    return copyValues(map, [](const typename Map::mapped_type&) { return true; });
}

} // namespace Zavez::cdm
