#include "catalogue/ProtocolCatalogue.h"

#include <memory>

#include "RecordClasses.h"
#include "hol/base/Exception.h"
#include "logic/ClientSeat.h"
#include "serializer/FieldDescriptor.h"
#include "serializer/MessageType.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace catalogue
{

namespace
{

// The most fields one type has is well below this.
constexpr size_t kMaxFieldsPerType = 128;

template <class T> CFieldDescriptor* makeValue(const SFieldRow& row, const T& defaultValue)
{
    return new CValueFieldDescriptor<T>(row.name, row.description, row.versionBound, row.removed,
                                        defaultValue);
}

template <class T> CFieldDescriptor* makeList(const SFieldRow& row)
{
    return new CSimpleVectorFieldDescriptor<T, CListSpecificSerializer<T>>(row.name, row.description,
                                                                           row.versionBound, row.removed);
}

CFieldDescriptor* makeRecord(const SFieldRow& row, bool list)
{
    if (row.record >= kRecordCount)
        throw hol::base::ELogicError("ERROR: catalogue field without record class");
    const SRecordClass& record = recordClass(row.record);
    RecordDescriptorMaker make = list ? record.makeList : record.makeSelf;
    if (!make)
        throw hol::base::ELogicError("ERROR: catalogue field of a record kind not registered");
    return make(row, list ? record.listTypeName : record.typeName);
}

} // namespace

CFieldDescriptor* createFieldDescriptor(const SFieldRow& row)
{
    const char* name = row.name;
    const char* description = row.description;
    switch (row.word)
    {
    case kU32:
        return makeValue<unsigned int>(row, static_cast<unsigned int>(row.defaultValue));
    case kI32:
        return makeValue<int>(row, static_cast<int>(row.defaultValue));
    case kInt8:
        return new CValueAsFieldDescriptor<int, char>(name, description, row.versionBound, row.removed,
                                                      static_cast<int>(row.defaultValue));
    case kBool8:
        return new CValueAsFieldDescriptor<bool, char>(name, description, row.versionBound, row.removed,
                                                       row.defaultValue != 0);
    case kI64:
        return makeValue<long long>(row, static_cast<long long>(row.defaultValue));
    case kF64:
        return makeValue<double>(row, static_cast<double>(row.defaultValue));
    case kStr:
        return makeValue<CStringUtf8>(row, CStringUtf8::emptyString);
    case kPassword:
        return new CPasswordStringDescriptor(name, description, row.versionBound, row.removed);
    case kU32List:
        return makeList<unsigned int>(row);
    case kI32List:
        return makeList<int>(row);
    case kI64List:
        return makeList<long long>(row);
    case kStrList:
        return new CSimpleVectorFieldDescriptor<CStringUtf8, CSerializer<CStringUtf8>>(
            name, description, row.versionBound, row.removed);
    case kClientSeatList:
        return new CSimpleVectorFieldDescriptor<CClientSeat, CSerializerAsNonObject>(
            name, description, row.versionBound, row.removed, "CClientSeatList");
    case kRecord:
        return makeRecord(row, false);
    case kRecordList:
        return makeRecord(row, true);
    }
    throw hol::base::ELogicError("ERROR: catalogue field of unknown kind");
}

CMessageType* createMessageType(const STypeRow& row)
{
    if (row.fieldCount == 0)
        return new CMessageType(row.typeId, row.name);
    if (row.fieldCount > kMaxFieldsPerType || row.firstField + row.fieldCount > kFieldCount)
        throw hol::base::ELogicError("ERROR: catalogue type with a bad field range");

    CFieldDescriptor* fields[kMaxFieldsPerType];
    size_t made = 0;
    try
    {
        for (; made < row.fieldCount; ++made)
            fields[made] = createFieldDescriptor(kFieldRows[row.firstField + made]);
    }
    catch (...)
    {
        for (size_t i = 0; i < made; ++i)
            delete fields[i];
        throw;
    }
    // The type owns the descriptors from here on, also when it fails.
    return new CMessageType(row.typeId, row.name, row.fieldCount, fields);
}

} // namespace catalogue

void registerProtocolCatalogue(CMessageRegistry& registry)
{
    for (const catalogue::STypeRow& row : catalogue::kTypeRows)
        registry.registerType(catalogue::createMessageType(row));
}

CMessageRegistry& messageRegistry()
{
    static const bool added = (CMessageRegistry::addCatalogue(&registerProtocolCatalogue), true);
    static_cast<void>(added);
    return CMessageRegistry::instance();
}

} // namespace Zavez
