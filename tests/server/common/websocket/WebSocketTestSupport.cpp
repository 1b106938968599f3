#include "WebSocketTestSupport.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Zavez::test
{

std::string wsFrame(uint8_t opcode, const std::string& payload, bool fin, uint32_t maskKey)
{
    std::string out;
    out += static_cast<char>((fin ? 0x80 : 0) | opcode);
    const char maskBit = maskKey ? static_cast<char>(0x80) : 0;
    const uint64_t n = payload.size();
    if (n <= 125)
        out += static_cast<char>(maskBit | static_cast<char>(n));
    else if (n <= 0xFFFF)
    {
        out += static_cast<char>(maskBit | 126);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(n & 0xFF);
    }
    else
    {
        out += static_cast<char>(maskBit | 127);
        for (int i = 7; i >= 0; --i)
            out += static_cast<char>((n >> (8 * i)) & 0xFF);
    }
    std::string body = payload;
    if (maskKey)
    {
        const char key[4] = {static_cast<char>(maskKey >> 24), static_cast<char>(maskKey >> 16),
                             static_cast<char>(maskKey >> 8), static_cast<char>(maskKey)};
        out.append(key, 4);
        for (size_t i = 0; i < body.size(); ++i)
            body[i] = static_cast<char>(body[i] ^ key[i % 4]);
    }
    return out + body;
}

std::vector<CPeerFrame> wsFrames(const std::string& bytes)
{
    std::vector<CPeerFrame> frames;
    size_t pos = 0;
    auto at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    while (pos + 2 <= bytes.size())
    {
        CPeerFrame frame;
        frame.fin = (at(pos) & 0x80) != 0;
        frame.opcode = at(pos) & 0x0F;
        frame.masked = (at(pos + 1) & 0x80) != 0;
        uint64_t n = at(pos + 1) & 0x7F;
        size_t header = 2;
        if (n == 126)
        {
            if (pos + 4 > bytes.size())
                break;
            n = (uint64_t(at(pos + 2)) << 8) | at(pos + 3);
            header = 4;
        }
        else if (n == 127)
        {
            if (pos + 10 > bytes.size())
                break;
            n = 0;
            for (int i = 0; i < 8; ++i)
                n = (n << 8) | at(pos + 2 + static_cast<size_t>(i));
            header = 10;
        }
        uint8_t key[4] = {0, 0, 0, 0};
        if (frame.masked)
        {
            if (pos + header + 4 > bytes.size())
                break;
            for (int i = 0; i < 4; ++i)
                key[i] = at(pos + header + static_cast<size_t>(i));
            header += 4;
        }
        if (pos + header + n > bytes.size())
            break;
        frame.payload = bytes.substr(pos + header, n);
        for (size_t i = 0; i < frame.payload.size(); ++i)
            frame.payload[i] = static_cast<char>(frame.payload[i] ^ key[i % 4]);
        frames.push_back(frame);
        pos += header + n;
    }
    return frames;
}

std::string wsServerAnswer(const std::string& key)
{
    const std::string input = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest);
    unsigned char encoded[64];
    const int length = EVP_EncodeBlock(encoded, digest, SHA_DIGEST_LENGTH);
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Accept: " +
           std::string(reinterpret_cast<char*>(encoded), static_cast<size_t>(length)) + "\r\n\r\n";
}

std::string wsRequestKey(const std::string& request)
{
    const std::string name = "Sec-Websocket-Key: ";
    const size_t at = request.find(name);
    if (at == std::string::npos)
        return {};
    const size_t end = request.find("\r\n", at);
    return request.substr(at + name.size(), end - at - name.size());
}

std::string wsClosePayload(unsigned status, const std::string& reason)
{
    return std::string{static_cast<char>(status >> 8), static_cast<char>(status & 0xFF)} + reason;
}

} // namespace Zavez::test
