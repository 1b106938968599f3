#include "cdm/Games.h"

#include <algorithm>
#include <utility>

#include "cdm/Notification.h"
#include "hol/base/DateTime.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
hol::base::logging::CLogger s_log("CDM.CGames");

const int kMuck = 11;
const int kSmallBlind = 6;
const int kBigBlind = 7;
const int kShowCards = 10;
// Values per folded player action: action, seat, amount, timed-out mark.
const size_t kActionGroup = 4;

// The seats of every muck in the events, folded ones included.
std::vector<uint64_t> muckedSeats(const CAnimationEvent& event)
{
    std::vector<uint64_t> seats;
    if (event.type != atPlayerAction)
        return seats;
    if (event.action == kMuck)
        seats.push_back(event.seatIdx);
    const std::vector<uint64_t>& values = event.mergedValues;
    for (size_t i = 0; i + kActionGroup <= values.size(); i += kActionGroup)
        if (values[i] == static_cast<uint64_t>(kMuck))
            seats.push_back(values[i + 1]);
    return seats;
}

bool anyStarted(const CGame& game)
{
    return std::any_of(game.steps.begin(), game.steps.end(),
                       [](const std::unique_ptr<CGameStep>& step) { return step->state->tableState != 0; });
}
} // namespace

CGameSummary::CGameSummary()
{
    hol::base::setZeroDateTime(startTime);
    hol::base::setZeroDateTime(endTime);
}

CGameStep::CGameStep()
{
    hol::base::setZeroDateTime(time);
}

CGameStep::CGameStep(GameStatePtr state_) : state(std::move(state_))
{
    hol::base::setZeroDateTime(time);
}

template <class T> void getGameState(const CGameStep& step, T& out, bool preferAlt)
{
    const CClientGameStateBase* source = step.target(preferAlt).get();
    const T* typed = dynamic_cast<const T*>(source);
    if (typed == nullptr)
        throw hol::base::ELogicError("GameState casting failed");
    out = *typed;
}

template <> void getGameState(const CGameStep& step, CClientGameStateBase& out, bool preferAlt)
{
    const CClientGameStateBase* source = step.target(preferAlt).get();
    if (source == nullptr)
        throw hol::base::ELogicError("GameState casting failed");
    out = *source;
}

template void getGameState(const CGameStep&, CClientGameState&, bool);
template void getGameState(const CGameStep&, CRummyClientGameState&, bool);

CGames::CGames(CNotificationQueue& notifications, CGamesLookups lookups, size_t maxGamesPerTable)
    : m_notifications(notifications), m_lookups(std::move(lookups)),
      m_maxGamesPerTable(std::max<size_t>(maxGamesPerTable, 1))
{
}

CGames::~CGames()
{
    CMutexLocker lock(m_mutex);
    m_games.clear();
    m_replaySeats.clear();
}

void CGames::setMaxGamesPerTable(size_t count)
{
    CMutexLocker lock(m_mutex);
    m_maxGamesPerTable = std::max<size_t>(count, 1);
}

size_t CGames::maxGamesPerTable() const
{
    CMutexLocker lock(const_cast<hol::base::system::CMutex&>(m_mutex));
    return m_maxGamesPerTable;
}

CGame* CGames::findGame(uint32_t gameId)
{
    const auto found = m_games.find(gameId);
    return found == m_games.end() ? nullptr : found->second.get();
}

CGame& CGames::getOrCreateGame(uint32_t gameId, const CClientGameStateBase* templateState)
{
    if (CGame* game = findGame(gameId))
        return *game;
    auto game = std::make_unique<CGame>();
    game->summary.gameId = gameId;
    game->summary.startTime = hol::base::utcNowDateTime();
    game->initialState = makeEmptyState(templateState);
    CGame& made = *game;
    m_games.emplace(gameId, std::move(game));
    if (templateState != nullptr)
        noteTable(gameId, templateState->tableId);
    return made;
}

