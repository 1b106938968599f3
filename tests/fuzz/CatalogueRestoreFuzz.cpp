// Restores messages of every type of the real protocol catalogue from
// arbitrary bytes, as the framing layer does with each frame body from the
// network. The first byte picks the protocol version, the next two pick the
// type among the catalogue's rows (so every type is one step away), the rest
// is the body after the type id. A message that restores cleanly must size
// itself as it writes itself, print, copy, and read back from its own bytes
// into a message that writes the same bytes again.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "catalogue/CatalogueTable.h"
#include "catalogue/ProtocolCatalogue.h"
#include "hol/base/Exception.h"
#include "serializer/MessageRegistry.h"
#include "serializer/OutStream.h"
#include "serializer/Serializer.h"

namespace
{

constexpr uint32_t kVersions[] = {0, 190, 199, 200, 224, 225, 232, 233, 235, 240, 0xFFFFFFFFu};

std::vector<char> writeOut(const Zavez::CMessage& message, uint32_t version)
{
    const uint64_t expected = message.size(version);
    std::vector<char> block(static_cast<size_t>(expected));
    Zavez::COutStream out(block.data(), block.size(), version);
    message.write(out);
    if (out.hasError() || out.bytesWritten() != static_cast<int64_t>(expected))
        std::abort();
    return block;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Zavez::CMessageRegistry& registry = Zavez::messageRegistry();
    if (size < 3)
        return 0;
    const uint32_t version = kVersions[data[0] % (sizeof kVersions / sizeof kVersions[0])];
    const size_t row = (static_cast<size_t>(data[1]) << 8 | data[2]) % Zavez::catalogue::kTypeCount;
    const int16_t typeId = Zavez::catalogue::kTypeRows[row].typeId;

    // The body as the framing hands it: the 2-byte type id, then the rest.
    Zavez::COutStream frame(version);
    Zavez::CSerializer<short>::write(frame, typeId);
    frame.write(data + 3, size - 3);
    const size_t frameSize = static_cast<size_t>(frame.bytesWritten());

    Zavez::CInStream in(frame.data(), frameSize, version);
    std::unique_ptr<Zavez::CMessage> message;
    try
    {
        message.reset(registry.readMessage(nullptr, in));
    }
    catch (const hol::base::EException&)
    {
        return 0; // a documented refusal
    }
    if (in.hasError())
        return 0; // truncated: the framing refuses it
    if (in.bytesRead() > static_cast<int64_t>(frameSize))
        std::abort();
    if (message->type().typeId() != typeId)
        std::abort();

    const std::vector<char> first = writeOut(*message, version);
    (void)message->toString(version);
    (void)message->toShortString(version);
    std::unique_ptr<Zavez::CMessage> copy(message->clone());
    if (copy->size(Zavez::kAllFieldsProtocolVersion) != message->size(Zavez::kAllFieldsProtocolVersion))
        std::abort();

    // What the client would send back reads as the same message.
    Zavez::CInStream again(first.data(), first.size(), version);
    std::unique_ptr<Zavez::CMessage> reread;
    try
    {
        reread.reset(registry.readMessage(nullptr, again));
    }
    catch (const hol::base::EException&)
    {
        std::abort(); // its own bytes must restore
    }
    if (again.hasError() || again.bytesRead() != static_cast<int64_t>(first.size()))
        std::abort();
    if (writeOut(*reread, version) != first)
        std::abort();
    return 0;
}
