#pragma once

#include <cstdint>

#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{
namespace wire
{

// The base of a record whose write, read and size all come from its field
// walk (R::walkFields, see RecordFields.h); R gives only its text form, and
// overrides read when it must check what it took.
template <class R> class CFieldRecord : public ISerializable
{
public:
    void write(COutStream& stream) const override { writeFields(static_cast<const R&>(*this), stream); }
    void read(CInStream& stream) override { readFields(static_cast<R&>(*this), stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return fieldsSize(static_cast<const R&>(*this), protocolVersion);
    }
};

} // namespace wire
} // namespace Zavez
