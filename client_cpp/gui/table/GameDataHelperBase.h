#pragma once

// The per-table view of the game that every table-like window (live poker
// and rummy tables, the hand replay, the live table preview) owns, one per
// window for one table record and one player entry index. All table drawing
// code reads the game through it instead of the data model.
//
// The shown state is not the data model's newest one: the window steps
// through the stored events of the table's game one at a time
// (moveToNextStep), shows the state during the event while the scene
// animates it (beginStepAnimation) and the state after it when the
// animation ends (finishStepAnimation).
//
// States are shared with the games store and the stepping record and never
// changed in place: code that must change one detaches a private copy
// first. The helper holds the games store's lock for one step or one state
// copy and no lock of its own; every other read goes through the data
// model's getters. GUI thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "cdm/ClientDataModel.h"
#include "cdm/DrawingStepState.h"
#include "cdm/Games.h"
#include "cdm/TournamentValues.h"
#include "hol/base/StringUtf8.h"
#include "logic/ClientGameStateBase.h"
#include "logic/GameParameters.h"
#include "wire/ClubInfo.h"
#include "wire/ClubUnionInfo.h"
#include "wire/CountryInfo.h"
#include "wire/TableInfoPermanent.h"
#include "wire/TablePlayerInfo.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{
class CCardsSet;
}

namespace Zavez::scl
{
class CImage;
class CImageWithPoint;
} // namespace Zavez::scl

namespace Zavez::gui
{

class CGameOptionsHolder;
class CResLoader;
class CSkinLS;

class CGameDataHelperBase
{
public:
    using StatePtr = std::shared_ptr<const CClientGameStateBase>;

    // The last action shown per seat; `extra` is kept at 0 by the windows.
    struct SSeatLastAction
    {
        int32_t action = 0;
        int32_t extra = 0;
    };

    // Rummy game types ('A', 'V', 'W') get rummy states, all others poker
    // states.
    static bool isRummyGameType(int gameType);

    CGameDataHelperBase(const CTableInfoPermanent& table, uint32_t playerEntryIdx,
                        cdm::CClientDataModel* model, bool replayMode, bool preview);
    virtual ~CGameDataHelperBase();
    CGameDataHelperBase(const CGameDataHelperBase&) = delete;
    CGameDataHelperBase& operator=(const CGameDataHelperBase&) = delete;

    // ---- the overridable part (poker and rummy helpers)
    virtual bool hasCardsInPlay() const;
    virtual bool isClientInHand(bool requireNotFolded) const;
    // False unless the state has a client seat, the table is dealing, in
    // showdown or showing results, and that seat is in the hand ("D") and
    // not sitting out ("A").
    virtual bool isClientInHand(const CClientGameStateBase& state, bool requireNotFolded) const;
    virtual void combinationTexts(hol::base::CStringUtf8& high, hol::base::CStringUtf8& low) const;
    virtual hol::base::CStringUtf8 stakesText(const CSkinLS& skin) const;
    virtual hol::base::CStringUtf8 mixedTableCaption(const CSkinLS& skin,
                                                     const hol::base::CStringUtf8& caption) const;
    virtual hol::base::CStringUtf8 formName(CResLoader& loader, int orientation,
                                            bool* verticalAvailable) const;
    virtual hol::base::CStringUtf8 handNumberText(const CSkinLS& skin) const;
    // Binds the helper to another table or entry when the window can be
    // reused; false (nothing changed) when it must be built anew.
    virtual bool resetForTable(const CTableInfoPermanent& table, uint32_t playerEntryIdx);
    // The two numbers are animation timings the base ignores.
    virtual void setGameState(const StatePtr& state, double a, double b);
    virtual bool showsAbsentAsDisconnected() const;

    // ---- binding
    // A mixed ("#") record keeps the current game type and pot type.
    void setTableInfo(const CTableInfoPermanent& table);

