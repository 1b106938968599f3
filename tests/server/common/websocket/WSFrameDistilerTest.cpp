#include "../transport/TransportMessages.h"
#include "WebSocketTestSupport.h"

#include "hol/base/Exception.h"
#include "serializer/Message.h"
#include "transport/MessageQueue.h"
#include "transport/RawDistiler.h"
#include "transport/TransportLoop.h"
#include "websocket/WSFrameDistiler.h"
#include "websocket/WebSocketProtocol.h"

#include "support/MemorySocket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CRawDistiler;
using Zavez::CWSFrameDistiler;
using zavez::test::CMemorySocket;
using namespace Zavez::test;

namespace
{
using MessagePtr = std::unique_ptr<CMessage>;
constexpr int64_t kSecond = 1000000;

struct CPeerSocket : CMemorySocket
{
    CStringUtf8 peer{"10.1.2.3"};
    const CStringUtf8& getPeerAddress() override { return peer; }
    int getPeerPort() override { return 9443; }
    int getDescriptor() const override { return 17; }
};

// A distiler over an in-memory socket with a clock the test moves.
struct CHarness
{
    int64_t clock = 1000 * kSecond;
    std::unique_ptr<CWSFrameDistiler> distiler;
    CPeerSocket socket;

    explicit CHarness(int mode = CWSFrameDistiler::wsClientMode)
    {
        distiler = std::make_unique<CWSFrameDistiler>(mode, new CRawDistiler(transportRegistry()),
                                                      [this] { return clock; });
        distiler->setProtocolVersion(235);
    }

    // Sends the request and answers it; the socket's record is cleared.
    void open(const std::string& afterAnswer = "")
    {
        distiler->flush(socket);
        ASSERT_EQ(distiler->state(), CWSFrameDistiler::wsWaitResponse);
        socket.feed(wsServerAnswer(wsRequestKey(socket.sent)) + afterAnswer);
        socket.sent.clear();
        EXPECT_EQ(distiler->read(socket, nullptr), nullptr);
        ASSERT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    }

    MessagePtr read() { return MessagePtr(distiler->read(socket, nullptr)); }

    std::string readError()
    {
        try
        {
            MessagePtr message(distiler->read(socket, nullptr));
            return message ? "message" : "null";
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
    }

    std::vector<CPeerFrame> sentFrames()
    {
        std::vector<CPeerFrame> frames = wsFrames(socket.sent);
        socket.sent.clear();
        return frames;
    }
};

struct WSFraming : ::testing::Test, CHarness
{
};

// Bytes of an encoded message that are equal once the message ids (bytes 6
// to 9 of the framed message) are left out.
bool sameMessage(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && a.size() >= 10 && a.substr(0, 6) == b.substr(0, 6) &&
           a.substr(10) == b.substr(10);
}

// A blob whose framed encoding has exactly `size` bytes (three texts for the
// largest sizes).
CMessage* blobOfFramedSize(size_t size)
{
    size_t data = size;
    for (int i = 0; i < 4; ++i)
    {
        MessagePtr probe(size > 100000 ? makeWideBlob(transportRegistry(), data)
                                       : makeBlob(transportRegistry(), std::string(data, 'q')));
        const size_t framed = frameOf(encode(*probe, 235)).size();
        if (framed == size)
            return probe.release();
        data -= framed - size;
    }
    return nullptr;
}

bool isResult(const MessagePtr& message, unsigned source)
{
    return message && message->type().typeId() == kResult && resultSource(*message) == source;
}

TEST_F(WSFraming, FirstFlushWritesTheUpgradeRequest)
{
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsInitialClient);
    EXPECT_TRUE(distiler->hasPendingOutput());
    distiler->flush(socket);
    const std::string key(distiler->clientKey().begin(), distiler->clientKey().end());
    ASSERT_EQ(key.size(), 24u);
    EXPECT_EQ(socket.sent, "GET / HTTP/1.1\r\nUpgrade: Websocket\r\nConnection: Upgrade\r\n"
                           "Sec-Websocket-Version: 13\r\nSec-Websocket-Key: " +
                               key +
                               "\r\nAccept: */*\r\nHost: 10.1.2.3:9443\r\nUser-Agent: unknown/1.0\r\n\r\n");
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsWaitResponse);
    EXPECT_FALSE(distiler->hasPendingOutput());
}

