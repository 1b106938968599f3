#pragma once

#include "cdm/CacheEntries.h"
#include "cdm/TournamentValues.h"
#include "hol/base/system/Mutex.h"
#include "wire/PlayerInTournamentInfo.h"
#include "wire/TournamentFuturePrizeDistribution.h"
#include "wire/TournamentInfoEx.h"
#include "wire/TournamentPrizeDistribution.h"
#include "wire/TournamentShootoutRoundInfo.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace Zavez::cdm
{

class CClientDataModel;

// The data model's store of tournaments: each tournament's record as the
// servers last sent it, with its blind level, tables, players, prize
// tables and shootout rounds; beside them, per player, the tournaments the
// servers report the player in. The message handlers write it on the model
// thread; the lobbies and table windows read it on the GUI thread. Every
// operation runs under one recursive mutex and every getter returns a copy.
class CTournaments
{
public:
    // Bits of the flag word a list record may not clear while the
    // tournament runs: the full record set them.
    static constexpr uint32_t kStickyFlags =
        0x00000001 | 0x00000020 | 0x00000200 | 0x00001000 | 0x00002000 | 0x00004000 | 0x00400000;
    // Only a tournament with this bit has phase tournaments.
    static constexpr uint32_t kMultiPhaseFinal = 0x40000000;

    struct PlayerEntryState
    {
        // The logged-in player's entry was confirmed or seen at a table.
        bool joined = false;
        CPlayerInTournamentStatus status;
    };

    struct TournamentEntry
    {
        explicit TournamentEntry(uint32_t id) { info.id = id; }

        CTournamentInfoEx info;
        // A full record was stored; never cleared.
        bool complete = false;
        // Left out of the tournament lists.
        bool removed = false;
        CTournamentLevelState levelState;
        std::vector<uint32_t> tableIds;
        std::map<uint32_t, PlayerEntryState> entryStates;
        std::vector<CPlayerInTournamentInfo> players;
        // `players` grouped by player id, each in the reverse of list order.
        std::unordered_map<uint32_t, std::vector<CPlayerInTournamentInfo>> playerEntries;
        std::vector<CPlayersAwaitingRebuy> playersAwaitingRebuy;
        std::vector<uint32_t> satelliteIds;
        std::vector<CTournamentPrizeDistribution> distributionTable;
        std::vector<CTournamentFuturePrizeDistribution> futurePrizeDistributionTable;
        std::vector<CTournamentShootoutRoundInfo> shootoutRounds;
    };

    // `model` gives the notification queue; a cache without a model
    // (benchmarks) raises no notification.
    explicit CTournaments(CClientDataModel* model);
    ~CTournaments();
    CTournaments(const CTournaments&) = delete;
    CTournaments& operator=(const CTournaments&) = delete;

    // Records and lists.
    void storeTournamentInfo(const CTournamentInfoEx& info);
    // A list record: never moves a complete tournament's state back, keeps
    // the ticket name and the sticky flags, brings a removed one back.
    void applyTournamentInfo(const CTournamentInfo& info);
    // The same, leaving a removed tournament out of the lists unless
    // `showAgain`: a satellites answer speaks for no general list.
    void applyTournamentInfo(const CTournamentInfo& info, bool showAgain);
    void setTournamentState(uint32_t tournamentId, uint32_t state);
    // A complete tournament is only marked removed; others are erased.
    void removeTournament(uint32_t tournamentId);
    bool restoreTournament(uint32_t tournamentId);
    CTournamentInfoEx getTournamentInfo(uint32_t tournamentId) const;
    std::vector<CTournamentInfo> getTournaments() const;
    std::vector<CTournamentInfoEx> getCompleteTournaments() const;
    std::vector<uint32_t> getTournamentIds() const;
    // Every cached tournament the game server hosts, hidden ones included.
    std::vector<uint32_t> getTournamentIdsOnServer(uint32_t gameServerId) const;
    std::vector<CTournamentInfo> getSatelliteTournaments(uint32_t tournamentId) const;
    std::vector<CTournamentInfo> getPhaseTournaments(uint32_t tournamentId) const;
    std::vector<CSpinBuyInOption> getSpinBuyInOptions(uint32_t moneyType) const;

    // Data kept per tournament.
    void setTournamentLevelState(uint32_t tournamentId, const CTournamentLevelState& levelState);
    CTournamentLevelState getTournamentLevelState(uint32_t tournamentId) const;
    void setTournamentTableIds(uint32_t tournamentId, const std::vector<uint32_t>& tableIds);
    void addTournamentTable(uint32_t tournamentId, uint32_t tableId);
    // Removes the table from the first tournament listing it; that
    // tournament's id, or 0.
    uint32_t removeTableFromTournaments(uint32_t tableId);
    std::vector<uint32_t> getTournamentTableIds(uint32_t tournamentId) const;
    void setSatelliteTournamentIds(uint32_t tournamentId, const std::vector<uint32_t>& satelliteIds);
    void setTournamentPrizeDistribution(uint32_t tournamentId,
                                        const std::vector<CTournamentPrizeDistribution>& distribution,
                                        const std::vector<CTournamentFuturePrizeDistribution>& future);
    std::vector<CTournamentPrizeDistribution> getTournamentFinishList(uint32_t tournamentId) const;
    std::vector<CTournamentFuturePrizeDistribution>
    getTournamentFuturePrizeDistribution(uint32_t tournamentId) const;
    // The places that some row pays; reads nothing of the cache.
    static std::set<uint32_t> getPaidPlaces(const std::vector<CTournamentPrizeDistribution>& distribution);
    void mergeShootoutRounds(uint32_t tournamentId, const std::vector<CTournamentShootoutRoundInfo>& rounds);
    std::vector<CTournamentShootoutRoundInfo> getTournamentShootoutRounds(uint32_t tournamentId) const;
    // The lobby connection was lost: levels, tables, players and entry
    // states go; one ntTournamentsListUpdated when anything changed.
    void resetDynamicData();

    // Players of a tournament.
    void setTournamentPlayers(uint32_t tournamentId, const std::vector<CPlayerInTournamentInfo>& players);
    std::vector<CPlayerInTournamentInfo> getTournamentPlayers(uint32_t tournamentId) const;
    // Leaves `entries` untouched when the player has no records.
    void getTournamentPlayerEntries(uint32_t tournamentId, uint32_t playerId,
                                    std::vector<CPlayerInTournamentInfo>& entries) const;
    CPlayerInTournamentInfo getTournamentPlayer(uint32_t tournamentId, uint32_t playerId,
                                                uint64_t entryIdx) const;
    void updateTournamentPlayer(const CPlayerInTournamentInfo& player);

    // The logged-in player's entries.
    void storePlayerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx,
                                       const CPlayerInTournamentStatus& status);
    CPlayerInTournamentStatus getPlayerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx) const;
    void setEntryJoined(uint32_t tournamentId, uint32_t entryIdx, bool joined);
    bool isEntryJoined(uint32_t tournamentId, uint32_t entryIdx) const;
    bool hasJoinedEntry(uint32_t tournamentId) const;
    bool isReEntryPossible(uint32_t tournamentId) const;

    // Players awaiting a rebuy decision, one record per table.
    void storePlayersAwaitingRebuy(uint32_t tournamentId, const CPlayersAwaitingRebuy& record);
    CPlayersAwaitingRebuy getPlayersAwaitingRebuy(uint32_t tournamentId, uint32_t tableId) const;

    // Players' tournament lists and the registration questions.
    void setPlayerTournamentIds(uint32_t playerId, const std::vector<uint32_t>& tournamentIds);
    void addPlayerRegistration(uint32_t playerId, uint32_t tournamentId);
    void removePlayerRegistration(uint32_t playerId, uint32_t tournamentId);
    std::vector<uint32_t> getPlayerTournamentIds(uint32_t playerId) const;
    std::vector<CTournamentInfo> getPlayerRegistrations(uint32_t playerId) const;
    bool isPlayerInTournament(uint32_t tournamentId, uint32_t playerId) const;
    // The player's number of entries; else 1 when the player's list names
    // a tournament that is neither complete nor removed; else 0.
    uint32_t isPlayerRegistered(uint32_t tournamentId, uint32_t playerId) const;

private:
    TournamentEntry* findTournamentEntry(uint32_t tournamentId);
    const TournamentEntry* findTournamentEntry(uint32_t tournamentId) const;
    TournamentEntry& getOrCreateTournamentEntry(uint32_t tournamentId);
    static void normalizeColorMark(CTournamentInfo& info);
    bool playerListHolds(uint32_t playerId, uint32_t tournamentId) const;

    mutable hol::base::system::CMutex m_mutex;
    CClientDataModel* m_model;
    CEntryMap<TournamentEntry> m_tournaments;
    std::unordered_map<uint32_t, std::vector<uint32_t>> m_playerTournaments;
};

} // namespace Zavez::cdm
