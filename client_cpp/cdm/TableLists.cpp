#include "cdm/ClientDataModel.h"
#include "cdm/ServerCB.h"
#include "cdm/Tables.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
bool listsPlayer(const std::vector<CTablePlayerInfo>& players, uint32_t playerId)
{
    return std::any_of(players.begin(), players.end(),
                       [playerId](const CTablePlayerInfo& player) { return player.playerId == playerId; });
}

// The same seat entry: one player may sit with several entries.
bool sameEntry(const CTablePlayerInfo& a, const CTablePlayerInfo& b)
{
    return a.playerId == b.playerId && a.isEntryIdxBelowEntryCnt() == b.isEntryIdxBelowEntryCnt() &&
           a.playerEntryIdx == b.playerEntryIdx;
}

bool isFinished(const CTables::GameFinishedLookup& finished, uint32_t gameId)
{
    // Without a games store no hand counts as finished.
    return finished && finished(gameId);
}

// The first candidate of [first, last) that passes, or 0.
template <class It, class Candidate>
uint32_t walkGames(It first, It last, Candidate candidate, bool finishedOnly,
                   const CTables::GameFinishedLookup& finished)
{
    for (It it = first; it != last; ++it)
    {
        if (!candidate(*it))
            continue;
        if (!finishedOnly || isFinished(finished, it->gameId))
            return it->gameId;
    }
    return 0;
}
} // namespace

std::vector<CTablePlayerInfo> CTables::getTablePlayers(uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    return m_tables.copyOr<std::vector<CTablePlayerInfo>>(tableId, [](const TableEntry& e)
                                                          { return e.seatedPlayers; });
}

void CTables::setTablePlayers(uint32_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTableEntry(tableId).seatedPlayers = players;
}

void CTables::mergeTablePlayers(uint32_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CMutexLocker lock(m_mutex);
    std::vector<CTablePlayerInfo>& seated = getOrCreateTableEntry(tableId).seatedPlayers;
    if (seated.empty())
    {
        seated = players;
        return;
    }
    for (const CTablePlayerInfo& incoming : players)
    {
        const auto found =
            std::find_if(seated.begin(), seated.end(),
                         [&incoming](const CTablePlayerInfo& cached) { return sameEntry(cached, incoming); });
        if (found == seated.end())
        {
            seated.push_back(incoming);
            continue;
        }
        // The profile follows the server; cash, seat and the rest stay as the
        // last full state left them.
        found->displayName = incoming.displayName;
        found->entryState = incoming.entryState;
        found->entryCnt = incoming.entryCnt;
        found->extraEntryIdx = incoming.extraEntryIdx;
        found->playerAvatar = incoming.playerAvatar;
        found->playerCountryId = incoming.playerCountryId;
        found->playerNick = incoming.playerNick;
        found->playerRate = incoming.playerRate;
        found->playerLevel = incoming.playerLevel;
        found->pro = incoming.pro;
        found->proColor = incoming.proColor;
    }
}

bool CTables::isPlayerAtTable(uint32_t tableId, uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const TableEntry* entry = findTableEntry(tableId);
    return entry && listsPlayer(entry->seatedPlayers, playerId);
}

std::vector<CTablePlayerInfo> CTables::getTableWaitingPlayers(uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    return m_tables.copyOr<std::vector<CTablePlayerInfo>>(tableId, [](const TableEntry& e)
                                                          { return e.waitingPlayers; });
}

void CTables::setTableWaitingPlayers(uint32_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTableEntry(tableId).waitingPlayers = players;
}

void CTables::addWaitingPlayer(uint32_t tableId, uint32_t playerId, const CStringUtf8& nick,
                               const CStringUtf8& displayName)
{
    CMutexLocker lock(m_mutex);
    std::vector<CTablePlayerInfo>& waiting = getOrCreateTableEntry(tableId).waitingPlayers;
    if (listsPlayer(waiting, playerId))
        return;
    CTablePlayerInfo player;
    player.playerId = playerId;
    player.playerNick = nick;
    player.displayName = displayName;
    waiting.push_back(player);
}

void CTables::removeWaitingPlayer(uint32_t tableId, uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    std::vector<CTablePlayerInfo>& waiting = getOrCreateTableEntry(tableId).waitingPlayers;
    const auto found =
        std::find_if(waiting.begin(), waiting.end(),
                     [playerId](const CTablePlayerInfo& player) { return player.playerId == playerId; });
    if (found != waiting.end())
        waiting.erase(found);
}

bool CTables::isRequestPendingForTable(uint32_t tableId, uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const TableEntry* entry = findTableEntry(tableId);
    return entry && listsPlayer(entry->waitingPlayers, playerId);
}

void CTables::addTableGame(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId)
{
    if (tableId == 0 || gameId == 0)
        return;
    CMutexLocker lock(m_mutex);
    std::vector<TableGame>& games = getOrCreateTableEntry(tableId).tableGames;
    const TableGame game{gameId, playerEntryIdx};
    const auto position = std::lower_bound(
        games.begin(), games.end(), game,
        [](const TableGame& a, const TableGame& b)
        { return a.gameId != b.gameId ? a.gameId < b.gameId : a.playerEntryIdx < b.playerEntryIdx; });
    if (position == games.end() || !(*position == game))
        games.insert(position, game);
}

std::vector<CTables::TableGame> CTables::getTableGames(uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    return m_tables.copyOr<std::vector<TableGame>>(tableId, [](const TableEntry& e) { return e.tableGames; });
}

std::vector<uint32_t> CTables::getTableGameIds(uint32_t tableId, uint32_t playerEntryIdx) const
{
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t> ids;
    if (const TableEntry* entry = findTableEntry(tableId))
    {
        for (const TableGame& game : entry->tableGames)
        {
            if (game.playerEntryIdx == playerEntryIdx)
                ids.push_back(game.gameId);
        }
    }
    return ids;
}

