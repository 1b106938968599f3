// The game data helper: binding to a table, stepping through the stored
// events, and the questions the table windows ask about seats, turns,
// timers, blinds, tournaments, players and club roles.

#include "gui/table/GameDataHelperBase.h"

#include <algorithm>
#include <stdexcept>

#include "cdm/AccountData.h"
#include "cdm/Clubs.h"
#include "cdm/Countries.h"
#include "cdm/ModelClock.h"
#include "cdm/Servers.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "datetime/DateTime.h"
#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/system/Mutex.h"
#include "logic/ClientGameState.h"
#include "logic/RummyClientGameState.h"

namespace Zavez::gui
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("Client.GameDataHelperBase");

constexpr unsigned long long kNoSeat = CClientGameStateBase::kNoSeat;

bool isManagerRole(char role)
{
    return role == 'M' || role == 'O';
}
} // namespace

bool CGameDataHelperBase::isRummyGameType(int gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

CGameDataHelperBase::CGameDataHelperBase(const CTableInfoPermanent& table, uint32_t playerEntryIdx,
                                         cdm::CClientDataModel* model, bool replayMode, bool preview)
    : m_dataModel(model),
      m_tableInfo(table),
      m_gameParameters(table.GT, table.PType, table.smallBlind, table.bigBlind, table.ante),
      m_playerEntryIdx(playerEntryIdx),
      m_replayMode(replayMode),
      m_isPreview(preview)
{
    bindCursorToNewest();
    m_turnStampMicros = cdm::modelClockMicros();
    m_seatLastActions.assign(static_cast<size_t>(m_tableInfo.seats), SSeatLastAction());
    m_createdAt = cdm::epochSecondsNow();
    readClubRecords();
    m_gameState = makeEmptyState();
    m_stepState = CDrawingStepState(makeEmptyState());
}

CGameDataHelperBase::~CGameDataHelperBase() = default;

// ---- the overridable part

bool CGameDataHelperBase::hasCardsInPlay() const
{
    return false;
}

bool CGameDataHelperBase::isClientInHand(bool requireNotFolded) const
{
    return isClientInHand(*m_gameState, requireNotFolded);
}

bool CGameDataHelperBase::isClientInHand(const CClientGameStateBase& state, bool /*requireNotFolded*/) const
{
    if (state.clientIdx == kNoSeat || state.clientIdx >= state.seats.size())
        return false;
    if (state.tableState < 1 || state.tableState > 3)
        return false;
    const CClientSeat& seat = state.seats[static_cast<size_t>(state.clientIdx)];
    return seat.hasFlag(CBaseSeat::fInHand) && !seat.hasFlag(CBaseSeat::fSitOut);
}

void CGameDataHelperBase::combinationTexts(CStringUtf8& high, CStringUtf8& low) const
{
    high = CStringUtf8();
    low = CStringUtf8();
}

CStringUtf8 CGameDataHelperBase::mixedTableCaption(const CSkinLS& /*skin*/, const CStringUtf8& caption) const
{
    return caption;
}

bool CGameDataHelperBase::resetForTable(const CTableInfoPermanent& table, uint32_t playerEntryIdx)
{
    if (table.tableId == m_tableInfo.tableId && playerEntryIdx == m_playerEntryIdx)
    {
        setTableInfo(table);
        return true;
    }
    if (table.seats != m_tableInfo.seats || m_tableInfo.GT == '#' || table.GT != m_tableInfo.GT)
        return false;
    m_tableInfo = table;
    m_gameParameters = CGameParameters(table.GT, table.PType, table.smallBlind, table.bigBlind, table.ante);
    m_playerEntryIdx = playerEntryIdx;
    bindCursorToNewest();
    m_isAnimating = false;
    m_prevRoundN = -1;
    m_firstLevel = -1;
    m_levelState = cdm::CTournamentLevelState();
    m_turnTimeLeftMs = 0;
    m_turnTimeMs = 0;
    m_pauseStart = 0;
    m_turnStampMicros = cdm::modelClockMicros();
    m_seatLastActions.assign(static_cast<size_t>(m_tableInfo.seats), SSeatLastAction());
    m_ownCardsGameId = 0;
    m_lastWinFunds = 0;
    m_createdAt = cdm::epochSecondsNow();
    m_prizeRevealPending = false;
    readClubRecords();
    m_gameState = makeEmptyState();
    m_stepState = CDrawingStepState(makeEmptyState());
    return true;
}

void CGameDataHelperBase::setGameState(const StatePtr& state, double /*a*/, double /*b*/)
{
    // The shown state is never null: a window handing none keeps the old.
    if (!state)
        return;
    if (m_gameState->roundN != state->roundN)
        m_prevRoundN = m_gameState->roundN;
    m_gameState = state;
}

bool CGameDataHelperBase::showsAbsentAsDisconnected() const
{
    return m_tableInfo.tour != 0;
}

// ---- binding

void CGameDataHelperBase::setTableInfo(const CTableInfoPermanent& table)
{
    const int gameType = m_tableInfo.GT;
    const int potType = m_tableInfo.PType;
    m_tableInfo = table;
    if (table.GT == '#')
    {
        m_tableInfo.GT = gameType;
        m_tableInfo.PType = potType;
    }
}

CGameDataHelperBase::StatePtr CGameDataHelperBase::makeEmptyState() const
{
    const size_t seats = static_cast<size_t>(m_tableInfo.seats);
    if (isRummyGameType(m_tableInfo.GT))
        return std::make_shared<CRummyClientGameState>(seats);
    return std::make_shared<CClientGameState>(seats);
}

uint32_t CGameDataHelperBase::lastGameId() const
{
    return m_dataModel->tables().findLastGameId(m_tableInfo.tableId, m_playerEntryIdx, false);
}

void CGameDataHelperBase::bindCursorToNewest()
{
    const uint32_t gameId = lastGameId();
    m_eventCursor = gameId != 0 ? m_dataModel->games().getLastEventCursor(gameId, !m_replayMode)
                                : cdm::CGameEventCursor(0, !m_replayMode);
}

void CGameDataHelperBase::readClubRecords()
{
    m_clubInfo = m_tableInfo.club != 0 ? m_dataModel->clubs().getClubInfo(m_tableInfo.club) : CClubInfo();
    m_unionInfo =
        m_clubInfo.unionId != 0 ? m_dataModel->clubs().getUnionInfo(m_clubInfo.unionId) : CClubUnionInfo();
}

// ---- stepping

bool CGameDataHelperBase::checkStepSeats(const char* operation)
{
    if (m_stepState.after && m_stepState.after->seats.size() == m_tableInfo.seats)
        return true;
    const CStringUtf8 text = CStringUtf8(operation) + ": incorrect number of seats for table ";
    HOL_LOG_ERROR(s_log, text + "#" + CStringUtf8::fromUInt32(m_tableInfo.tableId));
    hol::base::CSentryEvent report(hol::base::CSentryEvent::LevelError, text);
    report.addExtra("tableId", static_cast<int64_t>(static_cast<int32_t>(m_tableInfo.tableId)));
    return false;
}

bool CGameDataHelperBase::moveToNextStep()
{
    if (!m_dataModel->games().readNextEvent(m_eventCursor, m_stepState, m_replayMode))
        return false;
    return checkStepSeats("moveToNextStep");
}

bool CGameDataHelperBase::moveToPrevStep()
{
    if (!m_dataModel->games().readPrevEvent(m_eventCursor, m_stepState, m_replayMode))
        return false;
    return checkStepSeats("moveToPrevStep");
}

void CGameDataHelperBase::beginStepAnimation(double a, double b)
{
    setGameState(m_stepState.during, a, b);
    m_isAnimating = true;
}

void CGameDataHelperBase::finishStepAnimation()
{
    setGameState(m_stepState.after, 0, 0);
    m_isAnimating = false;
}

void CGameDataHelperBase::setCursorToGameStart(uint32_t gameId)
{
    m_eventCursor = cdm::CGameEventCursor(gameId, !m_replayMode);
}

void CGameDataHelperBase::setCursorToNewest()
{
    bindCursorToNewest();
}

void CGameDataHelperBase::advanceCursor(int n)
{
    // A step back past the first message stays on it.
    if (n < 0 && static_cast<uint64_t>(-static_cast<int64_t>(n)) > m_eventCursor.step)
        m_eventCursor.step = 0;
    else
        m_eventCursor.step += static_cast<uint64_t>(static_cast<int64_t>(n));
}

void CGameDataHelperBase::throwCastFailed(const CClientGameStateBase& state, const char* wanted)
{
    throw hol::base::EException(CStringUtf8("Casting from %1 to %2 failed").arg(typeid(state).name()).arg(wanted));
}

uint32_t CGameDataHelperBase::replayGameId() const
{
    const uint32_t gameId = m_gameState->gameId;
    {
        cdm::CGames& games = m_dataModel->games();
        hol::base::system::CMutexLocker lock(games.mutex());
        if (const cdm::CGame* game = games.findGame(gameId))
        {
            CClientGameStateBase before;
            games.getPreviousGameState(*game, before, false);
            if (before.tableState == 3)
                return gameId;
        }
    }
    return m_dataModel->tables().findPreviousGameId(m_tableInfo.tableId, m_playerEntryIdx, gameId, false);
}

CCardsSet CGameDataHelperBase::ownCardsOfGame() const
{
    const uint32_t gameId = m_gameState->gameId;
    if (gameId != m_ownCardsGameId)
        return CCardsSet();
    const auto clientCards = [](const CClientGameStateBase& state) -> const CCardsSet*
    {
        if (state.clientIdx == kNoSeat || state.clientIdx >= state.seats.size())
            return nullptr;
        const CCardsSet& cards = state.seats[static_cast<size_t>(state.clientIdx)].cards;
        return cards.cardsCount() != 0 ? &cards : nullptr;
    };
    // A backward read gives the picture one position back and a crossed
    // message boundary the message before, so the state between the two is
    // seen only as an event's state before: the views' after states are
    // taken first, then an event's before state. The newest event itself
    // (whose state after is the newest message's) is read forward first, on
    // a private cursor that tells no window anything.
    const auto shownCards = [&clientCards](const CDrawingStepState& view) -> const CCardsSet*
    {
        if (const CCardsSet* cards = clientCards(*view.after))
            return cards;
        const bool wholeMessage = view.event.type == atEndState || view.event.type == atEndData;
        return wholeMessage ? nullptr : clientCards(*view.before);
    };
    cdm::CGames& games = m_dataModel->games();
    cdm::CGameEventCursor cursor = games.getLastEventCursor(gameId, !m_replayMode);
    cursor.notify = false;
    CDrawingStepState view(std::make_shared<CClientGameState>(static_cast<size_t>(m_tableInfo.seats)));
    cdm::CGameEventCursor newest = cursor;
    if (games.readNextEvent(newest, view, m_replayMode) && view.event.type != atEndData)
        if (const CCardsSet* cards = shownCards(view))
            return *cards;
    while (games.readPrevEvent(cursor, view, m_replayMode) && view.event.type != atEndData)
        if (const CCardsSet* cards = shownCards(view))
            return *cards;
    return CCardsSet();
}

// ---- seats, turns and timers

bool CGameDataHelperBase::isClientSeat(uint64_t seatIdx) const
{
    return seatIdx != kNoSeat && seatIdx == m_gameState->clientIdx;
}

bool CGameDataHelperBase::canTakeSeat(uint64_t seatIdx) const
{
    if (seatIdx == kNoSeat)
        return false;
    const CClientGameStateBase& state = *m_gameState;
    const CClientSeat& seat = state.seats.at(static_cast<size_t>(seatIdx));
    if (state.clientIdx != kNoSeat || m_tableInfo.tour != 0)
        return false;
    if (seat.isOccupied() && !seat.hasFlag(CBaseSeat::fDisconnected))
        return false;
    return !m_dataModel->isRequestPendingByField(msg::kSitDown, static_cast<int32_t>(m_tableInfo.tableId),
                                                 "tableId", 0);
}

bool CGameDataHelperBase::isClientTurn() const
{
    return isClientTurn(*m_gameState);
}

bool CGameDataHelperBase::isClientTurn(const CClientGameStateBase& state) const
{
    return isClientInHand(state, true) && state.clientIdx == state.activeIdx && !state.available.empty() &&
           turnTimeLeftMs(state, state.clientIdx) > 0;
}

int32_t CGameDataHelperBase::turnTimeLeftMs(const CClientGameStateBase& state, uint64_t seatIdx) const
{
    if (seatIdx == kNoSeat || state.activeIdx == kNoSeat || seatIdx == state.activeIdx)
        return m_turnTimeLeftMs;
    const CClientSeat& seat = state.seats.at(static_cast<size_t>(seatIdx));
    // A state built here (never received) or a broken stamp counts as just
    // received rather than failing the drawing of the seat.
    int32_t sinceReceived = 0;
    if (!state.receivedAt.isEmpty())
    {
        try
        {
            sinceReceived = timeDiff(utcNowAsString(), state.receivedAt);
        }
        catch (const hol::base::EException&)
        {
            sinceReceived = 0;
        }
    }
    const uint32_t left = state.secPerMove - seat.spentSec - static_cast<uint32_t>(sinceReceived);
    return static_cast<int32_t>(left * 1000u);
}

int32_t CGameDataHelperBase::turnTimeLeftMs(uint64_t seatIdx) const
{
    return turnTimeLeftMs(*m_gameState, seatIdx);
}

int32_t CGameDataHelperBase::turnTimeMs() const
{
    return static_cast<int32_t>(m_gameState->secPerMove * 1000u);
}

void CGameDataHelperBase::stampTurnTimer()
{
    m_turnStampMicros = cdm::modelClockMicros();
}

void CGameDataHelperBase::restampTurnTimer()
{
    m_turnStampMicros = cdm::modelClockMicros();
}

int32_t CGameDataHelperBase::turnElapsedMs() const
{
    const double seconds = static_cast<double>(cdm::modelClockMicros() - m_turnStampMicros) / 1000000.0;
    return static_cast<int32_t>(seconds * 1000.0);
}

void CGameDataHelperBase::updateTurnTimeLeft()
{
    m_turnTimeLeftMs = std::max<int32_t>(0, m_turnTimeMs - turnElapsedMs());
}

void CGameDataHelperBase::markPauseStart()
{
    // 0 means no pause: a clock reading of exactly 0 becomes 1 µs.
    m_pauseStart = std::max<int64_t>(1, cdm::modelClockMicros());
}

void CGameDataHelperBase::clearPauseStart()
{
    m_pauseStart = 0;
}

int32_t CGameDataHelperBase::pauseSecondsLeft() const
{
    // Without a marked start the pause is taken as long over.
    if (m_pauseStart == 0)
        return 0;
    const int64_t since = (cdm::modelClockMicros() - m_pauseStart) / 1000000;
    return static_cast<int32_t>(std::max<int64_t>(0, m_gameState->pausedSec - since));
}

// ---- blinds, tournament, players

int64_t CGameDataHelperBase::smallBlind() const
{
    if (m_tableInfo.tour == 0)
        return m_gameParameters.m_smallBlind;
    if (m_levelState.currentBlind > 0)
        return m_levelState.currentBlind;
    const cdm::CTournamentLevelState level = m_dataModel->tournaments().getTournamentLevelState(m_tableInfo.tour);
    return level.currentBlind > 0 ? level.currentBlind : m_gameParameters.m_smallBlind;
}

int64_t CGameDataHelperBase::bigBlind() const
{
    if (m_tableInfo.tour == 0)
        return m_gameParameters.m_bigBlind;
    if (m_levelState.currentBigBlind > 0)
        return m_levelState.currentBigBlind;
    const cdm::CTournamentLevelState level = m_dataModel->tournaments().getTournamentLevelState(m_tableInfo.tour);
    return level.currentBigBlind > 0 ? level.currentBigBlind : m_gameParameters.m_bigBlind;
}

CTournamentInfoEx CGameDataHelperBase::tournamentInfo() const
{
    if (m_tableInfo.tour == 0)
        return CTournamentInfoEx();
    return m_dataModel->tournaments().getTournamentInfo(m_tableInfo.tour);
}

int CGameDataHelperBase::tournamentState() const
{
    return m_tableInfo.tour == 0 ? 'A' : tournamentInfo().state;
}

bool CGameDataHelperBase::isSharePrizeMode() const
{
    if (m_tableInfo.tour == 0)
        return false;
    const cdm::CPlayerInTournamentStatus status =
        m_dataModel->tournaments().getPlayerInTournamentStatus(m_tableInfo.tour, m_playerEntryIdx);
    if (!status.sharedPrizeAvaliable)
        return false;
    const CClientGameStateBase& state = *m_gameState;
    if (state.clientIdx == kNoSeat || state.clientIdx >= state.seats.size())
        return false;
    if (state.seats[static_cast<size_t>(state.clientIdx)].hasFlag(CBaseSeat::fSitOut))
        return false;
    if (!isClientInHand(true) || state.clientIdx != state.activeIdx)
        return true;
    return state.available.empty();
}

bool CGameDataHelperBase::isEntryAtThisTable() const
{
    if (m_tableInfo.tour == 0)
        return false;
    return m_dataModel->tournaments()
               .getPlayerInTournamentStatus(m_tableInfo.tour, m_playerEntryIdx)
               .finalTournamentTableId == m_tableInfo.tableId;
}

int32_t CGameDataHelperBase::tournamentTableTimerMs() const
{
    if (m_tableInfo.tour == 0)
        return 0;
    const cdm::CPlayersAwaitingRebuy record =
        m_dataModel->tournaments().getPlayersAwaitingRebuy(m_tableInfo.tour, m_tableInfo.tableId);
    return static_cast<int32_t>(record.secondsLeft * 1000u);
}

int32_t CGameDataHelperBase::tournamentTableTimerLeftMs(uint64_t seatIdx) const
{
    if (seatIdx == kNoSeat)
        return -1;
    const CClientSeat& seat = m_gameState->seats.at(static_cast<size_t>(seatIdx));
    const cdm::CPlayersAwaitingRebuy record =
        m_tableInfo.tour == 0
            ? cdm::CPlayersAwaitingRebuy()
            : m_dataModel->tournaments().getPlayersAwaitingRebuy(m_tableInfo.tour, m_tableInfo.tableId);
    const auto player = record.players.find(seat.id);
    if (player == record.players.end())
        return -1;
    const std::vector<uint32_t>& entries = player->second;
    if (std::find(entries.begin(), entries.end(), seat.pei) == entries.end())
        return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(record.currentSecondsLeft()) * 1000u);
}

