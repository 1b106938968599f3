#pragma once

#include "hol/base/NoCopy.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"
#include "hol/base/logging/Logger.h"

#include <cstddef>
#include <memory>

namespace hol
{
namespace base
{
namespace logging
{

// A destination of log lines, owned by the logging manager. The manager calls
// write only for lines at or above the appender's level, under its own mutex.
class IAppender : public config::IConfigurable, private NoCopy
{
public:
    IAppender(const CStringUtf8& name, LogLevel level, const CStringUtf8& baseDirectory)
        : m_baseDirectory(baseDirectory), m_name(name), m_level(level)
    {
    }
    ~IAppender() override = default;

    // The finished line: length bytes, followed by a zero byte.
    virtual void write(const char* text, size_t length) = 0;

    const CStringUtf8& baseDirectory() const { return m_baseDirectory; }
    const CStringUtf8& name() const { return m_name; }
    LogLevel level() const { return m_level; }

private:
    CStringUtf8 m_baseDirectory;
    CStringUtf8 m_name;
    LogLevel m_level;
};

// Creates the appenders of one configuration type ("console", "file", ...).
class IAppenderFactory
{
public:
    virtual ~IAppenderFactory() = default;
    virtual std::unique_ptr<IAppender> create(const CStringUtf8& name, LogLevel level,
                                              const CStringUtf8& baseDirectory) = 0;
};

} // namespace logging
} // namespace base
} // namespace hol
