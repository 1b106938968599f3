#include "hol/Net/SSLSocket.h"
#include "hol/Net/SSLContext.h"
#include "hol/base/Exception.h"

#include "support/ChildProcess.h"
#include "support/PollUntil.h"
#include "support/TestPki.h"
#include "support/TlsTestServer.h"

#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using hol::base::net::CPeerCertificateInfo;
using hol::base::net::CSSLContext;
using hol::base::net::CSSLSocket;
using hol::base::net::ENetException;
using hol::base::net::ISocket;
using hol::base::net::ISSLCertificateListener;
using zavez::test::CChildProcess;
using zavez::test::CTlsServerOptions;
using zavez::test::CTlsTestServer;
using zavez::test::pollUntil;
using zavez::test::testPki;

namespace
{
using namespace std::chrono_literals;

CStringUtf8 text(const std::string& s)
{
    return CStringUtf8(s.c_str());
}

CTlsServerOptions serverWith(const zavez::test::CPemPair& identity)
{
    CTlsServerOptions options;
    options.certificatePem = identity.certificate;
    options.keyPem = identity.key;
    return options;
}

// Drives the connect until the handshake is done; returns the failure text,
// empty on success.
std::string connectTls(CSSLSocket& socket, const char* host, int port)
{
    try
    {
        if (socket.connect(host, port))
            return {};
        if (!pollUntil([&] { return socket.checkConnect(); }))
            return "time-out";
        return {};
    }
    catch (const ENetException& e)
    {
        return e.what();
    }
}

void sendAll(ISocket& socket, const std::string& bytes)
{
    size_t sent = 0;
    ASSERT_TRUE(pollUntil(
        [&]
        {
            sent += static_cast<size_t>(socket.send(bytes.data() + sent, bytes.size() - sent));
            return sent == bytes.size();
        }));
}

std::string receive(ISocket& socket, size_t count)
{
    std::string out;
    char buffer[4096];
    pollUntil(
        [&]
        {
            const int64_t n = socket.recv(buffer, std::min(sizeof(buffer), count - out.size()));
            out.append(buffer, static_cast<size_t>(n));
            return out.size() >= count || !socket.isConnected();
        });
    return out;
}

struct CRecordingListener : ISSLCertificateListener
{
    std::vector<CPeerCertificateInfo> reports;
    void onPeerCertificate(CSSLSocket&, const CPeerCertificateInfo& info) override
    {
        reports.push_back(info);
    }
};

std::unique_ptr<CSSLContext> clientContext(bool withCa = true)
{
    auto context = std::make_unique<CSSLContext>(false, "TLSv1");
    if (withCa)
    {
        EXPECT_EQ(context->loadCAFromMemory(text(testPki().ca.certificate)), 1);
    }
    return context;
}

std::string expectNetError(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const ENetException& e)
    {
        return e.what();
    }
    return "no exception";
}
} // namespace

TEST(SSLSocket, VerifiedHandshakeSendsSniAndExchangesData)
{
    CTlsTestServer server(serverWith(testPki().server),
                          [](SSL* ssl, int)
                          {
                              char request[5];
                              return CTlsTestServer::readExact(ssl, request, 5) &&
                                     std::string(request, 5) == "hello" &&
                                     CTlsTestServer::writeAll(ssl, "world", 5);
                          });
    auto context = clientContext();
    auto listener = std::make_shared<CRecordingListener>();
    context->setCertificateListener(listener);

    CSSLSocket socket(false, context.get());
    EXPECT_EQ(socket.getState(), hol::base::net::ssCreated);
    bool connected = socket.connect("localhost", server.port());
    if (!connected)
    {
        EXPECT_EQ(socket.getState(), hol::base::net::ssConnecting);
        EXPECT_EQ(socket.send("early", 5), 0); // nothing is written before the handshake
        ASSERT_TRUE(pollUntil([&] { return socket.checkConnect(); }));
    }
    EXPECT_EQ(socket.getState(), hol::base::net::ssConnected);
    EXPECT_FALSE(socket.checkConnect()); // true exactly once
    EXPECT_TRUE(socket.getCompression().isEmpty());
    EXPECT_TRUE(listener->reports.empty()); // reported on the first read or write

    sendAll(socket, "hello");
    EXPECT_EQ(receive(socket, 5), "world");
    ASSERT_EQ(listener->reports.size(), 1u);
    EXPECT_TRUE(listener->reports[0].present);
    EXPECT_TRUE(listener->reports[0].verified);
    EXPECT_FALSE(listener->reports[0].expired);
    EXPECT_STREQ(listener->reports[0].commonName.c_str(), "localhost");

    // The server closes with a TLS close: reading answers 0 and the state is closing.
    char buffer[16];
    ASSERT_TRUE(pollUntil([&] { return socket.recv(buffer, sizeof(buffer)) == 0 && socket.isClosing(); }));
    EXPECT_FALSE(socket.closedWithoutNotify());
    socket.disconnect();
    EXPECT_EQ(socket.getState(), hol::base::net::ssDisconnected);

    ASSERT_TRUE(server.waitForConnections(1, 10s));
    const auto seen = server.connection(0);
    EXPECT_EQ(seen.serverName, "localhost");
    EXPECT_EQ(seen.protocol, "TLSv1.3");
    EXPECT_EQ(listener->reports.size(), 1u);
}

