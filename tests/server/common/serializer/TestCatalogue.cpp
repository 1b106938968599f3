#include "TestCatalogue.h"

#include <cstdio>
#include <stdexcept>

#include "serializer/FieldDescriptor.h"
#include "serializer/MessageType.h"
#include "serializer/Serializer.h"

namespace Zavez::test
{

using hol::base::CStringUtf8;

void CTestRecord::write(COutStream& stream) const
{
    CSerializer<int>::write(stream, id);
    CSerializer<CStringUtf8>::write(stream, name);
    CSerializer<long long>::write(stream, amount);
    CAsSerializer<bool, char>::write(stream, flag);
    CVarUIntMSBSerializer<unsigned int>::write(stream, count);
    CSerializer<int>::writeIfVersion(stream, level, kLevelVersion);
}

void CTestRecord::read(CInStream& stream)
{
    CSerializer<int>::read(stream, id);
    CSerializer<CStringUtf8>::read(stream, name);
    CSerializer<long long>::read(stream, amount);
    CAsSerializer<bool, char>::read(stream, flag);
    CVarUIntMSBSerializer<unsigned int>::read(stream, count);
    CSerializer<int>::readIfVersion(stream, level, -1, kLevelVersion);
}

uint64_t CTestRecord::size(uint32_t protocolVersion) const
{
    return CSerializer<int>::size(id) + CSerializer<CStringUtf8>::size(name) +
           CSerializer<long long>::size(amount) + CAsSerializer<bool, char>::size(flag) +
           CVarUIntMSBSerializer<unsigned int>::size(count) +
           (protocolVersion >= kLevelVersion ? CSerializer<int>::size(level) : 0);
}

CStringUtf8 CTestRecord::toString(uint32_t) const
{
    CStringUtf8 text("TestRecord{");
    text += CStringUtf8::fromInt32(id);
    text.append(",");
    text += name;
    text.append("}");
    return text;
}

void registerTestCatalogue(CMessageRegistry& registry)
{
    registry.registerType(new CMessageType(kEmptyType, "Empty"));

    CFieldDescriptor* result[] = {
        new CValueFieldDescriptor<unsigned int>("srcMsgId", "the request answered", 0, false, 0),
        new CValueAsFieldDescriptor<int, char>("resultCode", "0 for success", 0, false, 0),
        new CValueFieldDescriptor<int>("resultCodeExt", "extended code", 233, false, -1),
        new CValueFieldDescriptor<CStringUtf8>("text", "explanation", 0, false, CStringUtf8()),
    };
    registry.registerType(new CMessageType(kResultType, "Result", 4, result));

    CFieldDescriptor* all[] = {
        new CValueFieldDescriptor<unsigned int>("u", "", 0, false, 0),
        new CValueFieldDescriptor<int>("i", "", 0, false, 0),
        new CValueFieldDescriptor<long long>("funds", "", 0, false, 0),
        new CValueFieldDescriptor<double>("d", "", 0, false, 0.0),
        new CValueFieldDescriptor<CStringUtf8>("s", "", 0, false, CStringUtf8("dflt")),
        new CValueAsFieldDescriptor<int, char>("small", "", 0, false, 0),
        new CValueAsFieldDescriptor<bool, char>("flag", "", 0, false, false),
        new CPasswordStringDescriptor("password", "", 0, false),
        new CVectorFieldDescriptor<CTestRecord>("records", "", 0, false, "CTestRecordList"),
        new CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>("ints", "", 0, false),
        new CSimpleVectorFieldDescriptor<unsigned int, CListSpecificSerializer<unsigned int>>("uints", "", 0,
                                                                                              false),
        new CSimpleVectorFieldDescriptor<long long, CListSpecificSerializer<long long>>("fundsList", "", 0,
                                                                                        false),
        new CSimpleVectorFieldDescriptor<CStringUtf8, CSerializer<CStringUtf8>>("strings", "", 0, false),
        new CSimpleVectorFieldDescriptor<CTestRecord, CSerializerAsNonObject>("seats", "", 0, false,
                                                                              "CTestSeatList"),
        new CSelfFieldDescriptor<CTestRecord>("self", "", 0, false, "CTestRecord"),
        new CValueFieldDescriptor<int>("gone", "", 200, true, 7),
        new CValueFieldDescriptor<int>("newer", "", 240, false, 9),
    };
    registry.registerType(new CMessageType(kAllKindsType, "AllKinds", sizeof all / sizeof all[0], all));

    CFieldDescriptor* scalars[] = {
        new CValueFieldDescriptor<unsigned int>("u", "", 0, false, 1),
        new CValueFieldDescriptor<int>("i", "", 233, false, -1),
        new CValueFieldDescriptor<long long>("funds", "", 0, false, 0),
        new CValueFieldDescriptor<double>("d", "", 200, true, 0.5),
        new CValueFieldDescriptor<CStringUtf8>("s", "", 0, false, CStringUtf8()),
        new CValueAsFieldDescriptor<int, char>("small", "", 0, false, 0),
        new CValueAsFieldDescriptor<bool, char>("flag", "", 240, false, true),
        new CPasswordStringDescriptor("password", "", 0, false),
        new CValueFieldDescriptor<long long>("funds2", "", 233, false, -5),
    };
    registry.registerType(
        new CMessageType(kScalarsType, "Scalars", sizeof scalars / sizeof scalars[0], scalars));
}

std::vector<unsigned char> fromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    int high = -1;
    for (char c : hex)
    {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c == ' ')
            continue;
        else
            throw std::invalid_argument("bad hex");
        if (high < 0)
            high = v;
        else
        {
            bytes.push_back(static_cast<unsigned char>(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0)
        throw std::invalid_argument("odd hex");
    return bytes;
}

std::string toHex(const void* data, size_t count)
{
    std::string text;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < count; ++i)
    {
        char piece[4];
        std::snprintf(piece, sizeof piece, "%02X", bytes[i]);
        if (i)
            text += ' ';
        text += piece;
    }
    return text;
}

std::string toHex(const std::vector<unsigned char>& bytes)
{
    return toHex(bytes.data(), bytes.size());
}

} // namespace Zavez::test
