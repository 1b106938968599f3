#include "ModelHarness.h"
#include "ModelTime.h"

#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Connection.h"
#include "cdm/ConnectionIndicator.h"
#include "cdm/Dispatcher.h"
#include "cdm/ModelClock.h"
#include "cdm/ServerList.h"
#include "cdm/Translator.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"

#include "support/MemorySocket.h"
#include "support/PollUntil.h"
#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CVHolder;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CConnection;
using Zavez::cdm::CNotification;
using Zavez::cdm::CServerAddress;
using namespace zavez::test;
using namespace std::chrono_literals;

namespace
{
using zavez::test::kSecond;

CStringUtf8 text(const std::string& value)
{
    return CStringUtf8(value.c_str());
}

// A model with the test PKI's client certificate and CA, its notifications
// collected, connected to a room server on loopback.
struct CModelFixture
{
    explicit CModelFixture(CRoomServer& server)
        : model(text(testPki().client.combined), text(testPki().ca.certificate))
    {
        collector.attach(model);
        model.setLobbyServer(CServerAddress("127.0.0.1", static_cast<uint32_t>(server.port())));
    }
    ~CModelFixture() { model.setExternalWorker(nullptr); }

    std::shared_ptr<CConnection> connection() { return model.lobbyServer().getConnection(); }

    CNotificationCollector collector;
    CClientDataModel model;
};

// A room server and a model connected to it, with the opening seen.
struct CConnectedRoom
{
    explicit CConnectedRoom(const CRoomServerOptions& options = CRoomServerOptions())
        : server(options), fixture(server), collector(fixture.collector), model(fixture.model)
    {
        opened = collector.waitForMessage(msg::kConnectionOpened) != nullptr && server.waitForHandshakes(1);
    }

    CRoomServer server;
    CModelFixture fixture;
    CNotificationCollector& collector;
    CClientDataModel& model;
    bool opened = false;
};

bool isConnectionState(const CNotification& n, uint32_t kind)
{
    return n.kind == kind && n.getTag() == "lobby";
}

class ModelConnection : public ::testing::TestWithParam<EFraming>
{
protected:
    void SetUp() override { Zavez::cdm::setWebSocketsEnabled(GetParam() == EFraming::webSocket); }
    void TearDown() override { Zavez::cdm::setWebSocketsEnabled(false); }
    CRoomServerOptions options()
    {
        CRoomServerOptions result;
        result.framing = GetParam();
        return result;
    }
};

TEST_P(ModelConnection, ConnectsVerifiesAndAnnouncesTheOpening)
{
    CRoomServer server(options());
    CModelFixture fixture(server);
    auto& collector = fixture.collector;

    ASSERT_NE(collector.waitFor([](const CNotification& n)
                                { return isConnectionState(n, Zavez::cdm::ntConnecting); }),
              nullptr);
    const NotificationPtr connected = collector.waitFor(
        [](const CNotification& n) { return isConnectionState(n, Zavez::cdm::ntConnected); });
    ASSERT_NE(connected, nullptr);
    EXPECT_STREQ(connected->getParam("referenceCount").c_str(), "0");

    const NotificationPtr opened = collector.waitForMessage(msg::kConnectionOpened);
    ASSERT_NE(opened, nullptr);
    EXPECT_STREQ(opened->getTag().c_str(), "lobby");
    EXPECT_STREQ(opened->message->getHolder<CVHolder<CStringUtf8>>("ip").value().c_str(), "127.0.0.1");
    EXPECT_EQ(fixture.connection()->usesWebSocket(), GetParam() == EFraming::webSocket);
    EXPECT_TRUE(server.waitForHandshakes(1));
    EXPECT_EQ(fixture.model.serverList().getServerInfoByRole("lobby").connectionState, 4);

    // Once greeted, the lobby's messages go out and the answers come back
    // routed to the request.
    fixture.model.lobbyServer().setReady(true);
    // The ping's answer delay decides the quality asserted below; with the
    // clock held it is exactly 0 however slowly a loaded machine answers.
    struct SFrozenClock
    {
        SFrozenClock() { Zavez::cdm::freezeModelClock(true); }
        ~SFrozenClock() { Zavez::cdm::freezeModelClock(false); }
    } frozen;
    const size_t mark = collector.size();
    fixture.model.requestClientPing(fixture.model.lobbyServer(), fixture.model.lobbyDispatcher());
    MessagePtr ping = server.expect(msg::kClientPing);
    ASSERT_NE(ping, nullptr);
    server.reply(*ping, CRoomServer::create(msg::kResult));
    const NotificationPtr response = collector.waitForKind(Zavez::cdm::ntResponse, mark);
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->request->type().typeId(), msg::kClientPing);
    EXPECT_EQ(response->message->getHolder<CVHolder<unsigned int>>("srcMsgId").value(), ping->messageId());
    EXPECT_NE(collector.waitForKind(Zavez::cdm::ntEndRequest, mark), nullptr);
    double age = 0;
    EXPECT_FALSE(fixture.model.lobbyDispatcher().findRequest(msg::kClientPing, age));
    EXPECT_EQ(fixture.model.connectionIndicator().getConnectionQuality(), 0);
}

