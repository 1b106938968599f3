// The client framing against a hostile server: a loopback peer of our own
// that answers the upgrade and then writes raw frames, byte for byte, as a
// table of cases lays them down. The groups follow the usual client test
// groups of WebSocket implementations (framing, pings and pongs, reserved
// bits, opcodes, fragmentation, UTF-8 handling, limits, close handling),
// written from RFC 6455. Each case checks what the client delivered, what it
// answered (pongs, its close status) and that the connection ended.
//
// The peer and the client run on the test's thread, one step each per tick,
// over non-blocking sockets: nothing here races.

#include "../transport/TransportMessages.h"
#include "WebSocketTestSupport.h"

#include "hol/Net/SimpleSocket.h"
#include "serializer/Message.h"
#include "transport/MessageQueue.h"
#include "transport/RawDistiler.h"
#include "transport/TransportLoop.h"
#include "websocket/WSFrameDistiler.h"
#include "websocket/WebSocketProtocol.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using hol::base::net::CSimpleSocket;
using Zavez::CMessage;
using Zavez::CMessageQueue;
using Zavez::CRawDistiler;
using Zavez::CWSFrameDistiler;
using namespace Zavez::test;
using namespace std::chrono_literals;

namespace
{
using MessagePtr = std::unique_ptr<CMessage>;

constexpr uint8_t kText = Zavez::wsText;
constexpr uint8_t kBinary = Zavez::wsBinary;
constexpr uint8_t kContinuation = Zavez::wsContinuation;
constexpr uint8_t kClose = Zavez::wsClose;
constexpr uint8_t kPing = Zavez::wsPing;
constexpr uint8_t kPong = Zavez::wsPong;

// The framed encoding of a blob carrying the text: the message the inner
// framing delivers. Short texts keep every byte of the encoding below 0x80,
// so the whole payload is also valid UTF-8 when it travels in a text frame.
std::string message(const std::string& text)
{
    MessagePtr blob(makeBlob(transportRegistry(), text));
    blob->setMessageId(1);
    return frameOf(encode(*blob, 235));
}

std::string frame(uint8_t opcode, const std::string& payload, bool fin = true)
{
    return wsFrame(opcode, payload, fin);
}

// A frame with reserved bits (0x40, 0x20, 0x10) set in its first byte.
std::string withBits(std::string bytes, uint8_t bits)
{
    bytes[0] = static_cast<char>(static_cast<uint8_t>(bytes[0]) | bits);
    return bytes;
}

// A frame whose first byte carries any opcode, reserved ones included.
std::string withOpcode(uint8_t opcode, const std::string& payload)
{
    std::string bytes = wsFrame(kBinary, payload);
    bytes[0] = static_cast<char>(0x80 | opcode);
    return bytes;
}

int closeStatus(const std::string& payload)
{
    if (payload.size() < 2)
        return payload.empty() ? 1005 : -1;
    return (static_cast<uint8_t>(payload[0]) << 8) | static_cast<uint8_t>(payload[1]);
}

// The server side: a listening socket on 127.0.0.1, one accepted client, the
// upgrade answered as RFC 6455 computes it, then the case's bytes written
// `chunk` bytes per step. It answers the client's close: with a close of its
// own when it has sent none (then it waits for the client to end the
// stream), else by ending the stream as a server does.
class CRawFramePeer
{
public:
    CRawFramePeer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~CRawFramePeer()
    {
        if (m_client >= 0)
            ::close(m_client);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    CRawFramePeer(const CRawFramePeer&) = delete;
    CRawFramePeer& operator=(const CRawFramePeer&) = delete;

    int port() const { return m_port; }

    void script(const std::string& bytes, size_t chunk)
    {
        m_script = bytes;
        m_chunk = chunk;
    }

    // One step: accept, read what has come, answer, write the next piece.
    void step()
    {
        if (m_client < 0)
        {
            m_client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (m_client < 0)
                return;
        }
        if (m_streamEnded)
            return;
        readAvailable();
        if (!m_upgraded)
        {
            const size_t end = m_input.find("\r\n\r\n");
            if (end == std::string::npos)
                return;
            queue(wsServerAnswer(wsRequestKey(m_input.substr(0, end + 4))));
            m_input.erase(0, end + 4);
            m_upgraded = true;
        }
        takeClientFrames();
        if (!m_closing && m_scriptPosition < m_script.size())
        {
            const size_t piece = std::min(m_chunk, m_script.size() - m_scriptPosition);
            queue(m_script.substr(m_scriptPosition, piece));
            m_scriptPosition += piece;
        }
        writePending();
        if (m_closing && m_output.empty() && m_sentClose && m_endAfterWrite)
        {
            ::shutdown(m_client, SHUT_WR);
            m_endAfterWrite = false;
        }
    }

    // The client's frames so far, unmasked.
    const std::vector<CPeerFrame>& clientFrames() const { return m_frames; }
    bool clientEndedStream() const { return m_clientEnded; }
    bool allMasked() const { return m_allMasked; }

private:
    void readAvailable()
    {
        char buffer[65536];
        for (;;)
        {
            const ssize_t got = ::recv(m_client, buffer, sizeof buffer, 0);
            if (got > 0)
            {
                m_input.append(buffer, static_cast<size_t>(got));
                continue;
            }
            if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            {
                m_clientEnded = true;
                m_streamEnded = true;
            }
            return;
        }
    }

    void takeClientFrames()
    {
        // wsFrames stops at an incomplete frame: take whole ones only.
        for (const CPeerFrame& frame : wsFrames(m_input))
        {
            const std::string again = wsFrame(frame.opcode, frame.payload, frame.fin, frame.masked ? 1 : 0);
            m_input.erase(0, again.size());
            m_allMasked = m_allMasked && frame.masked;
            m_frames.push_back(frame);
            if (frame.opcode == kClose && !m_closing)
            {
                m_closing = true;
                // Our own close went out in the script: the handshake is
                // done, so the server ends the stream. Otherwise we answer.
                if (scriptSentClose())
                    m_endAfterWrite = true;
                else
                    queue(wsFrame(kClose, frame.payload.substr(0, 2)));
                m_sentClose = true;
            }
        }
    }

    bool scriptSentClose() const
    {
        for (const CPeerFrame& frame : wsFrames(m_script.substr(0, m_scriptPosition)))
            if (frame.opcode == kClose)
                return true;
        return false;
    }

    void queue(const std::string& bytes) { m_output += bytes; }

    void writePending()
    {
        while (!m_output.empty())
        {
            const ssize_t sent = ::send(m_client, m_output.data(), m_output.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            m_output.erase(0, static_cast<size_t>(sent));
        }
    }

    int m_listener = -1;
    int m_client = -1;
    int m_port = 0;
    std::string m_input;
    std::string m_output;
    std::string m_script;
    size_t m_scriptPosition = 0;
    size_t m_chunk = SIZE_MAX;
    bool m_upgraded = false;
    bool m_closing = false;
    bool m_sentClose = false;
    bool m_endAfterWrite = false;
    bool m_clientEnded = false;
    bool m_streamEnded = false;
    bool m_allMasked = true;
    std::vector<CPeerFrame> m_frames;
};

// The client: the framing over a plain non-blocking socket, driven like the
// data model's loop (a send pass and a receive pass per tick).
struct CClientSide
{
    std::unique_ptr<CSimpleSocket> socket = std::make_unique<CSimpleSocket>(false);
    CWSFrameDistiler distiler{CWSFrameDistiler::wsClientMode, new CRawDistiler(transportRegistry())};
    CMessageQueue toSend;
    CMessageQueue received;
    bool ended = false;

    explicit CClientSide(int port)
    {
        distiler.setProtocolVersion(235);
        socket->setNonBlockMode(true);
        socket->connect("127.0.0.1", port);
    }

    // One tick; the text of a failed pass (which the connection logs before
    // it resets the framing's input), else empty.
    std::string step()
    {
        if (ended)
            return "";
        if (socket->isConnecting() && !socket->checkConnect())
            return "";
        std::string error;
        try
        {
            Zavez::sendMessages(distiler, *socket, toSend);
            Zavez::receiveMessages(distiler, *socket, received);
        }
        catch (const std::exception& e)
        {
            error = e.what();
            distiler.resetInput();
        }
        if (socket->isClosing() || distiler.shouldDisconnect())
            socket->disconnect();
        ended = socket->isDisconnected();
        // The connection drops a disconnected socket before it reconnects.
        if (ended)
            socket.reset();
        return error;
    }
};

struct CRawCase
{
    const char* group;
    const char* name;
    std::string frames;
    // Texts of the messages delivered, in order.
    std::vector<std::string> delivered;
    // Payloads of the pongs the client sends.
    std::vector<std::string> pongs;
    // Status of the client's close frame (1005 for one without a status).
    int closeStatus;
    // Bytes the peer writes per step.
    size_t chunk = SIZE_MAX;
};

void runCase(const CRawCase& c)
{
    SCOPED_TRACE(std::string(c.group) + ": " + c.name);
    CRawFramePeer peer;
    ASSERT_NE(peer.port(), 0);
    peer.script(c.frames, c.chunk);
    CClientSide client(peer.port());
    // Bounded only against a hang: the client ends the connection itself, in
    // a few steps once the closes have crossed (its close deadline is 3
    // seconds), but the cases that stream 4 MiB step by step took over 10
    // seconds under the sanitizer on a machine loaded forty times over.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!client.ended && std::chrono::steady_clock::now() < deadline)
    {
        EXPECT_EQ(client.step(), "");
        peer.step();
        if (c.chunk != SIZE_MAX)
            std::this_thread::sleep_for(1ms);
        else
        {
            pollfd idle{-1, 0, 0};
            ::poll(&idle, 0, 1);
        }
    }
    EXPECT_TRUE(client.ended) << "the client kept the connection";
    for (int i = 0; i < 50 && !peer.clientEndedStream(); ++i)
    {
        peer.step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(peer.clientEndedStream());

    std::vector<std::string> delivered;
    while (MessagePtr got{client.received.pop()})
        delivered.push_back(blobData(*got));
    EXPECT_EQ(delivered, c.delivered);

    std::vector<std::string> pongs;
    std::vector<int> closes;
    for (const CPeerFrame& frame : peer.clientFrames())
    {
        EXPECT_TRUE(frame.fin);
        if (frame.opcode == kPong)
            pongs.push_back(frame.payload);
        else if (frame.opcode == kClose)
            closes.push_back(closeStatus(frame.payload));
        else
            ADD_FAILURE() << "unexpected frame of opcode " << int(frame.opcode);
    }
    EXPECT_TRUE(peer.allMasked());
    EXPECT_EQ(pongs, c.pongs);
    EXPECT_EQ(closes, std::vector<int>{c.closeStatus});
}

const std::string kBye = frame(kClose, wsClosePayload(1000));
} // namespace

TEST(WebSocketRawPeer, FramingPingsReservedBitsAndOpcodes)
{
    const std::string m1 = message("one");
    const std::string m2 = message("two");
    const std::string big = std::string(70000, 'b');
    const std::string bigBlob = message(big);
    const std::string hostile = message("must not arrive");
    const CRawCase cases[] = {
        {"framing", "text frame", frame(kText, m1) + kBye, {"one"}, {}, 1000},
        {"framing", "binary frame", frame(kBinary, m1) + kBye, {"one"}, {}, 1000},
        {"framing",
         "empty frames between messages",
         frame(kText, "") + frame(kBinary, m1) + frame(kBinary, "") + kBye,
         {"one"},
         {},
         1000},
        {"framing",
         "16-bit length",
         frame(kBinary, message(std::string(200, 'x'))) + kBye,
         {std::string(200, 'x')},
         {},
         1000},
        {"framing", "64-bit length", frame(kBinary, bigBlob) + kBye, {big}, {}, 1000},
        {"framing",
         "frames written one byte at a time",
         frame(kBinary, m1) + frame(kText, m2) + kBye,
         {"one", "two"},
         {},
         1000,
         1},
        {"framing",
         "masked frame from the server",
         frame(kBinary, m1) + wsFrame(kBinary, hostile, true, 0x11223344),
         {"one"},
         {},
         1002},
        {"framing", "masked empty frame from the server", wsFrame(kText, "", true, 0x11223344), {}, {}, 1002},
        {"pings", "empty ping", frame(kPing, "") + kBye, {}, {""}, 1000},
        {"pings", "ping with a payload", frame(kPing, "hello\xff") + kBye, {}, {"hello\xff"}, 1000},
        {"pings",
         "ping of 125 bytes",
         frame(kPing, std::string(125, 'p')) + kBye,
         {},
         {std::string(125, 'p')},
         1000},
        {"pings",
         "ping of 126 bytes",
         frame(kPing, std::string(126, 'p')) + frame(kBinary, hostile),
         {},
         {},
         1002},
        {"pings",
         "unsolicited pong",
         frame(kPong, "") + frame(kPong, "x") + frame(kBinary, m1) + kBye,
         {"one"},
         {},
         1000},
        {"pings",
         "pong of 126 bytes",
         frame(kPong, std::string(126, 'p')) + frame(kBinary, hostile),
         {},
         {},
         1002},
        {"pings",
         "ten pings",
         []
         {
             std::string s;
             for (int i = 0; i < 10; ++i)
                 s += frame(kPing, std::to_string(i));
             return s + kBye;
         }(),
         {},
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
         1000},
        {"pings", "ping written one byte at a time", frame(kPing, "slow") + kBye, {}, {"slow"}, 1000, 1},
        {"reserved bits", "RSV1 on a text frame", withBits(frame(kText, hostile), 0x40), {}, {}, 1002},
        {"reserved bits",
         "RSV2 on a binary frame after a good one",
         frame(kBinary, m1) + withBits(frame(kBinary, hostile), 0x20) + frame(kBinary, m2),
         {"one"},
         {},
         1002},
        {"reserved bits", "RSV3 on a ping", withBits(frame(kPing, "p"), 0x10), {}, {}, 1002},
        {"reserved bits",
         "all three on a close",
         withBits(frame(kClose, wsClosePayload(1000)), 0x70),
         {},
         {},
         1002},
        {"reserved bits",
         "RSV1 on a continuation",
         frame(kBinary, hostile.substr(0, 4), false) +
             withBits(frame(kContinuation, hostile.substr(4)), 0x40),
         {},
         {},
         1002},
    };
    for (const CRawCase& c : cases)
        runCase(c);

    // Every reserved opcode, data (3 to 7) and control (11 to 15), bare and
    // between good messages: the connection fails and nothing after it
    // arrives.
    for (uint8_t opcode : {3, 4, 5, 6, 7, 11, 12, 13, 14, 15})
    {
        runCase({"opcodes", "reserved opcode alone", withOpcode(opcode, ""), {}, {}, 1002});
        runCase({"opcodes",
                 "reserved opcode between messages",
                 frame(kBinary, m1) + withOpcode(opcode, hostile) + frame(kBinary, m2),
                 {"one"},
                 {},
                 1002});
    }
}

TEST(WebSocketRawPeer, FragmentationAndUtf8)
{
    const std::string m1 = message("one");
    const std::string hostile = message("must not arrive");
    // A message whose text holds every length of code point, cut into
    // frames of one byte so that each code point is split between frames.
    const std::string greek =
        "\xCE\xBA\xE1\xBD\xB9\xCF\x83\xCE\xBC\xCE\xB5 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF";
    const std::string greekBlob = message(greek);
    std::string perByte;
    for (size_t i = 0; i < greekBlob.size(); ++i)
        perByte += frame(i == 0 ? kText : kContinuation, greekBlob.substr(i, 1), i + 1 == greekBlob.size());
    auto split = [](uint8_t opcode, const std::string& payload, size_t cut)
    { return frame(opcode, payload.substr(0, cut), false) + frame(kContinuation, payload.substr(cut)); };
    // A text message whose blob ends in the bytes: the first cut of the
    // encoding is valid, the bad bytes are in its last frame.
    auto badText = [&](const std::string& bytes)
    {
        const std::string blob = message("ok") + bytes;
        return frame(kText, blob.substr(0, 5), false) + frame(kContinuation, blob.substr(5));
    };
    const CRawCase cases[] = {
        {"fragmentation",
         "fragmented ping",
         frame(kPing, "p", false) + frame(kContinuation, "q"),
         {},
         {},
         1002},
        {"fragmentation",
         "fragmented pong",
         frame(kPong, "p", false) + frame(kContinuation, "q"),
         {},
         {},
         1002},
        {"fragmentation",
         "fragmented close",
         frame(kClose, wsClosePayload(1000), false) + frame(kContinuation, ""),
         {},
         {},
         1002},
        {"fragmentation", "text in two fragments", split(kText, m1, 3) + kBye, {"one"}, {}, 1000},
        {"fragmentation", "binary in two fragments", split(kBinary, m1, 5) + kBye, {"one"}, {}, 1000},
        {"fragmentation",
         "fragments with pings between",
         frame(kText, m1.substr(0, 2), false) + frame(kPing, "a") +
             frame(kContinuation, m1.substr(2, 3), false) + frame(kPing, "b") +
             frame(kContinuation, m1.substr(5)) + kBye,
         {"one"},
         {"a", "b"},
         1000},
        {"fragmentation",
         "fragments with pings between, one byte at a time",
         frame(kText, m1.substr(0, 2), false) + frame(kPing, "a") + frame(kContinuation, m1.substr(2)) + kBye,
         {"one"},
         {"a"},
         1000,
         1},
        {"fragmentation",
         "empty fragments",
         frame(kText, "", false) + frame(kContinuation, m1, false) + frame(kContinuation, "") + kBye,
         {"one"},
         {},
         1000},
        {"fragmentation", "continuation without a start", frame(kContinuation, hostile), {}, {}, 1002},
        {"fragmentation",
         "final continuation without a start",
         frame(kContinuation, hostile, false) + frame(kContinuation, ""),
         {},
         {},
         1002},
        {"fragmentation",
         "new text inside a fragmented text",
         frame(kText, hostile.substr(0, 3), false) + frame(kText, hostile),
         {},
         {},
         1002},
        {"fragmentation",
         "new binary inside a fragmented binary",
         frame(kBinary, hostile.substr(0, 3), false) + frame(kBinary, hostile),
         {},
         {},
         1002},
        {"UTF-8", "valid text, one code point per frame byte", perByte + kBye, {greek}, {}, 1000},
        {"UTF-8", "valid text, chopped on the wire", frame(kText, greekBlob) + kBye, {greek}, {}, 1000, 1},
        {"UTF-8",
         "code point split between fragments",
         [&]
         {
             const size_t cut = greekBlob.find('\xE1') + 1;
             return split(kText, greekBlob, cut) + kBye;
         }(),
         {greek},
         {},
         1000},
        {"UTF-8",
         "boundary code points",
         frame(kText,
               message("\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80")) +
             kBye,
         {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80"},
         {},
         1000},
        {"UTF-8", "invalid byte in one frame", frame(kText, message("ok") + "\xFF"), {}, {}, 1007},
        {"UTF-8",
         "text that is not UTF-8 after a good message",
         frame(kBinary, m1) + frame(kText, message("x") + "\x80"),
         {"one"},
         {},
         1007},
        {"UTF-8", "lone continuation byte in the last fragment", badText("\x80"), {}, {}, 1007},
        {"UTF-8", "overlong slash", badText("\xC0\xAF"), {}, {}, 1007},
        {"UTF-8", "three-byte overlong", badText("\xE0\x80\xAF"), {}, {}, 1007},
        {"UTF-8", "four-byte overlong", badText("\xF0\x80\x80\xAF"), {}, {}, 1007},
        {"UTF-8", "high surrogate", badText("\xED\xA0\x80"), {}, {}, 1007},
        {"UTF-8", "low surrogate", badText("\xED\xBF\xBF"), {}, {}, 1007},
        {"UTF-8", "above U+10FFFF", badText("\xF4\x90\x80\x80"), {}, {}, 1007},
        {"UTF-8", "five-byte form", badText("\xF8\x88\x80\x80\x80"), {}, {}, 1007},
        {"UTF-8", "byte FE", badText("\xFE"), {}, {}, 1007},
        {"UTF-8", "sequence cut short at the end of the message", badText("\xE2\x82"), {}, {}, 1007},
        // Fails as soon as the bad byte arrives, before the message ends.
        {"UTF-8",
         "invalid byte in an unfinished message",
         frame(kText, message("ok").substr(0, 3) + "\xC0", false),
         {},
         {},
         1007},
        // The encoding of a 200-byte text holds its length byte 0xC8, which
        // is no UTF-8: refused in a text frame, taken in a binary one.
        {"UTF-8",
         "length byte 0xC8 in a text frame",
         frame(kText, message(std::string(200, 't'))),
         {},
         {},
         1007},
        {"UTF-8",
         "binary frames are not checked",
         frame(kBinary, message(std::string(200, 't'))) + kBye,
         {std::string(200, 't')},
         {},
         1000},
    };
    for (const CRawCase& c : cases)
        runCase(c);
}

TEST(WebSocketRawPeer, LimitsAndCloseHandling)
{
    const std::string m1 = message("one");
    const std::string hostile = message("must not arrive");
    // The largest payload a frame may carry (the frame header is 10 bytes).
    const size_t most = Zavez::WS_MAX_FRAME - 10;
    MessagePtr wide(makeWideBlob(transportRegistry(), most - 40));
    const std::string largest = frameOf(encode(*wide, 235));
    const std::string chunk(0x100000, 'z');
    const CRawCase cases[] = {
        {"limits",
         "message of 1 MiB in 64 KiB fragments",
         [&]
         {
             const std::string blob = message(std::string(1 << 20, 'm'));
             std::string s;
             for (size_t at = 0; at < blob.size(); at += 65536)
                 s += frame(at == 0 ? kBinary : kContinuation, blob.substr(at, 65536),
                            at + 65536 >= blob.size());
             return s + kBye;
         }(),
         {std::string(1 << 20, 'm')},
         {},
         1000},
        // The inner length (just below the limit) keeps the inner framing
        // waiting while the fragments pile up.
        {"limits",
         "fragments beyond the message limit",
         frame(kBinary, std::string("\xf0\xff\x3f\x00", 4), false) + frame(kContinuation, chunk, false) +
             frame(kContinuation, chunk, false) + frame(kContinuation, chunk, false) +
             frame(kContinuation, chunk),
         {},
         {},
         1009},
        {"close", "close without a status", frame(kClose, ""), {}, {}, 1000},
        {"close", "close with a status", frame(kClose, wsClosePayload(1000)), {}, {}, 1000},
        {"close", "close with a status and reason", frame(kClose, wsClosePayload(4000, "bye")), {}, {}, 4000},
        {"close",
         "close with a reason of 123 bytes",
         frame(kClose, wsClosePayload(1001, std::string(123, 'r'))),
         {},
         {},
         1001},
        {"close",
         "close of 126 bytes",
         frame(kClose, wsClosePayload(1001, std::string(124, 'r'))),
         {},
         {},
         1002},
        {"close", "close of one byte", frame(kClose, std::string(1, '\x03')), {}, {}, 1002},
        {"close",
         "close reason that is not UTF-8",
         frame(kClose, wsClosePayload(1000, "bye\xFF")),
         {},
         {},
         1007},
        {"close",
         "close reason with a surrogate",
         frame(kClose, wsClosePayload(1000, "\xED\xA0\x80")),
         {},
         {},
         1007},
        {"close",
         "data after the close is not delivered",
         frame(kClose, wsClosePayload(1000)) + frame(kBinary, hostile),
         {},
         {},
         1000},
        {"close",
         "ping after the close is not answered",
         frame(kClose, wsClosePayload(1000)) + frame(kPing, "late"),
         {},
         {},
         1000},
        {"close",
         "close inside a fragmented message",
         frame(kBinary, hostile.substr(0, 4), false) + frame(kClose, wsClosePayload(1000)) +
             frame(kContinuation, hostile.substr(4)),
         {},
         {},
         1000},
        {"close",
         "message then close in one write",
         frame(kBinary, m1) + frame(kClose, wsClosePayload(1000)),
         {"one"},
         {},
         1000},
    };
    for (const CRawCase& c : cases)
        runCase(c);

    // Every status that may travel is echoed; every other one is answered
    // with a protocol error.
    for (unsigned status : {1000u, 1001u, 1002u, 1003u, 1007u, 1008u, 1009u, 1010u, 1011u, 1012u, 1013u,
                            1014u, 3000u, 3999u, 4000u, 4999u})
        runCase({"close",
                 "valid status",
                 frame(kClose, wsClosePayload(status)),
                 {},
                 {},
                 static_cast<int>(status)});
    for (unsigned status : {0u, 999u, 1004u, 1005u, 1006u, 1015u, 1016u, 1100u, 2000u, 2999u, 5000u, 65535u})
        runCase({"close", "invalid status", frame(kClose, wsClosePayload(status)), {}, {}, 1002});

    // A frame close to the largest the client holds arrives whole.
    {
        SCOPED_TRACE("limits: largest frame");
        ASSERT_LE(largest.size(), most);
        ASSERT_GT(largest.size(), most - 100);
        CRawFramePeer peer;
        peer.script(frame(kBinary, largest) + kBye, SIZE_MAX);
        CClientSide client(peer.port());
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!client.ended && std::chrono::steady_clock::now() < deadline)
        {
            EXPECT_EQ(client.step(), "");
            peer.step();
        }
        ASSERT_EQ(client.received.size(), 1u);
        MessagePtr got(client.received.pop());
        EXPECT_EQ(got->size(235), wide->size(235));
    }
}

// The same rules on the server side where they apply: a client's frame must
// be masked.
TEST(WebSocketRawPeer, ServerRefusesUnmaskedClientFrames)
{
    struct Case
    {
        const char* name;
        std::string frames;
        size_t delivered;
    } cases[] = {
        {"unmasked binary", wsFrame(kBinary, message("x")), 0},
        {"masked then unmasked",
         wsFrame(kBinary, message("x"), true, 0x01020304) + wsFrame(kBinary, message("y")), 1},
        {"unmasked ping", wsFrame(kPing, "p"), 0},
        {"text not UTF-8", wsFrame(kText, message("x") + "\xC0\xAE", true, 0x0A0B0C0D), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
        CSimpleSocket server(false, pair[0], nullptr);
        const std::string request =
            "GET / HTTP/1.1\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n" + c.frames;
        ASSERT_EQ(::send(pair[1], request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
        CWSFrameDistiler distiler(CWSFrameDistiler::wsServerMode, new CRawDistiler(transportRegistry()));
        distiler.setProtocolVersion(235);
        CMessageQueue received;
        CMessageQueue toSend;
        for (int i = 0; i < 10; ++i)
        {
            Zavez::receiveMessages(distiler, server, received);
            Zavez::sendMessages(distiler, server, toSend);
        }
        EXPECT_EQ(received.size(), c.delivered);
        char buffer[4096];
        const ssize_t got = ::recv(pair[1], buffer, sizeof buffer, 0);
        ASSERT_GT(got, 0);
        const std::string answer(buffer, static_cast<size_t>(got));
        const std::vector<CPeerFrame> frames = wsFrames(answer.substr(answer.find("\r\n\r\n") + 4));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].opcode, kClose);
        EXPECT_FALSE(frames[0].masked);
        EXPECT_EQ(closeStatus(frames[0].payload), std::string(c.name) == "text not UTF-8" ? 1007 : 1002);
        ::close(pair[1]);
    }
}
