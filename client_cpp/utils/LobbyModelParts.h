#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez
{
class CMiniConfig;
namespace cdm
{
class CCurrencies;
class CTables;
class CTournaments;
} // namespace cdm
} // namespace Zavez

namespace Zavez::utils
{

// What the lobby filters and texts read of the data model: the currency
// cache, the tables and tournaments caches, the client configuration and the
// current UTC time. By default the
// parts of the application manager's model (null while there is none) and the
// system clock; tests install parts of their own.
struct SLobbyModelParts
{
    const cdm::CCurrencies* currencies = nullptr;
    const cdm::CTables* tables = nullptr;
    // The tournaments cache: full records and the player's late-registration
    // time.
    const cdm::CTournaments* tournaments = nullptr;
    const CMiniConfig* config = nullptr;
    hol::base::CStringUtf8 (*utcNow)() = nullptr;
};

SLobbyModelParts lobbyModelParts();
// Null goes back to the application's model.
void setLobbyModelParts(const SLobbyModelParts* parts);

// The room's time now: the parts' UTC time moved back by the local clock's
// lead over the server's (the configuration's offset).
hol::base::CStringUtf8 serverNow(const SLobbyModelParts& parts);
// Seconds from `to` back to `from` (from - to); false, and nothing written,
// when either text is no date-time: such a date counts as unset.
bool secondsBetween(const hol::base::CStringUtf8& from, const hol::base::CStringUtf8& to, int64_t& seconds);

} // namespace Zavez::utils
