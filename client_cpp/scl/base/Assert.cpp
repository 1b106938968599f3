#include "scl/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Zavez::scl
{

void assertionFailed(const char* expression, const char* function, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: %s: Assertion \"%s\" failed.\n", file, line, function, expression);
    std::fflush(stderr);
    std::abort();
}

} // namespace Zavez::scl
