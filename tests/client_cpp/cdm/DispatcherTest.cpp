#include "cdm/Dispatcher.h"
#include "ModelTime.h"
#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "cdm/Translator.h"
#include "hol/base/Exception.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CVHolder;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CDispatcher;
using Zavez::cdm::CNotification;
using Zavez::cdm::CServerCB;
using Zavez::cdm::CServerRef;

namespace
{
using MessagePtr = std::unique_ptr<CMessage>;
using OwnedNotification = std::unique_ptr<CNotification>;

using zavez::test::kSecond;

MessagePtr create(int32_t typeId)
{
    return MessagePtr(Zavez::messageRegistry().createMessage(nullptr, typeId));
}

MessagePtr answerTo(const CMessage& request, int32_t typeId = msg::kResult)
{
    MessagePtr answer = create(typeId);
    answer->getHolder<CVHolder<unsigned int>>("srcMsgId").setValue(request.messageId());
    return answer;
}

// A dispatcher of its own over a model that has no connection: the model's
// loop never touches it, and the test takes the notifications it raises.
struct DispatcherTest : ::testing::Test
{
    CClientDataModel model{CStringUtf8(), CStringUtf8()};
    CServerCB server{&model, "lobby"};
    CDispatcher dispatcher{&model};
    int requesterTag = 0;
    const void* requester = &requesterTag;

    std::vector<OwnedNotification> drain()
    {
        std::vector<OwnedNotification> all;
        while (CNotification* n = model.notifications().pop())
            all.emplace_back(n);
        return all;
    }
    std::vector<uint32_t> kinds()
    {
        std::vector<uint32_t> result;
        for (const OwnedNotification& n : drain())
            result.push_back(n->kind);
        return result;
    }
    MessagePtr registered(int32_t typeId)
    {
        MessagePtr request = create(typeId);
        dispatcher.registerRequest(CServerRef(&server), *request, requester);
        return request;
    }
};

using Kinds = std::vector<uint32_t>;

TEST_F(DispatcherTest, TimeOutIsDrawnBetween65And75Seconds)
{
    for (int i = 0; i < 50; ++i)
    {
        CDispatcher drawn(&model);
        EXPECT_GE(drawn.timeout(), 65);
        EXPECT_LE(drawn.timeout(), 75);
    }
}

TEST_F(DispatcherTest, HandlersAreSetOncePerType)
{
    dispatcher.setMessageHandler(msg::kResult, [](CServerCB&, CMessage&) {});
    dispatcher.setResponseHandler(msg::kResult, [](CServerCB&, CMessage&, CMessage&, const void*) {});
    try
    {
        dispatcher.setMessageHandler(msg::kResult, [](CServerCB&, CMessage&) {});
        FAIL();
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Overwrite message handler in dispatcher");
    }
    try
    {
        dispatcher.setResponseHandler(msg::kResult, [](CServerCB&, CMessage&, CMessage&, const void*) {});
        FAIL();
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Overwrite response handler in dispatcher");
    }
}

TEST_F(DispatcherTest, ARequestIdIsRegisteredOnce)
{
    MessagePtr request = registered(msg::kGetTablesList);
    try
    {
        dispatcher.registerRequest(CServerRef(&server), *request, requester);
        FAIL();
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_EQ(std::string(e.what()),
                  "Request already registered with id=" + std::to_string(request->messageId()));
    }
    const std::vector<OwnedNotification> raised = drain();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->kind, Zavez::cdm::ntBeginRequest);
    EXPECT_EQ(raised[0]->requester, requester);
    // The pending entry holds a reference on its server.
    EXPECT_EQ(server.getReferenceCount(), 1u);
}