TEST(SSLSocket, NumericAddressIsCheckedAgainstIpEntriesWithoutSni)
{
    CTlsTestServer server(serverWith(testPki().server),
                          [](SSL* ssl, int) { return CTlsTestServer::writeAll(ssl, "ok", 2); });
    auto context = clientContext();
    CSSLSocket socket(false, context.get());
    ASSERT_EQ(connectTls(socket, "127.0.0.1", server.port()), "");
    EXPECT_EQ(receive(socket, 2), "ok");
    ASSERT_TRUE(server.waitForConnections(1, 10s));
    EXPECT_EQ(server.connection(0).serverName, "");
}

TEST(SSLSocket, HandshakeFailsForUntrustedOrMismatchedServers)
{
    struct Case
    {
        const char* name;
        const zavez::test::CPemPair* identity;
        bool loadCa;
        const char* host;
        int maxVersion;
        const char* protocol;
        const char* reason;
    };
    const auto& pki = testPki();
    const Case cases[] = {
        {"no CA given: system trust store only", &pki.server, false, "localhost", 0, "TLSv1",
         "certificate verify failed"},
        {"certificate of another CA", &pki.otherServer, true, "localhost", 0, "TLSv1",
         "certificate verify failed"},
        {"wrong host name", &pki.wrongNameServer, true, "localhost", 0, "TLSv1", "certificate verify failed"},
        {"wrong numeric address", &pki.wrongNameServer, true, "127.0.0.1", 0, "TLSv1",
         "certificate verify failed"},
        {"expired certificate", &pki.expiredServer, true, "localhost", 0, "TLSv1",
         "certificate verify failed"},
        {"TLS 1.1 only server", &pki.server, true, "localhost", TLS1_1_VERSION, "TLSv1", "protocol version"},
        {"TLS 1.1 only server, TLSv1_2 asked", &pki.server, true, "localhost", TLS1_1_VERSION, "TLSv1_2",
         "protocol version"},
    };
    for (const Case& c : cases)
    {
        CTlsServerOptions options = serverWith(*c.identity);
        if (c.maxVersion != 0)
        {
            options.lowSecurity = true;
            options.minVersion = TLS1_VERSION;
            options.maxVersion = c.maxVersion;
        }
        CTlsTestServer server(options, nullptr);
        CSSLContext context(false, c.protocol);
        if (c.loadCa)
            context.loadCAFromMemory(text(pki.ca.certificate));
        CSSLSocket socket(false, &context);
        const std::string error = connectTls(socket, c.host, server.port());
        EXPECT_EQ(error.rfind("CSSLSocket: SSL_connect() failed failed. SSL IOReturnCode(-1) "
                              "ResultCode(SSL_ERROR_SSL)\n",
                              0),
                  0u)
            << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(socket.getState(), hol::base::net::ssClosing) << c.name;
        socket.disconnect();
        EXPECT_EQ(socket.getState(), hol::base::net::ssDisconnected) << c.name;
        ASSERT_TRUE(server.waitForConnections(1, 10s)) << c.name;
        EXPECT_FALSE(server.connection(0).handshakeOk) << c.name;
    }
}

