#include "wire/RecordText.h"

#include <charconv>
#include <cstdio>

#include "hol/base/logging/Logger.h"

namespace Zavez
{
namespace wire
{

using hol::base::CStringUtf8;

namespace
{

struct SKey
{
    int value;
    const char* key;
};

// The built-in keys of the value-text tables that record texts need. They
// stand in until the process-wide value-text converters exist; valueTextKey
// then asks those converters (which the server can refill) instead.
const SKey kGameTypes[] = {
    {72, "gt.holdem"},
    {79, "gt.omaha"},
    {80, "gt.omaha-hl"},
    {88, "gt.omaha-5"},
    {71, "gt.omaha-5-hl"},
    {91, "gt.omaha-6"},
    {93, "gt.omaha-6-hl"},
    {89, "gt.courchevel"},
    {83, "gt.stud"},
    {84, "gt.stud-hl"},
    {82, "gt.razz"},
    {68, "gt.27td"},
    {94, "gt.27sd"},
    {66, "gt.badugi"},
    {69, "gt.badeucy"},
    {67, "gt.badacey"},
    {78, "gt.chinese"},
    {70, "gt.chinese-of"},
    {85, "gt.chinese-of-turbo"},
    {73, "gt.chinese-of-pineapple"},
    {76, "gt.chinese-of-27-pineapple"},
    {77, "gt.chinese-of-progr-pineapple"},
    {74, "gt.pineapple-holdem"},
    {54, "gt.sixplus-holdem"},
    {90, "gt.triton-holdem"},
    {35, "gt.mixed"},
    {75, "gt.turkish"},
    {81, "gt.7A-draw"},
    {65, "gt.rummy.points"},
    {86, "gt.rummy.deals"},
    {87, "gt.rummy.pool"},
};
const SKey kMoneyTypes[] = {
    {95, "mt.unknown"},   {84, "mt.tour"},      {82, "mt.money-01"},  {102, "mt.money-02"},
    {103, "mt.money-03"}, {104, "mt.money-04"}, {105, "mt.money-05"}, {106, "mt.money-06"},
    {107, "mt.money-07"}, {108, "mt.money-08"}, {109, "mt.money-09"}, {110, "mt.money-10"},
    {111, "mt.money-11"}, {113, "mt.money-12"}, {115, "mt.money-13"}, {117, "mt.money-14"},
    {118, "mt.money-15"}, {119, "mt.money-16"}, {80, "mt.money-17"},  {65, "mt.money-18"},
    {66, "mt.money-19"},  {67, "mt.money-20"},  {68, "mt.money-21"},  {69, "mt.money-22"},
};
const SKey kPotTypes[] = {
    {0, "pt.none"},         {70, "pt.fixed"},       {80, "pt.pot-limit"},   {85, "pt.unlimited"},
    {79, "pt.scoring-1-6"}, {84, "pt.scoring-2-4"}, {87, "pt.scoring-2-6"},
};
const SKey kGameSpeeds[] = {
    {2, "gs.very-fast"}, {3, "gs.fast"}, {5, "gs.normal"}, {8, "gs.slow"}, {12, "gs.very-slow"},
};

template <size_t N> const char* findKey(const SKey (&table)[N], int value)
{
    for (const SKey& entry : table)
        if (entry.value == value)
            return entry.key;
    return "default";
}

} // namespace

CStringUtf8 valueTextKey(EValueText table, int value)
{
    switch (table)
    {
    case EValueText::GameType:
        return CStringUtf8(findKey(kGameTypes, value));
    case EValueText::PotType:
        return CStringUtf8(findKey(kPotTypes, value));
    case EValueText::MoneyType:
        return CStringUtf8(findKey(kMoneyTypes, value));
    case EValueText::GameSpeed:
        return CStringUtf8(findKey(kGameSpeeds, value));
    }
    return CStringUtf8("default");
}

// Without a currency source an amount prints as its bare integer, which is
// what the money formatter gives for a money type it does not know.
CStringUtf8 fundsText(long long amount, int)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, amount);
    return CStringUtf8(digits, static_cast<size_t>(result.ptr - digits));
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
