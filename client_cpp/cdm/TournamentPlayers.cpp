#include "cdm/Tournaments.h"

#include "datetime/DateTime.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Zavez::cdm
{

using hol::base::system::CMutexLocker;

namespace
{
bool sameEntry(const CPlayerInTournamentInfo& player, uint32_t playerId, uint64_t entryIdx)
{
    return player.id == playerId && player.plEntryIdx == entryIdx;
}

bool listsPlayer(const std::vector<CPlayerInTournamentInfo>& players, uint32_t playerId)
{
    return std::any_of(players.begin(), players.end(),
                       [playerId](const CPlayerInTournamentInfo& player) { return player.id == playerId; });
}

bool holds(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Where each entry of the cached list stands first, so that a long list of
// unchanged records finds its cached copies without a search per record.
struct SEntryKey
{
    uint32_t playerId;
    uint64_t entryIdx;
    bool operator==(const SEntryKey& other) const
    {
        return playerId == other.playerId && entryIdx == other.entryIdx;
    }
};

struct SEntryKeyHash
{
    size_t operator()(const SEntryKey& key) const
    {
        return std::hash<uint64_t>()(key.entryIdx * 0x9E3779B97F4A7C15ull ^ key.playerId);
    }
};

using EntryIndex = std::unordered_map<SEntryKey, size_t, SEntryKeyHash>;

EntryIndex indexEntries(const std::vector<CPlayerInTournamentInfo>& players)
{
    EntryIndex index;
    index.reserve(players.size());
    for (size_t i = 0; i < players.size(); ++i)
        index.emplace(SEntryKey{players[i].id, players[i].plEntryIdx}, i);
    return index;
}
} // namespace

void CTournaments::setTournamentPlayers(uint32_t tournamentId,
                                        const std::vector<CPlayerInTournamentInfo>& players)
{
    CMutexLocker lock(m_mutex);
    TournamentEntry& entry = getOrCreateTournamentEntry(tournamentId);
    std::vector<CPlayerInTournamentInfo> working = players;
    entry.playerEntries.clear();
    const bool anyUnchanged = std::any_of(working.begin(), working.end(),
                                          [](const CPlayerInTournamentInfo& player) {
                                              return player.updateKind == CPlayerInTournamentInfo::kUnchanged;
                                          });
    const EntryIndex cached = anyUnchanged ? indexEntries(entry.players) : EntryIndex();
    std::vector<bool> dropped(working.size(), false);
    // From the last record to the first, so each player's records group in
    // the reverse of list order.
    for (size_t i = working.size(); i-- > 0;)
    {
        CPlayerInTournamentInfo& player = working[i];
        if (player.updateKind == CPlayerInTournamentInfo::kUnchanged)
        {
            const auto found = cached.find(SEntryKey{player.id, player.plEntryIdx});
            if (found == cached.end())
            {
                dropped[i] = true;
                continue;
            }
            player = entry.players[found->second];
        }
        entry.playerEntries[player.id].push_back(player);
    }
    size_t kept = 0;
    for (size_t i = 0; i < working.size(); ++i)
    {
        if (!dropped[i])
        {
            if (kept != i)
                working[kept] = std::move(working[i]);
            ++kept;
        }
    }
    working.resize(kept);
    entry.players = std::move(working);

    // The players' tournament lists follow every record received, those
    // dropped above included.
    std::unordered_set<uint32_t> listed;
    for (const CPlayerInTournamentInfo& player : players)
        listed.insert(player.id);
    for (auto& [playerId, tournamentIds] : m_playerTournaments)
    {
        const auto found = std::find(tournamentIds.begin(), tournamentIds.end(), tournamentId);
        const bool inList = listed.count(playerId) != 0;
        if (found != tournamentIds.end() && !inList)
            tournamentIds.erase(found);
        else if (found == tournamentIds.end() && inList)
            tournamentIds.push_back(tournamentId);
    }
    for (const CPlayerInTournamentInfo& player : players)
        m_playerTournaments.emplace(player.id, std::vector<uint32_t>{tournamentId});
}

std::vector<CPlayerInTournamentInfo> CTournaments::getTournamentPlayers(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_tournaments.copyOr<std::vector<CPlayerInTournamentInfo>>(
        tournamentId, [](const TournamentEntry& e) { return e.players; });
}

void CTournaments::getTournamentPlayerEntries(uint32_t tournamentId, uint32_t playerId,
                                              std::vector<CPlayerInTournamentInfo>& entries) const
{
    CMutexLocker lock(m_mutex);
    const TournamentEntry* entry = findTournamentEntry(tournamentId);
    if (!entry)
        return;
    const auto found = entry->playerEntries.find(playerId);
    if (found != entry->playerEntries.end())
        entries = found->second;
}

CPlayerInTournamentInfo CTournaments::getTournamentPlayer(uint32_t tournamentId, uint32_t playerId,
                                                          uint64_t entryIdx) const
{
    CMutexLocker lock(m_mutex);
    if (const TournamentEntry* entry = findTournamentEntry(tournamentId))
    {
        for (const CPlayerInTournamentInfo& player : entry->players)
        {
            if (sameEntry(player, playerId, entryIdx))
                return player;
        }
    }
    return CPlayerInTournamentInfo();
}

void CTournaments::updateTournamentPlayer(const CPlayerInTournamentInfo& player)
{
    CMutexLocker lock(m_mutex);
    TournamentEntry& entry = getOrCreateTournamentEntry(player.tournamentId);
    const auto found = std::find_if(entry.players.begin(), entry.players.end(),
                                    [&player](const CPlayerInTournamentInfo& cached)
                                    { return sameEntry(cached, player.id, player.plEntryIdx); });
    if (found != entry.players.end())
        *found = player;
}

void CTournaments::storePlayerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx,
                                                 const CPlayerInTournamentStatus& status)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTournamentEntry(tournamentId).entryStates[entryIdx].status = status;
}

