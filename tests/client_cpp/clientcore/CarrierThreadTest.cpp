// The carrier as the client runs it: the model's thread runs the pump in its
// loop while producers queue notifications and the GUI thread takes them.

#include "CarrierHarness.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

using zavez::test::CRecordingReceiver;

constexpr uint32_t kCount = 2000;

// Every notification reaches every sink once, in the order raised, while
// other sinks come and go on the GUI thread.
TEST(CarrierThreadTest, ProducersPumpAndSinksOnTheirOwnThreads)
{
    zavez::test::application();
    Zavez::cdm::CClientDataModel model("", "");
    Zavez::cc::CNotificationPump pump(&model, false);
    CRecordingReceiver first;
    CRecordingReceiver second;
    Zavez::cc::CNotificationSink firstSink(&model, &pump, false);
    Zavez::cc::CNotificationSink secondSink(&model, &pump, false);
    firstSink.attachNotifications(&first);
    secondSink.attachNotifications(&second);
    pump.releaseDelivery();

    std::thread producer(
        [&]
        {
            for (uint32_t i = 1; i <= kCount; ++i)
                model.notifications().pushNew(20, i);
        });

    QElapsedTimer clock;
    clock.start();
    int churn = 0;
    while ((first.received.size() < kCount || second.received.size() < kCount) && clock.elapsed() < 60000)
    {
        // A sink attached and gone again while deliveries run.
        {
            CRecordingReceiver passing;
            Zavez::cc::CNotificationSink passingSink(&model, &pump, false);
            passingSink.attachNotifications(&passing);
            QCoreApplication::processEvents();
            ++churn;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    producer.join();
    ASSERT_EQ(first.received.size(), kCount);
    ASSERT_EQ(second.received.size(), kCount);
    for (uint32_t i = 0; i < kCount; ++i)
    {
        ASSERT_EQ(first.received[i], "20:" + std::to_string(i + 1));
        ASSERT_EQ(second.received[i], "20:" + std::to_string(i + 1));
    }
    EXPECT_GT(churn, 0);
}

} // namespace
