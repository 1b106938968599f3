#include "websocket/WSFrameDistiler.h"

#include "datetime/Clock.h"
#include "hol/Net/Socket.h"
#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "websocket/MemoryBufferedFakeSocket.h"
#include "websocket/WebSocketProtocol.h"

#include <cstring>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::ELogicError;
using hol::base::net::CMemoryBuffer;
using hol::base::net::ISocket;

namespace
{
hol::base::logging::CLogger s_log("Zavez.Server.WSDistiler");

// Calls of the real socket mark themselves, so that the socket's own
// failures are told apart from failures of the framing: the mark stays set
// when the call throws.
int64_t socketRecv(ISocket& socket, void* buffer, uint64_t size, bool& inSocketCall)
{
    inSocketCall = true;
    const int64_t received = socket.recv(buffer, size);
    inSocketCall = false;
    return received;
}

int64_t socketSend(ISocket& socket, const void* bytes, uint64_t size, bool& inSocketCall)
{
    inSocketCall = true;
    const int64_t taken = socket.send(bytes, size);
    inSocketCall = false;
    return taken;
}
} // namespace

CWSFrameDistiler::CWSFrameDistiler(int mode, IDistiler* inner, TClock clock)
    : m_inner(inner), m_innerEncoder(dynamic_cast<CBaseDistiler*>(inner)), m_mode(mode),
      m_clock(std::move(clock)), m_pendingSource(&m_frameInput)
{
    if (!m_clock)
        m_clock = &currentTimeMicros;
    m_creationTime = now();
    m_closeTime = m_creationTime;
    m_lastPing = m_creationTime;
    m_handshakeStart = m_creationTime;
    fullReset();
}

CWSFrameDistiler::~CWSFrameDistiler() = default;

int64_t CWSFrameDistiler::now() const
{
    return m_clock();
}

double CWSFrameDistiler::secondsSince(int64_t then) const
{
    return static_cast<double>(now() - then) / static_cast<double>(ticksPerSecond());
}

uint8_t CWSFrameDistiler::dataOpcode() const
{
    return m_textFrames && m_inner->isTextMode() ? wsText : wsBinary;
}

void CWSFrameDistiler::fullReset()
{
    m_state = m_mode == wsServerMode ? wsWaitForClientRequest : wsInitialClient;
    m_disconnect = false;
    m_frameInput.reset();
    m_handshakeInput.reset();
    m_handshakeOutput.reset();
    m_frameOutput.reset();
    m_sendQueue.clear();
    m_pendingSource = &m_frameInput;
    m_pendingPayload = 0;
    m_pendingNul = false;
    m_fragmentOpen = false;
    m_fragmentText = false;
    m_fragmentBytes = 0;
    m_textInput.reset();
    m_textCheck.reset();
    m_failed = false;
    m_readFailed = false;
    m_writeFailed = false;
    // A new connection has neither sent a close nor begun its handshake yet;
    // its first close must be answered and its deadline counts afresh.
    m_closeSent = false;
    m_handshakeStart = now();
    // A partial message of the previous connection must not prefix the
    // first message of the next one.
    m_inner->resetInput();
    m_inner->resetOutput();
}

void CWSFrameDistiler::resetInput()
{
    if (m_readFailed)
    {
        m_readFailed = false;
        if (m_inner->shouldDisconnect())
            m_disconnect = true;
        m_inner->resetInput();
        return;
    }
    fullReset();
}

void CWSFrameDistiler::resetOutput()
{
    if (m_writeFailed)
    {
        m_writeFailed = false;
        m_inner->resetOutput();
        return;
    }
    fullReset();
}

bool CWSFrameDistiler::shouldDisconnect() const
{
    return m_disconnect || m_inner->shouldDisconnect();
}

void CWSFrameDistiler::setProtocolVersion(int32_t version)
{
    m_inner->setProtocolVersion(version);
}

bool CWSFrameDistiler::hasPendingOutput() const
{
    switch (m_state)
    {
    case wsInitialClient:
    case wsSendingRequest:
    case wsSendingResponse:
    case wsClosing:
        return true;
    case wsOpen:
        return m_frameOutput.readable() > 0 || !m_sendQueue.empty() ||
               (m_mode == wsServerMode && secondsSince(m_lastPing) > PING_INTERVAL_SECONDS);
    default:
        return false;
    }
}

