#include "cdm/Connection.h"

#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/ConnectionIndicator.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/ServerList.h"
#include "cdm/Tournaments.h"
#include "datetime/Clock.h"
#include "hol/Net/NetUtils.h"
#include "hol/Net/SSLContext.h"
#include "hol/Net/SSLSocket.h"
#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"
#include "transport/TransportLoop.h"
#include "websocket/WSFrameDistiler.h"

#include <algorithm>
#include <cmath>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::net::CSSLContext;
using hol::base::net::CSSLSocket;
using hol::base::system::CMutex;
using hol::base::system::CMutexLocker;
namespace net = hol::base::net;

namespace
{
hol::base::logging::CLogger s_log("CDM.Connection");

std::atomic<bool> s_webSockets{false};

// Kinds of the connection-state notifications that repeat within this time
// are dropped: a re-announced opening must not look like a new one.
constexpr int64_t kNotifyRepeatMicros = 5 * Zavez::ticksPerSecond();

// Which address families a host has, asked once per host and port for the
// whole process: name resolution may block, and the answer rarely changes.
struct SFamilyEntry
{
    CStringUtf8 host;
    uint32_t port;
    bool hasIPv4;
    bool hasIPv6;
};
CMutex& familyMutex()
{
    static CMutex mutex;
    return mutex;
}
std::vector<SFamilyEntry>& familyCache()
{
    static std::vector<SFamilyEntry> entries;
    return entries;
}

bool hostHasFamily(const CServerAddress& address, bool ipv6)
{
    CMutexLocker lock(familyMutex());
    for (const SFamilyEntry& entry : familyCache())
    {
        if (entry.port == address.port && entry.host == address.host)
            return ipv6 ? entry.hasIPv6 : entry.hasIPv4;
    }
    const int port = static_cast<int>(address.port);
    SFamilyEntry entry{address.host, address.port, net::CNetUtils::hasIPv4Address(address.host, port),
                       net::CNetUtils::hasIPv6Address(address.host, port)};
    familyCache().push_back(entry);
    return ipv6 ? entry.hasIPv6 : entry.hasIPv4;
}
} // namespace

void setWebSocketsEnabled(bool enabled)
{
    s_webSockets.store(enabled);
}

bool webSocketsEnabled()
{
    return s_webSockets.load();
}

CConnection::CConnection(CClientDataModel* model, const CStringUtf8& tag, const CServerAddress& address,
                         const std::vector<int32_t>& gameTypes, bool delayFirstAttempt)
    : m_context(std::make_unique<CSSLContext>(false, "TLSv1")), m_address(address), m_model(model),
      m_tag(tag), m_gameTypes(gameTypes)
{
    m_hasIPv4 = hostHasFamily(m_address, false);
    m_hasIPv6 = hostHasFamily(m_address, true);
    m_useIPv6 = !m_hasIPv4 && m_hasIPv6;

    m_webSocket = webSocketsEnabled() || m_address.port <= LAST_WEBSOCKET_PORT;
    auto* raw = new CRawDistiler(messageRegistry());
    if (m_webSocket)
        m_distiler = std::make_unique<CWSFrameDistiler>(CWSFrameDistiler::wsClientMode, raw,
                                                        [] { return modelClockMicros(); });
    else
        m_distiler.reset(raw);
    m_distiler->setProtocolVersion(static_cast<int32_t>(CLIENT_PROTOCOL_VERSION));

    // The server is always verified: without a CA text of our own the
    // context checks it against the system's trust store.
    if (!m_model->clientCertificate().isEmpty())
        m_context->setCertificateAndKey(m_model->clientCertificate());
    if (!m_model->caCertificate().isEmpty())
        m_context->loadCAFromMemory(m_model->caCertificate());

    replaceSocket();

    m_delaySeconds = static_cast<int32_t>(std::lround(randomBetween(m_delaySeconds, m_delaySeconds + 5)));
    if (delayFirstAttempt)
        m_lastAttemptTime = modelClockMicros() - m_delaySeconds * Zavez::ticksPerSecond() / 2;
}

CConnection::~CConnection()
{
    clearQueues(false);
    m_distiler.reset();
    m_socket.reset();
    m_context.reset();
}

