// The handlers that keep single tables in step with the game servers: every
// game state of a hand, the table state with its seats and wait list, a
// table-state request the server refused, the jump to a table, a reserved
// seat, the seats of a replay, a jackpot and the find-player answers.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/Dispatcher.h"
#include "cdm/NewMessage.h"
#include "cdm/Translator.h"
#include "wire/AnimationEvent.h"
#include "wire/TableInfo.h"
#include "wire/TablePlayerInfo.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
constexpr unsigned long long kNoSeat = CClientGameStateBase::kNoSeat;

bool isFastFold(const CTableInfoPermanent& table)
{
    return (table.flags & CTableInfoPermanent::kFastFold) != 0;
}

bool isBetweenHands(const CClientGameStateBase& state)
{
    return state.tableState == 0 || state.tableState == 3;
}

bool isSamePlayer(const CTablePlayerInfo& a, const CTablePlayerInfo& b)
{
    return a.playerId == b.playerId && a.playerEntryIdx == b.playerEntryIdx &&
           a.isEntryIdxBelowEntryCnt() == b.isEntryIdxBelowEntryCnt();
}

// The lobby's record of the player in an occupied seat.
CTablePlayerInfo playerOf(const CClientSeat& seat)
{
    CTablePlayerInfo player;
    player.playerId = seat.id;
    player.playerEntryIdx = seat.pei;
    player.playerNick = seat.nk;
    player.cash = seat.stack;
    player.playerRate = seat.pr;
    player.playerAvatar = seat.avt;
    player.playerLevel = seat.level;
    player.pro = seat.hasFlag(CBaseSeat::fPro);
    player.displayName = seat.dn;
    player.entryCnt = seat.ec;
    return player;
}

struct SCashRange
{
    Funds smallest = 0;
    Funds largest = 0;
    // Of the seats not reserved (flag R clear).
    Funds average = 0;
};

SCashRange cashRangeOf(const CClientGameStateBase& state)
{
    SCashRange range;
    bool any = false;
    Funds sum = 0;
    Funds counted = 0;
    for (const CClientSeat& seat : state.seats)
    {
        if (!seat.isOccupied())
            continue;
        range.smallest = any ? std::min(range.smallest, seat.stack) : seat.stack;
        range.largest = any ? std::max(range.largest, seat.stack) : seat.stack;
        any = true;
        if (!seat.hasFlag(CBaseSeat::fReserved))
        {
            sum += seat.stack;
            ++counted;
        }
    }
    range.average = counted == 0 ? 0 : sum / counted;
    return range;
}

// The seat at the index is the client's own, taken (not just reserved).
bool isOwnSeatTaken(const CClientGameStateBase& state)
{
    return state.clientIdx != kNoSeat && state.clientIdx < state.seats.size() &&
           !state.seats[state.clientIdx].hasFlag(CBaseSeat::fReserved);
}

} // namespace

void CClientDataModel::onGameState(CServerCB&, CMessage& message)
{
    const std::vector<CAnimationEvent> events = recordList<CAnimationEvent>(message, "events");
    applyGameState(recordField<CClientGameState>(message, "gameState"), events);
}

void CClientDataModel::onRummyGameState(CServerCB&, CMessage& message)
{
    const std::vector<CAnimationEvent> events = recordList<CAnimationEvent>(message, "events");
    applyGameState(recordField<CRummyClientGameState>(message, "gameState"), events);
}

