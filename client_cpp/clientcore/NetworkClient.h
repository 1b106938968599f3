#pragma once

namespace Zavez::cc
{

class CNetworkClient;
class CNetworkRequest;

// A listener of HTTP requests. The HTTP client itself comes with the
// updater; until then nothing calls these.
class INetworkClientEvents
{
public:
    virtual ~INetworkClientEvents() = default;
};

// The one HTTP client of the program. No request is made through it yet:
// the web services, the updater and the avatars that use it come later.
class CNetworkClient
{
public:
    CNetworkClient() = default;
    CNetworkClient(const CNetworkClient&) = delete;
    CNetworkClient& operator=(const CNetworkClient&) = delete;
    // Cancels the requests of a listener that goes away (none run yet).
    void cancelRequests(INetworkClientEvents*) {}
};

} // namespace Zavez::cc