TEST_F(WSFraming, PartlySentRequestIsFinishedByFlush)
{
    socket.sendLimit = 10;
    socket.sendBudget = 10;
    distiler->flush(socket);
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsSendingRequest);
    EXPECT_EQ(readError(), "null"); // logged and reported, nothing read
    socket.sendBudget = SIZE_MAX;
    distiler->flush(socket);
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsWaitResponse);
    EXPECT_EQ(wsRequestKey(socket.sent).size(), 24u);
}

TEST_F(WSFraming, AnswerVariants)
{
    struct Case
    {
        const char* name;
        std::string answer; // %KEY% is replaced by the right accept key
        bool opens;
    } cases[] = {
        {"exact", "HTTP/1.1 101 Switching Protocols\r\nSec-Websocket-Accept: %KEY%\r\n\r\n", true},
        {"lower-case name", "HTTP/1.1 101 Switching Protocols\r\nsec-websocket-accept: %KEY%\r\n\r\n", true},
        {"other status line", "HTTP/1.1 200 OK\r\nSec-WebSocket-Accept: %KEY%\r\n\r\n", true},
        {"no blank after colon", "HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept:%KEY%\r\n\r\n",
         false},
        {"wrong value", "HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: x%KEY%\r\n\r\n", false},
        {"missing", "HTTP/1.1 101 Switching Protocols\r\nServer: x\r\n\r\n", false},
    };
    for (const Case& c : cases)
    {
        CHarness fixture;
        fixture.distiler->flush(fixture.socket);
        const std::string key = wsRequestKey(fixture.socket.sent);
        const CStringUtf8 accept = Zavez::webSocketAcceptKey(CStringUtf8(key.c_str()));
        std::string answer = c.answer;
        if (answer.find("%KEY%") != std::string::npos)
            answer.replace(answer.find("%KEY%"), 5, accept.c_str());
        // Delivered one byte at a time: the block is only judged when whole.
        fixture.socket.chunk = 1;
        fixture.socket.feed(answer);
        for (size_t i = 0; i < answer.size(); ++i)
            EXPECT_EQ(fixture.read(), nullptr);
        EXPECT_EQ(fixture.distiler->state(),
                  c.opens ? CWSFrameDistiler::wsOpen : CWSFrameDistiler::wsWaitResponse)
            << c.name;
        EXPECT_EQ(fixture.distiler->shouldDisconnect(), !c.opens) << c.name;
    }
}

TEST_F(WSFraming, TransportPassesDropTheConnectionWhenAsked)
{
    Zavez::CMessageQueue toSend;
    Zavez::CMessageQueue received;
    Zavez::sendMessages(*distiler, socket, toSend);
    socket.feed("HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: wrong\r\n\r\n");
    Zavez::receiveMessages(*distiler, socket, received);
    EXPECT_TRUE(socket.isDisconnected());

    // The close deadline, on the sending side.
    CHarness closing;
    closing.open();
    closing.socket.feed(wsFrame(Zavez::wsClose, ""));
    Zavez::receiveMessages(*closing.distiler, closing.socket, received);
    Zavez::sendMessages(*closing.distiler, closing.socket, toSend);
    EXPECT_FALSE(closing.socket.isDisconnected());
    closing.clock += 4 * kSecond;
    Zavez::sendMessages(*closing.distiler, closing.socket, toSend);
    EXPECT_TRUE(closing.socket.isDisconnected());
}

TEST_F(WSFraming, InvalidUtf8AnswerIsRefusedAndEndsTheConnection)
{
    distiler->flush(socket);
    socket.feed("HTTP/1.1 101 \xff\xfe\r\n\r\n");
    const std::string error = readError();
    EXPECT_NE(error, "null");
    EXPECT_NE(error, "message");
    EXPECT_TRUE(distiler->shouldDisconnect());
    distiler->resetInput(); // the connection's answer to the failed read
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsWaitResponse);
    EXPECT_TRUE(distiler->shouldDisconnect());
}