TEST_P(ModelConnection, ReconnectsAfterTheServerDrops)
{
    CConnectedRoom room(options());
    ASSERT_TRUE(room.opened);
    auto& server = room.server;
    auto& fixture = room.fixture;
    auto& collector = room.collector;

    // Unsent messages are lost with the connection.
    const size_t mark = collector.size();
    server.closeConnections();
    const NotificationPtr lost = collector.waitFor(
        [](const CNotification& n) { return isConnectionState(n, Zavez::cdm::ntDisconnected); }, mark);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getParamAsInt("firstDisconnect"), 1);
    EXPECT_NE(collector.waitForMessage(msg::kConnectionClosed, mark), nullptr);
    EXPECT_EQ(fixture.model.serverList().getServerInfoByRole("lobby").connectionState, 6);
    EXPECT_EQ(fixture.connection()->retryCounter(), 5);

    // The first retry comes one second after the loss.
    EXPECT_FALSE(server.waitForAccepted(2, 300ms));
    Zavez::cdm::advanceModelClock(1 * kSecond);
    ASSERT_TRUE(server.waitForHandshakes(2));
    EXPECT_NE(collector.waitForMessage(msg::kConnectionOpened, mark), nullptr);
    EXPECT_EQ(fixture.model.serverList().getServerInfoByRole("lobby").connectionState, 4);
}

TEST_P(ModelConnection, ServerVersionSwitchesTheStreamButNeverAboveTheClientsVersion)
{
    CConnectedRoom room(options());
    ASSERT_TRUE(room.opened);
    auto& server = room.server;
    auto& fixture = room.fixture;
    auto& collector = room.collector;
    fixture.model.lobbyServer().setReady(true);

    struct SCase
    {
        uint32_t announced;
        uint32_t spoken;
    };
    for (const SCase c : {SCase{200, 200}, SCase{300, 235}, SCase{235, 235}})
    {
        MessagePtr version = CRoomServer::create(msg::kServerVersion);
        version->getHolder<CVHolder<unsigned int>>("protocolVersion").setValue(c.announced);
        const size_t mark = collector.size();
        server.push(std::move(version));
        ASSERT_NE(collector.waitForMessage(msg::kServerVersion, mark), nullptr) << c.announced;
        EXPECT_EQ(fixture.connection()->protocolVersion(), c.spoken);
        // Both sides speak the version now: a request and its answer still pass.
        if (c.announced == c.spoken)
        {
            fixture.model.requestClientPing(fixture.model.lobbyServer(), fixture.model.lobbyDispatcher());
            MessagePtr ping = server.expect(msg::kClientPing);
            ASSERT_NE(ping, nullptr) << c.announced;
            server.reply(*ping, CRoomServer::create(msg::kResult));
            EXPECT_NE(collector.waitForKind(Zavez::cdm::ntResponse, mark), nullptr) << c.announced;
        }
    }
}

struct CPatternTranslator : Zavez::cdm::ITranslator
{
    CStringUtf8 translate(const CStringUtf8& key) const override
    {
        return key == "error.server-protocol-inconsistence"
                   ? CStringUtf8("Protocol %1 of %2 outside %3..%4 (100%%)")
                   : key;
    }
};

