#pragma once

// A small message catalogue for the transport's tests, benchmark and fuzz
// target.

#include "serializer/MessageRegistry.h"

#include <cstdint>
#include <string>

namespace Zavez::test
{

enum ETransportTypeId : int32_t
{
    kResult = 1,          // "srcMsgId", "resultCode" (one byte), "resultCodeExt" (from 233), "text"
    kBlob = 2,            // "data": a text, for large frames
    kShortWriter = 3,     // writes fewer bytes than its size says
    kLongWriter = 4,      // writes more bytes than its size says
    kWideBlob = 5,        // "a", "b", "c": three texts, for frames beyond one text's limit
    kRefusingWriter = 6,  // its write throws after one byte
    kServerVersion = 669, // "protocolVersion"
};

void registerTransportCatalogue(CMessageRegistry& registry);

// A registry filled with the catalogue above, built once.
CMessageRegistry& transportRegistry();

CMessage* makeResult(CMessageRegistry& registry, unsigned srcMsgId, const char* text = "");
CMessage* makeBlob(CMessageRegistry& registry, const std::string& data);
// A wide blob whose texts hold `total` bytes in all.
CMessage* makeWideBlob(CMessageRegistry& registry, size_t total);
CMessage* makeServerVersion(CMessageRegistry& registry, unsigned version);
std::string blobData(const CMessage& message);
unsigned resultSource(const CMessage& message);

// One whole frame: the 4-byte little-endian length and the body.
std::string frameOf(const std::string& body);
std::string encode(const CMessage& message, uint32_t protocolVersion);
// The whole frame of a result answering `srcMsgId`, encoded for protocol 235.
std::string resultFrame(unsigned srcMsgId);

} // namespace Zavez::test
