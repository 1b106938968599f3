#pragma once

#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/SelfHolder.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"

#include <vector>

// Typed access to the named fields of a received message, as the catalogue
// lays them out: plain values, records, record lists and lists of numbers
// (setters are in cdm/NewMessage.h). A name the type lacks, or a holder of
// another kind, throws hol::base::ELogicError.
namespace Zavez::cdm::msg
{

template <class T> T get(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<T>>(name).value();
}

template <class R> const R& record(const CMessage& message, const char* name)
{
    return message.getHolder<CSelfHolder<R>>(name).value();
}

template <class R> R& record(CMessage& message, const char* name)
{
    return message.getHolder<CSelfHolder<R>>(name).value();
}

template <class R> const std::vector<R>& records(const CMessage& message, const char* name)
{
    return message.getHolder<CVecHolder<R, CSerializer<ISerializable>>>(name).elements();
}

template <class R> std::vector<R>& records(CMessage& message, const char* name)
{
    return message.getHolder<CVecHolder<R, CSerializer<ISerializable>>>(name).elements();
}

// Lists of numbers ("u32 list", "i32 list").
template <class T> const std::vector<T>& numbers(const CMessage& message, const char* name)
{
    return message.getHolder<CVecHolder<T, CListSpecificSerializer<T>>>(name).elements();
}

template <class T> std::vector<T>& numbers(CMessage& message, const char* name)
{
    return message.getHolder<CVecHolder<T, CListSpecificSerializer<T>>>(name).elements();
}

// The "srcMsgId" of an answer; 0 for a message sent on the server's own
// initiative.
inline uint32_t sourceId(const CMessage& message)
{
    return get<unsigned int>(message, "srcMsgId");
}

} // namespace Zavez::cdm::msg
