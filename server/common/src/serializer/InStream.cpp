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

bool CInStream::streamHasError() const
{
    return !m_stream->good();
}

} // namespace Zavez
