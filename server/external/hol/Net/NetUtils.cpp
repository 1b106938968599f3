#include "hol/Net/NetUtils.h"

#include "hol/base/Exception.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <string>

namespace hol::base::net
{

namespace
{
const CStringUtf8 g_anyIPv4("0.0.0.0");
const CStringUtf8 g_anyIPv6("::");

void setFamilyAndPort(int family, sockaddr_storage& out, int port)
{
    if (family == AF_INET6)
    {
        auto* a = reinterpret_cast<sockaddr_in6*>(&out);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<uint16_t>(port));
    }
    else
    {
        auto* a = reinterpret_cast<sockaddr_in*>(&out);
        a->sin_family = static_cast<sa_family_t>(family);
        a->sin_port = htons(static_cast<uint16_t>(port));
    }
}
} // namespace

const CStringUtf8& CNetUtils::anyAddressIPv4()
{
    return g_anyIPv4;
}

const CStringUtf8& CNetUtils::anyAddressIPv6()
{
    return g_anyIPv6;
}

void CNetUtils::initNetAddressFromEndpoint(int family, sockaddr_storage& out, const CStringUtf8& host,
                                           int port)
{
    std::memset(&out, 0, sizeof(out));
    setFamilyAndPort(family, out, port);
    if (family == AF_INET6 && host == g_anyIPv6)
    {
        reinterpret_cast<sockaddr_in6*>(&out)->sin6_addr = in6addr_any;
        return;
    }
    if (family == AF_INET && host == g_anyIPv4)
    {
        reinterpret_cast<sockaddr_in*>(&out)->sin_addr.s_addr = htonl(INADDR_ANY);
        return;
    }
    int result = 0;
    const std::vector<CResolvedAddress> entries = resolveEndpoint(host, port, result);
    if (entries.empty())
        throw ENetException(CStringUtf8(gai_strerror(result)));
    for (const CResolvedAddress& entry : entries)
    {
        if (entry.family != family)
            continue;
        const size_t length = std::min<size_t>(entry.addressLength, sizeof(out));
        std::memcpy(&out, &entry.address, length);
        setFamilyAndPort(family, out, port);
        return;
    }
    CStringUtf8 message("Error in CNetUtils::initNetAddressFromEndpoint: \n");
    message += CStringUtf8("attempt to init netaddress for unreachable inet family [ ");
    message += CStringUtf8("inetFamilyCode=");
    message += CStringUtf8::fromInt32(family, 10);
    message += CStringUtf8(" ] ");
    throw ENetException(message);
}

std::vector<CResolvedAddress> CNetUtils::resolveEndpoint(const CStringUtf8& host, int port)
{
    int result = 0;
    return resolveEndpoint(host, port, result);
}

std::vector<CResolvedAddress> CNetUtils::resolveEndpoint(const CStringUtf8& host, int port,
                                                         int& resolverResult)
{
    std::vector<CResolvedAddress> entries;
    resolverResult = 0;
    if (host.isEmpty() || host == g_anyIPv4 || host == g_anyIPv6)
        return entries;
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = 0;
    addrinfo* results = nullptr;
    const std::string service = std::to_string(port);
    resolverResult = getaddrinfo(host.c_str(), service.c_str(), &hints, &results);
    if (resolverResult != 0)
        return entries;
    for (addrinfo* it = results; it != nullptr; it = it->ai_next)
    {
        CResolvedAddress entry;
        entry.family = it->ai_family;
        entry.socketType = it->ai_socktype;
        entry.addressLength = it->ai_addrlen;
        std::memcpy(&entry.address, it->ai_addr, std::min<size_t>(it->ai_addrlen, sizeof(entry.address)));
        entries.push_back(entry);
    }
    freeaddrinfo(results);
    return entries;
}

bool CNetUtils::hasIPv4Address(const CStringUtf8& host, int port)
{
    switch (literalKind(host))
    {
    case 1:
        return true;
    case 2:
        return false;
    default:
        break;
    }
    for (const CResolvedAddress& entry : resolveEndpoint(host, port))
        if (entry.family == AF_INET)
            return true;
    return false;
}

bool CNetUtils::hasIPv6Address(const CStringUtf8& host, int port)
{
    switch (literalKind(host))
    {
    case 1:
        return false;
    case 2:
        return true;
    default:
        break;
    }
    for (const CResolvedAddress& entry : resolveEndpoint(host, port))
        if (entry.family == AF_INET6)
            return true;
    return false;
}

int CNetUtils::literalKind(const CStringUtf8& host)
{
    unsigned char buffer[sizeof(in6_addr)];
    if (inet_pton(AF_INET, host.c_str(), buffer) == 1)
        return 1;
    if (inet_pton(AF_INET6, host.c_str(), buffer) == 1)
        return 2;
    return 0;
}

CStringUtf8 CNetUtils::stripIPv4MappedPrefix(const CStringUtf8& address)
{
    static const char prefix[] = "::ffff:";
    if (std::strncmp(address.c_str(), prefix, sizeof(prefix) - 1) == 0)
        return CStringUtf8(address.c_str() + sizeof(prefix) - 1);
    return address;
}

CStringUtf8 CNetUtils::addressToHex(const CStringUtf8& address)
{
    unsigned char bytes[16] = {};
    const int kind = literalKind(address);
    if (kind == 1)
        inet_pton(AF_INET, address.c_str(), bytes + 12);
    else if (kind == 2)
        inet_pton(AF_INET6, address.c_str(), bytes);
    else
        return CStringUtf8();
    static const char digits[] = "0123456789ABCDEF";
    char text[33];
    for (int i = 0; i < 16; ++i)
    {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    text[32] = '\0';
    return CStringUtf8(text);
}

void CNetUtils::addressToText(const sockaddr* address, CStringUtf8& text, int& port)
{
    char buffer[INET6_ADDRSTRLEN + 1] = {};
    if (address->sa_family == AF_INET)
    {
        const auto* a = reinterpret_cast<const sockaddr_in*>(address);
        if (inet_ntop(AF_INET, &a->sin_addr, buffer, sizeof(buffer)) == nullptr)
            return;
        text = CStringUtf8(buffer);
        port = ntohs(a->sin_port);
    }
    else if (address->sa_family == AF_INET6)
    {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(address);
        if (inet_ntop(AF_INET6, &a->sin6_addr, buffer, sizeof(buffer)) == nullptr)
            return;
        text = CStringUtf8(buffer);
        port = ntohs(a->sin6_port);
    }
    else
    {
        errno = EAFNOSUPPORT;
    }
}

const char* CNetUtils::inetNtop(int family, const sockaddr* address, char* out, socklen_t size)
{
    if (family == AF_INET)
        return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, out, size);
    if (family == AF_INET6)
        return inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, out, size);
    errno = EAFNOSUPPORT;
    return nullptr;
}

int CNetUtils::inetPton(int family, const char* text, sockaddr* address)
{
    if (family == AF_INET)
        return inet_pton(AF_INET, text, &reinterpret_cast<sockaddr_in*>(address)->sin_addr);
    if (family == AF_INET6)
        return inet_pton(AF_INET6, text, &reinterpret_cast<sockaddr_in6*>(address)->sin6_addr);
    errno = EAFNOSUPPORT;
    return -1;
}

void CNetUtils::ignoreBrokenPipeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

} // namespace hol::base::net
