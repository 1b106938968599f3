#include "hol/Net/MemoryBuffer.h"
#include "hol/Net/BigBuffersPool.h"
#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using hol::base::ELogicError;
using hol::base::net::CBigBuffersPool;
using hol::base::net::CMemoryBuffer;
using hol::base::net::ENetException;

namespace
{
constexpr uint64_t INLINE = CMemoryBuffer::INLINE_SIZE;
constexpr uint64_t BIG = CMemoryBuffer::BIG_SIZE;

std::vector<uint8_t> pattern(size_t n, uint8_t seed = 0)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i * 7);
    return bytes;
}

uint64_t lentNow()
{
    uint64_t created = 0;
    uint64_t lent = 0;
    CBigBuffersPool::instance().statistics(created, lent);
    return lent;
}
} // namespace

TEST(MemoryBuffer, NewBufferIsInlineAndEmpty)
{
    CMemoryBuffer buffer;
    EXPECT_EQ(buffer.capacity(), INLINE);
    EXPECT_EQ(buffer.readable(), 0u);
    buffer.compact();
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(buffer.writePosition(), 0u);
    EXPECT_FALSE(buffer.holdsBigBuffer());
}

TEST(MemoryBuffer, AppendMovesToABigBufferOnlyWhenInlineIsFull)
{
    const uint64_t lentBefore = lentNow();
    {
        CMemoryBuffer buffer;
        const auto bytes = pattern(INLINE + 1);
        buffer.append(bytes.data(), INLINE);
        EXPECT_EQ(buffer.capacity(), INLINE);
        buffer.append(bytes.data() + INLINE, 1);
        EXPECT_EQ(buffer.capacity(), BIG);
        ASSERT_EQ(buffer.readable(), INLINE + 1);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), buffer.readPtr()));
        EXPECT_EQ(lentNow(), lentBefore + 1);
    }
    EXPECT_EQ(lentNow(), lentBefore); // the destructor gave it back
}

TEST(MemoryBuffer, AppendDoesNotCompactInlineStorage)
{
    CMemoryBuffer buffer;
    const auto bytes = pattern(5100);
    buffer.append(bytes.data(), 5100);
    buffer.consume(5000);
    const auto more = pattern(200, 9);
    buffer.append(more.data(), 200);
    EXPECT_TRUE(buffer.holdsBigBuffer());
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(buffer.writePosition(), 300u);
    EXPECT_TRUE(std::equal(bytes.begin() + 5000, bytes.end(), buffer.readPtr()));
    EXPECT_TRUE(std::equal(more.begin(), more.end(), buffer.readPtr() + 100));
}

TEST(MemoryBuffer, OverlongAppendKeepsContentsAndBigBuffer)
{
    CMemoryBuffer buffer;
    const std::vector<uint8_t> bytes(BIG + 1, 1);
    try
    {
        buffer.append(bytes.data(), bytes.size());
        FAIL() << "no exception";
    }
    catch (const ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "append: not enough space");
    }
    EXPECT_EQ(buffer.readable(), 0u);
    EXPECT_TRUE(buffer.holdsBigBuffer());
    buffer.reset();
    EXPECT_FALSE(buffer.holdsBigBuffer());
}

TEST(MemoryBuffer, UnderflowAndOverflowEmptyTheBuffer)
{
    CMemoryBuffer buffer;
    try
    {
        buffer.consume(1);
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        EXPECT_STREQ(e.what(), "Memory buffer underflow");
    }
    EXPECT_EQ(buffer.writePosition(), 0u);

    buffer.commit(INLINE - 10);
    try
    {
        buffer.commit(11);
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        EXPECT_STREQ(e.what(), "Memory buffer overflow");
    }
    EXPECT_EQ(buffer.writePosition(), 0u);
    EXPECT_EQ(buffer.readPosition(), 0u);

    buffer.acquireBigBuffer();
    buffer.commit(100);
    EXPECT_THROW(buffer.consume(101), ENetException);
    EXPECT_FALSE(buffer.holdsBigBuffer());
    EXPECT_EQ(buffer.capacity(), INLINE);
}

TEST(MemoryBuffer, CompactReturnsTheBigBufferAtMost1024Unread)
{
    for (uint64_t unread : {uint64_t{1024}, uint64_t{1025}})
    {
        CMemoryBuffer buffer;
        buffer.acquireBigBuffer();
        const auto bytes = pattern(8000);
        buffer.append(bytes.data(), bytes.size());
        buffer.consume(8000 - unread);
        buffer.compact();
        EXPECT_EQ(buffer.holdsBigBuffer(), unread > 1024) << unread;
        EXPECT_EQ(buffer.readPosition(), 0u);
        ASSERT_EQ(buffer.readable(), unread);
        EXPECT_TRUE(std::equal(bytes.end() - static_cast<long>(unread), bytes.end(), buffer.readPtr()));
    }
}

TEST(MemoryBuffer, ReleaseBigBufferOnlyWhenDataFitsInline)
{
    CMemoryBuffer buffer;
    buffer.acquireBigBuffer();
    const auto bytes = pattern(INLINE + 1);
    buffer.append(bytes.data(), bytes.size());
    try
    {
        buffer.releaseBigBuffer();
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        EXPECT_STREQ(e.what(), "Cannot free Big Buffer. Data Too Long 5121");
    }
    EXPECT_TRUE(buffer.holdsBigBuffer());
    buffer.consume(1);
    buffer.releaseBigBuffer();
    EXPECT_FALSE(buffer.holdsBigBuffer());
    ASSERT_EQ(buffer.readable(), INLINE);
    EXPECT_TRUE(std::equal(bytes.begin() + 1, bytes.end(), buffer.readPtr()));
}

TEST(MemoryBuffer, AcquireBigBufferMovesUnreadBytesToTheFront)
{
    CMemoryBuffer buffer;
    const auto bytes = pattern(100);
    buffer.append(bytes.data(), 100);
    buffer.consume(40);
    buffer.acquireBigBuffer();
    EXPECT_EQ(buffer.capacity(), BIG);
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(buffer.writePosition(), 60u);
    buffer.consume(10);
    buffer.acquireBigBuffer(); // already big: only moves
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(buffer.writePosition(), 50u);
    EXPECT_TRUE(std::equal(bytes.begin() + 50, bytes.end(), buffer.readPtr()));
}

TEST(BigBuffersPool, InitPreparesBuffersAndFreeAllKeepsLentOnes)
{
    CBigBuffersPool pool;
    EXPECT_STREQ(pool.name().c_str(), "CBigBuffersPool");
    uint64_t created = 0;
    uint64_t lent = 0;
    pool.init();
    pool.statistics(created, lent);
    EXPECT_EQ(created, 32u);
    EXPECT_EQ(lent, 0u);
    pool.init();
    pool.statistics(created, lent);
    EXPECT_EQ(created, 32u);

    void* a = pool.acquire();
    pool.release(a);
    EXPECT_EQ(pool.acquire(), a); // last in, first out

    void* b = pool.acquire();
    pool.freeAll();
    pool.statistics(created, lent);
    EXPECT_EQ(created, 0u);
    EXPECT_EQ(lent, 2u);
    pool.release(a);
    pool.release(b);
    pool.statistics(created, lent);
    EXPECT_EQ(lent, 0u);
    pool.shutdown();
}