    // ---- stepping
    // False for an unknown game, a game without stored messages, or a
    // resulting state whose seat count is not the table's (logged and
    // reported; the stepping record keeps what the store gave).
    bool moveToNextStep();
    bool moveToPrevStep();
    void beginStepAnimation(double a, double b);
    void finishStepAnimation();
    void setCursorToGameStart(uint32_t gameId);
    void setCursorToNewest();
    void advanceCursor(int n);
    const StatePtr& stateBefore() const { return m_stepState.before; }
    const StatePtr& stateDuring() const { return m_stepState.during; }
    const StatePtr& stateAfter() const { return m_stepState.after; }
    const StatePtr& gameState() const { return m_gameState; }

    // Replace the named pointer by a private copy of its state and return
    // that copy, which the caller may change. EException "Casting from %1 to
    // %2 failed" when the state is not a T.
    template <class T = CClientGameStateBase> std::shared_ptr<T> detachStateBefore()
    {
        return detach<T>(m_stepState.before);
    }
    template <class T = CClientGameStateBase> std::shared_ptr<T> detachStateDuring()
    {
        return detach<T>(m_stepState.during);
    }
    template <class T = CClientGameStateBase> std::shared_ptr<T> detachStateAfter()
    {
        return detach<T>(m_stepState.after);
    }
    template <class T = CClientGameStateBase> std::shared_ptr<T> detachGameState()
    {
        return detach<T>(m_gameState);
    }

    // The newest stored state of this table and entry (of the given game):
    // false, out untouched, when the store does not know the game. T is
    // CClientGameStateBase (the common part), CClientGameState or
    // CRummyClientGameState.
    template <class T> bool getGameState(T& out) const { return getGameStateOfGame(out, lastGameId()); }
    template <class T> bool getGameStateOfGame(T& out, uint32_t gameId) const
    {
        return m_dataModel->games().getLastGameState(gameId, out, m_replayMode);
    }

    // The game the replay of the last hand shows: the shown game when its
    // hand is over, else the game before it at this table (0: none).
    uint32_t replayGameId() const;
    // The client's own cards in the shown game as the stored events last
    // showed them; empty unless the shown game is m_ownCardsGameId.
    CCardsSet ownCardsOfGame() const;

    // ---- seats, turns and timers
    bool isClientSeat(uint64_t seatIdx) const;
    // std::out_of_range for a seat the state does not have (255 aside).
    bool canTakeSeat(uint64_t seatIdx) const;
    bool isClientTurn() const;
    bool isClientTurn(const CClientGameStateBase& state) const;
    // The window's countdown for the acting seat (or none); for another
    // seat what its decision time leaves (may be negative).
    int32_t turnTimeLeftMs(const CClientGameStateBase& state, uint64_t seatIdx) const;
    int32_t turnTimeLeftMs(uint64_t seatIdx) const;
    int32_t turnTimeMs() const;
    // The countdown and pause stamps read the data model's monotonic clock
    // (cdm::modelClockMicros): a changed system time stretches nothing.
    void stampTurnTimer();
    void restampTurnTimer();
    int32_t turnElapsedMs() const;
    void updateTurnTimeLeft();
    void markPauseStart();
    void clearPauseStart();
    int32_t pauseSecondsLeft() const;

    // ---- blinds, tournament, players
    int64_t smallBlind() const;
    int64_t bigBlind() const;
    CTournamentInfoEx tournamentInfo() const;
    int tournamentState() const;
    bool isSharePrizeMode() const;
    bool isEntryAtThisTable() const;
    int32_t tournamentTableTimerMs() const;
    int32_t tournamentTableTimerLeftMs(uint64_t seatIdx) const;
    uint32_t clientPlayerId() const;
    CTablePlayerInfo tablePlayerInfo(uint32_t playerId) const;
    uint32_t playerRate(uint32_t playerId) const;
    CCountryInfo playerCountry(uint32_t playerId) const;
    bool hasBounty(uint32_t playerId) const;
    int64_t bountyAmount(uint32_t playerId) const;

    // ---- club roles
    bool isTableOwner() const;
    bool isTableClubOwnerOrManager() const;
    bool isClubManager(bool unionRoleNeedsPermission) const;

