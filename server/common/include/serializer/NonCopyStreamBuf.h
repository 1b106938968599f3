#pragma once

#include <cstdint>
#include <streambuf>

namespace Zavez
{

// A stream buffer over a memory block owned by someone else. It never writes
// past the block and never grows it; the count tells how many bytes really
// went in, so a caller can prove that a whole message was written.
class CNonCopyOutStreamBuf : public std::streambuf
{
public:
    CNonCopyOutStreamBuf(void* block, size_t size);
    ~CNonCopyOutStreamBuf() override;

    int64_t count() const { return m_count; }

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    int64_t m_count = 0;
};

// The reading twin: delivers the block's bytes and counts them.
class CNonCopyInStreamBuf : public std::streambuf
{
public:
    CNonCopyInStreamBuf(const void* block, size_t size);
    ~CNonCopyInStreamBuf() override;

    int64_t count() const { return m_count; }

protected:
    std::streamsize xsgetn(char* target, std::streamsize count) override;

private:
    int64_t m_count = 0;
};

} // namespace Zavez
