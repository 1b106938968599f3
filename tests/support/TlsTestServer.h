#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_st;
struct ssl_ctx_st;

namespace zavez::test
{

struct CTlsServerOptions
{
    std::string certificatePem;
    std::string keyPem;
    int minVersion = 0; // 0: the library's default
    int maxVersion = 0;
    // Security level 0, so that the server can offer what OpenSSL refuses by
    // default (TLS 1.1): only for tests that show the client refusing it.
    bool lowSecurity = false;
    // When set, the server asks for a client certificate from this CA.
    std::string clientCaPem;
};

// What the server saw of one connection.
struct CTlsServerConnection
{
    bool handshakeOk = false;
    std::string error;
    std::string serverName; // SNI, empty when none was sent
    std::string peerCommonName;
    std::string protocol;
};

// A TLS server on 127.0.0.1 (ephemeral port) built straight on OpenSSL, run
// on its own thread with blocking sockets and 10-second I/O time-outs. Each
// accepted connection is handed to the handler after the handshake; when the
// handler returns true the server sends its TLS close, otherwise it just
// closes the TCP connection.
class CTlsTestServer
{
public:
    using Handler = std::function<bool(ssl_st* ssl, int fd)>;

    CTlsTestServer(const CTlsServerOptions& options, Handler handler);
    ~CTlsTestServer();
    CTlsTestServer(const CTlsTestServer&) = delete;
    CTlsTestServer& operator=(const CTlsTestServer&) = delete;

    int port() const { return m_port; }
    // Waits until n connections have finished (handshake failed or handler
    // returned); false on time-out.
    bool waitForConnections(int n, std::chrono::milliseconds timeout);
    CTlsServerConnection connection(int index);

    // Blocking helpers for handlers.
    static bool readExact(ssl_st* ssl, void* buffer, size_t size);
    static bool writeAll(ssl_st* ssl, const void* bytes, size_t size);

private:
    void run();
    void serve(int fd);

    ssl_ctx_st* m_context = nullptr;
    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<CTlsServerConnection> m_connections;
    int m_finished = 0;
    std::thread m_thread;
};

} // namespace zavez::test