TEST(SSLSocket, ClientCertificateFromTextOrFileOrNone)
{
    const auto& pki = testPki();
    for (int variant = 0; variant < 3; ++variant)
    {
        CTlsServerOptions options = serverWith(pki.server);
        options.clientCaPem = pki.ca.certificate;
        CTlsTestServer server(options, [](SSL* ssl, int) { return CTlsTestServer::writeAll(ssl, "!", 1); });
        auto context = clientContext();
        if (variant == 0)
            context->setCertificateAndKey(text(pki.client.combined));
        else if (variant == 1)
            context->setCertificateAndKeyFromFile(text(pki.client.combinedFile));
        CSSLSocket socket(false, context.get());
        ASSERT_EQ(connectTls(socket, "localhost", server.port()), "") << variant;
        EXPECT_EQ(receive(socket, 1), "!");
        ASSERT_TRUE(server.waitForConnections(1, 10s));
        EXPECT_EQ(server.connection(0).peerCommonName, variant == 2 ? "" : "zavez-test-client") << variant;
    }
}

TEST(SSLSocket, ContextRefusesBadPemWithItsTexts)
{
    const auto& pki = testPki();
    CSSLContext context(false, "TLSv1");
    struct Case
    {
        const char* name;
        std::function<void()> action;
        const char* prefix;
    };
    const Case cases[] = {
        {"empty CA text", [&] { context.loadCAFromMemory(""); },
         "SSL ERRORS in operation: CSSLBIOMem: write() failed\n"},
        {"empty certificate text", [&] { context.setCertificateAndKey(""); },
         "SSL ERRORS in operation: CSSLBIOMem: write() failed\n"},
        {"no certificate", [&] { context.setCertificateAndKey("garbage"); },
         "SSL ERRORS in operation: CSSLContext: x509 is not valid\n"},
        {"certificate without key", [&] { context.setCertificateAndKey(text(pki.client.certificate)); },
         "SSL ERRORS in operation: CSSLContext: evpKey is not valid\n"},
        {"key of another certificate",
         [&] { context.setCertificateAndKey(text(pki.client.certificate + pki.server.key)); },
         "SSL ERRORS in operation: CSSLContext: SSL_CTX_"},
        {"client side cannot ask for certificates", [&] { context.allowClientCertificateRequest(); },
         "CSSLSocket: allowClientCertificateRequest will have no effect for client side"},
    };
    for (const Case& c : cases)
    {
        const std::string error = expectNetError(c.action);
        EXPECT_EQ(error.rfind(c.prefix, 0), 0u) << c.name << ": " << error;
    }
    EXPECT_EQ(context.loadCAFromMemory(text(pki.caBundleWithCrl)), 3);
}

TEST(SSLSocket, PeerDroppingWithoutTlsCloseIsSeenAsClose)
{
    CTlsTestServer server(serverWith(testPki().server),
                          [](SSL* ssl, int)
                          {
                              CTlsTestServer::writeAll(ssl, "bye", 3);
                              return false; // TCP close without a TLS close alert
                          });
    auto context = clientContext();
    CSSLSocket socket(false, context.get());
    ASSERT_EQ(connectTls(socket, "localhost", server.port()), "");
    EXPECT_EQ(receive(socket, 3), "bye");
    char buffer[8];
    ASSERT_TRUE(pollUntil([&] { return socket.recv(buffer, sizeof(buffer)) == 0 && socket.isClosing(); }));
    EXPECT_TRUE(socket.closedWithoutNotify());
    socket.disconnect();
    EXPECT_TRUE(socket.isDisconnected());
}

