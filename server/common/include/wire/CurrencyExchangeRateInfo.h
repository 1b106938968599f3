#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// The rate between two currencies: one major unit of `mtf` is worth
// er / 10^prec major units of `mtt`.
class CCurrencyExchangeRateInfo : public ISerializable
{
public:
    uint32_t id = 0;
    uint32_t cf = 0;
    uint32_t ct = 0;
    int mtf = '_';
    int mtt = '_';
    int64_t er = 100000;
    hol::base::CStringUtf8 cdt;
    uint32_t prec = 5;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.cf, wire::u32);
        sink(self.ct, wire::u32);
        sink(self.mtf, wire::letter);
        sink(self.mtt, wire::letter);
        sink(self.er, wire::c64);
        sink(self.cdt, wire::text);
        sink(self.prec, wire::u32);
    }

    // 10^n for n from 0 to 9, else 1.
    static uint32_t precisionMultiplier(int32_t n);

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

bool operator==(const CCurrencyExchangeRateInfo& a, const CCurrencyExchangeRateInfo& b);
inline bool operator!=(const CCurrencyExchangeRateInfo& a, const CCurrencyExchangeRateInfo& b)
{
    return !(a == b);
}

} // namespace Zavez
