#pragma once

#include "hol/Net/MemoryBuffer.h"
#include "hol/base/StringUtf8.h"
#include "transport/Distiler.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Zavez
{

struct CWSFrameHeader;

// Carries the game-server protocol inside WebSocket frames (RFC 6455): the
// wrapped framing encodes each message exactly as for a plain socket and
// those bytes travel as the payload of one binary frame; received data
// payloads are handed back to it as one continuous byte stream, so a frame may
// carry part of a message or several messages. The client side sends the
// upgrade request and checks the accept key; the server side answers the
// request and pings its client every 30 seconds.
class CWSFrameDistiler : public IDistiler
{
public:
    enum EMode : int
    {
        wsClientMode = 0,
        wsServerMode = 1,
    };
    enum EState : int
    {
        wsInitialClient = 1,
        wsSendingRequest = 2,
        wsWaitResponse = 3,
        wsWaitForClientRequest = 4,
        wsSendingResponse = 5,
        wsOpen = 6,
        wsClosing = 7,
    };
    // Microseconds; currentTimeMicros unless a test steers time.
    using TClock = std::function<int64_t()>;

    static constexpr int64_t HANDSHAKE_TIMEOUT_SECONDS = 30;
    static constexpr int64_t CLOSE_TIMEOUT_SECONDS = 3;
    static constexpr int64_t PING_INTERVAL_SECONDS = 30;

    // Takes ownership of the inner framing.
    CWSFrameDistiler(int mode, IDistiler* inner, TClock clock = TClock());
    ~CWSFrameDistiler() override;
    CWSFrameDistiler(const CWSFrameDistiler&) = delete;
    CWSFrameDistiler& operator=(const CWSFrameDistiler&) = delete;

    CMessage* read(hol::base::net::ISocket& socket, IMessageConnection* connection) override;
    bool hasPendingOutput() const override;
    void flush(hol::base::net::ISocket& socket) override;
    void send(hol::base::net::ISocket& socket, const CMessage& message) override;
    // Before a new connection both resets start the handshake afresh. Right
    // after a failed read (or send) on a live connection, the reset only
    // drops the inner framing's partial message (or unsent encoding): the
    // stream is either still in step or already marked for disconnect, and
    // a second upgrade request must never be written into an open stream.
    void resetInput() override;
    void resetOutput() override;
    bool shouldDisconnect() const override;
    bool isTextMode() const override { return false; }
    void setProtocolVersion(int32_t version) override;

    int state() const { return m_state; }
    int mode() const { return m_mode; }
    bool closeSent() const { return m_closeSent; }
    const hol::base::CStringUtf8& clientKey() const { return m_clientKey; }

private:
    CMessage* readByState(hol::base::net::ISocket& socket, IMessageConnection* connection);
    CMessage* readResponse(hol::base::net::ISocket& socket);
    CMessage* readRequest(hol::base::net::ISocket& socket);
    CMessage* readFrames(hol::base::net::ISocket& socket, IMessageConnection* connection);
    CMessage* feedInner(IMessageConnection* connection);
    // Parses and handles one frame; false while none is complete.
    bool takeFrame();
    // Why a frame breaks the protocol whatever its payload, or null.
    const char* frameViolation(const CWSFrameHeader& header) const;
    // Handles the payload of a data frame; false when it failed the connection.
    bool takeDataFrame(const CWSFrameHeader& header, uint8_t* payload);
    void handleClose(const uint8_t* payload, uint64_t length);
    // Closes with the status and delivers nothing more.
    void failConnection(const char* reason, uint16_t status);
    void writeClose(const std::string& payload);

    // Receives while the socket gives bytes and the buffer has room; true
    // when the buffer is full (a big buffer without free space).
    bool receive(hol::base::net::ISocket& socket, hol::base::net::CMemoryBuffer& buffer);
    void receiveHandshake(hol::base::net::ISocket& socket, const char* failureText);
    // Sends the buffer's unread bytes as far as the socket takes them; true
    // when all are sent (the buffer is then reset).
    bool sendOut(hol::base::net::ISocket& socket, hol::base::net::CMemoryBuffer& buffer);
    void sendRequest(hol::base::net::ISocket& socket);
    void writeFrame(uint8_t opcode, const uint8_t* payload, uint64_t length);
    // Encodes the message through the inner framing straight into the empty
    // frame output, behind room for the frame header, and frames it there.
    void writeMessageFrame(const CMessage& message);
    // Sends pending frames, a due ping and the queued payloads in order;
    // `extra` is one more payload that is queued unless it can go at once.
    void writeOutFrames(hol::base::net::ISocket& socket, const uint8_t* extra = nullptr,
                        uint64_t extraLength = 0);
    void checkHandshakeDeadline();
    void checkCloseDeadline();
    uint8_t dataOpcode() const;
    double secondsSince(int64_t then) const;
    int64_t now() const;
    void fullReset();

    bool m_disconnect = false;
    std::unique_ptr<IDistiler> m_inner;
    // The inner framing when it can encode into a buffer of ours (null
    // otherwise: its bytes are then taken through a socket over memory).
    CBaseDistiler* m_innerEncoder;
    int m_mode;
    int m_state = wsInitialClient;
    bool m_closeSent = false;
    bool m_textFrames = true;
    hol::base::net::CMemoryBuffer m_frameInput;
    hol::base::net::CMemoryBuffer m_handshakeInput;
    hol::base::net::CMemoryBuffer m_handshakeOutput;
    hol::base::net::CMemoryBuffer m_frameOutput;
    hol::base::CStringUtf8 m_clientKey;
    std::deque<std::vector<uint8_t>> m_sendQueue;
    TClock m_clock;
    int64_t m_closeTime;
    int64_t m_creationTime;
    int64_t m_lastPing;
    // When the current connection's handshake began: the deadline counts from
    // here, not from construction, as the framing outlives reconnections.
    int64_t m_handshakeStart;

    // Payload bytes at the read position of the pending source (the frame
    // input, or the text input for a whole text message), not yet taken by
    // the inner framing; and whether a NUL still follows them (text mode). A
    // masked payload stays masked in the input and is unmasked as the inner
    // framing takes it: the key, and the payload position of the first
    // pending byte.
    hol::base::net::CMemoryBuffer* m_pendingSource;
    uint64_t m_pendingPayload = 0;
    bool m_pendingNul = false;
    bool m_pendingMasked = false;
    uint8_t m_pendingMaskKey[4] = {0, 0, 0, 0};
    uint64_t m_pendingMaskOffset = 0;
    // A fragmented message is in progress, whether it is text, and its bytes
    // so far.
    bool m_fragmentOpen = false;
    bool m_fragmentText = false;
    uint64_t m_fragmentBytes = 0;
    // A text message is held here until its last frame has arrived and the
    // whole of it has proved to be UTF-8: a message that fails the check
    // delivers nothing. The check runs as the frames arrive, so a code point
    // may be split between two frames.
    hol::base::net::CMemoryBuffer m_textInput;
    hol::base::CUtf8Checker m_textCheck;
    // We closed because the peer broke the protocol: data is ignored.
    bool m_failed = false;
    bool m_readFailed = false;
    bool m_writeFailed = false;
    bool m_inSocketCall = false;
};

} // namespace Zavez