TEST_F(WSFraming, DataBeforeTheRequestIsRefused)
{
    socket.feed("garbage");
    EXPECT_EQ(readError(), "CWSFrameDistiler::read() - Unexpected readed data in InitialClient state");
    EXPECT_TRUE(distiler->shouldDisconnect());
}

TEST_F(WSFraming, FrameInTheSameReadAsTheAnswerIsKept)
{
    open(wsFrame(Zavez::wsBinary, resultFrame(7)));
    EXPECT_TRUE(isResult(read(), 7));
    EXPECT_EQ(read(), nullptr);
}

TEST_F(WSFraming, ClientFramesAreMaskedBinaryAndFinal)
{
    open();
    for (size_t size : {125u, 200u, 70000u})
    {
        MessagePtr blob(blobOfFramedSize(size));
        ASSERT_TRUE(blob);
        const std::string inner = frameOf(encode(*blob, 235));
        ASSERT_EQ(inner.size(), size);
        distiler->send(socket, *blob);
        const uint8_t code = static_cast<uint8_t>(socket.sent[1]) & 0x7F;
        EXPECT_EQ(code, size == 125 ? 125 : size == 200 ? 126 : 127);
        const std::vector<CPeerFrame> frames = sentFrames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_TRUE(frames[0].fin);
        EXPECT_TRUE(frames[0].masked);
        EXPECT_EQ(frames[0].opcode, Zavez::wsBinary);
        EXPECT_TRUE(sameMessage(frames[0].payload, inner));
    }
}

TEST_F(WSFraming, PingIsAnsweredByPongOnTheNextFlush)
{
    open();
    socket.feed(wsFrame(Zavez::wsPing, "abc"));
    EXPECT_EQ(read(), nullptr);
    EXPECT_TRUE(distiler->hasPendingOutput());
    distiler->flush(socket);
    const std::vector<CPeerFrame> frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].opcode, Zavez::wsPong);
    EXPECT_TRUE(frames[0].masked);
    EXPECT_EQ(frames[0].payload, "abc");
}

TEST_F(WSFraming, CloseAnswers)
{
    struct Case
    {
        std::string received;
        std::string answer;
    } cases[] = {
        {"", wsClosePayload(1000)},
        {wsClosePayload(1005), wsClosePayload(1002)},
        {wsClosePayload(1000, std::string(129, 'r')), wsClosePayload(1002)},
        {wsClosePayload(4000, "bye"), wsClosePayload(4000, "bye")},
    };
    for (const Case& c : cases)
    {
        CHarness fixture;
        fixture.open();
        fixture.socket.feed(wsFrame(Zavez::wsClose, c.received));
        EXPECT_EQ(fixture.read(), nullptr);
        EXPECT_EQ(fixture.distiler->state(), CWSFrameDistiler::wsClosing);
        EXPECT_TRUE(fixture.distiler->closeSent());
        fixture.distiler->flush(fixture.socket);
        const std::vector<CPeerFrame> frames = fixture.sentFrames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].opcode, Zavez::wsClose);
        EXPECT_EQ(frames[0].payload, c.answer) << c.received.size();
        EXPECT_FALSE(fixture.distiler->shouldDisconnect());
        // The peer's answer to our close, or a repeated close, ends it.
        fixture.socket.feed(wsFrame(Zavez::wsClose, ""));
        EXPECT_EQ(fixture.read(), nullptr);
        EXPECT_TRUE(fixture.distiler->shouldDisconnect());
    }
}

TEST_F(WSFraming, CloseDeadlineMarksDisconnect)
{
    open();
    socket.feed(wsFrame(Zavez::wsClose, wsClosePayload(1000)));
    read();
    distiler->flush(socket);
    clock += 3 * kSecond;
    distiler->flush(socket);
    EXPECT_FALSE(distiler->shouldDisconnect());
    clock += kSecond / 2;
    distiler->flush(socket);
    EXPECT_TRUE(distiler->shouldDisconnect());
}

