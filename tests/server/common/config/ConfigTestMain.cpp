#include "ConfigTestSupport.h"

namespace
{

::testing::Environment* const converters =
    ::testing::AddGlobalTestEnvironment(new configtest::CConvertersEnvironment);

} // namespace
