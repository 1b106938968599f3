#pragma once

// One step of a hand as the game server reports it. A GameState message
// carries the hand's final state with the events that led there; the data
// model replays them one by one against copies of the previous state so that
// the table window can draw every step.

#include <cstdint>
#include <memory>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/Funds.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// Event type numbers; the names follow the "AnimationType" value texts.
enum AnimationType : int
{
    atNone = 0,
    atCardToPlayer = 1,
    atCardToTable = 2,
    atBetsToPot = 3,
    atChangeBet = 4,
    atChangeDealer = 5,
    atChangeActive = 6,
    atPotToPlayer = 7,
    atPotToRake = 8,
    atPlayerAction = 9,
    atPlayerWin = 10,
    atSingleBetToPot = 11,
    atPotToCash = 12,
    atEndState = 13,
    atEndData = 14,
    atTableMessage = 15,
    atCardToWidow = 16,
    atDealerSelected = 17,
    atPause = 18,
    atBetToWinner = 19,
    atHighlightSeat = 20,
    atMarkSeat = 21,
    atBetToRake = 22,
    atAnteToPot = 23,
    atChangeAnte = 24,
    atPlayerShowCards = 25,
    atRummyCardToWildJoker = 26,
    atRummyCardToOpenDeck = 27,
    atRummyCardFromOpenDeck = 28,
    atRummyCardToFinishSlot = 29,
    atRummyDiscardFinishSlot = 30,
    atPotToWinningBet = 31,
    atWinningBetToCash = 32,
    atExtraTimeBank = 33,
    // Carries nothing and has no value text.
    atUnnamed34 = 34,
    atInsuranceOffer = 35,
    atInsuranceDecision = 36,
    atInsuranceFee = 37,
    atInsuranceClaim = 38,
    atInsuranceLostFavor = 39
};

// The table message a type 15 event may carry along. Nothing in the client
// makes one with content: its text is always empty, and that empty text is
// what the event sends.
class CAnimationTableMessage
{
public:
    virtual ~CAnimationTableMessage() = default;
    virtual hol::base::CStringUtf8 text() const { return hol::base::CStringUtf8(); }
};

class CAnimationEvent : public ISerializable
{
public:
    // The protocol version from which extraFunds travels.
    static constexpr uint32_t kExtraFundsVersion = 197;
    static constexpr unsigned long long kNoSeat = 255;

    int type = atNone;
    // By type: a player action (9), a pot number (7, 8, 12), a board (2), the
    // winner seat (19), a card position (16).
    int action = 0;
    Funds funds = 0;
    Funds extraFunds = 0;
    unsigned long long seatIdx = kNoSeat;
    // Combination mnemonics of the seat on the upper (U) and lower (L)
    // board; on the wire only for types 7, 9, 10 and 12. highCMnemoU also
    // carries the "UB" (uncalled bet) and "TO" (timed out) markers.
    hol::base::CStringUtf8 highCMnemoU;
    hol::base::CStringUtf8 lowCMnemoU;
    hol::base::CStringUtf8 highCMnemoL;
    hol::base::CStringUtf8 lowCMnemoL;
    hol::base::CStringUtf8 tableMessage;

    // Not on the wire: values of later events of the same kind that the data
    // model folded into this one before the replay (the layout per type is
    // the replay's, see logic/ClientGameStateBase.h).
    std::vector<uint64_t> mergedValues;
    std::shared_ptr<CAnimationTableMessage> tableMessageObject;

    CAnimationEvent() = default;
    explicit CAnimationEvent(int type_) : type(type_) {}

    static bool typeHasCombinationMnemonics(int type)
    {
        return type == atPotToPlayer || type == atPlayerAction || type == atPlayerWin || type == atPotToCash;
    }
    bool hasCombinationMnemonics() const { return typeHasCombinationMnemonics(type); }
    bool isUncalledBetReturn() const;
    bool isTimeOutAction() const;

    void setExtraText(const hol::base::CStringUtf8& text) { m_extraText = text; }
    const hol::base::CStringUtf8& extraText() const { return m_extraText; }

