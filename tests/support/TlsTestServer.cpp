#include "support/TlsTestServer.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zavez::test
{

namespace
{
std::string errorQueueText()
{
    std::string text;
    unsigned long error = 0;
    while ((error = ERR_get_error()) != 0)
    {
        char buffer[256];
        ERR_error_string_n(error, buffer, sizeof(buffer));
        text += buffer;
        text += "\n";
    }
    return text;
}

X509* readCertificate(const std::string& pem)
{
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return cert;
}
} // namespace

CTlsTestServer::CTlsTestServer(const CTlsServerOptions& options, Handler handler)
    : m_handler(std::move(handler))
{
    signal(SIGPIPE, SIG_IGN);
    m_context = SSL_CTX_new(TLS_server_method());
    if (options.lowSecurity)
        SSL_CTX_set_security_level(m_context, 0);
    if (options.minVersion != 0)
        SSL_CTX_set_min_proto_version(m_context, options.minVersion);
    if (options.maxVersion != 0)
        SSL_CTX_set_max_proto_version(m_context, options.maxVersion);
    X509* cert = readCertificate(options.certificatePem);
    BIO* keyBio = BIO_new_mem_buf(options.keyPem.data(), static_cast<int>(options.keyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    const bool ok = cert != nullptr && key != nullptr && SSL_CTX_use_certificate(m_context, cert) == 1 &&
                    SSL_CTX_use_PrivateKey(m_context, key) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!ok)
        throw std::runtime_error("test TLS server: bad certificate or key");
    if (!options.clientCaPem.empty())
    {
        X509* ca = readCertificate(options.clientCaPem);
        X509_STORE_add_cert(SSL_CTX_get_cert_store(m_context), ca);
        X509_free(ca);
        SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
    }

    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("test TLS server: cannot listen");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

CTlsTestServer::~CTlsTestServer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listener);
    SSL_CTX_free(m_context);
}

void CTlsTestServer::run()
{
    while (!m_stop)
    {
        pollfd entry{m_listener, POLLIN, 0};
        if (::poll(&entry, 1, 50) <= 0)
            continue;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0)
            continue;
        serve(fd);
    }
}

void CTlsTestServer::serve(int fd)
{
    timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    CTlsServerConnection record;
    SSL* ssl = SSL_new(m_context);
    SSL_set_fd(ssl, fd);
    ERR_clear_error();
    if (SSL_accept(ssl) == 1)
    {
        record.handshakeOk = true;
        const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name);
        record.serverName = name != nullptr ? name : "";
        record.protocol = SSL_get_version(ssl);
        if (X509* peer = SSL_get1_peer_certificate(ssl))
        {
            char cn[256] = {};
            X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, cn, sizeof(cn));
            record.peerCommonName = cn;
            X509_free(peer);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connections.push_back(record);
        }
        const bool closeNotify = m_handler ? m_handler(ssl, fd) : true;
        if (closeNotify)
            SSL_shutdown(ssl);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connections.back().error += errorQueueText();
        }
    }
    else
    {
        record.error = errorQueueText();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_connections.push_back(record);
    }
    SSL_free(ssl);
    ::close(fd);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished++;
    }
    m_changed.notify_all();
}

bool CTlsTestServer::waitForConnections(int n, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_finished >= n; });
}

CTlsServerConnection CTlsTestServer::connection(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || static_cast<size_t>(index) >= m_connections.size())
        return {};
    return m_connections[static_cast<size_t>(index)];
}

bool CTlsTestServer::readExact(ssl_st* ssl, void* buffer, size_t size)
{
    auto* out = static_cast<unsigned char*>(buffer);
    while (size > 0)
    {
        const int n = SSL_read(ssl, out, static_cast<int>(std::min<size_t>(size, 1 << 30)));
        if (n <= 0)
            return false;
        out += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool CTlsTestServer::writeAll(ssl_st* ssl, const void* bytes, size_t size)
{
    const auto* in = static_cast<const unsigned char*>(bytes);
    while (size > 0)
    {
        const int n = SSL_write(ssl, in, static_cast<int>(std::min<size_t>(size, 1 << 30)));
        if (n <= 0)
            return false;
        in += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace zavez::test
