#pragma once

// The protocol's message catalogue as data: one row per message type in
// registration order and one row per field in wire order. The registry is
// built from these rows (ProtocolCatalogue.h); tests and tools read them too.
// The rows and their counts are generated from catalogue.txt (beside the
// catalogue's sources); the type ids have names in catalogue/MessageTypeIds.h.

#include <cstddef>
#include <cstdint>

#include "catalogue/CatalogueCounts.h"

namespace Zavez::catalogue
{

// The field kinds (descriptor classes) of the catalogue.
enum EWord : uint8_t
{
    kU32,      // unsigned int, 4 bytes
    kI32,      // int, 4 bytes
    kInt8,     // int sent as one byte (read back sign-extended)
    kBool8,    // bool sent as one byte
    kI64,      // long long in the compact signed form ("Funds")
    kF64,      // double, 8 bytes
    kStr,      // length-prefixed UTF-8 text
    kPassword, // a text that message texts mask
    kU32List,  // vectors: 16-bit count, then the elements
    kI32List,
    kI64List,
    kStrList,
    kClientSeatList, // vector of CClientSeat through their own write and read
    kRecord,         // one embedded record, no prefix
    kRecordList,     // vector of records
};

// The record classes that fields carry, in the order of the record table.
// clang-format off
enum ERecord : uint8_t
{
#include "catalogue/RecordList.inc"
    kRecordCount,
    kNoRecord = 0xFF,
};
// clang-format on

struct SFieldRow
{
    const char* name;
    const char* description; // nullptr for none
    int64_t defaultValue;    // scalars only; 0 is 0, false or the empty text
    uint16_t versionBound;   // 0 for none
    bool removed;            // travels only below versionBound
    EWord word;
    ERecord record; // for kRecord and kRecordList
};

struct STypeRow
{
    int16_t typeId;
    const char* name;
    uint16_t firstField; // index into kFieldRows
    uint16_t fieldCount;
};

extern const STypeRow kTypeRows[kTypeCount];
extern const SFieldRow kFieldRows[kFieldCount];

// Type names that the record descriptors answer, by record class.
const char* recordTypeName(ERecord record);
const char* recordListTypeName(ERecord record);

} // namespace Zavez::catalogue
