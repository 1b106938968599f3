// Messages per second through the length-prefix framing over loopback TLS,
// next to raw OpenSSL reads and writes of the same bytes (the ceiling), for
// small "Result" messages and 1 MiB frames. Both clients use non-blocking
// sockets and wait the same way: when the socket has nothing to give (or
// takes nothing more), they sleep in poll() until it has, as the client's
// own loop never spins. Five repetitions each, in random order; the ratios
// of the medians on the client thread's CPU time and on wall time come last.

#include "../tests/server/common/transport/TransportMessages.h"

#include "hol/Net/SSLContext.h"
#include "hol/Net/SSLSocket.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"

#include "support/BenchSupport.h"
#include "support/TestPki.h"
#include "support/TlsTestServer.h"

#include <benchmark/benchmark.h>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using hol::base::CStringUtf8;
using hol::base::net::CSSLContext;
using hol::base::net::CSSLSocket;
using zavez::test::CTlsServerOptions;
using zavez::test::CTlsTestServer;
using zavez::test::testPki;
using namespace Zavez::test;

namespace
{
constexpr size_t MEBIBYTE = 1 << 20;

CTlsServerOptions serverOptions()
{
    CTlsServerOptions options;
    options.certificatePem = testPki().server.certificate;
    options.keyPem = testPki().server.key;
    return options;
}

// A message of the kind measured and its frame bytes.
struct CSample
{
    std::unique_ptr<Zavez::CMessage> message;
    std::string frame;
};

CSample sample(bool large)
{
    CSample s;
    s.message.reset(large ? makeBlob(transportRegistry(), std::string(MEBIBYTE, 'm'))
                          : makeResult(transportRegistry(), 12345, "ok"));
    s.frame = frameOf(encode(*s.message, 235));
    return s;
}

// The server writes the same frames again and again until the client goes.
CTlsTestServer::Handler source(const std::string& bytes)
{
    return [bytes](SSL* ssl, int)
    {
        while (CTlsTestServer::writeAll(ssl, bytes.data(), bytes.size()))
        {
        }
        return false;
    };
}

// The server reads and drops everything until the client goes.
bool sink(SSL* ssl, int)
{
    std::string buffer(1 << 16, '\0');
    while (SSL_read(ssl, buffer.data(), static_cast<int>(buffer.size())) > 0)
    {
    }
    return false;
}

// Sleeps until the socket can be read (or written); false after five
// seconds without.
bool waitFor(int fd, short events)
{
    pollfd entry{fd, events, 0};
    return ::poll(&entry, 1, 5000) > 0;
}

// Our TLS socket, connected and verified like the client's.
struct COurClient
{
    CSSLContext context{false, "TLSv1"};
    std::unique_ptr<CSSLSocket> socket;
    Zavez::CRawDistiler distiler{transportRegistry()};

    explicit COurClient(int port)
    {
        context.loadCAFromMemory(CStringUtf8(testPki().ca.certificate.c_str()));
        socket = std::make_unique<CSSLSocket>(false, &context);
        distiler.setProtocolVersion(235);
        bool connected = socket->connect("localhost", port);
        while (!connected && waitFor(socket->getDescriptor(), POLLIN | POLLOUT))
            connected = socket->checkConnect();
        if (!connected)
            throw std::runtime_error("our client: connect");
    }
};

// A raw OpenSSL client with the same verification, its socket non-blocking
// once connected.
struct CRawClient
{
    SSL_CTX* context = nullptr;
    SSL* ssl = nullptr;
    int fd = -1;

