#include "CarrierHarness.h"
#include "ClientProfile.h"

#include "cdm/Servers.h"
#include "clientcore/MessageBoxes.h"
#include "hol/base/SentryEvent.h"
#include "support/LogLines.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

using zavez::test::CCarrier;
using zavez::test::CLogLines;
using zavez::test::CRecordingBoxes;
using zavez::test::CRecordingReceiver;
using zavez::test::newMessage;
using Strings = std::vector<std::string>;

constexpr uint32_t kFormMask = 0x400;
constexpr uint32_t kManagerMask = 0x1FE0C6;

struct NotificationSinkTest : ::testing::Test
{
    void SetUp() override
    {
        Zavez::cc::setMessageBoxes(boxes);
        carrier.pump.releaseDelivery();
    }
    void TearDown() override { Zavez::cc::setMessageBoxes(nullptr); }

    // A "Result" answer with the code, text and tag to a request of the
    // type (none for 0), asked by the requester.
    void pushResult(const void* requester, int code, const char* tag, int32_t requestType = 0,
                    const char* text = "The table is full")
    {
        auto n = std::make_unique<Zavez::cdm::CNotification>(Zavez::cdm::ntResponse);
        n->message = newMessage(1);
        Zavez::cdm::setField<int>(*n->message, "resultCode", code);
        Zavez::cdm::setField<hol::base::CStringUtf8>(*n->message, "text", text);
        if (requestType != 0)
            n->request = newMessage(requestType);
        n->setTag(tag);
        n->requester = requester;
        carrier.push(std::move(n));
    }
    void deliver()
    {
        carrier.deliver();
        // The deferred error box.
        QCoreApplication::processEvents();
    }

    CCarrier carrier;
    std::shared_ptr<CRecordingBoxes> boxes = std::make_shared<CRecordingBoxes>();
};

TEST_F(NotificationSinkTest, TheFailureChainPicksOnePairAndThenProcesses)
{
    struct SCase
    {
        const char* name;
        uint32_t mask;
        int code;
        const char* tag;
        int32_t requestType;
        bool storedCall;
        Strings calls;
        size_t errorBoxes;
    };
    const SCase cases[] = {
        // A form's failed request: the sink shows the error, then the form
        // processes the answer.
        {"failed request", kFormMask, 1, "game", 0, false, {"update", "process"}, 1},
        {"failed unreserve", kFormMask, 1, "game", 163, false, {"update", "process"}, 0},
        {"failed buy-in range", kFormMask, 1, "game", 191, false, {"update", "process"}, 0},
        // Errors of these requests are logged, not shown.
        {"failed sit-down", kFormMask, 1, "game", 11, false, {"update", "process"}, 0},
        // The manager answers its own login predicates: no pair fires.
        {"manager login failure", kManagerMask, 3, "lobby", 0, false, {"isLoginFailed", "process"}, 0},
        // The sink's own login predicate, with a stored call taken first.
        {"form login failure", kFormMask, 3, "lobby", 0, true, {"update", "clearStoredCall", "process"}, 1},
        {"activation needed", kFormMask, 7, "lobby", 0, true, {"update", "clearStoredCall", "process"}, 0},
        {"login failure elsewhere", kFormMask, 3, "game", 0, true, {"update", "process"}, 0},
        // An owner that shows errors itself.
        {"own error display",
         kFormMask | 0x800,
         1,
         "game",
         0,
         false,
         {"update", "showServerError", "process"},
         0},
    };
    for (const SCase& c : cases)
    {
        CRecordingReceiver owner(c.mask);
        owner.storedCall = c.storedCall;
        Zavez::cc::CNotificationSink sink(&carrier.model, &carrier.pump, true);
        sink.attachNotifications(&owner);
        boxes->boxes.clear();
        pushResult(static_cast<Zavez::cc::IQueuedNotificationSink*>(&owner), c.code, c.tag, c.requestType);
        deliver();
        EXPECT_EQ(owner.calls, c.calls) << c.name;
        EXPECT_EQ(boxes->boxes.size(), c.errorBoxes) << c.name;
        if (c.errorBoxes == 1)
        {
            EXPECT_EQ(boxes->boxes[0].kind, "critical") << c.name;
            EXPECT_EQ(boxes->boxes[0].text, "The table is full") << c.name;
            EXPECT_EQ(boxes->boxes[0].caption, "common-string.server") << c.name;
        }
    }
}

TEST_F(NotificationSinkTest, ServerErrorsAreLoggedAndReportedAndTheTimeOutTextIsNotShown)
{
    CRecordingReceiver owner(kFormMask);
    Zavez::cc::CNotificationSink sink(&carrier.model, &carrier.pump, false);
    sink.attachNotifications(&owner);
    hol::base::CSentryEvent::initialize();
    hol::base::CSentryEvent::clearSentReports();
    CLogLines lines;
    pushResult(&owner, 1, "game", 0, "error-message.request-timeout-expired");
    deliver();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(lines.count("common-string.server: error-message.request-timeout-expired"), 1u) << lines.text();
    const auto reports = hol::base::CSentryEvent::sentReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message, "Server error");
    ASSERT_EQ(reports[0].extra.size(), 1u);
    EXPECT_EQ(reports[0].extra[0].key, "Error message");
    EXPECT_EQ(reports[0].extra[0].text, "error-message.request-timeout-expired");
    hol::base::CSentryEvent::shutdown();

    // Answers to other receivers' requests are not this sink's business.
    CRecordingReceiver stranger;
    pushResult(&stranger, 1, "game");
    deliver();
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(NotificationSinkTest, AnAuthorizationDemandFiresOncePerLoginRequest)
{
    CRecordingReceiver owner(kFormMask);
    Zavez::cc::CNotificationSink sink(&carrier.model, &carrier.pump, false);
    sink.attachNotifications(&owner);
    pushResult(&owner, 4, "lobby", 0, "Please log in");
    pushResult(&owner, 4, "lobby", 0, "Please log in");
    deliver();
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(carrier.model.servers().isAuthorizationShown());
    // A login request clears the flag (it is sent nowhere: no lobby).
    carrier.model.requestLogin("player", "secret", "", '_', nullptr);
    EXPECT_FALSE(carrier.model.servers().isAuthorizationShown());
    pushResult(&owner, 4, "lobby", 0, "Please log in");
    deliver();
    EXPECT_EQ(boxes->boxes.size(), 2u);
}

