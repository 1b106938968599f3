#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "TestCatalogue.h"
#include "hol/base/Exception.h"
#include "serializer/Serializer.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using test::fromHex;
using test::toHex;

constexpr uint32_t kVersion = 235;

// Writes one value with encoder S and returns the bytes; checks that size()
// agrees with them.
template <class S, class T> std::vector<unsigned char> encode(const T& value)
{
    COutStream out(kVersion);
    S::write(out, value);
    std::vector<unsigned char> bytes(out.data(), out.data() + out.bytesWritten());
    EXPECT_EQ(bytes.size(), S::size(value));
    return bytes;
}

// Reads one value with encoder S from the bytes; checks that all of them are
// consumed without error.
template <class S, class T = typename S::ValueType>
T decode(const std::vector<unsigned char>& bytes, T initial = T())
{
    CInStream in(bytes.data(), bytes.size(), kVersion);
    T value = initial;
    S::read(in, value);
    EXPECT_FALSE(in.hasError());
    EXPECT_EQ(static_cast<int64_t>(bytes.size()), in.bytesRead());
    return value;
}

struct SFundsCase
{
    long long value;
    const char* hex;
};

TEST(SerializerTest, CompactFundsFormMatchesTheHandCheckedBytes)
{
    const SFundsCase cases[] = {
        {0, "00"},
        {31, "1F"},
        {-1, "21"},
        {-31, "3F"},
        {32, "40 01 00"},
        {-32, "60 01 00"},
        {100, "44 03 00"},
        {-100, "64 03 00"},
        {0x1FFFFF, "5F FF FF"},
        {0x200000, "80 00 00 01 00"},
        {-0x200000, "A0 00 00 01 00"},
        {0x1FFFFFFFFFll, "9F FF FF FF FF"},
        {0x2000000000ll, "C0 00 00 00 00 01 00 00 00"},
        {1000000000000ll, "C0 80 28 A5 46 07 00 00 00"},
        {std::numeric_limits<long long>::max(), "DF FF FF FF FF FF FF FF 03"},
        {std::numeric_limits<long long>::min(), "E0 00 00 00 00 00 00 00 04"},
    };
    for (const SFundsCase& c : cases)
    {
        SCOPED_TRACE(c.value);
        const auto bytes = encode<CSerializer<long long>>(c.value);
        EXPECT_EQ(c.hex, toHex(bytes));
        EXPECT_EQ(c.value, decode<CSerializer<long long>>(bytes, 12345LL));
    }
    // Sign set on magnitude 0.
    EXPECT_EQ(0, decode<CSerializer<long long>>(fromHex("20"), 5LL));
}

TEST(SerializerTest, StringFormMatchesTheHandCheckedBytes)
{
    EXPECT_EQ("00 00", toHex(encode<CSerializer<CStringUtf8>>(CStringUtf8())));
    EXPECT_EQ("03 00 61 62 63", toHex(encode<CSerializer<CStringUtf8>>(CStringUtf8("abc"))));

    const struct
    {
        size_t length;
        const char* prefix;
    } prefixes[] = {
        {32767, "FF 7F"}, {32768, "00 80 01 00"}, {32769, "01 80 01 00"}, {2000000, "80 84 3D 00"}};
    for (const auto& p : prefixes)
    {
        SCOPED_TRACE(p.length);
        CStringUtf8 text;
        text.fill('x', p.length);
        const auto bytes = encode<CSerializer<CStringUtf8>>(text);
        const size_t prefixLength = p.length <= 0x7FFF ? 2 : 4;
        ASSERT_EQ(p.length + prefixLength, bytes.size());
        EXPECT_EQ(p.prefix, toHex(bytes.data(), prefixLength));
        // Up to 2,000,000 bytes are kept whole.
        EXPECT_EQ(text, decode<CSerializer<CStringUtf8>>(bytes));
    }
}

TEST(SerializerTest, StringEndsAtItsFirstZeroByteButConsumesAllItsBytes)
{
    EXPECT_EQ(CStringUtf8("a"), decode<CSerializer<CStringUtf8>>(fromHex("03 00 61 00 62")));
    // Bytes after the zero are dropped even when they are not UTF-8 alone.
    EXPECT_EQ(CStringUtf8("ab"), decode<CSerializer<CStringUtf8>>(fromHex("04 00 61 62 00 FF")));
}

