// The WebSocket framing against a real server: the `ws` package on Node.js,
// started by each test on a loopback port, plain and over TLS.

#include "../transport/TransportMessages.h"

#include "hol/Net/SSLContext.h"
#include "hol/Net/SSLSocket.h"
#include "hol/Net/SimpleSocket.h"
#include "serializer/Message.h"
#include "transport/MessageQueue.h"
#include "transport/RawDistiler.h"
#include "transport/TransportLoop.h"
#include "websocket/WSFrameDistiler.h"

#include "support/ChildProcess.h"
#include "support/PollUntil.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <thread>

using hol::base::CStringUtf8;
using hol::base::net::CSimpleSocket;
using hol::base::net::CSSLContext;
using hol::base::net::CSSLSocket;
using hol::base::net::ISocket;
using Zavez::CMessage;
using Zavez::CMessageQueue;
using Zavez::CRawDistiler;
using Zavez::CWSFrameDistiler;
using zavez::test::CChildProcess;
using zavez::test::pollUntil;
using zavez::test::testPki;
using namespace Zavez::test;
using namespace std::chrono_literals;

namespace
{
using MessagePtr = std::unique_ptr<CMessage>;

const std::string kPeerDir = ZAVEZ_WS_PEER_DIR;

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes)
    {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool peerInstalled()
{
    struct stat info;
    return stat((kPeerDir + "/node_modules/ws/package.json").c_str(), &info) == 0;
}

// One node peer and one client connection to it, driven like the data
// model's loop: a send pass and a receive pass per tick.
struct CPeerConnection
{
    std::unique_ptr<CChildProcess> peer;
    int port = 0;
    CSSLContext context{false, "TLSv1"};
    std::unique_ptr<ISocket> socket;
    CWSFrameDistiler distiler{CWSFrameDistiler::wsClientMode, new CRawDistiler(transportRegistry())};
    CMessageQueue toSend;
    CMessageQueue received;

    CPeerConnection(bool tls, const std::string& greeting)
    {
        std::vector<std::string> command = {"node", kPeerDir + "/peer.js"};
        if (tls)
        {
            command.insert(command.end(),
                           {"--tls", testPki().server.certificateFile, testPki().server.keyFile});
        }
        if (!greeting.empty())
            command.insert(command.end(), {"--greet", hex(greeting)});
        peer = std::make_unique<CChildProcess>(command);
        const std::string line = peer->waitForLine("PORT ", 20s);
        if (line.empty())
            return;
        port = std::stoi(line.substr(line.find("PORT ") + 5));
        if (tls)
        {
            context.loadCAFromMemory(CStringUtf8(testPki().ca.certificate.c_str()));
            socket = std::make_unique<CSSLSocket>(false, &context);
        }
        else
        {
            socket = std::make_unique<CSimpleSocket>(false);
            socket->setNonBlockMode(true);
        }
        distiler.setProtocolVersion(235);
        if (!socket->connect(tls ? "localhost" : "127.0.0.1", port))
        {
            EXPECT_TRUE(pollUntil([&] { return socket->checkConnect(); }));
        }
    }

    ~CPeerConnection()
    {
        if (peer)
            peer->closeInput();
    }

    void tick()
    {
        if (!socket)
            return;
        Zavez::sendMessages(distiler, *socket, toSend);
        Zavez::receiveMessages(distiler, *socket, received);
        // The connection leaves when the peer has ended the stream or the
        // framing asks for it.
        if (socket->isClosing() || distiler.shouldDisconnect())
        {
            Zavez::sendMessages(distiler, *socket, toSend);
            socket->disconnect();
        }
        // A socket that the peer has ended is dropped like the connection
        // drops it before reconnecting.
        if (socket->isDisconnected())
            socket.reset();
    }

    bool tickUntil(const std::function<bool()>& condition)
    {
        return pollUntil(
            [&]
            {
                tick();
                return condition();
            },
            20s);
    }

    bool peerSaid(const std::string& text) { return peer->waitForText(text, 5ms); }
};

class WebSocketPeer : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (!peerInstalled())
            FAIL() << "the ws peer is not installed: run 'npm ci' in " << kPeerDir;
    }
};