// ---- receiving ----------------------------------------------------------

bool CWSFrameDistiler::receive(ISocket& socket, CMemoryBuffer& buffer)
{
    for (;;)
    {
        if (buffer.writable() == 0)
        {
            if (buffer.readPosition() > 0)
                buffer.compact();
            if (buffer.writable() == 0)
            {
                if (buffer.holdsBigBuffer())
                    return true;
                buffer.acquireBigBuffer();
            }
        }
        const int64_t received = socketRecv(socket, buffer.writePtr(), buffer.writable(), m_inSocketCall);
        if (received <= 0)
            return false;
        buffer.commit(static_cast<uint64_t>(received));
    }
}

void CWSFrameDistiler::receiveHandshake(ISocket& socket, const char* failureText)
{
    if (receive(socket, m_handshakeInput) &&
        webSocketHeaderBlockLength(m_handshakeInput.readPtr(), m_handshakeInput.readable()) == 0)
    {
        m_disconnect = true;
        throw ELogicError(failureText);
    }
}

CMessage* CWSFrameDistiler::read(ISocket& socket, IMessageConnection* connection)
{
    try
    {
        return readByState(socket, connection);
    }
    catch (...)
    {
        // The socket's own failures end the connection; the framing's own
        // are answered by the caller's resetInput, which must then keep the
        // connection's place in the stream.
        if (!m_inSocketCall)
            m_readFailed = true;
        m_inSocketCall = false;
        throw;
    }
}

CMessage* CWSFrameDistiler::readByState(ISocket& socket, IMessageConnection* connection)
{
    // Nothing more is read from a stream that is out of step or given up.
    if (m_disconnect)
        return nullptr;
    switch (m_state)
    {
    case wsInitialClient:
    {
        uint8_t scratch[CMemoryBuffer::INLINE_SIZE];
        const int64_t received = socketRecv(socket, scratch, sizeof(scratch), m_inSocketCall);
        if (received > 0)
        {
            m_disconnect = true;
            throw ELogicError("CWSFrameDistiler::read() - Unexpected readed data in InitialClient state");
        }
        return nullptr;
    }
    case wsWaitResponse:
        return readResponse(socket);
    case wsWaitForClientRequest:
        return readRequest(socket);
    case wsOpen:
    case wsClosing:
        return readFrames(socket, connection);
    default:
    {
        const int descriptor = socket.getDescriptor();
        HOL_LOG_ERROR(s_log, CStringUtf8("Call CWSFrameDistiler::read() in unexpected mode=%1 sid=%2")
                                 .arg(m_state, descriptor));
        hol::base::CSentryEvent event(hol::base::CSentryEvent::LevelError);
        event.message().append("Call CWSFrameDistiler::read() in unexpected mode");
        event.addExtra("state", static_cast<int64_t>(m_state));
        event.addExtra("sid", static_cast<int64_t>(descriptor));
        return nullptr;
    }
    }
}

void CWSFrameDistiler::checkHandshakeDeadline()
{
    if (!m_disconnect && secondsSince(m_handshakeStart) > HANDSHAKE_TIMEOUT_SECONDS)
    {
        m_disconnect = true;
        HOL_LOG_WARN(s_log, "WS handshake has not completed within its time limit");
    }
}

CMessage* CWSFrameDistiler::readResponse(ISocket& socket)
{
    receiveHandshake(socket, "WaitResponse.read: not enough space for frame data");
    const uint64_t blockLength =
        webSocketHeaderBlockLength(m_handshakeInput.readPtr(), m_handshakeInput.readable());
    if (blockLength > 0)
    {
        CStringUtf8 block;
        try
        {
            block.assignBytes(reinterpret_cast<const char*>(m_handshakeInput.readPtr()), blockLength);
        }
        catch (...)
        {
            m_disconnect = true;
            throw;
        }
        const CStringUtf8 expected = webSocketAcceptKey(m_clientKey);
        const CStringUtf8 received = webSocketHeaderValue(block, "Sec-Websocket-Accept");
        m_handshakeInput.consume(blockLength);
        if (expected != received)
        {
            m_disconnect = true;
            HOL_LOG_WARN(s_log, CStringUtf8("WS response key is not valid. expecting: ") + expected +
                                    CStringUtf8(" received: ") + received);
            return nullptr;
        }
        if (m_handshakeInput.readable() > 0)
        {
            HOL_LOG_WARN(s_log, "Server sent some data immediately after header. It is atypical.");
            m_frameInput.append(m_handshakeInput.readPtr(), m_handshakeInput.readable());
        }
        m_handshakeInput.reset();
        m_state = wsOpen;
    }
    checkHandshakeDeadline();
    return nullptr;
}

