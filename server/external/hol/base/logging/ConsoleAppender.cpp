#include "hol/base/logging/ConsoleAppender.h"

#include <cstdio>

namespace hol
{
namespace base
{
namespace logging
{

void CConsoleAppender::write(const char* text, size_t)
{
    std::puts(text);
}

} // namespace logging
} // namespace base
} // namespace hol

std::unique_ptr<hol::base::logging::IAppender>
CConsoleAppenderFactory::create(const hol::base::CStringUtf8& name, hol::base::logging::LogLevel level,
                                const hol::base::CStringUtf8& baseDirectory)
{
    return std::make_unique<hol::base::logging::CConsoleAppender>(name, level, baseDirectory);
}