TEST_F(WSFraming, MessageSentWhileWaitingForTheAnswerGoesOutOnceOpen)
{
    distiler->flush(socket);
    MessagePtr message(makeResult(transportRegistry(), 5));
    distiler->send(socket, *message);
    EXPECT_FALSE(distiler->hasPendingOutput());
    socket.feed(wsServerAnswer(wsRequestKey(socket.sent)));
    socket.sent.clear();
    read();
    ASSERT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    EXPECT_TRUE(distiler->hasPendingOutput());
    distiler->flush(socket);
    const std::vector<CPeerFrame> frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(sameMessage(frames[0].payload, resultFrame(5)));
}

TEST_F(WSFraming, MessageSentInClosingIsNeverSent)
{
    open();
    socket.feed(wsFrame(Zavez::wsClose, ""));
    read();
    MessagePtr message(makeResult(transportRegistry(), 5));
    distiler->send(socket, *message);
    distiler->flush(socket);
    const std::vector<CPeerFrame> frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].opcode, Zavez::wsClose);
}

TEST_F(WSFraming, MessageSplitOverTwoFrames)
{
    open();
    const std::string bytes = resultFrame(9);
    socket.feed(wsFrame(Zavez::wsBinary, bytes.substr(0, 10)));
    EXPECT_EQ(read(), nullptr);
    socket.feed(wsFrame(Zavez::wsBinary, bytes.substr(10)));
    EXPECT_TRUE(isResult(read(), 9));
}

TEST_F(WSFraming, EveryMessageOfAFrameIsDelivered)
{
    open();
    socket.feed(wsFrame(Zavez::wsBinary, resultFrame(1) + resultFrame(2) + resultFrame(3)) +
                wsFrame(Zavez::wsPing, "p") + wsFrame(Zavez::wsBinary, resultFrame(4)));
    Zavez::CMessageQueue received;
    EXPECT_EQ(Zavez::receiveMessages(*distiler, socket, received), 4u);
    for (unsigned source = 1; source <= 4; ++source)
        EXPECT_TRUE(isResult(MessagePtr(received.pop()), source)) << source;
}

TEST_F(WSFraming, FragmentedMessageIsReassembled)
{
    open();
    const std::string bytes = resultFrame(11);
    socket.feed(wsFrame(Zavez::wsBinary, bytes.substr(0, 3), false) + wsFrame(Zavez::wsPing, "x") +
                wsFrame(Zavez::wsContinuation, bytes.substr(3, 5), false) +
                wsFrame(Zavez::wsContinuation, bytes.substr(8), true));
    EXPECT_TRUE(isResult(read(), 11));
    distiler->flush(socket);
    const std::vector<CPeerFrame> frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].opcode, Zavez::wsPong);
}

TEST_F(WSFraming, FragmentationErrorsFailTheConnection)
{
    const std::string bytes = resultFrame(11);
    const std::string chunk(0x200000, 'z');
    struct Case
    {
        const char* name;
        std::string input;
        unsigned status;
    } cases[] = {
        {"continuation without a start", wsFrame(Zavez::wsContinuation, bytes), 1002},
        {"new message inside a fragmented one",
         wsFrame(Zavez::wsBinary, bytes.substr(0, 3), false) + wsFrame(Zavez::wsBinary, bytes), 1002},
        {"fragments beyond the limit",
         wsFrame(Zavez::wsBinary, std::string("\xf0\xff\x3f\x00", 4), false) +
             wsFrame(Zavez::wsContinuation, chunk, false) + wsFrame(Zavez::wsContinuation, chunk, false) +
             wsFrame(Zavez::wsContinuation, bytes, true),
         1009},
    };
    for (const Case& c : cases)
    {
        CHarness fixture;
        fixture.open();
        fixture.socket.feed(c.input);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(fixture.read(), nullptr) << c.name;
        EXPECT_EQ(fixture.distiler->state(), CWSFrameDistiler::wsClosing) << c.name;
        fixture.distiler->flush(fixture.socket);
        const std::vector<CPeerFrame> frames = fixture.sentFrames();
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0].opcode, Zavez::wsClose);
        EXPECT_EQ(frames[0].payload, wsClosePayload(c.status)) << c.name;
        // Data after the failure is not delivered.
        fixture.socket.feed(wsFrame(Zavez::wsBinary, bytes));
        EXPECT_EQ(fixture.read(), nullptr) << c.name;
    }
}

