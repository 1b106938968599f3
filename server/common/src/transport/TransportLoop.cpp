#include "transport/TransportLoop.h"

#include "hol/Net/Socket.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "transport/Distiler.h"
#include "transport/MessageQueue.h"

#include <memory>

namespace Zavez
{

namespace
{
// A framing that asks for its connection to be dropped (a failed handshake,
// an expired deadline, a stream out of step) gets it dropped at once: the
// socket's state then tells the connection to reconnect.
void leaveIfAsked(IDistiler& distiler, hol::base::net::ISocket& socket)
{
    if (distiler.shouldDisconnect() && !socket.isDisconnected())
        socket.disconnect();
}
} // namespace

size_t receiveMessages(IDistiler& distiler, hol::base::net::ISocket& socket, CMessageQueue& received,
                       IMessageConnection* connection)
{
    size_t count = 0;
    while (socket.isConnected() || socket.isClosing())
    {
        std::unique_ptr<CMessage> message(distiler.read(socket, connection));
        if (!message)
            break;
        if (message->type().typeId() == SERVER_VERSION_TYPE_ID)
        {
            const auto& version = message->getHolder<CVHolder<unsigned int>>("protocolVersion");
            distiler.setProtocolVersion(static_cast<int32_t>(version.value()));
        }
        received.push(message.get());
        message.release();
        ++count;
    }
    leaveIfAsked(distiler, socket);
    return count;
}

size_t sendMessages(IDistiler& distiler, hol::base::net::ISocket& socket, CMessageQueue& toSend)
{
    size_t count = 0;
    for (;;)
    {
        if (distiler.hasPendingOutput())
        {
            distiler.flush(socket);
            if (distiler.hasPendingOutput())
                break;
        }
        if (toSend.isEmpty())
            break;
        std::unique_ptr<CMessage> message(toSend.pop());
        if (!message)
            break;
        distiler.send(socket, *message);
        ++count;
    }
    leaveIfAsked(distiler, socket);
    return count;
}

} // namespace Zavez
