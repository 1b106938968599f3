// Feeds arbitrary bytes to the table record's reader, as a tables list from
// the network does. The first byte picks the protocol version; the rest is
// the record. A record that reads cleanly must size, write, read back and
// print itself consistently; printing must never throw.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "wire/TableInfo.h"

namespace
{

constexpr uint32_t kVersions[] = {0, 185, 186, 187, 203, 204, 205, 206, 216, 217, 235, 0xFFFFFFFFu};

std::vector<char> writeRecord(const Zavez::CTableInfo& table, uint32_t version)
{
    const uint64_t expected = table.size(version);
    std::vector<char> block(static_cast<size_t>(expected));
    Zavez::COutStream out(block.data(), block.size(), version);
    table.write(out);
    if (out.hasError() || out.bytesWritten() != static_cast<int64_t>(expected))
        std::abort();
    return block;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint32_t version = kVersions[data[0] % (sizeof kVersions / sizeof kVersions[0])];
    Zavez::CTableInfo table;
    Zavez::CInStream in(data + 1, size - 1, version);
    try
    {
        table.read(in);
    }
    catch (const std::exception&)
    {
        return 0; // a refusal: malformed text, overlong integer, impossible count
    }
    // Text forms go to logs whether or not the record was complete.
    (void)table.toString(version);
    (void)table.toString(Zavez::kAllFieldsProtocolVersion);
    if (in.hasError())
        return 0;
    if (in.bytesRead() > static_cast<int64_t>(size - 1))
        std::abort();

    const std::vector<char> bytes = writeRecord(table, version);
    Zavez::CTableInfo again;
    Zavez::CInStream back(bytes.data(), bytes.size(), version);
    again.read(back);
    if (back.hasError() || back.remaining() != 0 || writeRecord(again, version) != bytes)
        std::abort();
    (void)table.getPlayTimeLeft(hol::base::CStringUtf8("2026-12-16 12:00:00"));
    return 0;
}
