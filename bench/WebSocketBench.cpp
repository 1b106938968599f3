// Messages per second over a loopback TCP connection through the WebSocket
// framing (client side masking, server side unmasking) next to the same
// messages through the plain length-prefix framing, for small "Result"
// messages and 64 KiB messages. Both ends run in this thread: each message
// is encoded, sent, received and restored. Five repetitions in random order;
// prints the WebSocket/plain throughput ratios (of CPU-time medians) last.

#include "../tests/server/common/transport/TransportMessages.h"

#include "hol/Net/SimpleSocket.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"
#include "websocket/WSFrameDistiler.h"

#include <benchmark/benchmark.h>

#include "support/BenchSupport.h"

#include <chrono>
#include <cstdio>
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

void roundTrip(benchmark::State& state, bool webSocket, bool large)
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
    state.SetItemsProcessed(state.iterations());
}

void plainSmall(benchmark::State& state)
{
    roundTrip(state, false, false);
}
void webSocketSmall(benchmark::State& state)
{
    roundTrip(state, true, false);
}
void plain64KiB(benchmark::State& state)
{
    roundTrip(state, false, true);
}
void webSocket64KiB(benchmark::State& state)
{
    roundTrip(state, true, true);
}
} // namespace

BENCHMARK(plainSmall);
BENCHMARK(webSocketSmall);
BENCHMARK(plain64KiB);
BENCHMARK(webSocket64KiB);

int main(int argc, char** argv)
{
    return bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& r)
        {
            std::printf("WebSocket framing against plain framing (messages per second):\n");
            r.printRatio("small messages", "webSocketSmall", "plainSmall");
            r.printRatio("64KiB messages", "webSocket64KiB", "plain64KiB");
        });
}
