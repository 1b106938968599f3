#pragma once

#include "hol/base/system/Mutex.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace Zavez::cdm
{

// The answers of the find-player searches: each request files a pending
// entry under its message id when it is sent, the "PlayerTables" answer
// fills it with the player and the tables found, and the form that asked
// reads it back when the answer's notification reaches it.
//
// Written on the GUI thread (requests) and the model thread (answers), read
// on the GUI thread; one recursive mutex, copies handed out.
//
// Memory stays bounded: at most `maxEntries` entries are kept
// (kDefaultMaxEntries unless set), the oldest request's entry is forgotten
// first. A form reads its entry right after sending and again on the
// answer's notification, so only a form that waits behind a hundred newer
// searches finds its entry gone, which reads as not answered.
class CPlayerFoundTables
{
public:
    static constexpr size_t kDefaultMaxEntries = 100;

    struct Table
    {
        uint32_t tableId = 0;
        // Each index once, in the order first seen.
        std::vector<uint32_t> playerEntryIdxs;

        bool operator==(const Table& other) const
        {
            return tableId == other.tableId && playerEntryIdxs == other.playerEntryIdxs;
        }
    };

    struct Entry
    {
        // 0 while the request is unanswered.
        uint32_t playerId = 0;
        // Each table once, in the order first seen.
        std::vector<Table> tables;
        uint32_t requestId = 0;

        void addTable(uint32_t tableId, uint32_t playerEntryIdx);
    };

    explicit CPlayerFoundTables(size_t maxEntries = kDefaultMaxEntries);
    CPlayerFoundTables(const CPlayerFoundTables&) = delete;
    CPlayerFoundTables& operator=(const CPlayerFoundTables&) = delete;

    void addRequest(uint32_t requestId);
    // Fills the first entry of the request with the player and the (table
    // id, entry index) pairs; an unknown request id changes nothing.
    void setResult(uint32_t requestId, uint32_t playerId,
                   const std::vector<std::pair<uint32_t, uint32_t>>& tables);
    // The entry of the request; {0, no tables, requestId} when none.
    Entry getPlayerFoundTables(uint32_t requestId);
    // Every table of every entry about the player, merged in entry order.
    Entry getPlayerFoundTablesEx(uint32_t playerId);
    void removeAnswered();
    void clear();
    size_t size();

private:
    hol::base::system::CMutex m_mutex;
    const size_t m_maxEntries;
    std::deque<Entry> m_entries;
};

} // namespace Zavez::cdm
