#include "hol/base/Fatal.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace hol::base
{

namespace
{

std::atomic<FatalSink> s_sink{nullptr};
// A sink that itself ends in fatalError must not be entered again.
thread_local bool t_inSink = false;

void writeAll(int fd, const char* bytes, size_t length)
{
    while (length > 0)
    {
        const ssize_t written = ::write(fd, bytes, length);
        if (written <= 0)
            return;
        bytes += written;
        length -= static_cast<size_t>(written);
    }
}

} // namespace

FatalSink setFatalSink(FatalSink sink)
{
    return s_sink.exchange(sink);
}

void fatalError(const char* description) noexcept
{
    if (description == nullptr)
        description = "";
    const FatalSink sink = s_sink.load();
    if (sink != nullptr && !t_inSink)
    {
        t_inSink = true;
        try
        {
            sink(description);
        }
        catch (...)
        {
            // The stream below still says why the process ends.
        }
    }
    // Straight to the descriptor: the stream buffers of a dying process may
    // never be flushed.
    static const char kPrefix[] = "Fatal error: ";
    writeAll(STDERR_FILENO, kPrefix, sizeof(kPrefix) - 1);
    writeAll(STDERR_FILENO, description, std::strlen(description));
    writeAll(STDERR_FILENO, "\n", 1);
    std::abort();
}

void fatalError(const CStringUtf8& description) noexcept
{
    fatalError(description.c_str());
}

} // namespace hol::base
