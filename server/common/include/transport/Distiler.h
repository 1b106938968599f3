#pragma once

#include "hol/Net/MemoryBuffer.h"

#include <cstdint>

namespace hol::base::net
{
class ISocket;
} // namespace hol::base::net

namespace Zavez
{

class CMessage;
class IMessageConnection;

// A framing between a non-blocking socket and messages.
class IDistiler
{
public:
    virtual ~IDistiler() = default;

    // A new message owned by the caller, or null while no whole frame has
    // arrived.
    virtual CMessage* read(hol::base::net::ISocket& socket, IMessageConnection* connection) = 0;
    virtual bool hasPendingOutput() const = 0;
    // Sends waiting bytes as far as the socket takes them.
    virtual void flush(hol::base::net::ISocket& socket) = 0;
    // Encodes the message and flushes.
    virtual void send(hol::base::net::ISocket& socket, const CMessage& message) = 0;
    virtual void resetInput() = 0;
    virtual void resetOutput() = 0;
    // The framing asks for its connection to be dropped.
    virtual bool shouldDisconnect() const = 0;
    virtual bool isTextMode() const = 0;
    virtual void setProtocolVersion(int32_t version) = 0;
};

// What framings share: the send buffer, the text-mode flag and the protocol
// version given to every stream they build.
class CBaseDistiler : public IDistiler
{
public:
    explicit CBaseDistiler(bool textMode) : m_textMode(textMode) {}

    bool hasPendingOutput() const override
    {
        return m_sendBuffer.readPosition() != m_sendBuffer.writePosition();
    }
    void flush(hol::base::net::ISocket& socket) override;
    void send(hol::base::net::ISocket& socket, const CMessage& message) override;
    void resetOutput() override { m_sendBuffer.reset(); }
    bool shouldDisconnect() const override { return false; }
    bool isTextMode() const override { return m_textMode; }
    void setProtocolVersion(int32_t version) override { m_protocolVersion = version; }
    int32_t protocolVersion() const { return m_protocolVersion; }

    // Encodes one message into the send buffer.
    void write(const CMessage& message) { writeTo(m_sendBuffer, message); }
    // Encodes one message at the end of the given buffer (the send buffer,
    // or the output of a framing that wraps this one). A message that fails
    // to encode empties the buffer, so no partial frame can be sent.
    virtual void writeTo(hol::base::net::CMemoryBuffer& buffer, const CMessage& message) = 0;

protected:
    hol::base::net::CMemoryBuffer m_sendBuffer;
    bool m_textMode;
    int32_t m_protocolVersion = 0;
};

} // namespace Zavez