void CConnection::replaceSocket()
{
    auto socket = std::make_unique<CSSLSocket>(m_useIPv6, m_context.get());
    socket->setNonBlockMode(true);
    CMutexLocker lock(m_mutex);
    m_socket = std::move(socket);
    publishState();
}

void CConnection::closeSocket()
{
    m_socket->disconnect();
    publishState();
}

void CConnection::publishState()
{
    const int state = m_socket->getState();
    m_publishedState = state;
    CMutexLocker lock(m_mutex);
    if (state == m_textState && m_socket.get() == m_textSocket)
        return;
    m_publishedText = describeSocket();
    m_textSocket = m_socket.get();
    m_textState = state;
}

int CConnection::socketState()
{
    return m_publishedState.load();
}

bool CConnection::isConnected()
{
    return socketState() == net::ssConnected;
}

int64_t CConnection::millisSince(int64_t stamp) const
{
    return microsSince(stamp) / 1000;
}

CStringUtf8 CConnection::socketId()
{
    return CStringUtf8::fromInt32(m_socket ? m_socket->getDescriptor() : 0, 10);
}

CStringUtf8 CConnection::peerText()
{
    return m_socket->getPeerAddress() + ":" + CStringUtf8::fromInt32(m_socket->getPeerPort(), 10);
}

CStringUtf8 CConnection::describeSocket()
{
    CStringUtf8 text("CConnection[");
    if (m_socket)
    {
        text += "a=" + peerText() + ";lp=" + CStringUtf8::fromInt32(m_socket->getLocalPort(), 10) +
                ";sid=" + socketId();
    }
    text += "]";
    return text;
}

CStringUtf8 CConnection::toString()
{
    CMutexLocker lock(m_mutex);
    return m_publishedText;
}

void CConnection::sendMessage(CMessage* message)
{
    CMutexLocker lock(m_mutex);
    m_outQueue.push(message);
}

void CConnection::clearQueues(bool keepIncoming)
{
    CMutexLocker lock(m_mutex);
    while (CMessage* message = m_outQueue.pop())
        delete message;
    if (!keepIncoming)
    {
        while (CMessage* message = m_inQueue.pop())
            delete message;
    }
}

CMessage* CConnection::popReceivedMessage()
{
    return m_inQueue.pop();
}

bool CConnection::hasQueuedOutput()
{
    return !m_outQueue.isEmpty();
}

void CConnection::updateGameTypes(const std::vector<int32_t>& gameTypes)
{
    {
        CMutexLocker lock(m_mutex);
        m_gameTypes = gameTypes;
    }
    if (isConnected())
        onConnected();
}

bool CConnection::hasGameType(int32_t gameType)
{
    CMutexLocker lock(m_mutex);
    return std::find(m_gameTypes.begin(), m_gameTypes.end(), gameType) != m_gameTypes.end();
}

std::vector<int32_t> CConnection::gameTypes()
{
    CMutexLocker lock(m_mutex);
    return m_gameTypes;
}

void CConnection::clearLoginFlags()
{
    m_loginPending = false;
    m_ready = false;
    m_loggedIn = false;
}

void CConnection::tick()
{
    struct SPublish
    {
        CConnection* self;
        ~SPublish() { self->publishState(); }
    } publishOnExit{this};
    switch (m_socket->getState())
    {
    case net::ssCreated:
        connectNow();
        break;
    case net::ssConnecting:
        checkConnecting();
        break;
    case net::ssConnected:
        m_retryCounter = 0;
        transportInMessages();
        transportOutMessages();
        break;
    case net::ssClosing:
        transportInMessages();
        closeSocket();
        break;
    case net::ssDisconnected:
        handleClosed();
        break;
    default:
        break;
    }
}

void CConnection::connectNow()
{
    if (!m_reconnectNow && m_lastAttemptTime != NEVER &&
        millisSince(m_lastAttemptTime) <= m_delaySeconds * 1000)
        return;
    HOL_LOG_INFO(s_log, "Connecting to [INIT] " + m_address.toString());
    m_reconnectNow = false;
    m_distiler->resetInput();
    m_distiler->resetOutput();
    m_model->onServerConnectionState(m_address, net::ssConnecting);
    notifyConnectionState(ntConnecting, false);
    bool done = false;
    try
    {
        done = m_socket->connect(m_address.host, static_cast<int>(m_address.port));
    }
    catch (...)
    {
        HOL_LOG_WARN(s_log, "Init connect exception ");
        closeSocket();
        throw;
    }
    m_lastAttemptTime = modelClockMicros();
    // A handshake cannot finish within the first call, but should it ever,
    // the opening must still be announced.
    if (done)
        onConnected();
}

