#pragma once

#include "hol/Net/Socket.h"
#include "hol/base/NoCopy.h"

struct sockaddr;

namespace hol::base::net
{

// Plain non-blocking TCP socket over BSD sockets, IPv4 or IPv6 for its life.
class CSimpleSocket : public ISocket, private NoCopy
{
public:
    explicit CSimpleSocket(bool ipv6);
    // An accepted connection: already connected.
    CSimpleSocket(bool ipv6, int descriptor, const sockaddr* peerAddress);
    ~CSimpleSocket() override;

    int getDescriptor() const override { return m_descriptor; }
    const CStringUtf8& getPeerAddress() override;
    int getPeerPort() override;
    const CStringUtf8& getLocalAddress() override;
    int getLocalPort() override;
    bool isBound() const override { return m_bound; }
    void bind(const CStringUtf8& address, int port) override;
    void setLinger(int on, int seconds) override;
    void setNonBlockMode(bool on) override;
    bool connect(const CStringUtf8& address, int port) override;
    bool checkConnect() override;
    void disconnect() override;
    int64_t send(const void* bytes, size_t length) override;
    int64_t recv(void* buffer, size_t size) override;
    int getLastIOResult() const override { return 0; }
    int getLastErrorCode() const override { return 0; }
    void listen() override;
    std::shared_ptr<ISocket> accept() override;
    bool checkAccept() override { return true; }
    int getState() const override { return m_state; }
    bool isDisconnected() const override { return m_state == ssDisconnected; }
    bool isClosing() const override { return m_state == ssClosing; }
    bool isConnected() const override { return m_state == ssConnected; }
    bool isConnecting() const override { return m_state == ssConnecting; }
    bool isIPv6() const override { return m_ipv6; }
    CStringUtf8 getCompression() const override { return CStringUtf8(); }
    bool isDataToReadAvailable() override;

    // The TLS layer marks the plain socket closing once both sides have sent
    // their TLS close: reading stays allowed, writing does not.
    void setState(int state) { m_state = state; }

private:
    void init();
    int family() const;
    CStringUtf8 endpointText(const CStringUtf8& address, int port) const;

    int m_state = ssUninitialized;
    int m_descriptor = -1;
    bool m_writeSideShut = true;
    bool m_bound = false;
    CStringUtf8 m_peerAddress;
    int m_peerPort = 0;
    CStringUtf8 m_localAddress;
    int m_localPort = 0;
    bool m_ipv6 = false;
};

} // namespace hol::base::net
