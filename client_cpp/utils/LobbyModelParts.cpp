#include "utils/LobbyModelParts.h"

#include "cdm/ClientDataModel.h"
#include "clientcore/AppManager.h"
#include "config/MiniConfig.h"
#include "datetime/DateTime.h"

#include <exception>

namespace Zavez::utils
{

namespace
{

// GUI thread only, like every reader of these parts.
const SLobbyModelParts* s_installedParts = nullptr;

} // namespace

SLobbyModelParts lobbyModelParts()
{
    SLobbyModelParts parts;
    if (s_installedParts != nullptr)
        parts = *s_installedParts;
    else if (cc::CAppManager::instance != nullptr && cc::CAppManager::instance->getDataModel() != nullptr)
    {
        cdm::CClientDataModel* model = cc::CAppManager::instance->getDataModel();
        parts.currencies = &model->currencies();
        parts.tables = &model->tables();
        parts.tournaments = &model->tournaments();
        parts.config = &model->miniConfig();
    }
    if (parts.utcNow == nullptr)
        parts.utcNow = &utcNowAsString;
    return parts;
}

void setLobbyModelParts(const SLobbyModelParts* parts)
{
    s_installedParts = parts;
}

hol::base::CStringUtf8 serverNow(const SLobbyModelParts& parts)
{
    const int32_t offset = parts.config != nullptr ? parts.config->getServerTimeOffset() : 0;
    return addSecondsToDateTime(parts.utcNow != nullptr ? parts.utcNow() : utcNowAsString(),
                                -static_cast<int64_t>(offset));
}

bool secondsBetween(const hol::base::CStringUtf8& from, const hol::base::CStringUtf8& to, int64_t& seconds)
{
    try
    {
        seconds = timeDiff64(from, to);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace Zavez::utils
