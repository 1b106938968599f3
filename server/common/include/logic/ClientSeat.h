#pragma once

// A seat as the client sees it: the shared seat plus who sits there and what
// the hand shows about the player. On the wire it is a delta: a seat whose
// changed marker is clear travels as one byte and the receiver keeps its
// previous copy.

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "logic/BaseSeat.h"

namespace Zavez
{

class CTablePlayerInfo;

class CClientSeat : public CBaseSeat
{
public:
    // Bits of `clientFlags`.
    enum EClientFlag : uint32_t
    {
        cfHighUpper = 1u << 0, // hcnu present
        cfLowUpper = 1u << 1,  // lcnu present
        cfHighLower = 1u << 2, // hcnl present
        cfLowLower = 1u << 3,  // lcnl present
        cfR = 1u << 4          // "r" in the text
    };
    static constexpr int kInsuranceShift = 5;
    static constexpr uint32_t kInsuranceMask = 3u << kInsuranceShift;

    // The state byte in front of a seat on the wire.
    enum EWireState : int
    {
        wsEmpty = 0,
        wsFull = 1,
        wsUnchanged = 2
    };

    uint32_t clientFlags = 0;
    // 0: the seat is free.
    uint32_t id = 0;
    unsigned long long pei = 0;
    unsigned long long ec = 0;
    hol::base::CStringUtf8 nk;
    uint32_t avt = 0;
    uint32_t pr = 0;
    hol::base::CStringUtf8 dn;
    uint32_t playerCountryId = 0;
    Funds insFee = 0;
    Funds insClaim = 0;
    hol::base::CStringUtf8 hcnu;
    hol::base::CStringUtf8 lcnu;
    hol::base::CStringUtf8 hcnl;
    hol::base::CStringUtf8 lcnl;
    // Win chance in percent; negative: none.
    float wc = -1.0f;

    CClientSeat() = default;
    CClientSeat(const CClientSeat&) = default;
    CClientSeat& operator=(const CClientSeat&) = default;
    CClientSeat(CClientSeat&&) = default;
    CClientSeat& operator=(CClientSeat&&) = default;

    bool isOccupied() const override { return id != 0; }

    // True after a read of a seat sent as unchanged: the seat kept what this
    // object held before, and the receiver that keeps the previous state
    // puts its copy of that seat here. Kept out of the player id, so that a
    // state read without a previous one never shows a made-up player.
    bool isUnchangedOnWire() const { return m_unchangedOnWire; }
    void clearUnchangedOnWire() { m_unchangedOnWire = false; }

    // Not occupied, no flag but the changed marker, no bet, no stack, no cards.
    bool isEmpty() const;
    bool hasOnlyHiddenCards() const;
    int insuranceState() const { return static_cast<int>((clientFlags & kInsuranceMask) >> kInsuranceShift); }
    void setInsuranceState(int state);
    // Board 0 is the upper board, 1 the lower; others are ignored. They do
    // not mark the seat changed.
    void setHighCombinationName(int board, const hol::base::CStringUtf8& name);
    void setLowCombinationName(int board, const hol::base::CStringUtf8& name);
    void setInsuranceFee(Funds amount);
    void setInsuranceClaim(Funds amount);
    void fillFromPlayerInfo(const CTablePlayerInfo& info);

    int wireState() const;

    bool operator==(const CClientSeat& other) const;
    bool operator!=(const CClientSeat& other) const { return !(*this == other); }

    // The members of a seat sent in full, after its state byte.
    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        CBaseSeat::walkFields(self, sink);
        sink(self.clientFlags, wire::u32);
        sink(self.id, wire::u32);
        sink(self.nk, wire::text);
        sink(self.avt, wire::vu32);
        sink(self.pr, wire::u32);
        sink(self.dn, wire::text);
        sink(self.pei, wire::u8);
        sink(self.ec, wire::u8);
        sink(self.wc, wire::f64);
        if (self.clientFlags & cfHighUpper)
            sink(self.hcnu, wire::text);
        if (self.clientFlags & cfLowUpper)
            sink(self.lcnu, wire::text);
        if (self.clientFlags & cfHighLower)
            sink(self.hcnl, wire::text);
        if (self.clientFlags & cfLowLower)
            sink(self.lcnl, wire::text);
        sink(self.insFee, wire::c64);
        sink(self.insClaim, wire::c64);
        sink(self.playerCountryId, wire::u32);
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

private:
    void clearForEmptyState();

    bool m_unchangedOnWire = false;
};

} // namespace Zavez