CMessage* CWSFrameDistiler::readRequest(ISocket& socket)
{
    receiveHandshake(socket, "WaitForClientRequest.read: not enough space for frame data");
    const uint64_t blockLength =
        webSocketHeaderBlockLength(m_handshakeInput.readPtr(), m_handshakeInput.readable());
    if (blockLength > 0)
    {
        CStringUtf8 block;
        try
        {
            block.assignBytes(reinterpret_cast<const char*>(m_handshakeInput.readPtr()), blockLength);
        }
        catch (...)
        {
            m_disconnect = true;
            throw;
        }
        const CStringUtf8 key = webSocketHeaderValue(block, "Sec-Websocket-Key");
        m_handshakeInput.consume(blockLength);
        if (key.isEmpty())
        {
            m_disconnect = true;
            HOL_LOG_INFO(s_log, CStringUtf8("Sec-Websocket-Key not found in WS request. sid=") +
                                    CStringUtf8::fromInt32(socket.getDescriptor()));
            return nullptr;
        }
        if (m_handshakeInput.readable() > 0)
        {
            HOL_LOG_WARN(
                s_log,
                CStringUtf8("Client sent some data immediately after header. It is atypical. Num bytes=") +
                    CStringUtf8::fromUInt64(m_handshakeInput.readable()));
            m_frameInput.append(m_handshakeInput.readPtr(), m_handshakeInput.readable());
        }
        m_handshakeInput.reset();
        const CStringUtf8 answer = webSocketServerAnswer(webSocketAcceptKey(key));
        m_handshakeOutput.reset();
        m_handshakeOutput.append(answer.c_str(), answer.byteSize());
        m_state = sendOut(socket, m_handshakeOutput) ? wsOpen : wsSendingResponse;
    }
    checkHandshakeDeadline();
    return nullptr;
}

CMessage* CWSFrameDistiler::readFrames(ISocket& socket, IMessageConnection* connection)
{
    receive(socket, m_frameInput);
    for (;;)
    {
        if (m_pendingPayload > 0 || m_pendingNul)
        {
            if (CMessage* message = feedInner(connection))
                return message;
        }
        if (m_disconnect || !takeFrame())
            break;
    }
    if (m_frameInput.readable() == 0)
        m_frameInput.reset();
    if (m_textInput.readable() == 0)
        m_textInput.reset();
    return nullptr;
}

CMessage* CWSFrameDistiler::feedInner(IMessageConnection* connection)
{
    CMemoryBufferedFakeSocket payload;
    payload.attachInput(*m_pendingSource, m_pendingPayload, m_pendingNul,
                        m_pendingMasked ? m_pendingMaskKey : nullptr, m_pendingMaskOffset);
    CMessage* message = nullptr;
    try
    {
        message = m_inner->read(payload, connection);
    }
    catch (...)
    {
        // The inner framing took exactly its own frame: what follows in the
        // payload is its next frame and stays for the next read.
        m_pendingPayload = payload.attachedRemaining();
        m_pendingNul = payload.trailingNulPending();
        m_pendingMaskOffset = payload.maskOffset();
        throw;
    }
    m_pendingPayload = payload.attachedRemaining();
    m_pendingNul = payload.trailingNulPending();
    m_pendingMaskOffset = payload.maskOffset();
    if (!message && m_pendingPayload > 0)
    {
        // The inner framing takes no more (it has given up on its stream).
        m_pendingSource->consume(m_pendingPayload);
        m_pendingPayload = 0;
        m_pendingNul = false;
    }
    else if (!message)
        m_pendingNul = false;
    return message;
}

