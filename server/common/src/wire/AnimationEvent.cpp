#include "wire/AnimationEvent.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{
const char kUncalledBetMark[] = "UB";
const char kTimeOutMark[] = "TO";
} // namespace

bool CAnimationEvent::isUncalledBetReturn() const
{
    return (type == atPotToPlayer || type == atPotToCash) && highCMnemoU == kUncalledBetMark;
}

bool CAnimationEvent::isTimeOutAction() const
{
    return type == atPlayerAction && highCMnemoU == kTimeOutMark;
}

void CAnimationEvent::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
    if (type == atTableMessage)
        wire::CTextForm::write(stream, tableMessageObject ? tableMessageObject->text() : CStringUtf8());
}

void CAnimationEvent::read(CInStream& stream)
{
    wire::readFields(*this, stream);
    if (type == atTableMessage)
        wire::CTextForm::read(stream, tableMessage);
}

uint64_t CAnimationEvent::size(uint32_t protocolVersion) const
{
    uint64_t total = wire::fieldsSize(*this, protocolVersion);
    if (type == atTableMessage)
        total += wire::CTextForm::size(tableMessageObject ? tableMessageObject->text() : CStringUtf8(),
                                       protocolVersion);
    return total;
}

CStringUtf8 CAnimationEvent::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t.key("CAnimationEvent( type=", wire::EValueText::AnimationType, type)
        .num(", action=", action)
        .num(", funds=", funds);
    if (protocolVersion >= kExtraFundsVersion)
        t.num(", extraFunds=", extraFunds);
    t.num(", seatIdx=", seatIdx);
    if (hasCombinationMnemonics())
        t.text(" highCMnemoU=", highCMnemoU)
            .text(" lowCMnemoU=", lowCMnemoU)
            .text(" highCMnemoL=", highCMnemoL)
            .text(" lowCMnemoL=", lowCMnemoL);
    else
        t(" highCMnemo= lowCMnemo=");
    t(" tableMessage=");
    if (type == atTableMessage)
    {
        if (tableMessageObject)
            t.str() += tableMessageObject->text();
        t.text("/", tableMessage);
    }
    t(" )");
    return t.take();
}

// ---------------------------------------------------------------- creation

namespace
{
using Ptr = CAnimationEvent::Ptr;

Ptr make(int type)
{
    return Ptr(new CAnimationEvent(type));
}

Ptr makeSeat(int type, unsigned long long seat)
{
    Ptr event = make(type);
    event->seatIdx = seat;
    return event;
}

Ptr makeSeatFunds(int type, unsigned long long seat, Funds amount)
{
    Ptr event = makeSeat(type, seat);
    event->funds = amount;
    return event;
}

Ptr makeSeatAction(int type, unsigned long long seat, int action)
{
    Ptr event = makeSeat(type, seat);
    event->action = action;
    return event;
}

Ptr makeSeatActionFunds(int type, unsigned long long seat, int action, Funds amount)
{
    Ptr event = makeSeatAction(type, seat, action);
    event->funds = amount;
    return event;
}

Ptr makeSeatFundsExtra(int type, unsigned long long seat, Funds amount, Funds extra)
{
    Ptr event = makeSeatFunds(type, seat, amount);
    event->extraFunds = extra;
    return event;
}
} // namespace

