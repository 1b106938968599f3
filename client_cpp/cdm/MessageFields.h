#pragma once

// Typed access to the fields of a catalogue message by name, in the holder
// types the catalogue gives each kind of field. A name the type lacks, or a
// field of another kind, throws hol::base::ELogicError.

#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/SelfHolder.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"

#include <vector>

namespace Zavez::cdm
{

// Numbers, flags and texts; one-byte fields are held as int or bool.
template <class T> const T& fieldValue(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<T>>(name).value();
}

template <class T> void setFieldValue(CMessage& message, const char* name, const T& value)
{
    message.getHolder<CVHolder<T>>(name).setValue(value);
}

// A list of numbers.
template <class T> std::vector<T>& valueList(CMessage& message, const char* name)
{
    return message.getHolder<CVecHolder<T, CListSpecificSerializer<T>>>(name).elements();
}

// A record, and a list of records.
template <class R> R& recordField(CMessage& message, const char* name)
{
    return message.getHolder<CSelfHolder<R>>(name).value();
}

template <class R, class S = CSerializer<ISerializable>>
std::vector<R>& recordList(CMessage& message, const char* name)
{
    return message.getHolder<CVecHolder<R, S>>(name).elements();
}

} // namespace Zavez::cdm
