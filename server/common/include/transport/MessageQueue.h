#pragma once

#include "hol/base/system/Mutex.h"

#include <cstddef>
#include <list>

namespace Zavez
{

class CMessage;

// A locked first-in, first-out queue of messages between threads. The queue
// owns the messages it holds; pop() hands ownership to its caller, and the
// destructor deletes whatever is still queued.
class CMessageQueue
{
public:
    CMessageQueue() = default;
    ~CMessageQueue();
    CMessageQueue(const CMessageQueue&) = delete;
    CMessageQueue& operator=(const CMessageQueue&) = delete;

    // Appends; a null pointer is ignored. When the list entry cannot be
    // allocated the caller still owns the message.
    void push(CMessage* message);
    // Puts the message ahead of everything queued.
    void pushFront(CMessage* message);
    // The oldest message, still queued and owned by the queue; null when empty.
    CMessage* front();
    // Removes the oldest message and returns it (the caller owns it); null
    // when empty.
    CMessage* pop();
    bool isEmpty();
    size_t size();

private:
    std::list<CMessage*> m_messages;
    hol::base::system::CMutex m_mutex;
};

} // namespace Zavez
