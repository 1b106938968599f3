#pragma once

#include <cstddef>

namespace hol::base::net
{
class ISocket;
} // namespace hol::base::net

namespace Zavez
{

class CMessageQueue;
class IDistiler;
class IMessageConnection;

// The type id of "ServerVersion", whose "protocolVersion" field switches the
// framing's protocol version.
constexpr int SERVER_VERSION_TYPE_ID = 669;

// One receive pass of a connection's tick: reads whole frames while the
// socket is connected or closing, until none is complete. A "ServerVersion"
// message switches the framing's protocol version before the next frame is
// decoded. Every message goes to the end of the queue. Returns the number of
// messages received; errors of the framing and the socket pass on. A framing
// that then asks for its connection to be dropped gets the socket
// disconnected, so that the connection reconnects.
size_t receiveMessages(IDistiler& distiler, hol::base::net::ISocket& socket, CMessageQueue& received,
                       IMessageConnection* connection = nullptr);

// One send pass: flushes what is pending and sends queued messages (taking
// each out of the queue and deleting it once encoded) until the socket is
// full or the queue is empty. Returns the number of messages encoded. The
// socket is disconnected when the framing asks for it, as after receiving.
size_t sendMessages(IDistiler& distiler, hol::base::net::ISocket& socket, CMessageQueue& toSend);

} // namespace Zavez
