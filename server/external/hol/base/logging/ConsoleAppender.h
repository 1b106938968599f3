#pragma once

#include "hol/base/logging/Appender.h"

namespace hol
{
namespace base
{
namespace logging
{

// Writes each line and a line feed to the standard output. It takes no lock:
// the manager's mutex keeps whole lines together.
class CConsoleAppender : public IAppender
{
public:
    using IAppender::IAppender;

    void configure(const xml::CXmlElem) override {}
    void setDefaults() override {}
    void save(xml::CXmlWriter&) override {}
    void write(const char* text, size_t length) override;
};

} // namespace logging
} // namespace base
} // namespace hol

// The factory of the type "console".
class CConsoleAppenderFactory : public hol::base::logging::IAppenderFactory
{
public:
    std::unique_ptr<hol::base::logging::IAppender>
    create(const hol::base::CStringUtf8& name, hol::base::logging::LogLevel level,
           const hol::base::CStringUtf8& baseDirectory) override;
};