    // ---- texts and skin paths
    hol::base::CStringUtf8 layoutFormName(CResLoader& loader, int orientation,
                                          const hol::base::CStringUtf8& base, bool* verticalAvailable) const;
    // "_xphone" on a phone layout, else nothing.
    hol::base::CStringUtf8 phoneFormSuffix() const;
    hol::base::CStringUtf8 bountyInfoText(uint32_t playerId) const;
    // The Vura&Ru table background of the skin being read into `background`
    // (nothing when the skin has none; XML errors pass to the caller).
    // `tableKey` picks the table-background skins manager.
    void loadSpinAndGoTableBackgroundImage(const hol::base::CStringUtf8& base, CResLoader& loader,
                                           uint32_t tableKey, scl::CImage& background) const;
    // The table-info image: the skin's own, else the prize-pool text drawn
    // with the skin's character images. Never throws.
    void loadPrizePoolImageInto(const hol::base::CStringUtf8& base, CResLoader& loader, const CSkinLS& skin,
                                scl::CImageWithPoint& tableInfo) const;

    // "%1" the text, "%2" the letter (0 written as backslash and zero), "%"
    // before anything else dropped, a trailing "%" dropped.
    static hol::base::CStringUtf8 formatWithGameLetter(const hol::base::CStringUtf8& pattern,
                                                       const hol::base::CStringUtf8& text, int letter);

    // ---- amounts in big blinds
    // The application's game options read by isFundsInBBMode; none set (the
    // default): both conversions off.
    static void setGameOptionsSource(std::function<const CGameOptionsHolder*()> source);
    static bool isFundsInBBMode(const CTableInfoPermanent& table);
    // Tenths of big blinds truncated toward zero; bigBlind must be above 0.
    static hol::base::CStringUtf8 formatFundsInBB(int64_t amount, int64_t bigBlind, bool usePattern);
    static hol::base::CStringUtf8 formatTableFunds(int64_t amount, const CTableInfoPermanent& table,
                                                   int64_t bigBlind, bool usePattern);

    // ---- members (read by the windows and the drawing code; the windows
    // write the countdown, level, win and own-cards fields)
    cdm::CClientDataModel* m_dataModel;
    CTableInfoPermanent m_tableInfo;
    CClubInfo m_clubInfo;
    CClubUnionInfo m_unionInfo;
    CGameParameters m_gameParameters;
    StatePtr m_gameState;
    uint32_t m_playerEntryIdx;
    cdm::CGameEventCursor m_eventCursor;
    CDrawingStepState m_stepState;
    bool m_isAnimating = false;
    bool m_replayMode;
    bool m_isPreview;
    bool m_isPhoneLayout = false;
    int64_t m_prevRoundN = -1;
    int32_t m_firstLevel = -1;
    cdm::CTournamentLevelState m_levelState;
    int32_t m_turnTimeLeftMs = 0;
    int32_t m_turnTimeMs = 0;
    // Model clock, microseconds.
    int64_t m_turnStampMicros = 0;
    // Model clock, microseconds; 0: no pause.
    int64_t m_pauseStart = 0;
    int64_t m_lastWinFunds = 0;
    std::vector<SSeatLastAction> m_seatLastActions;
    bool m_ownCardsPeek = false;
    uint32_t m_ownCardsGameId = 0;
    // Wall clock, whole seconds since the epoch.
    int64_t m_createdAt = 0;
    bool m_prizeRevealPending = false;

protected:
    // An empty state of the table's kind and seat count.
    StatePtr makeEmptyState() const;
    uint32_t lastGameId() const;
    uint32_t tableId() const { return m_tableInfo.tableId; }
    uint32_t tournamentId() const { return m_tableInfo.tour; }

private:
    template <class T> static std::shared_ptr<T> detach(StatePtr& state)
    {
        std::shared_ptr<CClientGameStateBase> copy = state->clone();
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(copy);
        if (!typed)
            throwCastFailed(*state, typeid(T).name());
        state = typed;
        return typed;
    }
    [[noreturn]] static void throwCastFailed(const CClientGameStateBase& state, const char* wanted);

    void bindCursorToNewest();
    void readClubRecords();
    void resetViewState();
    bool checkStepSeats(const char* operation);
};

} // namespace Zavez::gui
