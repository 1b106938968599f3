#include "clientcore/NotificationPump.h"

#include "clientcore/QueuedNotificationSink.h"

#include "cdm/NewMessage.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/system/Thread.h"
#include "serializer/Message.h"
#include "wire/TableEvent.h"

#include <QObject>

#include <chrono>
#include <exception>
#include <thread>
#include <typeinfo>

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace Zavez::cc
{

namespace
{

hol::base::logging::CLogger s_log("CC.NotificationPump");

constexpr int32_t kTableEventType = 26;
constexpr auto kPassPause = std::chrono::milliseconds(20);

bool isTableEvent(const cdm::CNotification& notification)
{
    return notification.message && notification.message->type().typeId() == kTableEventType;
}

} // namespace

CNotificationPump::CNotificationPump(cdm::CClientDataModel* model, bool ownThread) : m_model(model)
{
    if (ownThread)
    {
        m_thread = std::make_unique<hol::base::system::CThread>(this);
        m_thread->start();
    }
    else if (m_model != nullptr)
    {
        m_model->setExternalWorker(this);
    }
}

CNotificationPump::~CNotificationPump()
{
    m_stop.store(true);
    if (m_thread)
        m_thread->join();
    else if (m_model != nullptr)
        m_model->setExternalWorker(nullptr);
    for (auto& [id, events] : m_parkedTableEvents)
        for (SParked& parked : events)
            delete parked.notification;
    m_parkedTableEvents.clear();
    CMutexLocker lock(m_mutex);
    m_queues.clear();
    m_sinks.clear();
    m_directSinks.clear();
}

int64_t CNotificationPump::nowSeconds()
{
    return cdm::modelClockMicros() / 1000000;
}

CStringUtf8 CNotificationPump::makeDialogId(uint32_t tableId, bool fastFold, uint32_t playerEntryIdx)
{
    if (fastFold)
        return CStringUtf8("%1_e_%2").arg(tableId, playerEntryIdx);
    return CStringUtf8("%1_e").arg(tableId);
}

void CNotificationPump::run()
{
    while (!m_stop.load())
    {
        doWork();
        if (!m_stop.load())
            std::this_thread::sleep_for(kPassPause);
    }
}

void CNotificationPump::doWork()
{
    if (m_stop.load())
        return;
    while (!m_held.load())
    {
        cdm::CNotification* next = nextNotification();
        if (next == nullptr)
            return;
        deliver(NotificationPtr(next));
        if (m_stop.load())
            return;
    }
}

cdm::CNotification* CNotificationPump::nextNotification()
{
    if (cdm::CNotification* released = takeReleasedTableEvent())
        return released;
    if (m_model == nullptr)
        return nullptr;
    while (cdm::CNotification* taken = m_model->notifications().pop())
    {
        if (!holdTableEvent(taken))
            return taken;
    }
    return nullptr;
}

void CNotificationPump::deliver(NotificationPtr notification)
{
    CMutexLocker lock(m_mutex);
    for (IQueuedNotificationSink* direct : m_directSinks)
    {
        try
        {
            direct->processNotification(notification.get());
        }
        catch (const std::exception& e)
        {
            HOL_LOG_WARN(s_log, CStringUtf8("Exception in notification handle") + " Exception " +
                                    typeid(e).name() + " caught. Message: " + e.what());
        }
        catch (...)
        {
            HOL_LOG_WARN(s_log,
                         CStringUtf8("Exception in notification handle") + " Unknown exception caught.");
        }
    }
    for (const SSink& sink : m_sinks)
        m_queues[sink.object.isNull() ? nullptr : sink.key].push_back(notification);

    // Posted under the mutex: a sink that removes itself under it in its
    // destructor never gets a post afterwards. Sinks that are gone, or whose
    // post fails, are removed after the walk.
    std::vector<QObject*> failed;
    for (const SSink& sink : m_sinks)
    {
        QObject* object = sink.object.data();
        if (object == nullptr || !sink.slot.invoke(object, Qt::QueuedConnection))
            failed.push_back(object);
    }
    for (QObject* object : failed)
        removeSinkLocked(object);
}

void CNotificationPump::addSink(QObject* sink)
{
    if (sink == nullptr)
        return;
    CMutexLocker lock(m_mutex);
    for (const SSink& entry : m_sinks)
        if (!entry.object.isNull() && entry.key == sink)
            return;
    const QMetaObject* meta = sink->metaObject();
    const int index = meta->indexOfSlot("handleCdmNotification()");
    m_sinks.push_back(SSink{QPointer<QObject>(sink), sink, index >= 0 ? meta->method(index) : QMetaMethod()});
}

void CNotificationPump::removeSink(QObject* sink)
{
    CMutexLocker lock(m_mutex);
    removeSinkLocked(sink);
}

void CNotificationPump::removeSinkLocked(QObject* sink)
{
    for (auto it = m_sinks.begin(); it != m_sinks.end(); ++it)
    {
        const bool matches =
            sink == nullptr ? it->object.isNull() : (!it->object.isNull() && it->key == sink);
        if (matches)
        {
            m_sinks.erase(it);
            break;
        }
    }
    m_queues.erase(sink);
}

NotificationPtr CNotificationPump::takeNotification(QObject* sink)
{
    CMutexLocker lock(m_mutex);
    const auto found = m_queues.find(sink);
    if (found == m_queues.end())
        return NotificationPtr();
    NotificationPtr taken = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty())
        m_queues.erase(found);
    return taken;
}