uint32_t CGameDataHelperBase::clientPlayerId() const
{
    return m_dataModel->accountData().getPlayerId();
}

CTablePlayerInfo CGameDataHelperBase::tablePlayerInfo(uint32_t playerId) const
{
    unsigned long long entryIdx = 0;
    for (const CClientSeat& seat : m_gameState->seats)
        if (seat.id == playerId)
        {
            entryIdx = seat.pei;
            break;
        }
    for (const CTablePlayerInfo& player : m_dataModel->tables().getTablePlayers(m_tableInfo.tableId))
        if (player.playerId == playerId && player.isEntryIdxBelowEntryCnt() && player.playerEntryIdx == entryIdx)
            return player;
    return CTablePlayerInfo();
}

uint32_t CGameDataHelperBase::playerRate(uint32_t playerId) const
{
    if (playerId != 0 && playerId == clientPlayerId())
        return static_cast<uint32_t>(m_dataModel->accountData().getPlayerRate());
    for (const CTablePlayerInfo& player : m_dataModel->tables().getTablePlayers(m_tableInfo.tableId))
        if (player.playerId == playerId)
            return player.playerRate;
    for (const CTablePlayerInfo& player : m_dataModel->tables().getTableWaitingPlayers(m_tableInfo.tableId))
        if (player.playerId == playerId)
            return player.playerRate;
    return 0;
}

