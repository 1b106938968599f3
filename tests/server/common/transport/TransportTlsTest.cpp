#include "TransportMessages.h"

#include "hol/Net/SSLContext.h"
#include "hol/Net/SSLSocket.h"
#include "serializer/Message.h"
#include "transport/MessageQueue.h"
#include "transport/RawDistiler.h"
#include "transport/TransportLoop.h"

#include "support/PollUntil.h"
#include "support/TestPki.h"
#include "support/TlsTestServer.h"

#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <memory>
#include <string>
#include <thread>

using hol::base::CStringUtf8;
using hol::base::net::CSSLContext;
using hol::base::net::CSSLSocket;
using Zavez::CMessage;
using Zavez::CMessageQueue;
using Zavez::CRawDistiler;
using zavez::test::CTlsServerOptions;
using zavez::test::CTlsTestServer;
using zavez::test::pollUntil;
using zavez::test::testPki;
using namespace Zavez::test;
using namespace std::chrono_literals;

namespace
{
using MessagePtr = std::unique_ptr<CMessage>;

CTlsServerOptions serverOptions()
{
    CTlsServerOptions options;
    options.certificatePem = testPki().server.certificate;
    options.keyPem = testPki().server.key;
    return options;
}

// The client side of one connection, driven like the data model's loop.
struct CClient
{
    CSSLContext context{false, "TLSv1"};
    std::unique_ptr<CSSLSocket> socket;
    CRawDistiler distiler{transportRegistry()};
    CMessageQueue toSend;
    CMessageQueue received;

    explicit CClient(int port)
    {
        context.loadCAFromMemory(CStringUtf8(testPki().ca.certificate.c_str()));
        socket = std::make_unique<CSSLSocket>(false, &context);
        distiler.setProtocolVersion(235);
        if (!socket->connect("localhost", port))
        {
            EXPECT_TRUE(pollUntil([&] { return socket->checkConnect(); }));
        }
    }

    void tick()
    {
        Zavez::sendMessages(distiler, *socket, toSend);
        Zavez::receiveMessages(distiler, *socket, received);
    }
};

// Echoes every frame back, reading its length first.
bool echoFrames(SSL* ssl, int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        unsigned char prefix[4];
        if (!CTlsTestServer::readExact(ssl, prefix, 4))
            return false;
        const uint32_t length =
            prefix[0] | (prefix[1] << 8) | (prefix[2] << 16) | (uint32_t(prefix[3]) << 24);
        std::string body(length, '\0');
        if (!CTlsTestServer::readExact(ssl, body.data(), length) ||
            !CTlsTestServer::writeAll(ssl, prefix, 4) || !CTlsTestServer::writeAll(ssl, body.data(), length))
            return false;
    }
    return true;
}
} // namespace

TEST(TransportOverTls, OneMebibyteFramesMakeTheRoundTrip)
{
    constexpr int frames = 3;
    CTlsTestServer server(serverOptions(), [](SSL* ssl, int) { return echoFrames(ssl, frames); });
    CClient client(server.port());
    std::vector<std::string> sent;
    for (int i = 0; i < frames; ++i)
    {
        std::string data(1 << 20, static_cast<char>('a' + i));
        data[12345] = 'z';
        sent.push_back(data);
        client.toSend.push(makeBlob(transportRegistry(), data));
    }
    ASSERT_TRUE(pollUntil(
        [&]
        {
            client.tick();
            return client.received.size() == frames;
        },
        30s));
    for (int i = 0; i < frames; ++i)
    {
        MessagePtr message(client.received.pop());
        EXPECT_TRUE(blobData(*message) == sent[static_cast<size_t>(i)]) << i;
    }
}

TEST(TransportOverTls, FrameSentOneBytePerRecordIsDecodedOnce)
{
    const std::string frame = frameOf(encode(*MessagePtr(makeResult(transportRegistry(), 99)), 235));
    CTlsTestServer server(serverOptions(),
                          [&](SSL* ssl, int)
                          {
                              for (char byte : frame)
                              {
                                  if (!CTlsTestServer::writeAll(ssl, &byte, 1))
                                      return false;
                                  std::this_thread::sleep_for(1ms);
                              }
                              return true;
                          });
    CClient client(server.port());
    ASSERT_TRUE(pollUntil(
        [&]
        {
            client.tick();
            return !client.received.isEmpty();
        }));
    MessagePtr message(client.received.pop());
    EXPECT_EQ(resultSource(*message), 99u);
    ASSERT_TRUE(server.waitForConnections(1, 10s));
    EXPECT_TRUE(pollUntil(
        [&]
        {
            client.tick();
            return client.socket->isClosing();
        }));
    EXPECT_TRUE(client.received.isEmpty());
}

TEST(TransportOverTls, PeerClosingMidFrameDeliversNothing)
{
    for (bool closeNotify : {true, false})
    {
        const std::string frame =
            frameOf(encode(*MessagePtr(makeBlob(transportRegistry(), std::string(20000, 'x'))), 235));
        CTlsTestServer server(serverOptions(),
                              [&](SSL* ssl, int)
                              {
                                  CTlsTestServer::writeAll(ssl, frame.data(), frame.size() / 2);
                                  return closeNotify;
                              });
        CClient client(server.port());
        ASSERT_TRUE(pollUntil(
            [&]
            {
                client.tick();
                return client.socket->isClosing();
            }))
            << closeNotify;
        client.tick();
        EXPECT_TRUE(client.received.isEmpty()) << closeNotify;
        EXPECT_EQ(client.socket->closedWithoutNotify(), !closeNotify);
        client.socket->disconnect();
        EXPECT_TRUE(client.socket->isDisconnected());
    }
}
