#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Zavez
{
class CMessage;
}

namespace zavez::test
{

using MessagePtr = std::unique_ptr<Zavez::CMessage>;

// How a room server listener frames messages.
enum class EFraming
{
    lengthPrefix,
    webSocket,
};

struct CRoomServerOptions
{
    EFraming framing = EFraming::lengthPrefix;
    // PEM texts of the server's certificate and key; the test PKI's
    // "localhost"/127.0.0.1 server certificate when empty.
    std::string certificatePem;
    std::string keyPem;
    // Accept TCP connections but never answer the TLS handshake.
    bool stallHandshake = false;
    // The protocol version the server starts with.
    uint32_t protocolVersion = 235;
    // When set, clients are asked for a certificate of this CA.
    std::string clientCaPem;
};

// A message the server received, with the connection it came on.
struct CReceived
{
    int connection = 0;
    MessagePtr message;
};

// A room server on 127.0.0.1 (ephemeral port) speaking the game-server
// protocol over TLS with the project's own server socket, framing and message
// registry, run on its own thread. Tests script it: expect a message, reply,
// push, send raw bytes, close connections, stall handshakes, or install
// automatic answers for a message type. Connections are numbered from 1 in
// the order they were accepted; "the current connection" is the newest one
// still open.
class CRoomServer
{
public:
    using Responder =
        std::function<void(CRoomServer& server, int connection, const Zavez::CMessage& message)>;

    explicit CRoomServer(const CRoomServerOptions& options = CRoomServerOptions());
    ~CRoomServer();
    CRoomServer(const CRoomServer&) = delete;
    CRoomServer& operator=(const CRoomServer&) = delete;

    int port() const { return m_port; }

    // The next received message of the type (messages of other types stay
    // queued, in order); null when none came within the time-out.
    MessagePtr expect(int32_t typeId, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Like expect, also telling the connection it came on (0 on time-out).
    CReceived expectOn(int32_t typeId, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Whether a message of the type is queued now, without taking it.
    bool hasReceived(int32_t typeId);
    // Type ids of everything received and not yet taken, in order.
    std::vector<int32_t> receivedTypes();

    // A new message of the type from the process-wide registry.
    static MessagePtr create(int32_t typeId);
    // Sends the answer with "srcMsgId" set to the request's id, on the given
    // connection (the current one for 0).
    void reply(const Zavez::CMessage& request, MessagePtr answer, int connection = 0);
    // Sends a message on the connection (the current one for 0, waited for
    // a few seconds when the server has not filed it yet). A
    // "ServerVersion" switches the server's own stream to its version after
    // it is written, as a real server does.
    void push(MessagePtr message, int connection = 0);
    // Writes the bytes as they are (bypassing the framing) on the connection.
    void sendBytes(const std::string& bytes, int connection = 0);
    // Answers every later message of the type with the responder (on the
    // server thread); replaces an earlier responder of the type.
    void respondTo(int32_t typeId, Responder responder);
    // Answers "ClientPing" with a successful "Result".
    void answerPings();

    // Drops every open connection (TCP close without a TLS close).
    void closeConnections();
    // Stalls (or resumes) the TLS handshakes of connections accepted from now on.
    void setStallHandshake(bool stall);

    // Common names of the client certificates seen, in handshake order
    // (empty for a client that sent none).
    std::vector<std::string> clientCertificateNames();

    // Connections accepted so far (handshake done or not).
    int acceptedCount();
    // Connections whose TLS handshake completed.
    int handshakeCount();
    int openCount();
    bool waitForHandshakes(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool waitForAccepted(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits until no connection is open.
    bool waitForNoConnection(std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    struct SConnection;
    void run();
    void acceptNew();
    void serve(SConnection& connection);
    template <class Condition> bool waitFor(std::chrono::milliseconds timeout, Condition condition);
    // The newest connection neither closed nor asked to close; 0 for none.
    int currentConnection();
    // The connection (the current one for 0), waiting a few seconds for the
    // server thread to file it; throws when it never comes.
    SConnection& heldConnection(std::unique_lock<std::mutex>& lock, int connection);

    CRoomServerOptions m_options;
    struct SShared;
    struct SCertificateRecorder;
    std::unique_ptr<SShared> m_shared;
    std::shared_ptr<SCertificateRecorder> m_certificates;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<CReceived> m_received;
    std::map<int32_t, Responder> m_responders;
    bool m_stop = false;
    std::thread m_thread;
};

// A lobby and a game server, each on its own port.
struct CLoopbackRoom
{
    explicit CLoopbackRoom(EFraming framing = EFraming::lengthPrefix)
        : lobby(optionsFor(framing)), game(optionsFor(framing))
    {
    }
    static CRoomServerOptions optionsFor(EFraming framing)
    {
        CRoomServerOptions options;
        options.framing = framing;
        return options;
    }

    CRoomServer lobby;
    CRoomServer game;
};

} // namespace zavez::test
