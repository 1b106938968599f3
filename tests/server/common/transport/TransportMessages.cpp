#include "TransportMessages.h"

#include "hol/base/Exception.h"
#include "serializer/FieldDescriptor.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/MessageType.h"
#include "serializer/OutStream.h"

#include <memory>
#include <vector>

namespace Zavez::test
{

using hol::base::CStringUtf8;

namespace
{
// Records whose size() disagrees with what write() produces.
template <int Written, int Claimed> class CMisfitRecord : public ISerializable
{
public:
    void write(COutStream& stream) const override
    {
        for (int i = 0; i < Written; ++i)
            stream.writeByte(i);
    }
    void read(CInStream&) override {}
    uint64_t size(uint32_t) const override { return Claimed; }
    CStringUtf8 toString(uint32_t) const override { return CStringUtf8("misfit"); }
};

// A record that refuses to be written after a few bytes.
class CRefusingRecord : public ISerializable
{
public:
    void write(COutStream& stream) const override
    {
        stream.writeByte(1);
        throw hol::base::ELogicError("vector size too long");
    }
    void read(CInStream&) override {}
    uint64_t size(uint32_t) const override { return 5; }
    CStringUtf8 toString(uint32_t) const override { return CStringUtf8("refusing"); }
};
} // namespace

void registerTransportCatalogue(CMessageRegistry& registry)
{
    CFieldDescriptor* result[] = {
        new CValueFieldDescriptor<unsigned int>("srcMsgId", "", 0, false, 0),
        new CValueAsFieldDescriptor<int, char>("resultCode", "", 0, false, 0),
        new CValueFieldDescriptor<int>("resultCodeExt", "", 233, false, -1),
        new CValueFieldDescriptor<CStringUtf8>("text", "", 0, false, CStringUtf8()),
    };
    registry.registerType(new CMessageType(kResult, "Result", 4, result));
    CFieldDescriptor* blob[] = {new CValueFieldDescriptor<CStringUtf8>("data", "", 0, false, CStringUtf8())};
    registry.registerType(new CMessageType(kBlob, "Blob", 1, blob));
    CFieldDescriptor* wide[] = {
        new CValueFieldDescriptor<CStringUtf8>("a", "", 0, false, CStringUtf8()),
        new CValueFieldDescriptor<CStringUtf8>("b", "", 0, false, CStringUtf8()),
        new CValueFieldDescriptor<CStringUtf8>("c", "", 0, false, CStringUtf8()),
    };
    registry.registerType(new CMessageType(kWideBlob, "WideBlob", 3, wide));
    CFieldDescriptor* shortWriter[] = {new CSelfFieldDescriptor<CMisfitRecord<3, 5>>("record", "", 0, false)};
    registry.registerType(new CMessageType(kShortWriter, "ShortWriter", 1, shortWriter));
    CFieldDescriptor* longWriter[] = {new CSelfFieldDescriptor<CMisfitRecord<9, 5>>("record", "", 0, false)};
    registry.registerType(new CMessageType(kLongWriter, "LongWriter", 1, longWriter));
    CFieldDescriptor* refusing[] = {new CSelfFieldDescriptor<CRefusingRecord>("record", "", 0, false)};
    registry.registerType(new CMessageType(kRefusingWriter, "RefusingWriter", 1, refusing));
    CFieldDescriptor* version[] = {
        new CValueFieldDescriptor<unsigned int>("protocolVersion", "", 0, false, 0)};
    registry.registerType(new CMessageType(kServerVersion, "ServerVersion", 1, version));
}

CMessageRegistry& transportRegistry()
{
    static CMessageRegistry registry(&registerTransportCatalogue);
    return registry;
}

CMessage* makeResult(CMessageRegistry& registry, unsigned srcMsgId, const char* text)
{
    CMessage* message = registry.createMessage(nullptr, kResult);
    message->getHolder<CVHolder<unsigned int>>("srcMsgId").setValue(srcMsgId);
    message->getHolder<CVHolder<CStringUtf8>>("text").setValue(CStringUtf8(text));
    return message;
}

CMessage* makeBlob(CMessageRegistry& registry, const std::string& data)
{
    CMessage* message = registry.createMessage(nullptr, kBlob);
    message->getHolder<CVHolder<CStringUtf8>>("data").setValue(CStringUtf8(data.data(), data.size()));
    return message;
}

CMessage* makeWideBlob(CMessageRegistry& registry, size_t total)
{
    CMessage* message = registry.createMessage(nullptr, kWideBlob);
    const size_t third = total / 3;
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i)
    {
        const size_t length = i < 2 ? third : total - 2 * third;
        message->getHolder<CVHolder<CStringUtf8>>(names[i]).setValue(
            CStringUtf8(std::string(length, 'w').c_str()));
    }
    return message;
}

CMessage* makeServerVersion(CMessageRegistry& registry, unsigned version)
{
    CMessage* message = registry.createMessage(nullptr, kServerVersion);
    message->getHolder<CVHolder<unsigned int>>("protocolVersion").setValue(version);
    return message;
}

std::string blobData(const CMessage& message)
{
    const CStringUtf8& data = message.getHolder<CVHolder<CStringUtf8>>("data").value();
    return std::string(data.c_str(), data.byteSize());
}

unsigned resultSource(const CMessage& message)
{
    return message.getHolder<CVHolder<unsigned int>>("srcMsgId").value();
}

std::string frameOf(const std::string& body)
{
    const uint32_t length = static_cast<uint32_t>(body.size());
    std::string frame;
    for (int i = 0; i < 4; ++i)
        frame += static_cast<char>((length >> (8 * i)) & 0xFF);
    return frame + body;
}

std::string encode(const CMessage& message, uint32_t protocolVersion)
{
    std::vector<char> body(message.size(protocolVersion));
    COutStream stream(body.data(), body.size(), protocolVersion);
    message.write(stream);
    return std::string(body.data(), body.size());
}

std::string resultFrame(unsigned srcMsgId)
{
    std::unique_ptr<CMessage> message(makeResult(transportRegistry(), srcMsgId));
    return frameOf(encode(*message, 235));
}

} // namespace Zavez::test