GameStatePtr CGames::makeEmptyState(const CClientGameStateBase* templateState)
{
    if (templateState == nullptr)
        return std::make_shared<CClientGameStateBase>();
    if (dynamic_cast<const CClientGameState*>(templateState) != nullptr)
        return std::make_shared<CClientGameState>(templateState->seats.size());
    if (dynamic_cast<const CRummyClientGameState*>(templateState) != nullptr)
        return std::make_shared<CRummyClientGameState>(templateState->seats.size());
    return std::make_shared<CClientGameStateBase>(templateState->seats.size());
}

CGameSummary CGames::getGameSummary(uint32_t gameId)
{
    CMutexLocker lock(m_mutex);
    const CGame* game = findGame(gameId);
    return game == nullptr ? CGameSummary() : game->summary;
}

size_t CGames::gameCount()
{
    CMutexLocker lock(m_mutex);
    return m_games.size();
}

size_t CGames::seatCountOf(const CGame& game) const
{
    return game.initialState ? game.initialState->seats.size() : 0;
}

template <class T> bool CGames::getLastGameState(uint32_t gameId, T& out, bool preferAlt)
{
    CMutexLocker lock(m_mutex);
    const CGame* game = findGame(gameId);
    if (game == nullptr)
        return false;
    if (game->steps.empty())
        out = T(seatCountOf(*game));
    else
        getGameState(*game->steps.back(), out, preferAlt);
    return true;
}

template <class T> void CGames::getPreviousGameState(const CGame& game, T& out, bool preferAlt)
{
    if (game.steps.size() >= 2)
        getGameState(*game.steps[game.steps.size() - 2], out, preferAlt);
    else
        out = T(seatCountOf(game));
}

template bool CGames::getLastGameState(uint32_t, CClientGameStateBase&, bool);
template bool CGames::getLastGameState(uint32_t, CClientGameState&, bool);
template bool CGames::getLastGameState(uint32_t, CRummyClientGameState&, bool);
template void CGames::getPreviousGameState(const CGame&, CClientGameStateBase&, bool);
template void CGames::getPreviousGameState(const CGame&, CClientGameState&, bool);
template void CGames::getPreviousGameState(const CGame&, CRummyClientGameState&, bool);

bool CGames::hasNoStartedState(uint32_t gameId)
{
    CMutexLocker lock(m_mutex);
    const CGame* game = findGame(gameId);
    return game == nullptr || !anyStarted(*game);
}

void CGames::setHandHistoryFolder(uint32_t gameId, const CStringUtf8& folder)
{
    CMutexLocker lock(m_mutex);
    if (CGame* game = findGame(gameId))
    {
        game->summary.handHistoryStarted = true;
        game->summary.handHistoryFolder = folder;
    }
}

void CGames::markHandHistoryWritten(uint32_t gameId)
{
    CMutexLocker lock(m_mutex);
    if (CGame* game = findGame(gameId))
        game->summary.handHistoryWritten = true;
}

void CGames::storeReplaySeats(uint32_t gameId, const std::vector<CClientSeat>& seats)
{
    CMutexLocker lock(m_mutex);
    const CGame* game = findGame(gameId);
    if (game == nullptr || game->steps.empty() || seats.empty())
        return;
    m_replaySeats[gameId] = seats;
}

void CGames::applyReplaySeats(uint32_t gameId)
{
    CMutexLocker lock(m_mutex);
    CGame* game = findGame(gameId);
    const auto kept = m_replaySeats.find(gameId);
    if (game == nullptr || game->steps.empty() || kept == m_replaySeats.end())
        return;
    const std::vector<CClientSeat> seats = std::move(kept->second);
    m_replaySeats.erase(kept);

    for (size_t first = 0; first < game->steps.size(); ++first)
    {
        for (const CAnimationEvent& event : game->steps[first]->events)
        {
            for (const uint64_t seat : muckedSeats(event))
            {
                if (seat >= seats.size())
                {
                    HOL_LOG_ERROR(s_log, CStringUtf8("game ") + CStringUtf8::fromUInt32(gameId) +
                                             CStringUtf8(": mucked seat ") + CStringUtf8::fromUInt64(seat) +
                                             CStringUtf8(" has no kept cards; skipped"));
                    continue;
                }
                for (size_t s = first; s < game->steps.size(); ++s)
                {
                    CGameStep& step = *game->steps[s];
                    CClientGameState scratch;
                    getGameState(step, scratch, true);
                    if (seat >= scratch.seats.size())
                    {
                        HOL_LOG_ERROR(s_log, CStringUtf8("game ") + CStringUtf8::fromUInt32(gameId) +
                                                 CStringUtf8(": mucked seat ") +
                                                 CStringUtf8::fromUInt64(seat) +
                                                 CStringUtf8(" is beyond the state's seats; skipped"));
                        continue;
                    }
                    for (const int32_t card : seats[seat].cards.cards())
                        scratch.seats[seat].addCard(card);
                    step.altState = scratch.clone();
                }
            }
        }
    }
}

