#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez
{
class CMiniConfig;
namespace cdm
{
class CCurrencies;
class CTables;
} // namespace cdm
} // namespace Zavez

namespace Zavez::utils
{

// What the lobby filters and texts read of the data model: the currency
// cache, the tables cache (buy-in limits), the client configuration and the
// current UTC time. By default the
// parts of the application manager's model (null while there is none) and the
// system clock; tests install parts of their own.
struct SLobbyModelParts
{
    const cdm::CCurrencies* currencies = nullptr;
    const cdm::CTables* tables = nullptr;
    const CMiniConfig* config = nullptr;
    hol::base::CStringUtf8 (*utcNow)() = nullptr;
};

SLobbyModelParts lobbyModelParts();
// Null goes back to the application's model.
void setLobbyModelParts(const SLobbyModelParts* parts);

} // namespace Zavez::utils
