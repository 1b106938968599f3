#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "serializer/InStream.h"
#include "serializer/NonCopyStreamBuf.h"
#include "serializer/OutStream.h"

namespace Zavez
{
namespace
{

TEST(OutStreamTest, BlockKeepsWhatFitsAndThenRefusesEverything)
{
    char block[10] = {};
    COutStream stream(block, sizeof block, 235);
    const char twelve[] = "ABCDEFGHIJKL";
    stream.write(twelve, 12);
    EXPECT_EQ(0, std::memcmp(block, "ABCDEFGHIJ", 10));
    EXPECT_EQ(10, stream.bytesWritten());
    EXPECT_TRUE(stream.hasError());
    stream.writeByte('x');
    EXPECT_EQ(10, stream.bytesWritten());
    EXPECT_EQ('J', block[9]);
}

TEST(OutStreamTest, WritingExactlyTheBlockIsNoError)
{
    char block[6] = {};
    COutStream stream(block, sizeof block, 1);
    stream.write("abcd", 4);
    stream.writeByte(0x1FF);
    stream.writeByte('z');
    EXPECT_FALSE(stream.hasError());
    EXPECT_EQ(6, stream.bytesWritten());
    EXPECT_EQ(static_cast<char>(0xFF), block[4]);
    EXPECT_EQ(1u, stream.protocolVersion());
}

TEST(OutStreamTest, EmptyBlockFailsOnFirstWrite)
{
    COutStream stream(nullptr, 0, 1);
    EXPECT_FALSE(stream.hasError());
    stream.writeByte(1);
    EXPECT_TRUE(stream.hasError());
    EXPECT_EQ(0, stream.bytesWritten());
}

TEST(OutStreamTest, OwnBufferGrowsAndKeepsEverything)
{
    COutStream stream(0xFFFFFFFFu);
    std::string expected;
    for (int i = 0; i < 5000; ++i)
    {
        const char c = static_cast<char>('a' + i % 26);
        stream.writeByte(c);
        expected += c;
    }
    stream.write(expected.data(), expected.size());
    expected += expected;
    ASSERT_EQ(static_cast<int64_t>(expected.size()), stream.bytesWritten());
    EXPECT_EQ(expected, std::string(stream.data(), expected.size()));
    EXPECT_FALSE(stream.hasError());
}

TEST(OutStreamTest, CallerStreamIsUsedAndLeftUsable)
{
    std::ostringstream os;
    {
        COutStream stream(os, 7);
        stream.write("ab", 2);
        stream.writeByte('c');
        EXPECT_FALSE(stream.hasError());
        EXPECT_EQ(3, stream.bytesWritten());
    }
    os << "d";
    EXPECT_EQ("abcd", os.str());
}

TEST(InStreamTest, ShortBlockDeliversWhatIsLeftThenNothing)
{
    const char block[3] = {'x', 'y', 'z'};
    CInStream stream(block, sizeof block, 235);
    char target[4] = {'.', '.', '.', '.'};
    stream.read(target, 4);
    EXPECT_EQ(0, std::memcmp(target, "xyz.", 4));
    EXPECT_EQ(3, stream.bytesRead());
    EXPECT_TRUE(stream.hasError());
    char one = 'q';
    stream.readByte(one);
    EXPECT_EQ('q', one);
}

TEST(InStreamTest, ExactReadIsNoErrorAndEmptyBlockFails)
{
    const char block[2] = {1, 2};
    CInStream stream(block, sizeof block, 1);
    char target[2];
    stream.read(target, 2);
    EXPECT_FALSE(stream.hasError());
    EXPECT_EQ(0u, stream.remaining());

    CInStream empty(nullptr, 0, 1);
    char byte = 5;
    empty.readByte(byte);
    EXPECT_TRUE(empty.hasError());
    EXPECT_EQ(5, byte);
}

TEST(InStreamTest, TakeGivesBytesInPlaceOnlyWhenTheyAreThere)
{
    const char block[4] = {1, 2, 3, 4};
    CInStream stream(block, sizeof block, 1);
    EXPECT_EQ(block, stream.take(3));
    EXPECT_EQ(nullptr, stream.take(2));
    EXPECT_EQ(3, stream.bytesRead());
    EXPECT_FALSE(stream.hasError());
    stream.setTruncated();
    EXPECT_TRUE(stream.hasError());
    EXPECT_EQ(4, stream.bytesRead());
}

TEST(InStreamTest, CallerStreamIsUsedAndLeftUsable)
{
    std::istringstream is("abcdef");
    {
        CInStream stream(is, 3);
        char target[3];
        stream.read(target, 3);
        EXPECT_EQ(0, std::memcmp(target, "abc", 3));
        EXPECT_EQ(nullptr, stream.take(1));
        EXPECT_FALSE(stream.hasError());
    }
    std::string rest;
    is >> rest;
    EXPECT_EQ("def", rest);
}

TEST(NonCopyStreamBufTest, OutBufferNeverPassesTheBlockEnd)
{
    char block[10] = {};
    CNonCopyOutStreamBuf buffer(block, sizeof block);
    std::ostream os(&buffer);
    os.write("ABCDEFGHIJKL", 12);
    EXPECT_TRUE(os.bad());
    EXPECT_EQ(10, buffer.count());
    EXPECT_EQ(0, std::memcmp(block, "ABCDEFGHIJ", 10));
    os.clear();
    os.write("Z", 1);
    EXPECT_EQ(10, buffer.count());
}

TEST(NonCopyStreamBufTest, InBufferCountsAndStopsAtTheEnd)
{
    const char block[3] = {'a', 'b', 'c'};
    CNonCopyInStreamBuf buffer(block, sizeof block);
    std::istream is(&buffer);
    char target[4] = {'.', '.', '.', '.'};
    is.read(target, 4);
    EXPECT_TRUE(is.eof());
    EXPECT_TRUE(is.fail());
    EXPECT_EQ(3, buffer.count());
    EXPECT_EQ(0, std::memcmp(target, "abc.", 4));
}

} // namespace
} // namespace Zavez
