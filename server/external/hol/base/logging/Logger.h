#pragma once

// A log channel: every source file that logs owns one static channel with a
// dotted name, declared at namespace scope:
//
//     static hol::base::logging::CLogger s_log("Hol.Config");
//
// and logs through the macros below, which test the channel's level before the
// message expression is evaluated, so a disabled site costs one integer
// comparison and builds nothing:
//
//     HOL_LOG_INFO(s_log, CStringUtf8("Configuring item ") + name);
//     HOL_LOG_ERROR(s_log, CStringUtf8("Cannot open %1: %2").arg(path, reason));

#include "hol/base/StringUtf8.h"

#include <atomic>
#include <cstdint>

namespace hol
{
namespace base
{
namespace logging
{

// Log levels: a plain integer, lower is more verbose. NONE is a threshold
// only: a channel or an appender at NONE passes no line.
using LogLevel = int32_t;
constexpr LogLevel DEBUG = 0;
constexpr LogLevel INFO = 1;
constexpr LogLevel WARN = 2;
constexpr LogLevel ERROR = 3;
constexpr LogLevel FATAL = 4;
constexpr LogLevel NONE = 5;

class CLoggingManager;

class CLogger
{
public:
    // Registers the channel with the process-wide logging manager (created by
    // the first channel, so static initialisation order does not matter).
    explicit CLogger(const CStringUtf8& name);
    // Registers the channel with the given manager instead (tests and tools
    // that keep a manager of their own).
    CLogger(const CStringUtf8& name, CLoggingManager& manager);
    ~CLogger();

    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    const CStringUtf8& name() const { return m_name; }
    LogLevel level() const { return m_level.load(std::memory_order_relaxed); }
    void setLevel(LogLevel level) { m_level.store(level, std::memory_order_relaxed); }
    bool isEnabled(LogLevel level) const { return this->level() <= level; }

    // Formats one line and hands it to the manager. No level filter of its own:
    // callers test isEnabled first (the macros do). A level above NONE throws
    // ELoggingException "Wrong level value: <level>"; a line at NONE is not written.
    void log(uint32_t level, const char* text);
    void log(uint32_t level, const CStringUtf8& text) { log(level, text.c_str()); }

    // Used by the manager when it shuts down: lines logged afterwards are dropped.
    void detach() { m_manager.store(nullptr, std::memory_order_release); }
    CLoggingManager* manager() const { return m_manager.load(std::memory_order_acquire); }

private:
    CStringUtf8 m_name;
    std::atomic<LogLevel> m_level;
    std::atomic<CLoggingManager*> m_manager;
};

} // namespace logging
} // namespace base
} // namespace hol

// The message argument is evaluated only when the channel lets the level through.
#define HOL_LOG(channel, lvl, message)                                                                       \
    do                                                                                                       \
    {                                                                                                        \
        if ((channel).isEnabled(lvl))                                                                        \
        {                                                                                                    \
            (channel).log(static_cast<uint32_t>(lvl), (message));                                            \
        }                                                                                                    \
    } while (false)

#define HOL_LOG_DEBUG(channel, message) HOL_LOG(channel, ::hol::base::logging::DEBUG, message)
#define HOL_LOG_INFO(channel, message) HOL_LOG(channel, ::hol::base::logging::INFO, message)
#define HOL_LOG_WARN(channel, message) HOL_LOG(channel, ::hol::base::logging::WARN, message)
#define HOL_LOG_ERROR(channel, message) HOL_LOG(channel, ::hol::base::logging::ERROR, message)
#define HOL_LOG_FATAL(channel, message) HOL_LOG(channel, ::hol::base::logging::FATAL, message)
