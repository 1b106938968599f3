#pragma once

#include <cstddef>
#include <cstdint>

namespace hol::base::net
{

// The byte buffer between a socket and message framing: a read and a write
// position over 5120 bytes of inline storage, or over a 4 MiB buffer borrowed
// from the big-buffers pool while a large frame is in flight.
class CMemoryBuffer
{
public:
    static constexpr uint64_t INLINE_SIZE = 5120;
    static constexpr uint64_t BIG_SIZE = 0x400000;

    CMemoryBuffer() = default;
    ~CMemoryBuffer();
    CMemoryBuffer(const CMemoryBuffer&) = delete;
    CMemoryBuffer& operator=(const CMemoryBuffer&) = delete;

    uint8_t* data() { return m_data; }
    const uint8_t* data() const { return m_data; }
    uint64_t capacity() const { return m_capacity; }
    uint64_t readPosition() const { return m_readPosition; }
    uint64_t writePosition() const { return m_writePosition; }

    const uint8_t* readPtr() const { return m_data + m_readPosition; }
    uint64_t readable() const { return m_writePosition - m_readPosition; }
    uint8_t* writePtr() { return m_data + m_writePosition; }
    uint64_t writable() const { return m_capacity - m_writePosition; }
    bool holdsBigBuffer() const { return m_data != m_inline; }

    void consume(uint64_t count);
    void commit(uint64_t count);
    void append(const void* bytes, uint64_t count);
    void compact();
    void acquireBigBuffer();
    void releaseBigBuffer();
    void reset()
    {
        m_readPosition = 0;
        m_writePosition = 0;
        releaseBigBuffer();
    }

private:
    void moveIntoBigBuffer();

    uint8_t* m_data = m_inline;
    uint64_t m_capacity = INLINE_SIZE;
    uint64_t m_writePosition = 0;
    uint64_t m_readPosition = 0;
    uint8_t m_inline[INLINE_SIZE];
};

} // namespace hol::base::net
