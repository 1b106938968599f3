#include "cdm/ServerCB.h"

#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Connection.h"
#include "cdm/Dispatcher.h"
#include "cdm/GameServers.h"
#include "cdm/ModelClock.h"
#include "datetime/Clock.h"
#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include <algorithm>
#include <cstdint>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
hol::base::logging::CLogger s_log("CDM.ServerCB");

constexpr int64_t kIdleSeconds = 15;
} // namespace

CServerCB::CServerCB(CClientDataModel* model, const CStringUtf8& tag)
    : m_model(model), m_tag(tag), m_lastUseTime(modelClockMicros())
{
    HOL_LOG_INFO(s_log, "ServerCB created this=" + identity() + " tag=" + m_tag);
}

CServerCB::~CServerCB()
{
    dropPendingMessages();
    HOL_LOG_INFO(s_log, "ServerCB destroyed this=" + identity() + " tag=" + m_tag);
    m_connection.reset();
}

CStringUtf8 CServerCB::identity() const
{
    return CStringUtf8::fromUInt64(reinterpret_cast<uintptr_t>(this), 16);
}

bool CServerCB::canWriteNow()
{
    return m_connection && m_connection->isConnected() && !m_connection->loginPending() &&
           m_connection->ready();
}

void CServerCB::send(CMessage* message)
{
    std::unique_ptr<CMessage> owned(message);
    CMutexLocker lock(m_mutex);
    if (canWriteNow())
    {
        m_connection->sendMessage(owned.release());
        return;
    }
    m_pendingMessages.push_back(owned.get());
    owned.release();
    if (!m_connection)
        connectLocked(false);
}

void CServerCB::sendIfConnected(CMessage* message)
{
    std::unique_ptr<CMessage> owned(message);
    CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected())
    {
        m_connection->sendMessage(owned.release());
        return;
    }
    HOL_LOG_WARN(s_log,
                 "Trying to send to not connected server: " + owned->toString(static_cast<uint32_t>(-1)));
}

void CServerCB::flushPendingMessages()
{
    CMutexLocker lock(m_mutex);
    while (!m_pendingMessages.empty())
    {
        CMessage* first = m_pendingMessages.front();
        m_pendingMessages.erase(m_pendingMessages.begin());
        sendIfConnected(first);
    }
}

void CServerCB::dropPendingMessages(std::vector<uint32_t>* ids)
{
    CMutexLocker lock(m_mutex);
    if (ids)
        ids->clear();
    for (CMessage* message : m_pendingMessages)
    {
        if (ids)
            ids->push_back(message->messageId());
        delete message;
    }
    m_pendingMessages.clear();
}

void CServerCB::sendLogin(CDispatcher& dispatcher, const CStringUtf8& login, const CStringUtf8& password,
                          const CStringUtf8& tfaAuth, int32_t tfaType, const CStringUtf8& oldAuth,
                          const void* requester, bool direct)
{
    std::unique_ptr<CMessage> message(messageRegistry().createMessage(nullptr, msg::kLogin));
    message->getHolder<CVHolder<CStringUtf8>>("login").setValue(login);
    message->getHolder<CVHolder<CStringUtf8>>("password").setValue(password);
    message->getHolder<CVHolder<CStringUtf8>>("oldAuth").setValue(oldAuth);
    message->getHolder<CVHolder<CStringUtf8>>("tfaAuth").setValue(tfaAuth);
    message->getHolder<CVHolder<int>>("tfaType").setValue(tfaType);
    // Registered before this block's mutex is taken: the dispatcher's mutex
    // comes first.
    dispatcher.registerRequest(CServerRef(this), *message, requester);
    if (direct)
        sendIfConnected(message.release());
    else
        send(message.release());
}

void CServerCB::sendLogout(CDispatcher& dispatcher, const void* requester)
{
    std::unique_ptr<CMessage> message(messageRegistry().createMessage(nullptr, msg::kLogout));
    dispatcher.registerRequest(CServerRef(this), *message, requester);
    send(message.release());
}

