// Feeds arbitrary bytes to the message registry's restore, as the framing
// layer does with every frame body from the network. The first byte picks the
// protocol version; the rest is the body. A body that restores cleanly must
// also size, write, print and copy itself consistently.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "../server/common/serializer/TestCatalogue.h"
#include "hol/base/Exception.h"
#include "serializer/MessageRegistry.h"

namespace
{

Zavez::CMessageRegistry& registry()
{
    static Zavez::CMessageRegistry& instance = []() -> Zavez::CMessageRegistry&
    {
        Zavez::CMessageRegistry::addCatalogue(&Zavez::test::registerTestCatalogue);
        return Zavez::CMessageRegistry::instance();
    }();
    return instance;
}

constexpr uint32_t kVersions[] = {0, 199, 200, 232, 233, 235, 240, 0xFFFFFFFFu};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint32_t version = kVersions[data[0] % (sizeof kVersions / sizeof kVersions[0])];
    Zavez::CInStream in(data + 1, size - 1, version);
    std::unique_ptr<Zavez::CMessage> message;
    try
    {
        message.reset(registry().readMessage(nullptr, in));
    }
    catch (const hol::base::EException&)
    {
        return 0; // a documented refusal
    }
    if (in.hasError())
        return 0; // truncated: the framing refuses it
    if (in.bytesRead() > static_cast<int64_t>(size - 1))
        std::abort();

    const uint64_t expected = message->size(version);
    std::vector<char> block(static_cast<size_t>(expected));
    Zavez::COutStream out(block.data(), block.size(), version);
    message->write(out);
    if (out.hasError() || out.bytesWritten() != static_cast<int64_t>(expected))
        std::abort();
    (void)message->toString(version);
    (void)message->toShortString(version);
    std::unique_ptr<Zavez::CMessage> copy(message->clone());
    if (copy->size(Zavez::kAllFieldsProtocolVersion) != message->size(Zavez::kAllFieldsProtocolVersion))
        std::abort();
    return 0;
}
