#include "hol/Net/SimpleSocket.h"

#include "hol/Net/NetUtils.h"
#include "hol/base/Exception.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hol::base::net
{

namespace
{
bool wouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS;
}

socklen_t addressLength(bool ipv6)
{
    return ipv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}
} // namespace

CSimpleSocket::CSimpleSocket(bool ipv6) : m_ipv6(ipv6)
{
    init();
}

CSimpleSocket::CSimpleSocket(bool ipv6, int descriptor, const sockaddr* peerAddress)
    : m_state(ssConnected), m_descriptor(descriptor), m_writeSideShut(false), m_ipv6(ipv6)
{
    CNetUtils::ignoreBrokenPipeSignal();
    if (peerAddress != nullptr)
        CNetUtils::addressToText(peerAddress, m_peerAddress, m_peerPort);
}

void CSimpleSocket::init()
{
    CNetUtils::ignoreBrokenPipeSignal();
    m_descriptor = ::socket(family(), SOCK_STREAM, 0);
    if (m_descriptor < 0)
        throw ENetStatusException(CStringUtf8("CSimpleSocket::init failed"), errno);
    m_state = ssCreated;
}

CSimpleSocket::~CSimpleSocket()
{
    if (m_descriptor < 0)
        return;
    if (m_state == ssConnected || m_state == ssDisconnected)
    {
        ::shutdown(m_descriptor, SHUT_RDWR);
        m_state = ssDisconnected;
    }
    ::close(m_descriptor);
}

int CSimpleSocket::family() const
{
    return m_ipv6 ? AF_INET6 : AF_INET;
}

CStringUtf8 CSimpleSocket::endpointText(const CStringUtf8& address, int port) const
{
    CStringUtf8 text(address);
    text += CStringUtf8(":");
    text += CStringUtf8::fromInt32(port, 10);
    return text;
}

const CStringUtf8& CSimpleSocket::getPeerAddress()
{
    if (m_peerAddress.isEmpty() && m_state == ssConnected)
    {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            CNetUtils::addressToText(reinterpret_cast<sockaddr*>(&address), m_peerAddress, m_peerPort);
    }
    return m_peerAddress;
}

int CSimpleSocket::getPeerPort()
{
    getPeerAddress();
    return m_peerPort;
}

const CStringUtf8& CSimpleSocket::getLocalAddress()
{
    if (m_localAddress.isEmpty())
    {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            CNetUtils::addressToText(reinterpret_cast<sockaddr*>(&address), m_localAddress, m_localPort);
    }
    return m_localAddress;
}

int CSimpleSocket::getLocalPort()
{
    getLocalAddress();
    return m_localPort;
}

void CSimpleSocket::bind(const CStringUtf8& address, int port)
{
    if (m_state != ssCreated && m_state != ssListening)
        throw ENetException(CStringUtf8("CSimpleSocket: Only new or listening socket can be binded"));
    sockaddr_storage storage{};
    CNetUtils::initNetAddressFromEndpoint(family(), storage, address, port);
    const int on = 1;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (::bind(m_descriptor, reinterpret_cast<sockaddr*>(&storage), addressLength(m_ipv6)) != 0)
        throw ENetStatusException(
            CStringUtf8("CSimpleSocket::bind failed for ") + endpointText(address, port), errno);
    m_localAddress = address;
    m_localPort = port;
    m_bound = true;
    // Port 0 asks the system for a free port: report the one it chose.
    if (port == 0)
    {
        sockaddr_storage bound{};
        socklen_t length = sizeof(bound);
        if (::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&bound), &length) == 0)
        {
            CStringUtf8 ignored;
            CNetUtils::addressToText(reinterpret_cast<sockaddr*>(&bound), ignored, m_localPort);
        }
    }
}

void CSimpleSocket::setLinger(int on, int seconds)
{
    linger value{};
    value.l_onoff = on;
    value.l_linger = seconds;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &value, sizeof(value));
}

void CSimpleSocket::setNonBlockMode(bool on)
{
    const int flags = ::fcntl(m_descriptor, F_GETFL, 0);
    if (flags < 0)
        throw ENetStatusException(CStringUtf8("CSimpleSocket::setNonBlockMode failed"), errno);
    const int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (::fcntl(m_descriptor, F_SETFL, wanted) < 0)
    {
        const int error = errno;
        if (error != 0 && !wouldBlock(error))
            throw ENetStatusException(CStringUtf8("CSimpleSocket::setNonBlockMode failed"), error);
    }
}

bool CSimpleSocket::connect(const CStringUtf8& address, int port)
{
    if (m_state != ssCreated)
        throw ENetException(CStringUtf8("CSimpleSocket::connect only new socket can connect"));
    sockaddr_storage storage{};
    CNetUtils::initNetAddressFromEndpoint(family(), storage, address, port);
    m_peerAddress = address;
    m_peerPort = port;
    m_state = ssConnecting;
    if (::connect(m_descriptor, reinterpret_cast<sockaddr*>(&storage), addressLength(m_ipv6)) == 0)
    {
        m_state = ssConnected;
        m_writeSideShut = false;
        return true;
    }
    const int error = errno;
    if (wouldBlock(error))
        return false;
    m_state = ssDisconnected;
    throw ENetStatusException(CStringUtf8("CSimpleSocket::connect failed for ") + endpointText(address, port),
                              error);
}

