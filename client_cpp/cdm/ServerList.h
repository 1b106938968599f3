#pragma once

#include "cdm/ServerAddress.h"
#include "hol/base/system/Mutex.h"
#include "wire/ServerInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zavez::cdm
{

// One known server: what the room said of it, when, in which role, where
// the client connects and how that connection stands (0 not yet reported,
// 3 connecting, 4 connected, 6 closed).
struct CServerEntry
{
    Zavez::CServerInfo info;
    int64_t updateTime = 0; // model clock
    hol::base::CStringUtf8 role;
    CServerAddress address;
    int32_t connectionState = 0;
};

// The data model's list of known servers, in order of first arrival. Every
// operation holds the list's mutex; lookups answer copies, or the empty
// entry (id 0) when nothing matches.
class CServerList
{
public:
    CServerList() = default;
    CServerList(const CServerList&) = delete;
    CServerList& operator=(const CServerList&) = delete;

    // Adds or refreshes the entry of the info's id; its connection state stays.
    void updateServer(const Zavez::CServerInfo& info, const hol::base::CStringUtf8& role,
                      const CServerAddress& address);
    CServerEntry getServerInfoByRole(const hol::base::CStringUtf8& role);
    CServerEntry getServerInfoById(uint32_t id);
    CServerEntry getServerInfoByAddress(const CServerAddress& address);
    CServerEntry getGameServerInfoForGameType(int32_t gameType);
    // The first entry of role "game" marked as application server.
    CServerEntry getFirstGameServerInfo();
    void setConnectionState(const CServerAddress& address, int32_t state);
    void clearAppServerFlags();
    // Drops every entry but the last one of role "lobby".
    void keepOnlyLobby();

    // For callers that hold the list's mutex already: the entry itself, or null.
    CServerEntry* findById(uint32_t id);
    CServerEntry* findByRole(const hol::base::CStringUtf8& role);
    hol::base::system::CMutex& mutex() { return m_mutex; }

private:
    template <class Match> CServerEntry copyFirst(Match match);

    hol::base::system::CMutex m_mutex;
    std::vector<std::unique_ptr<CServerEntry>> m_entries;
};

} // namespace Zavez::cdm