void CClientDataModel::applyGameState(CClientGameStateBase& state, const std::vector<CAnimationEvent>& events)
{
    const uint32_t tableId = state.tableId;
    const uint32_t entry = static_cast<uint32_t>(state.playerEntryIdx);
    const uint32_t gameId = state.gameId;

    // Whether the client already sat at the table in the newest state seen
    // before this one, looked up before anything is stored.
    bool wasSeated = false;
    {
        const uint32_t lastGameId = m_tables->findLastGameId(tableId, entry, false);
        hol::base::system::CMutexLocker lock(m_games->mutex());
        if (const CGame* last = m_games->findGame(lastGameId))
            wasSeated = !last->steps.empty() && isOwnSeatTaken(*last->steps.back()->state);
    }

    m_tables->addTableGame(tableId, entry, gameId);

    CTableInfoPermanent permanent = m_tables->getTableInfoPermanent(tableId);
    const bool unknown = permanent.tableId != tableId;
    if (unknown)
        permanent.tableId = tableId;
    if (state.tournId != 0 && permanent.tour == 0)
    {
        permanent.tour = state.tournId;
        m_tables->storeTableInfoPermanent(permanent);
    }
    else if (unknown)
        m_tables->storeTableInfoPermanent(permanent);

    m_games->addGameState(events, state);
    m_games->applyReplaySeats(gameId);

    auto gameUpdated = std::make_unique<CNotification>(ntGameUpdated);
    gameUpdated->setObjectId(tableId);
    gameUpdated->setUIntParam(entry);
    m_notifications->push(std::move(gameUpdated));

    // The lobby's picture of the table: players, count and cash range,
    // touched only when something it shows changed.
    CTableInfoState tableState = m_tables->getTableInfoState(tableId);
    tableState.tableId = tableId;
    const bool fastFold = isFastFold(permanent);
    const size_t occupied = state.countOccupiedSeats();
    bool changed = !fastFold && tableState.plrs != occupied;

    std::vector<CTablePlayerInfo> players;
    std::vector<bool> inHand;
    for (const CClientSeat& seat : state.seats)
    {
        if (!seat.isOccupied())
            continue;
        players.push_back(playerOf(seat));
        inHand.push_back(seat.hasFlag(CBaseSeat::fInHand));
    }
    const std::vector<CTablePlayerInfo> cached = m_tables->getTablePlayers(tableId);
    for (size_t i = 0; i < players.size(); ++i)
    {
        CTablePlayerInfo& player = players[i];
        const auto known =
            std::find_if(cached.begin(), cached.end(),
                         [&player](const CTablePlayerInfo& c) { return isSamePlayer(c, player); });
        if (known == cached.end())
        {
            changed = true;
            continue;
        }
        if (known->playerNick != player.playerNick)
            changed = true;
        CTablePlayerInfo merged = *known;
        merged.playerId = player.playerId;
        merged.playerNick = player.playerNick;
        merged.displayName = player.displayName;
        merged.playerRate = player.playerRate;
        merged.playerLevel = player.playerLevel;
        // During a hand the list shows a player's stack before the hand.
        if (!inHand[i] || isBetweenHands(state))
            merged.cash = player.cash;
        player = merged;
    }
    if (!changed && !cached.empty())
    {
        changed = players.empty() || std::any_of(cached.begin(), cached.end(),
                                                 [&players](const CTablePlayerInfo& c)
                                                 {
                                                     return std::none_of(players.begin(), players.end(),
                                                                         [&c](const CTablePlayerInfo& p)
                                                                         { return isSamePlayer(c, p); });
                                                 });
    }
    if (fastFold)
        m_tables->mergeTablePlayers(tableId, players);
    else
        m_tables->setTablePlayers(tableId, players);

    const SCashRange range = cashRangeOf(state);
    const bool cashMoved = !fastFold && isBetweenHands(state) &&
                           (range.smallest != tableState.minCash || range.largest != tableState.maxCash);
    if (changed || cashMoved)
    {
        if (!fastFold)
        {
            if (isBetweenHands(state))
                m_tables->setTableCashStats(tableId, range.smallest, range.largest, range.average);
            tableState.plrs = occupied;
            m_tables->storeTableInfoState(tableState);
        }
        auto tableUpdated = std::make_unique<CNotification>(ntTableUpdated);
        tableUpdated->setObjectId(tableId);
        tableUpdated->setUIntParam(entry);
        m_notifications->push(std::move(tableUpdated));
        if (changed)
            requestTableState(tableId, nullptr);
    }

    processHandHistory(permanent, gameId);

    // The server seated the player by its own move: tell the table window
    // once, on the first state that shows the seat. A seat the player asked
    // for is told of by the SitDown answer. An own seat index beyond the
    // seats was logged by the games store and seats nobody.
    if (isOwnSeatTaken(state) && !wasSeated && !isGameRequestPendingForEntry(msg::kSitDown, tableId, entry))
    {
        auto seated = std::make_unique<CNotification>(ntPlayerSeated);
        seated->setObjectId(tableId);
        seated->setIntParam(static_cast<int32_t>(state.clientIdx));
        seated->setUIntParam(entry);
        seated->requester = this;
        m_notifications->push(std::move(seated));
    }
}

void CClientDataModel::onTableState(CServerCB&, CMessage& message)
{
    const uint32_t tableId = field<unsigned int>(message, "tableId");
    const std::vector<CTablePlayerInfo>& seats = recordList<CTablePlayerInfo>(message, "seats");
    const std::vector<CTablePlayerInfo>& waitList = recordList<CTablePlayerInfo>(message, "waitList");

    CTableInfoState tableState = m_tables->getTableInfoState(tableId);
    tableState.tableId = tableId;
    tableState.plrs = seats.size();
    const CTableInfoPermanent permanent = m_tables->getTableInfoPermanent(tableId);
    // A fast-fold pool shows the range of the whole pool, a tournament table
    // the one of its tournament's list.
    if (permanent.tableId == tableId && !isFastFold(permanent))
    {
        tableState.minCash = 0;
        tableState.maxCash = 0;
        for (size_t i = 0; i < seats.size(); ++i)
        {
            tableState.minCash = i == 0 ? seats[i].cash : std::min(tableState.minCash, seats[i].cash);
            tableState.maxCash = i == 0 ? seats[i].cash : std::max(tableState.maxCash, seats[i].cash);
        }
    }

    const uint32_t me = m_accountData->getPlayerId();
    bool rateChanged = false;
    if (me != 0)
    {
        for (const std::vector<CTablePlayerInfo>* list : {&seats, &waitList})
        {
            for (const CTablePlayerInfo& player : *list)
            {
                const int32_t rate = static_cast<int32_t>(player.playerRate);
                if (player.playerId == me && rate != m_accountData->getPlayerRate())
                {
                    m_accountData->setPlayerRate(rate);
                    rateChanged = true;
                }
            }
        }
    }
    if (rateChanged)
    {
        auto accountUpdated = std::make_unique<CNotification>(ntAccountUpdated);
        accountUpdated->setTag("tableState");
        m_notifications->push(std::move(accountUpdated));
    }

    m_tables->storeTableInfoState(tableState);
    if (permanent.tour == 0)
        m_tables->setTableCashStats(tableId, tableState.minCash, tableState.maxCash, tableState.avgCash);
    m_tables->setTablePlayers(tableId, seats);
    m_tables->setTableWaitingPlayers(tableId, waitList);
    m_notifications->pushNew(ntTableUpdated, tableId);
}

