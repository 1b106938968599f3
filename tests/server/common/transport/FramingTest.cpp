#include "TransportMessages.h"

#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/BufferAppender.h"
#include "hol/base/logging/LoggingManager.h"
#include "serializer/Message.h"
#include "transport/MessageQueue.h"
#include "transport/RawDistiler.h"
#include "transport/TransportLoop.h"

#include "support/MemorySocket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using hol::base::CSentryEvent;
using hol::base::CStringUtf8;
using hol::base::ELogicError;
using Zavez::CMessage;
using Zavez::CMessageQueue;
using Zavez::CRawDistiler;
using zavez::test::CMemorySocket;
using namespace Zavez::test;

namespace
{
using MessagePtr = std::unique_ptr<CMessage>;

struct Framing : ::testing::Test
{
    CRawDistiler distiler{transportRegistry()};
    CMemorySocket socket;

    Framing() { distiler.setProtocolVersion(235); }

    std::string readError()
    {
        try
        {
            MessagePtr message(distiler.read(socket, nullptr));
            return message ? "message" : "null";
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
    }

    std::string resultFrame(unsigned source, uint32_t version = 235)
    {
        MessagePtr message(makeResult(transportRegistry(), source));
        return frameOf(encode(*message, version));
    }
};

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

TEST_F(Framing, ResultIsSentWithItsLengthPrefixForEachProtocolVersion)
{
    MessagePtr message(makeResult(transportRegistry(), 7));
    distiler.send(socket, *message);
    ASSERT_EQ(socket.sent.size(), 4u + 17u);
    EXPECT_EQ(socket.sent.substr(0, 4), bytes({0x11, 0, 0, 0}));
    EXPECT_EQ(socket.sent.substr(4, 2), bytes({0x01, 0x00})); // type id, little-endian
    EXPECT_FALSE(distiler.hasPendingOutput());

    socket.sent.clear();
    distiler.setProtocolVersion(232);
    distiler.send(socket, *message);
    ASSERT_EQ(socket.sent.size(), 4u + 13u);
    EXPECT_EQ(socket.sent.substr(0, 4), bytes({0x0D, 0, 0, 0}));
}

TEST_F(Framing, FrameArrivingOneBytePerCallIsDecodedOnTheLastByte)
{
    const std::string frame = resultFrame(42);
    ASSERT_EQ(frame.size(), 21u);
    for (size_t i = 0; i < frame.size(); ++i)
    {
        socket.feed(frame.substr(i, 1));
        MessagePtr message(distiler.read(socket, nullptr));
        if (i + 1 < frame.size())
        {
            EXPECT_EQ(message, nullptr) << i;
        }
        else
        {
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(resultSource(*message), 42u);
        }
    }
}

TEST_F(Framing, ReceiverNeverTakesBytesOfTheNextFrame)
{
    socket.feed(resultFrame(1) + resultFrame(2));
    MessagePtr first(distiler.read(socket, nullptr));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(socket.inputPos, 21u);
    MessagePtr second(distiler.read(socket, nullptr));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(resultSource(*second), 2u);
    EXPECT_EQ(distiler.read(socket, nullptr), nullptr);
}

TEST_F(Framing, LengthPrefixLimits)
{
    socket.feed(bytes({0, 0, 0, 0}));
    EXPECT_EQ(readError(), "read: Binary message size is zero");
    EXPECT_FALSE(distiler.shouldDisconnect());
    socket.feed(resultFrame(5)); // the stream is still in step after an empty frame
    EXPECT_EQ(readError(), "message");

    socket.feed(bytes({0x00, 0x00, 0x40, 0x00})); // 0x400000: accepted, the body is awaited
    EXPECT_EQ(readError(), "null");
    distiler.resetInput();

    socket.feed(bytes({0x01, 0x00, 0x40, 0x00}) + resultFrame(6));
    EXPECT_EQ(readError(), "read: Binary message is too long: size=4194305");
    EXPECT_TRUE(distiler.shouldDisconnect());
    const size_t calls = socket.recvCalls;
    EXPECT_EQ(readError(), "null"); // out of step: nothing more is read
    EXPECT_EQ(socket.recvCalls, calls);
    distiler.resetInput(); // a new connection starts clean
    EXPECT_FALSE(distiler.shouldDisconnect());
}

TEST_F(Framing, UndecodableFramesAreDroppedAndTheNextIsDecoded)
{
    CSentryEvent::initialize();
    CSentryEvent::clearSentReports();
    // Logging is not configured here: lines collect in the start-up buffer.
    auto& logged = hol::base::logging::CLoggingManager::instance().initBuffer();
    logged.clear();
    const std::string result = encode(*MessagePtr(makeResult(transportRegistry(), 9)), 235);
    struct Case
    {
        const char* name;
        std::string body;
        std::string error;
    };
    const Case cases[] = {
        {"unknown type", bytes({0xFF, 0xFF, 1, 2, 3, 4}),
         "ERROR: Trying restore from stream message of unknown type"},
        {"body ends inside a field", result.substr(0, result.size() - 2),
         "read: error in stream: msgType=1, length=15, size=15"},
        {"one-byte body", bytes({0x01}), "read: error in stream: msgType=1, length=1, size=1"},
    };
    for (const Case& c : cases)
    {
        socket.feed(frameOf(c.body) + resultFrame(77));
        EXPECT_EQ(readError(), c.error) << c.name;
        MessagePtr next(distiler.read(socket, nullptr));
        ASSERT_NE(next, nullptr) << c.name;
        EXPECT_EQ(resultSource(*next), 77u) << c.name;
    }
    const std::string log = logged.text().c_str();
    EXPECT_NE(
        log.find("[Zavez.Commonserver.Distiler] Error creating a message with type: (Lo: 255, hi: 255)"),
        std::string::npos)
        << log;
    const auto reports = CSentryEvent::sentReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].level, 2);
    EXPECT_STREQ(reports[0].message.c_str(), "CRawDistiler::read: Error creating a message");
    ASSERT_EQ(reports[0].extra.size(), 2u);
    EXPECT_STREQ(reports[0].extra[0].key.c_str(), "lowPos");
    EXPECT_EQ(reports[0].extra[0].number, 255);
    EXPECT_STREQ(reports[0].extra[1].key.c_str(), "hiPos");
    EXPECT_EQ(reports[0].extra[1].number, 255);
    CSentryEvent::shutdown();
}

