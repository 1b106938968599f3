#pragma once

#include "hol/base/logging/BufferAppender.h"
#include "hol/base/logging/LoggingManager.h"

#include <cstddef>
#include <string>

namespace zavez::test
{

// Lines logged while the object lives. Nothing configures logging in the
// tests, so every line lands in the logging manager's start-up buffer.
class CLogLines
{
public:
    CLogLines() { buffer().clear(); }
    ~CLogLines() { buffer().clear(); }

    std::string text() const { return buffer().text().c_str(); }
    size_t count(const std::string& needle) const
    {
        const std::string all = text();
        size_t count = 0;
        for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1))
            ++count;
        return count;
    }

private:
    static hol::base::logging::CBufferAppender& buffer()
    {
        return hol::base::logging::CLoggingManager::instance().initBuffer();
    }
};

} // namespace zavez::test