TEST(ModelHandlers, AServerVersionBelowTheOldestAcceptedRaisesTheProtocolWarning)
{
    Zavez::cdm::setTranslator(std::make_shared<CPatternTranslator>());
    CConnectedRoom room;
    ASSERT_TRUE(room.opened);
    auto& server = room.server;
    auto& collector = room.collector;
    for (uint32_t accepted : {185u, 235u})
    {
        MessagePtr version = CRoomServer::create(msg::kServerVersion);
        version->getHolder<CVHolder<unsigned int>>("protocolVersion").setValue(accepted);
        server.push(std::move(version));
    }
    MessagePtr old = CRoomServer::create(msg::kServerVersion);
    old->getHolder<CVHolder<unsigned int>>("protocolVersion").setValue(184);
    server.push(std::move(old));
    const NotificationPtr warning = collector.waitForKind(Zavez::cdm::ntServerProtocolInconsistence);
    Zavez::cdm::setTranslator(nullptr);
    ASSERT_NE(warning, nullptr);
    EXPECT_STREQ(warning->getTag().c_str(), "Protocol 184 of lobby outside 185..235 (100%)");
    // Only the one below 185 raised it.
    int raised = 0;
    for (const NotificationPtr& n : collector.seen())
        raised += n->kind == Zavez::cdm::ntServerProtocolInconsistence ? 1 : 0;
    EXPECT_EQ(raised, 1);
}

INSTANTIATE_TEST_SUITE_P(Framings, ModelConnection,
                         ::testing::Values(EFraming::lengthPrefix, EFraming::webSocket),
                         [](const auto& info) {
                             return info.param == EFraming::webSocket ? std::string("WebSocket")
                                                                      : std::string("LengthPrefix");
                         });

TEST(ModelConnectionAttempts, AServerThatNeverFinishesTlsIsGivenUpAfterTwentySeconds)
{
    CRoomServerOptions options;
    options.stallHandshake = true;
    CRoomServer server(options);
    CModelFixture fixture(server);
    auto& collector = fixture.collector;
    ASSERT_TRUE(server.waitForAccepted(1));
    ASSERT_TRUE(collector.waitPasses(3));
    EXPECT_EQ(fixture.connection()->socketState(), 3); // still connecting

    Zavez::cdm::advanceModelClock(20 * kSecond);
    const NotificationPtr lost = collector.waitFor(
        [](const CNotification& n) { return isConnectionState(n, Zavez::cdm::ntDisconnected); });
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getParamAsInt("firstDisconnect"), 1);
    EXPECT_EQ(collector.waitForKind(Zavez::cdm::ntConnected, 0, 100ms), nullptr);

    // The retry after one second finds the server answering.
    server.setStallHandshake(false);
    Zavez::cdm::advanceModelClock(1 * kSecond);
    ASSERT_TRUE(server.waitForHandshakes(1));
    EXPECT_NE(collector.waitForMessage(msg::kConnectionOpened), nullptr);
}

TEST(ModelConnectionAttempts, AnUnverifiableCertificateFailsEachAttemptAndRetriesGoOn)
{
    struct SCase
    {
        const char* name;
        const CPemPair* certificate;
    };
    for (const SCase c :
         {SCase{"other CA", &testPki().otherServer}, SCase{"expired", &testPki().expiredServer},
          SCase{"wrong name", &testPki().wrongNameServer}})
    {
        CRoomServerOptions options;
        options.certificatePem = c.certificate->certificate;
        options.keyPem = c.certificate->key;
        CRoomServer server(options);
        CModelFixture fixture(server);
        auto& collector = fixture.collector;
        ASSERT_TRUE(server.waitForAccepted(1)) << c.name;
        ASSERT_NE(collector.waitFor([](const CNotification& n)
                                    { return isConnectionState(n, Zavez::cdm::ntDisconnected); }),
                  nullptr)
            << c.name;
        // The first loss makes the next attempt come after one second; a
        // handshake that fails then steps the counter from 5 to 0, so the
        // attempt after it waits the connection's own delay (5 to 10 s), and
        // the one after that fails into a fast retry again.
        EXPECT_EQ(fixture.connection()->retryCounter(), 5) << c.name;
        const size_t mark = collector.size();
        Zavez::cdm::advanceModelClock(1 * kSecond);
        EXPECT_TRUE(server.waitForAccepted(2)) << c.name;
        ASSERT_TRUE(pollUntil([&] { return fixture.connection()->retryCounter() == 0; })) << c.name;
        // The delay counts from when the loss is seen, which its notification marks.
        ASSERT_NE(collector.waitForKind(Zavez::cdm::ntDisconnected, mark), nullptr) << c.name;
        Zavez::cdm::advanceModelClock(11 * kSecond);
        EXPECT_TRUE(server.waitForAccepted(3)) << c.name;
        ASSERT_TRUE(pollUntil([&] { return fixture.connection()->retryCounter() == 1; })) << c.name;
        EXPECT_EQ(collector.waitForKind(Zavez::cdm::ntConnected, 0, 50ms), nullptr) << c.name;
        EXPECT_EQ(server.handshakeCount(), 0) << c.name;
    }
}