TEST_F(Framing, SurplusBodyBytesAreIgnored)
{
    const std::string body = encode(*MessagePtr(makeResult(transportRegistry(), 3)), 235) + "extra";
    socket.feed(frameOf(body) + resultFrame(4));
    MessagePtr first(distiler.read(socket, nullptr));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(resultSource(*first), 3u);
    MessagePtr second(distiler.read(socket, nullptr));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(resultSource(*second), 4u);
}

TEST_F(Framing, PartialSendsResumeInOrder)
{
    MessagePtr message(makeBlob(transportRegistry(), std::string(3000, 'q')));
    const std::string expected = frameOf(encode(*message, 235));
    socket.sendBudget = 0;
    distiler.send(socket, *message);
    EXPECT_TRUE(distiler.hasPendingOutput());
    try
    {
        distiler.send(socket, *message);
        FAIL() << "no exception";
    }
    catch (const ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Wrong state of writeBuffer");
    }
    // The socket takes 700 bytes per tick, a few at a time.
    socket.sendLimit = 13;
    while (distiler.hasPendingOutput())
    {
        const size_t before = socket.sent.size();
        socket.sendBudget = 700;
        distiler.flush(socket);
        ASSERT_EQ(socket.sent.size(), std::min(before + 700, expected.size()));
    }
    EXPECT_EQ(socket.sent, expected);
}

