// Messages per second over a loopback TCP connection through the WebSocket
// framing (client side masking, server side unmasking) next to the same
// messages through the plain length-prefix framing, for small "Result"
// messages and 64 KiB messages. Both ends run in this thread: each message
// is encoded, sent, received and restored. Prints WebSocket/plain ratios last.

#include "../tests/server/common/transport/TransportMessages.h"

#include "hol/Net/SimpleSocket.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"
#include "websocket/WSFrameDistiler.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using hol::base::net::CSimpleSocket;
using hol::base::net::ISocket;
using Zavez::CRawDistiler;
using Zavez::CWSFrameDistiler;
using Zavez::IDistiler;
using namespace Zavez::test;

namespace
{
std::map<std::string, double> g_rates;

struct CLoopback
{
    CSimpleSocket listener{false};
    std::unique_ptr<CSimpleSocket> client;
    std::shared_ptr<ISocket> server;

    CLoopback()
    {
        listener.setNonBlockMode(true);
        listener.bind("127.0.0.1", 0);
        listener.listen();
        client = std::make_unique<CSimpleSocket>(false);
        client->setNonBlockMode(true);
        bool connected = client->connect("127.0.0.1", listener.getLocalPort());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!connected || !server)
        {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("loopback connection failed");
            if (!connected)
                connected = client->checkConnect();
            if (!server)
                server = listener.accept();
        }
    }
};

std::unique_ptr<IDistiler> framing(bool webSocket, bool server)
{
    auto* raw = new CRawDistiler(transportRegistry());
    std::unique_ptr<IDistiler> distiler;
    if (webSocket)
        distiler.reset(new CWSFrameDistiler(
            server ? CWSFrameDistiler::wsServerMode : CWSFrameDistiler::wsClientMode, raw));
    else
        distiler.reset(raw);
    distiler->setProtocolVersion(235);
    return distiler;
}

void roundTrip(benchmark::State& state, bool webSocket, bool large, const std::string& name)
{
    CLoopback loopback;
    std::unique_ptr<IDistiler> sender = framing(webSocket, false);
    std::unique_ptr<IDistiler> receiver = framing(webSocket, true);
    if (webSocket)
    {
        // The upgrade handshake, before anything is measured.
        auto* client = static_cast<CWSFrameDistiler*>(sender.get());
        auto* server = static_cast<CWSFrameDistiler*>(receiver.get());
        for (int i = 0; i < 100000 && (client->state() != CWSFrameDistiler::wsOpen ||
                                       server->state() != CWSFrameDistiler::wsOpen);
             ++i)
        {
            client->flush(*loopback.client);
            delete server->read(*loopback.server, nullptr);
            server->flush(*loopback.server);
            delete client->read(*loopback.client, nullptr);
        }
        if (client->state() != CWSFrameDistiler::wsOpen)
        {
            state.SkipWithError("handshake failed");
            return;
        }
    }
    std::unique_ptr<Zavez::CMessage> message(large
                                                 ? makeBlob(transportRegistry(), std::string(64 * 1024, 'm'))
                                                 : makeResult(transportRegistry(), 12345, "ok"));
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        while (sender->hasPendingOutput())
        {
            sender->flush(*loopback.client);
            delete receiver->read(*loopback.server, nullptr);
        }
        sender->send(*loopback.client, *message);
        std::unique_ptr<Zavez::CMessage> received;
        while (!received)
        {
            if (sender->hasPendingOutput())
                sender->flush(*loopback.client);
            received.reset(receiver->read(*loopback.server, nullptr));
        }
        benchmark::DoNotOptimize(received.get());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    g_rates[name] = static_cast<double>(state.iterations()) / seconds;
    state.SetItemsProcessed(state.iterations());
}

void plainSmall(benchmark::State& state)
{
    roundTrip(state, false, false, "plain small");
}
void webSocketSmall(benchmark::State& state)
{
    roundTrip(state, true, false, "websocket small");
}
void plain64KiB(benchmark::State& state)
{
    roundTrip(state, false, true, "plain 64KiB");
}
void webSocket64KiB(benchmark::State& state)
{
    roundTrip(state, true, true, "websocket 64KiB");
}
} // namespace

BENCHMARK(plainSmall)->MinTime(1.0);
BENCHMARK(webSocketSmall)->MinTime(1.0);
BENCHMARK(plain64KiB)->MinTime(1.0);
BENCHMARK(webSocket64KiB)->MinTime(1.0);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* size : {"small", "64KiB"})
    {
        const double plain = g_rates[std::string("plain ") + size];
        const double ws = g_rates[std::string("websocket ") + size];
        if (plain > 0 && ws > 0)
            std::printf("%s messages: websocket %.0f/s, plain %.0f/s, ratio %.2f\n", size, ws, plain,
                        ws / plain);
    }
    return 0;
}