// A window that handles login failures itself and is destroyed by that
// handler (without detaching); what reaches it is written to a log that
// outlives it.
class CClosingForm : public QWidget, public Zavez::cc::IQueuedNotificationSink
{
public:
    explicit CClosingForm(Strings& log) : m_log(log) {}
    void processNotification(const Zavez::cdm::CNotification*) override { m_log.push_back("process"); }
    uint32_t getNotificationMask() override { return kFormMask | 0x40; }
    void onLoginFailed(const Zavez::cdm::CNotification*) override
    {
        m_log.push_back("onLoginFailed");
        delete this;
    }

private:
    Strings& m_log;
};

TEST_F(NotificationSinkTest, AWindowDestroyedInsideAHookIsNotCalledAgain)
{
    Strings log;
    auto* form = new CClosingForm(log);
    Zavez::cc::CNotificationSink sink(&carrier.model, &carrier.pump, false);
    sink.attachNotifications(form);
    pushResult(static_cast<Zavez::cc::IQueuedNotificationSink*>(form), 3, "lobby");
    deliver();
    EXPECT_EQ(log, (Strings{"onLoginFailed"}));
    sink.detach();
}

TEST_F(NotificationSinkTest, RequestBracketsKeepTheBusyCursorOfOwnRequests)
{
    CRecordingReceiver owner(kFormMask);
    Zavez::cc::CNotificationSink sink(&carrier.model, &carrier.pump, true);
    sink.attachNotifications(&owner);
    auto bracket = [&](uint32_t kind, const void* requester)
    {
        auto n = std::make_unique<Zavez::cdm::CNotification>(kind);
        n->requester = requester;
        carrier.push(std::move(n));
        deliver();
    };
    const void* self = static_cast<Zavez::cc::IQueuedNotificationSink*>(&owner);
    bracket(Zavez::cdm::ntBeginRequest, self);
    EXPECT_EQ(sink.requestsInProgress(), 1);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    bracket(Zavez::cdm::ntBeginRequest, static_cast<Zavez::cc::IQueuedNotificationSink*>(&sink));
    bracket(Zavez::cdm::ntBeginRequest, nullptr);
    EXPECT_EQ(sink.requestsInProgress(), 2);
    bracket(Zavez::cdm::ntEndRequest, self);
    bracket(Zavez::cdm::ntEndRequest, self);
    EXPECT_EQ(sink.requestsInProgress(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A close with nothing open stays at zero.
    bracket(Zavez::cdm::ntEndRequest, self);
    EXPECT_EQ(sink.requestsInProgress(), 0);
    // The brackets never reach the owner.
    EXPECT_TRUE(owner.received.empty());
}

TEST_F(NotificationSinkTest, LogoutAndLobbyLossTellOwnersThatAsked)
{
    CRecordingReceiver owner(kFormMask | 0x1000);
    Zavez::cc::CNotificationSink sink(&carrier.model, &carrier.pump, false);
    sink.attachNotifications(&owner);
    auto disconnected = std::make_unique<Zavez::cdm::CNotification>(Zavez::cdm::ntDisconnected);
    disconnected->setTag("lobby");
    carrier.push(std::move(disconnected));
    carrier.pushKind(Zavez::cdm::ntAuthorizationStateUpdated);
    deliver();
    EXPECT_EQ(owner.calls, (Strings{"update", "process", "update", "process"}));

    owner.calls.clear();
    sink.m_notifyOnLobbyDisconnect = true;
    sink.m_notifyOnLogout = true;
    disconnected = std::make_unique<Zavez::cdm::CNotification>(Zavez::cdm::ntDisconnected);
    disconnected->setTag("lobby");
    carrier.push(std::move(disconnected));
    carrier.pushKind(Zavez::cdm::ntAuthorizationStateUpdated);
    deliver();
    EXPECT_EQ(owner.calls, (Strings{"update", "onAuthorizationLost", "process", "update",
                                    "onAuthorizationLost", "process"}));
}

TEST_F(NotificationSinkTest, ADetachedSinkIgnoresItsQueuedCalls)
{
    CRecordingReceiver owner(kFormMask);
    Zavez::cc::CNotificationSink sink(&carrier.model, &carrier.pump, false);
    sink.attachNotifications(&owner);
    carrier.pushKind(20, 1);
    carrier.pump.doWork();
    sink.detach();
    CLogLines lines;
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner.received.empty());
    EXPECT_EQ(lines.count("CNotificationSink::handleCdmNotification() called with detached sink, ignored."),
              1u);
}

} // namespace
