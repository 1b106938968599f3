#include "logic/ClientGameState.h"

#include <algorithm>
#include <typeinfo>

#include "datetime/DateTime.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{
// Player actions the replay acts on.
constexpr int kChinesePlayAction = 21;
constexpr size_t kChineseHands = 3;
} // namespace

std::unique_ptr<CClientGameStateBase> CClientGameState::clone() const
{
    return std::make_unique<CClientGameState>(*this);
}

bool CClientGameState::operator==(const CClientGameState& other) const
{
    return CClientGameStateBase::operator==(other) && sidePots == other.sidePots && SBIdx == other.SBIdx &&
           BBIdx == other.BBIdx && callFunds == other.callFunds && minRaiseFunds == other.minRaiseFunds &&
           maxRaiseFunds == other.maxRaiseFunds && stepFunds == other.stepFunds && maxBet == other.maxBet &&
           highCName == other.highCName && lowCName == other.lowCName && highCMnemo == other.highCMnemo &&
           lowCMnemo == other.lowCMnemo && p2pResults == other.p2pResults &&
           playerHandResults == other.playerHandResults && handResults == other.handResults &&
           chineseBatchTotal == other.chineseBatchTotal && chineseBatchIndex == other.chineseBatchIndex &&
           mixedBatchTotal == other.mixedBatchTotal && mixedBatchIndex == other.mixedBatchIndex &&
           lowerCard == other.lowerCard;
}

// ---------------------------------------------------------------- queries

Funds CClientGameState::getMaxBet() const
{
    Funds best = 0;
    bool any = false;
    for (const CClientSeat& seat : seats)
        if (seat.isOccupied() && (!any || seat.bet > best))
        {
            best = seat.bet;
            any = true;
        }
    return best;
}

Funds CClientGameState::callToAmount() const
{
    if (activeIdx == kNoSeat)
        return 0;
    // An active index beyond the seats (the server's) has no bet to add.
    return activeIdx < seats.size() ? callFunds + seats[static_cast<size_t>(activeIdx)].bet : callFunds;
}

uint64_t CClientGameState::getMinCardsInHand() const
{
    constexpr uint64_t kStart = 14;
    uint64_t fewest = kStart;
    for (const CClientSeat& seat : seats)
        if (seat.hasFlag(CBaseSeat::fInHand) && !seat.hasFlag(CBaseSeat::fFolded))
            fewest = std::min(fewest, seat.cards.cardsCount());
    return fewest >= kStart ? 0 : fewest;
}

namespace
{
// The seat's line (or its part) of a per-seat text; *wholeLine tells
// whether the result is a whole line rather than one part of three.
CStringUtf8 perSeatText(const CStringUtf8& text, size_t seatCount, unsigned long long seatIndex, int part,
                        bool* wholeLine, bool* found)
{
    *wholeLine = true;
    *found = false;
    const std::vector<CStringUtf8> lines = text.split(CStringUtf8("\n"));
    if (lines.size() != seatCount)
        return text;
    if (seatIndex >= lines.size())
        return CStringUtf8();
    *found = true;
    const CStringUtf8& line = lines[static_cast<size_t>(seatIndex)];
    const std::vector<CStringUtf8> parts = line.split(CStringUtf8("\t"));
    if (parts.size() != kChineseHands)
        return line;
    *wholeLine = false;
    if (part < 0 || static_cast<size_t>(part) >= parts.size())
        return CStringUtf8();
    return parts[static_cast<size_t>(part)];
}
} // namespace

CStringUtf8 CClientGameState::combinationName(unsigned long long seatIndex, int part) const
{
    bool wholeLine = true;
    bool found = false;
    return perSeatText(highCName, seats.size(), seatIndex, part, &wholeLine, &found);
}

CStringUtf8 CClientGameState::clientCombinationName(int part) const
{
    return combinationName(clientIdx, part);
}

CStringUtf8 CClientGameState::combinationNameOf(const CClientSeat& seat, int part) const
{
    return combinationName(findSeatByPlayerId(seat.id), part);
}

CHandCombination CClientGameState::combination(unsigned long long seatIndex, int part) const
{
    bool wholeLine = true;
    bool found = false;
    const CStringUtf8 text = perSeatText(highCMnemo, seats.size(), seatIndex, part, &wholeLine, &found);
    if (!found)
        return CHandCombination('H');
    if (!wholeLine)
        return CHandCombination::fromText(text);
    try
    {
        return CHandCombination::fromText(text);
    }
    catch (const std::exception&)
    {
        return CHandCombination('H');
    }
}

CHandCombination CClientGameState::clientCombination(int part) const
{
    return combination(clientIdx, part);
}

