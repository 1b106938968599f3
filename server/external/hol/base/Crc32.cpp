#include "hol/base/Crc32.h"

#include <array>

namespace hol::base
{

namespace
{

using Crc32Table = std::array<uint32_t, 256>;

Crc32Table buildTable()
{
    Crc32Table table{};
    for (uint32_t n = 0; n < 256; ++n)
    {
        uint32_t c = n;
        for (int round = 0; round < 8; ++round)
            c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[n] = c;
    }
    return table;
}

// Built once on first use; the initialisation of a function-local static is
// the once-only guard, so no reader ever sees a half-built table.
const Crc32Table& table()
{
    static const Crc32Table instance = buildTable();
    return instance;
}

} // namespace

uint32_t crc32Update(uint32_t& state, const void* bytes, size_t count)
{
    const Crc32Table& t = table();
    const auto* p = static_cast<const unsigned char*>(bytes);
    uint32_t c = state;
    // Two bytes per step halves the loop overhead.
    for (; count >= 2; count -= 2, p += 2)
    {
        c = (c >> 8) ^ t[(c ^ p[0]) & 0xFFu];
        c = (c >> 8) ^ t[(c ^ p[1]) & 0xFFu];
    }
    if (count)
        c = (c >> 8) ^ t[(c ^ p[0]) & 0xFFu];
    state = c;
    return ~c;
}

} // namespace hol::base
