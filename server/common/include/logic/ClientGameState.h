#pragma once

// The client's state of a poker hand: the base state plus the side pots,
// the blind seats, the amounts that bound the client's next action, the
// seats' combination names and mnemonics, and the results of Chinese poker
// hands with the batch counters of Chinese and mixed games.

#include <cstdint>
#include <memory>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "logic/ClientGameStateBase.h"
#include "logic/HandCombination.h"
#include "wire/ChineseHandResults.h"

namespace Zavez
{

class CClientGameState : public CClientGameStateBase
{
public:
    // The main pot first, then the side pots. The list travels with a
    // one-byte count, so a pot number from an event must stay below this.
    static constexpr uint64_t kMaxPots = 255;

    std::vector<Funds> sidePots;
    unsigned long long SBIdx = kNoSeat;
    unsigned long long BBIdx = kNoSeat;
    Funds callFunds = 0;
    Funds minRaiseFunds = 0;
    Funds maxRaiseFunds = 0;
    Funds stepFunds = 0;
    Funds maxBet = 0;
    // One line per seat; a line may hold the front, middle and back hands
    // of a Chinese arrangement separated by tabs.
    hol::base::CStringUtf8 highCName;
    hol::base::CStringUtf8 lowCName;
    hol::base::CStringUtf8 highCMnemo;
    hol::base::CStringUtf8 lowCMnemo;
    std::vector<CChineseP2PResult> p2pResults;
    std::vector<CChinesePlayerHandResults> playerHandResults;
    std::vector<CChineseHandResults> handResults;
    unsigned long long chineseBatchTotal = 0;
    unsigned long long chineseBatchIndex = 0;
    unsigned long long mixedBatchTotal = 0;
    unsigned long long mixedBatchIndex = 0;
    int32_t lowerCard = 0;

    CClientGameState() = default;
    explicit CClientGameState(size_t seatCount) : CClientGameStateBase(seatCount), sidePots(1, 0) {}
    CClientGameState(const CClientGameState&) = default;
    CClientGameState& operator=(const CClientGameState&) = default;
    CClientGameState(CClientGameState&&) = default;
    CClientGameState& operator=(CClientGameState&&) = default;

    std::unique_ptr<CClientGameStateBase> clone() const override;
    // The target must be a poker state (std::bad_cast otherwise).
    void applyEventPre(const CAnimationEvent& event, const CClientGameStateBase& target) override;
    void applyEvent(const CAnimationEvent& event, const CClientGameStateBase& target) override;
    void resetDeskRound() override;

    bool operator==(const CClientGameState& other) const;
    bool operator!=(const CClientGameState& other) const { return !(*this == other); }

    Funds getMaxBet() const;
    // The client's total bet after a call; 0 when nobody is to act.
    Funds callToAmount() const;
    uint64_t getMinCardsInHand() const;
    // From highCName: the seat's line when there is one line per seat, and
    // of a three-part line the part asked for (0 front, 1 middle, 2 back);
    // otherwise the whole line, or the whole text.
    hol::base::CStringUtf8 combinationName(unsigned long long seatIndex, int part) const;
    hol::base::CStringUtf8 clientCombinationName(int part) const;
    hol::base::CStringUtf8 combinationNameOf(const CClientSeat& seat, int part) const;
    // The same rule over highCMnemo, parsed as a combination text; an empty
    // combination where there is no such line or a whole line does not parse.
    CHandCombination combination(unsigned long long seatIndex, int part) const;
    CHandCombination clientCombination(int part) const;
    CHandCombination combinationOf(const CClientSeat& seat, int part) const;

    // Chinese poker results, by the seats' player ids; the ...At forms take
    // seat indexes and throw std::out_of_range beyond the seats.
    CChineseP2PResult p2pResult(const CClientSeat& first, const CClientSeat& second) const;
    CChineseP2PResult p2pResultAt(size_t first, size_t second) const;
    CChinesePlayerHandResults playerHandResultsOf(const CClientSeat& seat) const;
    CChinesePlayerHandResults playerHandResultsAt(size_t index) const;
    int32_t totalP2PPoints(const CClientSeat& seat) const;
    int32_t totalP2PPointsAt(size_t index) const;
    // A negative number: every hand's results added up.
    CChineseHandResults handResultsFor(int32_t handNumber) const;
    uint64_t chineseBatchProgress() const;
    void setSidePot(size_t index, Funds amount);

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        CClientGameStateBase::walkFields(self, sink);
        sink(self.sidePots, wire::vectorOf<wire::U8Form, wire::CCompact64Form>);
        sink(self.SBIdx, wire::u8);
        sink(self.BBIdx, wire::u8);
        sink(self.callFunds, wire::c64);
        sink(self.minRaiseFunds, wire::c64);
        sink(self.maxRaiseFunds, wire::c64);
        sink(self.stepFunds, wire::c64);
        sink(self.maxBet, wire::c64);
        sink(self.highCName, wire::text);
        sink(self.lowCName, wire::text);
        sink(self.highCMnemo, wire::text);
        sink(self.lowCMnemo, wire::text);
        sink(self.p2pResults, wire::vectorOf<wire::U8Form, wire::CRecordForm>);
        sink(self.playerHandResults, wire::vectorOf<wire::U8Form, wire::CRecordForm>);
        sink(self.handResults, wire::vectorOf<wire::U8Form, wire::CRecordForm>);
        sink(self.chineseBatchTotal, wire::u8);
        sink(self.chineseBatchIndex, wire::u8);
        sink(self.mixedBatchTotal, wire::u8);
        sink(self.mixedBatchIndex, wire::u8);
        sink(self.lowerCard, wire::i8);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

private:
    // The line of a per-seat text (and its part) as combinationName reads it.
    hol::base::CStringUtf8 seatLine(const hol::base::CStringUtf8& text, unsigned long long seatIndex,
                                    int part) const;
    // Takes the target's Chinese-hand arrangement of seat `index` when this
    // seat holds the cards for it but not yet the arrangement.
    void regroupSeat(uint64_t index, const CAnimationEvent& event, const CClientGameState& target);
    void collectToPot(bool ante);
    void payFromPot(uint64_t pot, Funds amount, const CAnimationEvent& event, const CClientGameState& target);
};

} // namespace Zavez
