#pragma once

// The cash tables of a busy lobby list, as the room sends them: ids from 1,
// seven player counts, eight game servers. Records marked unchanged carry
// only their id, as in an update where little moved.
#include "wire/TableInfo.h"

#include <string>
#include <vector>

namespace Zavez::bench
{

inline std::vector<CTableInfo> lobbyTables(uint32_t count, bool unchanged, bool mixedGameTypes)
{
    std::vector<CTableInfo> list(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        CTableInfo& table = list[i];
        table.tableId = i + 1;
        if (unchanged)
        {
            table.updateKind = CTableInfo::kUnchanged;
            continue;
        }
        table.GT = mixedGameTypes && i % 3 == 0 ? 'O' : 'H';
        table.name = ("Lobby table number " + std::to_string(i + 1)).c_str();
        table.smallBlind = 100;
        table.bigBlind = 200;
        table.minCash = 4000;
        table.maxCash = 20000;
        table.plrs = i % 7;
        table.gameServerId = 1 + i % 8;
        table.gactivities = {1, 2};
    }
    return list;
}

} // namespace Zavez::bench
