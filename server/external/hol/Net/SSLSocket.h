#pragma once

#include "hol/Net/SSLContext.h"
#include "hol/Net/Socket.h"
#include "hol/base/NoCopy.h"

struct ssl_st;

namespace hol::base::net
{

// TLS over a plain non-blocking socket: the handshake, reads and writes are
// driven step by step and never block.
class CSSLSocket : public ISocket, private NoCopy
{
public:
    CSSLSocket(bool ipv6, CSSLContext* context);
    CSSLSocket(CSSLContext* context, const std::shared_ptr<ISocket>& plainSocket);
    ~CSSLSocket() override;

    int getDescriptor() const override;
    const CStringUtf8& getPeerAddress() override;
    int getPeerPort() override;
    const CStringUtf8& getLocalAddress() override;
    int getLocalPort() override;
    bool isBound() const override;
    void bind(const CStringUtf8& address, int port) override;
    void setLinger(int on, int seconds) override;
    void setNonBlockMode(bool on) override;
    bool connect(const CStringUtf8& address, int port) override;
    bool checkConnect() override;
    void disconnect() override;
    int64_t send(const void* bytes, size_t length) override;
    int64_t recv(void* buffer, size_t size) override;
    int getLastIOResult() const override { return m_lastIOResult; }
    int getLastErrorCode() const override { return m_lastErrorCode; }
    void listen() override;
    std::shared_ptr<ISocket> accept() override;
    bool checkAccept() override;
    int getState() const override { return m_state; }
    bool isDisconnected() const override { return m_state == ssDisconnected; }
    bool isClosing() const override { return m_state == ssClosing; }
    bool isConnected() const override { return m_state == ssConnected; }
    bool isConnecting() const override { return m_state == ssConnecting; }
    bool isIPv6() const override;
    CStringUtf8 getCompression() const override { return m_compression; }
    bool isDataToReadAvailable() override;

    // The server side of TLS over a connection that a plain listener
    // accepted, non-blocking; nothing is read or written until checkAccept
    // (accept also takes the first step at once).
    static std::shared_ptr<CSSLSocket> serverSide(CSSLContext* context,
                                                  const std::shared_ptr<ISocket>& plain);

    // True when the peer ended the connection without a TLS close alert.
    bool closedWithoutNotify() const { return m_closedWithoutNotify; }

private:
    void setUp();
    bool handshakeStep();
    bool acceptStep();
    // Applies the result of one OpenSSL I/O call: would-block results pass,
    // a close from the peer sets closing, failures throw.
    void handleIOResult(int result, int savedErrno, const char* operation, bool storeErrorCode);
    void refreshCompression();
    void reportPeerCertificate();
    void setVerificationTarget(const CStringUtf8& address);

    std::shared_ptr<ISocket> m_plain;
    CSSLContext* m_context = nullptr;
    ssl_st* m_ssl = nullptr;
    bool m_shutdownSent = false;
    bool m_handshakeReported = false;
    int m_lastIOResult = 0;
    int m_lastErrorCode = 0;
    int m_state = ssUninitialized;
    CStringUtf8 m_compression;
    bool m_closedWithoutNotify = false;
    bool m_fatal = false;
};

} // namespace hol::base::net
