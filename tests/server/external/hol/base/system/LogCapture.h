#pragma once

#include "../logging/LoggingTestSupport.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Collects what the process's own channels log while logging is not yet
// configured: the lines land in the process-wide manager's start-up buffer.
// The clock stands still, so whole lines can be compared.
class CLogCapture
{
public:
    static constexpr const char* Time = "2024-03-05 17:04:09";

    CLogCapture() : m_clock(logtest::at(Time)) { buffer().clear(); }
    ~CLogCapture() { buffer().clear(); }

    std::string text() { return buffer().text().c_str(); }

    // One line as a thread with that handle writes it.
    static std::string line(const char* levelText, uint64_t threadHandle, const char* channel,
                            const std::string& message)
    {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(threadHandle % 10000));
        return std::string("-") + levelText + ":<*" + digits + "> " + Time + " [" + channel + "] " + message +
               "\n\n";
    }
    static std::string line(const char* levelText, const char* channel, const std::string& message)
    {
        return line(levelText, static_cast<uint64_t>(::pthread_self()), channel, message);
    }

private:
    static hol::base::logging::CBufferAppender& buffer()
    {
        return hol::base::logging::CLoggingManager::instance().initBuffer();
    }

    logtest::CClockScope m_clock;
};
