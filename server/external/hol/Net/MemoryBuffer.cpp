#include "hol/Net/MemoryBuffer.h"

#include "hol/Net/BigBuffersPool.h"
#include "hol/base/Exception.h"

#include <cstring>

namespace hol::base::net
{

CMemoryBuffer::~CMemoryBuffer()
{
    if (holdsBigBuffer())
        CBigBuffersPool::instance().release(m_data);
}

void CMemoryBuffer::consume(uint64_t count)
{
    if (count > m_writePosition - m_readPosition)
    {
        m_readPosition = 0;
        m_writePosition = 0;
        releaseBigBuffer();
        throw ENetException("Memory buffer underflow");
    }
    m_readPosition += count;
}

void CMemoryBuffer::commit(uint64_t count)
{
    if (count > m_capacity - m_writePosition)
    {
        m_readPosition = 0;
        m_writePosition = 0;
        releaseBigBuffer();
        throw ENetException("Memory buffer overflow");
    }
    m_writePosition += count;
}

void CMemoryBuffer::moveIntoBigBuffer()
{
    auto* big = static_cast<uint8_t*>(CBigBuffersPool::instance().acquire());
    const uint64_t unread = readable();
    if (unread > 0)
        std::memcpy(big, m_data + m_readPosition, unread);
    m_data = big;
    m_readPosition = 0;
    m_writePosition = unread;
    m_capacity = BIG_SIZE;
}

void CMemoryBuffer::append(const void* bytes, uint64_t count)
{
    if (writable() < count)
    {
        if (!holdsBigBuffer())
            moveIntoBigBuffer();
        if (writable() < count)
            throw ELogicError("append: not enough space");
    }
    if (count > 0)
        std::memcpy(m_data + m_writePosition, bytes, count);
    m_writePosition += count;
}

void CMemoryBuffer::compact()
{
    const uint64_t unread = readable();
    if (holdsBigBuffer() && unread <= 1024)
    {
        releaseBigBuffer();
        return;
    }
    if (unread > 0 && m_readPosition > 0)
        std::memmove(m_data, m_data + m_readPosition, unread);
    m_writePosition = unread;
    m_readPosition = 0;
}

void CMemoryBuffer::acquireBigBuffer()
{
    if (holdsBigBuffer())
    {
        const uint64_t unread = readable();
        if (m_readPosition != 0 && unread > 0)
            std::memmove(m_data, m_data + m_readPosition, unread);
        m_writePosition = unread;
        m_readPosition = 0;
        return;
    }
    moveIntoBigBuffer();
}

void CMemoryBuffer::releaseBigBuffer()
{
    if (!holdsBigBuffer())
        return;
    const uint64_t unread = readable();
    if (unread > INLINE_SIZE)
        throw ENetException(CStringUtf8("Cannot free Big Buffer. Data Too Long ") +
                            CStringUtf8::fromUInt64(unread));
    if (unread > 0)
        std::memcpy(m_inline, m_data + m_readPosition, unread);
    CBigBuffersPool::instance().release(m_data);
    m_data = m_inline;
    m_readPosition = 0;
    m_writePosition = unread;
    m_capacity = INLINE_SIZE;
}

} // namespace hol::base::net
