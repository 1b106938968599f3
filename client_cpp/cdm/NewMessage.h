#pragma once

#include "catalogue/ProtocolCatalogue.h"
#include "hol/base/StringUtf8.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/SelfHolder.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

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

// A fresh message with the unsigned id fields set, in the order given.
using IdFields = std::initializer_list<std::pair<const char*, uint32_t>>;

inline std::unique_ptr<CMessage> withIds(int32_t typeId, IdFields ids)
{
    std::unique_ptr<CMessage> message = newMessage(typeId);
    for (const auto& id : ids)
        setField(*message, id.first, static_cast<unsigned int>(id.second));
    return message;
}

// Appends a number to a list field of numbers.
template <class T> void appendNumber(CMessage& message, const char* name, const T& value)
{
    message.getHolder<CVecHolder<T, CListSpecificSerializer<T>>>(name).elements().push_back(value);
}

template <class R> using RecordList = CVecHolder<R, CSerializer<ISerializable>>;

// Appends a record to a list field of records.
template <class Record> void appendRecord(CMessage& message, const char* name, const Record& record)
{
    message.getHolder<RecordList<Record>>(name).elements().push_back(record);
}

// Reads a field by name; the holder type follows the field's kind in the
// catalogue, and a name or kind that does not match throws
// hol::base::ELogicError.
template <class T> T field(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<T>>(name).value();
}

inline hol::base::CStringUtf8 textField(const CMessage& message, const char* name)
{
    return field<hol::base::CStringUtf8>(message, name);
}

template <class R> const std::vector<R>& recordList(const CMessage& message, const char* name)
{
    return message.getHolder<RecordList<R>>(name).elements();
}

template <class R> void setRecordList(CMessage& message, const char* name, const std::vector<R>& records)
{
    message.getHolder<RecordList<R>>(name).elements() = records;
}

// A field holding one embedded record.
template <class R> const R& recordField(const CMessage& message, const char* name)
{
    return message.getHolder<CSelfHolder<R>>(name).value();
}

template <class R> void setRecordField(CMessage& message, const char* name, const R& record)
{
    CSelfHolder<R>& holder = message.getHolder<CSelfHolder<R>>(name);
    holder.value() = record;
    holder.setIsSet(true);
}

} // namespace Zavez::cdm
