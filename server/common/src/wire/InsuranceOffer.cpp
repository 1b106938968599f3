#include "wire/InsuranceOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cards/CardsSet.h"
#include "wire/RecordText.h"

namespace Zavez
{

namespace
{
bool usableOdds(double odds)
{
    // Also false for NaN.
    return odds > 0;
}
} // namespace

hol::base::CStringUtf8 CAllInSeatInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("( ").num("idx=", idx).real(", win=", static_cast<double>(win)).num(", outs=", outs)(")");
    return t.take();
}

void appendAllInOuts(hol::base::CStringUtf8& text, const std::vector<int32_t>& outs,
                     const std::vector<CAllInSeatInfo>& seats)
{
    text.append(", outs=");
    text += cardsToString(outs);
    text.append(", seats=[");
    for (const CAllInSeatInfo& seat : seats)
    {
        text += seat.toString(kAllFieldsProtocolVersion);
        text.append(" ");
    }
    text.append("]");
}

hol::base::CStringUtf8 CInsuranceOffer::toString(uint32_t) const
{
    wire::CRecordText t;
    t("InsuranceOffer( ")
        .num("favSeatIdx=", favSeatIdx)
        .num(", potIdx=", potIdx)
        .num(", pot=", pot)
        .num(", timeout=", timeout)
        .num(", turn=", turn)
        .num(", bet=", bet)
        .real(", maxPotPart=", maxPotPart);
    appendAllInOuts(t.str(), outs, seats);
    return t.take();
}

long long CInsuranceOffer::roundPremium(bool roundUp, double value)
{
    if (std::isnan(value))
        return 0;
    // Converting a double outside the 64-bit range is undefined: clamp first.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit)
        return std::numeric_limits<long long>::max();
    if (value < -kLimit)
        return std::numeric_limits<long long>::min();
    const double whole = std::trunc(value);
    long long result = static_cast<long long>(whole);
    if (roundUp && value - whole > 0.1 && result < std::numeric_limits<long long>::max())
        ++result;
    return result;
}

long long CInsuranceOffer::premiumToCoverTurn(bool allOuts, double odds, double otherOdds) const
{
    if (!usableOdds(odds))
        return 0;
    const double covered = static_cast<double>(turn);
    if (allOuts)
        return roundPremium(true, covered / odds);
    if (!usableOdds(otherOdds))
        return 0;
    return roundPremium(true, (1 + otherOdds) * covered / odds / otherOdds);
}

long long CInsuranceOffer::maxPremium(double odds) const
{
    if (!usableOdds(odds))
        return 0;
    const double potAmount = static_cast<double>(pot);
    const double cap = potAmount * maxPotPart - static_cast<double>(turn);
    return roundPremium(true, std::min(cap, potAmount / odds));
}

long long CInsuranceOffer::securePremium(double odds) const
{
    if (!usableOdds(odds))
        return 0;
    return roundPremium(true, static_cast<double>(bet) / odds);
}

long long CInsuranceOffer::premiumToCover(bool nothing, long long amount, double odds) const
{
    if (nothing || !usableOdds(odds))
        return 0;
    return roundPremium(true, (static_cast<double>(amount) + static_cast<double>(turn)) / odds);
}

} // namespace Zavez
