#pragma once

#include <cstdint>

namespace Zavez
{

// What a message needs of the connection it belongs to: two ids, shown only
// in its texts. The client leaves a message's connection null.
class IMessageConnection
{
public:
    virtual uint32_t connectionId() const = 0;
    // 0 when the connection has no second id.
    virtual uint32_t secondConnectionId() const = 0;

protected:
    ~IMessageConnection() = default;
};

} // namespace Zavez
