#include "utils/LobbyModelParts.h"

#include "cdm/ClientDataModel.h"
#include "clientcore/AppManager.h"
#include "datetime/DateTime.h"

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

} // namespace Zavez::utils
