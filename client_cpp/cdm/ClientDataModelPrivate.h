#pragma once

// The model's own sources include this header instead of
// cdm/ClientDataModel.h: it brings the full classes of the caches, stores and
// records that the public header only names, and the model's private records.
// Nothing outside the files that define CClientDataModel's members includes
// it.

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Clubs.h"
#include "cdm/ConnectionIndicator.h"
#include "cdm/Countries.h"
#include "cdm/Currencies.h"
#include "cdm/CurrencySource.h"
#include "cdm/GameServers.h"
#include "cdm/Games.h"
#include "cdm/LobbyChat.h"
#include "cdm/Notification.h"
#include "cdm/PlayerFoundTables.h"
#include "cdm/ServerList.h"
#include "cdm/Servers.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "wire/ChatMessageInfo.h"
#include "wire/FastMessageInfo.h"
#include "wire/PlayerLevelInfo.h"

#include <cstdint>
#include <map>

namespace Zavez::cdm
{

struct CClientDataModel::SRecords
{
    // The tables the lobby sends whole.
    std::map<uint32_t, CPlayerLevelInfo> playerLevels;
    std::map<uint32_t, CFastMessageInfo> fastMessages;
    // Table records parked for the seat notification that announces them.
    std::map<const CNotification*, CTableInfo> parkedTableInfos;
};

} // namespace Zavez::cdm
