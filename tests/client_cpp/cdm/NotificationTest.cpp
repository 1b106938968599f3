#include "cdm/Notification.h"

#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "serializer/Message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::cdm::CNotification;
using Zavez::cdm::CNotificationQueue;

namespace
{

// What each typed getter answers for a stored text.
struct SConversionCase
{
    const char* text;
    uint32_t objectId;
    int32_t intValue;
    uint32_t uintValue;
    int64_t funds;
};

class NotificationConversion : public ::testing::TestWithParam<SConversionCase>
{
};

TEST_P(NotificationConversion, TypedGettersAnswerZeroForWhatDoesNotConvert)
{
    const SConversionCase& c = GetParam();
    CNotification notification(Zavez::cdm::ntMessage);
    notification.setParam("value", c.text);
    EXPECT_EQ(notification.getParamAsObjectId("value"), c.objectId);
    EXPECT_EQ(notification.getParamAsInt("value"), c.intValue);
    EXPECT_EQ(notification.getParamAsUInt("value"), c.uintValue);
    EXPECT_EQ(notification.getParamAsFunds("value"), c.funds);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NotificationConversion,
    ::testing::Values(SConversionCase{"", 0, 0, 0, 0}, SConversionCase{"abc", 0, 0, 0, 0},
                      SConversionCase{"12x", 0, 0, 0, 0}, SConversionCase{"42", 42, 42, 42, 42},
                      SConversionCase{"-5", 0, -5, 0, -5},
                      SConversionCase{"4294967295", 4294967295u, 0, 4294967295u, 4294967295LL},
                      SConversionCase{"4294967296", 0, 0, 0, 4294967296LL},
                      SConversionCase{"-2147483648", 0, INT32_MIN, 0, INT32_MIN},
                      SConversionCase{"-9223372036854775808", 0, 0, 0, INT64_MIN},
                      SConversionCase{"9223372036854775808", 0, 0, 0, 0}));

TEST(Notification, MissingParametersReadAsEmptyTextAndZero)
{
    const CStringUtf8* tag = nullptr;
    {
        CNotification notification(Zavez::cdm::ntConnected);
        EXPECT_EQ(notification.kind, 2u);
        EXPECT_EQ(notification.getObjectId(), 0u);
        EXPECT_EQ(notification.getIntParam(), 0);
        EXPECT_EQ(notification.getUIntParam(), 0u);
        EXPECT_EQ(notification.getFundsParam(), 0);
        EXPECT_EQ(notification.message, nullptr);
        EXPECT_EQ(notification.request, nullptr);
        EXPECT_EQ(notification.requester, nullptr);
        tag = &notification.getTag();
    }
    // The empty text outlives the notification that handed it out.
    EXPECT_TRUE(tag->isEmpty());
}

// Each setter writes the text its getter reads back, under the fixed name.
TEST(Notification, NamedAccessorsRoundTripThroughTheirParameterNames)
{
    CNotification notification(Zavez::cdm::ntTableUpdated);
    notification.setObjectId(4294967295u);
    notification.setTag("first");
    notification.setTag("lobby");
    notification.setIntParam(-7);
    notification.setUIntParam(7);
    notification.setFundsParam(-150);

    EXPECT_EQ(notification.getObjectId(), 4294967295u);
    EXPECT_STREQ(notification.getParam("objectId").c_str(), "4294967295");
    EXPECT_STREQ(notification.getTag().c_str(), "lobby");
    EXPECT_EQ(notification.getIntParam(), -7);
    EXPECT_STREQ(notification.getParam("intParam").c_str(), "-7");
    EXPECT_EQ(notification.getUIntParam(), 7u);
    EXPECT_EQ(notification.getFundsParam(), -150);
    EXPECT_STREQ(notification.getParam("fundsParam").c_str(), "-150");
    EXPECT_EQ(notification.params.size(), 5u);

    notification.setParamAsObjectId("tableId", 12);
    notification.setParamAsUInt("playerEntryIdx", 3);
    notification.setParamAsInt("isReplay", 1);
    notification.setParamAsFunds("balance", INT64_MAX);
    EXPECT_EQ(notification.getParamAsObjectId("tableId"), 12u);
    EXPECT_EQ(notification.getParamAsUInt("playerEntryIdx"), 3u);
    EXPECT_EQ(notification.getParamAsInt("isReplay"), 1);
    EXPECT_EQ(notification.getParamAsFunds("balance"), INT64_MAX);
}

TEST(Notification, ParametersAreOrderedByTheirBytes)
{
    CNotification notification(Zavez::cdm::ntMessage);
    notification.setParam("tag", "x");
    notification.setParam("Zeta", "x");
    notification.setParam("alpha", "x");
    std::string order;
    for (const auto& [name, value] : notification.params)
        order += std::string(name.c_str()) + ",";
    EXPECT_EQ(order, "Zeta,alpha,tag,");
}

TEST(Notification, ListLookup)
{
    CNotification notification(Zavez::cdm::ntTablesListUpdated);
    EXPECT_FALSE(notification.containsListValue(0));
    notification.list = {72, -1, 79};
    EXPECT_TRUE(notification.containsListValue(-1));
    EXPECT_TRUE(notification.containsListValue(79));
    EXPECT_FALSE(notification.containsListValue(80));
}

TEST(Notification, OwnsItsMessageCopies)
{
    auto& registry = Zavez::messageRegistry();
    CNotification notification(Zavez::cdm::ntResponse);
    notification.message.reset(registry.createMessage(nullptr, msg::kResult));
    notification.request.reset(registry.createMessage(nullptr, msg::kClientPing));
    EXPECT_EQ(notification.message->type().typeId(), 1);
    EXPECT_EQ(notification.request->type().typeId(), 277);
    // Freed with the notification: the sanitizer build reports a leak otherwise.
}

TEST(NotificationQueue, FirstInFirstOutAndEmptyPop)
{
    CNotificationQueue queue;
    EXPECT_EQ(queue.pop(), nullptr);
    queue.push(nullptr);
    EXPECT_EQ(queue.pop(), nullptr);
    for (uint32_t kind : {1u, 2u, 3u})
        queue.push(new CNotification(kind));
    for (uint32_t kind : {1u, 2u, 3u})
    {
        std::unique_ptr<CNotification> popped(queue.pop());
        ASSERT_NE(popped, nullptr);
        EXPECT_EQ(popped->kind, kind);
    }
    EXPECT_EQ(queue.pop(), nullptr);
}

TEST(NotificationQueue, NewNotificationsKeepTheirOrderAndOptionalObjectId)
{
    CNotificationQueue queue;
    queue.pushNew(Zavez::cdm::ntClubsListUpdated);
    queue.pushNew(Zavez::cdm::ntClubMembersUpdated, 4294967295u);
    queue.push(std::unique_ptr<CNotification>());
    queue.push(std::make_unique<CNotification>(Zavez::cdm::ntLast));

    std::unique_ptr<CNotification> first(queue.pop());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, Zavez::cdm::ntClubsListUpdated);
    EXPECT_TRUE(first->params.empty());
    std::unique_ptr<CNotification> second(queue.pop());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->kind, Zavez::cdm::ntClubMembersUpdated);
    EXPECT_EQ(second->getParam("objectId"), CStringUtf8("4294967295"));
    std::unique_ptr<CNotification> third(queue.pop());
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->kind, Zavez::cdm::ntLast);
    EXPECT_EQ(queue.pop(), nullptr);
}

TEST(NotificationQueue, DeletesWhatIsStillQueued)
{
    CNotificationQueue queue;
    auto* notification = new CNotification(Zavez::cdm::ntMessage);
    notification->message.reset(Zavez::messageRegistry().createMessage(nullptr, msg::kConnectionOpened));
    queue.push(notification);
    queue.push(new CNotification(Zavez::cdm::ntLast));
    // The queue's destructor frees both (checked by the leak sanitizer).
}

} // namespace
