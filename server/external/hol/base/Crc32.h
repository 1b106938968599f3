#pragma once

#include <cstddef>
#include <cstdint>

namespace hol::base
{

// The state a CRC-32 computation starts from.
constexpr uint32_t crc32InitialState = 0xFFFFFFFFu;

// Runs the bytes through the state (kept by the caller between calls) and
// returns the CRC-32 of everything run through so far. Starting from
// crc32InitialState this is the standard CRC-32 of zlib and IEEE 802.3.
uint32_t crc32Update(uint32_t& state, const void* bytes, size_t count);

// The CRC-32 of a state: its complement.
constexpr uint32_t crc32Final(uint32_t state)
{
    return ~state;
}

} // namespace hol::base
