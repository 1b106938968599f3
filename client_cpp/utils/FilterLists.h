#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Zavez
{
class CValueTextConverter;
}

namespace Zavez::utils::filterlists
{

// The stored form of a lobby filter's selections: every element followed by
// ";" ("gt.holdem;gt.omaha;", "2;4;"). Settings are outside input, so a
// reader skips whatever piece it cannot take (empty, not a number, out of
// range, an unknown key, 0) and keeps the rest.

// Decimal signed 32-bit values.
std::vector<int32_t> readInt32List(const hol::base::CStringUtf8& text);
// Decimal unsigned 32-bit values.
std::vector<uint32_t> readUInt32List(const hol::base::CStringUtf8& text);
// Translation keys of the converter, as their values.
std::vector<int32_t> readKeyList(const hol::base::CStringUtf8& text, const CValueTextConverter& converter);

// The decimal text of each value followed by ";".
hol::base::CStringUtf8 writeInt32List(const std::set<int32_t>& values);
// Each value as unsigned 32-bit decimal text followed by ";" (table sizes are
// held in 64 bits but stored in 32).
hol::base::CStringUtf8 writeUInt32List(const std::set<uint64_t>& values);
hol::base::CStringUtf8 writeUInt32List(const std::set<uint32_t>& values);
// The converter key of each value followed by ";".
hol::base::CStringUtf8 writeKeyList(const std::set<int32_t>& values, const CValueTextConverter& converter);

} // namespace Zavez::utils::filterlists
