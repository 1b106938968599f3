// The notification carrier against bare queued Qt calls.
//
// Fan-out: 100,000 notifications, each copied to N sinks (1 to 200) and
// taken by each sink on the GUI thread, against the same number of bare
// queued QMetaObject::invokeMethod calls (one per copy) whose slot takes a
// shared pointer from a plain queue. Both run in batches of 500
// notifications, so the posted calls never pile up; CPU time per copy.
//
// Latency: 2,000 notifications a second for 3 s to 20 sinks through the
// model's own loop (a pass every 20 ms) against the same notifications
// posted straight to 20 receivers by the producing thread; p50 and p99 from
// the push to the receiver.

#include "support/BenchSupport.h"

#include "clientcore/NotificationPump.h"
#include "clientcore/NotificationSink.h"
#include "clientcore/QueuedNotificationSink.h"

#include "cdm/ClientDataModel.h"
#include "cdm/Notification.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

constexpr int kNotifications = 100000;
constexpr int kBatch = 500;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "pump_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

int64_t nowNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class CCountingReceiver : public Zavez::cc::IQueuedNotificationSink
{
public:
    void processNotification(const Zavez::cdm::CNotification* notification) override
    {
        ++count;
        if (latencies != nullptr)
        {
            std::lock_guard<std::mutex> lock(*latencyMutex);
            latencies->push_back(nowNanos() - notification->getParamAsFunds("pushed"));
        }
    }
    uint32_t getNotificationMask() override { return 0; }

    int count = 0;
    std::vector<int64_t>* latencies = nullptr;
    std::mutex* latencyMutex = nullptr;
};

// The reference receiver: a queue of shared pointers and a slot that takes one.
class CBareReceiver : public QObject
{
    Q_OBJECT
public:
    void post(const std::shared_ptr<const Zavez::cdm::CNotification>& notification)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(notification);
        }
        QMetaObject::invokeMethod(this, "take", Qt::QueuedConnection);
    }

    int count = 0;
    std::vector<int64_t>* latencies = nullptr;
    std::mutex* latencyMutex = nullptr;

public slots:
    void take()
    {
        std::shared_ptr<const Zavez::cdm::CNotification> taken;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_queue.empty())
                return;
            taken = std::move(m_queue.front());
            m_queue.pop_front();
        }
        ++count;
        if (latencies != nullptr)
        {
            std::lock_guard<std::mutex> lock(*latencyMutex);
            latencies->push_back(nowNanos() - taken->getParamAsFunds("pushed"));
        }
    }

private:
    std::mutex m_mutex;
    std::deque<std::shared_ptr<const Zavez::cdm::CNotification>> m_queue;
};

void BM_PumpFanOut(benchmark::State& state)
{
    application();
    const int sinks = static_cast<int>(state.range(0));
    Zavez::cdm::CClientDataModel model("", "");
    Zavez::cc::CNotificationPump pump(&model, false);
    model.setExternalWorker(nullptr);
    pump.releaseDelivery();
    std::vector<std::unique_ptr<CCountingReceiver>> receivers;
    std::vector<std::unique_ptr<Zavez::cc::CNotificationSink>> sinkObjects;
    for (int i = 0; i < sinks; ++i)
    {
        receivers.push_back(std::make_unique<CCountingReceiver>());
        sinkObjects.push_back(std::make_unique<Zavez::cc::CNotificationSink>(&model, &pump, false));
        sinkObjects.back()->attachNotifications(receivers.back().get());
    }
    for (auto _ : state)
    {
        for (int sent = 0; sent < kNotifications; sent += kBatch)
        {
            for (int i = 0; i < kBatch; ++i)
                model.notifications().pushNew(20, static_cast<uint32_t>(sent + i));
            pump.doWork();
            QCoreApplication::sendPostedEvents();
        }
    }
    if (receivers.front()->count != kNotifications * static_cast<int>(state.iterations()))
        state.SkipWithError("not every notification arrived");
    state.SetItemsProcessed(state.iterations() * kNotifications * sinks);
}