TEST(ModelConnectionAttempts, TheClientCertificateGivenToTheModelIsPresented)
{
    CRoomServerOptions options;
    options.clientCaPem = testPki().ca.certificate;
    CConnectedRoom room(options);
    ASSERT_TRUE(room.opened);
    // The server learns the certificate on the first bytes after the handshake.
    room.model.lobbyServer().setReady(true);
    room.model.requestClientPing(room.model.lobbyServer(), room.model.lobbyDispatcher());
    ASSERT_NE(room.server.expect(msg::kClientPing), nullptr);
    EXPECT_EQ(room.server.clientCertificateNames(), (std::vector<std::string>{"zavez-test-client"}));
}

TEST(ModelConnectionAttempts, ADelayedFirstAttemptWaitsHalfTheConnectionsDelay)
{
    CRoomServer server;
    CClientDataModel model(text(testPki().client.combined), text(testPki().ca.certificate));
    // A block of its own, ticked here: the model's loop does not know it.
    Zavez::cdm::CServerCB block(&model, "game");
    block.connect(CServerAddress("127.0.0.1", static_cast<uint32_t>(server.port())), true);
    const auto connection = block.getConnection();
    ASSERT_NE(connection, nullptr);
    const int64_t halfDelay = connection->delaySeconds() * kSecond / 2;
    for (int i = 0; i < 20; ++i)
        block.tick();
    EXPECT_FALSE(server.waitForAccepted(1, 100ms));
    Zavez::cdm::advanceModelClock(halfDelay + 1000);
    EXPECT_TRUE(pollUntil(
        [&]
        {
            block.tick();
            return block.getConnectionState();
        }));
    EXPECT_TRUE(server.waitForHandshakes(1));
    block.disconnect();
}

TEST(ModelConnectionAttempts, LowPortsAndTheSettingChooseWebSocketFraming)
{
    struct SCase
    {
        uint32_t port;
        bool setting;
        bool webSocket;
    };
    CClientDataModel model{CStringUtf8(), CStringUtf8()};
    for (const SCase c : {SCase{9999, false, true}, SCase{10000, false, false}, SCase{10000, true, true},
                          SCase{443, false, true}})
    {
        Zavez::cdm::setWebSocketsEnabled(c.setting);
        CConnection connection(&model, "game", CServerAddress("127.0.0.1", c.port), {}, true);
        EXPECT_EQ(connection.usesWebSocket(), c.webSocket) << c.port << " " << c.setting;
        EXPECT_GE(connection.delaySeconds(), 5);
        EXPECT_LE(connection.delaySeconds(), 10);
    }
    Zavez::cdm::setWebSocketsEnabled(false);
}