Ptr CAnimationEvent::createCardToPlayer()
{
    return make(atCardToPlayer);
}
Ptr CAnimationEvent::createCardToPlayer(unsigned long long seat)
{
    return makeSeat(atCardToPlayer, seat);
}
Ptr CAnimationEvent::createCardToTable(uint8_t board)
{
    Ptr event = make(atCardToTable);
    event->action = board;
    return event;
}
Ptr CAnimationEvent::createCardToTableForSeat(unsigned long long seat)
{
    return makeSeat(atCardToTable, seat);
}
Ptr CAnimationEvent::createBetsToPot()
{
    return make(atBetsToPot);
}
Ptr CAnimationEvent::createAnteToPot()
{
    return make(atAnteToPot);
}
Ptr CAnimationEvent::createRummyCardToWildJoker()
{
    return make(atRummyCardToWildJoker);
}
Ptr CAnimationEvent::createUnnamed34()
{
    return make(atUnnamed34);
}
Ptr CAnimationEvent::createChangeBet(unsigned long long seat, Funds amount)
{
    return makeSeatFunds(atChangeBet, seat, amount);
}
Ptr CAnimationEvent::createChangeAnte(unsigned long long seat, Funds amount)
{
    return makeSeatFunds(atChangeAnte, seat, amount);
}
Ptr CAnimationEvent::createChangeDealer(unsigned long long seat)
{
    return makeSeat(atChangeDealer, seat);
}
Ptr CAnimationEvent::createChangeActive(unsigned long long seat)
{
    return makeSeat(atChangeActive, seat);
}
Ptr CAnimationEvent::createSingleBetToPot(unsigned long long seat)
{
    return makeSeat(atSingleBetToPot, seat);
}
Ptr CAnimationEvent::createDealerSelected(unsigned long long seat)
{
    return makeSeat(atDealerSelected, seat);
}
Ptr CAnimationEvent::createPlayerShowCards(unsigned long long seat)
{
    return makeSeat(atPlayerShowCards, seat);
}
Ptr CAnimationEvent::createRummyDiscardFinishSlot(unsigned long long seat)
{
    return makeSeat(atRummyDiscardFinishSlot, seat);
}
Ptr CAnimationEvent::createInsuranceLostFavor(unsigned long long seat)
{
    return makeSeat(atInsuranceLostFavor, seat);
}
Ptr CAnimationEvent::createPotToPlayer(unsigned long long seat, Funds amount, int pot, bool uncalled)
{
    Ptr event = makeSeatActionFunds(atPotToPlayer, seat, pot, amount);
    if (uncalled)
        event->highCMnemoU = kUncalledBetMark;
    return event;
}
Ptr CAnimationEvent::createPotToRake(Funds amount, int pot)
{
    Ptr event = make(atPotToRake);
    event->funds = amount;
    event->action = pot;
    return event;
}
Ptr CAnimationEvent::createPlayerAction(unsigned long long seat, int playerAction, Funds amount,
                                        bool timedOut)
{
    Ptr event = makeSeatActionFunds(atPlayerAction, seat, playerAction, amount);
    if (timedOut)
        event->highCMnemoU = kTimeOutMark;
    return event;
}
Ptr CAnimationEvent::createPlayerWin(unsigned long long seat, Funds amount)
{
    return makeSeatFunds(atPlayerWin, seat, amount);
}
Ptr CAnimationEvent::createPlayerWin(unsigned long long seat, Funds amount, const CStringUtf8& highU,
                                     const CStringUtf8& lowU, const CStringUtf8& highL,
                                     const CStringUtf8& lowL)
{
    Ptr event = makeSeatFunds(atPlayerWin, seat, amount);
    event->highCMnemoU = highU;
    event->lowCMnemoU = lowU;
    event->highCMnemoL = highL;
    event->lowCMnemoL = lowL;
    return event;
}
Ptr CAnimationEvent::createPotToCash(unsigned long long seat, Funds amount, Funds extra, int pot,
                                     bool uncalled)
{
    Ptr event = makeSeatFundsExtra(atPotToCash, seat, amount, extra);
    event->action = pot;
    if (uncalled)
        event->highCMnemoU = kUncalledBetMark;
    return event;
}
Ptr CAnimationEvent::createTableMessage(unsigned long long seat,
                                        std::shared_ptr<CAnimationTableMessage> message)
{
    Ptr event = makeSeat(atTableMessage, seat);
    event->tableMessageObject = std::move(message);
    return event;
}
Ptr CAnimationEvent::createCardToWidow(unsigned long long seat, int position)
{
    return makeSeatAction(atCardToWidow, seat, position);
}
Ptr CAnimationEvent::createPause(Funds length)
{
    Ptr event = make(atPause);
    event->funds = length;
    return event;
}
Ptr CAnimationEvent::createBetToWinner(unsigned long long seat, unsigned long long winner, Funds amount)
{
    return makeSeatActionFunds(atBetToWinner, seat, static_cast<int>(winner), amount);
}
Ptr CAnimationEvent::createHighlightSeat(unsigned long long seat, uint8_t value)
{
    return makeSeatAction(atHighlightSeat, seat, value);
}
Ptr CAnimationEvent::createMarkSeat(unsigned long long seat, uint8_t value)
{
    return makeSeatAction(atMarkSeat, seat, value);
}
Ptr CAnimationEvent::createBetToRake(unsigned long long seat, Funds amount)
{
    return makeSeatFunds(atBetToRake, seat, amount);
}
Ptr CAnimationEvent::createRummyCardToOpenDeck(unsigned long long seat, Funds amount, Funds value)
{
    return makeSeatFundsExtra(atRummyCardToOpenDeck, seat, amount, value);
}
Ptr CAnimationEvent::createRummyCardFromOpenDeck(unsigned long long seat, Funds value)
{
    Ptr event = makeSeat(atRummyCardFromOpenDeck, seat);
    event->extraFunds = value;
    return event;
}
Ptr CAnimationEvent::createRummyCardToFinishSlot(unsigned long long seat, Funds amount, Funds value)
{
    return makeSeatFundsExtra(atRummyCardToFinishSlot, seat, amount, value);
}
Ptr CAnimationEvent::createPotToWinningBet(unsigned long long seat, Funds amount, int value)
{
    return makeSeatActionFunds(atPotToWinningBet, seat, value, amount);
}
Ptr CAnimationEvent::createWinningBetToCash(unsigned long long seat, Funds amount, Funds extra)
{
    return makeSeatFundsExtra(atWinningBetToCash, seat, amount, extra);
}
Ptr CAnimationEvent::createExtraTimeBank(unsigned long long seat, uint32_t seconds)
{
    return makeSeatFunds(atExtraTimeBank, seat, static_cast<Funds>(seconds));
}
Ptr CAnimationEvent::createInsuranceOffer(unsigned long long seat, int value)
{
    return makeSeatAction(atInsuranceOffer, seat, value);
}
Ptr CAnimationEvent::createInsuranceDecision(unsigned long long seat, int value, Funds amount)
{
    return makeSeatActionFunds(atInsuranceDecision, seat, value, amount);
}
Ptr CAnimationEvent::createInsuranceFee(unsigned long long seat, int value, Funds amount)
{
    return makeSeatActionFunds(atInsuranceFee, seat, value, amount);
}
Ptr CAnimationEvent::createInsuranceClaim(unsigned long long seat, int value, Funds amount)
{
    return makeSeatActionFunds(atInsuranceClaim, seat, value, amount);
}

} // namespace Zavez
