#include "logic/RummyClientGameState.h"

#include <typeinfo>

#include "datetime/DateTime.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

std::unique_ptr<CClientGameStateBase> CRummyClientGameState::clone() const
{
    return std::make_unique<CRummyClientGameState>(*this);
}

bool CRummyClientGameState::operator==(const CRummyClientGameState& other) const
{
    return CClientGameStateBase::operator==(other) && rummyTableState == other.rummyTableState &&
           wildJoker == other.wildJoker && finishSlot == other.finishSlot && finishSeat == other.finishSeat &&
           openDeck == other.openDeck && batchNumber == other.batchNumber && batchTotal == other.batchTotal &&
           handResults == other.handResults && sharedPrizes == other.sharedPrizes &&
           seatsAtBatchStart == other.seatsAtBatchStart;
}

// ---------------------------------------------------------------- wire and text

void CRummyClientGameState::read(CInStream& stream)
{
    wire::readFields(*this, stream);
    receivedAt = utcNowAsString();
}

CStringUtf8 CRummyClientGameState::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    appendHeader(t, "CRummyClientGameState( tableState=", rummyTableState);
    appendSeats(t.str(), protocolVersion);
    appendAvailable(t.str());
    appendIndexes(t);
    t.text("wildJoker=", cardToString(wildJoker, false))
        .text("   finishSlot=", cardToString(finishSlot, false))
        .num("   finishSeat=", finishSeat)("   openDeck=[");
    for (const OpenDeckEntry& entry : openDeck)
        t.num("( ", entry.seat).text(" : ", cardToString(entry.card, false))(" )");
    t("]\n");
    appendIds(t);
    t.num("tournLevel=", tournLevel)
        .num("   roundN=", roundN)
        .num("   batch=", batchNumber)
        .num("/", batchTotal)("\n");
    appendTimersAndFlags(t);
    appendSeatRakes(t);
    if (!sharedPrizes.empty())
    {
        t("Shared prizes [");
        for (const Funds prize : sharedPrizes)
            t.num("", prize)(" ");
        t("]\n");
    }
    if (!handResults.empty())
    {
        t("Hand results [\n");
        for (const CRummyHandResults& results : handResults)
            t.text("    ", results.toString(protocolVersion))("\n");
        t("]\n");
    }
    if (!seatsAtBatchStart.empty())
    {
        t("seatsAtBatchStart={");
        for (const auto& entry : seatsAtBatchStart)
            t.num(" [", entry.first).text("] ", entry.second);
        t("}\n");
    }
    return t.take();
}

// ---------------------------------------------------------------- replay

void CRummyClientGameState::applyEventPre(const CAnimationEvent& event,
                                          const CClientGameStateBase& targetBase)
{
    if (!eventSeat(event))
        return;
    const CRummyClientGameState& target = dynamic_cast<const CRummyClientGameState&>(targetBase);
    switch (event.type)
    {
    case atCardToPlayer:
        // While the table deals, a card shows as soon as its event starts.
        if (rummyTableState == kDealingTableState)
            CClientGameStateBase::applyEvent(event, target);
        else
            CClientGameStateBase::applyEventPre(event, target);
        break;
    case atRummyCardFromOpenDeck:
        openDeck = target.openDeck;
        break;
    default:
        CClientGameStateBase::applyEventPre(event, target);
        break;
    }
}

void CRummyClientGameState::applyEvent(const CAnimationEvent& event, const CClientGameStateBase& targetBase)
{
    if (!eventSeat(event))
        return;
    const CRummyClientGameState& target = dynamic_cast<const CRummyClientGameState&>(targetBase);
    switch (event.type)
    {
    case atCardToPlayer:
        if (rummyTableState != kDealingTableState)
            CClientGameStateBase::applyEvent(event, target);
        break;
    case atRummyCardToOpenDeck:
        copySeatCards(eventSeatIndex(event), event, target);
        openDeck = target.openDeck;
        break;
    case atRummyCardFromOpenDeck:
    case atRummyCardToFinishSlot:
        copySeatCards(eventSeatIndex(event), event, target);
        break;
    default:
        CClientGameStateBase::applyEvent(event, target);
        break;
    }
}

} // namespace Zavez
