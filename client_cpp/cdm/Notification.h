#pragma once

#include "cdm/NotificationType.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Zavez
{
class CMessage;
}

namespace Zavez::cdm
{

// What the data model tells the user interface: a kind, named text
// parameters, copies of the causing message and of the answered request, the
// requester and a list of integers. It is built by one thread, handed over by
// CNotificationQueue::push and read-only from then on, so receivers on other
// threads read it without a lock.
class CNotification
{
public:
    explicit CNotification(NotificationType kind_);
    ~CNotification();
    CNotification(const CNotification&) = delete;
    CNotification& operator=(const CNotification&) = delete;

    // The stored text, or an empty text that lives as long as the process.
    const hol::base::CStringUtf8& getParam(const hol::base::CStringUtf8& name) const;
    // 0 for a missing, empty, malformed or out-of-range value: a
    // notification never throws for what a raiser left out.
    uint32_t getParamAsObjectId(const hol::base::CStringUtf8& name) const;
    int32_t getParamAsInt(const hol::base::CStringUtf8& name) const;
    uint32_t getParamAsUInt(const hol::base::CStringUtf8& name) const;
    int64_t getParamAsFunds(const hol::base::CStringUtf8& name) const;

    uint32_t getObjectId() const;
    const hol::base::CStringUtf8& getTag() const;
    int32_t getIntParam() const;
    uint32_t getUIntParam() const;
    int64_t getFundsParam() const;

    void setParam(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& value);
    void setParamAsObjectId(const hol::base::CStringUtf8& name, uint32_t id);
    void setParamAsInt(const hol::base::CStringUtf8& name, int32_t value);
    void setParamAsUInt(const hol::base::CStringUtf8& name, uint32_t value);
    void setParamAsFunds(const hol::base::CStringUtf8& name, int64_t amount);

    void setObjectId(uint32_t id);
    void setTag(const hol::base::CStringUtf8& tag);
    void setIntParam(int32_t value);
    void setUIntParam(uint32_t value);
    void setFundsParam(int64_t amount);

    bool containsListValue(int32_t value) const;

    NotificationType kind;
    // Ordered by the bytes of the UTF-8 names.
    std::map<hol::base::CStringUtf8, hol::base::CStringUtf8> params;
    std::unique_ptr<CMessage> message;
    std::unique_ptr<CMessage> request;
    // Identity of whoever asked; compared and passed on, never dereferenced.
    const void* requester = nullptr;
    std::vector<int32_t> list;
};

// A new notification of the kind about the object, for the requester.
std::unique_ptr<CNotification> makeNotification(NotificationType kind, uint32_t objectId,
                                                const void* requester = nullptr);

// The model's first-in first-out queue of notifications, filled on the model
// thread and by GUI-thread callers, emptied by the notification pump. It
// owns what it holds.
class CNotificationQueue
{
public:
    CNotificationQueue() = default;
    ~CNotificationQueue();
    CNotificationQueue(const CNotificationQueue&) = delete;
    CNotificationQueue& operator=(const CNotificationQueue&) = delete;

    // The queue owns the notification from here on. When the lock or the
    // list entry cannot be had the exception leaves and the caller still
    // owns it. A null pointer is ignored.
    void push(CNotification* notification);
    void push(std::unique_ptr<CNotification> notification);
    // A new notification of the kind without parameters; the second form
    // carries the id as "objectId". The caches queue these while they hold
    // their own mutex, so the order is always cache mutex, then queue mutex.
    void pushNew(NotificationType kind);
    void pushNew(NotificationType kind, uint32_t objectId);
    // The oldest notification, now owned by the caller; null when empty.
    CNotification* pop();

private:
    hol::base::system::CMutex m_mutex;
    std::list<CNotification*> m_items;
};

} // namespace Zavez::cdm
