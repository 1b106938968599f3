#include "cdm/Dispatcher.h"

#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Connection.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/Translator.h"
#include "datetime/Clock.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::ELogicError;
using hol::base::system::CMutexLocker;

namespace
{
hol::base::logging::CLogger s_log("ClientDM.Dispatcher");

constexpr uint32_t kLogVersion = static_cast<uint32_t>(-1);

// A field read as a signed 32-bit value, whatever integer holder it has.
// Throws the field lookup's error for a field the type lacks or removed.
int32_t readIntField(const CMessage& message, const char* field)
{
    const CHolder& holder = message.holder(static_cast<size_t>(message.type().fieldIndex(field)));
    if (const auto* value = dynamic_cast<const CVHolder<int>*>(&holder))
        return value->value();
    if (const auto* value = dynamic_cast<const CVHolder<unsigned int>*>(&holder))
        return static_cast<int32_t>(value->value());
    if (const auto* value = dynamic_cast<const CVHolder<long long>*>(&holder))
        return static_cast<int32_t>(value->value());
    if (const auto* value = dynamic_cast<const CVHolder<bool>*>(&holder))
        return value->value() ? 1 : 0;
    throw ELogicError(CStringUtf8("Wrong holder type:") + field);
}

CStringUtf8 exceptionText(const std::exception& e)
{
    return CStringUtf8(" Exception ") + typeid(e).name() + " caught. Message: " + e.what();
}

double ageOf(const CPendingRequest& entry)
{
    return Zavez::elapsedSeconds(entry.sendTime, modelClockMicros());
}

bool sameServer(CServerCB* server, const std::vector<CServerCB*>& servers)
{
    return std::find(servers.begin(), servers.end(), server) != servers.end();
}
} // namespace

CDispatcher::CDispatcher(CClientDataModel* model)
    : m_timeout(static_cast<int32_t>(65 + (75 - 65) * randomBetween(0.0, 1.0))), m_model(model)
{
}

CDispatcher::~CDispatcher()
{
    CMutexLocker lock(m_mutex);
    m_pending.clear();
}

void CDispatcher::setMessageHandler(int32_t typeId, MessageHandler handler)
{
    CMutexLocker lock(m_mutex);
    if (m_messageHandlers.count(typeId) != 0)
        throw ELogicError("Overwrite message handler in dispatcher");
    m_messageHandlers.emplace(typeId, std::move(handler));
}

void CDispatcher::setResponseHandler(int32_t requestTypeId, ResponseHandler handler)
{
    CMutexLocker lock(m_mutex);
    if (m_responseHandlers.count(requestTypeId) != 0)
        throw ELogicError("Overwrite response handler in dispatcher");
    m_responseHandlers.emplace(requestTypeId, std::move(handler));
}

void CDispatcher::registerRequest(const CServerRef& server, const CMessage& request, const void* requester)
{
    CMutexLocker lock(m_mutex);
    const uint32_t id = request.messageId();
    if (m_pending.count(id) != 0)
        throw ELogicError(CStringUtf8("Request already registered with id=") +
                          CStringUtf8::fromUInt32(id, 10));
    auto entry = std::make_unique<CPendingRequest>();
    entry->sendTime = modelClockMicros();
    entry->request.reset(request.clone());
    entry->server = server;
    entry->requester = requester;
    auto begin = std::make_unique<CNotification>(ntBeginRequest);
    begin->requester = requester;
    m_model->notifications().push(std::move(begin));
    m_pending.emplace(id, std::move(entry));
}

bool CDispatcher::hasPendingRequests()
{
    CMutexLocker lock(m_mutex);
    return !m_pending.empty();
}

template <class Match> bool CDispatcher::findFirst(int32_t typeId, double& age, Match match)
{
    CMutexLocker lock(m_mutex);
    for (const auto& [id, entry] : m_pending)
    {
        const CMessage& request = *entry->request;
        if (request.type().typeId() != typeId || !match(request))
            continue;
        age = ageOf(*entry);
        return true;
    }
    return false;
}

bool CDispatcher::findRequest(int32_t typeId, double& age)
{
    return findFirst(typeId, age, [](const CMessage&) { return true; });
}

