#pragma once

#include "cdm/ClientDataModel.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "hol/base/system/Runnable.h"

#include <QMetaMethod>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

class QObject;

namespace hol::base::system
{
class CThread;
}

namespace Zavez::cc
{

class IQueuedNotificationSink;

using NotificationPtr = std::shared_ptr<const cdm::CNotification>;

// Carries the data model's notifications to the GUI thread. Each pass takes
// what the model queued, in order, parks the table events whose window is
// not open yet, queues one shared copy per registered sink and posts one
// queued call of the sink's slot "handleCdmNotification" per copy. Nothing
// is filtered or merged. It runs as the model's external worker (the
// application's form) or on a thread of its own; it starts on hold until
// releaseDelivery.
class CNotificationPump : public hol::base::system::IRunnable, public cdm::IExternalWorker
{
public:
    CNotificationPump(cdm::CClientDataModel* model, bool ownThread);
    // Stops; a model-driven pump leaves the model's loop first (waiting for
    // a pass under way), so no pass runs once its storage goes.
    ~CNotificationPump() override;
    CNotificationPump(const CNotificationPump&) = delete;
    CNotificationPump& operator=(const CNotificationPump&) = delete;

    // The own thread's body: a pass every 20 ms until stopped.
    void run() override;
    // One delivery pass (worker thread).
    void doWork() override;

    // GUI thread.
    void addSink(QObject* sink);
    // A null sink removes one entry whose object is gone, with its queue.
    void removeSink(QObject* sink);
    // The oldest copy queued for the sink; empty when none.
    NotificationPtr takeNotification(QObject* sink);
    void releaseDelivery();
    void holdDelivery();
    bool isHeld() const { return m_held.load(); }
    // A table window opened or closed (its dialog id, "%1_e" or "%1_e_%2").
    void markDialogOpened(const hol::base::CStringUtf8& dialogId);
    void markDialogClosed(const hol::base::CStringUtf8& dialogId);

    void addDirectSink(IQueuedNotificationSink* sink);
    void removeDirectSink(IQueuedNotificationSink* sink);
    void stop() { m_stop.store(true); }
    void clearSinks();
    // Step 3 of a pass on its own: the next notification to deliver (owned
    // by the caller), or null.
    cdm::CNotification* nextNotification();

    // The dialog id a table event is parked under.
    static hol::base::CStringUtf8 makeDialogId(uint32_t tableId, bool fastFold, uint32_t playerEntryIdx);

    // Inspection (tests).
    size_t parkedCount(const hol::base::CStringUtf8& dialogId);
    size_t queuedCount(QObject* sink);
    bool isDialogOpened(const hol::base::CStringUtf8& dialogId);
    bool isDialogClosed(const hol::base::CStringUtf8& dialogId);

private:
    using DialogTimes = std::unordered_map<hol::base::CStringUtf8, int64_t>;
    struct SSink
    {
        QPointer<QObject> object;
        QObject* key;
        QMetaMethod slot;
    };
    struct SParked
    {
        int64_t arrival;
        cdm::CNotification* notification;
    };

    static int64_t nowSeconds();
    bool holdTableEvent(cdm::CNotification* notification);
    cdm::CNotification* takeReleasedTableEvent();
    void deliver(NotificationPtr notification);
    void removeSinkLocked(QObject* sink);

    int m_dialogExpirySeconds = 600;
    int m_parkTimeoutSeconds = 10;
    DialogTimes m_openedDialogs;
    hol::base::system::CMutex m_openedMutex;
    DialogTimes m_closedDialogs;
    hol::base::system::CMutex m_closedMutex;
    std::map<hol::base::CStringUtf8, std::deque<SParked>> m_parkedTableEvents;
    hol::base::system::CMutex m_mutex;
    std::unique_ptr<hol::base::system::CThread> m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_held{true};
    int m_holdCount = 1;
    cdm::CClientDataModel* m_model;
    std::set<IQueuedNotificationSink*> m_directSinks;
    std::vector<SSink> m_sinks;
    std::map<QObject*, std::deque<NotificationPtr>> m_queues;
};

} // namespace Zavez::cc
