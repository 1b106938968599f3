#include "wire/TableInfoBase.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTableInfoBase::fieldsToString(uint32_t) const
{
    wire::CRecordText text;
    text.num("Table[", tableId)("]");
    return text.take();
}

} // namespace Zavez
