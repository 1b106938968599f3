#include "serializer/OutStream.h"

#include <algorithm>
#include <ostream>

namespace Zavez
{

namespace
{
constexpr size_t kFirstOwnBufferSize = 256;
}

void COutStream::writeSlow(const char* bytes, size_t count)
{
    switch (m_mode)
    {
    case EMode::Stream:
        if (m_stream->good())
        {
            m_stream->write(bytes, static_cast<std::streamsize>(count));
            if (m_stream->good())
                m_streamCount += static_cast<int64_t>(count);
        }
        return;
    case EMode::OwnBuffer:
    {
        const size_t used = static_cast<size_t>(m_cur - m_begin);
        size_t capacity = std::max(kFirstOwnBufferSize, static_cast<size_t>(m_end - m_begin));
        while (capacity - used < count)
            capacity *= 2;
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (used != 0)
            std::memcpy(grown.get(), m_begin, used);
        std::memcpy(grown.get() + used, bytes, count);
        m_own = std::move(grown);
        m_begin = m_own.get();
        m_cur = m_begin + used + count;
        m_end = m_begin + capacity;
        return;
    }
    case EMode::Block:
    {
        // Keep what fits, then refuse everything: the end pointer moves to the
        // current position so every later write comes here and is dropped.
        const size_t room = static_cast<size_t>(m_end - m_cur);
        if (room != 0 && !m_error)
        {
            std::memcpy(m_cur, bytes, room);
            m_cur += room;
        }
        m_error = true;
        m_end = m_cur;
        return;
    }
    }
}

char* COutStream::reserveSlow(size_t count)
{
    if (m_mode != EMode::OwnBuffer)
        return nullptr;
    const size_t used = static_cast<size_t>(m_cur - m_begin);
    size_t capacity = std::max(kFirstOwnBufferSize, static_cast<size_t>(m_end - m_begin));
    while (capacity - used < count)
        capacity *= 2;
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (used != 0)
        std::memcpy(grown.get(), m_begin, used);
    m_own = std::move(grown);
    m_begin = m_own.get();
    m_cur = m_begin + used + count;
    m_end = m_begin + capacity;
    return m_begin + used;
}

bool COutStream::streamHasError() const
{
    return !m_stream->good();
}

const char* COutStream::data() const
{
    return m_mode == EMode::OwnBuffer ? m_begin : nullptr;
}

} // namespace Zavez