CHandCombination CClientGameState::combinationOf(const CClientSeat& seat, int part) const
{
    return combination(findSeatByPlayerId(seat.id), part);
}

CChineseP2PResult CClientGameState::p2pResult(const CClientSeat& first, const CClientSeat& second) const
{
    for (const CChineseP2PResult& result : p2pResults)
        if (result.playerId == first.id && result.opponentId == second.id)
            return result;
    for (const CChineseP2PResult& result : p2pResults)
        if (result.playerId == second.id && result.opponentId == first.id)
        {
            CChineseP2PResult swapped;
            swapped.playerId = first.id;
            swapped.opponentId = second.id;
            swapped.points = -result.points;
            return swapped;
        }
    return CChineseP2PResult();
}

CChineseP2PResult CClientGameState::p2pResultAt(size_t first, size_t second) const
{
    return p2pResult(seats.at(first), seats.at(second));
}

CChinesePlayerHandResults CClientGameState::playerHandResultsOf(const CClientSeat& seat) const
{
    for (const CChinesePlayerHandResults& results : playerHandResults)
        if (results.playerId == seat.id)
            return results;
    return CChinesePlayerHandResults(seat.id);
}

CChinesePlayerHandResults CClientGameState::playerHandResultsAt(size_t index) const
{
    return playerHandResultsOf(seats.at(index));
}

int32_t CClientGameState::totalP2PPoints(const CClientSeat& seat) const
{
    int32_t total = 0;
    for (const CChineseP2PResult& result : p2pResults)
    {
        if (result.playerId == seat.id)
            total += result.points;
        if (result.opponentId == seat.id)
            total -= result.points;
    }
    return total;
}

int32_t CClientGameState::totalP2PPointsAt(size_t index) const
{
    return totalP2PPoints(seats.at(index));
}

CChineseHandResults CClientGameState::handResultsFor(int32_t handNumber) const
{
    if (handNumber < 0)
    {
        CChineseHandResults total(handNumber);
        for (const CChineseHandResults& results : handResults)
            total.add(results);
        return total;
    }
    for (const CChineseHandResults& results : handResults)
        if (results.handNumber == handNumber)
            return results;
    return CChineseHandResults(handNumber);
}

uint64_t CClientGameState::chineseBatchProgress() const
{
    return std::max<uint64_t>(chineseBatchIndex, handResults.size());
}

void CClientGameState::setSidePot(size_t index, Funds amount)
{
    if (index < sidePots.size())
        sidePots[index] = amount;
}

// ---------------------------------------------------------------- wire and text

void CClientGameState::read(CInStream& stream)
{
    wire::readFields(*this, stream);
    receivedAt = utcNowAsString();
}

CStringUtf8 CClientGameState::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t.num("CClientGameState( tableState=", tableState)
        .key(" gameType=", wire::EValueText::GameType, gameType)
        .key(" potType=", wire::EValueText::PotType, potType)("\n");
    appendSeatsAndDesk(t.str(), protocolVersion);
    t("Side pots [ ");
    for (const Funds pot : sidePots)
        t.funds("", pot, -1)(" ");
    t("]\n");
    appendAvailable(t.str());
    t.num("dealerIdx=", dealerIdx)
        .num(" SBIdx=", SBIdx)
        .num(" BBIdx=", BBIdx)
        .num("   activeIdx=", activeIdx)
        .num("   clientIdx=", clientIdx)
        .num("   playerEntryIdx=", playerEntryIdx)("\n")
        .num("gameId=", gameId)
        .num("   tableId=", tableId)
        .num("   tournId=", tournId)("\n")
        .num("tournLevel=", tournLevel)
        .num("   roundN=", roundN)("\n")
        .funds("callFunds=", callFunds, -1)
        .funds("   minRaiseFunds=", minRaiseFunds, -1)
        .funds("   maxRaiseFunds=", maxRaiseFunds, -1)
        .funds("   stepFunds=", stepFunds, -1)
        .funds("   maxBet=", maxBet, -1)("\n")
        .num("tablePauseType=", tablePauseType)
        .num("   pausedSec=", pausedSec)
        .num("   secPerMove=", secPerMove)
        .num("   secRemains=", secRemains)
        .num("   secTimeBank=",
             secTimeBank)("\n")("Flags=[")((flags & gfL) ? "L" : "_")((flags & gfSecondBoard) ? "T" : "_")(
            (flags & gfA) ? "A" : "_")((flags & gfShowCombinations) ? "F" : "_")("]\n")
        .text("highCName=", highCName)
        .text("\nlowCName=", lowCName)
        .text("\nhighCMnemo=", highCMnemo)
        .text("\nlowCMnemo=", lowCMnemo);
    if (chineseBatchTotal != 0)
        t.num("\nchineseBatch=", chineseBatchIndex).num("/", chineseBatchTotal);
    if (mixedBatchTotal != 0)
        t.num("\nmixedBatch=", mixedBatchIndex).num("/", mixedBatchTotal);
    auto appendResults = [&](const auto& results)
    {
        if (results.empty())
            return;
        t("\n");
        for (size_t i = 0; i < results.size(); ++i)
        {
            t.num("  ", i)(". ");
            t.str() += results[i].toString(protocolVersion);
            t("\n");
        }
    };
    appendResults(p2pResults);
    appendResults(playerHandResults);
    appendResults(handResults);
    if (!seatRakes.empty())
    {
        t("\nSeat rakes [ ");
        for (const Funds rake : seatRakes)
            t.funds("", rake, -1)(" ");
        t("]\n");
    }
    if (lowerCard > 0)
        t.num("\nLowerCard=", lowerCard);
    return t.take();
}

