#pragma once

// What a lobby filter copies of the data model once per filtering pass
// (sources of the filters only).

#include "config/TableCashTableConfig.h"
#include "hol/base/StringUtf8.h"
#include "utils/TTFilter.h"

#include <cstdint>
#include <set>

namespace Zavez::utils
{

struct TTFilter::SPassData
{
    // Money types of the cached currencies with the active flag.
    std::set<int32_t> activeMoneyTypes;
    CTableCashTableConfig tableCash;
    hol::base::CStringUtf8 utcNow;

    // Copies them from the lobby's model parts.
    static std::unique_ptr<SPassData> copy();
};

} // namespace Zavez::utils
