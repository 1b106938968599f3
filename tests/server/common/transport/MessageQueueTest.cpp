#include "TransportMessages.h"

#include "serializer/Message.h"
#include "transport/MessageQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using Zavez::CMessage;
using Zavez::CMessageQueue;
using namespace Zavez::test;

namespace
{
using MessagePtr = std::unique_ptr<CMessage>;
}

TEST(MessageQueue, EmptyQueueAnswersNull)
{
    CMessageQueue queue;
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.front(), nullptr);
    EXPECT_EQ(queue.pop(), nullptr);
    queue.push(nullptr);
    queue.pushFront(nullptr);
    EXPECT_EQ(queue.size(), 0u);
}

TEST(MessageQueue, FirstInFirstOutAndPushFront)
{
    CMessageQueue queue;
    CMessage* a = makeResult(transportRegistry(), 1);
    CMessage* b = makeResult(transportRegistry(), 2);
    CMessage* c = makeResult(transportRegistry(), 3);
    queue.push(a);
    queue.push(b);
    EXPECT_EQ(queue.front(), a);
    EXPECT_EQ(queue.size(), 2u);
    queue.pushFront(c);
    EXPECT_EQ(queue.front(), c);
    for (CMessage* expected : {c, a, b})
    {
        MessagePtr taken(queue.pop());
        EXPECT_EQ(taken.get(), expected);
    }
    EXPECT_TRUE(queue.isEmpty());
}

TEST(MessageQueue, DestructorDeletesWhatIsStillQueued)
{
    // The leak checker of the sanitizer build fails the test if any remain.
    CMessageQueue queue;
    for (unsigned i = 0; i < 3; ++i)
        queue.push(makeResult(transportRegistry(), i));
    EXPECT_EQ(queue.size(), 3u);
}

TEST(MessageQueue, ConcurrentProducersKeepTheirOrderForOneConsumer)
{
    constexpr unsigned producers = 4;
    constexpr unsigned perProducer = 5000;
    CMessageQueue queue;
    std::vector<std::thread> threads;
    for (unsigned p = 0; p < producers; ++p)
    {
        threads.emplace_back(
            [&queue, p]
            {
                for (unsigned i = 0; i < perProducer; ++i)
                {
                    if (i % 100 == 50)
                        std::this_thread::yield();
                    queue.push(makeResult(transportRegistry(), p * 1000000 + i));
                }
            });
    }
    std::vector<unsigned> next(producers, 0);
    unsigned received = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (received < producers * perProducer && std::chrono::steady_clock::now() < deadline)
    {
        MessagePtr message(queue.pop());
        if (!message)
        {
            std::this_thread::yield();
            continue;
        }
        const unsigned source = resultSource(*message);
        const unsigned producer = source / 1000000;
        ASSERT_LT(producer, producers);
        EXPECT_EQ(source % 1000000, next[producer]) << "producer " << producer;
        next[producer] = source % 1000000 + 1;
        ++received;
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(received, producers * perProducer);
    EXPECT_TRUE(queue.isEmpty());
}
