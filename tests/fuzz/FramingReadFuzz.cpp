// Feeds arbitrary byte streams, cut into arbitrary chunk sizes, to the read
// side of the length-prefix framing. The first byte of the input picks the
// protocol version, the next 8 the chunk sizes (cycled); the rest is the
// stream as a server would send it.

#include "../server/common/transport/TransportMessages.h"

#include "hol/base/Exception.h"
#include "serializer/Message.h"
#include "transport/RawDistiler.h"

#include "support/MemorySocket.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 9)
        return 0;
    Zavez::CRawDistiler distiler(Zavez::test::transportRegistry());
    distiler.setProtocolVersion(data[0] < 128 ? 235 : 232);
    size_t chunks[8];
    for (int i = 0; i < 8; ++i)
        chunks[i] = static_cast<size_t>(data[1 + i]) + 1;
    zavez::test::CMemorySocket socket;
    socket.feed(std::string(reinterpret_cast<const char*>(data + 9), size - 9));

    size_t turn = 0;
    // Every read either takes bytes or stops; bound the loop all the same.
    for (size_t step = 0; step < 4 * size + 16 && socket.inputPos < socket.input.size(); ++step)
    {
        socket.chunk = chunks[turn++ % 8];
        try
        {
            std::unique_ptr<Zavez::CMessage> message(distiler.read(socket, nullptr));
            if (message)
                (void)message->size(235);
        }
        catch (const hol::base::EException&)
        {
        }
        if (distiler.shouldDisconnect())
            break;
    }
    return 0;
}
