#include "transport/RawDistiler.h"

#include "hol/Net/Socket.h"
#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "serializer/InStream.h"
#include "serializer/Message.h"
#include "serializer/MessageRegistry.h"
#include "serializer/OutStream.h"

#include <exception>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::ELogicError;

namespace
{
hol::base::logging::CLogger s_log("Zavez.Commonserver.Distiler");

uint32_t readLittleEndian32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void writeLittleEndian32(uint8_t* bytes, uint32_t value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
    bytes[2] = static_cast<uint8_t>(value >> 16);
    bytes[3] = static_cast<uint8_t>(value >> 24);
}
} // namespace

CRawDistiler::CRawDistiler() : CBaseDistiler(false), m_registry(&CMessageRegistry::instance()) {}

CRawDistiler::CRawDistiler(CMessageRegistry& registry) : CBaseDistiler(false), m_registry(&registry) {}

void CRawDistiler::resetInput()
{
    m_receiveBuffer.reset();
    m_readState = 0;
    m_bodyLength = 0;
    m_outOfStep = false;
}

bool CRawDistiler::receiveUpTo(hol::base::net::ISocket& socket, uint64_t wanted)
{
    while (m_receiveBuffer.readable() < wanted)
    {
        const int64_t received = socket.recv(m_receiveBuffer.writePtr(), wanted - m_receiveBuffer.readable());
        if (received <= 0)
            return false;
        m_receiveBuffer.commit(static_cast<uint64_t>(received));
    }
    return true;
}

CMessage* CRawDistiler::read(hol::base::net::ISocket& socket, IMessageConnection* connection)
{
    if (m_outOfStep)
        return nullptr;
    if (m_readState == 0)
    {
        if (!receiveUpTo(socket, 4))
            return nullptr;
        const uint32_t length = readLittleEndian32(m_receiveBuffer.readPtr());
        m_receiveBuffer.reset();
        if (length == 0)
            throw ELogicError("read: Binary message size is zero");
        if (length > MAX_BODY)
        {
            m_outOfStep = true;
            throw ELogicError(CStringUtf8("read: Binary message is too long: size=%1").arg(length));
        }
        if (m_receiveBuffer.writable() < length)
            m_receiveBuffer.acquireBigBuffer();
        m_bodyLength = length;
        m_readState = 1;
    }
    if (!receiveUpTo(socket, m_bodyLength))
        return nullptr;

    const uint8_t* body = m_receiveBuffer.readPtr();
    CInStream stream(body, m_bodyLength, static_cast<uint32_t>(m_protocolVersion));
    CMessage* message = nullptr;
    try
    {
        message = m_registry->readMessage(connection, stream);
    }
    catch (const std::exception&)
    {
        failToRestore(body);
    }
    const uint32_t length = m_bodyLength;
    // The whole frame has been taken from the socket whatever follows, so
    // the next frame starts cleanly.
    m_receiveBuffer.reset();
    m_readState = 0;
    m_bodyLength = 0;
    if (stream.hasError())
    {
        const int32_t typeId = message->type().typeId();
        const int64_t bytesRead = stream.bytesRead();
        delete message;
        throw ELogicError(CStringUtf8("read: error in stream: msgType=%1, length=%2, size=%3")
                              .arg(typeId, length, bytesRead));
    }
    return message;
}

void CRawDistiler::failToRestore(const uint8_t* body)
{
    const int low = m_bodyLength > 0 ? body[0] : 0;
    const int high = m_bodyLength > 1 ? body[1] : 0;
    m_receiveBuffer.reset();
    m_readState = 0;
    m_bodyLength = 0;
    HOL_LOG_ERROR(s_log, CStringUtf8("Error creating a message with type: (Lo: %1, hi: %2)").arg(low, high));
    {
        hol::base::CSentryEvent event(hol::base::CSentryEvent::LevelError);
        event.message().append("CRawDistiler::read: Error creating a message");
        event.addExtra("lowPos", low);
        event.addExtra("hiPos", high);
    }
    throw;
}

void CRawDistiler::writeTo(hol::base::net::CMemoryBuffer& buffer, const CMessage& message)
{
    const uint64_t length = message.size(static_cast<uint32_t>(m_protocolVersion));
    const int32_t typeId = message.type().typeId();
    if (buffer.writable() < length + 4)
    {
        buffer.acquireBigBuffer();
        if (buffer.writable() < length + 4)
        {
            buffer.reset();
            throw ELogicError(
                CStringUtf8("write: Binary message is too long: type=%1, length=%2").arg(typeId, length));
        }
    }
    writeLittleEndian32(buffer.writePtr(), static_cast<uint32_t>(length));
    buffer.commit(4);
    COutStream stream(buffer.writePtr(), length, static_cast<uint32_t>(m_protocolVersion));
    try
    {
        message.write(stream);
    }
    catch (...)
    {
        // A refused value (a vector over its limit, a record that cannot
        // travel) must not leave the committed prefix behind to be sent.
        buffer.reset();
        throw;
    }
    const int64_t written = stream.bytesWritten();
    // A frame that does not match its own prefix must never reach the wire:
    // the unsent buffer is dropped so that the next message starts clean.
    if (stream.hasError())
    {
        buffer.reset();
        throw ELogicError(CStringUtf8("write: error in out stream: msgType=%1, length=%2, size=%3")
                              .arg(typeId, length, written));
    }
    if (static_cast<uint64_t>(written) != length)
    {
        buffer.reset();
        throw ELogicError(
            CStringUtf8(
                "write: serialized size not equal calculated msg size: msgType=%1, length=%2, size=%3")
                .arg(typeId, length, written));
    }
    buffer.commit(length);
}

} // namespace Zavez