const char* CWSFrameDistiler::frameViolation(const CWSFrameHeader& header) const
{
    // No extension is ever negotiated, so no reserved bit has a meaning.
    if (header.reserved != 0)
        return "reserved bits set without an extension";
    const bool control = (header.opcode & 0x08) != 0;
    if (control ? header.opcode > wsPong : header.opcode > wsBinary)
        return "reserved opcode";
    if (control && !header.fin)
        return "fragmented control frame";
    if (control && header.payloadLength > WS_MAX_CONTROL_PAYLOAD)
        return "control frame longer than 125 bytes";
    // Only a client masks: a masked frame from the server, or an unmasked one
    // from a client, is a peer that does not follow the protocol.
    if (m_mode == wsClientMode && header.masked)
        return "masked frame from the server";
    if (m_mode == wsServerMode && !header.masked)
        return "unmasked frame from the client";
    return nullptr;
}

bool CWSFrameDistiler::takeFrame()
{
    CWSFrameHeader header;
    if (!parseWebSocketFrameHeader(m_frameInput.readPtr(), m_frameInput.readable(), header))
        return false;
    // Refused as soon as the length is known: a length that cannot fit is
    // never waited for, and the stream cannot be followed past it.
    if (header.payloadLength > WS_MAX_FRAME - header.headerLength)
    {
        m_disconnect = true;
        throw ELogicError("read: not enough space for frame data");
    }
    if (m_frameInput.readable() - header.headerLength < header.payloadLength)
        return false;
    m_frameInput.consume(header.headerLength);
    uint8_t* payload = m_frameInput.data() + m_frameInput.readPosition();
    const uint64_t length = header.payloadLength;
    if (const char* violation = frameViolation(header))
    {
        m_frameInput.consume(length);
        failConnection(violation, WS_CLOSE_PROTOCOL_ERROR);
        return true;
    }
    const bool data = header.opcode == wsText || header.opcode == wsBinary || header.opcode == wsContinuation;
    // A data payload is unmasked as the inner framing copies it out; the
    // others here, before they are looked at.
    if (header.masked && !data)
        maskWebSocketPayload(payload, length, header.maskKey);

    switch (header.opcode)
    {
    case wsText:
    case wsBinary:
    case wsContinuation:
        if (!takeDataFrame(header, payload))
            m_frameInput.consume(length);
        return true;
    case wsClose:
    {
        const std::string copy(reinterpret_cast<const char*>(payload), length);
        m_frameInput.consume(length);
        handleClose(reinterpret_cast<const uint8_t*>(copy.data()), copy.size());
        return true;
    }
    case wsPing:
        // After our close no frame may follow it.
        if (!m_closeSent)
            writeFrame(wsPong, payload, length);
        m_frameInput.consume(length);
        return true;
    default:
        m_frameInput.consume(length);
        return true;
    }
}

bool CWSFrameDistiler::takeDataFrame(const CWSFrameHeader& header, uint8_t* payload)
{
    const uint64_t length = header.payloadLength;
    // Nothing follows a close, the peer's or ours: what does is not delivered.
    if (m_state == wsClosing)
        return false;
    if (header.opcode == wsContinuation)
    {
        if (!m_fragmentOpen)
        {
            failConnection("continuation frame without a fragmented message", WS_CLOSE_PROTOCOL_ERROR);
            return false;
        }
        m_fragmentBytes += length;
        if (m_fragmentBytes > WS_MAX_FRAME)
        {
            failConnection("fragmented message exceeds the size limit", WS_CLOSE_MESSAGE_TOO_BIG);
            return false;
        }
        if (header.fin)
            m_fragmentOpen = false;
    }
    else if (m_fragmentOpen)
    {
        failConnection("new message inside a fragmented message", WS_CLOSE_PROTOCOL_ERROR);
        return false;
    }
    else
    {
        m_fragmentOpen = !header.fin;
        m_fragmentText = header.opcode == wsText;
        m_fragmentBytes = length;
        m_textCheck.reset();
    }

    if (!m_fragmentText)
    {
        m_pendingSource = &m_frameInput;
        m_pendingPayload = length;
        m_pendingNul = header.fin && m_inner->isTextMode();
        m_pendingMasked = header.masked;
        std::memcpy(m_pendingMaskKey, header.maskKey, sizeof m_pendingMaskKey);
        m_pendingMaskOffset = 0;
        return true;
    }
    if (header.masked)
        maskWebSocketPayload(payload, length, header.maskKey);
    if (!m_textCheck.feed(reinterpret_cast<const char*>(payload), length) ||
        (header.fin && !m_textCheck.isComplete()))
    {
        failConnection("text message that is not UTF-8", WS_CLOSE_INVALID_PAYLOAD);
        return false;
    }
    m_textInput.append(payload, length);
    m_frameInput.consume(length);
    if (header.fin)
    {
        m_pendingSource = &m_textInput;
        m_pendingPayload = m_textInput.readable();
        m_pendingNul = m_inner->isTextMode();
        m_pendingMasked = false;
        m_pendingMaskOffset = 0;
    }
    return true;
}

