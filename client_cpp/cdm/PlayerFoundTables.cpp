#include "cdm/PlayerFoundTables.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::system::CMutexLocker;

void CPlayerFoundTables::Entry::addTable(uint32_t tableId, uint32_t playerEntryIdx)
{
    const auto table = std::find_if(tables.begin(), tables.end(),
                                    [tableId](const Table& t) { return t.tableId == tableId; });
    if (table == tables.end())
    {
        tables.push_back(Table{tableId, {playerEntryIdx}});
        return;
    }
    std::vector<uint32_t>& indexes = table->playerEntryIdxs;
    if (std::find(indexes.begin(), indexes.end(), playerEntryIdx) == indexes.end())
        indexes.push_back(playerEntryIdx);
}

CPlayerFoundTables::CPlayerFoundTables(size_t maxEntries) : m_maxEntries(std::max<size_t>(maxEntries, 1)) {}

void CPlayerFoundTables::addRequest(uint32_t requestId)
{
    CMutexLocker lock(m_mutex);
    Entry entry;
    entry.requestId = requestId;
    m_entries.push_back(entry);
    while (m_entries.size() > m_maxEntries)
        m_entries.pop_front();
}

void CPlayerFoundTables::setResult(uint32_t requestId, uint32_t playerId,
                                   const std::vector<std::pair<uint32_t, uint32_t>>& tables)
{
    CMutexLocker lock(m_mutex);
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [requestId](const Entry& e) { return e.requestId == requestId; });
    if (entry == m_entries.end())
        return;
    entry->playerId = playerId;
    for (const auto& [tableId, playerEntryIdx] : tables)
        entry->addTable(tableId, playerEntryIdx);
}

CPlayerFoundTables::Entry CPlayerFoundTables::getPlayerFoundTables(uint32_t requestId)
{
    CMutexLocker lock(m_mutex);
    for (const Entry& entry : m_entries)
        if (entry.requestId == requestId)
            return entry;
    Entry none;
    none.requestId = requestId;
    return none;
}

CPlayerFoundTables::Entry CPlayerFoundTables::getPlayerFoundTablesEx(uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    Entry merged;
    merged.playerId = playerId;
    for (const Entry& entry : m_entries)
    {
        if (entry.playerId != playerId)
            continue;
        for (const Table& table : entry.tables)
            for (const uint32_t index : table.playerEntryIdxs)
                merged.addTable(table.tableId, index);
    }
    return merged;
}

void CPlayerFoundTables::removeAnswered()
{
    CMutexLocker lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry& entry) { return entry.playerId != 0; }),
                    m_entries.end());
}

void CPlayerFoundTables::clear()
{
    CMutexLocker lock(m_mutex);
    m_entries.clear();
}

size_t CPlayerFoundTables::size()
{
    CMutexLocker lock(m_mutex);
    return m_entries.size();
}

} // namespace Zavez::cdm
