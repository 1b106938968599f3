#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

#include <sys/socket.h>

namespace hol::base::net
{

// One address that name resolution returned.
struct CResolvedAddress
{
    int family = 0;
    int socketType = 0;
    uint64_t addressLength = 0;
    sockaddr_storage address{};
};

// Address helpers over getaddrinfo, inet_pton and inet_ntop.
class CNetUtils
{
public:
    static const CStringUtf8& anyAddressIPv4(); // "0.0.0.0"
    static const CStringUtf8& anyAddressIPv6(); // "::"

    // Fills a socket address of the family (AF_INET or AF_INET6) for the host
    // and port; throws ENetException when the host does not resolve to it.
    static void initNetAddressFromEndpoint(int family, sockaddr_storage& out, const CStringUtf8& host,
                                           int port);
    static std::vector<CResolvedAddress> resolveEndpoint(const CStringUtf8& host, int port);
    static std::vector<CResolvedAddress> resolveEndpoint(const CStringUtf8& host, int port,
                                                         int& resolverResult);
    static bool hasIPv4Address(const CStringUtf8& host, int port);
    static bool hasIPv6Address(const CStringUtf8& host, int port);
    // 1 for an IPv4 literal, 2 for an IPv6 literal, 0 otherwise.
    static int literalKind(const CStringUtf8& host);
    static CStringUtf8 stripIPv4MappedPrefix(const CStringUtf8& address);
    static CStringUtf8 addressToHex(const CStringUtf8& address);
    // Numeric text and host-order port of an IPv4 or IPv6 socket address;
    // another family sets errno to EAFNOSUPPORT and leaves both unchanged.
    static void addressToText(const sockaddr* address, CStringUtf8& text, int& port);
    static const char* inetNtop(int family, const sockaddr* address, char* out, socklen_t size);
    static int inetPton(int family, const char* text, sockaddr* address);

    // A write to a closed connection must surface as an error, not end the
    // process: TLS writes go through write() where MSG_NOSIGNAL cannot be
    // passed, so SIGPIPE is ignored once for the whole process.
    static void ignoreBrokenPipeSignal();
};

} // namespace hol::base::net