    explicit CRawClient(int port)
    {
        context = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
        BIO* bio = BIO_new_mem_buf(testPki().ca.certificate.data(), -1);
        X509* ca = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        X509_STORE_add_cert(SSL_CTX_get_cert_store(context), ca);
        X509_free(ca);
        BIO_free(bio);
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            throw std::runtime_error("raw client: connect");
        ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        SSL_set_tlsext_host_name(ssl, "localhost");
        SSL_set1_host(ssl, "localhost");
        if (SSL_connect(ssl) != 1)
            throw std::runtime_error("raw client: handshake");
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    // Reads exactly `size` bytes, waiting in poll() whenever TLS wants more.
    bool readExact(char* out, size_t size) { return transfer(out, size, SSL_read); }
    // Writes all bytes, waiting in poll() whenever the socket is full.
    bool writeAll(const char* in, size_t size) { return transfer(const_cast<char*>(in), size, SSL_write); }

private:
    template <class Operation> bool transfer(char* bytes, size_t size, Operation operation)
    {
        while (size > 0)
        {
            const int n = operation(ssl, bytes, static_cast<int>(std::min<size_t>(size, 1 << 30)));
            if (n > 0)
            {
                bytes += n;
                size -= static_cast<size_t>(n);
                continue;
            }
            const int error = SSL_get_error(ssl, n);
            const short events = error == SSL_ERROR_WANT_READ    ? POLLIN
                                 : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                                 : 0;
            if (events == 0 || !waitFor(fd, events))
                return false;
        }
        return true;
    }
};

void framingReceive(benchmark::State& state, bool large)
{
    const CSample s = sample(large);
    CTlsTestServer server(serverOptions(), source(s.frame));
    COurClient client(server.port());
    for (auto _ : state)
    {
        std::unique_ptr<Zavez::CMessage> message;
        while (!(message.reset(client.distiler.read(*client.socket, nullptr)), message))
            if (!waitFor(client.socket->getDescriptor(), POLLIN))
            {
                state.SkipWithError("nothing received");
                return;
            }
        benchmark::DoNotOptimize(message.get());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.frame.size()));
}

void rawReceive(benchmark::State& state, bool large)
{
    const CSample s = sample(large);
    CTlsTestServer server(serverOptions(), source(s.frame));
    CRawClient client(server.port());
    std::string buffer(s.frame.size(), '\0');
    for (auto _ : state)
    {
        if (!client.readExact(&buffer[0], buffer.size()))
        {
            state.SkipWithError("read failed");
            return;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.frame.size()));
}

void framingSend(benchmark::State& state, bool large)
{
    const CSample s = sample(large);
    CTlsTestServer server(serverOptions(), sink);
    COurClient client(server.port());
    // What the socket does not take now waits for it to take more.
    auto drain = [&client]()
    {
        client.distiler.flush(*client.socket);
        while (client.distiler.hasPendingOutput())
        {
            if (!waitFor(client.socket->getDescriptor(), POLLOUT))
                return false;
            client.distiler.flush(*client.socket);
        }
        return true;
    };
    for (auto _ : state)
    {
        if (!drain())
        {
            state.SkipWithError("send stalled");
            return;
        }
        client.distiler.send(*client.socket, *s.message);
    }
    drain();
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.frame.size()));
}

void rawSend(benchmark::State& state, bool large)
{
    const CSample s = sample(large);
    CTlsTestServer server(serverOptions(), sink);
    CRawClient client(server.port());
    for (auto _ : state)
    {
        if (!client.writeAll(s.frame.data(), s.frame.size()))
        {
            state.SkipWithError("write failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.frame.size()));
}

} // namespace

BENCHMARK_CAPTURE(framingReceive, small, false)->Name("framing_receive/small")->UseRealTime();
BENCHMARK_CAPTURE(rawReceive, small, false)->Name("raw_receive/small")->UseRealTime();
BENCHMARK_CAPTURE(framingReceive, large, true)->Name("framing_receive/1MiB")->UseRealTime();
BENCHMARK_CAPTURE(rawReceive, large, true)->Name("raw_receive/1MiB")->UseRealTime();
BENCHMARK_CAPTURE(framingSend, small, false)->Name("framing_send/small")->UseRealTime();
BENCHMARK_CAPTURE(rawSend, small, false)->Name("raw_send/small")->UseRealTime();
BENCHMARK_CAPTURE(framingSend, large, true)->Name("framing_send/1MiB")->UseRealTime();
BENCHMARK_CAPTURE(rawSend, large, true)->Name("raw_send/1MiB")->UseRealTime();

int main(int argc, char** argv)
{
    return bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& r)
        {
            for (const char* kind : {"receive/small", "receive/1MiB", "send/small", "send/1MiB"})
                r.printRatio(kind, std::string("framing_") + kind + "/real_time",
                             std::string("raw_") + kind + "/real_time");
        });
}
