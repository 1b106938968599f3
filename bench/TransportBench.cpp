// Messages per second through the length-prefix framing over loopback TLS,
// next to raw OpenSSL reads and writes of the same bytes (the ceiling), for
// small "Result" messages and 1 MiB frames. Prints framing/raw ratios last.

#include "../tests/server/common/transport/TransportMessages.h"

#include "hol/Net/SSLContext.h"
#include "hol/Net/SSLSocket.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"

#include "support/TestPki.h"
#include "support/TlsTestServer.h"

#include <benchmark/benchmark.h>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <cstdio>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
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
        while (!connected)
            connected = socket->checkConnect();
    }
};

// A blocking raw OpenSSL client with the same verification.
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
    }
    ~CRawClient()
    {
        SSL_free(ssl);
        ::close(fd);
        SSL_CTX_free(context);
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
        {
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
        if (!CTlsTestServer::readExact(client.ssl, buffer.data(), buffer.size()))
            state.SkipWithError("read failed");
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
    for (auto _ : state)
    {
        while (client.distiler.hasPendingOutput())
            client.distiler.flush(*client.socket);
        client.distiler.send(*client.socket, *s.message);
    }
    while (client.distiler.hasPendingOutput())
        client.distiler.flush(*client.socket);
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
        if (!CTlsTestServer::writeAll(client.ssl, s.frame.data(), s.frame.size()))
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.frame.size()));
}

// Collects messages per second by benchmark name to print the ratios.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.real_accumulated_time > 0)
                m_rates[run.benchmark_name()] =
                    static_cast<double>(run.iterations) / run.real_accumulated_time;
    }

    void printRatios() const
    {
        std::printf("\nframing / raw OpenSSL, messages per second:\n");
        for (const char* kind : {"receive/small", "receive/1MiB", "send/small", "send/1MiB"})
        {
            const auto framing = m_rates.find(std::string("framing_") + kind + "/real_time");
            const auto raw = m_rates.find(std::string("raw_") + kind + "/real_time");
            if (framing == m_rates.end() || raw == m_rates.end())
                continue;
            std::printf("  %-14s framing %12.0f/s  raw %12.0f/s  ratio %.2f\n", kind, framing->second,
                        raw->second, framing->second / raw->second);
        }
    }

private:
    std::map<std::string, double> m_rates;
};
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
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