void CClientDataModel::onGetTableStateResponse(CServerCB&, CMessage& request, CMessage& answer, const void*)
{
    const int32_t answerType = answer.type().typeId();
    // The table state itself goes to its own handler.
    if (answerType == msg::kTableState)
        return;
    // The dispatcher's own time-out says nothing about the table.
    if (answerType == msg::kResult &&
        field<CStringUtf8>(answer, "text") == translate("error-message.request-timeout-expired"))
        return;
    const uint32_t tableId = field<unsigned int>(request, "tableId");
    m_tournaments->removeTableFromTournaments(tableId);
    const CTableInfoPermanent permanent = m_tables->getTableInfoPermanent(tableId);
    if (permanent.tableId != tableId || tableId == 0)
        return;
    m_tables->markTableRemoved(tableId);
    auto listUpdated = std::make_unique<CNotification>(ntTablesListUpdated);
    listUpdated->setObjectId(0);
    listUpdated->setIntParam(permanent.GT);
    m_notifications->push(std::move(listUpdated));
}

void CClientDataModel::onGoToTable(CServerCB&, CMessage& message)
{
    const CTableInfo& info = recordField<CTableInfo>(message, "info");
    m_tables->storeTableInfo(info);
    m_notifications->pushNew(ntTableUpdated, info.tableId);
    auto goTo = std::make_unique<CNotification>(ntTableGoto);
    goTo->setObjectId(info.tableId);
    goTo->setUIntParam(field<unsigned int>(message, "playerEntryIdx"));
    goTo->setIntParam(field<int>(message, "seatIdx"));
    m_notifications->push(std::move(goTo));
}

void CClientDataModel::onSeatReserved(CServerCB&, CMessage& message)
{
    const uint32_t tableId = field<unsigned int>(message, "tableId");
    const int32_t timeout = field<int>(message, "timeout");
    m_tables->removeWaitingPlayer(tableId, m_accountData->getPlayerId());
    m_tables->releaseTableServer(tableId, timeout);
    m_notifications->pushNew(ntTableUpdated, tableId);
    auto reserved = std::make_unique<CNotification>(ntTableSeatReserved);
    reserved->setObjectId(tableId);
    reserved->setIntParam(field<int>(message, "seatIdx"));
    reserved->setParamAsUInt("playerEntryIdx", field<unsigned int>(message, "playerEntryIdx"));
    reserved->setParamAsInt("timeout", timeout);
    m_notifications->push(std::move(reserved));
}

void CClientDataModel::onClientSeatsForReplay(CServerCB&, CMessage& message)
{
    m_games->storeReplaySeats(field<unsigned int>(message, "gameId"),
                              recordList<CClientSeat, CSerializerAsNonObject>(message, "seats"));
}

void CClientDataModel::onJackpotAwarded(CServerCB&, CMessage& message)
{
    auto jackpot = std::make_unique<CNotification>(ntJackpotAwarded);
    jackpot->setObjectId(field<unsigned int>(message, "tableId"));
    jackpot->setTag(field<CStringUtf8>(message, "message"));
    m_notifications->push(std::move(jackpot));
}

void CClientDataModel::onPlayerTables(CServerCB&, CMessage& message)
{
    const std::vector<CTableInfo>& tables = recordList<CTableInfo>(message, "tables");
    const std::vector<unsigned int>& entries = numberList<unsigned int>(message, "playerEntryIdxs");
    if (tables.size() != entries.size())
        return;
    const uint32_t requestId = field<unsigned int>(message, "srcMsgId");
    const uint32_t playerId = field<unsigned int>(message, "playerId");
    std::vector<std::pair<uint32_t, uint32_t>> found;
    std::set<uint32_t> tableIds;
    for (size_t i = 0; i < tables.size(); ++i)
    {
        m_tables->storeTableInfo(tables[i]);
        found.emplace_back(tables[i].tableId, entries[i]);
        tableIds.insert(tables[i].tableId);
    }
    m_playerFoundTables->setResult(requestId, playerId, found);
    for (const uint32_t tableId : tableIds)
        m_notifications->pushNew(ntTableUpdated, tableId);
    auto updated = std::make_unique<CNotification>(ntPlayerFoundTablesUpdated);
    updated->setObjectId(requestId);
    updated->setParamAsObjectId("playerId", playerId);
    m_notifications->push(std::move(updated));
}

} // namespace Zavez::cdm
