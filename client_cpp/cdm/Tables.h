#pragma once

#include "cdm/CacheEntries.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "wire/TableInfo.h"
#include "wire/TablePlayerInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zavez::cdm
{

class CClientDataModel;
class CServerRef;

// The data model's store of single tables: each table's record in its three
// parts, buy-in limits and password, its seated players, wait list and game
// list, the game-server holds of tables the player waits at and the
// currency-conversion choice of a sit-down. The message handlers write it on
// the model thread; the windows read it on the GUI thread. Every operation
// runs under one recursive mutex and every getter hands out a copy, so a
// reader sees a table, or a whole list application, either before or after
// a write. A table the server no longer lists gets a removed mark: lists
// leave it out while getters by id still answer its data.
class CTables
{
public:
    struct TableGame
    {
        uint32_t gameId = 0;
        // The player entry under which the client saw the game; 0 for games
        // learnt from hand histories and replays.
        uint32_t playerEntryIdx = 0;

        bool operator==(const TableGame& other) const
        {
            return gameId == other.gameId && playerEntryIdx == other.playerEntryIdx;
        }
    };

    // The conversion a multi-entry sit-down accepted; the new record's rate
    // 100000 at precision 5 stands for 1.
    struct SitDownConversion
    {
        bool useCurrencyConversion = false;
        uint32_t srcCurrencyId = 0;
        int64_t acceptedExchangeRate = 100000;
        int32_t acceptedPrecision = 5;
    };

    struct TableEntry
    {
        explicit TableEntry(uint32_t id) : tableId(id) {}

        uint32_t tableId;
        bool removed = false;
        CTableInfoPermanent permanentInfo;
        CTableInfoState stateInfo;
        CTableInfoGroupActivity groupActivity;
        std::vector<CTablePlayerInfo> seatedPlayers;
        std::vector<CTablePlayerInfo> waitingPlayers;
        // Ascending by game id, then entry index; no pair twice.
        std::vector<TableGame> tableGames;
        hol::base::CStringUtf8 tablePassword;
        int64_t minBuyIn = 0;
        int64_t maxBuyIn = 0;
    };

    // Whether the games store holds a finished hand of the game: a stored
    // state of it had table state 3 and one had a table state other than 0.
    // Called without the cache's mutex.
    using GameFinishedLookup = std::function<bool(uint32_t gameId)>;

    // `model` gives the notification queue and the game-server set; a cache
    // without a model (benchmarks) raises no notification and holds no
    // server.
    explicit CTables(CClientDataModel* model);
    ~CTables();
    CTables(const CTables&) = delete;
    CTables& operator=(const CTables&) = delete;

    // Records. A game type is the letter's code; 0 means every game type.
    std::vector<CTableInfo> getCashTables(int32_t gameType) const;
    std::vector<CTableInfo> getClubCashTables(uint32_t clubId, int32_t gameType) const;
    CTableInfo getTableInfo(uint32_t tableId) const;
    CTableInfoPermanent getTableInfoPermanent(uint32_t tableId) const;
    CTableInfoState getTableInfoState(uint32_t tableId) const;
    // (minimum, maximum) buy-in: a club table's own amounts, otherwise what
    // a lobby list stored; (0, 0) when absent.
    std::pair<int64_t, int64_t> getTableLimits(uint32_t tableId) const;
    hol::base::CStringUtf8 getTablePassword(uint32_t tableId) const;
    std::vector<uint32_t> getTableIds() const;

    void storeTableInfo(const CTableInfo& info);
    void storeTableInfoMarked(const CTableInfo& info, bool removed);
    void storeTableInfoPermanent(const CTableInfoPermanent& info);
    // Keeps the three cash amounts the cache holds.
    void storeTableInfoState(const CTableInfoState& info);
    void storeTableGroupActivity(const CTableInfoGroupActivity& activity, uint32_t tableId);
    void setTableBuyInLimits(uint32_t tableId, int64_t minimum, int64_t maximum);
    // Only for a cached table.
    void setTableCashStats(uint32_t tableId, int64_t smallest, int64_t largest, int64_t average);
    void setTablePassword(uint32_t tableId, const hol::base::CStringUtf8& password);

    // A lobby list marks the cached non-club cash tables of the game type
    // that it no longer names removed; a tournament's list only merges.
    void applyTablesList(const std::vector<CTableInfo>& tables, int32_t gameType, bool tournamentList);
    // A club's list erases the club's cash tables that it no longer names.
    void applyClubTablesList(const std::vector<CTableInfo>& tables, int32_t gameType, uint32_t clubId,
                             bool tournamentList);
    // The table of a hand history or replay: stored (and marked removed)
    // only when the cache does not know the table's game yet; the game is
    // added in any case.
    void storeTableOfGame(uint32_t gameId, const CTableInfo& info);
    void markTableRemoved(uint32_t tableId);
    // Erases the entry and its sit-down conversion; a server hold stays.
    void removeTable(uint32_t tableId);
    // The lobby connection was lost: players, wait lists and state parts go
    // (the game server id stays); one ntTablesListUpdated when anything is
    // cached.
    void resetTableStates();

    // Players and wait lists.
    std::vector<CTablePlayerInfo> getTablePlayers(uint32_t tableId) const;
    void setTablePlayers(uint32_t tableId, const std::vector<CTablePlayerInfo>& players);
    // Updates the profile of players already seated under the same entry,
    // appends the others, keeps those the list does not name.
    void mergeTablePlayers(uint32_t tableId, const std::vector<CTablePlayerInfo>& players);
    bool isPlayerAtTable(uint32_t tableId, uint32_t playerId) const;
    std::vector<CTablePlayerInfo> getTableWaitingPlayers(uint32_t tableId) const;
    void setTableWaitingPlayers(uint32_t tableId, const std::vector<CTablePlayerInfo>& players);
    void addWaitingPlayer(uint32_t tableId, uint32_t playerId, const hol::base::CStringUtf8& nick,
                          const hol::base::CStringUtf8& displayName);
    void removeWaitingPlayer(uint32_t tableId, uint32_t playerId);
    // The player is on the table's wait list.
    bool isRequestPendingForTable(uint32_t tableId, uint32_t playerId) const;

    // Games played at a table.
    void addTableGame(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId);
    std::vector<TableGame> getTableGames(uint32_t tableId) const;
    std::vector<uint32_t> getTableGameIds(uint32_t tableId, uint32_t playerEntryIdx) const;
    // 0 for none. With `finishedOnly` a game counts only when the games
    // store holds its finished hand.
    uint32_t findLastGameId(uint32_t tableId, uint32_t playerEntryIdx, bool finishedOnly) const;
    uint32_t findFirstGameId(uint32_t tableId, uint32_t playerEntryIdx, bool finishedOnly) const;
    uint32_t findNextGameId(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId,
                            bool finishedOnly) const;
    uint32_t findPreviousGameId(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId,
                                bool finishedOnly) const;
    void setGameFinishedLookup(GameFinishedLookup lookup);

    // Game-server holds: at most one per table.
    void holdTableServer(uint32_t tableId);
    // Keeps the server for the seconds to come, then drops the hold.
    void releaseTableServer(uint32_t tableId, int32_t seconds);
    void releaseAllTableServers();

    // Sit-down conversions (GUI thread).
    void setSitDownConversion(uint32_t tableId, bool useCurrencyConversion, uint32_t srcCurrencyId,
                              int64_t acceptedExchangeRate, int32_t acceptedPrecision);
    // Leaves the out-values untouched when the table has no record.
    void getSitDownConversion(uint32_t tableId, bool& useCurrencyConversion, uint32_t& srcCurrencyId,
                              int64_t& acceptedExchangeRate, int32_t& acceptedPrecision) const;
    void forgetSitDownConversion(uint32_t tableId);

private:
    TableEntry* findTableEntry(uint32_t tableId);
    const TableEntry* findTableEntry(uint32_t tableId) const;
    TableEntry& getOrCreateTableEntry(uint32_t tableId);
    // The caller holds the mutex.
    void storeLocked(const CTableInfo& info);
    void storePermanentLocked(const CTableInfoPermanent& info);
    void storeStateLocked(const CTableInfoState& info);
    void removeTableLocked(uint32_t tableId);
    // Cash tables not removed, of the game type, chosen by `keep`: as
    // records for the getters, as ids for the list applications.
    template <class Keep> std::vector<CTableInfo> cashTablesLocked(int32_t gameType, Keep keep) const;
    template <class Keep> std::vector<uint32_t> cashTableIdsLocked(int32_t gameType, Keep keep) const;
    // Drops each candidate the list does not name, then stores the list.
    template <class Drop>
    void applyListLocked(const std::vector<CTableInfo>& tables, const std::vector<uint32_t>& candidates,
                         Drop drop);
    // The table's games copied under the mutex, and the games store lookup.
    std::vector<TableGame> copyGames(uint32_t tableId, GameFinishedLookup& finished) const;

    mutable hol::base::system::CMutex m_mutex;
    CClientDataModel* m_model;
    CEntryMap<TableEntry> m_tables;
    std::unordered_map<uint32_t, std::unique_ptr<CServerRef>> m_serverRefs;
    std::unordered_map<uint32_t, SitDownConversion> m_sitDownConversions;
    GameFinishedLookup m_gameFinished;
};

} // namespace Zavez::cdm