TEST(SerializerTest, StringReadRefusesBadInput)
{
    // Not UTF-8: the target keeps its value.
    {
        const auto bytes = fromHex("02 00 C3 28");
        CInStream in(bytes.data(), bytes.size(), kVersion);
        CStringUtf8 target("keep");
        EXPECT_THROW(CSerializer<CStringUtf8>::read(in, target), hol::base::EUtf8EncodingException);
        EXPECT_EQ(CStringUtf8("keep"), target);
    }
    // Longer than 2,000,000: refused before reading the bytes.
    {
        const auto bytes = fromHex("81 84 3D 00 61 62");
        CInStream in(bytes.data(), bytes.size(), kVersion);
        CStringUtf8 target;
        try
        {
            CSerializer<CStringUtf8>::read(in, target);
            FAIL() << "no error";
        }
        catch (const hol::base::ELogicError& error)
        {
            EXPECT_STREQ("ERROR: The maximum length of serialized string exceed", error.what());
        }
        EXPECT_EQ(4, in.bytesRead());
    }
    // A length beyond the bytes left: stream error, nothing allocated.
    {
        const auto bytes = fromHex("FF 7F 61 62");
        CInStream in(bytes.data(), bytes.size(), kVersion);
        CStringUtf8 target("keep");
        CSerializer<CStringUtf8>::read(in, target);
        EXPECT_TRUE(in.hasError());
        EXPECT_EQ(CStringUtf8("keep"), target);
    }
    // The same through a std::istream of unknown length.
    {
        std::istringstream is(std::string("\x80\x84\x3D\x00"
                                          "abc",
                                          7));
        CInStream in(is, kVersion);
        CStringUtf8 target("keep");
        CSerializer<CStringUtf8>::read(in, target);
        EXPECT_TRUE(in.hasError());
        EXPECT_EQ(CStringUtf8("keep"), target);
    }
    // A prefix cut short.
    {
        const auto bytes = fromHex("05");
        CInStream in(bytes.data(), bytes.size(), kVersion);
        CStringUtf8 target("keep");
        CSerializer<CStringUtf8>::read(in, target);
        EXPECT_TRUE(in.hasError());
        EXPECT_EQ(CStringUtf8("keep"), target);
    }
}

TEST(SerializerTest, StringThroughAStdStreamReadsLikeABlock)
{
    CStringUtf8 text;
    text.fill(0x44F, 70000); // two-byte characters, over the 64 KiB piece
    const auto bytes = encode<CSerializer<CStringUtf8>>(text);
    std::istringstream is(std::string(bytes.begin(), bytes.end()));
    CInStream in(is, kVersion);
    CStringUtf8 target;
    CSerializer<CStringUtf8>::read(in, target);
    EXPECT_FALSE(in.hasError());
    EXPECT_EQ(text, target);
}

struct SVarCase
{
    long long value;
    const char* hex;
};

TEST(SerializerTest, CompactUnsignedAndZigzagFormsMatchTheHandCheckedBytes)
{
    const SVarCase unsignedCases[] = {
        {0, "00"}, {127, "7F"}, {128, "80 01"}, {300, "AC 02"}, {0xFFFFFFFFll, "FF FF FF FF 0F"}};
    for (const SVarCase& c : unsignedCases)
    {
        SCOPED_TRACE(c.value);
        using S = CVarUIntMSBSerializer<unsigned int>;
        const auto bytes = encode<S>(static_cast<unsigned int>(c.value));
        EXPECT_EQ(c.hex, toHex(bytes));
        EXPECT_EQ(static_cast<unsigned int>(c.value), decode<S>(bytes, 77u));
    }
    const SVarCase signedCases[] = {{0, "00"},
                                    {-1, "01"},
                                    {1, "02"},
                                    {-64, "7F"},
                                    {64, "80 01"},
                                    {-2147483648ll, "FF FF FF FF 0F"},
                                    {2147483647, "FE FF FF FF 0F"}};
    for (const SVarCase& c : signedCases)
    {
        SCOPED_TRACE(c.value);
        using S = CVarSignIntMSBSerializer<int, unsigned int>;
        const auto bytes = encode<S>(static_cast<int>(c.value));
        EXPECT_EQ(c.hex, toHex(bytes));
        EXPECT_EQ(static_cast<int>(c.value), decode<S>(bytes, 77));
    }
    using S64 = CVarUIntMSBSerializer<unsigned long long>;
    EXPECT_EQ("FF FF FF FF FF FF FF FF FF 01", toHex(encode<S64>(~0ull)));
    using Z64 = CVarSignIntMSBSerializer<long long, unsigned long long>;
    EXPECT_EQ(std::numeric_limits<long long>::min(),
              decode<Z64>(encode<Z64>(std::numeric_limits<long long>::min())));
}

