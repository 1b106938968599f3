#pragma once

namespace Zavez
{

// A money amount: a signed count of minor units of a money type (tournament
// chips, money type 'T', are not scaled). On the wire in the compact signed
// 64-bit form.
using Funds = long long;

} // namespace Zavez
