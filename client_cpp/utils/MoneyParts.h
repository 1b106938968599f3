#pragma once

// Amounts that a text may show as one sum or as parts: a buy-in, its fee
// and its knockout, each in its own money type. A sum is only ever made of
// parts of one money type.

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Zavez::utils::ZavezFormatter
{

struct SMoneyPart
{
    int64_t amount;
    int moneyType;
};

// True when the parts that are not zero share one money type; `sum` is then
// their total in it (all zero: 0 in the first part's money type).
bool sumOfOneMoneyType(const std::vector<SMoneyPart>& parts, SMoneyPart& sum);
// The parts' money texts joined by " + ".
hol::base::CStringUtf8 joinMoneyParts(const std::vector<SMoneyPart>& parts);
// The sum's money text when the parts share one money type; else the parts
// that are not zero, joined by " + ".
hol::base::CStringUtf8 sumOrPartsText(const std::vector<SMoneyPart>& parts);

} // namespace Zavez::utils::ZavezFormatter
