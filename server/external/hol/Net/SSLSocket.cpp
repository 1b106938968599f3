#include "hol/Net/SSLSocket.h"

#include "hol/Net/NetUtils.h"
#include "hol/Net/SimpleSocket.h"
#include "hol/base/Exception.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <climits>
#include <cstring>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace hol::base::net
{

namespace
{
CStringUtf8 resultText(int code, int savedErrno)
{
    switch (code)
    {
    case SSL_ERROR_NONE:
        return CStringUtf8("ResultCode(SSL_ERROR_NONE)");
    case SSL_ERROR_SSL:
        return CStringUtf8("ResultCode(SSL_ERROR_SSL)");
    case SSL_ERROR_WANT_READ:
        return CStringUtf8("ResultCode(SSL_ERROR_WANT_READ)");
    case SSL_ERROR_WANT_WRITE:
        return CStringUtf8("ResultCode(SSL_ERROR_WANT_WRITE)");
    case SSL_ERROR_WANT_X509_LOOKUP:
        return CStringUtf8("ResultCode(SSL_ERROR_WANT_X509_LOOKUP)");
    case SSL_ERROR_SYSCALL:
        return CStringUtf8("ResultCode(SSL_ERROR_SYSCALL) ") + osErrorText(savedErrno);
    case SSL_ERROR_ZERO_RETURN:
        return CStringUtf8("ResultCode(SSL_ERROR_ZERO_RETURN)");
    case SSL_ERROR_WANT_CONNECT:
        return CStringUtf8("ResultCode(SSL_ERROR_WANT_CONNECT)");
    case SSL_ERROR_WANT_ACCEPT:
        return CStringUtf8("ResultCode(SSL_ERROR_WANT_ACCEPT)");
    default:
        return CStringUtf8("ResultCode(") + CStringUtf8::fromInt32(code, 10) + CStringUtf8(")");
    }
}

[[noreturn]] void throwIOError(const char* operation, int result, int code, int savedErrno)
{
    CStringUtf8 text(operation);
    text.append(" failed. SSL IOReturnCode(");
    text += CStringUtf8::fromInt32(result, 10);
    text.append(") ");
    text += resultText(code, savedErrno);
    text.append("\n");
    // The error lines follow the header without its first line.
    const CStringUtf8 lines = sslErrorText("");
    const char* rest = std::strchr(lines.c_str(), '\n');
    if (rest != nullptr)
        text.append(rest + 1);
    throw ENetException(text);
}

bool isUnexpectedEof()
{
    const unsigned long error = ERR_peek_error();
    return error != 0 && ERR_GET_LIB(error) == ERR_LIB_SSL &&
           ERR_GET_REASON(error) == SSL_R_UNEXPECTED_EOF_WHILE_READING;
}
} // namespace

CSSLSocket::CSSLSocket(bool ipv6, CSSLContext* context) : m_context(context)
{
    m_plain = std::make_shared<CSimpleSocket>(ipv6);
    m_state = ssCreated;
    setUp();
}

CSSLSocket::CSSLSocket(CSSLContext* context, const std::shared_ptr<ISocket>& plainSocket)
    : m_plain(plainSocket), m_context(context)
{
    assert(m_plain != nullptr);
    m_state = ssCreated;
    setUp();
}

void CSSLSocket::setUp()
{
    assert(m_context != nullptr);
    m_plain->setNonBlockMode(true);
    ERR_clear_error();
    m_ssl = SSL_new(m_context->native());
    if (m_ssl == nullptr)
        throwSSLError("CSSLSocket: SSL_new() failed");
    ERR_clear_error();
    if (SSL_set_fd(m_ssl, m_plain->getDescriptor()) != 1)
    {
        CStringUtf8 text = sslErrorText("CSSLSocket: SSL_set_fd() failed");
        SSL_free(m_ssl);
        m_ssl = nullptr;
        throw ENetException(text);
    }
}

CSSLSocket::~CSSLSocket()
{
    try
    {
        disconnect();
    }
    catch (...)
    {
    }
    SSL_free(m_ssl);
    m_plain.reset();
}

int CSSLSocket::getDescriptor() const
{
    return m_plain->getDescriptor();
}

const CStringUtf8& CSSLSocket::getPeerAddress()
{
    return m_plain->getPeerAddress();
}

int CSSLSocket::getPeerPort()
{
    return m_plain->getPeerPort();
}

const CStringUtf8& CSSLSocket::getLocalAddress()
{
    return m_plain->getLocalAddress();
}

int CSSLSocket::getLocalPort()
{
    return m_plain->getLocalPort();
}

bool CSSLSocket::isBound() const
{
    return m_plain->isBound();
}

void CSSLSocket::bind(const CStringUtf8& address, int port)
{
    m_plain->bind(address, port);
}

void CSSLSocket::setLinger(int on, int seconds)
{
    m_plain->setLinger(on, seconds);
}

void CSSLSocket::setNonBlockMode(bool on)
{
    m_plain->setNonBlockMode(on);
}

void CSSLSocket::listen()
{
    m_plain->listen();
}

bool CSSLSocket::isDataToReadAvailable()
{
    return m_plain->isDataToReadAvailable();
}

bool CSSLSocket::isIPv6() const
{
    if (!m_plain)
        throw ENetException(CStringUtf8("CSSLSocket: a socket storage hasn't been initialized"));
    return m_plain->isIPv6();
}

void CSSLSocket::setVerificationTarget(const CStringUtf8& address)
{
    m_context->prepareClientVerification();
    ERR_clear_error();
    SSL_set_verify(m_ssl, SSL_VERIFY_PEER, nullptr);
    if (CNetUtils::literalKind(address) != 0)
    {
        // A numeric address is matched against the certificate's IP entries;
        // server names in SNI must not be IP literals.
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), address.c_str()) != 1)
            throwSSLError("X509_VERIFY_PARAM_set1_ip_asc failed");
        return;
    }
    if (SSL_set_tlsext_host_name(m_ssl, address.c_str()) != 1)
        throwSSLError("SSL_set_tlsext_host_name failed");
    SSL_set_hostflags(m_ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (SSL_set1_host(m_ssl, address.c_str()) != 1)
        throwSSLError("SSL_set1_host failed");
}