    // The fields every event carries, then the four mnemonics when its type
    // has them. The type 15 text is written by hand after them: the event
    // sends the attached object's (empty) text, not tableMessage.
    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.type, wire::i8);
        sink(self.action, wire::i8);
        sink(self.funds, wire::c64);
        sink(self.extraFunds, wire::c64, wire::from(kExtraFundsVersion), 0);
        sink(self.seatIdx, wire::u8);
        if (typeHasCombinationMnemonics(self.type))
        {
            sink(self.highCMnemoU, wire::text);
            sink(self.lowCMnemoU, wire::text);
            sink(self.highCMnemoL, wire::text);
            sink(self.lowCMnemoL, wire::text);
        }
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // Creation functions, one per type; the caller owns the event.
    using Ptr = std::unique_ptr<CAnimationEvent>;
    static Ptr createCardToPlayer();
    static Ptr createCardToPlayer(unsigned long long seat);
    static Ptr createCardToTable(uint8_t board);
    static Ptr createCardToTableForSeat(unsigned long long seat);
    static Ptr createBetsToPot();
    static Ptr createAnteToPot();
    static Ptr createRummyCardToWildJoker();
    static Ptr createUnnamed34();
    static Ptr createChangeBet(unsigned long long seat, Funds amount);
    static Ptr createChangeAnte(unsigned long long seat, Funds amount);
    static Ptr createChangeDealer(unsigned long long seat);
    static Ptr createChangeActive(unsigned long long seat);
    static Ptr createSingleBetToPot(unsigned long long seat);
    static Ptr createDealerSelected(unsigned long long seat);
    static Ptr createPlayerShowCards(unsigned long long seat);
    static Ptr createRummyDiscardFinishSlot(unsigned long long seat);
    static Ptr createInsuranceLostFavor(unsigned long long seat);
    static Ptr createPotToPlayer(unsigned long long seat, Funds amount, int pot, bool uncalled);
    static Ptr createPotToRake(Funds amount, int pot);
    static Ptr createPlayerAction(unsigned long long seat, int playerAction, Funds amount, bool timedOut);
    static Ptr createPlayerWin(unsigned long long seat, Funds amount);
    static Ptr createPlayerWin(unsigned long long seat, Funds amount, const hol::base::CStringUtf8& highU,
                               const hol::base::CStringUtf8& lowU, const hol::base::CStringUtf8& highL,
                               const hol::base::CStringUtf8& lowL);
    static Ptr createPotToCash(unsigned long long seat, Funds amount, Funds extra, int pot, bool uncalled);
    static Ptr createTableMessage(unsigned long long seat, std::shared_ptr<CAnimationTableMessage> message);
    static Ptr createCardToWidow(unsigned long long seat, int position);
    static Ptr createPause(Funds length);
    static Ptr createBetToWinner(unsigned long long seat, unsigned long long winner, Funds amount);
    static Ptr createHighlightSeat(unsigned long long seat, uint8_t value);
    static Ptr createMarkSeat(unsigned long long seat, uint8_t value);
    static Ptr createBetToRake(unsigned long long seat, Funds amount);
    static Ptr createRummyCardToOpenDeck(unsigned long long seat, Funds amount, Funds value);
    static Ptr createRummyCardFromOpenDeck(unsigned long long seat, Funds value);
    static Ptr createRummyCardToFinishSlot(unsigned long long seat, Funds amount, Funds value);
    static Ptr createPotToWinningBet(unsigned long long seat, Funds amount, int value);
    static Ptr createWinningBetToCash(unsigned long long seat, Funds amount, Funds extra);
    static Ptr createExtraTimeBank(unsigned long long seat, uint32_t seconds);
    static Ptr createInsuranceOffer(unsigned long long seat, int value);
    static Ptr createInsuranceDecision(unsigned long long seat, int value, Funds amount);
    static Ptr createInsuranceFee(unsigned long long seat, int value, Funds amount);
    static Ptr createInsuranceClaim(unsigned long long seat, int value, Funds amount);

private:
    hol::base::CStringUtf8 m_extraText;
};

} // namespace Zavez
