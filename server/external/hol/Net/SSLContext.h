#pragma once

#include "hol/base/NoCopy.h"
#include "hol/base/StringUtf8.h"

#include <memory>
#include <mutex>

// OpenSSL stays out of this widely included header.
struct ssl_ctx_st;
struct bio_st;

namespace hol::base::net
{

class CSSLSocket;

// What the handshake learnt of the peer's certificate.
struct CPeerCertificateInfo
{
    CPeerCertificateInfo() = default;
    CPeerCertificateInfo(bool present_, bool verified_, bool expired_, const CStringUtf8& commonName_)
        : present(present_), verified(verified_), expired(expired_), commonName(commonName_)
    {
    }

    bool present = false;
    bool verified = false;
    bool expired = false;
    CStringUtf8 commonName;
};

class ISSLCertificateListener
{
public:
    virtual ~ISSLCertificateListener() = default;
    virtual void onPeerCertificate(CSSLSocket& socket, const CPeerCertificateInfo& info) = 0;
};

// A memory stream through which PEM text held in memory reaches OpenSSL.
class CSSLBIOMem : private NoCopy
{
public:
    CSSLBIOMem();
    ~CSSLBIOMem();
    void write(const CStringUtf8& text);
    bio_st* get() const { return m_bio; }

private:
    bio_st* m_bio = nullptr;
};

// One OpenSSL context, client or server side. Whatever protocol text the
// caller passes, TLS 1.2 is the lowest version offered or accepted, and the
// library's default security level applies. A client context always verifies
// the server's certificate and host name.
class CSSLContext : private NoCopy
{
public:
    CSSLContext(bool server, const CStringUtf8& protocol);
    ~CSSLContext();

    void setCertificateAndKey(const CStringUtf8& pem);
    void setCertificateAndKeyFromFile(const CStringUtf8& path);
    int loadCAFromMemory(const CStringUtf8& pem);
    int loadVerifyLocations(const CStringUtf8& path);
    void allowClientCertificateRequest();
    void setCertificateListener(const std::shared_ptr<ISSLCertificateListener>& listener);
    void clearCertificateListener();
    std::shared_ptr<ISSLCertificateListener> certificateListener() const { return m_listener; }

    bool isServer() const { return m_server; }
    ssl_ctx_st* native() const { return m_context; }

    // Called before each client connection: a context that was given no CA
    // certificates verifies against the system's trust store rather than
    // accepting nothing (or anything).
    void prepareClientVerification();

private:
    ssl_ctx_st* m_context = nullptr;
    bool m_server = false;
    std::shared_ptr<ISSLCertificateListener> m_listener;
    std::mutex m_verifyMutex;
    bool m_caLoaded = false;
    bool m_defaultPathsLoaded = false;
};

// Texts of OpenSSL failures, shared by the context and the socket.
CStringUtf8 sslErrorText(const char* operation);
[[noreturn]] void throwSSLError(const char* operation);

} // namespace hol::base::net
