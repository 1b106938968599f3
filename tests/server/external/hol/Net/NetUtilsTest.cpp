#include "hol/Net/NetUtils.h"
#include "hol/base/Exception.h"
#include "hol/base/config/LibraryInitializer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/un.h>

using hol::base::CStringUtf8;
using hol::base::net::CNetUtils;
using hol::base::net::ENetException;

TEST(NetUtils, LiteralKindsAndAddressTexts)
{
    struct Case
    {
        const char* text;
        int kind;
        const char* hex;
    };
    const Case cases[] = {
        {"1.2.3.4", 1, "00000000000000000000000001020304"},
        {"127.0.0.1", 1, "0000000000000000000000007F000001"},
        {"::1", 2, "00000000000000000000000000000001"},
        {"fe80::a:ff", 2, "FE8000000000000000000000000A00FF"},
        {"localhost", 0, ""},
        {"1.2.3", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CNetUtils::literalKind(c.text), c.kind) << c.text;
        EXPECT_EQ(std::string(CNetUtils::addressToHex(c.text).c_str()), c.hex) << c.text;
    }
    EXPECT_EQ(std::string(CNetUtils::stripIPv4MappedPrefix("::ffff:10.0.0.1").c_str()), "10.0.0.1");
    EXPECT_EQ(std::string(CNetUtils::stripIPv4MappedPrefix("10.0.0.1").c_str()), "10.0.0.1");
}

TEST(NetUtils, FamilyOfLiteralsNeedsNoLookUp)
{
    EXPECT_TRUE(CNetUtils::hasIPv6Address("::1", 1));
    EXPECT_FALSE(CNetUtils::hasIPv4Address("::1", 1));
    EXPECT_TRUE(CNetUtils::hasIPv4Address("127.0.0.1", 1));
    EXPECT_FALSE(CNetUtils::hasIPv6Address("127.0.0.1", 1));
    EXPECT_TRUE(CNetUtils::hasIPv4Address("localhost", 80));
}

TEST(NetUtils, AnyAddressesAndResolution)
{
    sockaddr_storage out{};
    CNetUtils::initNetAddressFromEndpoint(AF_INET, out, "0.0.0.0", 8080);
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&out);
    EXPECT_EQ(v4->sin_family, AF_INET);
    EXPECT_EQ(ntohs(v4->sin_port), 8080);
    EXPECT_EQ(v4->sin_addr.s_addr, htonl(INADDR_ANY));

    CNetUtils::initNetAddressFromEndpoint(AF_INET, out, "localhost", 443);
    EXPECT_EQ(v4->sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(ntohs(v4->sin_port), 443);

    CNetUtils::initNetAddressFromEndpoint(AF_INET6, out, "::", 7);
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&out);
    EXPECT_EQ(v6->sin6_family, AF_INET6);
    EXPECT_EQ(ntohs(v6->sin6_port), 7);

    EXPECT_TRUE(CNetUtils::resolveEndpoint("0.0.0.0", 1).empty());
    EXPECT_TRUE(CNetUtils::resolveEndpoint("::", 1).empty());
    EXPECT_TRUE(CNetUtils::resolveEndpoint("", 1).empty());
}

TEST(NetUtils, UnresolvableEndpointsThrowTheirTexts)
{
    sockaddr_storage out{};
    try
    {
        CNetUtils::initNetAddressFromEndpoint(AF_INET6, out, "0.0.0.0", 1);
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        EXPECT_STREQ(e.what(), gai_strerror(0));
    }
    try
    {
        CNetUtils::initNetAddressFromEndpoint(AF_INET6, out, "127.0.0.1", 1);
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        const std::string expected =
            "Error in CNetUtils::initNetAddressFromEndpoint: \nattempt to init netaddress "
            "for unreachable inet family [ inetFamilyCode=" +
            std::to_string(AF_INET6) + " ] ";
        EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_THROW(CNetUtils::initNetAddressFromEndpoint(AF_INET, out, "no-such-host.invalid", 1),
                 ENetException);
}

TEST(NetUtils, AddressToTextOfEveryFamily)
{
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(4433);
    inet_pton(AF_INET, "10.1.2.3", &v4.sin_addr);
    CStringUtf8 text;
    int port = 0;
    CNetUtils::addressToText(reinterpret_cast<sockaddr*>(&v4), text, port);
    EXPECT_EQ(std::string(text.c_str()), "10.1.2.3");
    EXPECT_EQ(port, 4433);

    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(1);
    inet_pton(AF_INET6, "::1", &v6.sin6_addr);
    CNetUtils::addressToText(reinterpret_cast<sockaddr*>(&v6), text, port);
    EXPECT_EQ(std::string(text.c_str()), "::1");
    EXPECT_EQ(port, 1);

    sockaddr_un unix{};
    unix.sun_family = AF_UNIX;
    errno = 0;
    CNetUtils::addressToText(reinterpret_cast<sockaddr*>(&unix), text, port);
    EXPECT_EQ(errno, EAFNOSUPPORT);
    EXPECT_EQ(std::string(text.c_str()), "::1");
    EXPECT_EQ(port, 1);
}

TEST(NetUtils, SocketLibraryStartIgnoresBrokenPipeSignals)
{
    // Under ctest each test runs in its own process: nothing has touched SIGPIPE yet.
    struct sigaction before
    {
    };
    sigaction(SIGPIPE, nullptr, &before);
    if (before.sa_handler != SIG_DFL)
        GTEST_SKIP() << "an earlier test in this process already started the socket library";
    hol::base::config::CSocketInitializer sockets;
    sockets.init();
    EXPECT_TRUE(sockets.isInitialized());
    struct sigaction after
    {
    };
    sigaction(SIGPIPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}
