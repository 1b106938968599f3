#pragma once

// The all-in offers of a poker table: insurance for the favourite of an
// all-in showdown, with the premium arithmetic of the insurance panels, and
// the seats of the showdown that the run-it-twice offer shares.

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One seat of an all-in showdown.
class CAllInSeatInfo : public wire::CFieldRecord<CAllInSeatInfo>
{
public:
    unsigned long long idx = 0;
    float win = 0; // the seat's winning figure as the server computed it
    unsigned long long outs = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.idx, wire::u8);
        sink(self.win, wire::f64);
        sink(self.outs, wire::u8);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

// The seat list and the outs of an all-in offer, as both offers print them:
// ", outs=" the card-list text, ", seats=[" one "( ... ) " per seat, "]".
void appendAllInOuts(hol::base::CStringUtf8& text, const std::vector<int32_t>& outs,
                     const std::vector<CAllInSeatInfo>& seats);

class CInsuranceOffer : public wire::CFieldRecord<CInsuranceOffer>
{
public:
    static constexpr unsigned long long kNoSeat = 255;

    unsigned long long favSeatIdx = kNoSeat; // the favourite, to whom the offer is made
    unsigned long long potIdx = 0;           // the insured pot
    long long pot = 0;
    long long bet = 0;         // the favourite's stake that the secure premium covers
    uint32_t timeout = 0;      // seconds left to decide
    long long turn = 0;        // covered by the premiums and taken off the pot cap
    double maxPotPart = 0;     // the part of the pot the premium may reach
    std::vector<int32_t> outs; // card codes; their number selects the odds
    std::vector<CAllInSeatInfo> seats;

    CInsuranceOffer() = default;
    CInsuranceOffer(unsigned long long favSeat, unsigned long long potIndex, long long potAmount,
                    const std::vector<int32_t>& outCards, long long turnAmount, double maxPart)
        : favSeatIdx(favSeat), potIdx(potIndex), pot(potAmount), turn(turnAmount), maxPotPart(maxPart),
          outs(outCards)
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.favSeatIdx, wire::u8);
        sink(self.potIdx, wire::u8);
        sink(self.pot, wire::c64);
        sink(self.timeout, wire::vu32);
        sink(self.turn, wire::c64);
        sink(self.bet, wire::c64);
        sink(self.maxPotPart, wire::f64);
        sink(self.outs, wire::vectorOf<wire::U8Form, wire::I8Form>);
        sink(self.seats, wire::vectorOf<wire::U8Form, wire::CRecordForm>);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // Premiums in minor units; odds is the payout multiplier of the selected
    // outs. Odds that are not a positive number give 0.
    //
    // value truncated towards zero, plus one when roundUp and the fraction
    // exceeds 0.1; NaN gives 0 and values beyond the 64-bit range the
    // nearest bound.
    static long long roundPremium(bool roundUp, double value);
    long long premiumToCoverTurn(bool allOuts, double odds, double otherOdds) const;
    long long maxPremium(double odds) const;
    long long securePremium(double odds) const;
    long long premiumToCover(bool nothing, long long amount, double odds) const;
};

} // namespace Zavez
