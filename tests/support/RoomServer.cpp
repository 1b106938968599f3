#include "support/RoomServer.h"

#include "catalogue/MessageTypeIds.h"
#include "support/TestPki.h"

#include "catalogue/ProtocolCatalogue.h"
#include "hol/Net/SSLContext.h"
#include "hol/Net/SSLSocket.h"
#include "hol/Net/SimpleSocket.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"
#include "websocket/WSFrameDistiler.h"

#include <algorithm>
#include <stdexcept>

namespace msg = Zavez::msg;

namespace zavez::test
{

using hol::base::CStringUtf8;
using hol::base::net::CSimpleSocket;
using hol::base::net::CSSLContext;
using hol::base::net::CSSLSocket;
using hol::base::net::ISocket;

namespace
{
constexpr auto kPoll = std::chrono::milliseconds(1);
constexpr auto kSendDeadline = std::chrono::seconds(5);

// Runs the step until it answers true or the deadline passes.
template <class Step> bool retryUntil(Step step)
{
    const auto deadline = std::chrono::steady_clock::now() + kSendDeadline;
    while (!step())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}
} // namespace

struct CRoomServer::SConnection
{
    int id = 0;
    std::shared_ptr<ISocket> socket;
    std::unique_ptr<Zavez::IDistiler> distiler;
    bool stalled = false;
    bool handshaken = false;
    bool open = true;
    // Filled by the test thread under the server's mutex.
    std::deque<MessagePtr> outbox;
    std::deque<std::string> rawOutbox;
    bool closeRequested = false;
};

struct CRoomServer::SCertificateRecorder : hol::base::net::ISSLCertificateListener
{
    void onPeerCertificate(CSSLSocket&, const hol::base::net::CPeerCertificateInfo& info) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        names.push_back(info.present ? info.commonName.c_str() : "");
    }

    std::mutex mutex;
    std::vector<std::string> names;
};

struct CRoomServer::SShared
{
    std::unique_ptr<CSSLContext> context;
    // Plain: the TLS side of a connection is set up once it is filed.
    std::unique_ptr<CSimpleSocket> listening;
    std::vector<std::unique_ptr<SConnection>> connections;
    int accepted = 0;
    int handshakes = 0;
};

CRoomServer::CRoomServer(const CRoomServerOptions& options)
    : m_options(options), m_shared(std::make_unique<SShared>())
{
    // The registry is built before the server thread reads from it.
    Zavez::messageRegistry();
    if (m_options.certificatePem.empty())
    {
        m_options.certificatePem = testPki().server.certificate;
        m_options.keyPem = testPki().server.key;
    }
    m_shared->context = std::make_unique<CSSLContext>(true, "TLSv1");
    m_shared->context->setCertificateAndKey(
        CStringUtf8((m_options.certificatePem + m_options.keyPem).c_str()));
    if (!m_options.clientCaPem.empty())
    {
        // A server context with CA certificates asks clients for theirs.
        m_shared->context->loadCAFromMemory(CStringUtf8(m_options.clientCaPem.c_str()));
        m_certificates = std::make_shared<SCertificateRecorder>();
        m_shared->context->setCertificateListener(m_certificates);
    }
    m_shared->listening = std::make_unique<CSimpleSocket>(false);
    // The server thread polls: an accept with nothing waiting must not block.
    m_shared->listening->setNonBlockMode(true);
    m_shared->listening->bind("127.0.0.1", m_options.port);
    m_shared->listening->listen();
    m_port = m_shared->listening->getLocalPort();
    m_thread = std::thread([this] { run(); });
}

CRoomServer::~CRoomServer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_thread.join();
    for (auto& connection : m_shared->connections)
        connection->socket->disconnect();
}

MessagePtr CRoomServer::create(int32_t typeId)
{
    return MessagePtr(Zavez::messageRegistry().createMessage(nullptr, typeId));
}

template <class Condition> bool CRoomServer::waitFor(std::chrono::milliseconds timeout, Condition condition)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, condition);
}

CReceived CRoomServer::expectOn(int32_t typeId, std::chrono::milliseconds timeout)
{
    CReceived taken;
    auto matches = [&](const CReceived& received) { return received.message->type().typeId() == typeId; };
    waitFor(timeout,
            [&]
            {
                const auto found = std::find_if(m_received.begin(), m_received.end(), matches);
                if (found == m_received.end())
                    return false;
                taken = std::move(*found);
                m_received.erase(found);
                return true;
            });
    return taken;
}

