#pragma once

// Helpers shared by the WebSocket framing's tests, fuzz target and benchmark:
// building and taking apart frames as a peer sees them.

#include <cstdint>
#include <string>
#include <vector>

namespace Zavez::test
{

struct CPeerFrame
{
    bool fin = false;
    uint8_t opcode = 0;
    bool masked = false;
    std::string payload; // unmasked
};

// One frame as a peer writes it; a mask key of 0 leaves it unmasked.
std::string wsFrame(uint8_t opcode, const std::string& payload, bool fin = true, uint32_t maskKey = 0);
// The payload of a close frame: the status in two bytes, then the reason.
std::string wsClosePayload(unsigned status, const std::string& reason = "");
// Splits bytes into whole frames (unmasking them); stops at an incomplete one.
std::vector<CPeerFrame> wsFrames(const std::string& bytes);
// The server's answer to a request whose key is given, as the RFC computes it.
std::string wsServerAnswer(const std::string& key);
// The value of the client's "Sec-Websocket-Key" line in a request.
std::string wsRequestKey(const std::string& request);

} // namespace Zavez::test