TEST(SerializerTest, OverlongCompactUnsignedIsRefusedWithoutReadingOn)
{
    {
        const auto bytes = fromHex("FF FF FF FF 8F 01");
        CInStream in(bytes.data(), bytes.size(), kVersion);
        unsigned int target = 0;
        EXPECT_THROW((CVarUIntMSBSerializer<unsigned int>::read(in, target)), hol::base::ELogicError);
        EXPECT_EQ(5, in.bytesRead());
    }
    {
        const auto bytes = fromHex("FF FF FF FF FF FF FF FF FF 81 01");
        CInStream in(bytes.data(), bytes.size(), kVersion);
        unsigned long long target = 0;
        EXPECT_THROW((CVarUIntMSBSerializer<unsigned long long>::read(in, target)), hol::base::ELogicError);
        EXPECT_EQ(10, in.bytesRead());
    }
    // Cut short: the stream is in error, no throw and no endless loop.
    {
        const auto bytes = fromHex("FF FF");
        CInStream in(bytes.data(), bytes.size(), kVersion);
        unsigned int target = 0;
        CVarUIntMSBSerializer<unsigned int>::read(in, target);
        EXPECT_TRUE(in.hasError());
    }
}

TEST(SerializerTest, FixedAndNarrowingFormsMatchTheHandCheckedBytes)
{
    EXPECT_EQ("01", toHex(encode<CSerializer<bool>>(true)));
    EXPECT_EQ("00", toHex(encode<CSerializer<bool>>(false)));
    EXPECT_TRUE(decode<CSerializer<bool>>(fromHex("7F"), false));
    EXPECT_EQ("00 00 00 00 00 00 F8 3F", toHex(encode<CSerializer<double>>(1.5)));
    EXPECT_EQ(1.5, decode<CSerializer<double>>(fromHex("00 00 00 00 00 00 F8 3F")));
    EXPECT_EQ("FB FF FF FF", toHex(encode<CSerializer<int>>(-5)));
    EXPECT_EQ("05 00 00 00", toHex(encode<CSerializer<unsigned int>>(5u)));
    EXPECT_EQ("FE FF", toHex(encode<CSerializer<short>>(static_cast<short>(-2))));
    EXPECT_EQ("34 12", toHex(encode<CSerializer<unsigned short>>(static_cast<unsigned short>(0x1234))));

    using IntAsChar = CAsSerializer<int, char>;
    EXPECT_EQ("FF", toHex(encode<IntAsChar>(-1)));
    EXPECT_EQ(-1, decode<IntAsChar>(fromHex("FF")));
    EXPECT_EQ("C8", toHex(encode<IntAsChar>(200)));
    EXPECT_EQ(-56, decode<IntAsChar>(fromHex("C8")));
    EXPECT_EQ("2C", toHex(encode<IntAsChar>(300)));
    EXPECT_EQ(200u, (decode<CAsSerializer<unsigned int, unsigned char>>(fromHex("C8"))));
    EXPECT_EQ("FE FF", toHex(encode<CAsSerializer<int, short>>(-2)));
    EXPECT_EQ(-2, (decode<CAsSerializer<int, short>>(fromHex("FE FF"))));
    EXPECT_EQ("FF FF", toHex(encode<CAsSerializer<unsigned int, unsigned short>>(0x1FFFFu)));
    EXPECT_EQ("78 56 34 12", toHex(encode<CAsSerializer<unsigned long, unsigned int>>(0xAB12345678ul)));
    EXPECT_EQ("78 56", toHex(encode<CAsSerializer<unsigned long, unsigned short>>(0x12345678ul)));
    EXPECT_EQ("78", toHex(encode<CAsSerializer<unsigned long, unsigned char>>(0x12345678ul)));
    EXPECT_TRUE((decode<CAsSerializer<bool, char>>(fromHex("02"))));
    EXPECT_EQ("01", toHex(encode<CAsSerializer<bool, char>>(true)));
}