// ---------------------------------------------------------------- replay

void CClientGameState::regroupSeat(uint64_t index, const CAnimationEvent& event,
                                   const CClientGameState& target)
{
    CClientSeat* seat = seatAt(index, event, "seat");
    const CClientSeat* twin = seatOf(target, index, event, "target seat");
    if (!seat || !twin)
        return;
    const uint64_t total = twin->cards.chineseHandCardsTotalCnt();
    if (seat->cards.chineseHandCardsTotalCnt() >= total || seat->cards.cardsCount() < total)
        return;
    CCardsSet arranged;
    for (int32_t hand = 0; hand < static_cast<int32_t>(kChineseHands); ++hand)
        arranged.appendCards(twin->cards.groupCards(hand));
    for (int32_t hand = 0; hand < static_cast<int32_t>(kChineseHands); ++hand)
        arranged.setChineseHandSize(hand, twin->cards.chineseHandSize(hand));
    seat->setCards(arranged);
}

void CClientGameState::collectToPot(bool ante)
{
    collectedToPot = 0;
    for (CClientSeat& seat : seats)
    {
        if (ante)
        {
            collectedToPot += seat.ante;
            seat.clearAnte();
        }
        else
        {
            collectedToPot += seat.bet;
            seat.clearBet();
        }
    }
}

void CClientGameState::payFromPot(uint64_t pot, Funds amount, const CAnimationEvent& event,
                                  const CClientGameState& target)
{
    if (pot >= kMaxPots)
    {
        reportBadIndex(event, "pot", pot, kMaxPots);
        return;
    }
    if (sidePots.size() <= pot)
        sidePots.resize(static_cast<size_t>(pot) + 1, 0);
    sidePots[static_cast<size_t>(pot)] =
        pot < target.sidePots.size() ? target.sidePots[static_cast<size_t>(pot)] : 0;
    if (amount > 0)
        desk.moveFundsFromPot(std::min(amount, desk.pot()));
}

void CClientGameState::applyEventPre(const CAnimationEvent& event, const CClientGameStateBase& targetBase)
{
    CClientGameStateBase::applyEventPre(event, targetBase);
    const CClientGameState& target = dynamic_cast<const CClientGameState&>(targetBase);
    CClientSeat* seat = eventSeat(event);
    if (!seat)
        return;
    const size_t seatIndex = eventSeatIndex(event);
    switch (event.type)
    {
    case atCardToPlayer:
        regroupSeat(seatIndex, event, target);
        forEachMergedGroup(event, 1, [&](const uint64_t* group) { regroupSeat(group[0], event, target); });
        break;
    case atCardToTable:
    {
        flags = (flags & ~static_cast<uint32_t>(gfSecondBoard)) | (target.flags & gfSecondBoard);
        std::vector<int32_t>& board = desk.boardCards(0);
        std::vector<int32_t>& second = desk.boardCards(1);
        const std::vector<int32_t>& targetSecond = target.desk.boardCards(1);
        if ((flags & gfSecondBoard) != 0 && second.empty() && !board.empty())
            for (size_t j = 0; j < board.size() && j < targetSecond.size() && board[j] == targetSecond[j];
                 ++j)
                second.push_back(board[j]);
        break;
    }
    case atBetsToPot:
        collectToPot(false);
        maxBet = 0;
        break;
    case atAnteToPot:
        collectToPot(true);
        break;
    case atChangeBet:
    case atChangeAnte:
        seat->takeFromStack(event.funds);
        forEachMergedGroup(event, 2,
                           [&](const uint64_t* group)
                           {
                               if (CClientSeat* other = seatAt(group[1], event, "seat"))
                                   other->takeFromStack(static_cast<Funds>(group[0]));
                           });
        break;
    case atPotToPlayer:
    case atPotToRake:
        payFromPot(static_cast<uint64_t>(static_cast<int64_t>(event.action)), event.funds, event, target);
        forEachMergedGroup(event, event.type == atPotToPlayer ? 4 : 3,
                           [&](const uint64_t* group)
                           { payFromPot(group[2], static_cast<Funds>(group[1]), event, target); });
        break;
    case atPlayerAction:
        if (event.action == kChinesePlayAction)
        {
            regroupSeat(seatIndex, event, target);
            forEachMergedGroup(event, 4,
                               [&](const uint64_t* group) { regroupSeat(group[1], event, target); });
        }
        break;
    case atSingleBetToPot:
        collectedToPot = seat->bet;
        seat->clearBet();
        maxBet = target.maxBet;
        break;
    case atBetToWinner:
        seat->takeFromBet(event.funds);
        forEachMergedGroup(event, 3,
                           [&](const uint64_t* group)
                           {
                               if (CClientSeat* source = seatAt(group[0], event, "seat"))
                                   source->takeFromBet(static_cast<Funds>(group[1]));
                           });
        break;
    case atBetToRake:
        tableState = target.tableState;
        seat->takeFromBet(event.funds);
        forEachMergedGroup(event, 2,
                           [&](const uint64_t* group)
                           {
                               if (CClientSeat* other = seatAt(group[0], event, "seat"))
                                   other->takeFromBet(static_cast<Funds>(group[1]));
                           });
        break;
    default:
        break;
    }
    flags &= ~static_cast<uint32_t>(gfA);
}