void CGames::applyHandHistory(const CHandHistoryEntry& entry)
{
    CMutexLocker lock(m_mutex);
    if (CGame* game = findGame(entry.gameId))
    {
        if (!entry.replayReady)
            return;
        game->summary.finished = true;
        if (anyStarted(*game))
            return;
        CGameSummary& summary = game->summary;
        summary.started = true;
        summary.startTime = entry.gameStart;
        if (game->steps.empty())
            summary.endTime = entry.gameEnd;
        summary.pot = entry.playerPot;
        summary.tablePot = entry.tablePot;
        summary.boardCards = entry.tableCards;
        summary.handCards = entry.handCards;
        return;
    }

    std::unique_ptr<CClientGameStateBase> shape = std::make_unique<CClientGameStateBase>();
    size_t seatCount = 0;
    int gameType = 0;
    if (m_lookups.tableShape && m_lookups.tableShape(entry.tableId, seatCount, gameType))
    {
        if (gameType == 'A' || gameType == 'V' || gameType == 'W')
            shape = std::make_unique<CRummyClientGameState>(seatCount);
        else
            shape = std::make_unique<CClientGameState>(seatCount);
    }
    shape->tableId = entry.tableId;
    CGame& game = getOrCreateGame(entry.gameId, shape.get());
    CGameSummary& summary = game.summary;
    summary.started = true;
    summary.finished = entry.replayReady;
    summary.startTime = entry.gameStart;
    summary.endTime = entry.gameEnd;
    summary.pot = entry.playerPot;
    summary.tablePot = entry.tablePot;
    summary.boardCards = entry.tableCards;
    summary.handCards = entry.handCards;
    trimTable(entry.tableId, entry.gameId);
}

void CGames::applyReplaySnapshots(uint32_t gameId, const std::vector<CReplaySnapshot>& snapshots)
{
    CMutexLocker lock(m_mutex);
    CGame& game = getOrCreateGame(gameId, snapshots.empty() ? nullptr : snapshots.front().state);

    CClientGameState kept;
    size_t keptCount = 0;
    if (!game.steps.empty() && !anyStarted(game))
    {
        getGameState(*game.steps.back(), kept, false);
        keptCount = game.steps.size();
    }

    game.steps.clear();
    game.summary.pot = 0;
    const CStringUtf8 startTime = game.summary.startTime;
    const CStringUtf8 endTime = game.summary.endTime;

    for (const CReplaySnapshot& snapshot : snapshots)
    {
        CClientGameState state = *snapshot.state;
        addGameState(*snapshot.events, state);
    }
    if (kept.gameId == gameId)
        addGameState({}, kept);

    // addGameState may have dropped older games of the table, never this one.
    CGame& rebuilt = *findGame(gameId);
    rebuilt.summary.startTime = startTime;
    rebuilt.summary.endTime = endTime;

    if (keptCount != 0)
    {
        auto inserted = std::make_unique<CNotification>(ntGameStepsInserted);
        inserted->setObjectId(kept.tableId);
        inserted->setParamAsUInt("gameId", gameId);
        inserted->setIntParam(static_cast<int32_t>(rebuilt.steps.size()) - static_cast<int32_t>(keptCount));
        queue(std::move(inserted));
    }
}

