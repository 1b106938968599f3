#pragma once

#include "catalogue/MessageTypeIds.h"
#include "cdm/ServerAddress.h"
#include "cdm/ServerCB.h"
#include "hol/base/system/Mutex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Zavez
{
class CMessage;
}

namespace Zavez::cdm
{

class CClientDataModel;

// A request waiting for its answer.
struct CPendingRequest
{
    int64_t sendTime = 0; // model clock
    std::unique_ptr<CMessage> request;
    CServerRef server;
    const void* requester = nullptr;
};

// Routes the messages of its connections to the model's handlers and keeps
// the requests sent through them until their answers come or they time out.
// Answers never go back to the caller: the dispatcher raises ntBeginRequest,
// ntResponse and ntEndRequest. Every operation holds the dispatcher's
// recursive mutex, handlers included, so a handler may register a follow-up
// request here.
class CDispatcher
{
public:
    using MessageHandler = std::function<void(CServerCB& server, CMessage& message)>;
    using ResponseHandler =
        std::function<void(CServerCB& server, CMessage& request, CMessage& answer, const void* requester)>;

    static constexpr int32_t RESULT_TYPE = msg::kResult;
    static constexpr int32_t CLIENT_PING_TYPE = msg::kClientPing;
    static constexpr int32_t SIT_DOWN_TYPE = msg::kSitDown;

    // Draws this dispatcher's request time-out, 65 to 75 seconds.
    explicit CDispatcher(CClientDataModel* model);
    ~CDispatcher();
    CDispatcher(const CDispatcher&) = delete;
    CDispatcher& operator=(const CDispatcher&) = delete;

    int32_t timeout() const { return m_timeout; }

    // Throw hol::base::ELogicError when the type has a handler already.
    void setMessageHandler(int32_t typeId, MessageHandler handler);
    void setResponseHandler(int32_t requestTypeId, ResponseHandler handler);

    // Files a copy of the request as pending and raises ntBeginRequest.
    // Throws hol::base::ELogicError for a message id already pending.
    void registerRequest(const CServerRef& server, const CMessage& request, const void* requester);
    bool hasPendingRequests();
    // Whether a request of the type (and with the fields holding the values)
    // is pending, with that request's age in seconds. A field the type lacks
    // throws the field lookup's hol::base::ELogicError, except for the second
    // field of the two-field form and the field of the "if present" form,
    // where such a request is skipped.
    bool findRequest(int32_t typeId, double& age);
    bool findRequestByField(int32_t typeId, int32_t value, const char* field, double& age);
    bool findRequestByTwoFields(int32_t typeId, int32_t value1, const char* field1, int32_t value2,
                                const char* field2, double& age);
    bool findRequestByThreeFields(int32_t typeId, int32_t value1, const char* field1, int32_t value2,
                                  const char* field2, int32_t value3, const char* field3, double& age);
    bool findRequestByFieldIfPresent(int32_t typeId, int32_t value, const char* field, double& age);

    // Runs the message handler of the message's type and, for an answer to a
    // pending request, the response handler of the request's type. Handler
    // exceptions are logged; the request then stays pending.
    void dispatch(CServerCB& server, CMessage& message);
    // Answers the requests that waited too long with a local failure
    // "Result" and asks servers that went silent to reconnect.
    void checkRequests();
    void findRequestIdsByServer(const CServerAddress& address, std::vector<uint32_t>& ids);
    // Ends the listed requests (each with ntEndRequest).
    void removeRequests(const std::vector<uint32_t>& ids);
    // Drops every pending request without a notification.
    void clear();

private:
    // Fails the timed-out requests under the lock; gives the connections of
    // the servers that stayed silent, to reconnect once the lock is free.
    std::vector<std::shared_ptr<CConnection>> failTimedOutRequests();
    using PendingMap = std::unordered_map<uint32_t, std::unique_ptr<CPendingRequest>>;

    void handleResponse(uint32_t id, CServerCB& server, CMessage& answer);
    // The response handler and ntResponse for one answered entry.
    void respond(CPendingRequest& entry, CServerCB& server, CMessage& answer);
    void removeRequest(PendingMap::iterator entry);
    void raiseEndRequest(const void* requester);
    template <class Match> bool findFirst(int32_t typeId, double& age, Match match);

    hol::base::system::CMutex m_mutex;
    int32_t m_timeout;
    CClientDataModel* m_model;
    std::unordered_map<int32_t, MessageHandler> m_messageHandlers;
    std::unordered_map<int32_t, ResponseHandler> m_responseHandlers;
    PendingMap m_pending;
};

} // namespace Zavez::cdm
