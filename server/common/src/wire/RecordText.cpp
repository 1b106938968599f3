#include "wire/RecordText.h"

#include <charconv>
#include <cstdio>

#include "hol/base/logging/Logger.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"

namespace Zavez
{
namespace wire
{

using hol::base::CStringUtf8;

CStringUtf8 valueTextKey(EValueText table, int value)
{
    const CValueTextConverter* converter = nullptr;
    switch (table)
    {
    case EValueText::GameType:
        converter = &gameTypeConverter;
        break;
    case EValueText::PotType:
        converter = &potTypeConverter;
        break;
    case EValueText::MoneyType:
        converter = &moneyTypeConverter;
        break;
    case EValueText::MoneyTransactionType:
        converter = &moneyTransactionTypeConverter;
        break;
    case EValueText::GameSpeed:
        converter = &gameSpeedConverter;
        break;
    case EValueText::TournamentState:
        converter = &tournamentStateConverter;
        break;
    case EValueText::TournamentType:
        converter = &tournamentTypeConverter;
        break;
    case EValueText::TournamentPrizeDistribution:
        converter = &tournamentPrizeDistributionConverter;
        break;
    case EValueText::SharedPrizeType:
        converter = &sharedPrizeTypeConverter;
        break;
    case EValueText::PlayerFeatureType:
        converter = &playerFeatureTypeConverter;
        break;
    case EValueText::ClubFeatureType:
        converter = &clubFeatureTypeConverter;
        break;
    case EValueText::AnimationType:
        converter = &animationTypeConverter;
        break;
    case EValueText::PlayerAction:
        converter = &playerActionConverter;
        break;
    }
    if (converter == nullptr)
        return CValueTextConverter::defaultItem().key;
    return converter->getItem(value).key;
}

// Record texts never convert: an amount prints in its own money type, as
// the installed currency source formats it (the bare integer without one).
CStringUtf8 fundsText(long long amount, int moneyType)
{
    CCurrencyInfo info;
    currencyInfoSourceHolder().getCurrencyInfo(info, moneyType);
    return info.formatAmount(amount, true, true, false);
}

void logRecordWarning(const CStringUtf8& message)
{
    static hol::base::logging::CLogger s_log("Zavez.Wire");
    HOL_LOG_WARN(s_log, message);
}

void appendLetter(CStringUtf8& text, int value)
{
    if (value == 0)
    {
        text.append("\\0");
        return;
    }
    if (value > 0 && value < 0x80)
    {
        const char c = static_cast<char>(value);
        text.appendBytes(&c, &c + 1);
        return;
    }
    char buffer[24];
    int n;
    if (value >= -128 && value <= 255)
        n = std::snprintf(buffer, sizeof buffer, "\\x%02X",
                          static_cast<unsigned>(static_cast<unsigned char>(value)));
    else
        n = std::snprintf(buffer, sizeof buffer, "%d", value);
    text.appendBytes(buffer, buffer + n);
}

CStringUtf8 framedText(const char* opening, const CStringUtf8& fields, const char* closing)
{
    CRecordText t;
    t(opening);
    t.str() += fields;
    t(closing);
    return t.take();
}

CRecordText& CRecordText::real(const char* label, double value)
{
    m_text.append(label);
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%0.13g", value);
    m_text.appendBytes(buffer, buffer + (n > 0 ? n : 0));
    return *this;
}

void CRecordText::appendSigned(int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    m_text.appendBytes(digits, result.ptr);
}

void CRecordText::appendUnsigned(uint64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    m_text.appendBytes(digits, result.ptr);
}

} // namespace wire
} // namespace Zavez