MessagePtr CRoomServer::expect(int32_t typeId, std::chrono::milliseconds timeout)
{
    return expectOn(typeId, timeout).message;
}

bool CRoomServer::hasReceived(int32_t typeId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_received.begin(), m_received.end(),
                       [&](const CReceived& received)
                       { return received.message->type().typeId() == typeId; });
}

std::vector<int32_t> CRoomServer::receivedTypes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int32_t> types;
    for (const CReceived& received : m_received)
        types.push_back(received.message->type().typeId());
    return types;
}

int CRoomServer::currentConnection()
{
    for (auto it = m_shared->connections.rbegin(); it != m_shared->connections.rend(); ++it)
    {
        // One asked to close is on its way out: a push meant for the client's
        // next connection must not land there.
        if ((*it)->open && !(*it)->closeRequested)
            return (*it)->id;
    }
    return 0;
}

void CRoomServer::reply(const Zavez::CMessage& request, MessagePtr answer, int connection)
{
    answer->getHolder<Zavez::CVHolder<unsigned int>>("srcMsgId").setValue(request.messageId());
    push(std::move(answer), connection);
}

CRoomServer::SConnection& CRoomServer::heldConnection(std::unique_lock<std::mutex>& lock, int connection)
{
    // A test may act for the client's next connection while the server
    // thread has yet to file it (the previous one dropped or asked to close,
    // the new one still in the listener's backlog): wait, bounded, until the
    // server side holds one.
    SConnection* held = nullptr;
    m_changed.wait_for(lock, kSendDeadline,
                       [&]
                       {
                           const int id = connection != 0 ? connection : currentConnection();
                           for (auto& open : m_shared->connections)
                           {
                               if (open->id == id)
                               {
                                   held = open.get();
                                   return true;
                               }
                           }
                           return false;
                       });
    if (held == nullptr)
        throw std::logic_error("room server: no such connection");
    return *held;
}

void CRoomServer::push(MessagePtr message, int connection)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    heldConnection(lock, connection).outbox.push_back(std::move(message));
}

void CRoomServer::sendBytes(const std::string& bytes, int connection)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    heldConnection(lock, connection).rawOutbox.push_back(bytes);
}

void CRoomServer::respondTo(int32_t typeId, Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responders[typeId] = std::move(responder);
}

void CRoomServer::answerPings()
{
    respondTo(msg::kClientPing, [](CRoomServer& server, int connection, const Zavez::CMessage& ping)
              { server.reply(ping, create(msg::kResult), connection); });
}

void CRoomServer::closeConnections()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& connection : m_shared->connections)
        connection->closeRequested = true;
}

void CRoomServer::setStallHandshake(bool stall)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_options.stallHandshake = stall;
}

std::vector<std::string> CRoomServer::clientCertificateNames()
{
    if (!m_certificates)
        return {};
    std::lock_guard<std::mutex> lock(m_certificates->mutex);
    return m_certificates->names;
}

int CRoomServer::acceptedCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shared->accepted;
}

int CRoomServer::handshakeCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shared->handshakes;
}

int CRoomServer::openCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(std::count_if(m_shared->connections.begin(), m_shared->connections.end(),
                                          [](const auto& connection) { return connection->open; }));
}

bool CRoomServer::waitForHandshakes(int count, std::chrono::milliseconds timeout)
{
    return waitFor(timeout, [&] { return m_shared->handshakes >= count; });
}

bool CRoomServer::waitForAccepted(int count, std::chrono::milliseconds timeout)
{
    return waitFor(timeout, [&] { return m_shared->accepted >= count; });
}

bool CRoomServer::waitForNoConnection(std::chrono::milliseconds timeout)
{
    return waitFor(timeout,
                   [&]
                   {
                       return std::none_of(m_shared->connections.begin(), m_shared->connections.end(),
                                           [](const auto& connection) { return connection->open; });
                   });
}

void CRoomServer::run()
{
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        acceptNew();
        for (size_t i = 0; i < m_shared->connections.size(); ++i)
        {
            SConnection& connection = *m_shared->connections[i];
            if (connection.open)
                serve(connection);
        }
        std::this_thread::sleep_for(kPoll);
    }
}