CCountryInfo CGameDataHelperBase::playerCountry(uint32_t playerId) const
{
    const CTablePlayerInfo player = tablePlayerInfo(playerId);
    if (player.playerId == 0)
        return CCountryInfo();
    return m_dataModel->countries().getCountryInfo(player.playerCountryId);
}

bool CGameDataHelperBase::hasBounty(uint32_t playerId) const
{
    const CTablePlayerInfo player = tablePlayerInfo(playerId);
    if (player.playerId == 0)
        return false;
    const CTournamentInfoEx tournament = tournamentInfo();
    return (player.bounty && tournament.bnty_useBounty) || (player.pro && tournament.bnty_useBountyPro) ||
           tournament.bnty_useProgressiveKnockout;
}

int64_t CGameDataHelperBase::bountyAmount(uint32_t playerId) const
{
    const CTablePlayerInfo player = tablePlayerInfo(playerId);
    if (player.playerId == 0)
        return 0;
    const CTournamentInfoEx tournament = tournamentInfo();
    int64_t amount = 0;
    if (player.bounty && tournament.bnty_useBounty)
        amount += tournament.bnty_bountyValue;
    if (player.pro && tournament.bnty_useBountyPro)
        amount += tournament.bnty_bountyProValue;
    if (tournament.bnty_useKnockout)
        amount += player.bntyKnockoutReward;
    return amount;
}