void CServerCB::mergeFrom(CServerCB& other)
{
    if (&other == this)
        return;
    CMutexLocker lock(m_mutex);
    CMutexLocker otherLock(other.m_mutex);
    if (other.m_connection && other.m_connection->ready())
        setLoginState(other.m_connection->loginPending());
    while (!other.m_pendingMessages.empty())
    {
        CMessage* first = other.m_pendingMessages.front();
        other.m_pendingMessages.erase(other.m_pendingMessages.begin());
        send(first);
    }
    while (!other.m_references.empty())
    {
        HOL_LOG_INFO(s_log, "ServerCB Merging reference");
        CServerRef* reference = other.m_references.front();
        other.releaseRef(reference);
        reference->m_block = this;
        addRef(reference);
        if (m_connection)
            m_connection->updateGameTypes(m_gameTypes);
    }
}

void CServerCB::connect(const CServerAddress& address, bool delayFirstAttempt)
{
    if (address.isEmpty())
        return;
    CMutexLocker lock(m_mutex);
    if (m_connection && address == m_address)
        return;
    m_address = address;
    m_connection.reset();
    connectLocked(delayFirstAttempt);
}

void CServerCB::connectIfNeeded(bool delayFirstAttempt)
{
    CMutexLocker lock(m_mutex);
    if (!m_connection)
        connectLocked(delayFirstAttempt);
}

void CServerCB::connectLocked(bool delayFirstAttempt)
{
    if (m_address.isEmpty())
        return;
    m_connection = std::make_shared<CConnection>(m_model, m_tag, m_address, m_gameTypes, delayFirstAttempt);
}

void CServerCB::disconnect()
{
    // The connection reports the loss to the model, which ends the requests
    // pending on this server through its dispatcher: that must happen
    // without this block's mutex, which the dispatcher takes after its own.
    std::shared_ptr<CConnection> connection = getConnection();
    if (!connection)
        return;
    connection->disconnect();
    CMutexLocker lock(m_mutex);
    if (m_connection == connection)
    {
        m_connection.reset();
        m_address = CServerAddress();
    }
}

void CServerCB::tick()
{
    if (std::shared_ptr<CConnection> connection = getConnection())
        connection->tick();
}

CMessage* CServerCB::popReceivedMessage()
{
    std::shared_ptr<CConnection> connection = getConnection();
    return connection ? connection->popReceivedMessage() : nullptr;
}

bool CServerCB::getConnectionState()
{
    CMutexLocker lock(m_mutex);
    return m_connection && m_connection->isConnected();
}

std::shared_ptr<CConnection> CServerCB::getConnection()
{
    CMutexLocker lock(m_mutex);
    return m_connection;
}

CStringUtf8 CServerCB::referenceLogTail()
{
    return " this=" + identity() + " tag=" + m_tag + " address = " + m_address.toString();
}

void CServerCB::addRef(CServerRef* reference)
{
    CMutexLocker lock(m_mutex);
    if (std::find(m_references.begin(), m_references.end(), reference) == m_references.end())
        m_references.push_back(reference);
    HOL_LOG_INFO(s_log, "ServerCB addRef = " + CStringUtf8::fromUInt64(m_references.size(), 10) +
                            referenceLogTail());
}

void CServerCB::releaseRef(CServerRef* reference)
{
    CMutexLocker lock(m_mutex);
    const auto found = std::find(m_references.begin(), m_references.end(), reference);
    if (found != m_references.end())
        m_references.erase(found);
    // The later of now and a postponement still ahead.
    if (m_references.empty())
        m_lastUseTime = std::max(m_lastUseTime, modelClockMicros());
    HOL_LOG_INFO(s_log, "ServerCB releaseRef = " + CStringUtf8::fromUInt64(m_references.size(), 10) +
                            referenceLogTail());
}

uint32_t CServerCB::getReferenceCount()
{
    CMutexLocker lock(m_mutex);
    return static_cast<uint32_t>(m_references.size());
}

void CServerCB::detachReferences()
{
    CMutexLocker lock(m_mutex);
    for (CServerRef* reference : m_references)
        reference->m_block = nullptr;
    m_references.clear();
}

bool CServerCB::isIdle()
{
    CMutexLocker lock(m_mutex);
    return m_references.empty() && microsSince(m_lastUseTime) / Zavez::ticksPerSecond() > kIdleSeconds;
}

