#pragma once

#include "transport/Distiler.h"

namespace Zavez
{

class CMessageRegistry;

// The length-prefix framing of the game-server protocol: each message
// travels as its body length (4 bytes, little-endian, 1 to 0x400000) followed
// by the body. The receiver asks the socket only for the bytes of the current
// frame, so it never holds more than one frame.
class CRawDistiler : public CBaseDistiler
{
public:
    static constexpr uint32_t MAX_BODY = 0x400000;

    // Restores messages through the process-wide registry.
    CRawDistiler();
    // Restores messages through the given registry (tools and tests).
    explicit CRawDistiler(CMessageRegistry& registry);

    CMessage* read(hol::base::net::ISocket& socket, IMessageConnection* connection) override;
    void resetInput() override;
    void writeTo(hol::base::net::CMemoryBuffer& buffer, const CMessage& message) override;
    // An over-long length prefix leaves the byte stream out of step: nothing
    // after it can be trusted, so the connection must be dropped.
    bool shouldDisconnect() const override { return m_outOfStep; }

private:
    // Receives until the buffer holds `wanted` unread bytes or the socket has
    // nothing more; true when they are all there.
    bool receiveUpTo(hol::base::net::ISocket& socket, uint64_t wanted);
    [[noreturn]] void failToRestore(const uint8_t* body);

    CMessageRegistry* m_registry;
    int32_t m_readState = 0;
    uint32_t m_bodyLength = 0;
    hol::base::net::CMemoryBuffer m_receiveBuffer;
    bool m_outOfStep = false;
};

} // namespace Zavez