TEST_F(DispatcherTest, AnAnswerRunsBothHandlersThenRaisesResponseAndEnd)
{
    std::vector<std::string> calls;
    dispatcher.setMessageHandler(msg::kResult, [&](CServerCB&, CMessage&) { calls.push_back("message"); });
    dispatcher.setResponseHandler(msg::kGetTablesList,
                                  [&](CServerCB& from, CMessage& request, CMessage& answer, const void* who)
                                  {
                                      EXPECT_EQ(&from, &server);
                                      EXPECT_EQ(request.type().typeId(), msg::kGetTablesList);
                                      EXPECT_EQ(answer.type().typeId(), msg::kResult);
                                      EXPECT_EQ(who, requester);
                                      calls.push_back("response");
                                  });
    server.setObjectId(77);
    server.setGameTypes({72, 79});
    MessagePtr request = registered(msg::kGetTablesList);
    drain();
    dispatcher.dispatch(server, *answerTo(*request));
    EXPECT_EQ(calls, (std::vector<std::string>{"message", "response"}));
    const std::vector<OwnedNotification> raised = drain();
    ASSERT_EQ(raised.size(), 2u);
    const CNotification& response = *raised[0];
    EXPECT_EQ(response.kind, Zavez::cdm::ntResponse);
    EXPECT_STREQ(response.getTag().c_str(), "lobby");
    EXPECT_EQ(response.getObjectId(), 77u);
    EXPECT_EQ(response.list, (std::vector<int32_t>{72, 79}));
    EXPECT_EQ(response.request->messageId(), request->messageId());
    EXPECT_EQ(response.message->type().typeId(), msg::kResult);
    EXPECT_EQ(response.requester, requester);
    EXPECT_EQ(raised[1]->kind, Zavez::cdm::ntEndRequest);
    EXPECT_EQ(raised[1]->requester, requester);
    EXPECT_FALSE(dispatcher.hasPendingRequests());
    EXPECT_EQ(server.getReferenceCount(), 0u);

    // A late or foreign answer runs only its message handler.
    calls.clear();
    dispatcher.dispatch(server, *answerTo(*request));
    EXPECT_EQ(calls, (std::vector<std::string>{"message"}));
    EXPECT_TRUE(drain().empty());
}

TEST_F(DispatcherTest, AHandlerThatThrowsIsLoggedAndItsRequestStaysPending)
{
    dispatcher.setResponseHandler(msg::kGetTablesList, [](CServerCB&, CMessage&, CMessage&, const void*)
                                  { throw std::runtime_error("x"); });
    dispatcher.setMessageHandler(msg::kResult, [](CServerCB&, CMessage&) { throw 42; });
    MessagePtr request = registered(msg::kGetTablesList);
    drain();
    EXPECT_NO_THROW(dispatcher.dispatch(server, *answerTo(*request)));
    EXPECT_TRUE(dispatcher.hasPendingRequests());
    EXPECT_TRUE(drain().empty());
}

TEST_F(DispatcherTest, InterimAnswersKeepASitDownPending)
{
    MessagePtr request = registered(msg::kSitDown);
    drain();
    dispatcher.dispatch(server, *answerTo(*request, 120));
    EXPECT_EQ(kinds(), (Kinds{Zavez::cdm::ntResponse}));
    EXPECT_TRUE(dispatcher.hasPendingRequests());
    dispatcher.dispatch(server, *answerTo(*request));
    EXPECT_EQ(kinds(), (Kinds{Zavez::cdm::ntResponse, Zavez::cdm::ntEndRequest}));
    EXPECT_FALSE(dispatcher.hasPendingRequests());
}

TEST_F(DispatcherTest, LookupsByTypeAndFields)
{
    MessagePtr sitDown = create(msg::kSitDown);
    sitDown->getHolder<CVHolder<unsigned int>>("tableId").setValue(12);
    sitDown->getHolder<CVHolder<unsigned int>>("playerEntryIdx").setValue(2);
    dispatcher.registerRequest(CServerRef(&server), *sitDown, nullptr);
    registered(msg::kClientPing);
    double age = -1;

    struct SCase
    {
        const char* name;
        std::function<bool()> lookup;
        bool found;
    };
    const SCase cases[] = {
        {"type", [&] { return dispatcher.findRequest(msg::kSitDown, age); }, true},
        {"other type", [&] { return dispatcher.findRequest(msg::kGetTablesList, age); }, false},
        {"field", [&] { return dispatcher.findRequestByField(msg::kSitDown, 12, "tableId", age); }, true},
        {"field other value",
         [&] { return dispatcher.findRequestByField(msg::kSitDown, 13, "tableId", age); }, false},
        {"two fields",
         [&] {
             return dispatcher.findRequestByTwoFields(msg::kSitDown, 12, "tableId", 2, "playerEntryIdx", age);
         },
         true},
        {"two fields, second differs",
         [&] {
             return dispatcher.findRequestByTwoFields(msg::kSitDown, 12, "tableId", 3, "playerEntryIdx", age);
         },
         false},
        {"two fields, second unknown",
         [&]
         { return dispatcher.findRequestByTwoFields(msg::kSitDown, 12, "tableId", 2, "noSuchField", age); },
         false},
        {"three fields",
         [&]
         {
             return dispatcher.findRequestByThreeFields(msg::kSitDown, 12, "tableId", 2, "playerEntryIdx", 12,
                                                        "tableId", age);
         },
         true},
        {"if present, absent field",
         [&] { return dispatcher.findRequestByFieldIfPresent(msg::kSitDown, 1, "noSuchField", age); }, false},
        {"if present",
         [&] { return dispatcher.findRequestByFieldIfPresent(msg::kSitDown, 12, "tableId", age); }, true},
    };
    for (const SCase& c : cases)
    {
        age = -1;
        EXPECT_EQ(c.lookup(), c.found) << c.name;
        if (c.found)
        {
            EXPECT_GE(age, 0.0) << c.name;
            EXPECT_LT(age, 5.0) << c.name;
        }
    }
    EXPECT_THROW(dispatcher.findRequestByField(msg::kSitDown, 1, "noSuchField", age), hol::base::ELogicError);
    EXPECT_THROW(dispatcher.findRequestByThreeFields(msg::kSitDown, 12, "tableId", 2, "playerEntryIdx", 1,
                                                     "nope", age),
                 hol::base::ELogicError);
}