void CNotificationPump::releaseDelivery()
{
    CMutexLocker lock(m_mutex);
    if (m_holdCount <= 1)
    {
        m_holdCount = 0;
        m_held.store(false);
    }
    else
    {
        --m_holdCount;
    }
}

void CNotificationPump::holdDelivery()
{
    CMutexLocker lock(m_mutex);
    m_held.store(true);
    ++m_holdCount;
}

void CNotificationPump::markDialogOpened(const CStringUtf8& dialogId)
{
    const int64_t now = nowSeconds();
    // A window opened again is open: its earlier closing no longer counts.
    std::set<CStringUtf8> closed;
    {
        CMutexLocker lock(m_closedMutex);
        m_closedDialogs.erase(dialogId);
        for (const auto& [id, time] : m_closedDialogs)
            closed.insert(id);
    }
    CMutexLocker lock(m_openedMutex);
    m_openedDialogs[dialogId] = now;
    // An id expires only once its window has closed: a window that stays
    // open for long still gets its table events.
    for (auto it = m_openedDialogs.begin(); it != m_openedDialogs.end();)
    {
        if (now - it->second >= m_dialogExpirySeconds && closed.count(it->first) != 0)
            it = m_openedDialogs.erase(it);
        else
            ++it;
    }
}

void CNotificationPump::markDialogClosed(const CStringUtf8& dialogId)
{
    const int64_t now = nowSeconds();
    std::vector<CStringUtf8> expired;
    {
        CMutexLocker lock(m_closedMutex);
        m_closedDialogs[dialogId] = now;
        for (auto it = m_closedDialogs.begin(); it != m_closedDialogs.end();)
        {
            if (now - it->second >= m_dialogExpirySeconds)
            {
                expired.push_back(it->first);
                it = m_closedDialogs.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }
    // A window closed long ago is forgotten in both tables.
    CMutexLocker lock(m_openedMutex);
    for (const CStringUtf8& id : expired)
        m_openedDialogs.erase(id);
}

bool CNotificationPump::isDialogOpened(const CStringUtf8& dialogId)
{
    CMutexLocker lock(m_openedMutex);
    return m_openedDialogs.count(dialogId) != 0;
}

bool CNotificationPump::isDialogClosed(const CStringUtf8& dialogId)
{
    CMutexLocker lock(m_closedMutex);
    return m_closedDialogs.count(dialogId) != 0;
}

bool CNotificationPump::holdTableEvent(cdm::CNotification* notification)
{
    if (!isTableEvent(*notification))
        return false;
    const CTableEvent& event = cdm::recordField<CTableEvent>(*notification->message, "event");
    const bool fastFold = notification->getParamAsInt("isFastFoldTable") != 0;
    const CStringUtf8 key =
        makeDialogId(event.tableId, fastFold, static_cast<uint32_t>(event.playerEntryIdx));
    if (isDialogOpened(key))
        return false;
    m_parkedTableEvents[key].push_back(SParked{nowSeconds(), notification});
    return true;
}

cdm::CNotification* CNotificationPump::takeReleasedTableEvent()
{
    const int64_t now = nowSeconds();
    std::vector<CStringUtf8> dropped;
    cdm::CNotification* released = nullptr;
    for (auto& [key, events] : m_parkedTableEvents)
    {
        if (events.empty())
            continue;
        if (!isDialogOpened(key))
        {
            if (now - events.front().arrival > m_parkTimeoutSeconds)
                dropped.push_back(key);
            continue;
        }
        if (isDialogClosed(key))
        {
            dropped.push_back(key);
            continue;
        }
        released = events.front().notification;
        events.pop_front();
        break;
    }
    for (const CStringUtf8& key : dropped)
    {
        const auto found = m_parkedTableEvents.find(key);
        for (SParked& parked : found->second)
            delete parked.notification;
        m_parkedTableEvents.erase(found);
    }
    return released;
}

void CNotificationPump::addDirectSink(IQueuedNotificationSink* sink)
{
    CMutexLocker lock(m_mutex);
    m_directSinks.insert(sink);
}

void CNotificationPump::removeDirectSink(IQueuedNotificationSink* sink)
{
    CMutexLocker lock(m_mutex);
    m_directSinks.erase(sink);
}

void CNotificationPump::clearSinks()
{
    CMutexLocker lock(m_mutex);
    m_directSinks.clear();
    m_sinks.clear();
    m_queues.clear();
}

size_t CNotificationPump::parkedCount(const CStringUtf8& dialogId)
{
    const auto found = m_parkedTableEvents.find(dialogId);
    return found == m_parkedTableEvents.end() ? 0 : found->second.size();
}

size_t CNotificationPump::queuedCount(QObject* sink)
{
    CMutexLocker lock(m_mutex);
    const auto found = m_queues.find(sink);
    return found == m_queues.end() ? 0 : found->second.size();
}

} // namespace Zavez::cc
