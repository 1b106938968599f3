#pragma once

// The pieces of the WebSocket protocol (RFC 6455) that the framing uses,
// free of any socket: handshake texts and keys, frame headers, masking and
// the rules for answering a close.

#include "hol/base/StringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zavez
{

// The GUID that RFC 6455 appends to the client key before hashing.
extern const char WEBSOCKET_GUID[];

enum EWSOpcode : uint8_t
{
    wsContinuation = 0,
    wsText = 1,
    wsBinary = 2,
    wsClose = 8,
    wsPing = 9,
    wsPong = 10,
};

// Largest frame (header and payload) that a receiver holds: one big buffer.
constexpr uint64_t WS_MAX_FRAME = 0x400000;
// Control frames carry at most this many payload bytes.
constexpr uint64_t WS_MAX_CONTROL_PAYLOAD = 125;

constexpr uint16_t WS_CLOSE_NORMAL = 1000;
constexpr uint16_t WS_CLOSE_PROTOCOL_ERROR = 1002;
// Data that is not what the message type says (text that is not UTF-8).
constexpr uint16_t WS_CLOSE_INVALID_PAYLOAD = 1007;
constexpr uint16_t WS_CLOSE_MESSAGE_TOO_BIG = 1009;

// Fills the bytes from the system's cryptographic generator: the peer must not
// be able to predict handshake keys or masks.
void secureRandomBytes(void* bytes, size_t count);

// 16 random bytes, Base64-coded: 24 characters ending in "==".
hol::base::CStringUtf8 makeWebSocketKey();
// Base64 of the SHA-1 of the key text followed by the GUID: 28 characters.
hol::base::CStringUtf8 webSocketAcceptKey(const hol::base::CStringUtf8& key);

hol::base::CStringUtf8 webSocketClientRequest(const hol::base::CStringUtf8& key,
                                              const hol::base::CStringUtf8& host, int port);
hol::base::CStringUtf8 webSocketServerAnswer(const hol::base::CStringUtf8& acceptKey);

// Length of the header block (up to and including the first CR LF CR LF), or
// 0 while it is incomplete.
uint64_t webSocketHeaderBlockLength(const uint8_t* bytes, uint64_t count);
// The value of the first header line "name: value" whose name matches
// (ASCII letters compared without case); empty when there is none.
hol::base::CStringUtf8 webSocketHeaderValue(const hol::base::CStringUtf8& block, const char* name);

struct CWSFrameHeader
{
    bool fin = false;
    uint8_t reserved = 0;
    uint8_t opcode = 0;
    bool masked = false;
    uint8_t maskKey[4] = {0, 0, 0, 0};
    uint64_t payloadLength = 0;
    uint32_t headerLength = 0;
};

// Parses a frame header from the first `count` bytes; false while more bytes
// are needed (nothing is consumed).
bool parseWebSocketFrameHeader(const uint8_t* bytes, uint64_t count, CWSFrameHeader& header);

// Bytes of a frame header for this payload length (2 to 14).
uint32_t webSocketFrameHeaderLength(uint64_t payloadLength, bool masked);
// Writes a header with FIN set; maskKey null writes an unmasked header.
// Returns its length.
uint32_t writeWebSocketFrameHeader(uint8_t* out, uint8_t opcode, const uint8_t* maskKey,
                                   uint64_t payloadLength);

// XORs bytes with the key, key byte (offset + i) mod 4 for byte i, a word
// or a vector at a time.
void maskWebSocketPayload(uint8_t* bytes, uint64_t count, const uint8_t key[4], uint64_t offset = 0);
// Copies and masks in one pass (out may be in itself, not a part of it).
void maskWebSocketCopy(uint8_t* out, const uint8_t* in, uint64_t count, const uint8_t key[4],
                       uint64_t offset = 0);

// A status that a close frame may carry: the ones defined for the protocol
// (1000 to 1003, 1007 to 1014) and those of libraries and applications (3000
// to 4999). 1004, 1005, 1006 and 1015 never travel, and the rest of 1000 to
// 2999 is reserved.
bool isValidWebSocketCloseStatus(unsigned status);
// The payload with which a received close is answered: status 1000 for an
// empty payload, 1002 for a malformed one (one byte, longer than a control
// frame may be, or a status that may not travel), 1007 for a reason that is
// not UTF-8, else the received status and reason.
std::string webSocketCloseAnswer(const uint8_t* payload, uint64_t count);
std::string webSocketClosePayload(uint16_t status);

} // namespace Zavez