bool CSSLSocket::connect(const CStringUtf8& address, int port)
{
    if (!m_context->isServer())
        setVerificationTarget(address);
    m_state = ssConnecting;
    SSL_set_connect_state(m_ssl);
    try
    {
        if (!m_plain->connect(address, port))
            return false;
    }
    catch (...)
    {
        m_state = ssDisconnected;
        throw;
    }
    return handshakeStep();
}

bool CSSLSocket::checkConnect()
{
    if (m_state != ssConnecting)
        return false;
    try
    {
        if (!m_plain->checkConnect())
            return false;
    }
    catch (...)
    {
        m_state = ssDisconnected;
        throw;
    }
    return handshakeStep();
}

bool CSSLSocket::handshakeStep()
{
    ERR_clear_error();
    const int result = SSL_connect(m_ssl);
    const int savedErrno = errno;
    if (result > 0)
    {
        m_state = ssConnected;
        refreshCompression();
        return true;
    }
    if (result == 0)
    {
        m_fatal = true;
        throw ENetException(CStringUtf8("CSSLSocket: SSL_connect() error"));
    }
    handleIOResult(result, savedErrno, "CSSLSocket: SSL_connect() failed", false);
    return false;
}

std::shared_ptr<ISocket> CSSLSocket::accept()
{
    std::shared_ptr<ISocket> plain = m_plain->accept();
    if (!plain)
        return {};
    std::shared_ptr<CSSLSocket> accepted = serverSide(m_context, plain);
    accepted->acceptStep();
    return accepted;
}

std::shared_ptr<CSSLSocket> CSSLSocket::serverSide(CSSLContext* context,
                                                   const std::shared_ptr<ISocket>& plain)
{
    auto accepted = std::make_shared<CSSLSocket>(context, plain);
    SSL_set_accept_state(accepted->m_ssl);
    accepted->setNonBlockMode(true);
    accepted->m_state = ssConnecting;
    return accepted;
}

bool CSSLSocket::checkAccept()
{
    if (m_state != ssConnecting)
        return false;
    return acceptStep();
}

bool CSSLSocket::acceptStep()
{
    if (!isDataToReadAvailable())
        return false;
    ERR_clear_error();
    const int result = SSL_accept(m_ssl);
    const int savedErrno = errno;
    if (result > 0)
    {
        m_state = ssConnected;
        refreshCompression();
        return true;
    }
    handleIOResult(result, savedErrno, "CSSLSocket: SSL_accept() failed", false);
    return false;
}

void CSSLSocket::handleIOResult(int result, int savedErrno, const char* operation, bool storeErrorCode)
{
    if (result > 0)
        return;
    if (result == 0)
    {
        if (isUnexpectedEof())
            m_closedWithoutNotify = true;
        m_state = ssClosing;
        refreshCompression();
        return;
    }
    const int code = SSL_get_error(m_ssl, result);
    if (storeErrorCode)
        m_lastErrorCode = code;
    switch (code)
    {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return;
    case SSL_ERROR_SYSCALL:
        if (savedErrno == EAGAIN || savedErrno == EWOULDBLOCK || savedErrno == EINPROGRESS ||
            savedErrno == EINTR)
            return;
        m_state = ssClosing;
        m_fatal = true;
        throwIOError(operation, result, code, savedErrno);
    case SSL_ERROR_SSL:
        // A peer that drops the connection after the handshake without a TLS
        // close alert is treated as a close: every frame carries its own
        // length, so a cut-off stream cannot pass for a complete message.
        if (isUnexpectedEof() && SSL_is_init_finished(m_ssl))
        {
            m_closedWithoutNotify = true;
            m_fatal = true;
            ERR_clear_error();
            m_state = ssClosing;
            refreshCompression();
            return;
        }
        m_state = ssClosing;
        m_fatal = true;
        throwIOError(operation, result, code, savedErrno);
    default:
        throwIOError(operation, result, code, savedErrno);
    }
}

