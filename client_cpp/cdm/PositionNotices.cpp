// The player's position for tables and tournaments that ask for it: a room
// may require it before a seat or an entry is given, so it goes to the
// object's own server and to the lobby.
#include "cdm/ClientDataModel.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfo.h"

#include <algorithm>
#include <vector>

namespace Zavez::cdm
{

namespace
{

constexpr char kPositionRequired = 'E';

// Sends to a game-server block found a moment ago, unless the model thread
// has deleted it since (idle blocks go under the set's mutex, which is held
// while the block is used; the set's mutex comes before the block's).
template <class Send> void sendToGameServer(CGameServers& servers, CServerCB* block, Send send)
{
    if (block == nullptr)
        return;
    hol::base::system::CMutexLocker lock(servers.mutex());
    const std::vector<CServerCB*> live = servers.getServers();
    if (std::find(live.begin(), live.end(), block) != live.end())
        send(block);
}

} // namespace

void CClientDataModel::sendTournamentGPSCoordinates(uint32_t tournamentId)
{
    if (!isLocationKnown())
        return;
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfo(tournamentId);
    if (tournament.id == 0 || tournament.gpsRestrictionMode != kPositionRequired)
        return;
    sendToGameServer(m_gameServers, m_gameServers.getServerForTournament(tournamentId),
                     [this](CServerCB* server) { sendDeviceGPSCoordinatesToServer(server); });
    sendDeviceGPSCoordinatesToServer(&m_lobbyServer);
}

void CClientDataModel::sendTableGPSCoordinates(uint32_t tableId)
{
    if (!isLocationKnown())
        return;
    const CTableInfo table = m_tables.getTableInfo(tableId);
    if (table.tableId == 0)
        return;
    // A tournament's tables follow the tournament's setting.
    if (table.tour != 0)
    {
        sendTournamentGPSCoordinates(table.tour);
        return;
    }
    if (table.gpsRestrictionMode != kPositionRequired)
        return;
    sendToGameServer(m_gameServers, m_gameServers.getServerForTable(tableId),
                     [this](CServerCB* server) { sendDeviceGPSCoordinatesToServer(server); });
    sendDeviceGPSCoordinatesToServer(&m_lobbyServer);
}

} // namespace Zavez::cdm
