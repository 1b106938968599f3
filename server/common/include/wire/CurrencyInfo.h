#pragma once

// The room's currencies: one money type with its decimals, separators and
// permission flags, and the text of an amount in it.

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// 10^n for n from 0 to 9; 1 for any other n.
uint32_t powerOfTen(uint32_t n);
// n when 0 <= n <= 9, else 0.
int32_t clampPrecision(int32_t n);
// The i from 0 to 9 with 10^i == v; 10 when v is no such power.
uint32_t powerOfTenExponent(int32_t v);

// Inserts `separator` into the first run of decimal digits of `text` by the
// grouping style: 'A' groups of three (1,234,567), 'B' only the last three
// split off (1234,567), 'C' three then groups of two (12,34,567); any other
// letter leaves the text as it is. Later digits (a fraction) are never grouped.
hol::base::CStringUtf8 insertThousandsSeparators(const hol::base::CStringUtf8& text,
                                                 const hol::base::CStringUtf8& separator, char groupType);

class CCurrencyInfo : public ISerializable
{
public:
    // Bits of the flags word.
    enum EFlag : uint32_t
    {
        ActiveFlag = 0,
        AllowTableCreation = 1,
        AllowTournamentCreation = 2,
        AllowDeposit = 3,
        AllowP2P = 4,
        UseRake = 5,
        UseRatepoint = 6,
        UseCasino = 7,
        ActivateAffiliate = 8,
        RealMoneyType = 9,
        AllowedMoneyType = 10,
        PlayMoneyType = 11,
        CustomMoneyType = 12,
        AllowConversionPreference = 13,
        AllowPlayerRejectLimit = 14,
        SecondPrizeMoneyType = 15,
        UseSystemLocale = 16,
        Default = 17,
        OnlyForExchange = 19,
        DisplayMoneyType = 20
    };
    static constexpr uint32_t kDefaultFlags = 0x13E;

    uint32_t id = 0;
    hol::base::CStringUtf8 alias;
    int mt = '_';
    hol::base::CStringUtf8 name;
    hol::base::CStringUtf8 isoCode;
    uint32_t flags = kDefaultFlags;
    hol::base::CStringUtf8 activateDate;
    int32_t prec = 0;
    int32_t precShow = 0;
    int32_t round = 0;
    hol::base::CStringUtf8 fullName;
    hol::base::CStringUtf8 format{"%1"};
    hol::base::CStringUtf8 decimalSep{"."};
    hol::base::CStringUtf8 digitGroupSep;
    char digitGroupType = '_';

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.alias, wire::text);
        sink(self.mt, wire::letter);
        sink(self.name, wire::text);
        sink(self.isoCode, wire::text);
        sink(self.flags, wire::u32);
        sink(self.activateDate, wire::text);
        sink(self.prec, wire::i32);
        sink(self.precShow, wire::i32);
        sink(self.round, wire::i32);
        sink(self.fullName, wire::text);
        sink(self.format, wire::text);
        sink(self.decimalSep, wire::text);
        sink(self.digitGroupSep, wire::text);
        sink(self.digitGroupType, wire::letter);
    }

    bool flag(EFlag bit) const { return (flags >> bit) & 1u; }
    void setFlag(EFlag bit, bool on) { flags = on ? (flags | (1u << bit)) : (flags & ~(1u << bit)); }

    // Minor units of one major unit: 10^prec (1 when prec is outside 0..9).
    uint32_t getMultiplier() const;
    // The amount rescaled from prec to prec-show decimals (cut, not rounded).
    int64_t convertPrecision(int64_t amount) const;
    // The zeros in front of a fraction written with prec-show digits.
    const char* fractionLeadingZeros(int64_t fraction) const;
    // The display text of an amount of minor units. Locale-independent: the
    // separators are the currency's own.
    hol::base::CStringUtf8 formatAmount(int64_t amount, bool applyFormat, bool showZeroWhole,
                                        bool forceFraction) const;
    // The same with other separators (an interface language's), without
    // copying the record.
    hol::base::CStringUtf8 formatAmount(int64_t amount, bool applyFormat, bool showZeroWhole,
                                        bool forceFraction, const hol::base::CStringUtf8& groupSeparator,
                                        const hol::base::CStringUtf8& decimalSeparator) const;

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

bool operator==(const CCurrencyInfo& a, const CCurrencyInfo& b);
inline bool operator!=(const CCurrencyInfo& a, const CCurrencyInfo& b)
{
    return !(a == b);
}

} // namespace Zavez
