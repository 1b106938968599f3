#pragma once

// The client's state of a rummy hand: the base state plus the rummy phase of
// the table, the wild joker, the open deck (the discard pile), the finish
// slot, the batch (the series of deals a rummy game is played in) with the
// results of its finished hands, the shared prizes and who sat where when
// the batch began.
//
// Replay: the rummy state replays the base's steps with these differences
// (target: the rummy state the message brought; any other kind of state
// throws std::bad_cast):
//   1 card to player      while the table deals (rummy table state 6) the
//                         card is dealt at once in applyEventPre and
//                         applyEvent does nothing; otherwise as the base
//  27 card to open deck   apply: the seat's cards and the open deck from the
//                         target
//  28 card from open deck pre: the open deck from the target;
//                         apply: the seat's cards from the target
//  29 card to finish slot apply: the seat's cards from the target
// The event's seat is checked as the base checks it (255, none, and any
// index beyond the seats mean seat 0; a state without seats logs and skips
// the event). Events never change the rummy members themselves (table
// state, wild joker, finish slot and seat, batch, results, prizes).

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "cards/CardsSet.h"
#include "hol/base/StringUtf8.h"
#include "logic/ClientGameStateBase.h"
#include "wire/RummyHandResults.h"

namespace Zavez
{

class CRummyClientGameState : public CClientGameStateBase
{
public:
    // The rummy table state in which the cards are dealt.
    static constexpr int32_t kDealingTableState = 6;

    // A card on the open deck and the seat that put it there (255: none).
    struct OpenDeckEntry
    {
        int32_t card = kHiddenCard;
        unsigned long long seat = kNoSeat;

        template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
        {
            sink(self.card, wire::i8);
            sink(self.seat, wire::u8);
        }

        bool operator==(const OpenDeckEntry& other) const { return card == other.card && seat == other.seat; }
        bool operator!=(const OpenDeckEntry& other) const { return !(*this == other); }
    };

    // The server's rummy phase, beside the base's tableState; printed as
    // "tableState=".
    int32_t rummyTableState = 0;
    // The card whose rank is wild in this hand; -1 none.
    int32_t wildJoker = kHiddenCard;
    // The card laid on the finish slot; -1 none.
    int32_t finishSlot = kHiddenCard;
    // Oldest first: the last entry is the card on top.
    std::deque<OpenDeckEntry> openDeck;
    unsigned long long batchTotal = 0;
    unsigned long long batchNumber = 0;
    // One per finished hand of the batch, the newest last.
    std::vector<CRummyHandResults> handResults;
    unsigned long long finishSeat = kNoSeat;
    std::vector<Funds> sharedPrizes;
    // The player's name in each seat when the batch began.
    std::map<unsigned long long, hol::base::CStringUtf8> seatsAtBatchStart;

    CRummyClientGameState() = default;
    explicit CRummyClientGameState(size_t seatCount) : CClientGameStateBase(seatCount) {}
    CRummyClientGameState(const CRummyClientGameState&) = default;
    CRummyClientGameState& operator=(const CRummyClientGameState&) = default;
    CRummyClientGameState(CRummyClientGameState&&) = default;
    CRummyClientGameState& operator=(CRummyClientGameState&&) = default;

    std::unique_ptr<CClientGameStateBase> clone() const override;
    void applyEventPre(const CAnimationEvent& event, const CClientGameStateBase& target) override;
    void applyEvent(const CAnimationEvent& event, const CClientGameStateBase& target) override;

    // Empties the open deck when the data model prepares the start of a
    // replay.
    void clearOpenDeck() { openDeck.clear(); }

    bool operator==(const CRummyClientGameState& other) const;
    bool operator!=(const CRummyClientGameState& other) const { return !(*this == other); }

    // Every collection travels with a one-byte count: writing one of more
    // than 255 entries throws hol::base::ELogicError "vector size too long"
    // rather than send a count that does not match its entries.
    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        CClientGameStateBase::walkFields(self, sink);
        sink(self.rummyTableState, wire::i8);
        sink(self.wildJoker, wire::i8);
        sink(self.finishSlot, wire::i8);
        sink(self.openDeck, wire::vectorOf<wire::U8Form, wire::CFieldsForm>);
        sink(self.batchTotal, wire::u8);
        sink(self.batchNumber, wire::u8);
        sink(self.handResults, wire::vectorOf<wire::U8Form, wire::CRecordForm>);
        sink(self.finishSeat, wire::u8);
        sink(self.sharedPrizes, wire::vectorOf<wire::U8Form, wire::CCompact64Form>);
        sink(self.seatsAtBatchStart, wire::mapOf<wire::U8Form, wire::U8Form, wire::CTextForm>);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
