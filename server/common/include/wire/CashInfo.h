#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// An amount of one money type.
class CCashInfo : public ISerializable
{
public:
    int mt = '_';
    int64_t ma = 0;

    CCashInfo() = default;
    CCashInfo(int moneyType, int64_t amount) : mt(moneyType), ma(amount) {}

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.mt, wire::letter);
        sink(self.ma, wire::c64);
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

inline bool operator==(const CCashInfo& a, const CCashInfo& b)
{
    return a.mt == b.mt && a.ma == b.ma;
}
inline bool operator!=(const CCashInfo& a, const CCashInfo& b)
{
    return !(a == b);
}

} // namespace Zavez
