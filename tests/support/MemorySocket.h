#pragma once

#include "hol/Net/Socket.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace zavez::test
{

// An in-memory socket for framing tests: recv hands out the queued input at
// most `chunk` bytes per call, send takes at most `sendLimit` bytes per call
// (0 = would block) and records what it took.
class CMemorySocket : public hol::base::net::ISocket
{
public:
    std::string input;
    size_t inputPos = 0;
    size_t chunk = SIZE_MAX;
    std::string sent;
    size_t sendLimit = SIZE_MAX;  // per call
    size_t sendBudget = SIZE_MAX; // in all, until the test refills it
    int state = hol::base::net::ssConnected;
    size_t recvCalls = 0;

    void feed(const std::string& bytes) { input += bytes; }

    int getDescriptor() const override { return 0; }
    const hol::base::CStringUtf8& getPeerAddress() override { return m_empty; }
    int getPeerPort() override { return 0; }
    const hol::base::CStringUtf8& getLocalAddress() override { return m_empty; }
    int getLocalPort() override { return 0; }
    bool isBound() const override { return true; }
    void bind(const hol::base::CStringUtf8&, int) override {}
    void setLinger(int, int) override {}
    void setNonBlockMode(bool) override {}
    bool connect(const hol::base::CStringUtf8&, int) override { return true; }
    bool checkConnect() override { return true; }
    void disconnect() override { state = hol::base::net::ssDisconnected; }
    int64_t send(const void* bytes, size_t length) override
    {
        const size_t taken = std::min({length, sendLimit, sendBudget});
        if (sendBudget != SIZE_MAX)
            sendBudget -= taken;
        sent.append(static_cast<const char*>(bytes), taken);
        return static_cast<int64_t>(taken);
    }
    int64_t recv(void* buffer, size_t size) override
    {
        ++recvCalls;
        const size_t n = std::min({size, chunk, input.size() - inputPos});
        std::memcpy(buffer, input.data() + inputPos, n);
        inputPos += n;
        return static_cast<int64_t>(n);
    }
    int getLastIOResult() const override { return 0; }
    int getLastErrorCode() const override { return 0; }
    void listen() override {}
    std::shared_ptr<ISocket> accept() override { throw std::logic_error("should never be called"); }
    bool checkAccept() override { return true; }
    int getState() const override { return state; }
    bool isDisconnected() const override { return state == hol::base::net::ssDisconnected; }
    bool isClosing() const override { return state == hol::base::net::ssClosing; }
    bool isConnected() const override { return state == hol::base::net::ssConnected; }
    bool isConnecting() const override { return state == hol::base::net::ssConnecting; }
    bool isIPv6() const override { return false; }
    hol::base::CStringUtf8 getCompression() const override { return {}; }
    bool isDataToReadAvailable() override { return inputPos < input.size(); }

private:
    hol::base::CStringUtf8 m_empty;
};

} // namespace zavez::test
