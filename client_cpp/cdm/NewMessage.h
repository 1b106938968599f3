#pragma once

#include "catalogue/ProtocolCatalogue.h"
#include "hol/base/StringUtf8.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"

#include <cstdint>
#include <memory>

namespace Zavez::cdm
{

// A fresh message of the catalogue's type with a new message id, owned by
// the caller until it is handed to a connection.
inline std::unique_ptr<CMessage> newMessage(int32_t typeId)
{
    return std::unique_ptr<CMessage>(messageRegistry().createMessage(nullptr, typeId));
}

// Sets a field by name and marks it set; a name the type lacks or a value
// of another kind throws hol::base::ELogicError.
template <class T> void setField(CMessage& message, const char* name, const T& value)
{
    message.getHolder<CVHolder<T>>(name).setValue(value);
}

inline void setText(CMessage& message, const char* name, const hol::base::CStringUtf8& value)
{
    setField(message, name, value);
}

// Appends a number to a list field of numbers.
template <class T> void appendNumber(CMessage& message, const char* name, const T& value)
{
    message.getHolder<CVecHolder<T, CListSpecificSerializer<T>>>(name).elements().push_back(value);
}

// Appends a record to a list field of records.
template <class Record> void appendRecord(CMessage& message, const char* name, const Record& record)
{
    message.getHolder<CVecHolder<Record, CSerializer<ISerializable>>>(name).elements().push_back(record);
}

} // namespace Zavez::cdm