void CConnection::checkConnecting()
{
    if (millisSince(m_lastAttemptTime) > CONNECT_TIMEOUT_MS - 1)
    {
        HOL_LOG_WARN(s_log, "Connecting timeout exceeded  " + m_address.toString());
        closeSocket();
        return;
    }
    try
    {
        if (m_socket->checkConnect())
            onConnected();
        return;
    }
    catch (const net::ENetException& e)
    {
        HOL_LOG_WARN(s_log, "Retry connect exception  " + m_address.toString() + ", " + e.what());
    }
    catch (...)
    {
        HOL_LOG_WARN(s_log, "Retry connect exception  " + m_address.toString());
    }
    closeSocket();
    const int32_t counter = m_retryCounter.load();
    m_retryCounter = counter <= 3 ? counter + 1 : 0;
}

void CConnection::handleClosed()
{
    if (m_reconnectNow)
    {
        const int64_t seconds = millisSince(m_disconnectTime) / 1000;
        if ((m_retryCounter > 0 && seconds >= 1) || seconds >= m_delaySeconds)
        {
            HOL_LOG_INFO(s_log, "Try reconnect again " + m_address.toString());
            if (m_useIPv6 && m_hasIPv4)
                m_useIPv6 = false;
            else if (!m_useIPv6 && m_hasIPv6)
                m_useIPv6 = true;
            replaceSocket();
        }
        return;
    }
    const bool first = m_disconnectTime == NEVER;
    m_disconnectTime = modelClockMicros();
    onDisconnected(first);
    HOL_LOG_INFO(s_log, "Cannot connect to " + m_address.toString());
    if (first)
        m_retryCounter = 5;
}

void CConnection::onConnected()
{
    publishState();
    m_reconnectNow = false;
    m_disconnectTime = NEVER;
    clearLoginFlags();
    HOL_LOG_INFO(s_log, "Connected to " + m_address.toString() + " sid=" + socketId());
    std::unique_ptr<CMessage> opened(messageRegistry().createMessage(nullptr, msg::kConnectionOpened));
    opened->getHolder<CVHolder<CStringUtf8>>("ip").setValue(m_socket->getPeerAddress());
    m_inQueue.push(opened.get());
    opened.release();
    m_model->onServerConnectionState(m_address, net::ssConnected);
    notifyConnectionState(ntConnected, false);
}

void CConnection::onDisconnected(bool first)
{
    m_reconnectNow = true;
    clearLoginFlags();
    clearQueues(true);
    std::unique_ptr<CMessage> closed(messageRegistry().createMessage(nullptr, msg::kConnectionClosed));
    m_inQueue.push(closed.get());
    closed.release();
    m_model->onServerConnectionState(m_address, net::ssDisconnected);
    notifyConnectionState(ntDisconnected, first);
    HOL_LOG_INFO(s_log, "Disconnected connection " + m_address.toString() + " sid=" + socketId());
}

void CConnection::disconnect()
{
    const int state = m_socket->getState();
    if (state != net::ssCreated && state != net::ssDisconnected)
        closeSocket();
    const bool first = m_disconnectTime == NEVER;
    m_disconnectTime = modelClockMicros();
    onDisconnected(first);
}

void CConnection::reconnect()
{
    disconnect();
    m_reconnectNow = false;
    m_lastAttemptTime = modelClockMicros() - m_delaySeconds * Zavez::ticksPerSecond() * 3 / 4;
    replaceSocket();
    HOL_LOG_INFO(s_log, "Reconnecting to [INIT] " + m_address.toString());
}