void CTables::setGameFinishedLookup(GameFinishedLookup lookup)
{
    CMutexLocker lock(m_mutex);
    m_gameFinished = std::move(lookup);
}

std::vector<CTables::TableGame> CTables::copyGames(uint32_t tableId, GameFinishedLookup& finished) const
{
    CMutexLocker lock(m_mutex);
    finished = m_gameFinished;
    return m_tables.copyOr<std::vector<TableGame>>(tableId, [](const TableEntry& e) { return e.tableGames; });
}

// The walks below ask the games store about candidates on a copy, without
// the cache's mutex: the games store's mutex is never taken inside it.
uint32_t CTables::findLastGameId(uint32_t tableId, uint32_t playerEntryIdx, bool finishedOnly) const
{
    GameFinishedLookup finished;
    const std::vector<TableGame> games = copyGames(tableId, finished);
    return walkGames(
        games.rbegin(), games.rend(),
        [playerEntryIdx](const TableGame& g) { return g.playerEntryIdx == playerEntryIdx; }, finishedOnly,
        finished);
}

uint32_t CTables::findFirstGameId(uint32_t tableId, uint32_t playerEntryIdx, bool finishedOnly) const
{
    GameFinishedLookup finished;
    const std::vector<TableGame> games = copyGames(tableId, finished);
    return walkGames(
        games.begin(), games.end(),
        [playerEntryIdx](const TableGame& g) { return g.playerEntryIdx == playerEntryIdx; }, finishedOnly,
        finished);
}

uint32_t CTables::findNextGameId(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId,
                                 bool finishedOnly) const
{
    GameFinishedLookup finished;
    const std::vector<TableGame> games = copyGames(tableId, finished);
    const TableGame from{gameId, playerEntryIdx};
    const auto found = std::find(games.begin(), games.end(), from);
    if (found == games.end())
        return 0;
    return walkGames(
        found + 1, games.end(),
        [&from](const TableGame& g)
        { return g.playerEntryIdx == from.playerEntryIdx && g.gameId != from.gameId; },
        finishedOnly, finished);
}

uint32_t CTables::findPreviousGameId(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId,
                                     bool finishedOnly) const
{
    GameFinishedLookup finished;
    const std::vector<TableGame> games = copyGames(tableId, finished);
    const TableGame from{gameId, playerEntryIdx};
    if (games.empty())
        return 0;
    const auto found = std::find(games.begin() + 1, games.end(), from);
    if (found == games.end())
        return 0;
    return walkGames(
        std::make_reverse_iterator(found), games.rend(),
        [&from](const TableGame& g)
        { return g.playerEntryIdx == from.playerEntryIdx && g.gameId != from.gameId; },
        finishedOnly, finished);
}

void CTables::holdTableServer(uint32_t tableId)
{
    if (!m_model)
        return;
    {
        CMutexLocker lock(m_mutex);
        if (m_serverRefs.count(tableId) != 0)
            return;
    }
    // The game-server set takes its own mutex and reads this cache: the
    // reference is built before the cache's mutex is taken, never inside it.
    auto reference = std::make_unique<CServerRef>(*m_model, tableId, CServerRef::TableServer);
    {
        CMutexLocker lock(m_mutex);
        if (m_serverRefs.count(tableId) == 0)
        {
            m_serverRefs.emplace(tableId, std::move(reference));
            return;
        }
    }
    // Another thread held the table meanwhile: this extra reference goes
    // (outside the mutex, as it takes the block's).
}

void CTables::releaseTableServer(uint32_t tableId, int32_t seconds)
{
    std::unique_ptr<CServerRef> reference;
    {
        CMutexLocker lock(m_mutex);
        const auto found = m_serverRefs.find(tableId);
        if (found == m_serverRefs.end())
            return;
        reference = std::move(found->second);
        m_serverRefs.erase(found);
    }
    // The block stays up for the seconds to come; dropping the reference
    // afterwards never shortens that (the later of the two times holds).
    if (CServerCB* block = reference->get())
        block->postponeIdle(seconds);
    reference.reset();
}

void CTables::releaseAllTableServers()
{
    std::unordered_map<uint32_t, std::unique_ptr<CServerRef>> references;
    {
        CMutexLocker lock(m_mutex);
        references.swap(m_serverRefs);
    }
    references.clear();
}

void CTables::setSitDownConversion(uint32_t tableId, bool useCurrencyConversion, uint32_t srcCurrencyId,
                                   int64_t acceptedExchangeRate, int32_t acceptedPrecision)
{
    CMutexLocker lock(m_mutex);
    SitDownConversion& conversion = m_sitDownConversions[tableId];
    conversion.useCurrencyConversion = useCurrencyConversion;
    conversion.srcCurrencyId = srcCurrencyId;
    conversion.acceptedExchangeRate = acceptedExchangeRate;
    conversion.acceptedPrecision = acceptedPrecision;
}

void CTables::getSitDownConversion(uint32_t tableId, bool& useCurrencyConversion, uint32_t& srcCurrencyId,
                                   int64_t& acceptedExchangeRate, int32_t& acceptedPrecision) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_sitDownConversions.find(tableId);
    if (found == m_sitDownConversions.end())
        return;
    useCurrencyConversion = found->second.useCurrencyConversion;
    srcCurrencyId = found->second.srcCurrencyId;
    acceptedExchangeRate = found->second.acceptedExchangeRate;
    acceptedPrecision = found->second.acceptedPrecision;
}

void CTables::forgetSitDownConversion(uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    m_sitDownConversions.erase(tableId);
}

} // namespace Zavez::cdm