// ---- club roles

bool CGameDataHelperBase::isTableOwner() const
{
    return m_tableInfo.club != 0 && m_dataModel->servers().isLoggedIn() &&
           m_tableInfo.creatorId == m_dataModel->accountData().getPlayerId();
}

bool CGameDataHelperBase::isTableClubOwnerOrManager() const
{
    if (m_tableInfo.club == 0 || !m_dataModel->servers().isLoggedIn())
        return false;
    cdm::CClubs& clubs = m_dataModel->clubs();
    const char role = clubs.getClubMemberRole(m_tableInfo.club, m_dataModel->accountData().getPlayerId());
    return isManagerRole(role) && clubs.getClubInfo(m_tableInfo.club).id != 0;
}

bool CGameDataHelperBase::isClubManager(bool unionRoleNeedsPermission) const
{
    if (m_clubInfo.unionId == 0)
        return false;
    char ownerClubRole = 'X';
    char maxRole = 'X';
    m_dataModel->clubs().getClubUnionRoles(m_tableInfo.club, ownerClubRole, maxRole);
    if (isManagerRole(ownerClubRole))
        return true;
    if (!isManagerRole(maxRole))
        return false;
    return !unionRoleNeedsPermission || m_unionInfo.gamePermissionSchema == 'M';
}

} // namespace Zavez::gui
