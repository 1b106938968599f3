#include "serializer/InStream.h"

#include <istream>

namespace Zavez
{

void CInStream::readSlow(char* target, size_t count)
{
    if (m_stream)
    {
        if (m_stream->good())
        {
            m_stream->read(target, static_cast<std::streamsize>(count));
            m_streamCount += static_cast<int64_t>(m_stream->gcount());
        }
        return;
    }
    // A short block: deliver what is left, then nothing more.
    const size_t left = static_cast<size_t>(m_end - m_cur);
    if (left != 0)
    {
        std::memcpy(target, m_cur, left);
        m_cur += left;
    }
    m_error = true;
}

void CInStream::setTruncated()
{
    if (m_stream)
    {
        m_stream->setstate(std::ios_base::eofbit | std::ios_base::failbit);
        return;
    }
    m_cur = m_end;
    m_error = true;
}

int64_t CInStream::bytesRead() const
{
    if (m_stream)
        return m_streamCount;
    return static_cast<int64_t>(m_cur - m_begin);
}

bool CInStream::hasError() const
{
    if (m_stream)
        return !m_stream->good();
    return m_error;
}

} // namespace Zavez