TEST_F(WSFraming, HugeDeclaredLengthIsRefusedAtOnce)
{
    open();
    socket.feed(std::string("\x82\x7f\x80\x00\x00\x00\x00\x00\x00\x00", 10) + std::string(100, 'x'));
    EXPECT_EQ(readError(), "read: not enough space for frame data");
    EXPECT_TRUE(distiler->shouldDisconnect());
    distiler->resetInput();
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    EXPECT_TRUE(distiler->shouldDisconnect());
    EXPECT_EQ(readError(), "null");
    distiler->flush(socket);
    EXPECT_EQ(socket.sent.find("GET "), std::string::npos);
}

TEST_F(WSFraming, LargestFrameFitsAndOneByteMoreIsRefused)
{
    open();
    // Header of 10 bytes: 0x400000 - 10 payload bytes is the most a frame holds.
    const uint64_t most = Zavez::WS_MAX_FRAME - 10;
    std::string header = "\x82\x7f";
    for (int i = 7; i >= 0; --i)
        header += static_cast<char>(((most + 1) >> (8 * i)) & 0xFF);
    socket.feed(header);
    EXPECT_EQ(readError(), "read: not enough space for frame data");

    CHarness fits;
    fits.open();
    MessagePtr blob(blobOfFramedSize(most));
    ASSERT_TRUE(blob);
    const std::string inner = frameOf(encode(*blob, 235));
    ASSERT_EQ(inner.size(), most);
    fits.socket.feed(wsFrame(Zavez::wsBinary, inner));
    fits.socket.chunk = 100000;
    MessagePtr got;
    for (int i = 0; i < 100 && !got; ++i)
        got = fits.read();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->type().typeId(), kWideBlob);
    EXPECT_EQ(got->size(235), blob->size(235));
}

TEST_F(WSFraming, BadInnerMessageIsDroppedAndTheStreamGoesOn)
{
    open();
    socket.feed(wsFrame(Zavez::wsBinary, frameOf(std::string("\xff\xff\0\0\0\0", 6)) + resultFrame(2)) +
                wsFrame(Zavez::wsBinary, resultFrame(3)));
    EXPECT_NE(readError(), "null");
    distiler->resetInput(); // as the connection does after a failed read
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    EXPECT_FALSE(distiler->shouldDisconnect());
    EXPECT_TRUE(isResult(read(), 2));
    EXPECT_TRUE(isResult(read(), 3));
    distiler->flush(socket);
    EXPECT_EQ(socket.sent, ""); // no second upgrade request
}

TEST_F(WSFraming, OversizeInnerLengthMarksDisconnect)
{
    open();
    socket.feed(wsFrame(Zavez::wsBinary, std::string("\x01\x00\x40\x00", 4)));
    EXPECT_EQ(readError(), "read: Binary message is too long: size=4194305");
    distiler->resetInput();
    EXPECT_TRUE(distiler->shouldDisconnect());
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
}

TEST_F(WSFraming, FailedSendKeepsTheQueueAndTheStream)
{
    open();
    MessagePtr first(makeResult(transportRegistry(), 1));
    socket.sendLimit = 0; // socket full: the frame waits
    distiler->send(socket, *first);
    MessagePtr tooLong(makeBlob(transportRegistry(), std::string(Zavez::WS_MAX_FRAME, 'x')));
    EXPECT_THROW(distiler->send(socket, *tooLong), hol::base::ELogicError);
    distiler->resetOutput();
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    socket.sendLimit = SIZE_MAX;
    distiler->flush(socket);
    const std::vector<CPeerFrame> frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(sameMessage(frames[0].payload, resultFrame(1)));
}