bool CDispatcher::findRequestByField(int32_t typeId, int32_t value, const char* field, double& age)
{
    return findFirst(typeId, age,
                     [&](const CMessage& request) { return readIntField(request, field) == value; });
}

bool CDispatcher::findRequestByTwoFields(int32_t typeId, int32_t value1, const char* field1, int32_t value2,
                                         const char* field2, double& age)
{
    return findFirst(typeId, age,
                     [&](const CMessage& request)
                     {
                         if (readIntField(request, field1) != value1)
                             return false;
                         try
                         {
                             return readIntField(request, field2) == value2;
                         }
                         catch (const ELogicError&)
                         {
                             return false;
                         }
                     });
}

bool CDispatcher::findRequestByThreeFields(int32_t typeId, int32_t value1, const char* field1, int32_t value2,
                                           const char* field2, int32_t value3, const char* field3,
                                           double& age)
{
    return findFirst(typeId, age,
                     [&](const CMessage& request)
                     {
                         return readIntField(request, field1) == value1 &&
                                readIntField(request, field2) == value2 &&
                                readIntField(request, field3) == value3;
                     });
}

bool CDispatcher::findRequestByFieldIfPresent(int32_t typeId, int32_t value, const char* field, double& age)
{
    return findFirst(typeId, age,
                     [&](const CMessage& request)
                     {
                         try
                         {
                             return readIntField(request, field) == value;
                         }
                         catch (const ELogicError&)
                         {
                             return false;
                         }
                     });
}

void CDispatcher::dispatch(CServerCB& server, CMessage& message)
{
    CMutexLocker lock(m_mutex);
    try
    {
        const auto handler = m_messageHandlers.find(message.type().typeId());
        if (handler != m_messageHandlers.end())
            handler->second(server, message);
        if (message.type().hasField("srcMsgId"))
        {
            const uint32_t id = message.getHolder<CVHolder<unsigned int>>("srcMsgId").value();
            handleResponse(id, server, message);
        }
    }
    catch (const std::exception& e)
    {
        HOL_LOG_ERROR(s_log, "Exception during handling message:\n" + message.toString(kLogVersion) +
                                 exceptionText(e));
    }
    catch (...)
    {
        HOL_LOG_ERROR(s_log, "Exception during handling message:\n" + message.toString(kLogVersion) +
                                 " Unknown exception caught.");
    }
}

void CDispatcher::respond(CPendingRequest& entry, CServerCB& server, CMessage& answer)
{
    // A successful "TournamentConfirm" marks the entry confirmed in the
    // tournaments cache, and a successful "SitDown" raises ntPlayerSeated
    // from the tables and games caches, once those caches are part of the
    // model.
    const auto handler = m_responseHandlers.find(entry.request->type().typeId());
    if (handler != m_responseHandlers.end())
        handler->second(server, *entry.request, answer, entry.requester);

    auto response = std::make_unique<CNotification>(ntResponse);
    response->setTag(server.getTag());
    response->setObjectId(server.getObjectId());
    response->list = server.getGameTypes();
    response->message.reset(answer.clone());
    response->request.reset(entry.request->clone());
    response->requester = entry.requester;
    m_model->notifications().push(std::move(response));
}

void CDispatcher::handleResponse(uint32_t id, CServerCB& server, CMessage& answer)
{
    const auto found = m_pending.find(id);
    if (found == m_pending.end())
        return;
    respond(*found->second, server, answer);
    // Interim answers to a "SitDown" keep it pending until its "Result".
    if (found->second->request->type().typeId() == SIT_DOWN_TYPE && answer.type().typeId() != RESULT_TYPE)
        return;
    removeRequest(found);
}

void CDispatcher::raiseEndRequest(const void* requester)
{
    auto end = std::make_unique<CNotification>(ntEndRequest);
    end->requester = requester;
    m_model->notifications().push(std::move(end));
}

void CDispatcher::removeRequest(PendingMap::iterator entry)
{
    const void* requester = entry->second->requester;
    m_pending.erase(entry);
    raiseEndRequest(requester);
}

void CDispatcher::checkRequests()
{
    // Reconnected after the dispatcher's lock is released: a disconnect asks
    // the game-server set, whose mutex comes before the game dispatcher's.
    for (const std::shared_ptr<CConnection>& connection : failTimedOutRequests())
        connection->reconnect();
}

