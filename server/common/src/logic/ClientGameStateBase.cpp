#include "logic/ClientGameStateBase.h"

#include <algorithm>

#include "datetime/DateTime.h"
#include "hol/base/logging/Logger.h"
#include "logic/Money.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{
// Player actions the replay acts on.
constexpr int kShowCardsAction = 10;
} // namespace

std::unique_ptr<CClientGameStateBase> CClientGameStateBase::clone() const
{
    return std::make_unique<CClientGameStateBase>(*this);
}

bool CClientGameStateBase::operator==(const CClientGameStateBase& other) const
{
    return tableState == other.tableState && gameType == other.gameType && potType == other.potType &&
           seats == other.seats && desk == other.desk && available == other.available &&
           dealerIdx == other.dealerIdx && activeIdx == other.activeIdx && clientIdx == other.clientIdx &&
           playerEntryIdx == other.playerEntryIdx && gameId == other.gameId && tableId == other.tableId &&
           tournId == other.tournId && tournLevel == other.tournLevel && roundN == other.roundN &&
           tablePauseType == other.tablePauseType && pausedSec == other.pausedSec &&
           secPerMove == other.secPerMove && secRemains == other.secRemains &&
           secTimeBank == other.secTimeBank && collectedToPot == other.collectedToPot &&
           shownTableMessage == other.shownTableMessage && flags == other.flags &&
           seatRakes == other.seatRakes;
}

// ---------------------------------------------------------------- queries

size_t CClientGameStateBase::countOccupiedSeats() const
{
    return static_cast<size_t>(
        std::count_if(seats.begin(), seats.end(), [](const CClientSeat& seat) { return seat.isOccupied(); }));
}

Funds CClientGameStateBase::largestStack() const
{
    bool any = false;
    Funds best = 0;
    for (const CClientSeat& seat : seats)
        if (seat.isOccupied() && (!any || seat.stack > best))
        {
            best = seat.stack;
            any = true;
        }
    return best;
}

Funds CClientGameStateBase::smallestStack() const
{
    bool any = false;
    Funds best = 0;
    for (const CClientSeat& seat : seats)
        if (seat.isOccupied() && (!any || seat.stack < best))
        {
            best = seat.stack;
            any = true;
        }
    return best;
}

bool CClientGameStateBase::allSeatsInHandHoldOneCard() const
{
    return std::all_of(seats.begin(), seats.end(),
                       [](const CClientSeat& seat)
                       { return !seat.hasFlag(CBaseSeat::fInHand) || seat.cards.cardsCount() == 1; });
}

size_t CClientGameStateBase::countSeatsInHandWithStackBelow(Funds amount) const
{
    return static_cast<size_t>(std::count_if(seats.begin(), seats.end(),
                                             [amount](const CClientSeat& seat) {
                                                 return seat.hasFlag(CBaseSeat::fInHand) &&
                                                        seat.stack < amount;
                                             }));
}

unsigned long long CClientGameStateBase::findSeatByPlayerId(uint32_t playerId) const
{
    for (size_t i = 0; i < seats.size(); ++i)
        if (seats[i].id == playerId)
            return i;
    return kNoSeat;
}

size_t CClientGameStateBase::countSeatsInHand() const
{
    return static_cast<size_t>(std::count_if(seats.begin(), seats.end(),
                                             [](const CClientSeat& seat)
                                             { return seat.hasFlag(CBaseSeat::fInHand); }));
}

Funds CClientGameStateBase::seatRake(unsigned long long seatIndex) const
{
    if (seatIndex == kNoSeat || seatIndex >= seatRakes.size())
        return 0;
    return seatRakes[static_cast<size_t>(seatIndex)];
}

Funds CClientGameStateBase::seatRakeOf(const CClientSeat& seat) const
{
    const unsigned long long index = findSeatByPlayerId(seat.id);
    return index == kNoSeat ? 0 : seatRake(index);
}

// ---------------------------------------------------------------- edits

void CClientGameStateBase::clearActiveSeat()
{
    activeIdx = kNoSeat;
    secPerMove = 0;
    secRemains = 0;
    secTimeBank = 0;
    available.clear();
}

void CClientGameStateBase::forgetClientSeat()
{
    if (clientIdx == kNoSeat)
        return;
    if (clientIdx == activeIdx)
        clearActiveSeat();
    clientIdx = kNoSeat;
}

void CClientGameStateBase::clearAllSeatCards()
{
    const CCardsSet none;
    for (CClientSeat& seat : seats)
        seat.setCards(none);
}

void CClientGameStateBase::clearAllBets()
{
    for (CClientSeat& seat : seats)
        seat.clearBet();
}

void CClientGameStateBase::startTimeBank()
{
    if (secTimeBank == 0 || activeIdx == kNoSeat)
        return;
    secPerMove = secTimeBank;
    secRemains = secTimeBank;
    secTimeBank = 0;
}

// ---------------------------------------------------------------- wire and text

void CClientGameStateBase::read(CInStream& stream)
{
    wire::readFields(*this, stream);
    receivedAt = utcNowAsString();
}

