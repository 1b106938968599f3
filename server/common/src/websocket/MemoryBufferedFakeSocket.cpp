#include "websocket/MemoryBufferedFakeSocket.h"

#include "hol/base/Exception.h"
#include "websocket/WebSocketProtocol.h"

#include <algorithm>
#include <cstring>

namespace Zavez
{

CMemoryBufferedFakeSocket::CMemoryBufferedFakeSocket() : m_source(&m_input), m_limit(UINT64_MAX) {}

void CMemoryBufferedFakeSocket::attachInput(hol::base::net::CMemoryBuffer& source, uint64_t limit,
                                            bool trailingNul, const uint8_t* maskKey, uint64_t maskOffset)
{
    m_source = &source;
    m_limit = limit;
    m_trailingNul = trailingNul;
    m_masked = maskKey != nullptr;
    if (maskKey)
        std::memcpy(m_maskKey, maskKey, sizeof m_maskKey);
    m_maskOffset = maskOffset;
}

int64_t CMemoryBufferedFakeSocket::send(const void* bytes, size_t length)
{
    m_output.append(bytes, length);
    return static_cast<int64_t>(length);
}

int64_t CMemoryBufferedFakeSocket::recv(void* buffer, size_t size)
{
    const uint64_t available = std::min<uint64_t>(m_source->readable(), m_limit);
    uint64_t count = std::min<uint64_t>(size, available);
    if (count > 0)
    {
        if (m_masked)
            maskWebSocketCopy(static_cast<uint8_t*>(buffer), m_source->readPtr(), count, m_maskKey,
                              m_maskOffset);
        else
            std::memcpy(buffer, m_source->readPtr(), count);
        m_maskOffset += count;
        m_source->consume(count);
        if (m_limit != UINT64_MAX)
            m_limit -= count;
    }
    if (count < size && m_trailingNul && count == available)
    {
        static_cast<uint8_t*>(buffer)[count] = 0;
        m_trailingNul = false;
        ++count;
    }
    return static_cast<int64_t>(count);
}

std::shared_ptr<hol::base::net::ISocket> CMemoryBufferedFakeSocket::accept()
{
    throw hol::base::ELogicError("should never be called");
}

bool CMemoryBufferedFakeSocket::isDataToReadAvailable()
{
    return std::min<uint64_t>(m_source->readable(), m_limit) > 0 || m_trailingNul;
}

} // namespace Zavez
