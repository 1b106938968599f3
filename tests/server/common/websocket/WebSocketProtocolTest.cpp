#include "websocket/WebSocketProtocol.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez;

namespace
{
std::string str(const CStringUtf8& text)
{
    return std::string(text.begin(), text.end());
}

uint16_t statusOf(const std::string& payload)
{
    return static_cast<uint16_t>((static_cast<uint8_t>(payload[0]) << 8) | static_cast<uint8_t>(payload[1]));
}
} // namespace

TEST(WebSocketHandshake, AcceptKeyOfTheRfcExample)
{
    EXPECT_EQ(str(webSocketAcceptKey("dGhlIHNhbXBsZSBub25jZQ==")), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(WebSocketHandshake, ClientKeysAreSixteenRandomBytesInBase64)
{
    std::set<std::string> keys;
    for (int i = 0; i < 50; ++i)
    {
        const std::string key = str(makeWebSocketKey());
        ASSERT_EQ(key.size(), 24u);
        EXPECT_EQ(key.substr(22), "==");
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 50u);
}

TEST(WebSocketHandshake, RequestAndAnswerTexts)
{
    EXPECT_EQ(str(webSocketClientRequest("abcdefghijklmnopqrstuv==", "127.0.0.1", 8443)),
              "GET / HTTP/1.1\r\n"
              "Upgrade: Websocket\r\n"
              "Connection: Upgrade\r\n"
              "Sec-Websocket-Version: 13\r\n"
              "Sec-Websocket-Key: abcdefghijklmnopqrstuv==\r\n"
              "Accept: */*\r\n"
              "Host: 127.0.0.1:8443\r\n"
              "User-Agent: unknown/1.0\r\n"
              "\r\n");
    EXPECT_EQ(str(webSocketServerAnswer("s3pPLMBiTxaQ9kYGzzhZRbK+xOo=")),
              "HTTP/1.1 101 Switching Protocols\r\n"
              "Upgrade: Websocket\r\n"
              "Connection: upgrade\r\n"
              "Transfer-Encoding: chunked\r\n"
              "Sec-Websocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"
              "Content-Type: application/octet-stream\r\n"
              "Server: Unknown/1.0\r\n"
              "\r\n");
}

TEST(WebSocketHandshake, HeaderValueLookup)
{
    struct Case
    {
        const char* block;
        const char* value;
    } cases[] = {
        {"HTTP/1.1 101 X\r\nSec-WebSocket-Accept: abc\r\n\r\n", "abc"},
        {"HTTP/1.1 101 X\r\nsec-websocket-accept: abc\r\n\r\n", "abc"},
        {"HTTP/1.1 101 X\r\nSec-WebSocket-Accept:abc\r\n\r\n", ""},
        {"HTTP/1.1 101 X\r\nSec-WebSocket-Accept: a: b\r\nSec-WebSocket-Accept: second\r\n\r\n", "second"},
        {"HTTP/1.1 101 X\r\nOther: abc\r\n\r\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(webSocketHeaderValue(c.block, "Sec-Websocket-Accept")), c.value) << c.block;
    const std::string block = "HTTP/1.1 101\r\nA: b\r\n\r\nrest";
    EXPECT_EQ(webSocketHeaderBlockLength(reinterpret_cast<const uint8_t*>(block.data()), block.size()),
              block.size() - 4);
    EXPECT_EQ(webSocketHeaderBlockLength(reinterpret_cast<const uint8_t*>(block.data()), 20), 0u);
}

TEST(WebSocketFrameHeader, LengthFormsByPayloadSize)
{
    struct Case
    {
        uint64_t length;
        uint8_t code;
        uint32_t headerLength;
    } cases[] = {
        {0, 0, 2},       {125, 125, 2},    {126, 126, 4},    {200, 126, 4},
        {65535, 126, 4}, {65536, 127, 10}, {70000, 127, 10},
    };
    for (const Case& c : cases)
    {
        for (bool masked : {false, true})
        {
            uint8_t out[14];
            const uint8_t key[4] = {1, 2, 3, 4};
            const uint32_t written =
                writeWebSocketFrameHeader(out, wsBinary, masked ? key : nullptr, c.length);
            ASSERT_EQ(written, c.headerLength + (masked ? 4 : 0)) << c.length;
            EXPECT_EQ(written, webSocketFrameHeaderLength(c.length, masked));
            EXPECT_EQ(out[0], 0x82);
            EXPECT_EQ(out[1], (masked ? 0x80 : 0) | c.code);
            CWSFrameHeader header;
            for (uint32_t cut = 0; cut < written; ++cut)
                EXPECT_FALSE(parseWebSocketFrameHeader(out, cut, header)) << c.length << " " << cut;
            ASSERT_TRUE(parseWebSocketFrameHeader(out, written, header));
            EXPECT_TRUE(header.fin);
            EXPECT_EQ(header.opcode, wsBinary);
            EXPECT_EQ(header.masked, masked);
            EXPECT_EQ(header.payloadLength, c.length);
            EXPECT_EQ(header.headerLength, written);
            if (masked)
            {
                EXPECT_EQ(std::string(reinterpret_cast<char*>(header.maskKey), 4),
                          std::string("\1\2\3\4", 4));
            }
        }
    }
    uint8_t out[14];
    writeWebSocketFrameHeader(out, wsBinary, nullptr, 70000);
    EXPECT_EQ(std::vector<uint8_t>(out + 2, out + 10), (std::vector<uint8_t>{0, 0, 0, 0, 0, 1, 0x11, 0x70}));
    writeWebSocketFrameHeader(out, wsBinary, nullptr, 200);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 200);
}

TEST(WebSocketFrameHeader, HugeDeclaredLengthIsReadAsIs)
{
    const uint8_t bytes[] = {0x82, 0x7F, 0x80, 0, 0, 0, 0, 0, 0, 0};
    CWSFrameHeader header;
    ASSERT_TRUE(parseWebSocketFrameHeader(bytes, sizeof(bytes), header));
    EXPECT_EQ(header.payloadLength, uint64_t(1) << 63);
    EXPECT_GT(header.payloadLength, WS_MAX_FRAME - header.headerLength);
}

TEST(WebSocketMasking, WordAtATimeMatchesByteByByte)
{
    const uint8_t key[4] = {0xA1, 0x5B, 0x00, 0xFF};
    // Lengths around the word and the 64-byte step, and several steps.
    for (uint64_t length : {0, 1, 3, 7, 8, 9, 15, 16, 17, 63, 64, 65, 71, 72, 127, 128, 129, 200, 1000})
    {
        for (uint64_t offset : {0, 1, 2, 3, 5})
        {
            std::vector<uint8_t> data(length + 3);
            for (size_t i = 0; i < data.size(); ++i)
                data[i] = static_cast<uint8_t>(i * 7 + 3);
            std::vector<uint8_t> expected = data;
            // An unaligned start as well as the aligned one.
            for (uint64_t i = 0; i < length; ++i)
                expected[1 + i] ^= key[(offset + i) % 4];
            std::vector<uint8_t> masked = data;
            maskWebSocketPayload(masked.data() + 1, length, key, offset);
            EXPECT_EQ(masked, expected) << length << " " << offset;
            std::vector<uint8_t> copy(data.size(), 0);
            maskWebSocketCopy(copy.data() + 1, data.data() + 1, length, key, offset);
            EXPECT_TRUE(std::equal(copy.begin() + 1, copy.begin() + 1 + static_cast<long>(length),
                                   expected.begin() + 1))
                << length << " " << offset;
            EXPECT_EQ(copy[0], 0);
            EXPECT_EQ(copy[length + 1], 0);
        }
    }
}

TEST(WebSocketClose, AnswerByReceivedPayload)
{
    auto close = [](unsigned status, const std::string& reason) {
        return std::string{static_cast<char>(status >> 8), static_cast<char>(status & 0xFF)} + reason;
    };
    struct Case
    {
        std::string received;
        std::string answer;
    } cases[] = {
        {"", close(1000, "")},
        {std::string(1, '\3'), close(1002, "")},
        {close(1000, ""), close(1000, "")},
        {close(4000, "bye"), close(4000, "bye")},
        {close(4999, ""), close(4999, "")},
        {close(999, ""), close(1002, "")},
        {close(5000, ""), close(1002, "")},
        {close(1005, ""), close(1002, "")},
        {close(1006, ""), close(1002, "")},
        {close(1015, ""), close(1002, "")},
        {close(0, ""), close(1002, "")},
        {close(1004, ""), close(1002, "")},
        {close(1016, ""), close(1002, "")},
        {close(1100, ""), close(1002, "")},
        {close(2000, ""), close(1002, "")},
        {close(2999, ""), close(1002, "")},
        {close(65535, ""), close(1002, "")},
        {close(1003, ""), close(1003, "")},
        {close(1007, ""), close(1007, "")},
        {close(1011, ""), close(1011, "")},
        {close(1014, ""), close(1014, "")},
        {close(3000, ""), close(3000, "")},
        {close(3999, ""), close(3999, "")},
        // The reason must be UTF-8, a code point of it being no exception.
        {close(1000, "\xCE\xBA\xE1\xBD\xB9\xCF\x83\xCE\xBC\xCE\xB5"),
         close(1000, "\xCE\xBA\xE1\xBD\xB9\xCF\x83\xCE\xBC\xCE\xB5")},
        {close(1000, "ok\xFF"), close(1007, "")},
        {close(1000, "\xC0\xAE"), close(1007, "")},
        {close(1000, "\xED\xA0\x80"), close(1007, "")},
        {close(1000, "cut \xE2\x82"), close(1007, "")},
        {close(1001, std::string(123, 'r')), close(1001, std::string(123, 'r'))},
        // Longer than a control frame may carry: echoing it would break the
        // protocol in turn.
        {close(1001, std::string(124, 'r')), close(1002, "")},
        {close(1001, std::string(129, 'r')), close(1002, "")},
    };
    for (const Case& c : cases)
    {
        const std::string answer =
            webSocketCloseAnswer(reinterpret_cast<const uint8_t*>(c.received.data()), c.received.size());
        EXPECT_EQ(answer, c.answer) << (c.received.size() >= 2 ? statusOf(c.received) : 0) << " size "
                                    << c.received.size();
    }
}