void CRoomServer::acceptNew()
{
    for (;;)
    {
        // The TLS side is put over the accepted connection only once it is
        // filed, and it answers nothing before serve steps it: so a client
        // that finished its handshake always finds its connection here, and a
        // stalled one never gets an answer, however late this thread runs.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::shared_ptr<ISocket> plain;
        try
        {
            plain = m_shared->listening->accept();
        }
        catch (const std::exception&)
        {
            return;
        }
        if (!plain)
            return;
        auto connection = std::make_unique<SConnection>();
        connection->stalled = m_options.stallHandshake;
        connection->socket =
            connection->stalled ? plain : CSSLSocket::serverSide(m_shared->context.get(), plain);
        auto* raw = new Zavez::CRawDistiler(Zavez::messageRegistry());
        if (m_options.framing == EFraming::webSocket)
            connection->distiler =
                std::make_unique<Zavez::CWSFrameDistiler>(Zavez::CWSFrameDistiler::wsServerMode, raw);
        else
            connection->distiler.reset(raw);
        connection->distiler->setProtocolVersion(static_cast<int32_t>(m_options.protocolVersion));
        connection->id = ++m_shared->accepted;
        m_shared->connections.push_back(std::move(connection));
        m_changed.notify_all();
    }
}

void CRoomServer::serve(SConnection& connection)
{
    ISocket& socket = *connection.socket;
    auto drop = [&]
    {
        socket.disconnect();
        std::lock_guard<std::mutex> lock(m_mutex);
        connection.open = false;
        m_changed.notify_all();
    };
    if (!connection.handshaken)
    {
        if (connection.stalled)
            return;
        try
        {
            if (!socket.isConnected() && !socket.checkAccept())
            {
                if (socket.isDisconnected() || socket.isClosing())
                    drop();
                return;
            }
        }
        catch (const std::exception&)
        {
            drop();
            return;
        }
        connection.handshaken = true;
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_shared->handshakes;
        m_changed.notify_all();
    }

    std::deque<MessagePtr> outbox;
    std::deque<std::string> rawOutbox;
    bool close = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        outbox.swap(connection.outbox);
        rawOutbox.swap(connection.rawOutbox);
        close = connection.closeRequested;
    }
    if (close)
    {
        drop();
        return;
    }

    Zavez::IDistiler& distiler = *connection.distiler;
    try
    {
        for (const std::string& bytes : rawOutbox)
        {
            size_t sent = 0;
            retryUntil(
                [&]
                {
                    const int64_t n = socket.send(bytes.data() + sent, bytes.size() - sent);
                    if (n > 0)
                        sent += static_cast<size_t>(n);
                    return sent == bytes.size();
                });
        }
        for (MessagePtr& message : outbox)
        {
            retryUntil(
                [&]
                {
                    if (distiler.hasPendingOutput())
                        distiler.flush(socket);
                    return !distiler.hasPendingOutput();
                });
            distiler.send(socket, *message);
            if (message->type().typeId() == msg::kServerVersion)
            {
                const auto& version = message->getHolder<Zavez::CVHolder<unsigned int>>("protocolVersion");
                distiler.setProtocolVersion(static_cast<int32_t>(version.value()));
            }
        }
        if (distiler.hasPendingOutput())
            distiler.flush(socket);
    }
    catch (const std::exception&)
    {
        drop();
        return;
    }

    std::vector<MessagePtr> received;
    try
    {
        while (socket.isConnected() || socket.isClosing())
        {
            MessagePtr message(distiler.read(socket, nullptr));
            if (!message)
                break;
            received.push_back(std::move(message));
        }
        // A WebSocket handshake answer waits in the framing's output.
        if (distiler.hasPendingOutput())
            distiler.flush(socket);
    }
    catch (const std::exception&)
    {
        distiler.resetInput();
    }

    for (MessagePtr& message : received)
    {
        Responder responder;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_responders.find(message->type().typeId());
            if (found != m_responders.end())
                responder = found->second;
            else
                m_received.push_back(CReceived{connection.id, std::move(message)});
            m_changed.notify_all();
        }
        if (responder)
            responder(*this, connection.id, *message);
    }

    if (distiler.shouldDisconnect() || socket.isClosing() || socket.isDisconnected())
        drop();
}

} // namespace zavez::test