TEST(SSLSocket, WriteToClosedPeerThrowsInsteadOfRaisingSignal)
{
    CTlsTestServer server(serverWith(testPki().server), [](SSL*, int) { return false; });
    auto context = clientContext();
    CSSLSocket socket(false, context.get());
    ASSERT_EQ(connectTls(socket, "localhost", server.port()), "");
    ASSERT_TRUE(server.waitForConnections(1, 10s));
    const std::string chunk(65536, 'x');
    std::string error;
    pollUntil(
        [&]
        {
            error = expectNetError([&] { socket.send(chunk.data(), chunk.size()); });
            return error != "no exception";
        },
        5s);
    EXPECT_EQ(
        error.rfind("SSL_write() failed. SSL IOReturnCode(-1) ResultCode(SSL_ERROR_SYSCALL) [errorCode=", 0),
        0u)
        << error;
    EXPECT_EQ(socket.getState(), hol::base::net::ssClosing);
    EXPECT_EQ(socket.getLastErrorCode(), SSL_ERROR_SYSCALL);
    EXPECT_EQ(socket.send("x", 1), 0); // closing: nothing more is sent
}

TEST(SSLSocket, TalksToOpensslServer)
{
    const auto& pki = testPki();
    CChildProcess server({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert",
                          pki.server.certificateFile, "-key", pki.server.keyFile, "-rev", "-naccept", "1"});
    const std::string accept = server.waitForLine("ACCEPT", 10s);
    ASSERT_FALSE(accept.empty()) << server.output();
    const int port = std::stoi(accept.substr(accept.rfind(':') + 1));
    auto context = clientContext();
    CSSLSocket socket(false, context.get());
    ASSERT_EQ(connectTls(socket, "localhost", port), "") << server.output();
    sendAll(socket, "hello\n");
    EXPECT_EQ(receive(socket, 6), "olleh\n");
}

TEST(SSLSocket, RefusesOpensslServerOfferingOnlyTls11)
{
    const auto& pki = testPki();
    CChildProcess server({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert",
                          pki.server.certificateFile, "-key", pki.server.keyFile, "-tls1_1", "-cipher",
                          "DEFAULT@SECLEVEL=0", "-naccept", "1"});
    const std::string accept = server.waitForLine("ACCEPT", 10s);
    ASSERT_FALSE(accept.empty()) << server.output();
    const int port = std::stoi(accept.substr(accept.rfind(':') + 1));
    auto context = clientContext();
    CSSLSocket socket(false, context.get());
    const std::string error = connectTls(socket, "localhost", port);
    EXPECT_NE(error.find("ResultCode(SSL_ERROR_SSL)"), std::string::npos) << error;
    EXPECT_NE(socket.getState(), hol::base::net::ssConnected);
}

TEST(SSLSocket, ServerModeAnswersOpensslClientAndSeesItsCertificate)
{
    const auto& pki = testPki();
    CSSLContext serverContext(true, "TLSv1");
    serverContext.setCertificateAndKey(text(pki.server.combined));
    // Loading CA certificates into a server context asks clients for theirs.
    EXPECT_EQ(serverContext.loadCAFromMemory(text(pki.ca.certificate)), 1);
    auto listener = std::make_shared<CRecordingListener>();
    serverContext.setCertificateListener(listener);

    CSSLSocket listening(false, &serverContext);
    listening.bind("127.0.0.1", 0);
    listening.listen();
    CChildProcess client({"openssl", "s_client", "-connect",
                          "127.0.0.1:" + std::to_string(listening.getLocalPort()), "-servername", "localhost",
                          "-CAfile", pki.ca.certificateFile, "-verify_return_error", "-cert",
                          pki.client.certificateFile, "-key", pki.client.keyFile, "-quiet"});
    std::shared_ptr<ISocket> accepted;
    ASSERT_TRUE(pollUntil([&] { return (accepted = listening.accept()) != nullptr; })) << client.output();
    ASSERT_TRUE(pollUntil([&] { return accepted->isConnected() || accepted->checkAccept(); }))
        << client.output();
    client.write("ping\n");
    EXPECT_EQ(receive(*accepted, 5), "ping\n");
    sendAll(*accepted, "pong\n");
    EXPECT_TRUE(client.waitForText("pong", 10s)) << client.output();
    ASSERT_EQ(listener->reports.size(), 1u);
    EXPECT_TRUE(listener->reports[0].present);
    EXPECT_TRUE(listener->reports[0].verified);
    EXPECT_STREQ(listener->reports[0].commonName.c_str(), "zavez-test-client");
    accepted->disconnect();
    EXPECT_TRUE(accepted->isDisconnected());
}
