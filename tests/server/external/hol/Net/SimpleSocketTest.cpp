#include "hol/Net/SimpleSocket.h"
#include "hol/base/Exception.h"

#include "support/PollUntil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

using hol::base::CStringUtf8;
using hol::base::net::CSimpleSocket;
using hol::base::net::ENetException;
using hol::base::net::ENetStatusException;
using hol::base::net::ISocket;
using zavez::test::pollUntil;

namespace
{
struct CLoopbackPair
{
    CSimpleSocket listener{false};
    std::unique_ptr<CSimpleSocket> client;
    std::shared_ptr<ISocket> server;

    explicit CLoopbackPair(bool ipv6 = false, const char* address = "127.0.0.1") : listener(ipv6)
    {
        listener.setNonBlockMode(true);
        listener.bind(address, 0);
        listener.listen();
        client = std::make_unique<CSimpleSocket>(ipv6);
        client->setNonBlockMode(true);
        const bool atOnce = client->connect(address, listener.getLocalPort());
        if (!atOnce)
        {
            EXPECT_EQ(client->getState(), hol::base::net::ssConnecting);
        }
        EXPECT_TRUE(pollUntil([&] { return client->checkConnect(); }));
        EXPECT_TRUE(pollUntil([&] { return (server = listener.accept()) != nullptr; }));
    }
};

std::string receiveAll(ISocket& socket, size_t count)
{
    std::string out;
    char buffer[4096];
    pollUntil(
        [&]
        {
            const int64_t n = socket.recv(buffer, std::min(sizeof(buffer), count - out.size()));
            out.append(buffer, static_cast<size_t>(n));
            return out.size() >= count || socket.isDisconnected();
        });
    return out;
}
} // namespace

TEST(SimpleSocket, ConnectSendReceiveAndClose)
{
    CLoopbackPair pair;
    ASSERT_TRUE(pair.server);
    EXPECT_EQ(pair.client->getState(), hol::base::net::ssConnected);
    EXPECT_EQ(pair.server->getState(), hol::base::net::ssConnected);
    EXPECT_EQ(std::string(pair.server->getPeerAddress().c_str()), "127.0.0.1");
    EXPECT_EQ(pair.server->getPeerPort(), pair.client->getLocalPort());
    EXPECT_EQ(pair.client->getPeerPort(), pair.listener.getLocalPort());

    char buffer[16];
    EXPECT_EQ(pair.server->recv(buffer, sizeof(buffer)), 0); // nothing yet: would block
    EXPECT_EQ(pair.server->getState(), hol::base::net::ssConnected);
    EXPECT_FALSE(pair.server->isDataToReadAvailable());

    EXPECT_EQ(pair.client->send("x", 0), 0);
    EXPECT_EQ(pair.client->send("hello", 5), 5);
    EXPECT_TRUE(pollUntil([&] { return pair.server->isDataToReadAvailable(); }));
    EXPECT_EQ(receiveAll(*pair.server, 5), "hello");

    pair.client->disconnect();
    EXPECT_EQ(pair.client->getState(), hol::base::net::ssDisconnected);
    pair.client->disconnect(); // a second call does nothing
    EXPECT_EQ(pair.client->getState(), hol::base::net::ssDisconnected);

    EXPECT_TRUE(pollUntil(
        [&] { return pair.server->recv(buffer, sizeof(buffer)) == 0 && pair.server->isDisconnected(); }));
    try
    {
        pair.server->recv(buffer, sizeof(buffer));
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        EXPECT_STREQ(e.what(), "CSimpleSocket::recv only connected socket can receive");
    }
}

TEST(SimpleSocket, ExchangesOverIPv6Loopback)
{
    {
        CSimpleSocket probe(true);
        try
        {
            probe.bind("::1", 0);
        }
        catch (const ENetException&)
        {
            GTEST_SKIP() << "no IPv6 loopback on this machine";
        }
    }
    CLoopbackPair pair(true, "::1");
    ASSERT_TRUE(pair.server);
    EXPECT_TRUE(pair.server->isIPv6());
    EXPECT_EQ(std::string(pair.server->getPeerAddress().c_str()), "::1");
    EXPECT_EQ(pair.server->send("ping", 4), 4);
    EXPECT_EQ(receiveAll(*pair.client, 4), "ping");
}

