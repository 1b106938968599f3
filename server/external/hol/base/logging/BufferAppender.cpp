#include "hol/base/logging/BufferAppender.h"

namespace hol
{
namespace base
{
namespace logging
{

CBufferAppender::CBufferAppender(const CStringUtf8& name, LogLevel level, const CStringUtf8& baseDirectory)
    : IAppender(name, level, baseDirectory), m_text(256)
{
}

void CBufferAppender::write(const char* text, size_t length)
{
    CStringUtf8 line(text, length);
    system::CMutexLocker lock(m_mutex);
    if (m_text.byteSize() + length >= Limit)
    {
        // Walk back over whole characters (a byte that is no continuation
        // byte starts one). The kept part is also held to as many bytes, so
        // that text of multi-byte characters shrinks as well instead of being
        // copied whole again for every further line.
        const char* begin = m_text.begin();
        const char* keep = m_text.end();
        const char* lowest = m_text.byteSize() > KeptCharacters ? m_text.end() - KeptCharacters : begin;
        size_t characters = 0;
        while (keep > lowest && characters < KeptCharacters)
        {
            --keep;
            if ((static_cast<unsigned char>(*keep) & 0xC0) != 0x80)
            {
                ++characters;
            }
        }
        while (keep < m_text.end() && (static_cast<unsigned char>(*keep) & 0xC0) == 0x80)
        {
            ++keep;
        }
        CStringUtf8 kept(keep, static_cast<size_t>(m_text.end() - keep));
        m_text = kept;
    }
    m_text += line;
}

bool CBufferAppender::isEmpty()
{
    system::CMutexLocker lock(m_mutex);
    return m_text.isEmpty();
}

CStringUtf8 CBufferAppender::text()
{
    system::CMutexLocker lock(m_mutex);
    return m_text;
}

void CBufferAppender::clear()
{
    system::CMutexLocker lock(m_mutex);
    m_text.clear();
}

} // namespace logging
} // namespace base
} // namespace hol