TEST(ModelConnectionAttempts, ARefusedConnectIsRetriedForAsLongAsTheConnectionExists)
{
    int port = 0;
    {
        CRoomServer closed;
        port = closed.port();
    }
    CNotificationCollector collector;
    CClientDataModel model(text(testPki().client.combined), text(testPki().ca.certificate));
    collector.attach(model);
    model.setLobbyServer(CServerAddress("127.0.0.1", static_cast<uint32_t>(port)));
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntDisconnected), nullptr);
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const size_t mark = collector.size();
        Zavez::cdm::advanceModelClock(11 * kSecond);
        EXPECT_NE(collector.waitForKind(Zavez::cdm::ntConnecting, mark), nullptr) << attempt;
        EXPECT_NE(collector.waitForKind(Zavez::cdm::ntDisconnected, mark), nullptr) << attempt;
    }
    model.setExternalWorker(nullptr);
}

// Frames the model cannot read are reported and skipped; the connection and
// the model go on.
TEST(ModelConnectionFrames, ABrokenFrameIsReportedWithoutKillingTheModel)
{
    CConnectedRoom room;
    ASSERT_TRUE(room.opened);
    auto& server = room.server;
    auto& fixture = room.fixture;
    auto& collector = room.collector;

    struct SCase
    {
        const char* name;
        std::string bytes;
    };
    const SCase cases[] = {
        {"zero length", std::string("\x00\x00\x00\x00", 4)},
        {"unknown type", std::string("\x06\x00\x00\x00\xF0\x7F\x01\x00\x00\x00", 10)},
        {"body shorter than its message", std::string("\x07\x00\x00\x00\x01\x00\x07\x00\x00\x00\x05", 11)},
    };
    for (const SCase& c : cases)
    {
        const size_t mark = collector.size();
        server.sendBytes(c.bytes);
        MessagePtr after = CRoomServer::create(msg::kServerVersion);
        after->getHolder<CVHolder<unsigned int>>("protocolVersion").setValue(235);
        server.push(std::move(after));
        EXPECT_NE(collector.waitForMessage(msg::kServerVersion, mark), nullptr) << c.name;
        EXPECT_EQ(collector.waitForKind(Zavez::cdm::ntDisconnected, mark, 50ms), nullptr) << c.name;
    }
    EXPECT_TRUE(fixture.connection()->isConnected());
}

TEST(ModelConnectionFrames, AnOversizeLengthDropsTheConnectionWhichComesBack)
{
    CConnectedRoom room;
    ASSERT_TRUE(room.opened);
    auto& server = room.server;
    auto& collector = room.collector;
    const size_t mark = collector.size();
    server.sendBytes(std::string("\x01\x00\x40\x00", 4)); // one byte over the largest body
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntDisconnected, mark), nullptr);
    Zavez::cdm::advanceModelClock(1 * kSecond);
    EXPECT_TRUE(server.waitForHandshakes(2));
    EXPECT_NE(collector.waitForMessage(msg::kConnectionOpened, mark), nullptr);
}

// A "Result" frame written by hand, not by the encoder: both directions are
// checked against the protocol itself.
const std::string kResultFrame("\x13\x00\x00\x00" // body length 19
                               "\x01\x00"         // type 1, Result
                               "\x2A\x00\x00\x00" // message id 42
                               "\x07\x00\x00\x00" // srcMsgId 7
                               "\xFE"             // resultCode -2, one byte
                               "\xFF\xFF\xFF\xFF" // resultCodeExt -1
                               "\x02\x00"         // text length
                               "ok",
                               23);

TEST(ModelConnectionFrames, TheEncoderWritesTheHandWrittenResultFrame)
{
    Zavez::CRawDistiler distiler(Zavez::messageRegistry());
    distiler.setProtocolVersion(235);
    CMemorySocket socket;
    MessagePtr result = CRoomServer::create(msg::kResult);
    result->setMessageId(42);
    result->getHolder<CVHolder<unsigned int>>("srcMsgId").setValue(7);
    result->getHolder<CVHolder<int>>("resultCode").setValue(-2);
    result->getHolder<CVHolder<int>>("resultCodeExt").setValue(-1);
    result->getHolder<CVHolder<CStringUtf8>>("text").setValue("ok");
    distiler.send(socket, *result);
    EXPECT_EQ(socket.sent, kResultFrame);
}