void BM_BareInvokeFanOut(benchmark::State& state)
{
    application();
    const int sinks = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CBareReceiver>> receivers;
    for (int i = 0; i < sinks; ++i)
        receivers.push_back(std::make_unique<CBareReceiver>());
    for (auto _ : state)
    {
        for (int sent = 0; sent < kNotifications; sent += kBatch)
        {
            for (int i = 0; i < kBatch; ++i)
            {
                // The same notification object the model would raise.
                auto notification = Zavez::cdm::makeNotification(20, static_cast<uint32_t>(sent + i));
                std::shared_ptr<const Zavez::cdm::CNotification> shared(notification.release());
                for (auto& receiver : receivers)
                    receiver->post(shared);
            }
            QCoreApplication::sendPostedEvents();
        }
    }
    if (receivers.front()->count != kNotifications * static_cast<int>(state.iterations()))
        state.SkipWithError("not every notification arrived");
    state.SetItemsProcessed(state.iterations() * kNotifications * sinks);
}

BENCHMARK(BM_PumpFanOut)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareInvokeFanOut)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr int kRate = 2000;
constexpr int kSeconds = 3;
constexpr int kLatencySinks = 20;

int64_t percentile(std::vector<int64_t> values, double fraction)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

// Pushes kRate notifications a second, stamped with the push time, until
// the count is reached; `push` queues one.
template <class Push> void produce(Push push)
{
    const int total = kRate * kSeconds;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < total; ++i)
    {
        std::this_thread::sleep_until(start + std::chrono::microseconds(int64_t(i) * 1000000 / kRate));
        auto notification = Zavez::cdm::makeNotification(20, static_cast<uint32_t>(i));
        notification->setParamAsFunds("pushed", nowNanos());
        push(std::move(notification));
    }
}

void runUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void measureLatency()
{
    application();
    const int total = kRate * kSeconds;
    std::vector<int64_t> ours;
    std::vector<int64_t> bare;
    std::mutex mutex;
    {
        Zavez::cdm::CClientDataModel model("", "");
        Zavez::cc::CNotificationPump pump(&model, false);
        pump.releaseDelivery();
        std::vector<std::unique_ptr<CCountingReceiver>> receivers;
        std::vector<std::unique_ptr<Zavez::cc::CNotificationSink>> sinks;
        for (int i = 0; i < kLatencySinks; ++i)
        {
            receivers.push_back(std::make_unique<CCountingReceiver>());
            receivers.back()->latencies = &ours;
            receivers.back()->latencyMutex = &mutex;
            sinks.push_back(std::make_unique<Zavez::cc::CNotificationSink>(&model, &pump, false));
            sinks.back()->attachNotifications(receivers.back().get());
        }
        std::thread producer([&] { produce([&](auto n) { model.notifications().push(std::move(n)); }); });
        runUntil([&] { return receivers.back()->count >= total; });
        producer.join();
    }
    {
        std::vector<std::unique_ptr<CBareReceiver>> receivers;
        for (int i = 0; i < kLatencySinks; ++i)
        {
            receivers.push_back(std::make_unique<CBareReceiver>());
            receivers.back()->latencies = &bare;
            receivers.back()->latencyMutex = &mutex;
        }
        std::thread producer(
            [&]
            {
                produce(
                    [&](auto n)
                    {
                        std::shared_ptr<const Zavez::cdm::CNotification> shared(n.release());
                        for (auto& receiver : receivers)
                            receiver->post(shared);
                    });
            });
        runUntil([&] { return receivers.back()->count >= total; });
        producer.join();
    }
    std::printf("\nLatency, %d notifications/s for %d s to %d sinks (push to receiver):\n", kRate, kSeconds,
                kLatencySinks);
    std::printf("  pump (model loop, 20 ms passes): p50 %.2f ms  p99 %.2f ms  (limit p99 40 ms)\n",
                percentile(ours, 0.5) / 1e6, percentile(ours, 0.99) / 1e6);
    std::printf("  bare queued invokeMethod:        p50 %.2f ms  p99 %.2f ms\n", percentile(bare, 0.5) / 1e6,
                percentile(bare, 0.99) / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    const int result = bench::runComparison(
        argc, argv, [] { application(); },
        [](const bench::CRatioReporter& reporter)
        {
            std::printf("\nCost per copy, bare queued invokeMethod / pump (limit: at least 0.5):\n");
            for (const char* sinks : {"1", "20", "200"})
                reporter.printRatio((std::string("  ") + sinks + " sinks").c_str(),
                                    std::string("BM_PumpFanOut/") + sinks + "/iterations:1",
                                    std::string("BM_BareInvokeFanOut/") + sinks + "/iterations:1");
        });
    measureLatency();
    return result;
}

#include "PumpBench.moc"