TEST_F(DispatcherTest, UnansweredRequestsFailWithALocalResultAfterTheTimeOut)
{
    Zavez::cdm::setTranslator(nullptr);
    std::vector<int32_t> resultCodes;
    dispatcher.setResponseHandler(
        msg::kGetTablesList, [&](CServerCB&, CMessage&, CMessage& answer, const void*)
        { resultCodes.push_back(answer.getHolder<CVHolder<int>>("resultCode").value()); });
    bool messageHandlerRan = false;
    dispatcher.setMessageHandler(msg::kResult, [&](CServerCB&, CMessage&) { messageHandlerRan = true; });
    MessagePtr request = registered(msg::kGetTablesList);
    drain();

    Zavez::cdm::advanceModelClock((dispatcher.timeout() - 1) * kSecond);
    dispatcher.checkRequests();
    EXPECT_TRUE(drain().empty());
    EXPECT_TRUE(dispatcher.hasPendingRequests());

    Zavez::cdm::advanceModelClock(1 * kSecond + 1000);
    dispatcher.checkRequests();
    EXPECT_EQ(resultCodes, (std::vector<int32_t>{1}));
    EXPECT_FALSE(messageHandlerRan);
    const std::vector<OwnedNotification> raised = drain();
    ASSERT_EQ(raised.size(), 2u);
    ASSERT_EQ(raised[0]->kind, Zavez::cdm::ntResponse);
    const CMessage& answer = *raised[0]->message;
    EXPECT_EQ(answer.getHolder<CVHolder<unsigned int>>("srcMsgId").value(), request->messageId());
    EXPECT_EQ(answer.getHolder<CVHolder<int>>("resultCode").value(), 1);
    EXPECT_EQ(answer.getHolder<CVHolder<int>>("resultCodeExt").value(), -1);
    EXPECT_STREQ(answer.getHolder<CVHolder<CStringUtf8>>("text").value().c_str(),
                 "error-message.request-timeout-expired");
    EXPECT_EQ(raised[1]->kind, Zavez::cdm::ntEndRequest);
    EXPECT_FALSE(dispatcher.hasPendingRequests());

    // An answer arriving after the time-out only reaches its message handler.
    dispatcher.dispatch(server, *answerTo(*request));
    EXPECT_TRUE(messageHandlerRan);
    EXPECT_TRUE(drain().empty());
}

TEST_F(DispatcherTest, APingFailsAfterThePingIntervalWhenThatIsShorter)
{
    model.setClientPingInterval(31); // spread to 31..39 s, below every dispatcher time-out
    registered(msg::kClientPing);
    drain();
    Zavez::cdm::advanceModelClock((model.clientPingInterval() + 1) * kSecond);
    dispatcher.checkRequests();
    EXPECT_EQ(kinds(), (Kinds{Zavez::cdm::ntResponse, Zavez::cdm::ntEndRequest}));
    model.setClientPingInterval(CClientDataModel::DEFAULT_CLIENT_PING_INTERVAL);
}

TEST_F(DispatcherTest, AResponseHandlerThatThrowsDuringTheTimeOutPassEndsItsRequestAnyway)
{
    dispatcher.setResponseHandler(msg::kGetTablesList, [](CServerCB&, CMessage&, CMessage&, const void*)
                                  { throw std::runtime_error("x"); });
    registered(msg::kGetTablesList);
    drain();
    Zavez::cdm::advanceModelClock(76 * kSecond);
    EXPECT_THROW(dispatcher.checkRequests(), std::runtime_error);
    EXPECT_EQ(kinds(), (Kinds{Zavez::cdm::ntEndRequest}));
    EXPECT_FALSE(dispatcher.hasPendingRequests());
    dispatcher.checkRequests();
    EXPECT_TRUE(drain().empty());
}

