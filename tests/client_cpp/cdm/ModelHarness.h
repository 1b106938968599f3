#pragma once

#include "cdm/ClientDataModel.h"
#include "cdm/Notification.h"
#include "serializer/Message.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zavez::test
{

using NotificationPtr = std::shared_ptr<const Zavez::cdm::CNotification>;

// Stands in for the notification pump: on the model thread it takes every
// queued notification; tests wait for the ones they expect.
class CNotificationCollector : public Zavez::cdm::IExternalWorker
{
public:
    void doWork() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_throwOnce)
        {
            m_throwOnce = false;
            throw std::runtime_error("worker failed");
        }
        ++m_passes;
        while (Zavez::cdm::CNotification* notification = m_queue->pop())
            m_seen.push_back(NotificationPtr(notification));
        m_changed.notify_all();
    }

    void attach(Zavez::cdm::CClientDataModel& model)
    {
        m_queue = &model.notifications();
        model.setExternalWorker(this);
    }

    // The first notification from `from` on that satisfies the predicate.
    NotificationPtr waitFor(std::function<bool(const Zavez::cdm::CNotification&)> match, size_t from = 0,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        NotificationPtr found;
        m_changed.wait_for(lock, timeout,
                           [&]
                           {
                               for (size_t i = from; i < m_seen.size(); ++i)
                               {
                                   if (match(*m_seen[i]))
                                   {
                                       found = m_seen[i];
                                       return true;
                                   }
                               }
                               return false;
                           });
        return found;
    }

    NotificationPtr waitForKind(uint32_t kind, size_t from = 0,
                                std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        return waitFor([kind](const Zavez::cdm::CNotification& n) { return n.kind == kind; }, from, timeout);
    }

    // A received message of the type (ntMessage).
    NotificationPtr waitForMessage(int32_t typeId, size_t from = 0,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        return waitFor(
            [typeId](const Zavez::cdm::CNotification& n)
            { return n.kind == Zavez::cdm::ntMessage && n.message && n.message->type().typeId() == typeId; },
            from, timeout);
    }

    // Waits for `count` more passes of the loop.
    bool waitPasses(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const int target = m_passes + count;
        return m_changed.wait_for(lock, timeout, [&] { return m_passes >= target; });
    }

    size_t size()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen.size();
    }

    std::vector<NotificationPtr> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

    void throwOnce()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_throwOnce = true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Zavez::cdm::CNotificationQueue* m_queue = nullptr;
    std::vector<NotificationPtr> m_seen;
    int m_passes = 0;
    bool m_throwOnce = false;
};

} // namespace zavez::test
