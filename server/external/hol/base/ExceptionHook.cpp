#include "hol/base/Exception.h"

namespace hol::base
{

// Deliberately empty and alone in its file: a debugger can break here on the
// construction of any exception, and a test can link its own replacement.
void EException::afterConstruct() {}

} // namespace hol::base