TEST(SimpleSocket, RefusedConnectIsSeenAtOnce)
{
    int port = 0;
    {
        CSimpleSocket unused(false);
        unused.bind("127.0.0.1", 0);
        port = unused.getLocalPort(); // bound, never listening: connects are refused
    }
    CSimpleSocket client(false);
    client.setNonBlockMode(true);
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    int status = 0;
    try
    {
        if (!client.connect("127.0.0.1", port))
            pollUntil([&] { return client.checkConnect(); }, std::chrono::seconds(5));
    }
    catch (const ENetStatusException& e)
    {
        error = e.what();
        status = e.status();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(error.rfind("CSimpleSocket::connect failed for 127.0.0.1:" + std::to_string(port), 0), 0u)
        << error;
    EXPECT_EQ(status, ECONNREFUSED);
    EXPECT_EQ(client.getState(), hol::base::net::ssDisconnected);
}

TEST(SimpleSocket, WrongStatesAreRefusedWithTheirTexts)
{
    struct Case
    {
        const char* name;
        std::function<void()> action;
        const char* text;
        int status; // -1: plain ENetException
    };
    CSimpleSocket fresh(false);
    CSimpleSocket listening(false);
    listening.bind("127.0.0.1", 0);
    listening.listen();
    CSimpleSocket unbound(false);
    CSimpleSocket connecting(false);
    connecting.setNonBlockMode(true);
    connecting.connect("127.0.0.1", listening.getLocalPort());
    char buffer[4];
    const Case cases[] = {
        {"send before connect", [&] { fresh.send("a", 1); },
         "CSimpleSocket::send only connected socket can send", -1},
        {"recv before connect", [&] { fresh.recv(buffer, 1); },
         "CSimpleSocket::recv only connected socket can receive", -1},
        {"listen unbound", [&] { unbound.listen(); }, "CSimpleSocket: Socket should be binded before listen",
         -1},
        {"listen twice", [&] { listening.listen(); }, "CSimpleSocket: Only new socket can listen", -1},
        {"connect twice", [&] { connecting.connect("127.0.0.1", 1); },
         "CSimpleSocket::connect only new socket can connect", -1},
        {"disconnect listening", [&] { listening.disconnect(); },
         "CSimpleSocket: Try to disconnect not connected socket", 2},
        {"checkConnect of a new socket", [&] { fresh.checkConnect(); },
         "CSimpleSocket::checkConnect allowed only in connecting state", 1},
    };
    for (const Case& c : cases)
    {
        try
        {
            c.action();
            ADD_FAILURE() << c.name << ": no exception";
        }
        catch (const ENetStatusException& e)
        {
            EXPECT_EQ(c.status, e.status()) << c.name;
            EXPECT_EQ(std::string(e.what()).rfind(c.text, 0), 0u) << c.name << ": " << e.what();
        }
        catch (const ENetException& e)
        {
            EXPECT_EQ(c.status, -1) << c.name;
            EXPECT_STREQ(e.what(), c.text) << c.name;
        }
    }
    EXPECT_EQ(listening.getState(), hol::base::net::ssListening);
}

TEST(SimpleSocket, WriteToClosedPeerThrowsInsteadOfRaisingSignal)
{
    CLoopbackPair pair;
    ASSERT_TRUE(pair.server);
    pair.server.reset(); // the peer closes its end
    std::string error;
    std::string chunk(65536, 'x');
    pollUntil(
        [&]
        {
            try
            {
                pair.client->send(chunk.data(), chunk.size());
            }
            catch (const ENetStatusException& e)
            {
                error = e.what();
                return true;
            }
            return false;
        },
        std::chrono::seconds(5));
    EXPECT_EQ(error.rfind("CSimpleSocket::send failed", 0), 0u) << error;
    EXPECT_EQ(pair.client->getState(), hol::base::net::ssDisconnected);
}
