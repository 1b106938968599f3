// Feeds arbitrary bytes, after a valid upgrade handshake, to the read side of
// the WebSocket framing, cut into arbitrary chunk sizes. The first byte picks
// the protocol version and whether the framing is the server side, the next
// 8 the chunk sizes (cycled); the rest is the stream as the peer sends it.
// Failed reads are answered as the connection answers them (resetInput), and
// output is flushed between reads so pongs and close answers are written too.

#include "../server/common/transport/TransportMessages.h"

#include "hol/base/Exception.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"
#include "websocket/WSFrameDistiler.h"
#include "websocket/WebSocketProtocol.h"

#include "support/MemorySocket.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace
{
// The value of a header line in the request the distiler wrote.
std::string requestKey(const std::string& request)
{
    const std::string name = "Sec-Websocket-Key: ";
    const size_t at = request.find(name);
    if (at == std::string::npos)
        return {};
    const size_t end = request.find("\r\n", at);
    return request.substr(at + name.size(), end - at - name.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 9)
        return 0;
    const bool server = (data[0] & 1) != 0;
    Zavez::CWSFrameDistiler distiler(server ? Zavez::CWSFrameDistiler::wsServerMode
                                            : Zavez::CWSFrameDistiler::wsClientMode,
                                     new Zavez::CRawDistiler(Zavez::test::transportRegistry()), [] { return 0; });
    distiler.setProtocolVersion(data[0] < 128 ? 235 : 232);
    size_t chunks[8];
    for (int i = 0; i < 8; ++i)
        chunks[i] = static_cast<size_t>(data[1 + i]) * 64 + 1;

    zavez::test::CMemorySocket socket;
    if (server)
        socket.feed("GET / HTTP/1.1\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
    else
    {
        distiler.flush(socket);
        const hol::base::CStringUtf8 accept =
            Zavez::webSocketAcceptKey(hol::base::CStringUtf8(requestKey(socket.sent).c_str()));
        socket.feed(std::string("HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: ") + accept.c_str() +
                    "\r\n\r\n");
    }
    if (distiler.read(socket, nullptr) != nullptr || distiler.state() != Zavez::CWSFrameDistiler::wsOpen)
        __builtin_trap();
    socket.feed(std::string(reinterpret_cast<const char*>(data + 9), size - 9));

    size_t turn = 0;
    for (size_t step = 0; step < 4 * size + 16; ++step)
    {
        socket.chunk = chunks[turn++ % 8];
        try
        {
            std::unique_ptr<Zavez::CMessage> message(distiler.read(socket, nullptr));
            if (message)
                (void)message->size(235);
            else if (socket.inputPos >= socket.input.size())
                break;
        }
        catch (const hol::base::EException&)
        {
            distiler.resetInput();
        }
        if (distiler.shouldDisconnect())
            break;
        try
        {
            if (distiler.hasPendingOutput())
                distiler.flush(socket);
        }
        catch (const hol::base::EException&)
        {
            distiler.resetOutput();
        }
        socket.sent.clear();
    }
    return 0;
}