void CServerCB::postponeIdle(int32_t seconds)
{
    CMutexLocker lock(m_mutex);
    m_lastUseTime = modelClockMicros() + static_cast<int64_t>(seconds) * Zavez::ticksPerSecond();
}

void CServerCB::setLoginState(bool pending)
{
    CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected())
        m_connection->setLoginPending(pending);
}

bool CServerCB::getLoginState()
{
    CMutexLocker lock(m_mutex);
    return m_connection && m_connection->loginPending();
}

void CServerCB::setReady(bool ready)
{
    CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected())
        m_connection->setReady(ready);
}

bool CServerCB::isReady()
{
    CMutexLocker lock(m_mutex);
    return m_connection && m_connection->ready();
}

void CServerCB::setLoggedIn(bool loggedIn)
{
    CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected())
        m_connection->setLoggedIn(loggedIn);
}

bool CServerCB::isLoggedIn()
{
    CMutexLocker lock(m_mutex);
    return m_connection && m_connection->loggedIn();
}

std::vector<int32_t> CServerCB::getGameTypes()
{
    CMutexLocker lock(m_mutex);
    return m_gameTypes;
}

void CServerCB::setGameTypes(const std::vector<int32_t>& gameTypes)
{
    CMutexLocker lock(m_mutex);
    m_gameTypes = gameTypes;
}

bool CServerCB::hasGameType(int32_t gameType)
{
    CMutexLocker lock(m_mutex);
    return std::find(m_gameTypes.begin(), m_gameTypes.end(), gameType) != m_gameTypes.end();
}

bool CServerCB::isAppServer()
{
    CMutexLocker lock(m_mutex);
    return m_appServer;
}

void CServerCB::setAppServer(bool appServer)
{
    CMutexLocker lock(m_mutex);
    m_appServer = appServer;
}

uint32_t CServerCB::getObjectId()
{
    CMutexLocker lock(m_mutex);
    return m_objectId;
}

void CServerCB::setObjectId(uint32_t objectId)
{
    CMutexLocker lock(m_mutex);
    m_objectId = objectId;
}

CServerAddress CServerCB::getAddress()
{
    CMutexLocker lock(m_mutex);
    return m_address;
}

void CServerCB::setAddress(const CServerAddress& address)
{
    CMutexLocker lock(m_mutex);
    m_address = address;
}

bool CServerCB::isBusy()
{
    CMutexLocker lock(m_mutex);
    return !canWriteNow();
}

bool CServerCB::hasOutgoingMessages()
{
    CMutexLocker lock(m_mutex);
    return m_connection && (m_connection->hasQueuedOutput() || !m_pendingMessages.empty());
}

CStringUtf8 CServerCB::toString()
{
    std::shared_ptr<CConnection> connection = getConnection();
    CStringUtf8 text("CServerCB[");
    if (connection)
        text += connection->toString();
    text += "]";
    return text;
}

CServerRef::CServerRef(CServerCB* block) : m_block(block)
{
    if (m_block)
        m_block->addRef(this);
}

CServerRef::CServerRef(CClientDataModel& model, uint32_t id, EObjectKind kind)
{
    CGameServers& servers = model.gameServers();
    m_block = kind == TableServer ? servers.getOrCreateServerForTable(id)
                                  : servers.getOrCreateServerForTournament(id);
    if (m_block)
        m_block->addRef(this);
}

CServerRef::CServerRef(const CServerRef& other) : CServerRef(other.m_block) {}

CServerRef& CServerRef::operator=(const CServerRef& other)
{
    if (other.m_block != m_block)
    {
        if (m_block)
            m_block->releaseRef(this);
        m_block = other.m_block;
        if (m_block)
            m_block->addRef(this);
    }
    return *this;
}

CServerRef::~CServerRef()
{
    try
    {
        reset();
    }
    catch (const hol::base::EOSError&)
    {
        HOL_LOG_ERROR(s_log, "CServerRef::~CServerRef(): exception caught!");
        hol::base::CSentryEvent event(hol::base::CSentryEvent::LevelError,
                                      "CServerRef::~CServerRef(): exception caught!");
    }
}

void CServerRef::reset()
{
    CServerCB* block = m_block;
    m_block = nullptr;
    if (block)
        block->releaseRef(this);
}

} // namespace Zavez::cdm