void CWSFrameDistiler::handleClose(const uint8_t* payload, uint64_t length)
{
    if (m_closeSent)
    {
        m_disconnect = true;
        return;
    }
    writeClose(webSocketCloseAnswer(payload, length));
}

void CWSFrameDistiler::writeClose(const std::string& payload)
{
    writeFrame(wsClose, reinterpret_cast<const uint8_t*>(payload.data()), payload.size());
    m_state = wsClosing;
    m_closeSent = true;
    m_closeTime = now();
    // No data frame may follow a close.
    m_sendQueue.clear();
}

void CWSFrameDistiler::failConnection(const char* reason, uint16_t status)
{
    HOL_LOG_WARN(s_log, CStringUtf8("WS protocol error, closing the connection: ") + CStringUtf8(reason));
    // A peer that breaks the protocol again while we wait for its close is
    // not waited for any longer.
    if (m_failed)
        m_disconnect = true;
    m_failed = true;
    m_fragmentOpen = false;
    m_pendingPayload = 0;
    m_pendingNul = false;
    m_textInput.reset();
    m_textCheck.reset();
    m_inner->resetInput();
    if (!m_closeSent)
        writeClose(webSocketClosePayload(status));
}

// ---- sending ------------------------------------------------------------

bool CWSFrameDistiler::sendOut(ISocket& socket, CMemoryBuffer& buffer)
{
    while (buffer.readable() > 0)
    {
        const int64_t taken = socketSend(socket, buffer.readPtr(), buffer.readable(), m_inSocketCall);
        if (taken <= 0)
            break;
        buffer.consume(static_cast<uint64_t>(taken));
    }
    if (buffer.readable() > 0)
        return false;
    buffer.reset();
    return true;
}

void CWSFrameDistiler::writeFrame(uint8_t opcode, const uint8_t* payload, uint64_t length)
{
    const bool masked = m_mode == wsClientMode;
    const uint64_t headerLength = webSocketFrameHeaderLength(length, masked);
    if (m_frameOutput.writable() < headerLength + length)
    {
        m_frameOutput.acquireBigBuffer();
        if (m_frameOutput.writable() < headerLength + length)
            throw ELogicError("write: not enough space");
    }
    uint8_t key[4];
    if (masked)
        secureRandomBytes(key, sizeof(key));
    uint8_t* out = m_frameOutput.writePtr();
    writeWebSocketFrameHeader(out, opcode, masked ? key : nullptr, length);
    if (length > 0)
    {
        if (masked)
            maskWebSocketCopy(out + headerLength, payload, length, key);
        else
            std::memcpy(out + headerLength, payload, length);
    }
    m_frameOutput.commit(headerLength + length);
}

void CWSFrameDistiler::writeMessageFrame(const CMessage& message)
{
    const bool masked = m_mode == wsClientMode;
    // Room for the longest header of this side: a frame that fits one big
    // buffer fits here too.
    const uint64_t room = webSocketFrameHeaderLength(WS_MAX_FRAME, masked);
    try
    {
        m_frameOutput.commit(room);
        m_innerEncoder->writeTo(m_frameOutput, message);
        const uint64_t length = m_frameOutput.readable() - room;
        const uint32_t headerLength = webSocketFrameHeaderLength(length, masked);
        uint8_t* payload = m_frameOutput.data() + m_frameOutput.readPosition() + room;
        uint8_t key[4];
        if (masked)
            secureRandomBytes(key, sizeof(key));
        writeWebSocketFrameHeader(payload - headerLength, dataOpcode(), masked ? key : nullptr, length);
        if (masked)
            maskWebSocketPayload(payload, length, key);
        m_frameOutput.consume(room - headerLength);
    }
    catch (...)
    {
        // Nothing of a frame that could not be completed may be sent.
        m_frameOutput.reset();
        throw;
    }
}