TEST_F(DispatcherTest, RequestsOfAServerAreFoundAndRemovedWithEndNotifications)
{
    CServerCB other(&model, "game");
    server.setAddress({"10.0.0.1", 20001});
    other.setAddress({"10.0.0.2", 20001});
    registered(msg::kGetTablesList);
    MessagePtr elsewhere = create(msg::kGetTablesList);
    dispatcher.registerRequest(CServerRef(&other), *elsewhere, nullptr);
    registered(msg::kClientPing);
    drain();

    std::vector<uint32_t> ids{999};
    dispatcher.findRequestIdsByServer({"10.0.0.1", 20001}, ids);
    EXPECT_EQ(ids.size(), 2u);
    dispatcher.removeRequests(ids);
    EXPECT_EQ(kinds(), (Kinds{Zavez::cdm::ntEndRequest, Zavez::cdm::ntEndRequest}));
    dispatcher.findRequestIdsByServer({"10.0.0.1", 20001}, ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(dispatcher.hasPendingRequests());

    // Clearing drops the rest without a word.
    dispatcher.clear();
    EXPECT_TRUE(drain().empty());
    EXPECT_FALSE(dispatcher.hasPendingRequests());
    EXPECT_EQ(other.getReferenceCount(), 0u);
}

struct SPendingCase
{
    const char* query;
    int32_t where;
    bool pending;
};

// The model's queries ask the dispatchers that the selector names: a
// currency list waits on the lobby, a table's requests on the game servers.
TEST_F(DispatcherTest, PendingRequestQueriesAskTheSelectedDispatchers)
{
    MessagePtr list = create(msg::kGetCurrencyList);
    model.lobbyDispatcher().registerRequest(CServerRef(&server), *list, nullptr);
    MessagePtr sitDown = create(msg::kSitDown);
    sitDown->getHolder<CVHolder<unsigned int>>("tableId").setValue(77);
    sitDown->getHolder<CVHolder<unsigned int>>("playerEntryIdx").setValue(2);
    model.gameDispatcher().registerRequest(CServerRef(&server), *sitDown, nullptr);

    const SPendingCase cases[] = {
        {"currency list", 0, true},
        {"currency list", 1, true},
        {"currency list", 2, false},
        {"currency list", 3, false},
        {"sit-down", 0, true},
        {"sit-down", 1, false},
        {"sit-down", 2, true},
        {"sit-down", -1, false},
        {"sit-down by table", 0, true},
        {"sit-down by table", 1, false},
        {"other table", 0, false},
        {"entry", 2, true},
        {"any", 0, true},
        {"any", 1, true},
        {"any", 2, true},
        {"any", 7, false},
    };
    for (const SPendingCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.query) + " where " + std::to_string(c.where));
        const std::string query = c.query;
        bool answer = false;
        if (query == "currency list")
            answer = model.isRequestPending(msg::kGetCurrencyList, c.where);
        else if (query == "sit-down")
            answer = model.isRequestPending(msg::kSitDown, c.where);
        else if (query == "sit-down by table")
            answer = model.isRequestPendingByField(msg::kSitDown, 77, "tableId", c.where);
        else if (query == "other table")
            answer = model.isRequestPendingByField(msg::kSitDown, 78, "tableId", c.where);
        else if (query == "entry")
            answer =
                model.isRequestPendingByTwoFields(msg::kSitDown, 77, "tableId", 2, "playerEntryIdx", c.where);
        else
            answer = model.hasPendingRequests(c.where);
        EXPECT_EQ(answer, c.pending);
    }

    EXPECT_TRUE(model.isTableRequestPending(msg::kSitDown, 77));
    EXPECT_FALSE(model.isTableRequestPending(msg::kSitDown, 78));
    EXPECT_TRUE(model.isGameRequestPendingForEntry(msg::kSitDown, 77, 2));
    EXPECT_FALSE(model.isGameRequestPendingForEntry(msg::kSitDown, 77, 1));
    // The currency list has no table: skipped by the "no throw" form, an
    // error for the plain one.
    EXPECT_FALSE(model.isRequestPendingByFieldNoThrow(msg::kGetCurrencyList, 77, "tableId", 0));
    EXPECT_THROW(model.isRequestPendingByField(msg::kGetCurrencyList, 77, "tableId", 1),
                 hol::base::ELogicError);

    MessagePtr command = create(msg::kPlayerCommand);
    command->getHolder<CVHolder<unsigned int>>("tableId").setValue(77);
    command->getHolder<CVHolder<unsigned int>>("playerEntryIdx").setValue(2);
    command->getHolder<CVHolder<int>>("command").setValue(14);
    model.gameDispatcher().registerRequest(CServerRef(&server), *command, nullptr);
    EXPECT_TRUE(model.isGameRequestPendingForEntryAndField(msg::kPlayerCommand, 77, 2, 14, "command"));
    EXPECT_FALSE(model.isGameRequestPendingForEntryAndField(msg::kPlayerCommand, 77, 2, 15, "command"));

    model.lobbyDispatcher().clear();
    model.gameDispatcher().clear();
}

} // namespace