TEST(SerializerTest, TextForms)
{
    EXPECT_EQ(CStringUtf8("[i] -5"), CSerializer<int>::toString(-5));
    EXPECT_EQ(CStringUtf8("[j] 5"), CSerializer<unsigned int>::toString(5));
    EXPECT_EQ(CStringUtf8("[s] -3"), CSerializer<short>::toString(-3));
    EXPECT_EQ(CStringUtf8("[t] 3"), CSerializer<unsigned short>::toString(3));
    EXPECT_EQ(CStringUtf8("[h] 200"), CSerializer<unsigned char>::toString(200));
    EXPECT_EQ(CStringUtf8("[d] 0.1"), CSerializer<double>::toString(0.1));
    EXPECT_EQ(CStringUtf8("[m] 7"), (CAsSerializer<unsigned long, unsigned char>::toString(7)));
    EXPECT_EQ(CStringUtf8("[y] 9"), CVarUIntMSBSerializer<unsigned long long>::toString(9));
    EXPECT_EQ(CStringUtf8("[j] 9"), CVarUIntMSBSerializer<unsigned int>::toString(9));
    EXPECT_EQ(CStringUtf8("[i] -9"), (CVarSignIntMSBSerializer<int, unsigned int>::toString(-9)));
    EXPECT_EQ(CStringUtf8("[i] -1"), (CAsSerializer<int, char>::toString(-1)));
    EXPECT_EQ(CStringUtf8("1500"), CSerializer<long long>::toString(1500));
    EXPECT_EQ(CStringUtf8("-9223372036854775808"),
              CSerializer<long long>::toString(std::numeric_limits<long long>::min()));
    EXPECT_EQ(CStringUtf8("true"), CSerializer<bool>::toString(true));
    EXPECT_EQ(CStringUtf8("false"), (CAsSerializer<bool, char>::toString(false)));
    EXPECT_EQ(CStringUtf8("x"), CSerializer<char>::toString('x'));
    EXPECT_THROW(CSerializer<char>::toString(static_cast<char>(0xC3)), hol::base::EUtf8EncodingException);
    EXPECT_EQ(CStringUtf8("abc"), CSerializer<CStringUtf8>::toString(CStringUtf8("abc")));
}

TEST(SerializerTest, VersionedWriteAndRead)
{
    const uint32_t versions[] = {232, 233, 0xFFFFFFFFu};
    for (uint32_t version : versions)
    {
        SCOPED_TRACE(version);
        const bool present = version >= 233;
        COutStream out(version);
        CSerializer<int>::writeIfVersion(out, 0x01020304, 233);
        CSerializer<CStringUtf8>::writeIfVersion(out, CStringUtf8("ab"), 233);
        CSerializer<long long>::writeIfVersion(out, 40, 233);
        EXPECT_EQ(present ? 4 + 4 + 3 : 0, out.bytesWritten());

        CInStream in(out.data(), static_cast<size_t>(out.bytesWritten()), version);
        int i = 0;
        CStringUtf8 s;
        long long l = 0;
        CSerializer<int>::readIfVersion(in, i, -1, 233);
        CSerializer<CStringUtf8>::readIfVersion(in, s, CStringUtf8("none"), 233);
        CSerializer<long long>::readIfVersion(in, l, -7, 233);
        EXPECT_EQ(present ? 0x01020304 : -1, i);
        EXPECT_EQ(CStringUtf8(present ? "ab" : "none"), s);
        EXPECT_EQ(present ? 40 : -7, l);
        EXPECT_EQ(out.bytesWritten(), in.bytesRead());
        EXPECT_FALSE(in.hasError());
    }
}

TEST(SerializerTest, RecordReadIfVersionCopiesTheDefaultOrLeavesTheTarget)
{
    test::CTestRecord defaultRecord;
    defaultRecord.id = 3;
    defaultRecord.name = "dflt";
    defaultRecord.level = 4;
    test::CTestRecord target;
    target.id = 99;
    CInStream in(nullptr, 0, 232);
    CSerializer<ISerializable>::readIfVersion(in, target, 233);
    EXPECT_EQ(99, target.id);
    CSerializer<ISerializable>::readIfVersion(in, target, defaultRecord, 233);
    EXPECT_EQ(defaultRecord, target);
    EXPECT_EQ(0, in.bytesRead());
    EXPECT_FALSE(in.hasError());
}

