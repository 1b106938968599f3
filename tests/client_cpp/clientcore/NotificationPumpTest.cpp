#include "CarrierHarness.h"

#include "support/LogLines.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using zavez::test::CCarrier;
using zavez::test::CLogLines;
using zavez::test::CRecordingReceiver;
using Strings = std::vector<std::string>;

struct CAttached
{
    CAttached(CCarrier& carrier) : sink(&carrier.model, &carrier.pump, false)
    {
        sink.attachNotifications(&receiver);
    }
    CRecordingReceiver receiver;
    Zavez::cc::CNotificationSink sink;
};

TEST(NotificationPumpTest, HeldNotificationsReachEverySinkInOrderOnceReleased)
{
    CCarrier carrier;
    CAttached first(carrier);
    CAttached second(carrier);
    carrier.pushKind(20, 1);
    carrier.pushKind(17, 2);
    carrier.pushKind(9, 3);
    carrier.deliver();
    EXPECT_TRUE(first.receiver.received.empty());

    // Two holds more, three releases: delivering again, count at zero.
    carrier.pump.holdDelivery();
    carrier.pump.releaseDelivery();
    carrier.pump.releaseDelivery();
    carrier.pump.releaseDelivery();
    EXPECT_FALSE(carrier.pump.isHeld());
    carrier.deliver();
    const Strings expected{"20:1", "17:2", "9:3"};
    EXPECT_EQ(first.receiver.received, expected);
    EXPECT_EQ(second.receiver.received, expected);

    carrier.pump.holdDelivery();
    carrier.pushKind(20, 4);
    carrier.deliver();
    EXPECT_EQ(first.receiver.received.size(), 3u);
    carrier.pump.releaseDelivery();
    carrier.deliver();
    EXPECT_EQ(first.receiver.received.back(), "20:4");
}

// A table event waits for its window: by table id, or for a fast-fold
// table by table id and entry.
TEST(NotificationPumpTest, TableEventsWaitForTheirWindowAndGoFirstOnceItOpens)
{
    struct SCase
    {
        bool fastFold;
        const char* dialogId;
    };
    for (const SCase& c : {SCase{false, "12_e"}, SCase{true, "12_e_2"}})
    {
        CCarrier carrier;
        carrier.pump.releaseDelivery();
        CAttached attached(carrier);
        carrier.pushTableEvent(12, 2, c.fastFold, 100);
        carrier.deliver();
        EXPECT_TRUE(attached.receiver.received.empty()) << c.dialogId;
        EXPECT_EQ(carrier.pump.parkedCount(c.dialogId), 1u) << c.dialogId;

        // The other form of id does not release it.
        carrier.pump.markDialogOpened(c.fastFold ? "12_e" : "12_e_2");
        carrier.deliver();
        EXPECT_TRUE(attached.receiver.received.empty()) << c.dialogId;

        carrier.pump.markDialogOpened(c.dialogId);
        carrier.pushKind(20, 101);
        carrier.deliver();
        EXPECT_EQ(attached.receiver.received, (Strings{"9:100", "20:101"})) << c.dialogId;
        // Once open, later events go at once.
        carrier.pushTableEvent(12, 2, c.fastFold, 102);
        carrier.deliver();
        EXPECT_EQ(attached.receiver.received.back(), "9:102") << c.dialogId;
    }
}

TEST(NotificationPumpTest, ParkedEventsAreDroppedWhenTheWindowNeverOpensOrHasClosed)
{
    CCarrier carrier;
    carrier.pump.releaseDelivery();
    CAttached attached(carrier);

    // Never opened: dropped by the first pass more than 10 s later, with
    // the later events of that window.
    carrier.pushTableEvent(7, 0, false, 1);
    carrier.deliver();
    CCarrier::advanceSeconds(5);
    carrier.pushTableEvent(7, 0, false, 2);
    carrier.deliver();
    EXPECT_EQ(carrier.pump.parkedCount("7_e"), 2u);
    CCarrier::advanceSeconds(5);
    carrier.deliver();
    EXPECT_EQ(carrier.pump.parkedCount("7_e"), 2u);
    CCarrier::advanceSeconds(1);
    carrier.deliver();
    EXPECT_EQ(carrier.pump.parkedCount("7_e"), 0u);
    carrier.pump.markDialogOpened("7_e");
    carrier.deliver();
    EXPECT_TRUE(attached.receiver.received.empty());

    // Opened and closed while events wait: they are dropped; events that
    // come later for the id are delivered at once.
    carrier.pushTableEvent(8, 0, false, 3);
    carrier.deliver();
    carrier.pump.markDialogOpened("8_e");
    carrier.pump.markDialogClosed("8_e");
    carrier.deliver();
    EXPECT_TRUE(attached.receiver.received.empty());
    EXPECT_EQ(carrier.pump.parkedCount("8_e"), 0u);
    carrier.pushTableEvent(8, 0, false, 4);
    carrier.deliver();
    EXPECT_EQ(attached.receiver.received, (Strings{"9:4"}));
}