CPlayerInTournamentStatus CTournaments::getPlayerInTournamentStatus(uint32_t tournamentId,
                                                                    uint32_t entryIdx) const
{
    CMutexLocker lock(m_mutex);
    if (const TournamentEntry* entry = findTournamentEntry(tournamentId))
    {
        const auto found = entry->entryStates.find(entryIdx);
        if (found != entry->entryStates.end())
            return found->second.status;
    }
    return CPlayerInTournamentStatus();
}

void CTournaments::setEntryJoined(uint32_t tournamentId, uint32_t entryIdx, bool joined)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTournamentEntry(tournamentId).entryStates[entryIdx].joined = joined;
}

bool CTournaments::isEntryJoined(uint32_t tournamentId, uint32_t entryIdx) const
{
    CMutexLocker lock(m_mutex);
    const TournamentEntry* entry = findTournamentEntry(tournamentId);
    if (!entry)
        return false;
    const auto found = entry->entryStates.find(entryIdx);
    return found != entry->entryStates.end() && found->second.joined;
}

bool CTournaments::hasJoinedEntry(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const TournamentEntry* entry = findTournamentEntry(tournamentId);
    return entry && std::any_of(entry->entryStates.begin(), entry->entryStates.end(),
                                [](const auto& state) { return state.second.joined; });
}

bool CTournaments::isReEntryPossible(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const TournamentEntry* entry = findTournamentEntry(tournamentId);
    return entry && entry->info.playerReEntryPossible;
}

