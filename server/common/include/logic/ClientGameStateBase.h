#pragma once

// The client's picture of one hand at one table: game and limit, the seats,
// the desk, whose turn it is with how much time, the actions the client may
// take and the ids of game, table and tournament. The server sends it whole
// in every game-state message (seats as deltas); the data model replays the
// hand's animation events against copies of it so that the table window can
// draw every step.
//
// Replaying an event is two calls, applyEventPre then applyEvent, each given
// the event and the state the server sent at the end of the events (the
// target). Cards are never invented: a card dealt in the replay is the
// target's card at the same position, or hidden when the target does not
// show it. Amounts come from the events.
//
// Folded events: the data model folds runs of like events into the first of
// them (compactAnimationEvents, logic/AnimationEventFolding.h) and lists the
// later ones' values in its mergedValues; the replay applies the first event
// and then every complete group, in order. Values per folded event:
//
//   1 card to player      seat
//   2 card to table       board (0 the board, any other the second board)
//   4 change bet          amount, seat          (24 change ante alike)
//   7 pot to player       seat, amount, pot, uncalled mark
//   8 pot to rake         seat, amount, pot
//   9 player action       action, seat, amount, timed-out mark
//  12 pot to cash         seat, amount, extra amount, uncalled mark
//  16 card to widow       seat, card position
//  19 bet to winner       source seat, amount, winner seat
//  22 bet to rake         seat, amount
//
// Every index an event brings (seat, winner, card position, pot) is checked
// against what the state holds; one out of range is logged as an error and
// that part of the event is skipped, the rest applies.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "logic/ClientSeat.h"
#include "logic/Desk.h"
#include "serializer/Serializable.h"
#include "wire/AnimationEvent.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"
#include "wire/RecordFields.h"

namespace Zavez
{
namespace wire
{
class CRecordText;
} // namespace wire

class CClientGameStateBase : public wire::CFieldRecord<CClientGameStateBase>
{
public:
    static constexpr unsigned long long kNoSeat = 255;

    // Bits of `flags`.
    enum EFlag : uint32_t
    {
        gfSecondBoard = 1u << 0,     // T: a second board is dealt
        gfL = 1u << 1,               // L
        gfA = 1u << 2,               // A: cleared by every replay step of a poker state
        gfShowCombinations = 1u << 3 // F: combinations and win chances shown
    };

    int32_t tableState = 0;
    int gameType = 'H';
    int potType = 'F';
    std::vector<CClientSeat> seats;
    CDesk desk;
    std::set<int> available;
    unsigned long long dealerIdx = kNoSeat;
    unsigned long long activeIdx = kNoSeat;
    unsigned long long clientIdx = kNoSeat;
    unsigned long long playerEntryIdx = 0;
    uint32_t gameId = 0;
    uint32_t tableId = 0;
    uint32_t tournId = 0;
    uint32_t tournLevel = 0;
    uint32_t roundN = 0;
    int tablePauseType = 'N';
    int32_t pausedSec = -1;
    uint32_t secPerMove = 0;
    uint32_t secRemains = 0;
    uint32_t secTimeBank = 0;
    // Replay only, not on the wire: what the last bets-, ante- or
    // single-bet-to-pot event gathered, and the table message on display.
    Funds collectedToPot = 0;
    hol::base::CStringUtf8 shownTableMessage;
    std::vector<Funds> seatRakes;
    uint32_t flags = 0;
    // Not on the wire: when the state was read, as a UTC date-time text.
    hol::base::CStringUtf8 receivedAt;

    CClientGameStateBase() = default;
    explicit CClientGameStateBase(size_t seatCount) : seats(seatCount) {}
    CClientGameStateBase(const CClientGameStateBase&) = default;
    CClientGameStateBase& operator=(const CClientGameStateBase&) = default;
    CClientGameStateBase(CClientGameStateBase&&) = default;
    CClientGameStateBase& operator=(CClientGameStateBase&&) = default;

    virtual std::unique_ptr<CClientGameStateBase> clone() const;
    virtual void applyEventPre(const CAnimationEvent& event, const CClientGameStateBase& target);
    virtual void applyEvent(const CAnimationEvent& event, const CClientGameStateBase& target);
    // Empties the pot when the data model prepares the start of a replay.
    virtual void resetDeskRound();

    // Every member but receivedAt.
    bool operator==(const CClientGameStateBase& other) const;
    bool operator!=(const CClientGameStateBase& other) const { return !(*this == other); }

