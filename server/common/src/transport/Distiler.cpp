#include "transport/Distiler.h"

#include "hol/Net/Socket.h"
#include "hol/base/Exception.h"

namespace Zavez
{

void CBaseDistiler::flush(hol::base::net::ISocket& socket)
{
    // A socket may take a large frame piece by piece (one TLS record per
    // call): keep offering until it takes nothing more, so that output still
    // pending afterwards really means the socket is full.
    while (m_sendBuffer.readable() > 0)
    {
        const int64_t taken = socket.send(m_sendBuffer.readPtr(), m_sendBuffer.readable());
        if (taken <= 0)
            break;
        m_sendBuffer.consume(static_cast<uint64_t>(taken));
    }
    if (m_sendBuffer.readable() == 0)
        m_sendBuffer.reset();
}

void CBaseDistiler::send(hol::base::net::ISocket& socket, const CMessage& message)
{
    if (m_sendBuffer.readPosition() != 0 || m_sendBuffer.writePosition() != 0)
        throw hol::base::ELogicError("Wrong state of writeBuffer");
    write(message);
    flush(socket);
}

} // namespace Zavez
