#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <limits>

namespace Zavez
{

// Where an encoder reads from: a byte source plus the peer's protocol version.
//
// Two forms: over a caller's memory block (the framing layer's receive buffer,
// read in place, never past its end) and over a caller's std::istream. A read
// that asks for more than is left stores what is left at the start of the
// target and puts the stream in error; later reads read nothing and leave
// their target as it was.
class CInStream
{
public:
    CInStream(std::istream& stream, uint32_t protocolVersion)
        : m_stream(&stream), m_protocolVersion(protocolVersion)
    {
    }
    CInStream(const void* block, size_t size, uint32_t protocolVersion)
        : m_begin(static_cast<const char*>(block)), m_cur(m_begin), m_end(block ? m_begin + size : m_begin),
          m_protocolVersion(protocolVersion)
    {
    }
    ~CInStream() = default;

    CInStream(const CInStream&) = delete;
    CInStream& operator=(const CInStream&) = delete;

    uint32_t protocolVersion() const { return m_protocolVersion; }

    void read(void* target, size_t count)
    {
        if (count <= static_cast<size_t>(m_end - m_cur))
        {
            if (count != 0)
            {
                std::memcpy(target, m_cur, count);
                m_cur += count;
            }
            return;
        }
        readSlow(static_cast<char*>(target), count);
    }

    void readByte(char& target)
    {
        if (m_cur != m_end)
        {
            target = *m_cur++;
            return;
        }
        readSlow(&target, 1);
    }

    // Bytes delivered so far.
    int64_t bytesRead() const { return m_stream ? m_streamCount : static_cast<int64_t>(m_cur - m_begin); }
    bool hasError() const { return m_stream ? streamHasError() : m_error; }

    // Bytes known to be left: exact for a block, unbounded for a std::istream.
    // Readers use it so that a length or count from the wire never sizes an
    // allocation beyond what the input can still hold.
    size_t remaining() const
    {
        return m_stream ? std::numeric_limits<size_t>::max() : static_cast<size_t>(m_end - m_cur);
    }

    // For a block: the next `count` bytes in place, consumed; null when the
    // stream is not over a block or fewer bytes are left (nothing consumed).
    const char* take(size_t count)
    {
        if (m_stream || count > static_cast<size_t>(m_end - m_cur))
            return nullptr;
        const char* at = m_cur;
        m_cur += count;
        return at;
    }

    // Marks the input as truncated: what is left is consumed and the stream
    // is in error, as after a short read.
    void setTruncated();

private:
    void readSlow(char* target, size_t count);
    bool streamHasError() const;

    const char* m_begin = nullptr;
    const char* m_cur = nullptr;
    const char* m_end = nullptr;
    std::istream* m_stream = nullptr;
    int64_t m_streamCount = 0;
    uint32_t m_protocolVersion;
    bool m_error = false;
};

} // namespace Zavez