TEST_P(WebSocketPeer, UpgradeRoundTripsPingAndClose)
{
    // The peer's first message leaves in the same write as its 101 answer.
    CPeerConnection connection(GetParam(), resultFrame(77));
    ASSERT_NE(connection.port, 0) << connection.peer->output();

    // Send pass only: the request goes out. The peer says it is connected
    // before its write leaves, so the reads poll (bounded) rather than guess
    // a delay: the read that takes the answer opens the framing and answers
    // nothing, and the frame that came in the same write is not lost.
    Zavez::sendMessages(connection.distiler, *connection.socket, connection.toSend);
    ASSERT_TRUE(connection.peer->waitForText("CONNECTED", 20s)) << connection.peer->output();
    ASSERT_TRUE(pollUntil(
        [&]
        {
            EXPECT_EQ(connection.distiler.read(*connection.socket, nullptr), nullptr);
            return connection.distiler.state() == CWSFrameDistiler::wsOpen;
        },
        20s));
    MessagePtr greeting;
    ASSERT_TRUE(pollUntil(
        [&]
        {
            greeting.reset(connection.distiler.read(*connection.socket, nullptr));
            return greeting != nullptr;
        },
        20s));
    EXPECT_EQ(resultSource(*greeting), 77u);

    // Binary messages both ways: the peer echoes each one.
    const std::string big(64 * 1024, 'k');
    connection.toSend.push(makeResult(transportRegistry(), 1));
    connection.toSend.push(makeBlob(transportRegistry(), big));
    connection.toSend.push(makeResult(transportRegistry(), 2));
    ASSERT_TRUE(connection.tickUntil([&] { return connection.received.size() == 3; }))
        << connection.peer->output();
    MessagePtr first(connection.received.pop());
    MessagePtr second(connection.received.pop());
    MessagePtr third(connection.received.pop());
    EXPECT_EQ(resultSource(*first), 1u);
    EXPECT_TRUE(blobData(*second) == big);
    EXPECT_EQ(resultSource(*third), 2u);

    // A ping from the server gets its pong.
    connection.peer->write("ping hello\n");
    EXPECT_TRUE(connection.tickUntil([&] { return connection.peerSaid("PONG hello"); }))
        << connection.peer->output();

    // The server's close is answered with its own status, and the
    // connection ends.
    connection.peer->write("close 4000 bye\n");
    EXPECT_TRUE(
        connection.tickUntil([&] { return connection.distiler.state() == CWSFrameDistiler::wsClosing; }));
    EXPECT_TRUE(connection.tickUntil([&] { return connection.peerSaid("CLOSE 4000 bye"); }))
        << connection.peer->output();
    EXPECT_TRUE(connection.tickUntil([&] { return !connection.socket; }));
    EXPECT_TRUE(connection.peer->waitForText("END", 20s)) << connection.peer->output();
    EXPECT_EQ(connection.peer->output().find("ERROR"), std::string::npos) << connection.peer->output();
}

TEST_P(WebSocketPeer, ServerMessagesOfManyFramesArriveInOrder)
{
    CPeerConnection connection(GetParam(), "");
    ASSERT_NE(connection.port, 0) << connection.peer->output();
    ASSERT_TRUE(
        connection.tickUntil([&] { return connection.distiler.state() == CWSFrameDistiler::wsOpen; }));
    ASSERT_TRUE(connection.peer->waitForText("CONNECTED", 20s));
    std::string burst;
    for (unsigned i = 0; i < 20; ++i)
        connection.peer->write("send " + hex(resultFrame(100 + i)) + "\n");
    ASSERT_TRUE(connection.tickUntil([&] { return connection.received.size() == 20; }))
        << connection.peer->output();
    for (unsigned i = 0; i < 20; ++i)
        EXPECT_EQ(resultSource(*MessagePtr(connection.received.pop())), 100 + i);
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, WebSocketPeer, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "Tls" : "Plain"; });

} // namespace
