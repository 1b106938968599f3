#pragma once

#include "hol/base/Exception.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/logging/Logger.h"

namespace Zavez::cdm
{

// Runs a table-bound request builder. A server that cannot be determined, an
// unknown field name or a duplicate message id ends the request with one
// warning line and nothing sent: the window that asked stays usable and the
// missing answer shows as no change.
template <class Body>
void runLoggedRequest(hol::base::logging::CLogger& log, const char* operation,
                      const hol::base::CStringUtf8& arguments, Body body)
{
    try
    {
        body();
    }
    catch (const hol::base::ELogicError& e)
    {
        HOL_LOG_WARN(log, hol::base::CStringUtf8("CClientDataModel::") + operation + "( " + arguments +
                              " ): " + e.message());
    }
}

} // namespace Zavez::cdm
