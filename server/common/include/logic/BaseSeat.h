#pragma once

// One place at a table and what the hand knows about it: the player's cards,
// stack, bet and ante and a word of state flags. The game logic shares this
// part with the server; the client adds who sits there (logic/ClientSeat.h).

#include <cstdint>

#include "cards/CardsSet.h"
#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"
#include "wire/RecordFields.h"

namespace Zavez
{

class CBaseSeat : public wire::CFieldRecord<CBaseSeat>
{
public:
    // Bits of `flags`; the letter is what the text form prints for a set bit.
    enum EFlag : uint32_t
    {
        fSitOut = 1u << 0,       // A: not dealt in unless forced
        fInHand = 1u << 1,       // D: dealt in the current hand
        fB = 1u << 2,            // B: cleared when a new hand starts
        fFolded = 1u << 3,       // F
        fP = 1u << 4,            // P
        fX = 1u << 5,            // X
        fFemale = 1u << 6,       // gender, printed by the client seat
        fReserved = 1u << 7,     // R: reserved for a player
        fDisconnected = 1u << 8, // T
        fWaiting = 1u << 9,      // W
        // Set by every operation that changes amounts, cards or flags: a
        // client seat without it travels as "unchanged".
        fChanged = 1u << 15,
        fY = 1u << 16,
        fL0 = 1u << 22,
        fL1 = 1u << 23,
        fL2 = 1u << 24,
        fS = 1u << 25,
        fC = 1u << 26,
        fH = 1u << 27,
        fPro = 1u << 28, // O
        fI = 1u << 29,
        fU = 1u << 30
    };
    // Bits 15 to 21: cleared together when a new hand starts.
    static constexpr uint32_t kTransientFlags = 0x003F8000u;

    // Bits of `extraFlags`.
    enum EExtraFlag : uint32_t
    {
        efZ = 1u << 0,
        efPlayNextHand = 1u << 3, // s: a sitting-out seat may play the next hand
        efR = 1u << 4,            // r
        efWaitOther = 1u << 6,    // set or cleared by setWaitState
        efA = 1u << 7,            // a
        efP = 1u << 8             // p
    };

    // Stacks above this never take part in a hand.
    static constexpr Funds kMaxPlayableStack = 99999999999999999LL;
    // From these protocol versions the discards and the money type travel.
    static constexpr uint32_t kDiscardsVersion = 191;
    static constexpr uint32_t kMoneyTypeVersion = 225;

    CCardsSet cards;
    CCardsSet discards;
    uint32_t flags = 0;
    uint32_t extraFlags = 0;
    Funds stack = 0;
    // The bet of the current round; also a won amount on its way to the stack.
    Funds bet = 0;
    // Posted and not yet in the pot.
    Funds ante = 0;
    int32_t points = 0;
    uint32_t spentSec = 0;
    uint32_t level = 0;
    int moneyType = '_';

    CBaseSeat() = default;

    // Amounts, cards, flags and money type back to a free seat's; the level
    // and the client's members stay.
    virtual void resetHandState();
    virtual bool isOccupied() const = 0;
    virtual bool canPlayNextHand(bool force, Funds minStack) const;

    bool hasFlag(uint32_t flag) const { return (flags & flag) != 0; }
    bool hasExtraFlag(uint32_t flag) const { return (extraFlags & flag) != 0; }
    bool isChanged() const { return hasFlag(fChanged); }
    // Dealt in (flag D) with at least one card and none of them hidden: the
    // hand can be evaluated as the other players see it.
    bool isInHandWithOpenCards() const;
    void setFlag(uint32_t flag, bool on);
    void markChanged() { flags |= fChanged; }

    // Cards; each marks the seat changed. Indexes at or beyond the card
    // count throw std::out_of_range.
    void addCard(int32_t card);
    void removeCard(uint64_t index);
    void setCards(const CCardsSet& set);
    void setCardAt(uint64_t index, int32_t card);
    void addDiscard(int32_t card);
    void removeDiscard(uint64_t index);
    void setDiscards(const CCardsSet& set);
    void setDiscardAt(uint64_t index, int32_t card);
    void clearCards();

    // Amounts; each marks the seat changed. The clamped ones return what
    // actually moved.
    Funds placeBet(Funds amount);
    Funds placeAnte(Funds amount);
    Funds returnBet(Funds amount);
    Funds moveBetToStack();
    void takeFromStack(Funds amount);
    void addToBet(Funds amount);
    void addToAnte(Funds amount);
    void addToStack(Funds amount);
    void clearBet();
    void clearAnte();
    void takeFromBet(Funds amount);

    void seatPlayer(Funds newStack, Funds minStack, bool dealIn);
    void clearSeat();
    void startNewHand(bool force, Funds minStack);
    void clearTransientFlags();
    void setWaitState(bool wait, bool other);

    bool operator==(const CBaseSeat& other) const;
    bool operator!=(const CBaseSeat& other) const { return !(*this == other); }

    // The discards are read only from their version on: an older stream
    // leaves what the seat held (not a default), so they are not guarded.
    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.flags, wire::u32);
        sink(self.extraFlags, wire::u32);
        sink(self.stack, wire::c64);
        sink(self.bet, wire::c64);
        sink(self.ante, wire::c64);
        sink(self.points, wire::i16);
        sink(self.spentSec, wire::u16);
        sink(self.level, wire::vu32);
        sink(self.cards, wire::record);
        if (sink.protocolVersion() >= kDiscardsVersion)
            sink(self.discards, wire::record);
        sink(self.moneyType, wire::letter, wire::from(kMoneyTypeVersion), '_');
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

protected:
    CBaseSeat(const CBaseSeat&) = default;
    CBaseSeat& operator=(const CBaseSeat&) = default;
    CBaseSeat(CBaseSeat&&) = default;
    CBaseSeat& operator=(CBaseSeat&&) = default;
};

} // namespace Zavez
