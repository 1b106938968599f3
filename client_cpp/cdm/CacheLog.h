#pragma once

#include "hol/base/logging/Logger.h"

namespace Zavez::cdm
{

// The log channel "CDM.Tables", shared by the tables and tournaments caches.
hol::base::logging::CLogger& cachesLog();

} // namespace Zavez::cdm
