#pragma once

// New catalogue messages and typed access to the fields of any message by
// name, in the holder types the catalogue gives each kind of field. A name
// the type lacks, or a field of another kind, throws hol::base::ELogicError.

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

// Numbers, flags and texts; one-byte fields are held as int or bool. Setting
// marks the field set.
template <class T> void setField(CMessage& message, const char* name, const T& value)
{
    message.getHolder<CVHolder<T>>(name).setValue(value);
}

inline void setText(CMessage& message, const char* name, const hol::base::CStringUtf8& value)
{
    setField(message, name, value);
}

template <class T> T field(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<T>>(name).value();
}

inline hol::base::CStringUtf8 textField(const CMessage& message, const char* name)
{
    return field<hol::base::CStringUtf8>(message, name);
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

// A list of numbers: read, filled in place, or appended to.
template <class T> using NumberList = CVecHolder<T, CListSpecificSerializer<T>>;

template <class T> const std::vector<T>& numberList(const CMessage& message, const char* name)
{
    return message.getHolder<NumberList<T>>(name).elements();
}

template <class T> std::vector<T>& numberList(CMessage& message, const char* name)
{
    return message.getHolder<NumberList<T>>(name).elements();
}

template <class T> void appendNumber(CMessage& message, const char* name, const T& value)
{
    numberList<T>(message, name).push_back(value);
}

// A list of records; most lists write each record as an object, a few with
// another serializer (S).
template <class R, class S = CSerializer<ISerializable>> using RecordList = CVecHolder<R, S>;

template <class R, class S = CSerializer<ISerializable>>
const std::vector<R>& recordList(const CMessage& message, const char* name)
{
    return message.getHolder<RecordList<R, S>>(name).elements();
}

template <class R, class S = CSerializer<ISerializable>>
std::vector<R>& recordList(CMessage& message, const char* name)
{
    return message.getHolder<RecordList<R, S>>(name).elements();
}

template <class R> void setRecordList(CMessage& message, const char* name, const std::vector<R>& records)
{
    recordList<R>(message, name) = records;
}

// Appends a record to a list field of records.
template <class Record> void appendRecord(CMessage& message, const char* name, const Record& record)
{
    recordList<Record>(message, name).push_back(record);
}

// A field holding one embedded record: read, changed in place, or set (which
// marks it set).
template <class R> const R& recordField(const CMessage& message, const char* name)
{
    return message.getHolder<CSelfHolder<R>>(name).value();
}

template <class R> R& recordField(CMessage& message, const char* name)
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