void CSSLSocket::refreshCompression()
{
    const COMP_METHOD* method = SSL_get_current_compression(m_ssl);
    const char* name = method != nullptr ? SSL_COMP_get_name(method) : nullptr;
    m_compression = name != nullptr ? CStringUtf8(name) : CStringUtf8();
}

int64_t CSSLSocket::send(const void* bytes, size_t length)
{
    if (m_state != ssConnected)
        return 0;
    assert(bytes != nullptr);
    if (m_plain->getState() != ssConnected)
        throw ENetException(CStringUtf8("CSSLSocket: Only connected socket can send."));
    if (length == 0)
        return 0;
    ERR_clear_error();
    const int result = SSL_write(m_ssl, bytes, static_cast<int>(std::min<size_t>(length, INT_MAX)));
    const int savedErrno = errno;
    m_lastIOResult = result;
    m_lastErrorCode = 0;
    handleIOResult(result, savedErrno, "SSL_write()", true);
    reportPeerCertificate();
    return result > 0 ? result : 0;
}

int64_t CSSLSocket::recv(void* buffer, size_t size)
{
    if (m_state != ssConnected)
        return 0;
    assert(buffer != nullptr);
    if (m_plain->getState() != ssConnected)
        throw ENetException(CStringUtf8("CSSLSocket: Only connected socket can recv."));
    if (size == 0)
        return 0;
    ERR_clear_error();
    const int result = SSL_read(m_ssl, buffer, static_cast<int>(std::min<size_t>(size, INT_MAX)));
    const int savedErrno = errno;
    m_lastIOResult = result;
    m_lastErrorCode = 0;
    handleIOResult(result, savedErrno, "SSL_read()", true);
    reportPeerCertificate();
    return result > 0 ? result : 0;
}

void CSSLSocket::reportPeerCertificate()
{
    if (m_handshakeReported || !SSL_is_init_finished(m_ssl))
        return;
    m_handshakeReported = true;
    CPeerCertificateInfo info;
    X509* certificate = SSL_get1_peer_certificate(m_ssl);
    if (certificate != nullptr)
    {
        const long verifyResult = SSL_get_verify_result(m_ssl);
        CStringUtf8 commonName;
        char name[256] = {};
        const int length =
            X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_commonName, name, sizeof(name));
        if (length > 0 && static_cast<size_t>(length) == std::strlen(name))
        {
            try
            {
                commonName = CStringUtf8(name);
            }
            catch (const EException&)
            {
                commonName = CStringUtf8();
            }
        }
        info = CPeerCertificateInfo(true, verifyResult == X509_V_OK,
                                    verifyResult == X509_V_ERR_CERT_HAS_EXPIRED, commonName);
    }
    std::shared_ptr<ISSLCertificateListener> listener = m_context->certificateListener();
    try
    {
        if (listener)
            listener->onPeerCertificate(*this, info);
    }
    catch (...)
    {
        X509_free(certificate);
        throw;
    }
    X509_free(certificate);
}

void CSSLSocket::disconnect()
{
    try
    {
        if (m_state == ssCreated)
        {
            m_plain->disconnect();
        }
        else if (m_state == ssConnecting || m_state == ssConnected || m_state == ssClosing)
        {
            // After a fatal TLS or system error OpenSSL must not be asked to
            // send a close alert.
            if (m_shutdownSent || m_fatal || !SSL_is_init_finished(m_ssl))
            {
                m_plain->disconnect();
            }
            else
            {
                ERR_clear_error();
                const int result = SSL_shutdown(m_ssl);
                if (result == 1)
                {
                    if (auto* plain = dynamic_cast<CSimpleSocket*>(m_plain.get()))
                        plain->setState(ssClosing);
                }
                else if (result == 0)
                {
                    m_shutdownSent = true;
                    m_plain->disconnect();
                }
                else
                {
                    m_plain->disconnect();
                    throwSSLError("CSSLSocket: SSL_shutdown failed");
                }
            }
        }
    }
    catch (const ENetException&)
    {
    }
    ERR_clear_error();
    m_state = ssDisconnected;
}

} // namespace hol::base::net
