#include "websocket/WebSocketProtocol.h"

#include "hol/base/Base64.h"
#include "hol/base/Exception.h"
#include "hol/base/Sha1.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <sstream>

namespace Zavez
{

using hol::base::CStringUtf8;

const char WEBSOCKET_GUID[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

namespace
{
// Masks are drawn for every frame: take them from a small per-thread pool
// filled by getrandom rather than paying a system call per frame.
struct CRandomPool
{
    uint8_t bytes[256];
    size_t used = sizeof(bytes);
};
thread_local CRandomPool t_pool;

void fillFromSystem(uint8_t* out, size_t count)
{
    while (count > 0)
    {
        const ssize_t got = getrandom(out, count, 0);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            hol::base::throwOSError("getrandom", errno);
        }
        out += got;
        count -= static_cast<size_t>(got);
    }
}
} // namespace

void secureRandomBytes(void* bytes, size_t count)
{
    auto* out = static_cast<uint8_t*>(bytes);
    while (count > 0)
    {
        if (t_pool.used == sizeof(t_pool.bytes))
        {
            fillFromSystem(t_pool.bytes, sizeof(t_pool.bytes));
            t_pool.used = 0;
        }
        const size_t take = std::min(count, sizeof(t_pool.bytes) - t_pool.used);
        std::memcpy(out, t_pool.bytes + t_pool.used, take);
        // Handed-out bytes are not kept where a later dump could find them.
        std::memset(t_pool.bytes + t_pool.used, 0, take);
        t_pool.used += take;
        out += take;
        count -= take;
    }
}

CStringUtf8 makeWebSocketKey()
{
    uint8_t raw[16];
    secureRandomBytes(raw, sizeof(raw));
    return CStringUtf8(hol::base::base64Encode(raw, sizeof(raw)).c_str());
}

CStringUtf8 webSocketAcceptKey(const CStringUtf8& key)
{
    hol::base::CSHA1 sha;
    std::string input(key.begin(), key.end());
    input += WEBSOCKET_GUID;
    sha.update(input);
    sha.final();
    std::ostringstream digest;
    sha.writeDigest(digest);
    const std::string bytes = digest.str();
    return CStringUtf8(hol::base::base64Encode(bytes.data(), static_cast<uint32_t>(bytes.size())).c_str());
}

CStringUtf8 webSocketClientRequest(const CStringUtf8& key, const CStringUtf8& host, int port)
{
    CStringUtf8 request(256);
    request.append("GET / HTTP/1.1\r\n"
                   "Upgrade: Websocket\r\n"
                   "Connection: Upgrade\r\n"
                   "Sec-Websocket-Version: 13\r\n"
                   "Sec-Websocket-Key: ");
    request += key;
    request.append("\r\nAccept: */*\r\nHost: ");
    request += host;
    request.append(":");
    request += CStringUtf8::fromInt32(port);
    request.append("\r\nUser-Agent: unknown/1.0\r\n\r\n");
    return request;
}

CStringUtf8 webSocketServerAnswer(const CStringUtf8& acceptKey)
{
    CStringUtf8 answer(256);
    answer.append("HTTP/1.1 101 Switching Protocols\r\n"
                  "Upgrade: Websocket\r\n"
                  "Connection: upgrade\r\n"
                  "Transfer-Encoding: chunked\r\n"
                  "Sec-Websocket-Accept: ");
    answer += acceptKey;
    answer.append("\r\nContent-Type: application/octet-stream\r\n"
                  "Server: Unknown/1.0\r\n\r\n");
    return answer;
}

uint64_t webSocketHeaderBlockLength(const uint8_t* bytes, uint64_t count)
{
    for (uint64_t i = 0; i + 4 <= count; ++i)
    {
        if (bytes[i] == '\r' && bytes[i + 1] == '\n' && bytes[i + 2] == '\r' && bytes[i + 3] == '\n')
            return i + 4;
    }
    return 0;
}

CStringUtf8 webSocketHeaderValue(const CStringUtf8& block, const char* name)
{
    const CStringUtf8 wanted = CStringUtf8(name).toLower();
    for (const CStringUtf8& line : block.split("\r\n"))
    {
        const std::vector<CStringUtf8> pieces = line.split(": ");
        if (pieces.size() == 2 && pieces[0].toLower() == wanted)
            return pieces[1];
    }
    return CStringUtf8();
}

bool parseWebSocketFrameHeader(const uint8_t* bytes, uint64_t count, CWSFrameHeader& header)
{
    if (count < 2)
        return false;
    header.fin = (bytes[0] & 0x80) != 0;
    header.reserved = static_cast<uint8_t>((bytes[0] >> 4) & 0x07);
    header.opcode = static_cast<uint8_t>(bytes[0] & 0x0F);
    header.masked = (bytes[1] & 0x80) != 0;
    const uint8_t code = bytes[1] & 0x7F;
    uint32_t length = 2;
    if (code == 126)
        length += 2;
    else if (code == 127)
        length += 8;
    if (header.masked)
        length += 4;
    if (count < length)
        return false;
    if (code < 126)
        header.payloadLength = code;
    else if (code == 126)
        header.payloadLength = (static_cast<uint64_t>(bytes[2]) << 8) | bytes[3];
    else
    {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value = (value << 8) | bytes[2 + i];
        header.payloadLength = value;
    }
    if (header.masked)
        std::memcpy(header.maskKey, bytes + length - 4, 4);
    else
        std::memset(header.maskKey, 0, 4);
    header.headerLength = length;
    return true;
}

uint32_t webSocketFrameHeaderLength(uint64_t payloadLength, bool masked)
{
    const uint32_t base = payloadLength <= 125 ? 2 : payloadLength <= 0xFFFF ? 4 : 10;
    return base + (masked ? 4 : 0);
}

uint32_t writeWebSocketFrameHeader(uint8_t* out, uint8_t opcode, const uint8_t* maskKey,
                                   uint64_t payloadLength)
{
    const uint8_t maskBit = maskKey ? 0x80 : 0;
    out[0] = static_cast<uint8_t>(0x80 | (opcode & 0x0F));
    uint32_t length = 2;
    if (payloadLength <= 125)
        out[1] = static_cast<uint8_t>(maskBit | payloadLength);
    else if (payloadLength <= 0xFFFF)
    {
        out[1] = static_cast<uint8_t>(maskBit | 126);
        out[2] = static_cast<uint8_t>(payloadLength >> 8);
        out[3] = static_cast<uint8_t>(payloadLength);
        length = 4;
    }
    else
    {
        out[1] = static_cast<uint8_t>(maskBit | 127);
        for (int i = 0; i < 8; ++i)
            out[2 + i] = static_cast<uint8_t>(payloadLength >> (56 - 8 * i));
        length = 10;
    }
    if (maskKey)
    {
        std::memcpy(out + length, maskKey, 4);
        length += 4;
    }
    return length;
}

namespace
{
// The key repeated over eight bytes, rotated so that byte 0 of the word
// lines up with key byte `offset` mod 4. Built from bytes, so it is right on
// either byte order.
uint64_t maskWord(const uint8_t key[4], uint64_t offset)
{
    uint8_t repeated[8];
    for (int i = 0; i < 8; ++i)
        repeated[i] = key[(offset + static_cast<uint64_t>(i)) & 3];
    uint64_t word;
    std::memcpy(&word, repeated, 8);
    return word;
}
} // namespace

namespace
{
// 64 bytes a step in two 32-byte vectors, both loaded before either is
// stored (so that the copy may also run in place). Without wide registers
// the compiler splits each vector into narrower ones.
typedef uint64_t TMaskVector __attribute__((vector_size(32)));

inline void xorBlocks(uint8_t* out, const uint8_t* in, uint64_t blocks, uint64_t word)
{
    const TMaskVector mask = {word, word, word, word};
    for (uint64_t b = 0; b < blocks; ++b, in += 64, out += 64)
    {
        TMaskVector low;
        TMaskVector high;
        std::memcpy(&low, in, 32);
        std::memcpy(&high, in + 32, 32);
        low ^= mask;
        high ^= mask;
        std::memcpy(out, &low, 32);
        std::memcpy(out + 32, &high, 32);
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) void xorBlocksWide(uint8_t* out, const uint8_t* in, uint64_t blocks,
                                                   uint64_t word)
{
    xorBlocks(out, in, blocks, word);
}
#endif

void xorBlocksBest(uint8_t* out, const uint8_t* in, uint64_t blocks, uint64_t word)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide)
    {
        xorBlocksWide(out, in, blocks, word);
        return;
    }
#endif
    xorBlocks(out, in, blocks, word);
}
} // namespace