void CWSFrameDistiler::writeOutFrames(ISocket& socket, const uint8_t* extra, uint64_t extraLength)
{
    bool clear = sendOut(socket, m_frameOutput);
    if (clear && m_mode == wsServerMode && secondsSince(m_lastPing) >= PING_INTERVAL_SECONDS)
    {
        m_lastPing = now();
        writeFrame(wsPing, nullptr, 0);
        clear = sendOut(socket, m_frameOutput);
    }
    while (clear && !m_sendQueue.empty())
    {
        const std::vector<uint8_t> payload = std::move(m_sendQueue.front());
        m_sendQueue.pop_front();
        writeFrame(dataOpcode(), payload.data(), payload.size());
        clear = sendOut(socket, m_frameOutput);
    }
    if (!extra)
        return;
    if (clear)
    {
        writeFrame(dataOpcode(), extra, extraLength);
        sendOut(socket, m_frameOutput);
    }
    else
        m_sendQueue.emplace_back(extra, extra + extraLength);
}

void CWSFrameDistiler::sendRequest(ISocket& socket)
{
    m_clientKey = makeWebSocketKey();
    const CStringUtf8 request =
        webSocketClientRequest(m_clientKey, socket.getPeerAddress(), socket.getPeerPort());
    m_handshakeOutput.reset();
    m_handshakeOutput.append(request.c_str(), request.byteSize());
    m_handshakeStart = now();
    m_state = sendOut(socket, m_handshakeOutput) ? wsWaitResponse : wsSendingRequest;
}

void CWSFrameDistiler::checkCloseDeadline()
{
    if (!m_disconnect && secondsSince(m_closeTime) > CLOSE_TIMEOUT_SECONDS)
    {
        m_disconnect = true;
        HOL_LOG_INFO(s_log, "WS close handshake has not ended within its time limit");
    }
}

void CWSFrameDistiler::flush(ISocket& socket)
{
    try
    {
        switch (m_state)
        {
        case wsInitialClient:
            sendRequest(socket);
            break;
        case wsSendingRequest:
            if (sendOut(socket, m_handshakeOutput))
                m_state = wsWaitResponse;
            break;
        case wsSendingResponse:
            if (sendOut(socket, m_handshakeOutput))
            {
                m_state = wsOpen;
                writeOutFrames(socket);
            }
            break;
        case wsOpen:
            writeOutFrames(socket);
            break;
        case wsClosing:
            writeOutFrames(socket);
            checkCloseDeadline();
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        if (!m_inSocketCall)
            m_writeFailed = true;
        m_inSocketCall = false;
        throw;
    }
}

void CWSFrameDistiler::send(ISocket& socket, const CMessage& message)
{
    try
    {
        if (m_state == wsClosing)
        {
            writeOutFrames(socket);
            checkCloseDeadline();
            return;
        }
        if (m_state == wsOpen && m_innerEncoder && !m_inner->isTextMode())
        {
            // Whatever waits goes first; when nothing is left waiting, the
            // message is framed where it is encoded and sent from there.
            writeOutFrames(socket);
            if (m_frameOutput.readable() == 0 && m_sendQueue.empty())
            {
                writeMessageFrame(message);
                sendOut(socket, m_frameOutput);
                return;
            }
        }
        CMemoryBufferedFakeSocket encoded;
        CMemoryBuffer& output = encoded.output();
        if (m_innerEncoder)
            m_innerEncoder->writeTo(output, message);
        else
            m_inner->send(encoded, message);
        uint64_t length = output.readable();
        const uint8_t* bytes = output.readPtr();
        if (m_textFrames && m_inner->isTextMode() && length > 0 && bytes[length - 1] == 0)
            --length;
        switch (m_state)
        {
        case wsOpen:
            writeOutFrames(socket, bytes, length);
            break;
        case wsInitialClient:
            m_sendQueue.emplace_back(bytes, bytes + length);
            sendRequest(socket);
            break;
        default:
            m_sendQueue.emplace_back(bytes, bytes + length);
            break;
        }
    }
    catch (...)
    {
        if (!m_inSocketCall)
            m_writeFailed = true;
        m_inSocketCall = false;
        throw;
    }
}

} // namespace Zavez
