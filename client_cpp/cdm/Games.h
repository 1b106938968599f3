#pragma once

// The data model's memory of hands: per game id a summary, the game states
// the server sent in order (each with the animation events that lead to it,
// folded) and an empty state of the table's shape. Table windows, the replay
// window and the hand-history writer walk a game's steps event by event with
// a CGameEventCursor.
//
// Written on the model thread, read on the GUI thread. One recursive mutex
// guards everything; states handed out are shared and never changed after
// the store has shared them, so readers keep them without the lock.
//
// Memory stays bounded: a table keeps its newest `maxGamesPerTable` games
// (kDefaultMaxGamesPerTable unless set), the oldest recorded game of the
// table is dropped first. The default covers the past-games selector, the
// replay window and the statistics panel of a long session at one table
// with room to spare; hand histories are written as soon as a hand ends.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cards/CardsSet.h"
#include "cdm/DrawingStepState.h"
#include "cdm/TournamentValues.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "logic/ClientGameState.h"
#include "logic/ClientGameStateBase.h"
#include "logic/ClientSeat.h"
#include "logic/RummyClientGameState.h"
#include "wire/AnimationEvent.h"
#include "wire/Funds.h"

namespace Zavez::cdm
{

class CNotification;
class CNotificationQueue;

using GameStatePtr = std::shared_ptr<const CClientGameStateBase>;

struct CGameSummary
{
    CGameSummary();

    uint32_t gameId = 0;
    // The client's player at the latest state that had a client seat.
    uint32_t playerId = 0;
    hol::base::CStringUtf8 startTime;
    hol::base::CStringUtf8 endTime;
    CTournamentLevelState levelState;
    // The largest pot seen less uncalled bets; the client's net result in
    // Chinese poker; the player pot of a hand-history record.
    Funds pot = 0;
    Funds tablePot = 0;
    // Chinese poker points of the client.
    int32_t units = 0;
    // Display names in order of first appearance.
    std::vector<hol::base::CStringUtf8> winners;
    bool finished = false;
    bool started = false;
    bool handHistoryStarted = false;
    hol::base::CStringUtf8 handHistoryFolder;
    bool handHistoryWritten = false;
    CCardsSet boardCards;
    CCardsSet handCards;
};

// The client's counters of one game for the table statistics panel: each of
// the first twelve is 0 or 1, balance an amount.
struct CGameStatistics
{
    int64_t handsSmallBlind = 0;
    int64_t handsBigBlind = 0;
    int64_t handsOther = 0;
    int64_t flopsSmallBlind = 0;
    int64_t flopsBigBlind = 0;
    int64_t flopsOther = 0;
    int64_t potsWon = 0;
    int64_t potsWonShown = 0;
    int64_t fourthStreet = 0;
    int64_t fifthStreet = 0;
    int64_t sixthStreet = 0;
    int64_t seventhStreet = 0;
    int64_t balance = 0;
};

struct CGameStep
{
    CGameStep();
    explicit CGameStep(GameStatePtr state_);

    hol::base::CStringUtf8 time;
    // Folded: they lead from the previous step's state to this one.
    std::vector<CAnimationEvent> events;
    GameStatePtr state;
    // The same state with the cards of mucking players shown; may be null.
    GameStatePtr altState;

    const GameStatePtr& target(bool preferAlt) const { return preferAlt && altState ? altState : state; }
};

struct CGame
{
    CGameSummary summary;
    std::vector<std::unique_ptr<CGameStep>> steps;
    // The table before the first step.
    GameStatePtr initialState;
    // The table the game was recorded for (0 when unknown).
    uint32_t tableId = 0;
};

// A position in a game's steps: between event `event` - 1 and `event` of
// step `step`. A plain value owned by its user.
struct CGameEventCursor
{
    CGameEventCursor() = default;
    CGameEventCursor(uint32_t gameId_, bool isLiveGame_) : isLiveGame(isLiveGame_), gameId(gameId_) {}

