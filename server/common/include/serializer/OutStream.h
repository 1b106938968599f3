#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>

#include "serializer/WireInline.h"

namespace Zavez
{

// Where an encoder writes: a byte sink plus the peer's protocol version, which
// decides which fields are on the wire.
//
// Three forms: over a caller's memory block (the framing layer's send buffer;
// bytes are copied straight into the block, never past its end), over a
// caller's std::ostream, and over a growing memory buffer of its own (used to
// copy objects in memory). The block and own-buffer forms bypass std::ostream
// entirely: a write is one bounds check and one memcpy.
class COutStream
{
public:
    // Writes into a growing buffer owned by the stream (see data()).
    explicit COutStream(uint32_t protocolVersion)
        : m_protocolVersion(protocolVersion), m_mode(EMode::OwnBuffer)
    {
    }
    // Writes to the caller's stream, which stays the caller's.
    COutStream(std::ostream& stream, uint32_t protocolVersion)
        : m_stream(&stream), m_protocolVersion(protocolVersion), m_mode(EMode::Stream)
    {
    }
    // Writes into the caller's block of `size` bytes; a write that does not fit
    // stores what fits and puts the stream in error.
    COutStream(void* block, size_t size, uint32_t protocolVersion)
        : m_begin(static_cast<char*>(block)), m_cur(m_begin), m_end(block ? m_begin + size : m_begin),
          m_protocolVersion(protocolVersion), m_mode(EMode::Block)
    {
    }
    ~COutStream() = default;

    COutStream(const COutStream&) = delete;
    COutStream& operator=(const COutStream&) = delete;

    uint32_t protocolVersion() const { return m_protocolVersion; }

    ZAVEZ_WIRE_INLINE void write(const void* bytes, size_t count)
    {
        if (count <= static_cast<size_t>(m_end - m_cur))
        {
            if (count != 0)
            {
                std::memcpy(m_cur, bytes, count);
                m_cur += count;
            }
            return;
        }
        writeSlow(static_cast<const char*>(bytes), count);
    }

    // Writes the low 8 bits of the value.
    ZAVEZ_WIRE_INLINE void writeByte(int value)
    {
        if (m_cur != m_end)
        {
            *m_cur++ = static_cast<char>(value);
            return;
        }
        const char byte = static_cast<char>(value);
        writeSlow(&byte, 1);
    }

    // Room for exactly `count` bytes that the caller fills at once: a
    // pointer into the block (or the own buffer, grown as needed), counted as
    // written; null when the room is not there (nothing changes then) or the
    // stream is over a std::ostream.
    char* reserve(size_t count)
    {
        if (count <= static_cast<size_t>(m_end - m_cur))
        {
            char* at = m_cur;
            m_cur += count;
            return at;
        }
        return reserveSlow(count);
    }

    // The free room of a block or own buffer is [position(), limit()); a
    // caller may fill a prefix of it through a local pointer and count it as
    // written with advanceTo(). The room is empty for a std::ostream, after
    // an error, and for an own buffer until it first grows.
    char* position() const { return m_cur; }
    char* limit() const { return m_end; }
    void advanceTo(char* at) { m_cur = at; }

    // Bytes accepted so far (for a caller's std::ostream: bytes handed to it
    // while it was in a good state).
    int64_t bytesWritten() const
    {
        return m_mode == EMode::Stream ? m_streamCount : static_cast<int64_t>(m_cur - m_begin);
    }
    bool hasError() const { return m_mode == EMode::Stream ? streamHasError() : m_error; }

    // The bytes written so far by the own-buffer form (null for the others).
    const char* data() const;

private:
    enum class EMode : uint8_t
    {
        Block,
        OwnBuffer,
        Stream
    };

    void writeSlow(const char* bytes, size_t count);
    char* reserveSlow(size_t count);
    bool streamHasError() const;

    char* m_begin = nullptr;
    char* m_cur = nullptr;
    char* m_end = nullptr;
    std::unique_ptr<char[]> m_own;
    std::ostream* m_stream = nullptr;
    int64_t m_streamCount = 0;
    uint32_t m_protocolVersion;
    EMode m_mode;
    bool m_error = false;
};

} // namespace Zavez
