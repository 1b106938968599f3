#pragma once

#include <cstdint>

namespace zavez::test
{

// One second of the model clock, which counts microseconds: tests move the
// clock by whole seconds with it.
constexpr int64_t kSecond = 1000000;

} // namespace zavez::test
