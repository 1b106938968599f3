#include "utils/MoneyParts.h"

#include "utils/ZavezFormatter.h"

using hol::base::CStringUtf8;

namespace Zavez::utils::ZavezFormatter
{

bool sumOfOneMoneyType(const std::vector<SMoneyPart>& parts, SMoneyPart& sum)
{
    sum = {0, parts.empty() ? '_' : parts.front().moneyType};
    bool found = false;
    for (const SMoneyPart& part : parts)
    {
        if (part.amount == 0)
            continue;
        if (found && part.moneyType != sum.moneyType)
            return false;
        if (!found)
            sum.moneyType = part.moneyType;
        found = true;
        sum.amount += part.amount;
    }
    return true;
}

CStringUtf8 joinMoneyParts(const std::vector<SMoneyPart>& parts)
{
    CStringUtf8 text;
    for (const SMoneyPart& part : parts)
    {
        if (!text.isEmpty())
            text += CStringUtf8(" + ");
        text += formatMoney(part.amount, part.moneyType);
    }
    return text;
}

CStringUtf8 sumOrPartsText(const std::vector<SMoneyPart>& parts)
{
    SMoneyPart sum{};
    if (sumOfOneMoneyType(parts, sum))
        return formatMoney(sum.amount, sum.moneyType);
    std::vector<SMoneyPart> nonZero;
    for (const SMoneyPart& part : parts)
        if (part.amount != 0)
            nonZero.push_back(part);
    return joinMoneyParts(nonZero);
}

} // namespace Zavez::utils::ZavezFormatter
