#pragma once

#include "cdm/ServerAddress.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Zavez::cdm
{

class CClientDataModel;
class CDispatcher;
class CServerCB;

// What the game-server set needs to know of a table or a tournament to find
// its server: the id (0 when the object is unknown), the tournament of a
// tournament table, and the server the room placed it on.
struct CHostedObject
{
    uint32_t id = 0;
    uint32_t tournamentId = 0;
    uint32_t gameServerId = 0;
};

// The model's game-server control blocks (tag "game"): which block serves a
// table, a tournament or the application server, made on demand even before
// the server's address is known; their ticks, dispatch, idle killing, the
// log-ins and log-outs on all of them and their final destruction. Lookups
// answer the first matching block in order of creation.
class CGameServers
{
public:
    using ObjectLookup = std::function<CHostedObject(uint32_t id)>;

    explicit CGameServers(CClientDataModel* model);
    ~CGameServers();
    CGameServers(const CGameServers&) = delete;
    CGameServers& operator=(const CGameServers&) = delete;

    // The tables and tournaments caches answer these; until they are bound
    // every table and tournament counts as unknown.
    void setTableLookup(ObjectLookup lookup);
    void setTournamentLookup(ObjectLookup lookup);

    CServerCB* findByObjectId(uint32_t id);
    CServerCB* findByAddress(const CServerAddress& address);
    CServerCB* getServerForTable(uint32_t tableId);
    CServerCB* requireServerForTable(uint32_t tableId);
    CServerCB* getServerForTournament(uint32_t tournamentId);
    CServerCB* requireServerForTournament(uint32_t tournamentId);
    CServerCB* getAppServer();
    CServerCB* requireAppServer();
    bool getServerStateForTable(uint32_t tableId);
    bool getServerStateForTournament(uint32_t tournamentId);
    bool getAppServerState();
    std::vector<CServerCB*> getServers();

    CServerCB* getOrCreateServerForTable(uint32_t tableId);
    CServerCB* getOrCreateServerForTournament(uint32_t tournamentId);
    CServerCB* getOrCreateAppServer();
    CServerCB* createServer(const CServerAddress& address, uint32_t objectId, bool connectNow,
                            bool delayFirstAttempt);
    CServerCB* setTournamentServer(uint32_t tournamentId, uint32_t serverId, bool connectNow,
                                   bool delayFirstAttempt);
    // Moves `from` into `into` and deletes `from`.
    void mergeServers(CServerCB* from, CServerCB* into);

    void tickAll();
    void dispatchAll();
    // Disconnects and deletes the first idle block only.
    void killIdleConnections();
    void disconnectAll();
    void destroyAll();
    void loginAll(const hol::base::CStringUtf8& login, const hol::base::CStringUtf8& password,
                  const hol::base::CStringUtf8& oldAuth, const void* requester);
    void logoutAll(const void* requester);
    void sendSoftLogout();
    void sendClientVersion();
    // For callers that must hold the set while they change several blocks.
    hol::base::system::CMutex& mutex() { return m_mutex; }

private:
    template <class Match> CServerCB* findFirst(Match match);
    CServerCB* appendBlock(uint32_t objectId, bool appServer);
    void requestActiveServersOnce();
    void notify(uint32_t kind, uint32_t objectId);

    hol::base::system::CMutex m_mutex;
    CClientDataModel* m_model;
    std::vector<std::unique_ptr<CServerCB>> m_blocks;
    ObjectLookup m_tableLookup;
    ObjectLookup m_tournamentLookup;
};

} // namespace Zavez::cdm
