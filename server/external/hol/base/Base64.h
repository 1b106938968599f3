#pragma once

#include <cstdint>
#include <string>

namespace hol::base
{

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string base64Encode(const void* bytes, uint32_t length);

// Decodes groups of four characters. Decoding is lenient: it stops at the
// first "=" or at the first character outside the alphabet and ignores the
// rest; a trailing group of two or three characters yields one or two bytes.
// Never throws on malformed text.
std::string base64Decode(const std::string& text);

} // namespace hol::base