// Random values biased to every bit width, so every length class is hit.
class CRandom
{
public:
    uint64_t bits()
    {
        const unsigned width = static_cast<unsigned>(m_engine() % 65);
        const uint64_t value = m_engine();
        return width == 64 ? value : value & ((uint64_t(1) << width) - 1);
    }
    template <class T> T value()
    {
        const uint64_t raw = bits();
        T result;
        if constexpr (std::is_floating_point_v<T>)
        {
            std::memcpy(&result, &raw, sizeof result);
            if (std::isnan(result))
                result = 0.25;
        }
        else
        {
            result = static_cast<T>(raw);
            if constexpr (std::is_signed_v<T> && !std::is_same_v<T, bool>)
                if (m_engine() & 1)
                    result = static_cast<T>(0 - static_cast<std::make_unsigned_t<T>>(result));
        }
        return result;
    }
    CStringUtf8 text()
    {
        const size_t length = m_engine() % 3 == 0 ? m_engine() % 40000 : m_engine() % 30;
        CStringUtf8 result;
        result.fill(static_cast<CStringUtf8::CodePoint>(1 + m_engine() % 0x7FF), length / 2);
        return result;
    }

private:
    std::mt19937_64 m_engine{20261216};
};

template <class S, class T> void roundTrip(CRandom& random, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const T value = random.value<T>();
        const auto bytes = encode<S>(value);
        const T back = decode<S>(bytes);
        if constexpr (std::is_same_v<S, CAsSerializer<int, char>>)
            ASSERT_EQ(static_cast<int>(static_cast<signed char>(value)), back);
        else if constexpr (std::is_same_v<S, CAsSerializer<int, short>>)
            ASSERT_EQ(static_cast<int>(static_cast<short>(value)), back);
        else if constexpr (std::is_same_v<S, CAsSerializer<unsigned int, unsigned char>> ||
                           std::is_same_v<S, CAsSerializer<unsigned long, unsigned char>>)
            ASSERT_EQ(static_cast<T>(value & 0xFF), back);
        else if constexpr (std::is_same_v<S, CAsSerializer<unsigned int, unsigned short>> ||
                           std::is_same_v<S, CAsSerializer<unsigned long, unsigned short>>)
            ASSERT_EQ(static_cast<T>(value & 0xFFFF), back);
        else if constexpr (std::is_same_v<S, CAsSerializer<unsigned long, unsigned int>>)
            ASSERT_EQ(static_cast<T>(value & 0xFFFFFFFF), back);
        else
            ASSERT_EQ(value, back) << toHex(bytes);
    }
}

TEST(SerializerTest, RandomRoundTripOfEveryEncoder)
{
    CRandom random;
    constexpr int n = 3000;
    roundTrip<CSerializer<char>, char>(random, n);
    roundTrip<CSerializer<unsigned char>, unsigned char>(random, n);
    roundTrip<CSerializer<bool>, bool>(random, n);
    roundTrip<CSerializer<short>, short>(random, n);
    roundTrip<CSerializer<unsigned short>, unsigned short>(random, n);
    roundTrip<CSerializer<int>, int>(random, n);
    roundTrip<CSerializer<unsigned int>, unsigned int>(random, n);
    roundTrip<CSerializer<double>, double>(random, n);
    roundTrip<CSerializer<long long>, long long>(random, n);
    roundTrip<CSerializer<unsigned long>, unsigned long>(random, n);
    roundTrip<CListSpecificSerializer<int>, int>(random, n);
    roundTrip<CListSpecificSerializer<unsigned int>, unsigned int>(random, n);
    roundTrip<CListSpecificSerializer<long long>, long long>(random, n);
    roundTrip<CAsSerializer<unsigned long, unsigned int>, unsigned long>(random, n);
    roundTrip<CAsSerializer<unsigned long, unsigned char>, unsigned long>(random, n);
    roundTrip<CAsSerializer<unsigned long, unsigned short>, unsigned long>(random, n);
    roundTrip<CAsSerializer<int, char>, int>(random, n);
    roundTrip<CAsSerializer<int, short>, int>(random, n);
    roundTrip<CAsSerializer<unsigned int, unsigned char>, unsigned int>(random, n);
    roundTrip<CAsSerializer<unsigned int, unsigned short>, unsigned int>(random, n);
    roundTrip<CAsSerializer<bool, char>, bool>(random, n);
    roundTrip<CVarUIntMSBSerializer<unsigned int>, unsigned int>(random, n);
    roundTrip<CVarUIntMSBSerializer<unsigned long long>, unsigned long long>(random, n);
    roundTrip<CVarSignIntMSBSerializer<int, unsigned int>, int>(random, n);
    roundTrip<CVarSignIntMSBSerializer<long long, unsigned long long>, long long>(random, n);
    for (int i = 0; i < 300; ++i)
    {
        const CStringUtf8 text = random.text();
        ASSERT_EQ(text, decode<CSerializer<CStringUtf8>>(encode<CSerializer<CStringUtf8>>(text)));
    }
}

} // namespace
} // namespace Zavez