    // Seat queries.
    size_t countOccupiedSeats() const;
    Funds largestStack() const;
    Funds smallestStack() const;
    bool allSeatsInHandHoldOneCard() const;
    size_t countSeatsInHandWithStackBelow(Funds amount) const;
    unsigned long long findSeatByPlayerId(uint32_t playerId) const;
    size_t countSeatsInHand() const;
    Funds seatRake(unsigned long long seatIndex) const;
    Funds seatRakeOf(const CClientSeat& seat) const;

    // Edits that prepare the starting point of a replay.
    void clearActiveSeat();
    void forgetClientSeat();
    void clearAllSeatCards();
    void clearAllBets();
    void clearTableState() { tableState = 0; }
    void startTimeBank();

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.flags, wire::u32);
        sink(self.tableState, wire::i8);
        sink(self.gameType, wire::letter);
        sink(self.potType, wire::letter);
        sink(self.seats, wire::vectorOf<wire::U8Form, wire::CRecordForm>);
        sink(self.desk, wire::record);
        sink(self.available, wire::setOf<wire::U8Form, wire::I8Form>);
        sink(self.dealerIdx, wire::u8);
        sink(self.activeIdx, wire::u8);
        sink(self.clientIdx, wire::u8);
        sink(self.playerEntryIdx, wire::u8);
        sink(self.gameId, wire::u32);
        sink(self.tableId, wire::u32);
        sink(self.tournId, wire::u32);
        sink(self.tournLevel, wire::u8);
        sink(self.roundN, wire::u8);
        sink(self.tablePauseType, wire::letter);
        sink(self.pausedSec, wire::i16);
        sink(self.secPerMove, wire::u16);
        sink(self.secRemains, wire::u16);
        sink(self.secTimeBank, wire::u16);
        sink(self.seatRakes, wire::vectorOf<wire::U8Form, wire::CCompact64Form>);
    }

    void read(CInStream& stream) override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

protected:
    // The seat an event concerns: its seatIdx when below the seat count,
    // else seat 0 (255, none, included). Null, with the error logged, for a
    // state without seats.
    CClientSeat* eventSeat(const CAnimationEvent& event);
    size_t eventSeatIndex(const CAnimationEvent& event) const;
    // Seat `index` of this state (or of `state`); null, with the error
    // logged, when the state has no such seat.
    CClientSeat* seatAt(uint64_t index, const CAnimationEvent& event, const char* what);
    static const CClientSeat* seatOf(const CClientGameStateBase& state, uint64_t index,
                                     const CAnimationEvent& event, const char* what);
    static void reportBadIndex(const CAnimationEvent& event, const char* what, uint64_t index,
                               uint64_t limit);

    // The next card of `cards` dealt from its twin in the target.
    static int32_t nextCardFrom(const std::vector<int32_t>& cards, const std::vector<int32_t>& twin);
    void dealToSeat(uint64_t index, const CAnimationEvent& event, const CClientGameStateBase& target);
    void dealToBoard(int32_t board, const CClientGameStateBase& target);
    // Seat `index` takes the cards (with their groups) of the same seat of
    // the target.
    void copySeatCards(uint64_t index, const CAnimationEvent& event, const CClientGameStateBase& target);

    // Calls f(group) for every complete group of `width` merged values.
    template <class F> static void forEachMergedGroup(const CAnimationEvent& event, size_t width, F f)
    {
        const std::vector<uint64_t>& values = event.mergedValues;
        for (size_t i = 0; i + width <= values.size(); i += width)
            f(&values[i]);
    }

    // Text pieces the game states print: the seats, one line each (and the
    // desk's line); the available actions' line.
    void appendSeats(hol::base::CStringUtf8& text, uint32_t protocolVersion) const;
    void appendSeatsAndDesk(hol::base::CStringUtf8& text, uint32_t protocolVersion) const;
    void appendAvailable(hol::base::CStringUtf8& text) const;
    // Lines the base and rummy states print alike: the opening with the
    // table state, game and pot type; the seat indexes; the ids; the pause,
    // timers and flags; the seat rakes (when there are any).
    void appendHeader(wire::CRecordText& t, const char* opening, int32_t shownTableState) const;
    void appendIndexes(wire::CRecordText& t) const;
    void appendIds(wire::CRecordText& t) const;
    void appendTimersAndFlags(wire::CRecordText& t) const;
    void appendSeatRakes(wire::CRecordText& t) const;
};

} // namespace Zavez
