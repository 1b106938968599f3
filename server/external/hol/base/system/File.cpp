#include "hol/base/system/File.h"

#include "hol/base/Exception.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace hol::base::system
{

static_assert((CFile::Text & (O_ACCMODE | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC)) == 0,
              "the text flag must not collide with an open flag in use");

namespace
{

// Length of the UTF-8 sequence a lead byte claims; 0 for a byte that starts
// none. Whether the bytes really form one is CUtf8Checker's call.
size_t sequenceLength(unsigned char lead)
{
    return CStringUtf8::sequenceLength[lead];
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

constexpr size_t ChunkSize = 16384;
constexpr size_t LineGrowth = 100;

} // namespace

CFile::CFile(const CStringUtf8& path, int flags, mode_t permissions, const CStringUtf8& /*owner*/,
             const CStringUtf8& /*group*/)
    : m_flags(flags)
{
    // open() rather than fopen() so that a file created here gets the
    // requested permissions (log files hold private data).
    int openFlags = O_CLOEXEC;
    std::string mode;
    if ((flags & Append) != 0)
    {
        openFlags |= O_RDWR | O_CREAT | O_APPEND;
        mode = "a+";
    }
    else if ((flags & WriteOnly) != 0)
    {
        openFlags |= O_WRONLY | O_CREAT | O_TRUNC;
        mode = "w";
    }
    else
    {
        openFlags |= O_RDONLY;
        mode = "r";
    }
    mode += (flags & Text) != 0 ? 't' : 'b';

    const int descriptor = ::open(path.c_str(), openFlags, permissions);
    int error = errno;
    if (descriptor >= 0)
    {
        m_file = ::fdopen(descriptor, mode.c_str());
        error = errno;
        if (m_file == nullptr)
        {
            ::close(descriptor);
        }
    }
    if (m_file == nullptr)
    {
        CStringUtf8 description("Open file '");
        description += path;
        description.append("'");
        throwOSError(description, error);
    }
}

CFile::~CFile()
{
    // A failing close still releases the stream; nothing can be reported here.
    std::fclose(m_file);
}

size_t CFile::read(void* buffer, size_t count)
{
    const size_t got = std::fread(buffer, 1, count, m_file);
    if (got < count && std::ferror(m_file) != 0)
    {
        throwOSError("Read from file", errno);
    }
    return got;
}

size_t CFile::write(const void* bytes, size_t count)
{
    const size_t written = std::fwrite(bytes, 1, count, m_file);
    if (written < count)
    {
        throwOSError("Write to file", errno);
    }
    return written;
}

void CFile::writeLine(const CStringUtf8& text)
{
    const char* p = text.begin();
    size_t left = text.byteSize();
    while (left > 0)
    {
        const size_t written = std::fwrite(p, 1, left, m_file);
        if (written == 0)
        {
            throwOSError("Write to file", errno);
        }
        p += written;
        left -= written;
    }
    write("\n", 1);
}

CStringUtf8 CFile::readLine()
{
    std::string line;
    while (std::feof(m_file) == 0 && std::ferror(m_file) == 0)
    {
        const int c = std::fgetc(m_file);
        if (c == EOF || c == 0 || c == '\n')
        {
            break;
        }
        if (c == '\r')
        {
            continue;
        }
        const size_t length = sequenceLength(static_cast<unsigned char>(c));
        if (length == 0)
        {
            continue;
        }
        std::string sequence(1, static_cast<char>(c));
        while (sequence.size() < length)
        {
            const int next = std::fgetc(m_file);
            if (next == EOF)
            {
                break;
            }
            if (!isContinuation(static_cast<unsigned char>(next)))
            {
                // A broken sequence is dropped; the byte that broke it is read
                // again as the start of what follows.
                std::ungetc(next, m_file);
                break;
            }
            sequence.push_back(static_cast<char>(next));
        }
        // Only a well-formed sequence is kept (no overlong form, surrogate
        // or value above U+10FFFF): the line must make a valid text.
        if (sequence.size() == length && CUtf8Checker::sequenceAt(sequence.data(), length) == length)
        {
            line += sequence;
        }
    }
    return CStringUtf8(line.data(), line.size());
}

size_t CFile::readLines(std::vector<CStringUtf8>& lines)
{
    lines.clear();
    lines.reserve(LineGrowth);

    // Room for a chunk behind the at most five bytes of an unfinished
    // sequence kept from the chunk before.
    std::vector<char> buffer(ChunkSize + 8);
    size_t kept = 0;
    std::string current;
    auto addLine = [&lines, &current]()
    {
        if (lines.size() == lines.capacity())
        {
            lines.reserve(lines.capacity() + LineGrowth);
        }
        lines.emplace_back(current.data(), current.size());
        current.clear();
    };

    // Walks the bytes held; returns how many were used. An unfinished
    // sequence at the end waits for the next chunk, or is broken at the end
    // of the file.
    auto walk = [&](size_t total, bool last)
    {
        size_t i = 0;
        while (i < total)
        {
            const unsigned char c = static_cast<unsigned char>(buffer[i]);
            if (c == 0 || c == '\n')
            {
                addLine();
                ++i;
                continue;
            }
            if (c == '\r')
            {
                ++i;
                continue;
            }
            const size_t length = sequenceLength(c);
            if (length == 0)
            {
                ++i;
                continue;
            }
            if (i + length > total && !last)
            {
                break;
            }
            if (CUtf8Checker::sequenceAt(buffer.data() + i, total - i) == length)
            {
                current.append(buffer.data() + i, length);
                i += length;
            }
            else
            {
                ++i; // a broken sequence loses its lead byte
            }
        }
        return i;
    };

    for (;;)
    {
        const size_t got = std::fread(buffer.data() + kept, 1, ChunkSize, m_file);
        if (got == 0)
        {
            walk(kept, true);
            break;
        }
        const size_t total = kept + got;
        const size_t used = walk(total, false);
        kept = total - used;
        std::memmove(buffer.data(), buffer.data() + used, kept);
    }
    if (!current.empty())
    {
        addLine();
    }
    return lines.size();
}

void CFile::seek(int64_t offset, int origin)
{
    if (::fseeko(m_file, static_cast<off_t>(offset), origin) != 0)
    {
        throwOSError("File seek", errno);
    }
}

int64_t CFile::tell()
{
    const off_t position = ::ftello(m_file);
    if (position < 0)
    {
        throwOSError("File tell", errno);
    }
    return static_cast<int64_t>(position);
}

bool CFile::isEof()
{
    return std::feof(m_file) != 0 || std::ferror(m_file) != 0;
}

} // namespace hol::base::system
