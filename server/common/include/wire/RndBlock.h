#pragma once

#include <array>
#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"

namespace Zavez
{

constexpr uint64_t rndBlockSizeInBytes = 256;

// A block of random bytes from which 32-bit values are drawn one after the
// other (64 per block).
class CRndBlock : public ISerializable
{
public:
    // All zero, nothing left to draw.
    CRndBlock() = default;
    // A copy of rndBlockSizeInBytes bytes, all values left.
    explicit CRndBlock(const void* bytes);

    // The 4 bytes at the read position, little-endian; throws
    // hol::base::ELogicError when no value is left (callers ask valuesLeft()).
    uint32_t nextValue();
    uint64_t valuesLeft() const { return (rndBlockSizeInBytes - m_pos) / 4; }
    uint64_t remaining() const { return valuesLeft(); }
    const std::array<uint8_t, rndBlockSizeInBytes>& bytes() const { return m_bytes; }

    // The 256 bytes, no prefix; reading makes every value available again.
    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

private:
    std::array<uint8_t, rndBlockSizeInBytes> m_bytes{};
    uint64_t m_pos = rndBlockSizeInBytes;
};

} // namespace Zavez
