#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/types.h>
#include <vector>

namespace hol::base::system
{

// A stdio file, open from construction to destruction. Failures throw
// EOSError with the file layer's descriptions.
class CFile
{
public:
    // Open flags: the POSIX ones in use plus the library's own text flag.
    static constexpr int ReadOnly = 0;
    static constexpr int WriteOnly = O_WRONLY;
    static constexpr int Append = O_APPEND;
    static constexpr int Create = O_CREAT;
    static constexpr int Truncate = O_TRUNC;
    static constexpr int Text = 0x10000000;

    // Opens for appending (a+) when Append is set, else for writing from an
    // empty file (w) when WriteOnly is set, else for reading. A file that the
    // open creates gets the requested permissions (reduced by the umask);
    // owner and group are accepted but not applied.
    CFile(const CStringUtf8& path, int flags, mode_t permissions = 0600,
          const CStringUtf8& owner = CStringUtf8(), const CStringUtf8& group = CStringUtf8());
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Returns the number of bytes read (fewer at the end of the file).
    size_t read(void* buffer, size_t count);
    // Writes every byte or throws "Write to file".
    size_t write(const void* bytes, size_t count);
    // Writes the text, then one line feed.
    void writeLine(const CStringUtf8& text);

    // The next line without its line feed; carriage returns and bytes that
    // start no UTF-8 sequence are dropped. Meant for short files.
    CStringUtf8 readLine();
    // Replaces the vector's content with every line of the rest of the file.
    size_t readLines(std::vector<CStringUtf8>& lines);

    // origin as fseek: SEEK_SET, SEEK_CUR, SEEK_END.
    void seek(int64_t offset, int origin);
    int64_t tell();
    // At the end of the file or after a stream error.
    bool isEof();

    int flags() const { return m_flags; }

private:
    FILE* m_file = nullptr;
    int m_flags;
};

} // namespace hol::base::system
