#pragma once

#include "catalogue/ProtocolCatalogue.h"
#include "serializer/Message.h"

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

} // namespace Zavez::cdm
