#pragma once

#include "catalogue/CatalogueTable.h"

namespace Zavez
{
class CFieldDescriptor;
}

namespace Zavez::catalogue
{

// Makes a new descriptor of the row's field for one record class, with the
// type name given.
using RecordDescriptorMaker = CFieldDescriptor* (*)(const SFieldRow& row, const char* typeName);

struct SRecordClass
{
    const char* typeName;     // what a single-record descriptor answers
    const char* listTypeName; // what a vector descriptor answers
    RecordDescriptorMaker makeSelf;
    RecordDescriptorMaker makeList;
};

const SRecordClass& recordClass(ERecord record);

} // namespace Zavez::catalogue
