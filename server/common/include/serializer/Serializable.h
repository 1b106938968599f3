#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"

namespace Zavez
{

class COutStream;
class CInStream;

// The protocol version that a copy in memory uses: every field that is not
// removed is written and read back.
constexpr uint32_t kAllFieldsProtocolVersion = 0xFFFFFFFFu;

// Everything that travels as a unit: wire records, messages and field holders.
// size() must equal the number of bytes write() produces on a stream of the
// same protocol version: the framing reserves exactly that many bytes.
class ISerializable
{
public:
    virtual void write(COutStream& stream) const = 0;
    virtual void read(CInStream& stream) = 0;
    virtual uint64_t size(uint32_t protocolVersion) const = 0;
    virtual hol::base::CStringUtf8 toString(uint32_t protocolVersion) const = 0;
    virtual ~ISerializable() = default;
};

} // namespace Zavez