void CTournaments::storePlayersAwaitingRebuy(uint32_t tournamentId, const CPlayersAwaitingRebuy& record)
{
    CMutexLocker lock(m_mutex);
    std::vector<CPlayersAwaitingRebuy>& records =
        getOrCreateTournamentEntry(tournamentId).playersAwaitingRebuy;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&record](const CPlayersAwaitingRebuy& cached)
                                    { return cached.tableId == record.tableId; });
    if (found == records.end())
    {
        records.push_back(record);
        records.back().received = utcNowAsString();
    }
    else if (found->players.empty())
    {
        found->tableId = record.tableId;
        found->secondsLeft = record.secondsLeft;
        found->players = record.players;
        found->received = utcNowAsString();
    }
    else
    {
        // The countdown runs on from the first notice.
        found->players = record.players;
    }
}

CPlayersAwaitingRebuy CTournaments::getPlayersAwaitingRebuy(uint32_t tournamentId, uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    if (const TournamentEntry* entry = findTournamentEntry(tournamentId))
    {
        for (const CPlayersAwaitingRebuy& record : entry->playersAwaitingRebuy)
        {
            if (record.tableId == tableId)
                return record;
        }
    }
    return CPlayersAwaitingRebuy();
}

void CTournaments::setPlayerTournamentIds(uint32_t playerId, const std::vector<uint32_t>& tournamentIds)
{
    CMutexLocker lock(m_mutex);
    m_playerTournaments[playerId] = tournamentIds;
}

void CTournaments::addPlayerRegistration(uint32_t playerId, uint32_t tournamentId)
{
    if (playerId == 0 || tournamentId == 0)
        return;
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t>& tournamentIds = m_playerTournaments[playerId];
    if (!holds(tournamentIds, tournamentId))
        tournamentIds.push_back(tournamentId);
}

void CTournaments::removePlayerRegistration(uint32_t playerId, uint32_t tournamentId)
{
    if (playerId == 0 || tournamentId == 0)
        return;
    CMutexLocker lock(m_mutex);
    const auto list = m_playerTournaments.find(playerId);
    if (list == m_playerTournaments.end())
        return;
    std::vector<uint32_t>& tournamentIds = list->second;
    const auto found = std::find(tournamentIds.begin(), tournamentIds.end(), tournamentId);
    if (found == tournamentIds.end())
        return;
    tournamentIds.erase(found);
    if (tournamentIds.empty())
        m_playerTournaments.erase(list);
}

std::vector<uint32_t> CTournaments::getPlayerTournamentIds(uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_playerTournaments.find(playerId);
    return found == m_playerTournaments.end() ? std::vector<uint32_t>() : found->second;
}

bool CTournaments::playerListHolds(uint32_t playerId, uint32_t tournamentId) const
{
    const auto found = m_playerTournaments.find(playerId);
    return found != m_playerTournaments.end() && holds(found->second, tournamentId);
}

std::vector<CTournamentInfo> CTournaments::getPlayerRegistrations(uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CTournamentInfo> tournaments;
    for (const auto& [id, entry] : m_tournaments)
    {
        if (!entry.removed && (playerListHolds(playerId, id) || listsPlayer(entry.players, playerId)))
            tournaments.push_back(entry.info);
    }
    return tournaments;
}

bool CTournaments::isPlayerInTournament(uint32_t tournamentId, uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    if (playerListHolds(playerId, tournamentId))
        return true;
    const TournamentEntry* entry = findTournamentEntry(tournamentId);
    // The record's flag speaks for the logged-in player, whoever is asked.
    return entry && (entry->info.playerRegistered || listsPlayer(entry->players, playerId));
}

uint32_t CTournaments::isPlayerRegistered(uint32_t tournamentId, uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const TournamentEntry* entry = findTournamentEntry(tournamentId);
    if (!entry)
        return 0;
    const auto entries =
        std::count_if(entry->players.begin(), entry->players.end(),
                      [playerId](const CPlayerInTournamentInfo& player) { return player.id == playerId; });
    if (entries != 0)
        return static_cast<uint32_t>(entries);
    if (entry->complete)
        return 0;
    return !entry->removed && playerListHolds(playerId, tournamentId) ? 1 : 0;
}

} // namespace Zavez::cdm
