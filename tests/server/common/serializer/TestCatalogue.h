#pragma once

// A small message catalogue with every field kind, and a small record, for
// the serializer's tests and its fuzz target.

#include <ostream>
#include <string>
#include <vector>

#include "serializer/MessageRegistry.h"
#include "serializer/Serializable.h"

namespace hol::base
{
// Readable test failure messages.
inline void PrintTo(const CStringUtf8& text, std::ostream* os)
{
    *os << '"' << text.c_str() << '"';
}
} // namespace hol::base

namespace Zavez::test
{

// A record with a fixed int, a text, an amount, a flag sent as a byte, a
// compact unsigned count and a level that travels from protocol version 233.
class CTestRecord : public ISerializable
{
public:
    static constexpr uint32_t kLevelVersion = 233;

    int id = 0;
    hol::base::CStringUtf8 name;
    long long amount = 0;
    bool flag = false;
    unsigned int count = 0;
    int level = -1;

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    bool operator==(const CTestRecord& other) const
    {
        return id == other.id && name == other.name && amount == other.amount && flag == other.flag &&
               count == other.count && level == other.level;
    }
};

enum ETestTypeId : int32_t
{
    kEmptyType = 0,
    kResultType = 1,
    kAllKindsType = 2,
    kScalarsType = 3,
};

// Type 0 "Empty" (no fields); type 1 "Result" ("srcMsgId" uint, "resultCode"
// int in one byte, "resultCodeExt" int from 233 with default -1, "text");
// type 2 "AllKinds" with one field of every kind, a removed field "gone"
// (bound 200, default 7) and a newer field "newer" (bound 240, default 9);
// type 3 "Scalars" with every scalar kind only, some of them versioned or
// removed.
void registerTestCatalogue(CMessageRegistry& registry);

// Hex helpers: "01 0a FF" <-> bytes.
std::vector<unsigned char> fromHex(const std::string& hex);
std::string toHex(const void* bytes, size_t count);
std::string toHex(const std::vector<unsigned char>& bytes);

} // namespace Zavez::test