bool CSimpleSocket::checkConnect()
{
    if (m_state == ssConnected)
        return true;
    if (m_state != ssConnecting)
        throw ENetStatusException(CStringUtf8("CSimpleSocket::checkConnect allowed only in connecting state"),
                                  m_state);
    // A refused or unreachable connect makes the socket writable with a
    // pending error: report it now instead of waiting for the give-up timer.
    pollfd entry{m_descriptor, POLLOUT, 0};
    if (::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLOUT | POLLERR | POLLHUP)) != 0)
    {
        int pending = 0;
        socklen_t length = sizeof(pending);
        if (::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pending, &length) == 0 && pending != 0 &&
            !wouldBlock(pending))
        {
            m_state = ssDisconnected;
            throw ENetStatusException(CStringUtf8("CSimpleSocket::connect failed for ") +
                                          endpointText(m_peerAddress, m_peerPort),
                                      pending);
        }
    }
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    {
        m_state = ssConnected;
        m_writeSideShut = false;
        return true;
    }
    const int error = errno;
    if (error == ENOTCONN || wouldBlock(error))
        return false;
    m_state = ssDisconnected;
    throw ENetStatusException(CStringUtf8("CSimpleSocket: getpeername() failed"), error);
}

void CSimpleSocket::disconnect()
{
    switch (m_state)
    {
    case ssDisconnected:
        return;
    case ssCreated:
    case ssConnecting:
        m_state = ssDisconnected;
        return;
    case ssConnected:
    case ssClosing:
        if (!m_writeSideShut)
        {
            m_writeSideShut = true;
            if (::shutdown(m_descriptor, SHUT_WR) != 0)
            {
                const int error = errno;
                if (error != 0 && !wouldBlock(error))
                    throw ENetStatusException(CStringUtf8("CSimpleSocket::disconnect failed"), error);
            }
        }
        m_state = ssDisconnected;
        return;
    default:
        throw ENetStatusException(CStringUtf8("CSimpleSocket: Try to disconnect not connected socket"),
                                  m_state);
    }
}

int64_t CSimpleSocket::send(const void* bytes, size_t length)
{
    assert(bytes != nullptr);
    if (m_state != ssConnected)
        throw ENetException(CStringUtf8("CSimpleSocket::send only connected socket can send"));
    if (length == 0)
        return 0;
    const size_t chunk = std::min<size_t>(length, 0x7FFFFFFF);
    // MSG_NOSIGNAL: a peer that has gone away gives EPIPE, never SIGPIPE.
    const ssize_t sent = ::send(m_descriptor, bytes, chunk, MSG_NOSIGNAL);
    if (sent >= 0)
        return sent;
    const int error = errno;
    if (wouldBlock(error))
        return 0;
    m_state = ssDisconnected;
    throw ENetStatusException(CStringUtf8("CSimpleSocket::send failed"), error);
}

int64_t CSimpleSocket::recv(void* buffer, size_t size)
{
    assert(buffer != nullptr);
    if (m_state != ssConnected && m_state != ssClosing)
        throw ENetException(CStringUtf8("CSimpleSocket::recv only connected socket can receive"));
    if (size == 0)
        return 0;
    const size_t chunk = std::min<size_t>(size, 0x7FFFFFFF);
    const ssize_t received = ::recv(m_descriptor, buffer, chunk, 0);
    if (received > 0)
        return received;
    if (received == 0)
    {
        m_state = ssDisconnected;
        return 0;
    }
    const int error = errno;
    if (wouldBlock(error))
        return 0;
    m_state = ssDisconnected;
    throw ENetStatusException(CStringUtf8("CSimpleSocket::recv failed"), error);
}

void CSimpleSocket::listen()
{
    if (m_state != ssCreated)
        throw ENetException(CStringUtf8("CSimpleSocket: Only new socket can listen"));
    if (!m_bound)
        throw ENetException(CStringUtf8("CSimpleSocket: Socket should be binded before listen"));
    if (::listen(m_descriptor, 128) != 0)
        throw ENetStatusException(CStringUtf8("CSimpleSocket: listen() failed"), errno);
    m_state = ssListening;
}

std::shared_ptr<ISocket> CSimpleSocket::accept()
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int descriptor = ::accept(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    if (descriptor < 0)
    {
        const int error = errno;
        if (wouldBlock(error))
            return {};
        throw ENetStatusException(CStringUtf8("CSimpleSocket: accept() failed"), error);
    }
    auto accepted =
        std::make_shared<CSimpleSocket>(m_ipv6, descriptor, reinterpret_cast<const sockaddr*>(&address));
    accepted->setNonBlockMode(true);
    return accepted;
}

bool CSimpleSocket::isDataToReadAvailable()
{
    int count = 0;
    if (::ioctl(getDescriptor(), FIONREAD, &count) != 0)
        throw ENetException(CStringUtf8("isDataToReadAvailable ioctlsocket failed"));
    return count > 0;
}

} // namespace hol::base::net
