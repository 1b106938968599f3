#include "clientcore/TableLayouts.h"

using hol::base::CStringUtf8;

namespace Zavez::cc
{

const char* const kPlayerSpecificOptions = "PlayerSpecificOptions";
const char* const kTablesLayouts = "TablesLayouts";
const char* const kCurrentLayout = "CurrentLayout";
const char* const kTileLayout = "TileLayout";
const char* const kCascadeLayout = "CascadeLayout";

CStringUtf8 playerSpecificKey(uint32_t playerId, const CStringUtf8& name)
{
    return playerSpecificKey(CStringUtf8::fromUInt32(playerId), name);
}

CStringUtf8 playerSpecificKey(const CStringUtf8& nickname, const CStringUtf8& name)
{
    CStringUtf8 key(kPlayerSpecificOptions);
    key += "/";
    key += nickname;
    key += "/";
    key += name;
    return key;
}

CStringUtf8 tablesLayoutKey(uint32_t playerId, const CStringUtf8& name)
{
    CStringUtf8 rest(kTablesLayouts);
    rest += "/";
    rest += name;
    return playerSpecificKey(playerId, rest);
}

} // namespace Zavez::cc
