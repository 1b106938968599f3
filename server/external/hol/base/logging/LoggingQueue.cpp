#include "hol/base/logging/LoggingQueue.h"

namespace hol
{
namespace base
{
namespace logging
{

CLoggingQueueData::CLoggingQueueData() : m_head(std::make_shared<node>()), m_tail(m_head) {}

CLoggingQueueData::~CLoggingQueueData()
{
    // Unlink iteratively: a long chain released through the nodes' own
    // destructors would recurse once per node.
    std::shared_ptr<node> current = std::move(m_head);
    m_tail.reset();
    m_lastFilled.reset();
    m_readLimit.reset();
    while (current)
    {
        std::shared_ptr<node> next = std::move(current->next);
        current = std::move(next);
    }
}

void CLoggingQueueData::push(std::shared_ptr<CLoggingItem> item)
{
    std::shared_ptr<node> fresh = std::make_shared<node>();
    std::lock_guard<std::mutex> lock(m_tailMutex);
    m_tail->item = std::move(item);
    m_tail->next = fresh;
    m_lastFilled = m_tail;
    m_tail = std::move(fresh);
}

std::shared_ptr<CLoggingItem> CLoggingQueueData::pop()
{
    std::lock_guard<std::mutex> headLock(m_headMutex);
    if (!m_readLimit)
    {
        std::lock_guard<std::mutex> tailLock(m_tailMutex);
        if (m_head == m_tail)
        {
            m_lastFilled.reset();
        }
        m_readLimit = m_lastFilled;
    }
    if (!m_readLimit)
    {
        return nullptr;
    }
    std::shared_ptr<node> taken = m_head;
    std::shared_ptr<CLoggingItem> item = std::move(taken->item);
    m_head = taken->next;
    if (taken == m_readLimit)
    {
        m_readLimit.reset();
    }
    return item;
}

} // namespace logging
} // namespace base
} // namespace hol