    // The game-start notifications are still due.
    bool newGame = true;
    // Forward reads raise notifications.
    bool notify = true;
    bool isLiveGame = false;
    uint32_t gameId = 0;
    uint64_t step = 0;
    uint64_t event = 0;
};

// What the store asks of the rest of the model, fixed when the store is made
// (the model thread calls them without the store's lock). Each may be left
// empty: no
// previous game, no level block, nobody logged in, no cached table, the
// seat's nickname.
struct CGamesLookups
{
    // The game played before `gameId` at the table for the entry; 0: none.
    std::function<uint32_t(uint32_t tableId, uint64_t playerEntryIdx, uint32_t gameId)> previousGameId;
    std::function<CTournamentLevelState(uint32_t tournamentId)> tournamentLevel;
    std::function<uint32_t()> playerId;
    // Seat count and game type of a cached table; false when not cached.
    std::function<bool(uint32_t tableId, size_t& seatCount, int& gameType)> tableShape;
    // The name a seat's player is shown by.
    std::function<hol::base::CStringUtf8(const CClientSeat&)> seatName;
};

// One hand of a hand-history list, as far as the store needs it.
struct CHandHistoryEntry
{
    uint32_t gameId = 0;
    uint32_t tableId = 0;
    hol::base::CStringUtf8 gameStart;
    hol::base::CStringUtf8 gameEnd;
    Funds playerPot = 0;
    Funds tablePot = 0;
    CCardsSet tableCards;
    CCardsSet handCards;
    bool replayReady = false;
    int gameType = 0;
};

// One snapshot of a replay sent by the server.
struct CReplaySnapshot
{
    const CClientGameState* state = nullptr;
    const std::vector<CAnimationEvent>* events = nullptr;
};

class CGames
{
public:
    static constexpr size_t kDefaultMaxGamesPerTable = 200;

    explicit CGames(CNotificationQueue& notifications, CGamesLookups lookups = CGamesLookups(),
                    size_t maxGamesPerTable = kDefaultMaxGamesPerTable);
    ~CGames();
    CGames(const CGames&) = delete;
    CGames& operator=(const CGames&) = delete;

    // Callers that read a record in place (findGame, getPreviousGameState)
    // hold this lock around the whole read.
    hol::base::system::CMutex& mutex() { return m_mutex; }

    // At least 1; lowering it trims on the next recording of each table.
    void setMaxGamesPerTable(size_t count);
    size_t maxGamesPerTable() const;

    // The caller holds the lock.
    CGame* findGame(uint32_t gameId);
    CGame& getOrCreateGame(uint32_t gameId, const CClientGameStateBase* templateState);
    static GameStatePtr makeEmptyState(const CClientGameStateBase* templateState);

    CGameSummary getGameSummary(uint32_t gameId);
    size_t gameCount();
    // False for an unknown game (out untouched); else the newest state, or
    // an empty state of the table's seat count while there are no steps.
    template <class T> bool getLastGameState(uint32_t gameId, T& out, bool preferAlt);
    // The caller holds the lock.
    template <class T> void getPreviousGameState(const CGame& game, T& out, bool preferAlt);
    bool hasNoStartedState(uint32_t gameId);
    void setHandHistoryFolder(uint32_t gameId, const hol::base::CStringUtf8& folder);
    void markHandHistoryWritten(uint32_t gameId);

    void storeReplaySeats(uint32_t gameId, const std::vector<CClientSeat>& seats);
    void applyReplaySeats(uint32_t gameId);
    void applyHandHistory(const CHandHistoryEntry& entry);
    template <class Rec> void applyHandHistoryRecord(const Rec& rec);
    void applyReplaySnapshots(uint32_t gameId, const std::vector<CReplaySnapshot>& snapshots);
    // Any list of snapshots with `state` and `animations` members.
    template <class Snapshots> void applyGameReplay(uint32_t gameId, const Snapshots& snapshots);
    CGameStatistics getGameStatistics(uint32_t gameId);

    // Records one game state received from a game server as a new step of
    // its game. The state is completed in place (seats the server sent as
    // unchanged are filled in from the previous state).
    void addGameState(const std::vector<CAnimationEvent>& events, CClientGameStateBase& state);

