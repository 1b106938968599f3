#pragma once

#include <cstdint>
#include <set>

#include "hol/base/StringUtf8.h"
#include "wire/RecordFields.h"

namespace Zavez
{

class COutStream;
class CInStream;

// The group activities a table belongs to: a flag word (bit n-1 for group
// activity n) and the set of activity numbers. Not a record on its own
// base: inside the table record its four operations are the table's.
class CTableInfoGroupActivity
{
public:
    unsigned int gaFlags = 0;
    std::set<unsigned int> gactivities;

    CTableInfoGroupActivity() = default;
    CTableInfoGroupActivity(const CTableInfoGroupActivity&) = default;
    CTableInfoGroupActivity& operator=(const CTableInfoGroupActivity&) = default;
    virtual ~CTableInfoGroupActivity() = default;

    // Whether bit `bitIndex` of gaFlags is set; false beyond bit 31.
    bool testGaFlag(unsigned int bitIndex) const
    {
        return bitIndex < 32 && ((gaFlags >> bitIndex) & 1u) != 0;
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.gaFlags, wire::u32);
        sink(self.gactivities, wire::setOf<wire::U32Form, wire::U32Form>);
    }

    // ", gaFlags=" n ", gactivities=" count, then the elements.
    hol::base::CStringUtf8 fieldsToString(uint32_t protocolVersion) const;

    virtual void write(COutStream& stream) const;
    virtual void read(CInStream& stream);
    virtual uint64_t size(uint32_t protocolVersion) const;
    virtual hol::base::CStringUtf8 toString(uint32_t protocolVersion) const;
};

} // namespace Zavez