TEST_F(WSFraming, HandshakeDeadlineCountsFromEachRequest)
{
    distiler->flush(socket);
    clock += 30 * kSecond;
    EXPECT_EQ(read(), nullptr);
    EXPECT_FALSE(distiler->shouldDisconnect());
    clock += kSecond;
    EXPECT_EQ(read(), nullptr);
    EXPECT_TRUE(distiler->shouldDisconnect());

    // Reconnection long after construction: a fresh deadline.
    distiler->resetInput();
    distiler->resetOutput();
    EXPECT_FALSE(distiler->shouldDisconnect());
    clock += 100 * kSecond;
    socket.sent.clear();
    distiler->flush(socket);
    const std::string firstKey = wsRequestKey(socket.sent);
    clock += 5 * kSecond;
    socket.feed(wsServerAnswer(firstKey));
    EXPECT_EQ(read(), nullptr);
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    EXPECT_FALSE(distiler->shouldDisconnect());
}

TEST_F(WSFraming, ResetAfterAFailedConnectionStartsAfresh)
{
    open();
    MessagePtr message(makeResult(transportRegistry(), 1));
    socket.sendLimit = 0;
    distiler->send(socket, *message);
    distiler->send(socket, *message);
    socket.feed(wsFrame(Zavez::wsClose, ""));
    read();
    ASSERT_TRUE(distiler->closeSent());
    distiler->resetInput();
    distiler->resetOutput();
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsInitialClient);
    EXPECT_FALSE(distiler->closeSent());
    socket.sendLimit = SIZE_MAX;
    const std::string oldKey(distiler->clientKey().begin(), distiler->clientKey().end());
    distiler->flush(socket);
    EXPECT_EQ(socket.sent.substr(0, 16), "GET / HTTP/1.1\r\n");
    EXPECT_NE(wsRequestKey(socket.sent), oldKey);
    EXPECT_EQ(socket.sent.find("\r\n\r\n") + 4, socket.sent.size()); // nothing queued survived
}

namespace
{
struct WSServerFraming : ::testing::Test, CHarness
{
    WSServerFraming() : CHarness(CWSFrameDistiler::wsServerMode) {}
};
} // namespace

TEST_F(WSServerFraming, AnswersTheRequestAndPingsEveryThirtySeconds)
{
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsWaitForClientRequest);
    EXPECT_FALSE(distiler->hasPendingOutput());
    socket.feed("GET / HTTP/1.1\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n" +
                wsFrame(Zavez::wsBinary, resultFrame(4), true, 0x11223344));
    EXPECT_EQ(read(), nullptr);
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    EXPECT_NE(socket.sent.find("Sec-Websocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"), std::string::npos);
    EXPECT_TRUE(isResult(read(), 4));
    socket.sent.clear();

    MessagePtr message(makeResult(transportRegistry(), 8));
    distiler->send(socket, *message);
    std::vector<CPeerFrame> frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FALSE(frames[0].masked);
    EXPECT_TRUE(sameMessage(frames[0].payload, resultFrame(8)));

    EXPECT_FALSE(distiler->hasPendingOutput());
    clock += 31 * kSecond;
    EXPECT_TRUE(distiler->hasPendingOutput());
    distiler->flush(socket);
    frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].opcode, Zavez::wsPing);
    EXPECT_FALSE(distiler->hasPendingOutput());
}

TEST_F(WSServerFraming, RequestWithoutKeyMarksDisconnect)
{
    socket.feed("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(read(), nullptr);
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsWaitForClientRequest);
    EXPECT_TRUE(distiler->shouldDisconnect());
}