    CGameEventCursor getLastEventCursor(uint32_t gameId, bool isLiveGame);
    bool readNextEvent(CGameEventCursor& cursor, CDrawingStepState& view, bool preferAlt);
    bool readPrevEvent(CGameEventCursor& cursor, CDrawingStepState& view, bool preferAlt);

private:
    // Appends the waiting and the dealing picture before the hand's first
    // dealt state; returns the second, which the new step's events start from.
    // State is the poker or the rummy state.
    template <class State>
    GameStatePtr addPreDealSteps(CGame& game, const hol::base::CStringUtf8& time, const State& dealt,
                                 const CClientGameStateBase& previous,
                                 const std::vector<CAnimationEvent>& events);
    void updateSummary(CGame& game, const std::vector<CAnimationEvent>& events,
                       const CClientGameStateBase& state);
    void noteTable(uint32_t gameId, uint32_t tableId);
    void trimTable(uint32_t tableId, uint32_t keepGameId);
    void eraseGame(uint32_t gameId);
    size_t seatCountOf(const CGame& game) const;
    hol::base::CStringUtf8 seatName(const CClientSeat& seat) const;

    // The view of event `event` of step `step` (above 0); with lastIsTarget
    // the after state of the step's last event is the step's own state.
    static void fillEventView(const CGame& game, size_t step, size_t event, CDrawingStepState& view,
                              bool preferAlt, bool lastIsTarget);
    bool isSameClientTurn(const CGameStep& step, const CGameStep& previous) const;
    void notifyGameStart(CGameEventCursor& cursor, const CGameStep& step);
    void notifyStepChange(const CGameEventCursor& cursor, const CGameStep& step, const CGameStep& previous);
    void notifyTablePhase(const CGameEventCursor& cursor, const CGameStep& step);
    void notifyActions(const CGameEventCursor& cursor, const CClientGameStateBase& state);
    void notifyAvatar(const CGameEventCursor& cursor, const CClientGameStateBase& state, size_t seat);
    // A game notification of the cursor's table for the cursor's window.
    std::unique_ptr<CNotification> makeNotification(const CGameEventCursor& cursor, uint32_t kind,
                                                    const CClientGameStateBase& state) const;
    void queue(std::unique_ptr<CNotification> notification);

    hol::base::system::CMutex m_mutex;
    CNotificationQueue& m_notifications;
    CGamesLookups m_lookups;
    size_t m_maxGamesPerTable;
    std::unordered_map<uint32_t, std::unique_ptr<CGame>> m_games;
    std::unordered_map<uint32_t, std::vector<CClientSeat>> m_replaySeats;
    // Per table the ids of its games, oldest recorded first.
    std::unordered_map<uint32_t, std::deque<uint32_t>> m_tableGames;
};

// Copies the step's state (its alternative with preferAlt, when set) into
// out: the common part for the base type, the whole state for the poker
// state, which the step's state must then be (hol::base::ELogicError
// "GameState casting failed" otherwise, also for a missing state).
template <class T> void getGameState(const CGameStep& step, T& out, bool preferAlt);

template <class Rec> void CGames::applyHandHistoryRecord(const Rec& rec)
{
    CHandHistoryEntry entry;
    entry.gameId = rec.gameId;
    entry.tableId = rec.tableId;
    entry.gameStart = rec.gameStart;
    entry.gameEnd = rec.gameEnd;
    entry.playerPot = rec.playerPot;
    entry.tablePot = rec.tablePot;
    entry.tableCards = rec.tableCards;
    entry.handCards = rec.handCards;
    entry.replayReady = rec.replayReady;
    entry.gameType = rec.gameType;
    applyHandHistory(entry);
}

template <class Snapshots> void CGames::applyGameReplay(uint32_t gameId, const Snapshots& snapshots)
{
    std::vector<CReplaySnapshot> list;
    for (const auto& snapshot : snapshots)
        list.push_back(CReplaySnapshot{&snapshot.state, &snapshot.animations});
    applyReplaySnapshots(gameId, list);
}

} // namespace Zavez::cdm
