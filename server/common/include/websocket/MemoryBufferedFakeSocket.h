#pragma once

#include "hol/Net/MemoryBuffer.h"
#include "hol/Net/Socket.h"
#include "hol/base/NoCopy.h"

namespace Zavez
{

// A socket over memory through which the WebSocket framing hands payloads to
// and from the framing it wraps: send appends to the output buffer; recv
// takes from the input, which is either the socket's own input buffer or a
// limited number of bytes of another buffer (the frame being decoded, so the
// payload is not copied first), optionally followed by one NUL byte. A
// masked payload is unmasked as it is taken, in the same pass as the copy.
class CMemoryBufferedFakeSocket : public hol::base::net::ISocket, private hol::base::NoCopy
{
public:
    CMemoryBufferedFakeSocket();

    hol::base::net::CMemoryBuffer& output() { return m_output; }
    hol::base::net::CMemoryBuffer& input() { return m_input; }

    // recv takes at most `limit` unread bytes of `source` (consuming them
    // there), then one NUL byte when `trailingNul` is set. With a mask key,
    // the bytes are masked with it, the first as payload byte `maskOffset`.
    void attachInput(hol::base::net::CMemoryBuffer& source, uint64_t limit, bool trailingNul,
                     const uint8_t* maskKey = nullptr, uint64_t maskOffset = 0);
    // The payload position of the next byte to be taken (for the mask).
    uint64_t maskOffset() const { return m_maskOffset; }
    // Bytes of the attached input not taken yet (the NUL not counted).
    uint64_t attachedRemaining() const { return m_limit; }
    bool trailingNulPending() const { return m_trailingNul; }

    int getDescriptor() const override { return 0; }
    const hol::base::CStringUtf8& getPeerAddress() override { return m_empty; }
    int getPeerPort() override { return 0; }
    const hol::base::CStringUtf8& getLocalAddress() override { return m_empty; }
    int getLocalPort() override { return 0; }
    bool isBound() const override { return true; }
    void bind(const hol::base::CStringUtf8&, int) override {}
    void setLinger(int, int) override {}
    void setNonBlockMode(bool) override {}
    bool connect(const hol::base::CStringUtf8&, int) override { return true; }
    bool checkConnect() override { return true; }
    void disconnect() override {}
    int64_t send(const void* bytes, size_t length) override;
    int64_t recv(void* buffer, size_t size) override;
    int getLastIOResult() const override { return 0; }
    int getLastErrorCode() const override { return 0; }
    void listen() override {}
    std::shared_ptr<ISocket> accept() override;
    bool checkAccept() override { return true; }
    int getState() const override { return hol::base::net::ssConnected; }
    bool isDisconnected() const override { return false; }
    bool isClosing() const override { return false; }
    bool isConnected() const override { return true; }
    bool isConnecting() const override { return false; }
    bool isIPv6() const override { return false; }
    hol::base::CStringUtf8 getCompression() const override { return hol::base::CStringUtf8(); }
    bool isDataToReadAvailable() override;

private:
    hol::base::net::CMemoryBuffer m_output;
    hol::base::net::CMemoryBuffer m_input;
    hol::base::net::CMemoryBuffer* m_source;
    uint64_t m_limit;
    bool m_trailingNul = false;
    bool m_masked = false;
    uint8_t m_maskKey[4] = {0, 0, 0, 0};
    uint64_t m_maskOffset = 0;
    hol::base::CStringUtf8 m_empty;
};

} // namespace Zavez
