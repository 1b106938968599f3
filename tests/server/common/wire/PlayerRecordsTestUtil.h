#pragma once

// Small helpers shared by the tests of the player, seat and participation
// records.

#include <cstdint>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "RecordHarness.h"
#include "cards/CardsSet.h"
#include "hol/base/Exception.h"
#include "hol/base/StringUtf8.h"
#include "serializer/InStream.h"
#include "serializer/OutStream.h"

namespace Zavez
{

// Random card sets for records that embed one (the card set writes itself by
// hand, without a field walk).
inline void fillRandomRecord(CCardsSet& set, wire::test::Random& random)
{
    std::vector<int32_t> cards(static_cast<size_t>(random() % 6));
    for (int32_t& card : cards)
        card = static_cast<int32_t>(random() % 57) - 1;
    set.setCards(cards);
    const size_t groups = static_cast<size_t>(random() % 4);
    for (size_t i = 0; i < groups; ++i)
        set.addGroup(random() % 256);
}

namespace test
{

inline std::string str(const hol::base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

inline bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

inline bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The bytes of each record at a protocol version number as many as given
// (and as its size() says).
struct SSizeCase
{
    const char* what;
    const ISerializable& record;
    uint32_t version;
    size_t bytes;
};
inline void expectSizes(std::initializer_list<SSizeCase> cases)
{
    for (const SSizeCase& c : cases)
        EXPECT_EQ(wire::test::bytesAt(c.record, c.version).size(), c.bytes) << c.what << " at " << c.version;
}

// Each text as expected, exactly.
struct STextCase
{
    const char* what;
    hol::base::CStringUtf8 text;
    const char* expected;
};
inline void expectTexts(std::initializer_list<STextCase> cases)
{
    for (const STextCase& c : cases)
        EXPECT_EQ(str(c.text), c.expected) << c.what;
}

// "01 00 FF".
inline std::string hex(const std::string& bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : bytes)
    {
        if (!text.empty())
            text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

inline std::string unhex(const std::string& text)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3)
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

template <class R> R readBack(const std::string& bytes, uint32_t version, R target = R())
{
    CInStream in(bytes.data(), bytes.size(), version);
    target.read(in);
    EXPECT_FALSE(in.hasError());
    EXPECT_EQ(in.remaining(), 0u);
    return target;
}

// Writing the record throws hol::base::ELogicError with this message.
inline void expectWriteRefused(const ISerializable& record, const char* message, uint32_t version = 235)
{
    COutStream out(version);
    try
    {
        record.write(out);
        ADD_FAILURE() << "written: " << message;
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ(error.what(), message);
    }
}

// True when reading fails: stream error or exception.
template <class R> bool readFails(const std::string& bytes, uint32_t version = 235)
{
    return wire::test::readFails<R>(bytes, version);
}

} // namespace test
} // namespace Zavez
