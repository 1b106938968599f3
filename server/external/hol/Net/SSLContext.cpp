#include "hol/Net/SSLContext.h"

#include "hol/base/Exception.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace hol::base::net
{

namespace
{
struct X509Free
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct InfoStackFree
{
    void operator()(STACK_OF(X509_INFO) * items) const { sk_X509_INFO_pop_free(items, X509_INFO_free); }
};
using CX509Holder = std::unique_ptr<X509, X509Free>;
using CKeyHolder = std::unique_ptr<EVP_PKEY, KeyFree>;
} // namespace

CStringUtf8 sslErrorText(const char* operation)
{
    CStringUtf8 text("SSL ERRORS in operation: ");
    text.append(operation);
    text.append("\n");
    const char* file = nullptr;
    int line = 0;
    unsigned long error = 0;
    while ((error = ERR_get_error_all(&file, &line, nullptr, nullptr, nullptr)) != 0)
    {
        char buffer[256];
        ERR_error_string_n(error, buffer, sizeof(buffer));
        text.append(" ");
        text.append(buffer);
        text.append(" file='");
        text.append(file != nullptr ? file : "");
        text.append("' line=");
        text += CStringUtf8::fromInt32(line, 10);
        text.append("\n");
    }
    return text;
}

void throwSSLError(const char* operation)
{
    throw ENetException(sslErrorText(operation));
}

CSSLBIOMem::CSSLBIOMem()
{
    m_bio = BIO_new(BIO_s_mem());
    if (m_bio == nullptr)
        throwSSLError("CSSLBIOMem: CSSLBIOMem() failed");
}

CSSLBIOMem::~CSSLBIOMem()
{
    BIO_free(m_bio);
}

void CSSLBIOMem::write(const CStringUtf8& text)
{
    if (BIO_write(m_bio, text.c_str(), static_cast<int>(text.byteSize())) < 1)
        throwSSLError("CSSLBIOMem: write() failed");
}

CSSLContext::CSSLContext(bool server, const CStringUtf8& protocol) : m_server(server)
{
    const SSL_METHOD* method = server ? TLS_server_method() : TLS_client_method();
    ERR_clear_error();
    m_context = SSL_CTX_new(method);
    if (m_context == nullptr)
        throwSSLError("CSSLContext: SSL_CTX_new() failed");
    // Nothing older than TLS 1.2, whatever the caller asked for: "TLSv1"
    // would otherwise let a downgrade reach TLS 1.0.
    (void)protocol;
    SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION);
    SSL_CTX_set_session_cache_mode(m_context, SSL_SESS_CACHE_OFF);
    // Partial writes let a non-blocking sender consume what one call took;
    // a moving buffer lets the caller retry from a buffer that was compacted.
    SSL_CTX_set_mode(m_context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_CTX_set_verify(m_context, server ? SSL_VERIFY_NONE : SSL_VERIFY_PEER, nullptr);
}

CSSLContext::~CSSLContext()
{
    SSL_CTX_free(m_context);
    m_listener.reset();
}

void CSSLContext::setCertificateAndKey(const CStringUtf8& pem)
{
    ERR_clear_error();
    CSSLBIOMem bio;
    bio.write(pem);
    CX509Holder certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!certificate)
        throwSSLError("CSSLContext: x509 is not valid");
    if (SSL_CTX_use_certificate(m_context, certificate.get()) != 1)
        throwSSLError("CSSLContext: setCertificate() failed");
    ERR_clear_error();
    CKeyHolder key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        throwSSLError("CSSLContext: evpKey is not valid");
    if (SSL_CTX_use_PrivateKey(m_context, key.get()) != 1)
        throwSSLError("CSSLContext: SSL_CTX_use_PrivateKey() failed");
    if (SSL_CTX_check_private_key(m_context) != 1)
        throwSSLError("CSSLContext: SSL_CTX_check_private_key() failed");
}

void CSSLContext::setCertificateAndKeyFromFile(const CStringUtf8& path)
{
    ERR_clear_error();
    if (SSL_CTX_use_certificate_file(m_context, path.c_str(), SSL_FILETYPE_PEM) != 1)
        throwSSLError("CSSLContext: setCertificate() failed");
    if (SSL_CTX_use_PrivateKey_file(m_context, path.c_str(), SSL_FILETYPE_PEM) != 1)
        throwSSLError("CSSLContext: SSL_CTX_use_PrivateKey() failed");
    if (SSL_CTX_check_private_key(m_context) != 1)
        throwSSLError("CSSLContext: SSL_CTX_check_private_key() failed");
}

int CSSLContext::loadCAFromMemory(const CStringUtf8& pem)
{
    ERR_clear_error();
    CSSLBIOMem bio;
    bio.write(pem);
    std::unique_ptr<STACK_OF(X509_INFO), InfoStackFree> items(
        PEM_X509_INFO_read_bio(bio.get(), nullptr, nullptr, nullptr));
    if (!items)
        throwSSLError("CSSLContext: PEM_X509_INFO_read_bio() failed");
    X509_STORE* store = SSL_CTX_get_cert_store(m_context);
    if (store == nullptr)
        throwSSLError("SSL_CTX_get_cert_store failed");
    int count = 0;
    for (int i = 0; i < sk_X509_INFO_num(items.get()); ++i)
    {
        X509_INFO* item = sk_X509_INFO_value(items.get(), i);
        if (item->x509 != nullptr)
        {
            X509_STORE_add_cert(store, item->x509);
            ++count;
        }
        if (item->crl != nullptr)
        {
            X509_STORE_add_crl(store, item->crl);
            ++count;
        }
    }
    // A duplicate certificate leaves an error in the queue; it changes nothing.
    ERR_clear_error();
    if (count > 0)
    {
        std::lock_guard<std::mutex> lock(m_verifyMutex);
        m_caLoaded = true;
    }
    if (count > 0 && m_server)
        allowClientCertificateRequest();
    return count;
}

int CSSLContext::loadVerifyLocations(const CStringUtf8& path)
{
    const int result = SSL_CTX_load_verify_locations(m_context, path.c_str(), nullptr);
    if (result == 1)
    {
        std::lock_guard<std::mutex> lock(m_verifyMutex);
        m_caLoaded = true;
    }
    return result;
}

void CSSLContext::allowClientCertificateRequest()
{
    if (!m_server)
        throw ENetException(
            CStringUtf8("CSSLSocket: allowClientCertificateRequest will have no effect for client side"));
    SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER | SSL_VERIFY_CLIENT_ONCE, nullptr);
    SSL_CTX_set_verify_depth(m_context, 4);
}

void CSSLContext::setCertificateListener(const std::shared_ptr<ISSLCertificateListener>& listener)
{
    m_listener = listener;
}

void CSSLContext::clearCertificateListener()
{
    m_listener.reset();
}

void CSSLContext::prepareClientVerification()
{
    std::lock_guard<std::mutex> lock(m_verifyMutex);
    if (m_caLoaded || m_defaultPathsLoaded)
        return;
    m_defaultPathsLoaded = true;
    SSL_CTX_set_default_verify_paths(m_context);
    ERR_clear_error();
}

} // namespace hol::base::net
