#include "support/TestPki.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace zavez::test
{

namespace
{
std::string bioText(BIO* bio)
{
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(length));
}

std::string keyPem(EVP_PKEY* key)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    return bioText(bio.get());
}

std::string certPem(X509* cert)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(bio.get(), cert);
    return bioText(bio.get());
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr)
        throw std::runtime_error("test PKI: extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

struct CIssued
{
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

CIssued issue(const char* commonName, X509* issuerCert, EVP_PKEY* issuerKey, bool isCa, const char* altNames,
              long notBeforeSeconds, long notAfterSeconds, long serial)
{
    CIssued out;
    out.key = EVP_EC_gen("P-256");
    out.cert = X509_new();
    X509_set_version(out.cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(out.cert), serial);
    X509_gmtime_adj(X509_getm_notBefore(out.cert), notBeforeSeconds);
    X509_gmtime_adj(X509_getm_notAfter(out.cert), notAfterSeconds);
    X509_set_pubkey(out.cert, out.key);
    X509_NAME* name = X509_get_subject_name(out.cert);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zavez Test"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509* issuer = issuerCert != nullptr ? issuerCert : out.cert;
    EVP_PKEY* signer = issuerKey != nullptr ? issuerKey : out.key;
    X509_set_issuer_name(out.cert, X509_get_subject_name(issuer));
    if (isCa)
    {
        addExtension(out.cert, issuer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(out.cert, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    else
    {
        addExtension(out.cert, issuer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(out.cert, issuer, NID_ext_key_usage, "serverAuth,clientAuth");
    }
    addExtension(out.cert, issuer, NID_subject_key_identifier, "hash");
    if (altNames != nullptr)
        addExtension(out.cert, issuer, NID_subject_alt_name, altNames);
    if (X509_sign(out.cert, signer, EVP_sha256()) == 0)
        throw std::runtime_error("test PKI: sign");
    return out;
}

std::string crlPem(X509* caCert, EVP_PKEY* caKey)
{
    X509_CRL* crl = X509_CRL_new();
    X509_CRL_set_version(crl, 1);
    X509_CRL_set_issuer_name(crl, X509_get_subject_name(caCert));
    ASN1_TIME* now = X509_gmtime_adj(nullptr, 0);
    ASN1_TIME* next = X509_gmtime_adj(nullptr, 86400);
    X509_CRL_set1_lastUpdate(crl, now);
    X509_CRL_set1_nextUpdate(crl, next);
    ASN1_TIME_free(now);
    ASN1_TIME_free(next);
    X509_CRL_sign(crl, caKey, EVP_sha256());
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509_CRL(bio.get(), crl);
    X509_CRL_free(crl);
    return bioText(bio.get());
}

void writeFile(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("test PKI: cannot write " + path);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

CPemPair store(const std::string& folder, const char* name, const CIssued& issued)
{
    CPemPair pair;
    pair.certificate = certPem(issued.cert);
    pair.key = keyPem(issued.key);
    pair.combined = pair.certificate + pair.key;
    pair.certificateFile = folder + "/" + name + ".crt";
    pair.keyFile = folder + "/" + name + ".key";
    pair.combinedFile = folder + "/" + name + ".pem";
    writeFile(pair.certificateFile, pair.certificate);
    writeFile(pair.keyFile, pair.key);
    writeFile(pair.combinedFile, pair.combined);
    return pair;
}

void release(CIssued& issued)
{
    X509_free(issued.cert);
    EVP_PKEY_free(issued.key);
}

struct CPkiHolder
{
    CTestPki pki;
    std::vector<std::string> files;

    CPkiHolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zavez-pki-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr)
            throw std::runtime_error("test PKI: mkdtemp");
        pki.folder = buffer.data();

        const long day = 86400;
        CIssued ca = issue("Zavez Test CA", nullptr, nullptr, true, nullptr, -day, 30 * day, 1);
        CIssued server = issue("localhost", ca.cert, ca.key, false, "DNS:localhost,IP:127.0.0.1,IP:::1", -day,
                               30 * day, 2);
        CIssued client = issue("zavez-test-client", ca.cert, ca.key, false, nullptr, -day, 30 * day, 3);
        CIssued expired =
            issue("localhost", ca.cert, ca.key, false, "DNS:localhost,IP:127.0.0.1", -10 * day, -day, 4);
        CIssued wrongName =
            issue("wrong.example", ca.cert, ca.key, false, "DNS:wrong.example", -day, 30 * day, 7);
        CIssued otherCa = issue("Other Test CA", nullptr, nullptr, true, nullptr, -day, 30 * day, 5);
        CIssued otherServer = issue("localhost", otherCa.cert, otherCa.key, false,
                                    "DNS:localhost,IP:127.0.0.1", -day, 30 * day, 6);

        pki.ca = store(pki.folder, "ca", ca);
        pki.server = store(pki.folder, "server", server);
        pki.client = store(pki.folder, "client", client);
        pki.expiredServer = store(pki.folder, "expired", expired);
        pki.wrongNameServer = store(pki.folder, "wrong-name", wrongName);
        pki.otherCa = store(pki.folder, "other-ca", otherCa);
        pki.otherServer = store(pki.folder, "other-server", otherServer);
        pki.caBundleWithCrl = pki.ca.certificate + pki.otherCa.certificate + crlPem(ca.cert, ca.key);

        for (CIssued* issued : {&ca, &server, &client, &expired, &wrongName, &otherCa, &otherServer})
            release(*issued);
        for (const CPemPair* pair : {&pki.ca, &pki.server, &pki.client, &pki.expiredServer,
                                     &pki.wrongNameServer, &pki.otherCa, &pki.otherServer})
            files.insert(files.end(), {pair->certificateFile, pair->keyFile, pair->combinedFile});
    }

    ~CPkiHolder()
    {
        for (const std::string& file : files)
            ::unlink(file.c_str());
        ::rmdir(pki.folder.c_str());
    }
};
} // namespace

const CTestPki& testPki()
{
    static CPkiHolder holder;
    return holder.pki;
}

} // namespace zavez::test
