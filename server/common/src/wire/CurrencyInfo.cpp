#include "wire/CurrencyInfo.h"

#include <charconv>

#include "wire/RecordText.h"

namespace Zavez
{

namespace
{
const uint32_t kPowersOfTen[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
const char* const kZeros[10] = {"",      "0",      "00",      "000",      "0000",
                                "00000", "000000", "0000000", "00000000", "000000000"};

void appendDecimal(hol::base::CStringUtf8& text, uint64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.appendBytes(digits, result.ptr);
}

unsigned decimalDigits(uint64_t value)
{
    unsigned n = 0;
    for (; value != 0; value /= 10)
        ++n;
    return n;
}
// The pattern with every "%1" replaced by the number, as CStringUtf8::arg
// does with one text ("%" before any other character keeps that character,
// a "%" at the end is dropped), without arg's fixed 256-byte buffer: this
// runs for every amount a list shows.
hol::base::CStringUtf8 insertIntoPattern(const hol::base::CStringUtf8& pattern,
                                         const hol::base::CStringUtf8& number)
{
    if (pattern.byteSize() == 2 && pattern.c_str()[0] == '%' && pattern.c_str()[1] == '1')
        return number;
    hol::base::CStringUtf8 result;
    result.reserve(pattern.byteSize() + number.byteSize() + 1);
    const char* copied = pattern.begin();
    for (const char* p = pattern.begin(); p != pattern.end(); ++p)
    {
        if (*p != '%')
            continue;
        result.appendBytes(copied, p);
        if (p + 1 == pattern.end())
        {
            copied = pattern.end();
            break;
        }
        ++p;
        if (*p == '1')
        {
            result += number;
            copied = p + 1;
        }
        else
        {
            copied = p;
        }
    }
    result.appendBytes(copied, pattern.end());
    return result;
}

} // namespace

uint32_t powerOfTen(uint32_t n)
{
    return n < 10 ? kPowersOfTen[n] : 1;
}

int32_t clampPrecision(int32_t n)
{
    return n >= 0 && n <= 9 ? n : 0;
}

uint32_t powerOfTenExponent(int32_t v)
{
    for (uint32_t i = 0; i < 10; ++i)
        if (static_cast<int64_t>(kPowersOfTen[i]) == v)
            return i;
    return 10;
}

hol::base::CStringUtf8 insertThousandsSeparators(const hol::base::CStringUtf8& text,
                                                 const hol::base::CStringUtf8& separator, char groupType)
{
    // Digits are ASCII, and no byte of a multi-byte UTF-8 sequence is one,
    // so the run can be found byte by byte.
    const char* first = text.begin();
    while (first != text.end() && !(*first >= '0' && *first <= '9'))
        ++first;
    if (first == text.end())
        return text;
    const char* last = first;
    while (last != text.end() && *last >= '0' && *last <= '9')
        ++last;
    const size_t n = static_cast<size_t>(last - first);

    hol::base::CStringUtf8 result;
    result.reserve(text.byteSize() + n / 2 * (separator.byteSize() + 1));
    result.appendBytes(text.begin(), first);
    // Digits are appended a group at a time.
    const char* group = first;
    for (const char* p = first; p != last; ++p)
    {
        const size_t k = static_cast<size_t>(last - p - 1);
        bool split = false;
        switch (groupType)
        {
        case 'A':
            split = k >= 3 && k % 3 == 0;
            break;
        case 'B':
            split = n >= 4 && k == 3;
            break;
        case 'C':
            split = (n >= 4 && k == 3) || (k >= 4 && k % 2 == 1);
            break;
        default:
            break;
        }
        if (split)
        {
            result.appendBytes(group, p + 1);
            result += separator;
            group = p + 1;
        }
    }
    result.appendBytes(group, text.end());
    return result;
}

uint32_t CCurrencyInfo::getMultiplier() const
{
    return powerOfTen(static_cast<uint32_t>(prec));
}

int64_t CCurrencyInfo::convertPrecision(int64_t amount) const
{
    if (prec == precShow)
        return amount;
    if (prec < precShow)
        return amount * static_cast<int64_t>(powerOfTen(static_cast<uint32_t>(precShow - prec)));
    return amount / static_cast<int64_t>(powerOfTen(static_cast<uint32_t>(prec - precShow)));
}

const char* CCurrencyInfo::fractionLeadingZeros(int64_t fraction) const
{
    const int shown = clampPrecision(precShow);
    const uint64_t magnitude =
        fraction < 0 ? 0 - static_cast<uint64_t>(fraction) : static_cast<uint64_t>(fraction);
    const int zeros = shown - static_cast<int>(decimalDigits(magnitude));
    return zeros > 0 ? kZeros[zeros] : kZeros[0];
}

hol::base::CStringUtf8 CCurrencyInfo::formatAmount(int64_t amount, bool applyFormat, bool showZeroWhole,
                                                   bool forceFraction) const
{
    return formatAmount(amount, applyFormat, showZeroWhole, forceFraction, digitGroupSep, decimalSep);
}

hol::base::CStringUtf8 CCurrencyInfo::formatAmount(int64_t amount, bool applyFormat, bool showZeroWhole,
                                                   bool forceFraction,
                                                   const hol::base::CStringUtf8& groupSeparator,
                                                   const hol::base::CStringUtf8& decimalSeparator) const
{
    // Most amounts fit the text type's inline bytes: no allocation.
    hol::base::CStringUtf8 buffer;
    const uint64_t unit = powerOfTen(static_cast<uint32_t>(clampPrecision(prec)));
    // The magnitude in unsigned arithmetic, so the most negative amount has one.
    uint64_t magnitude = static_cast<uint64_t>(amount);
    if (amount < 0)
    {
        buffer.append("-");
        magnitude = 0 - magnitude;
    }
    const uint64_t whole = magnitude / unit;
    uint64_t fraction = magnitude % unit;
    // In 64 bits: the two precisions come from the server, and their
    // difference may not fit in 32 (a difference above 9 uses the factor 1).
    const int64_t shift = static_cast<int64_t>(precShow) - prec;
    if (shift > 0)
        fraction *= powerOfTen(shift <= 9 ? static_cast<uint32_t>(shift) : 10u);
    else if (shift < 0)
        fraction /= powerOfTen(shift >= -9 ? static_cast<uint32_t>(-shift) : 10u);

    // Only the whole part is grouped: a text that starts with the separator
    // (no leading zero) must not have its fraction digits grouped instead.
    const auto appendWhole = [&]
    {
        if (groupSeparator.isEmpty() || whole < 1000)
        {
            appendDecimal(buffer, whole);
            return;
        }
        hol::base::CStringUtf8 digits;
        appendDecimal(digits, whole);
        buffer += insertThousandsSeparators(digits, groupSeparator, digitGroupType);
    };
    if (fraction != 0)
    {
        if (whole != 0 || showZeroWhole)
            appendWhole();
        buffer += decimalSeparator;
        buffer.append(fractionLeadingZeros(static_cast<int64_t>(fraction)));
        appendDecimal(buffer, fraction);
    }
    else
    {
        appendWhole();
        if (forceFraction)
        {
            buffer += decimalSeparator;
            buffer.append(kZeros[clampPrecision(precShow)]);
        }
    }
    return applyFormat ? insertIntoPattern(format, buffer) : buffer;
}

void CCurrencyInfo::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CCurrencyInfo::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CCurrencyInfo::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

hol::base::CStringUtf8 CCurrencyInfo::toString(uint32_t) const
{
    static const char* const kFlagLabels[] = {
        nullptr,          ", allw-tbl-crtn=", ", allw-trn-crtn=", ", allw-deposit=",  ", allw-p2p=",
        ", use-rake=",    ", use-ratepoint=", ", use-casino=",    ", act-afflt=",     ", real-mt=",
        ", allowed-mt=",  ", play-mt=",       ", custom-mt=",     ", allw-cnv-pref=", ", allw-pl-rej-lim=",
        ", scnd-prz-mt=", ", use-sys-locale="};
    wire::CRecordText t;
    t("CurrencyInfo( ")
        .num("id=", id)
        .text(", alias=", alias)
        .letter(", mt=", mt)
        .text(", name=", name)
        .text(", fullName=", fullName)
        .text(", iso-code=", isoCode)
        .text(", format=", format)
        .digit(", active-flag=", flag(ActiveFlag))
        .digit(", default=", flag(Default))
        .text(", activate-date=", activateDate)
        .num(", prec=", prec)
        .num(", prec-show=", precShow)
        .num(", round=", round);
    for (uint32_t bit = 1; bit <= 16; ++bit)
        t.digit(kFlagLabels[bit], (flags >> bit) & 1u);
    t.text(", decimal-sep=", decimalSep)
        .text(", digit-group-sep=", digitGroupSep)
        .letter(", digit-group-type=", static_cast<unsigned char>(digitGroupType))
        .digit(", only-for-exchange=", flag(OnlyForExchange))
        .digit(", display-money-type=", flag(DisplayMoneyType))(" )");
    return t.take();
}

bool operator==(const CCurrencyInfo& a, const CCurrencyInfo& b)
{
    return a.id == b.id && a.alias == b.alias && a.mt == b.mt && a.name == b.name && a.isoCode == b.isoCode &&
           a.flags == b.flags && a.activateDate == b.activateDate && a.prec == b.prec &&
           a.precShow == b.precShow && a.round == b.round && a.fullName == b.fullName &&
           a.format == b.format && a.decimalSep == b.decimalSep && a.digitGroupSep == b.digitGroupSep &&
           a.digitGroupType == b.digitGroupType;
}

} // namespace Zavez
