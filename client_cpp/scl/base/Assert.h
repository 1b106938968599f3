#pragma once

// Programming errors of the control library's callers stop the program with
// the failed expression and the function that checked it, in every build.

namespace Zavez::scl
{

[[noreturn]] void assertionFailed(const char* expression, const char* function, const char* file, int line);

} // namespace Zavez::scl

#define SCL_ASSERT(expression)                                                                               \
    ((expression) ? static_cast<void>(0)                                                                     \
                  : ::Zavez::scl::assertionFailed(#expression, __func__, __FILE__, __LINE__))
