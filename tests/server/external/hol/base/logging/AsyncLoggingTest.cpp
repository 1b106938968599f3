#include "LoggingTestSupport.h"

#include "hol/base/logging/Logger.h"
#include "hol/base/logging/LoggingQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace logtest;
using hol::base::logging::CLogger;

namespace
{

std::shared_ptr<logging::CLoggingItem> itemOf(int64_t value)
{
    auto item = std::make_shared<logging::CLoggingItem>();
    item->length = static_cast<uint64_t>(value);
    return item;
}

TEST(LoggingQueueTest, GivesItemsInPushOrderAndReportsEmpty)
{
    logging::CLoggingQueue queue;
    EXPECT_EQ(nullptr, queue.pop());
    int64_t next = 0;
    int64_t expected = 0;
    // Batches of different sizes, with pops interleaved with pushes.
    for (int batch : {1, 3, 10, 0, 200, 2})
    {
        for (int i = 0; i < batch; ++i)
        {
            queue.push(itemOf(next++));
        }
        if (batch > 1)
        {
            auto item = queue.pop();
            ASSERT_NE(nullptr, item);
            EXPECT_EQ(expected++, static_cast<int64_t>(item->length));
            queue.push(itemOf(next++));
        }
        while (auto item = queue.pop())
        {
            EXPECT_EQ(expected++, static_cast<int64_t>(item->length));
        }
    }
    EXPECT_EQ(next, expected);
    EXPECT_EQ(nullptr, queue.pop());
}

TEST(LoggingQueueTest, OneProducerAndOneTakerLoseNothing)
{
    logging::CLoggingQueue queue;
    const int64_t count = 20000;
    std::thread producer(
        [&]
        {
            for (int64_t i = 0; i < count; ++i)
            {
                queue.push(itemOf(i));
            }
        });
    int64_t expected = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (expected < count && std::chrono::steady_clock::now() < deadline)
    {
        if (auto item = queue.pop())
        {
            ASSERT_EQ(expected++, static_cast<int64_t>(item->length));
        }
    }
    producer.join();
    EXPECT_EQ(count, expected);
}

class AsyncLoggingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.registerAppenderFactory("memory", std::make_unique<CMemoryAppenderFactory>());
        channel = std::make_unique<CLogger>("Async", manager);
        CXmlText document(
            "<logging appenders='mem' level='info'><appender name='mem' type='memory'/></logging>");
        manager.configure(document.root());
        appender = dynamic_cast<CMemoryAppender*>(manager.findAppender("mem"));
    }

    // The messages of the lines written so far, in order.
    std::vector<std::string> messages()
    {
        std::vector<std::string> result;
        for (const std::string& line : appender->writes())
        {
            const size_t start = line.find("] ") + 2;
            result.push_back(line.substr(start, line.size() - start - 2));
        }
        return result;
    }

    CClockScope clockScope{at("2024-03-05 17:04:09")};
    logging::CLoggingManager manager;
    std::unique_ptr<CLogger> channel;
    CMemoryAppender* appender = nullptr;
};

TEST_F(AsyncLoggingTest, OneThreadsLinesComeOutInOrderAndTheStopDrainsThem)
{
    manager.startThread();
    EXPECT_TRUE(manager.isAsynchronous());
    std::vector<std::string> expected;
    for (int i = 0; i < 500; ++i)
    {
        expected.push_back("line " + std::to_string(i));
        channel->log(logging::INFO, expected.back().c_str());
    }
    // The last lines were logged just before the stop: the final drain writes them.
    manager.stopThread();
    EXPECT_FALSE(manager.isAsynchronous());
    EXPECT_EQ(expected, messages());

    channel->log(logging::INFO, "synchronous again");
    EXPECT_EQ("synchronous again", messages().back());
}

TEST_F(AsyncLoggingTest, LinesOfSeveralThreadsAllArriveInEachThreadsOrder)
{
    CLogger& channel = *this->channel;
    manager.startThread();
    const int threads = 4;
    const int perThread = 1000;
    std::vector<std::thread> producers;
    for (int t = 0; t < threads; ++t)
    {
        producers.emplace_back(
            [&channel, t]
            {
                for (int i = 0; i < perThread; ++i)
                {
                    channel.log(logging::INFO, (std::to_string(t) + ":" + std::to_string(i)).c_str());
                }
            });
    }
    for (std::thread& producer : producers)
    {
        producer.join();
    }
    manager.stopThread();
    const std::vector<std::string> written = messages();
    ASSERT_EQ(static_cast<size_t>(threads * perThread), written.size());
    std::vector<int> next(threads, 0);
    for (const std::string& message : written)
    {
        const int t = std::stoi(message.substr(0, message.find(':')));
        const int i = std::stoi(message.substr(message.find(':') + 1));
        ASSERT_EQ(next[t]++, i) << message;
    }
}

TEST(AsyncLoggingStopTest, DestroyingARunningManagerWritesTheQueuedLines)
{
    CTempFolder folder;
    {
        logging::CLoggingManager manager;
        CLogger channel("Async", manager);
        CXmlText document(
            "<logging appenders='file' level='info'><appender name='file' type='file' file-name='" +
            folder.file("log.txt") + "'/></logging>");
        manager.configure(document.root());
        manager.startThread();
        for (int i = 0; i < 100; ++i)
        {
            channel.log(logging::INFO, "queued");
        }
    }
    const std::string content = readFile(folder.file("log.txt"));
    size_t lines = 0;
    for (size_t at = content.find("queued\n\n"); at != std::string::npos;
         at = content.find("queued\n\n", at + 1))
    {
        ++lines;
    }
    EXPECT_EQ(100u, lines);
}

TEST(SynchronousLoggingThreadsTest, LinesOfConcurrentThreadsNeverInterleaveInTheFile)
{
    CTempFolder folder;
    CClockScope clockScope(at("2024-03-05 17:04:09"));
    logging::CLoggingManager manager;
    CLogger channel("Threads", manager);
    CXmlText document("<logging appenders='file' level='info'><appender name='file' type='file' file-name='" +
                      folder.file("log.txt") + "'/></logging>");
    manager.configure(document.root());
    const int threads = 4;
    const int perThread = 500;
    std::vector<std::thread> producers;
    for (int t = 0; t < threads; ++t)
    {
        producers.emplace_back(
            [&channel, t]
            {
                const std::string message = "thread " + std::to_string(t) + " " + std::string(100, 'a' + t);
                for (int i = 0; i < perThread; ++i)
                {
                    HOL_LOG_INFO(channel, message.c_str());
                }
            });
    }
    for (std::thread& producer : producers)
    {
        producer.join();
    }
    // Every entry is one whole line: the fixed part, one thread's message, two line feeds.
    const std::string content = readFile(folder.file("log.txt"));
    size_t lines = 0;
    size_t position = 0;
    while (position < content.size())
    {
        const size_t end = content.find("\n\n", position);
        ASSERT_NE(std::string::npos, end);
        const std::string line = content.substr(position, end - position);
        position = end + 2;
        const size_t fixed = line.find("> 2024-03-05 17:04:09 [Threads] thread ");
        ASSERT_EQ(13u, fixed) << line;
        ASSERT_EQ(0u, line.find("-INFO :<*"));
        const std::string message = line.substr(fixed + 39);
        const int t = message[0] - '0';
        ASSERT_TRUE(t >= 0 && t < threads) << line;
        EXPECT_EQ(std::to_string(t) + " " + std::string(100, static_cast<char>('a' + t)), message);
        ++lines;
    }
    EXPECT_EQ(static_cast<size_t>(threads * perThread), lines);
}

} // namespace
