#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::cdm
{

// Where a server listens. An empty host or port 0 means no address.
struct CServerAddress
{
    CServerAddress() = default;
    CServerAddress(const hol::base::CStringUtf8& host_, uint32_t port_) : host(host_), port(port_) {}

    bool isEmpty() const { return host.isEmpty() || port == 0; }
    // Host compared byte by byte, and port.
    bool operator==(const CServerAddress& other) const { return port == other.port && host == other.host; }
    bool operator!=(const CServerAddress& other) const { return !(*this == other); }
    // "host:port", as log lines write it.
    hol::base::CStringUtf8 toString() const
    {
        return host + ":" + hol::base::CStringUtf8::fromUInt32(port, 10);
    }

    hol::base::CStringUtf8 host;
    uint32_t port = 0;
};

} // namespace Zavez::cdm
