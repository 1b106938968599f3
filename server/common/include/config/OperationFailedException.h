#pragma once

#include "hol/base/Exception.h"

#include <cstdint>

namespace Zavez
{

// A configuration section that is well-formed XML but cannot be used (for
// example a buy-in table without its "Default" item). Not an XML exception,
// so it reaches whoever loads the configuration.
class OperationFailedException : public hol::base::EException
{
public:
    explicit OperationFailedException(const hol::base::CStringUtf8& message, int32_t code = 0);

    int32_t code() const { return m_code; }

private:
    int32_t m_code;
};

} // namespace Zavez