void CClientGameStateBase::appendSeats(CStringUtf8& text, uint32_t protocolVersion) const
{
    for (size_t i = 0; i < seats.size(); ++i)
    {
        text.append("  ");
        text += CStringUtf8::fromUInt64(i);
        text.append(". ");
        text += seats[i].toString(protocolVersion);
        text.append("\n");
    }
}

void CClientGameStateBase::appendSeatsAndDesk(CStringUtf8& text, uint32_t protocolVersion) const
{
    appendSeats(text, protocolVersion);
    text += desk.toString(protocolVersion);
    text.append("\n");
}

void CClientGameStateBase::appendAvailable(CStringUtf8& text) const
{
    text.append("Available[");
    for (const int action : available)
    {
        text += wire::valueTextKey(wire::EValueText::PlayerAction, action);
        text.append(" ");
    }
    text.append("] )\n");
}

void CClientGameStateBase::appendHeader(wire::CRecordText& t, const char* opening,
                                        int32_t shownTableState) const
{
    t.num(opening, shownTableState)
        .key(" gameType=", wire::EValueText::GameType, gameType)
        .key(" potType=", wire::EValueText::PotType, potType)("\n");
}

void CClientGameStateBase::appendIndexes(wire::CRecordText& t) const
{
    t.num("dealerIdx=", dealerIdx)
        .num("   activeIdx=", activeIdx)
        .num("   clientIdx=", clientIdx)
        .num("   playerEntryIdx=", playerEntryIdx)("\n");
}

void CClientGameStateBase::appendIds(wire::CRecordText& t) const
{
    t.num("gameId=", gameId).num("   tableId=", tableId).num("   tournId=", tournId)("\n");
}

void CClientGameStateBase::appendTimersAndFlags(wire::CRecordText& t) const
{
    t.num("tablePauseType=", tablePauseType)
        .num("   pausedSec=", pausedSec)
        .num("   secPerMove=", secPerMove)
        .num("   secRemains=", secRemains)
        .num("   secTimeBank=", secTimeBank)("\n")("Flags=[")((flags & gfA) ? "A" : "_")(
            (flags & gfShowCombinations) ? "F" : "_")("]\n");
}

void CClientGameStateBase::appendSeatRakes(wire::CRecordText& t) const
{
    if (seatRakes.empty())
        return;
    t("Seat rakes [ ");
    for (const Funds rake : seatRakes)
        t.funds("", rake, -1)(" ");
    t("]\n");
}

CStringUtf8 CClientGameStateBase::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    appendHeader(t, "CClientGameStateBase( tableState=", tableState);
    appendSeatsAndDesk(t.str(), protocolVersion);
    appendAvailable(t.str());
    appendIndexes(t);
    appendIds(t);
    t.num("tournLevel=", tournLevel).num("   roundN=", roundN)("\n");
    appendTimersAndFlags(t);
    if (!seatRakes.empty())
        t("\n");
    appendSeatRakes(t);
    return t.take();
}

// ---------------------------------------------------------------- replay helpers

void CClientGameStateBase::reportBadIndex(const CAnimationEvent& event, const char* what, uint64_t index,
                                          uint64_t limit)
{
    static hol::base::logging::CLogger s_log("Zavez.Replay");
    CStringUtf8 message("animation event ");
    message += CStringUtf8::fromInt32(event.type);
    message.append(": ");
    message.append(what);
    message.append(" ");
    message += CStringUtf8::fromUInt64(index);
    message.append(" is out of range ");
    message += CStringUtf8::fromUInt64(limit);
    message.append("; that part of the event is skipped");
    HOL_LOG_ERROR(s_log, message);
}

size_t CClientGameStateBase::eventSeatIndex(const CAnimationEvent& event) const
{
    return event.seatIdx < seats.size() ? static_cast<size_t>(event.seatIdx) : 0;
}

CClientSeat* CClientGameStateBase::eventSeat(const CAnimationEvent& event)
{
    if (seats.empty())
    {
        reportBadIndex(event, "seat", event.seatIdx, 0);
        return nullptr;
    }
    return &seats[eventSeatIndex(event)];
}

CClientSeat* CClientGameStateBase::seatAt(uint64_t index, const CAnimationEvent& event, const char* what)
{
    if (index >= seats.size())
    {
        reportBadIndex(event, what, index, seats.size());
        return nullptr;
    }
    return &seats[static_cast<size_t>(index)];
}

const CClientSeat* CClientGameStateBase::seatOf(const CClientGameStateBase& state, uint64_t index,
                                                const CAnimationEvent& event, const char* what)
{
    if (index >= state.seats.size())
    {
        reportBadIndex(event, what, index, state.seats.size());
        return nullptr;
    }
    return &state.seats[static_cast<size_t>(index)];
}

int32_t CClientGameStateBase::nextCardFrom(const std::vector<int32_t>& cards,
                                           const std::vector<int32_t>& twin)
{
    return twin.size() > cards.size() ? twin[cards.size()] : kHiddenCard;
}

