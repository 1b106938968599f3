#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <memory>

namespace hol::base::net
{

// One state number per socket, shared by every socket kind so that the
// connection loop can poll any transport the same way.
enum ESocketState : int
{
    ssUninitialized = 0,
    ssCreated = 1,
    ssListening = 2,
    ssConnecting = 3,
    ssConnected = 4,
    ssClosing = 5,
    ssDisconnected = 6,
};

// A non-blocking transport: every operation returns at once; "would block"
// is answered with false or 0 and the caller repeats the call later.
class ISocket
{
public:
    virtual ~ISocket() = default;

    virtual int getDescriptor() const = 0;
    virtual const CStringUtf8& getPeerAddress() = 0;
    virtual int getPeerPort() = 0;
    virtual const CStringUtf8& getLocalAddress() = 0;
    virtual int getLocalPort() = 0;
    virtual bool isBound() const = 0;
    virtual void bind(const CStringUtf8& address, int port) = 0;
    virtual void setLinger(int on, int seconds) = 0;
    virtual void setNonBlockMode(bool on) = 0;
    virtual bool connect(const CStringUtf8& address, int port) = 0;
    virtual bool checkConnect() = 0;
    virtual void disconnect() = 0;
    virtual int64_t send(const void* bytes, size_t length) = 0;
    virtual int64_t recv(void* buffer, size_t size) = 0;
    virtual int getLastIOResult() const = 0;
    virtual int getLastErrorCode() const = 0;
    virtual void listen() = 0;
    virtual std::shared_ptr<ISocket> accept() = 0;
    virtual bool checkAccept() = 0;
    virtual int getState() const = 0;
    virtual bool isDisconnected() const = 0;
    virtual bool isClosing() const = 0;
    virtual bool isConnected() const = 0;
    virtual bool isConnecting() const = 0;
    virtual bool isIPv6() const = 0;
    virtual CStringUtf8 getCompression() const = 0;
    virtual bool isDataToReadAvailable() = 0;
};

} // namespace hol::base::net
