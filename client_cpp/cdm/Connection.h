#pragma once

#include "cdm/ServerAddress.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "transport/MessageQueue.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace hol::base::net
{
class CSSLContext;
class CSSLSocket;
} // namespace hol::base::net

namespace Zavez
{
class CMessage;
class IDistiler;
} // namespace Zavez

namespace Zavez::cdm
{

class CClientDataModel;

// The process-wide choice of WebSocket framing for every new connection
// (the client settings' "Connection/EnableWebSockets"); off by default.
void setWebSocketsEnabled(bool enabled);
bool webSocketsEnabled();

// One connection of the client to one server over TLS, with length-prefix
// or WebSocket framing. A small state machine driven by tick() on the model
// thread connects, times out an attempt after 20 s, moves messages between
// its queues and the socket, and reconnects after a loss with a randomised
// delay. Received messages, and the local "ConnectionOpened" and
// "ConnectionClosed" events, wait in the incoming queue for the model.
class CConnection
{
public:
    // Time stamps of the model clock; NEVER until the event first happens.
    static constexpr int64_t NEVER = std::numeric_limits<int64_t>::min();
    static constexpr int64_t CONNECT_TIMEOUT_MS = 20000;
    static constexpr uint32_t CLIENT_PROTOCOL_VERSION = 235;
    // Ports up to this one speak WebSocket framing.
    static constexpr uint32_t LAST_WEBSOCKET_PORT = 9999;

    // Throws what the TLS context throws for a bad certificate text.
    CConnection(CClientDataModel* model, const hol::base::CStringUtf8& tag, const CServerAddress& address,
                const std::vector<int32_t>& gameTypes, bool delayFirstAttempt);
    ~CConnection();
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    // One pass of the state machine. An exception of the first connect step
    // leaves (the socket is closed first, so the next tick sees the loss).
    void tick();
    // Any thread; takes ownership.
    void sendMessage(CMessage* message);
    // Deletes the unsent messages and, unless told to keep them, the
    // received ones.
    void clearQueues(bool keepIncoming);
    // The next received message (the caller owns it), or null.
    CMessage* popReceivedMessage();
    bool hasQueuedOutput();
    // Any thread: whether the socket is connected.
    bool isConnected();
    // Closes the socket and reports the loss; no reconnection is scheduled
    // until the next tick finds the socket closed.
    void disconnect();
    // Drops the connection and tries again after about a quarter of the delay.
    void reconnect();
    // Takes the server's game types; announces the opening again when connected.
    void updateGameTypes(const std::vector<int32_t>& gameTypes);
    bool hasGameType(int32_t gameType);
    std::vector<int32_t> gameTypes();
    // "CConnection[a=<peer>:<port>;lp=<local port>;sid=<descriptor>]".
    hol::base::CStringUtf8 toString();

    const CServerAddress& address() const { return m_address; }
    const hol::base::CStringUtf8& tag() const { return m_tag; }
    int32_t delaySeconds() const { return m_delaySeconds; }
    int32_t retryCounter() const { return m_retryCounter.load(); }
    bool usesWebSocket() const { return m_webSocket; }
    bool usesIPv6() const { return m_useIPv6; }
    uint32_t protocolVersion() const { return m_protocolVersion.load(); }
    int socketState();

    int64_t lastAttemptTime() const { return m_lastAttemptTime.load(); }
    int64_t disconnectTime() const { return m_disconnectTime.load(); }
    int64_t lastSentTime() const { return m_lastSentTime.load(); }
    int64_t lastReceivedTime() const { return m_lastReceivedTime.load(); }

    // Login-state flags, reached through the server control block only.
    bool loginPending() const { return m_loginPending.load(); }
    void setLoginPending(bool value) { m_loginPending.store(value); }
    bool ready() const { return m_ready.load(); }
    void setReady(bool value) { m_ready.store(value); }
    bool loggedIn() const { return m_loggedIn.load(); }
    void setLoggedIn(bool value) { m_loggedIn.store(value); }

private:
    void replaceSocket();
    // Other threads ask for the socket's state and text through copies, which
    // the model thread refreshes after every change.
    void publishState();
    hol::base::CStringUtf8 describeSocket();
    void closeSocket();
    void connectNow();
    void checkConnecting();
    void handleClosed();
    void onConnected();
    void onDisconnected(bool first);
    void notifyConnectionState(uint32_t kind, bool first);
    void transportInMessages();
    void transportOutMessages();
    void reportTransportError(const char* where, const char* text);
    void clearLoginFlags();
    int64_t millisSince(int64_t stamp) const;
    hol::base::CStringUtf8 socketId();
    hol::base::CStringUtf8 peerText();

    hol::base::system::CMutex m_mutex;
    int32_t m_delaySeconds = 5;
    CMessageQueue m_outQueue;
    CMessageQueue m_inQueue;
    std::unique_ptr<hol::base::net::CSSLContext> m_context;
    const CServerAddress m_address;
    bool m_hasIPv4 = false;
    bool m_hasIPv6 = false;
    bool m_useIPv6 = false;
    std::unique_ptr<hol::base::net::CSSLSocket> m_socket;
    std::unique_ptr<IDistiler> m_distiler;
    bool m_webSocket = false;
    CClientDataModel* m_model;
    const hol::base::CStringUtf8 m_tag;
    std::vector<int32_t> m_gameTypes;
    bool m_reconnectNow = false;
    std::atomic<int64_t> m_lastAttemptTime{NEVER};
    std::atomic<int64_t> m_disconnectTime{NEVER};
    std::atomic<int64_t> m_lastSentTime{NEVER};
    std::atomic<int64_t> m_lastReceivedTime{NEVER};
    std::atomic<bool> m_loginPending{false};
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_loggedIn{false};
    std::atomic<int32_t> m_retryCounter{0};
    uint32_t m_lastNotifiedKind = 0;
    int64_t m_lastNotifiedAt = NEVER;
    std::atomic<uint32_t> m_protocolVersion{CLIENT_PROTOCOL_VERSION};
    std::atomic<int> m_publishedState{0};
    // toString's text, under m_mutex: the thread that drives the socket
    // writes its address and ports without a lock, so other threads read this
    // copy, made again whenever the socket or its state changes.
    hol::base::CStringUtf8 m_publishedText;
    const hol::base::net::CSSLSocket* m_textSocket = nullptr;
    int m_textState = -1;
};

} // namespace Zavez::cdm