void CClientGameState::applyEvent(const CAnimationEvent& event, const CClientGameStateBase& targetBase)
{
    CClientGameStateBase::applyEvent(event, targetBase);
    const CClientGameState& target = dynamic_cast<const CClientGameState&>(targetBase);
    CClientSeat* seat = eventSeat(event);
    if (!seat)
        return;
    switch (event.type)
    {
    case atBetsToPot:
    case atSingleBetToPot:
    case atAnteToPot:
        if (sidePots.empty())
            sidePots.push_back(0);
        desk.addFundsToPot(collectedToPot);
        sidePots[0] += collectedToPot;
        collectedToPot = 0;
        break;
    case atChangeBet:
        seat->addToBet(event.funds);
        maxBet = std::max(target.maxBet, seat->bet);
        forEachMergedGroup(event, 2,
                           [&](const uint64_t* group)
                           {
                               if (CClientSeat* other = seatAt(group[1], event, "seat"))
                               {
                                   other->addToBet(static_cast<Funds>(group[0]));
                                   maxBet = std::max(maxBet, other->bet);
                               }
                           });
        break;
    case atPotToPlayer:
        seat->addToBet(event.funds);
        forEachMergedGroup(event, 4,
                           [&](const uint64_t* group)
                           {
                               if (CClientSeat* other = seatAt(group[0], event, "seat"))
                                   other->addToBet(static_cast<Funds>(group[1]));
                           });
        break;
    case atPotToRake:
        desk.addFundsToRake(event.funds);
        forEachMergedGroup(event, 3,
                           [&](const uint64_t* group) { desk.addFundsToRake(static_cast<Funds>(group[1])); });
        if (desk.boardCards(0).size() == target.desk.boardCards(0).size())
        {
            desk.boardCards(0) = target.desk.boardCards(0);
            desk.boardCards(1) = target.desk.boardCards(1);
        }
        break;
    case atPotToCash:
        seat->takeFromBet(event.extraFunds);
        seat->addToStack(event.funds);
        // Folded pot-to-cash events keep their extra amount (what leaves the
        // bet), which may differ from what reaches the stack.
        forEachMergedGroup(event, 4,
                           [&](const uint64_t* group)
                           {
                               if (CClientSeat* other = seatAt(group[0], event, "seat"))
                               {
                                   other->takeFromBet(static_cast<Funds>(group[2]));
                                   other->addToStack(static_cast<Funds>(group[1]));
                               }
                           });
        break;
    case atChangeAnte:
        seat->addToAnte(event.funds);
        forEachMergedGroup(event, 2,
                           [&](const uint64_t* group)
                           {
                               if (CClientSeat* other = seatAt(group[1], event, "seat"))
                                   other->addToAnte(static_cast<Funds>(group[0]));
                           });
        break;
    default:
        break;
    }
}

void CClientGameState::resetDeskRound()
{
    CClientGameStateBase::resetDeskRound();
    std::fill(sidePots.begin(), sidePots.end(), 0);
}

} // namespace Zavez