TEST_F(Framing, LargestFrameCanBeSentAndOneByteMoreCannot)
{
    MessagePtr probe(makeWideBlob(transportRegistry(), 300000));
    const uint64_t overhead = probe->size(235) - 300000;
    const uint64_t largest = CRawDistiler::MAX_BODY - 4;

    MessagePtr fits(makeWideBlob(transportRegistry(), largest - overhead));
    ASSERT_EQ(fits->size(235), largest);
    distiler.send(socket, *fits);
    EXPECT_EQ(socket.sent.size(), CRawDistiler::MAX_BODY);

    MessagePtr tooLong(makeWideBlob(transportRegistry(), largest + 1 - overhead));
    ASSERT_EQ(tooLong->size(235), largest + 1);
    try
    {
        distiler.send(socket, *tooLong);
        FAIL() << "no exception";
    }
    catch (const ELogicError& e)
    {
        EXPECT_EQ(std::string(e.what()),
                  "write: Binary message is too long: type=5, length=" + std::to_string(largest + 1));
    }
    EXPECT_FALSE(distiler.hasPendingOutput());

    // The receiver takes the largest frame back.
    CRawDistiler receiver(transportRegistry());
    receiver.setProtocolVersion(235);
    CMemorySocket in;
    in.feed(socket.sent);
    MessagePtr back(receiver.read(in, nullptr));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->size(235), largest);
}

TEST_F(Framing, MessageThatMisstatesItsSizeNeverReachesTheWire)
{
    struct Case
    {
        int type;
        std::string error;
    };
    const Case cases[] = {
        {kShortWriter, "write: serialized size not equal calculated msg size: msgType=3, length=11, size=9"},
        {kLongWriter, "write: error in out stream: msgType=4, length=11, size=11"},
        {kRefusingWriter, "vector size too long"},
    };
    for (const Case& c : cases)
    {
        MessagePtr message(transportRegistry().createMessage(nullptr, c.type));
        try
        {
            distiler.send(socket, *message);
            ADD_FAILURE() << c.type << ": no exception";
        }
        catch (const ELogicError& e)
        {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_FALSE(distiler.hasPendingOutput());
        EXPECT_TRUE(socket.sent.empty());
    }
    MessagePtr good(makeResult(transportRegistry(), 1));
    distiler.send(socket, *good);
    EXPECT_EQ(socket.sent.size(), 21u);
}

TEST_F(Framing, ServerVersionSwitchesTheVersionBeforeTheNextFrame)
{
    MessagePtr version(makeServerVersion(transportRegistry(), 232));
    socket.feed(frameOf(encode(*version, 235)) + resultFrame(11, 232) + resultFrame(12, 232));
    CMessageQueue received;
    EXPECT_EQ(Zavez::receiveMessages(distiler, socket, received), 3u);
    MessagePtr first(received.pop());
    EXPECT_EQ(first->type().typeId(), kServerVersion);
    for (unsigned source : {11u, 12u})
    {
        MessagePtr next(received.pop());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(resultSource(*next), source);
        EXPECT_EQ(next->getHolder<Zavez::CVHolder<int>>("resultCodeExt").value(), -1);
    }
    EXPECT_EQ(distiler.protocolVersion(), 232);
}

TEST_F(Framing, SendPassStopsWhenTheSocketIsFullAndResumesInOrder)
{
    CMessageQueue queue;
    std::string expected;
    for (unsigned i = 0; i < 5; ++i)
    {
        CMessage* message = makeResult(transportRegistry(), i);
        expected += frameOf(encode(*message, 235));
        queue.push(message);
    }
    socket.sendBudget = 30; // one frame and a bit per tick
    size_t sent = Zavez::sendMessages(distiler, socket, queue);
    EXPECT_GE(sent, 1u);
    for (int tick = 0; tick < 100 && socket.sent.size() < expected.size(); ++tick)
    {
        socket.sendBudget = 30;
        sent += Zavez::sendMessages(distiler, socket, queue);
    }
    EXPECT_EQ(sent, 5u);
    EXPECT_EQ(socket.sent, expected);
    EXPECT_TRUE(queue.isEmpty());
}

} // namespace
