#include "wire/ServerInfo.h"

#include <algorithm>

#include "wire/RecordText.h"

namespace Zavez
{

bool CServerInfo::runsGameType(int gameType) const
{
    return std::find(gameTypes.begin(), gameTypes.end(), gameType) != gameTypes.end();
}

const CServerInfo* chooseGameServer(const std::vector<CServerInfo>& gameServers, int gameType)
{
    for (const CServerInfo& server : gameServers)
        if (server.runsGameType(gameType))
            return &server;
    return nullptr;
}

hol::base::CStringUtf8 CServerInfo::toString(uint32_t) const
{
    // upTime prints before isAppServer, unlike the wire order.
    wire::CRecordText t;
    t.num("CServerInfo( id=", id)
        .text(", slot=", slot)
        .yesNo(", terminating=", terminating)
        .num(", upTime=", upTime)
        .yesNo(", isAppServer=", isAppServer)
        .text(", host=", host)
        .num(", port=", port)(", gameTypes=");
    for (size_t i = 0; i < gameTypes.size(); ++i)
        t.key(i == 0 ? "" : ",", wire::EValueText::GameType, gameTypes[i]);
    t(" )");
    return t.take();
}

} // namespace Zavez
