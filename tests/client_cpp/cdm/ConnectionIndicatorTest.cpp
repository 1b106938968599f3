#include "cdm/ConnectionIndicator.h"

#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ModelClock.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include <gtest/gtest.h>

#include <memory>

namespace msg = Zavez::msg;

using Zavez::CMessage;
using Zavez::cdm::CConnectionIndicator;

namespace
{
using MessagePtr = std::unique_ptr<CMessage>;

MessagePtr request(int32_t typeId)
{
    return MessagePtr(Zavez::messageRegistry().createMessage(nullptr, typeId));
}

MessagePtr resultFor(const CMessage& answered)
{
    MessagePtr result = request(msg::kResult);
    result->getHolder<Zavez::CVHolder<unsigned int>>("srcMsgId").setValue(answered.messageId());
    return result;
}

constexpr int64_t kMs = 1000;

// Delays are measured on the model clock; stopping it makes them exactly
// what each test advanced, on a machine of any speed.
class ConnectionIndicator : public ::testing::Test
{
protected:
    void SetUp() override { Zavez::cdm::freezeModelClock(true); }
    void TearDown() override { Zavez::cdm::freezeModelClock(false); }
};

TEST_F(ConnectionIndicator, QualityFromTheAverageDelayAtEachThreshold)
{
    struct SCase
    {
        int64_t delayMs;
        int quality;
    };
    for (const SCase c : {SCase{100, 0}, SCase{150, 0}, SCase{151, 1}, SCase{350, 1}, SCase{351, 2},
                          SCase{1500, 2}, SCase{1501, 3}, SCase{2000, 3}, SCase{2001, 4}})
    {
        CConnectionIndicator indicator;
        MessagePtr ping = request(msg::kClientPing);
        indicator.onMessageSent(*ping);
        Zavez::cdm::advanceModelClock(c.delayMs * kMs);
        indicator.onMessageReceived(*resultFor(*ping));
        // Real time passing while the test runs does not move an answered delay.
        EXPECT_EQ(indicator.getAverageDelayMs(), static_cast<uint32_t>(c.delayMs)) << c.delayMs;
        EXPECT_EQ(indicator.getConnectionQuality(), c.quality) << c.delayMs;
    }
}

TEST_F(ConnectionIndicator, WorstUntilAnAnswerArrivesAndAfterAClose)
{
    CConnectionIndicator indicator;
    EXPECT_EQ(indicator.getAverageDelayMs(), CConnectionIndicator::NO_SAMPLE_DELAY_MS);
    EXPECT_EQ(indicator.getConnectionQuality(), 4);
    MessagePtr ping = request(msg::kClientPing);
    indicator.onMessageSent(*ping);
    EXPECT_EQ(indicator.getConnectionQuality(), 4); // sent, not answered

    Zavez::cdm::advanceModelClock(50 * kMs);
    indicator.onMessageReceived(*resultFor(*ping));
    EXPECT_EQ(indicator.getConnectionQuality(), 0);

    indicator.onConnectionClosed();
    EXPECT_EQ(indicator.getConnectionQuality(), 4);
    // Any answer carrying "srcMsgId" ends the disconnected state.
    MessagePtr unrelated = request(msg::kResult);
    indicator.onMessageReceived(*unrelated);
    EXPECT_EQ(indicator.getConnectionQuality(), 0);
}

TEST_F(ConnectionIndicator, UnansweredRequestsWeighWithTheirWaitingTime)
{
    CConnectionIndicator indicator;
    MessagePtr answered = request(msg::kGetTablesList);
    MessagePtr waiting = request(msg::kClientVersion);
    indicator.onMessageSent(*waiting);
    indicator.onMessageSent(*answered);
    Zavez::cdm::advanceModelClock(200 * kMs);
    indicator.onMessageReceived(*resultFor(*answered));
    Zavez::cdm::advanceModelClock(400 * kMs);
    // 200 ms answered, the other waiting 600 ms and more as real time goes.
    const uint32_t average = indicator.getAverageDelayMs();
    EXPECT_GE(average, 400u);
    EXPECT_LT(average, 450u);
    EXPECT_EQ(indicator.getConnectionQuality(), 2);
}

TEST_F(ConnectionIndicator, UntrackedTypesAndForeignAnswersAreIgnored)
{
    CConnectionIndicator indicator;
    MessagePtr login = request(msg::kLogin);
    indicator.onMessageSent(*login);
    indicator.onMessageReceived(*resultFor(*login));
    EXPECT_EQ(indicator.getAverageDelayMs(), CConnectionIndicator::NO_SAMPLE_DELAY_MS);

    // A message type without "srcMsgId" is no answer at all.
    CConnectionIndicator fresh;
    MessagePtr ping = request(msg::kClientPing);
    fresh.onMessageSent(*ping);
    fresh.onMessageReceived(*request(msg::kConnectionOpened));
    EXPECT_EQ(fresh.getConnectionQuality(), 4);
}

TEST_F(ConnectionIndicator, SamplesLeaveTheWindowAfterFiveMinutes)
{
    CConnectionIndicator indicator;
    MessagePtr old = request(msg::kClientPing);
    indicator.onMessageSent(*old);
    Zavez::cdm::advanceModelClock(301 * 1000 * kMs);
    MessagePtr fresh = request(msg::kClientPing);
    indicator.onMessageSent(*fresh);
    Zavez::cdm::advanceModelClock(100 * kMs);
    indicator.onMessageReceived(*resultFor(*fresh));
    EXPECT_EQ(indicator.getAverageDelayMs(), 100u);
    // The old sample was erased by that answer's walk: answering it now
    // changes nothing.
    indicator.onMessageReceived(*resultFor(*old));
    EXPECT_EQ(indicator.getAverageDelayMs(), 100u);
}

TEST_F(ConnectionIndicator, TrackedTypes)
{
    for (int32_t type : {msg::kClientPing, msg::kClientVersion, msg::kGetLobbyState, msg::kGetGameServer,
                         msg::kGetTablesList, msg::kGetTournamentsList, msg::kPlay, msg::kPlayEx,
                         msg::kPlayerCommand, msg::kSitDown, msg::kChat})
        EXPECT_TRUE(CConnectionIndicator::isTracked(type)) << type;
    for (int32_t type : {msg::kResult, msg::kLogin, msg::kLogout, msg::kConnectionOpened,
                         msg::kConnectionClosed, msg::kServerVersion})
        EXPECT_FALSE(CConnectionIndicator::isTracked(type)) << type;
}

} // namespace
