#pragma once

#include "hol/base/logging/LoggingItem.h"

#include <memory>
#include <mutex>

namespace hol
{
namespace base
{
namespace logging
{

// A linked queue with one lock for takers and one for putters, so that
// putters never wait for the writer and the writer takes the putters' lock
// only once per batch of lines.
class CLoggingQueueData
{
public:
    struct node
    {
        std::shared_ptr<CLoggingItem> item;
        std::shared_ptr<node> next;
    };

    CLoggingQueueData();
    ~CLoggingQueueData();
    CLoggingQueueData(const CLoggingQueueData&) = delete;
    CLoggingQueueData& operator=(const CLoggingQueueData&) = delete;

    void push(std::shared_ptr<CLoggingItem> item);
    // Empty pointer when the queue is empty.
    std::shared_ptr<CLoggingItem> pop();

private:
    // Lock order: head before tail.
    std::mutex m_headMutex;
    std::mutex m_tailMutex;
    std::shared_ptr<node> m_head;
    std::shared_ptr<node> m_tail;
    std::shared_ptr<node> m_lastFilled;
    std::shared_ptr<node> m_readLimit;
};

class CLoggingQueue
{
public:
    void push(std::shared_ptr<CLoggingItem> item) { m_data.push(std::move(item)); }
    std::shared_ptr<CLoggingItem> pop() { return m_data.pop(); }

private:
    CLoggingQueueData m_data;
};

} // namespace logging
} // namespace base
} // namespace hol