CGameStatistics CGames::getGameStatistics(uint32_t gameId)
{
    const uint32_t me = m_lookups.playerId ? m_lookups.playerId() : 0;
    CMutexLocker lock(m_mutex);
    CGameStatistics stats;
    const CGame* game = findGame(gameId);
    if (game == nullptr)
        return stats;

    bool acted = false, smallBlind = false, bigBlind = false, showedCards = false, won = false;
    bool potAwarded = false, sawBoard = false, cards4 = false, cards5 = false, cards6 = false, cards7 = false;
    Funds sum = 0;
    for (const std::unique_ptr<CGameStep>& step : game->steps)
    {
        const CClientGameStateBase& state = *step->state;
        if (state.allSeatsInHandHoldOneCard())
            return CGameStatistics();
        if (state.clientIdx >= state.seats.size() || state.seats[state.clientIdx].id != me)
            continue;
        const CClientSeat& client = state.seats[state.clientIdx];
        for (const CClientSeat& seat : state.seats)
        {
            const uint64_t count = seat.cards.cardsCount();
            cards4 = cards4 || count > 3;
            cards5 = cards5 || count > 4;
            cards6 = cards6 || count > 5;
            cards7 = cards7 || count > 6;
        }
        for (const CAnimationEvent& event : step->events)
        {
            if (event.seatIdx == state.clientIdx)
            {
                if (event.type == atPlayerAction)
                {
                    acted = true;
                    smallBlind = smallBlind || event.action == kSmallBlind;
                    bigBlind = bigBlind || event.action == kBigBlind;
                    showedCards = showedCards || event.action == kShowCards;
                    continue;
                }
                if (event.type == atChangeBet)
                {
                    sum -= event.funds;
                    continue;
                }
                if (event.type == atPotToCash)
                {
                    sum += event.funds;
                    continue;
                }
                if (event.type == atPlayerWin)
                    won = true;
            }
            if (event.type == atPotToPlayer)
                potAwarded = true;
            else if (event.type == atCardToTable && client.hasFlag(CBaseSeat::fInHand))
                sawBoard = true;
        }
    }

    if (potAwarded && acted)
    {
        if (smallBlind)
            stats.handsSmallBlind = 1;
        else if (bigBlind)
            stats.handsBigBlind = 1;
        else
            stats.handsOther = 1;
        if (sawBoard)
        {
            if (smallBlind)
                stats.flopsSmallBlind = 1;
            else if (bigBlind)
                stats.flopsBigBlind = 1;
            else
                stats.flopsOther = 1;
        }
        if (won)
        {
            stats.potsWon = 1;
            stats.potsWonShown = showedCards ? 1 : 0;
        }
        stats.fourthStreet = cards4 ? 1 : 0;
        stats.fifthStreet = cards5 ? 1 : 0;
        stats.sixthStreet = cards6 ? 1 : 0;
        stats.seventhStreet = cards7 ? 1 : 0;
    }
    if (acted)
        stats.balance = sum;
    return stats;
}

void CGames::noteTable(uint32_t gameId, uint32_t tableId)
{
    CGame* game = findGame(gameId);
    if (game == nullptr || game->tableId != 0 || tableId == 0)
        return;
    game->tableId = tableId;
    m_tableGames[tableId].push_back(gameId);
}

void CGames::trimTable(uint32_t tableId, uint32_t keepGameId)
{
    const auto listed = m_tableGames.find(tableId);
    if (listed == m_tableGames.end())
        return;
    std::deque<uint32_t>& ids = listed->second;
    size_t index = 0;
    while (ids.size() > m_maxGamesPerTable && index < ids.size())
    {
        const uint32_t oldest = ids[index];
        if (oldest == keepGameId)
        {
            ++index;
            continue;
        }
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
        eraseGame(oldest);
    }
}

void CGames::eraseGame(uint32_t gameId)
{
    m_games.erase(gameId);
    m_replaySeats.erase(gameId);
}

void CGames::queue(std::unique_ptr<CNotification> notification)
{
    // The queue takes the notification only once it is listed.
    m_notifications.push(notification.get());
    notification.release();
}

CStringUtf8 CGames::seatName(const CClientSeat& seat) const
{
    return m_lookups.seatName ? m_lookups.seatName(seat) : seat.nk;
}

} // namespace Zavez::cdm
