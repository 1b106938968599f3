#include "transport/MessageQueue.h"

#include "serializer/Message.h"

namespace Zavez
{

using hol::base::system::CMutexLocker;

CMessageQueue::~CMessageQueue()
{
    CMutexLocker lock(m_mutex);
    while (!m_messages.empty())
    {
        delete m_messages.front();
        m_messages.pop_front();
    }
}

void CMessageQueue::push(CMessage* message)
{
    if (message == nullptr)
        return;
    CMutexLocker lock(m_mutex);
    m_messages.push_back(message);
}

void CMessageQueue::pushFront(CMessage* message)
{
    if (message == nullptr)
        return;
    CMutexLocker lock(m_mutex);
    m_messages.push_front(message);
}

CMessage* CMessageQueue::front()
{
    CMutexLocker lock(m_mutex);
    return m_messages.empty() ? nullptr : m_messages.front();
}

CMessage* CMessageQueue::pop()
{
    CMutexLocker lock(m_mutex);
    if (m_messages.empty())
        return nullptr;
    CMessage* message = m_messages.front();
    m_messages.pop_front();
    return message;
}

bool CMessageQueue::isEmpty()
{
    CMutexLocker lock(m_mutex);
    return m_messages.empty();
}

size_t CMessageQueue::size()
{
    CMutexLocker lock(m_mutex);
    return m_messages.size();
}

} // namespace Zavez
