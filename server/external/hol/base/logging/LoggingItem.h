#pragma once

#include "hol/base/logging/Logger.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace hol
{
namespace base
{
namespace logging
{

// One finished log line, shared between the logging site and the writer.
struct CLoggingItem
{
    CLogger* channel = nullptr;
    // Size of the text buffer: message length + channel name length + 80.
    uint64_t capacity = 0;
    LogLevel level = 0;
    // Bytes of the line without its closing zero byte.
    uint64_t length = 0;
    // Null when the buffer could not be allocated.
    std::unique_ptr<char[]> text;
    // Number given in asynchronous mode; the writer writes in this order.
    uint64_t ticket = 0;
};

} // namespace logging
} // namespace base
} // namespace hol
