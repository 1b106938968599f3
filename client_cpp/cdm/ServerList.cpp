#include "cdm/ServerList.h"

#include "cdm/ModelClock.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
const CStringUtf8 kLobbyRole("lobby");
const CStringUtf8 kGameRole("game");
} // namespace

template <class Match> CServerEntry CServerList::copyFirst(Match match)
{
    CMutexLocker lock(m_mutex);
    for (const auto& entry : m_entries)
    {
        if (match(*entry))
            return *entry;
    }
    return CServerEntry();
}

void CServerList::updateServer(const Zavez::CServerInfo& info, const CStringUtf8& role,
                               const CServerAddress& address)
{
    CMutexLocker lock(m_mutex);
    CServerEntry* entry = findById(info.id);
    if (!entry)
    {
        m_entries.push_back(std::make_unique<CServerEntry>());
        entry = m_entries.back().get();
    }
    const int32_t state = entry->connectionState;
    entry->info = info;
    entry->updateTime = modelClockMicros();
    entry->role = role;
    entry->address = address;
    entry->connectionState = state;
}

CServerEntry CServerList::getServerInfoByRole(const CStringUtf8& role)
{
    return copyFirst([&](const CServerEntry& entry) { return entry.role == role; });
}

CServerEntry CServerList::getServerInfoById(uint32_t id)
{
    return copyFirst([&](const CServerEntry& entry) { return entry.info.id == id; });
}

CServerEntry CServerList::getServerInfoByAddress(const CServerAddress& address)
{
    return copyFirst([&](const CServerEntry& entry) { return entry.address == address; });
}

CServerEntry CServerList::getGameServerInfoForGameType(int32_t gameType)
{
    return copyFirst(
        [&](const CServerEntry& entry)
        {
            return entry.role == kGameRole &&
                   std::find(entry.info.gameTypes.begin(), entry.info.gameTypes.end(), gameType) !=
                       entry.info.gameTypes.end();
        });
}

CServerEntry CServerList::getFirstGameServerInfo()
{
    return copyFirst([&](const CServerEntry& entry)
                     { return entry.info.isAppServer && entry.role == kGameRole; });
}

void CServerList::setConnectionState(const CServerAddress& address, int32_t state)
{
    CMutexLocker lock(m_mutex);
    for (const auto& entry : m_entries)
    {
        if (entry->address == address)
        {
            entry->connectionState = state;
            return;
        }
    }
}

void CServerList::clearAppServerFlags()
{
    CMutexLocker lock(m_mutex);
    for (const auto& entry : m_entries)
        entry->info.isAppServer = false;
}

void CServerList::keepOnlyLobby()
{
    CMutexLocker lock(m_mutex);
    std::unique_ptr<CServerEntry> lobby;
    for (auto& entry : m_entries)
    {
        if (entry->role == kLobbyRole)
            lobby = std::move(entry);
    }
    m_entries.clear();
    if (lobby)
        m_entries.push_back(std::move(lobby));
}

CServerEntry* CServerList::findById(uint32_t id)
{
    for (const auto& entry : m_entries)
    {
        if (entry->info.id == id)
            return entry.get();
    }
    return nullptr;
}

CServerEntry* CServerList::findByRole(const CStringUtf8& role)
{
    for (const auto& entry : m_entries)
    {
        if (entry->role == role)
            return entry.get();
    }
    return nullptr;
}

} // namespace Zavez::cdm