TEST_F(WSServerFraming, PartlySentAnswerIsFinishedByFlush)
{
    socket.sendLimit = 20;
    socket.sendBudget = 20;
    socket.feed("GET / HTTP/1.1\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
    read();
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsSendingResponse);
    EXPECT_TRUE(distiler->hasPendingOutput());
    socket.sendBudget = SIZE_MAX;
    distiler->flush(socket);
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    EXPECT_EQ(socket.sent.substr(socket.sent.size() - 4), "\r\n\r\n");
}

// A masked payload is unmasked as the inner framing takes it: messages that
// straddle frames and fragments, each with its own key, arrive whole even
// when the socket hands out a few bytes at a time.
TEST_F(WSServerFraming, MaskedPayloadsAreUnmaskedAcrossPiecesFramesAndFragments)
{
    socket.feed("GET / HTTP/1.1\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
    EXPECT_EQ(read(), nullptr);
    ASSERT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    MessagePtr blob(blobOfFramedSize(70000));
    ASSERT_TRUE(blob);
    const std::string large = frameOf(encode(*blob, 235));
    const std::string bytes = resultFrame(1) + large + resultFrame(2) + resultFrame(3);
    const size_t cut1 = resultFrame(1).size() + 13;
    const size_t cut2 = cut1 + 40001;
    for (size_t chunk : {size_t(7), size_t(4096), SIZE_MAX})
    {
        socket.chunk = chunk;
        socket.feed(wsFrame(Zavez::wsBinary, bytes.substr(0, cut1), true, 0xA1B2C3D4) +
                    wsFrame(Zavez::wsBinary, bytes.substr(cut1, cut2 - cut1), false, 0x0F1E2D3C) +
                    wsFrame(Zavez::wsPing, "p", true, 0x55AA55AA) +
                    wsFrame(Zavez::wsContinuation, bytes.substr(cut2), true, 0x01020305));
        Zavez::CMessageQueue received;
        for (int i = 0; i < 100000 && received.size() < 4; ++i)
            Zavez::receiveMessages(*distiler, socket, received);
        ASSERT_EQ(received.size(), 4u) << chunk;
        EXPECT_TRUE(isResult(MessagePtr(received.pop()), 1));
        MessagePtr got(received.pop());
        ASSERT_TRUE(got);
        EXPECT_TRUE(sameMessage(frameOf(encode(*got, 235)), large));
        EXPECT_TRUE(isResult(MessagePtr(received.pop()), 2));
        EXPECT_TRUE(isResult(MessagePtr(received.pop()), 3));
    }
}

// A message framed where it is encoded: one that cannot be encoded leaves
// nothing to send, and one that the socket takes only in part goes out
// whole over the next flushes, before anything sent after it.
TEST_F(WSFraming, MessageFramedInPlaceFailsCleanlyAndGoesOutInOrder)
{
    open();
    MessagePtr tooLong(makeBlob(transportRegistry(), std::string(Zavez::WS_MAX_FRAME, 'x')));
    EXPECT_THROW(distiler->send(socket, *tooLong), hol::base::ELogicError);
    distiler->resetOutput();
    EXPECT_EQ(distiler->state(), CWSFrameDistiler::wsOpen);
    EXPECT_FALSE(distiler->hasPendingOutput());
    EXPECT_EQ(socket.sent, "");

    MessagePtr blob(blobOfFramedSize(70000));
    ASSERT_TRUE(blob);
    socket.sendLimit = 1000;
    socket.sendBudget = 5000;
    distiler->send(socket, *blob);
    EXPECT_TRUE(distiler->hasPendingOutput());
    MessagePtr next(makeResult(transportRegistry(), 5));
    distiler->send(socket, *next);
    for (int i = 0; i < 200 && distiler->hasPendingOutput(); ++i)
    {
        socket.sendBudget = 5000;
        distiler->flush(socket);
    }
    EXPECT_FALSE(distiler->hasPendingOutput());
    const std::vector<CPeerFrame> frames = sentFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].masked);
    EXPECT_TRUE(sameMessage(frames[0].payload, frameOf(encode(*blob, 235))));
    EXPECT_TRUE(sameMessage(frames[1].payload, resultFrame(5)));
}

} // namespace
