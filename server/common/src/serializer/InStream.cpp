#include "serializer/InStream.h"

#include <istream>

namespace Zavez
{

CInStream::CInStream(std::istream& stream, uint32_t protocolVersion)
    : m_stream(&stream), m_protocolVersion(protocolVersion)
{
}

CInStream::CInStream(const void* block, size_t size, uint32_t protocolVersion)
    : m_begin(static_cast<const char*>(block)), m_cur(m_begin), m_end(m_begin + size),
      m_protocolVersion(protocolVersion)
{
    if (!block)
        m_begin = m_cur = m_end = nullptr;
}

CInStream::~CInStream() = default;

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