void CConnection::notifyConnectionState(uint32_t kind, bool first)
{
    const int64_t now = modelClockMicros();
    if (kind == m_lastNotifiedKind && m_lastNotifiedAt != NEVER &&
        now - m_lastNotifiedAt < kNotifyRepeatMicros)
        return;
    m_lastNotifiedKind = kind;
    m_lastNotifiedAt = now;
    auto notification = std::make_unique<CNotification>(kind);
    notification->setTag(m_tag);
    notification->list = gameTypes();
    notification->setParamAsUInt("referenceCount", m_model->gameServerReferenceCount(m_address));
    if (kind == ntDisconnected && first)
        notification->setParamAsInt("firstDisconnect", 1);
    m_model->notifications().push(std::move(notification));
    // A tournament's windows follow the server that hosts it through a copy
    // of their own. The ids are copied out of the cache, whose mutex is held
    // for the copy only (this may run under the control block's mutex, which
    // comes before the caches').
    const uint32_t serverId = m_model->serverList().getServerInfoByAddress(m_address).info.id;
    if (serverId == 0)
        return;
    for (const uint32_t tournamentId : m_model->tournaments().getTournamentIdsOnServer(serverId))
    {
        auto copy = std::make_unique<CNotification>(kind);
        copy->setObjectId(tournamentId);
        copy->setTag(m_tag);
        if (kind == ntDisconnected && first)
            copy->setParamAsInt("firstDisconnect", 1);
        m_model->notifications().push(std::move(copy));
    }
}

void CConnection::reportTransportError(const char* where, const char* text)
{
    HOL_LOG_ERROR(s_log, CStringUtf8(text));
    hol::base::CSentryEvent event(hol::base::CSentryEvent::LevelError, where);
    event.addExtra("error", CStringUtf8(text));
}

void CConnection::transportInMessages()
{
    try
    {
        for (;;)
        {
            const int state = m_socket->getState();
            if (state != net::ssConnected && state != net::ssClosing)
                break;
            std::unique_ptr<CMessage> message(m_distiler->read(*m_socket, nullptr));
            if (!message)
                break;
            m_lastReceivedTime = modelClockMicros();
            HOL_LOG_DEBUG(s_log, "RECEIVED from " + peerText() + " " +
                                     message->toShortString(CLIENT_PROTOCOL_VERSION) + " sid=" + socketId());
            if (message->type().typeId() == SERVER_VERSION_TYPE_ID)
            {
                // Never a version this client does not speak.
                const uint32_t asked = message->getHolder<CVHolder<unsigned int>>("protocolVersion").value();
                const uint32_t version = std::min(asked, CLIENT_PROTOCOL_VERSION);
                m_distiler->setProtocolVersion(static_cast<int32_t>(version));
                m_protocolVersion = version;
            }
            m_model->connectionIndicator().onMessageReceived(*message);
            m_inQueue.push(message.get());
            message.release();
        }
    }
    catch (const std::exception& e)
    {
        // A stream out of step cannot be read on: drop the connection, and
        // the loss path reconnects. Otherwise the broken frame is gone and
        // the next one is read normally.
        if (m_distiler->shouldDisconnect())
            closeSocket();
        m_distiler->resetInput();
        reportTransportError("CConnection::transportInMessages()", e.what());
        return;
    }
    if (m_distiler->shouldDisconnect())
        closeSocket();
}

void CConnection::transportOutMessages()
{
    std::unique_ptr<CMessage> message;
    try
    {
        for (;;)
        {
            if (m_distiler->hasPendingOutput())
            {
                m_distiler->flush(*m_socket);
                if (m_distiler->hasPendingOutput())
                    break;
            }
            message.reset(m_outQueue.pop());
            if (!message)
                break;
            m_distiler->send(*m_socket, *message);
            m_lastSentTime = modelClockMicros();
            HOL_LOG_DEBUG(s_log, "SENT to " + peerText() + " " +
                                     message->toShortString(CLIENT_PROTOCOL_VERSION) + " sid=" + socketId());
            m_model->connectionIndicator().onMessageSent(*message);
            message.reset();
        }
    }
    catch (const std::exception& e)
    {
        message.reset();
        if (m_distiler->shouldDisconnect())
            closeSocket();
        m_distiler->resetOutput();
        reportTransportError("CConnection::transportOutMessages()", e.what());
        return;
    }
    if (m_distiler->shouldDisconnect())
        closeSocket();
}

} // namespace Zavez::cdm