std::vector<std::shared_ptr<CConnection>> CDispatcher::failTimedOutRequests()
{
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t> failed;
    std::vector<CServerCB*> silent;
    const int32_t pingLimit = std::min(m_timeout, m_model->clientPingInterval());
    for (const auto& [id, entry] : m_pending)
    {
        const int32_t limit = entry->request->type().typeId() == CLIENT_PING_TYPE ? pingLimit : m_timeout;
        if (!(ageOf(*entry) > limit))
            continue;
        HOL_LOG_WARN(s_log, "Request timeout " +
                                entry->request->toShortString(CConnection::CLIENT_PROTOCOL_VERSION));
        failed.push_back(id);
        CServerCB* server = entry->server.get();
        if (sameServer(server, silent))
            continue;
        // A server without a connection has nothing to reconnect: only its
        // requests fail.
        const std::shared_ptr<CConnection> connection = server->getConnection();
        if (!connection)
            continue;
        const int64_t lastReceived = connection->lastReceivedTime();
        if (lastReceived == CConnection::NEVER)
        {
            silent.push_back(server);
            HOL_LOG_WARN(s_log, "Timeouted server: " + server->toString() + ", no messages received yet");
            continue;
        }
        const double seconds = Zavez::elapsedSeconds(lastReceived, modelClockMicros());
        if (seconds >= m_timeout)
        {
            silent.push_back(server);
            HOL_LOG_WARN(s_log, "Timeouted server: " + server->toString() + ", last msg received " +
                                    CStringUtf8::fromDouble(seconds) + " seconds ago");
        }
    }
    if (failed.empty())
        return {};
    for (const auto& [id, entry] : m_pending)
    {
        if (!sameServer(entry->server.get(), silent) ||
            std::find(failed.begin(), failed.end(), id) != failed.end())
            continue;
        HOL_LOG_WARN(s_log, "Request denied because other request timeout has been occurred before\n" +
                                entry->request->toString(kLogVersion));
        failed.push_back(id);
    }

    for (const uint32_t id : failed)
    {
        const auto found = m_pending.find(id);
        if (found == m_pending.end())
            continue;
        // Taken out before it is answered: a handler that throws must not
        // leave it pending, to fail again on every pass.
        std::unique_ptr<CPendingRequest> entry = std::move(found->second);
        m_pending.erase(found);
        struct SEnd
        {
            CDispatcher* self;
            const void* requester;
            ~SEnd() { self->raiseEndRequest(requester); }
        } end{this, entry->requester};

        std::unique_ptr<CMessage> answer(messageRegistry().createMessage(nullptr, RESULT_TYPE));
        answer->getHolder<CVHolder<unsigned int>>("srcMsgId").setValue(id);
        answer->getHolder<CVHolder<int>>("resultCode").setValue(1);
        answer->getHolder<CVHolder<int>>("resultCodeExt").setValue(-1);
        answer->getHolder<CVHolder<CStringUtf8>>("text").setValue(
            translate("error-message.request-timeout-expired"));
        respond(*entry, *entry->server.get(), *answer);
    }

    std::vector<std::shared_ptr<CConnection>> reconnect;
    for (CServerCB* server : silent)
    {
        if (!server->getConnectionState())
            continue;
        HOL_LOG_INFO(s_log,
                     "Before connection->reconnect() from checkRequests. server=" + server->toString());
        if (std::shared_ptr<CConnection> connection = server->getConnection())
            reconnect.push_back(std::move(connection));
    }
    return reconnect;
}

void CDispatcher::findRequestIdsByServer(const CServerAddress& address, std::vector<uint32_t>& ids)
{
    CMutexLocker lock(m_mutex);
    ids.clear();
    for (const auto& [id, entry] : m_pending)
    {
        if (entry->server && entry->server->getAddress() == address)
            ids.push_back(id);
    }
}

void CDispatcher::removeRequests(const std::vector<uint32_t>& ids)
{
    CMutexLocker lock(m_mutex);
    for (const uint32_t id : ids)
    {
        const auto found = m_pending.find(id);
        if (found != m_pending.end())
            removeRequest(found);
    }
}

void CDispatcher::clear()
{
    CMutexLocker lock(m_mutex);
    m_pending.clear();
}

} // namespace Zavez::cdm