void CClientGameStateBase::dealToSeat(uint64_t index, const CAnimationEvent& event,
                                      const CClientGameStateBase& target)
{
    CClientSeat* seat = seatAt(index, event, "seat");
    const CClientSeat* twin = seatOf(target, index, event, "target seat");
    if (seat && twin)
        seat->addCard(nextCardFrom(seat->cards.cards(), twin->cards.cards()));
}

void CClientGameStateBase::copySeatCards(uint64_t index, const CAnimationEvent& event,
                                         const CClientGameStateBase& target)
{
    CClientSeat* seat = seatAt(index, event, "seat");
    const CClientSeat* twin = seatOf(target, index, event, "target seat");
    if (seat && twin)
        seat->setCards(twin->cards);
}

void CClientGameStateBase::dealToBoard(int32_t board, const CClientGameStateBase& target)
{
    std::vector<int32_t>& cards = desk.boardCards(board);
    cards.push_back(nextCardFrom(cards, target.desk.boardCards(board)));
}

// ---------------------------------------------------------------- replay

void CClientGameStateBase::applyEventPre(const CAnimationEvent& event, const CClientGameStateBase& target)
{
    if (!eventSeat(event))
        return;
    switch (event.type)
    {
    case atChangeDealer:
        dealerIdx = kNoSeat;
        break;
    case atChangeActive:
        activeIdx = kNoSeat;
        break;
    case atPlayerAction:
    {
        // The acting seat loses its turn and its timer; the timer is then
        // not refreshed from the target. A folded run of actions does this
        // for every actor in turn.
        bool turnEnded = false;
        auto endTurnOf = [&](uint64_t seat)
        {
            if (seat == activeIdx)
            {
                activeIdx = kNoSeat;
                secPerMove = 0;
                secTimeBank = 0;
                turnEnded = true;
            }
        };
        endTurnOf(event.seatIdx);
        forEachMergedGroup(event, 4, [&](const uint64_t* group) { endTurnOf(group[1]); });
        if (turnEnded)
            return;
        break;
    }
    case atTableMessage:
        shownTableMessage = event.tableMessage;
        break;
    case atCardToWidow:
    {
        auto removeFrom = [&](CClientSeat* seat, int64_t position)
        {
            if (!seat)
                return;
            if (position < 0 || static_cast<uint64_t>(position) >= seat->cards.cardsCount())
            {
                reportBadIndex(event, "card position", static_cast<uint64_t>(position),
                               seat->cards.cardsCount());
                return;
            }
            seat->removeCard(static_cast<uint64_t>(position));
        };
        removeFrom(eventSeat(event), event.action);
        forEachMergedGroup(event, 2,
                           [&](const uint64_t* group)
                           { removeFrom(seatAt(group[0], event, "seat"), static_cast<int64_t>(group[1])); });
        break;
    }
    default:
        break;
    }
    if (secPerMove != 0 && secRemains != 0)
    {
        secPerMove = target.secPerMove;
        secRemains = target.secRemains;
        secTimeBank = target.secTimeBank;
    }
}

void CClientGameStateBase::applyEvent(const CAnimationEvent& event, const CClientGameStateBase& target)
{
    if (!eventSeat(event))
        return;
    switch (event.type)
    {
    case atCardToPlayer:
        dealToSeat(eventSeatIndex(event), event, target);
        forEachMergedGroup(event, 1, [&](const uint64_t* group) { dealToSeat(group[0], event, target); });
        break;
    case atCardToTable:
        dealToBoard(event.action != 0 ? 1 : 0, target);
        forEachMergedGroup(event, 1,
                           [&](const uint64_t* group) { dealToBoard(group[0] != 0 ? 1 : 0, target); });
        break;
    case atChangeDealer:
        dealerIdx = event.seatIdx == kNoSeat ? kNoSeat : eventSeatIndex(event);
        break;
    case atChangeActive:
        activeIdx = eventSeatIndex(event);
        break;
    case atPlayerAction:
    case atPlayerShowCards:
    {
        if (event.type == atPlayerAction && event.action != kShowCardsAction)
            break;
        copySeatCards(eventSeatIndex(event), event, target);
        if (event.type == atPlayerAction)
            forEachMergedGroup(event, 4,
                               [&](const uint64_t* group) { copySeatCards(group[1], event, target); });
        break;
    }
    case atTableMessage:
        shownTableMessage.clear();
        break;
    case atBetToWinner:
    {
        if (CClientSeat* winner =
                seatAt(static_cast<uint64_t>(static_cast<int64_t>(event.action)), event, "winner seat"))
            winner->addToBet(event.funds);
        forEachMergedGroup(event, 3,
                           [&](const uint64_t* group)
                           {
                               if (CClientSeat* winner = seatAt(group[2], event, "winner seat"))
                                   winner->addToBet(static_cast<Funds>(group[1]));
                           });
        break;
    }
    case atBetToRake:
        desk.addFundsToRake(event.funds);
        forEachMergedGroup(event, 2,
                           [&](const uint64_t* group) { desk.addFundsToRake(static_cast<Funds>(group[1])); });
        break;
    default:
        break;
    }
}

void CClientGameStateBase::resetDeskRound()
{
    desk.setPot(0);
}

} // namespace Zavez