TEST(ModelConnectionFrames, HandWrittenResultFrameIsDecoded)
{
    CConnectedRoom room;
    ASSERT_TRUE(room.opened);
    auto& server = room.server;
    auto& collector = room.collector;
    server.sendBytes(kResultFrame);
    const NotificationPtr received = collector.waitForMessage(msg::kResult);
    ASSERT_NE(received, nullptr);
    const CMessage& result = *received->message;
    EXPECT_EQ(result.messageId(), 42u);
    EXPECT_EQ(result.getHolder<CVHolder<unsigned int>>("srcMsgId").value(), 7u);
    EXPECT_EQ(result.getHolder<CVHolder<int>>("resultCode").value(), -2);
    EXPECT_EQ(result.getHolder<CVHolder<int>>("resultCodeExt").value(), -1);
    EXPECT_STREQ(result.getHolder<CVHolder<CStringUtf8>>("text").value().c_str(), "ok");
}

TEST(ModelLoop, PingsAnIdleConnectedServerOncePerInterval)
{
    CRoomServer server;
    server.answerPings();
    CModelFixture fixture(server);
    auto& collector = fixture.collector;
    ASSERT_NE(collector.waitForMessage(msg::kConnectionOpened), nullptr);
    fixture.model.lobbyServer().setReady(true);
    fixture.model.setClientPingInterval(31);
    const int32_t interval = fixture.model.clientPingInterval();

    // The opening's greeting counts as traffic: the first ping comes one
    // interval after it.
    ASSERT_TRUE(collector.waitPasses(3));
    size_t mark = collector.size();
    fixture.model.setClientPingEnabled(true);
    Zavez::cdm::advanceModelClock(interval * kSecond);
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntResponse, mark), nullptr);
    ASSERT_TRUE(collector.waitPasses(3));

    mark = collector.size();
    Zavez::cdm::advanceModelClock((interval - 1) * kSecond);
    ASSERT_TRUE(collector.waitPasses(5));
    EXPECT_EQ(collector.waitForKind(Zavez::cdm::ntBeginRequest, mark, 50ms), nullptr);
    Zavez::cdm::advanceModelClock(1 * kSecond);
    EXPECT_NE(collector.waitForKind(Zavez::cdm::ntResponse, mark), nullptr);
    fixture.model.setClientPingEnabled(false);
}

TEST(ModelLoop, ARequestTheServerNeverAnswersFailsAndTheSilentServerIsReconnected)
{
    CConnectedRoom room;
    ASSERT_TRUE(room.opened);
    auto& server = room.server;
    auto& fixture = room.fixture;
    auto& collector = room.collector;
    fixture.model.lobbyServer().setReady(true);
    MessagePtr request = CRoomServer::create(msg::kGetLobbyState); // GetLobbyState
    const uint32_t id = request->messageId();
    fixture.model.lobbyDispatcher().registerRequest(Zavez::cdm::CServerRef(&fixture.model.lobbyServer()),
                                                    *request, nullptr);
    fixture.model.lobbyServer().send(request.release());
    ASSERT_NE(server.expect(msg::kGetLobbyState), nullptr);

    const size_t mark = collector.size();
    Zavez::cdm::advanceModelClock(76 * kSecond);
    const NotificationPtr failed = collector.waitForKind(Zavez::cdm::ntResponse, mark);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->message->getHolder<CVHolder<unsigned int>>("srcMsgId").value(), id);
    EXPECT_EQ(failed->message->getHolder<CVHolder<int>>("resultCode").value(), 1);
    // Nothing was ever received from it: the connection starts over.
    EXPECT_NE(collector.waitForKind(Zavez::cdm::ntDisconnected, mark), nullptr);
    Zavez::cdm::advanceModelClock(3 * kSecond);
    EXPECT_TRUE(server.waitForHandshakes(2));
    EXPECT_NE(collector.waitForMessage(msg::kConnectionOpened, mark), nullptr);
}

TEST(ModelLoop, APassThatThrowsIsLoggedAndTheLoopGoesOn)
{
    CNotificationCollector collector;
    CClientDataModel model{CStringUtf8(), CStringUtf8()};
    collector.attach(model);
    ASSERT_TRUE(collector.waitPasses(1));
    collector.throwOnce();
    EXPECT_TRUE(collector.waitPasses(3));
    model.setExternalWorker(nullptr);
}

} // namespace