void maskWebSocketPayload(uint8_t* bytes, uint64_t count, const uint8_t key[4], uint64_t offset)
{
    maskWebSocketCopy(bytes, bytes, count, key, offset);
}

void maskWebSocketCopy(uint8_t* out, const uint8_t* in, uint64_t count, const uint8_t key[4], uint64_t offset)
{
    const uint64_t word = maskWord(key, offset);
    const uint64_t blocks = count / 64;
    if (blocks > 0)
        xorBlocksBest(out, in, blocks, word);
    uint64_t i = blocks * 64;
    for (; i + 8 <= count; i += 8)
    {
        uint64_t chunk;
        std::memcpy(&chunk, in + i, 8);
        chunk ^= word;
        std::memcpy(out + i, &chunk, 8);
    }
    for (; i < count; ++i)
        out[i] = in[i] ^ key[(offset + i) & 3];
}

std::string webSocketClosePayload(uint16_t status)
{
    std::string payload(2, '\0');
    payload[0] = static_cast<char>(status >> 8);
    payload[1] = static_cast<char>(status & 0xFF);
    return payload;
}

bool isValidWebSocketCloseStatus(unsigned status)
{
    return (status >= 1000 && status <= 1003) || (status >= 1007 && status <= 1014) ||
           (status >= 3000 && status <= 4999);
}

std::string webSocketCloseAnswer(const uint8_t* payload, uint64_t count)
{
    if (count == 0)
        return webSocketClosePayload(WS_CLOSE_NORMAL);
    // Beyond 125 bytes the payload cannot be echoed in a control frame.
    if (count < 2 || count > WS_MAX_CONTROL_PAYLOAD)
        return webSocketClosePayload(WS_CLOSE_PROTOCOL_ERROR);
    const unsigned status = (static_cast<unsigned>(payload[0]) << 8) | payload[1];
    if (!isValidWebSocketCloseStatus(status))
        return webSocketClosePayload(WS_CLOSE_PROTOCOL_ERROR);
    if (!CStringUtf8::isValidUtf8(reinterpret_cast<const char*>(payload) + 2, count - 2))
        return webSocketClosePayload(WS_CLOSE_INVALID_PAYLOAD);
    return std::string(reinterpret_cast<const char*>(payload), count);
}

} // namespace Zavez
