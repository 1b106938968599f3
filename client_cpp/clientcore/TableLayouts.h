#pragma once

// Keys of the settings that belong to one player on this computer: the
// per-player option lists, the quick-seating and registration choices and
// the table window layouts. Every group starts with "PlayerSpecificOptions"
// and the player: the numeric id (written unsigned, so ids of 2^31 and above
// keep their own group) or, for the choices kept by nickname, the nickname.

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::cc
{

extern const char* const kPlayerSpecificOptions;
extern const char* const kTablesLayouts;
extern const char* const kCurrentLayout;
extern const char* const kTileLayout;
extern const char* const kCascadeLayout;

// "PlayerSpecificOptions/<id>/<name>".
hol::base::CStringUtf8 playerSpecificKey(uint32_t playerId, const hol::base::CStringUtf8& name);
// "PlayerSpecificOptions/<nickname>/<name>".
hol::base::CStringUtf8 playerSpecificKey(const hol::base::CStringUtf8& nickname,
                                         const hol::base::CStringUtf8& name);
// "PlayerSpecificOptions/<id>/TablesLayouts/<name>": the current-layout key
// with kCurrentLayout, a saved layout's group with its name.
hol::base::CStringUtf8 tablesLayoutKey(uint32_t playerId, const hol::base::CStringUtf8& name);

} // namespace Zavez::cc
