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

// The same list widened as a real lobby mixes it: stakes from micro to high,
// several game and pot types, 2 to 9 seats, fast-fold pools, private and
// straddle tables, label styles, two money types and a few mixed games.
inline std::vector<CTableInfo> lobbyTablesWide(uint32_t count)
{
    static const long long kSmallBlinds[] = {1, 2, 5, 10, 25, 50, 100, 200, 500, 1000, 2500};
    static const int kGameTypes[] = {'H', 'H', 'H', 'O', 'O', 'P', '#', 'N', 'F', 'K'};
    static const int kPotTypes[] = {'U', 'U', 'P', 'F'};
    static const unsigned long long kSeats[] = {2, 6, 6, 9};
    std::vector<CTableInfo> list = lobbyTables(count, false, false);
    for (uint32_t i = 0; i < count; ++i)
    {
        CTableInfo& table = list[i];
        const uint32_t mix = i * 2654435761u; // spreads the choices over the ids
        table.smallBlind = kSmallBlinds[mix % 11];
        table.bigBlind = 2 * table.smallBlind;
        table.GT = kGameTypes[(mix >> 4) % 10];
        table.PType = kPotTypes[(mix >> 8) % 4];
        table.seats = kSeats[(mix >> 12) % 4];
        table.plrs = (mix >> 16) % (table.seats + 1);
        table.MT = (mix >> 20) % 3 == 0 ? 'P' : 'R';
        table.minCash = 20 * table.bigBlind;
        table.maxCash = 100 * table.bigBlind;
        table.avgPot = (mix >> 6) % 50 * table.bigBlind;
        table.hhr = 40 + (mix >> 10) % 80;
        table.numAwaitingPlrs = (mix >> 14) % 5 == 0 ? (mix >> 18) % 4 : 0;
        table.flags = 0;
        if ((mix >> 22) % 9 == 0)
            table.flags |= CTableInfoPermanent::kFastFold;
        if ((mix >> 24) % 7 == 0)
            table.flags |= CTableInfoPermanent::kPrivate;
        if ((mix >> 26) % 5 == 0)
            table.flags |= CTableInfoPermanent::kStraddle;
        if (table.GT == '#')
            table.mixedGameTypeName = (mix >> 3) % 2 == 0 ? "HORSE" : "8-Game";
        if ((mix >> 5) % 6 == 0)
            table.style = (mix >> 7) % 2 == 0 ? R"({"label":"New","background-color":"#ffe080"})"
                                              : R"({"label":"Deep stack"})";
    }
    return list;
}

} // namespace Zavez::bench