// A window that stays open longer than the tables' expiry keeps its
// events when another table opens later.
TEST(NotificationPumpTest, AWindowOpenForLongStillGetsItsEvents)
{
    CCarrier carrier;
    carrier.pump.releaseDelivery();
    CAttached attached(carrier);
    carrier.pump.markDialogOpened("5_e");
    CCarrier::advanceSeconds(700);
    carrier.pump.markDialogOpened("6_e");
    EXPECT_TRUE(carrier.pump.isDialogOpened("5_e"));
    carrier.pushTableEvent(5, 0, false, 1);
    carrier.deliver();
    EXPECT_EQ(attached.receiver.received, (Strings{"9:1"}));

    // Once closed, it expires with the closed entry.
    carrier.pump.markDialogClosed("5_e");
    CCarrier::advanceSeconds(600);
    carrier.pump.markDialogClosed("6_e");
    EXPECT_FALSE(carrier.pump.isDialogOpened("5_e"));
    EXPECT_FALSE(carrier.pump.isDialogClosed("5_e"));
}

// Reopening a window that was closed counts as open: its events are not
// dropped as those of a closed window.
TEST(NotificationPumpTest, AReopenedWindowGetsItsParkedEvents)
{
    CCarrier carrier;
    carrier.pump.releaseDelivery();
    CAttached attached(carrier);
    carrier.pump.markDialogOpened("9_e");
    carrier.pump.markDialogClosed("9_e");
    carrier.pump.markDialogOpened("9_e");
    EXPECT_FALSE(carrier.pump.isDialogClosed("9_e"));
    carrier.pushTableEvent(9, 0, false, 1);
    carrier.deliver();
    EXPECT_EQ(attached.receiver.received, (Strings{"9:1"}));
}

TEST(NotificationPumpTest, ASinkGoneWithCopiesQueuedGetsNothingMore)
{
    CCarrier carrier;
    carrier.pump.releaseDelivery();
    CAttached staying(carrier);
    auto leaving = std::make_unique<CAttached>(carrier);
    carrier.pushKind(20, 1);
    carrier.pushKind(20, 2);
    carrier.pump.doWork();
    EXPECT_EQ(carrier.pump.queuedCount(&leaving->sink), 2u);
    Zavez::cc::CNotificationSink* gone = &leaving->sink;
    leaving.reset();
    EXPECT_EQ(carrier.pump.queuedCount(gone), 0u);
    QCoreApplication::processEvents();
    EXPECT_EQ(staying.receiver.received, (Strings{"20:1", "20:2"}));
}

class CThrowingSink : public Zavez::cc::IQueuedNotificationSink
{
public:
    explicit CThrowingSink(bool standard) : m_standard(standard) {}
    void processNotification(const Zavez::cdm::CNotification*) override
    {
        if (m_standard)
            throw std::runtime_error("boom");
        throw 7;
    }
    uint32_t getNotificationMask() override { return 0; }

private:
    bool m_standard;
};

TEST(NotificationPumpTest, ADirectSinkThatThrowsIsLoggedAndTheOthersGoOn)
{
    CCarrier carrier;
    carrier.pump.releaseDelivery();
    CAttached queued(carrier);
    CThrowingSink standard(true);
    CThrowingSink other(false);
    CRecordingReceiver direct;
    carrier.pump.addDirectSink(&standard);
    carrier.pump.addDirectSink(&other);
    carrier.pump.addDirectSink(&direct);
    CLogLines lines;
    carrier.pushKind(20, 1);
    carrier.deliver();
    EXPECT_EQ(direct.received, (Strings{"20:1"}));
    EXPECT_EQ(queued.receiver.received, (Strings{"20:1"}));
    EXPECT_EQ(
        lines.count("Exception in notification handle Exception St13runtime_error caught. Message: boom"), 1u)
        << lines.text();
    EXPECT_EQ(lines.count("Exception in notification handle Unknown exception caught."), 1u) << lines.text();
    carrier.pump.clearSinks();
}

} // namespace
