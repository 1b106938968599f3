#include "serializer/NonCopyStreamBuf.h"

namespace Zavez
{

CNonCopyOutStreamBuf::CNonCopyOutStreamBuf(void* block, size_t size)
{
    char* begin = static_cast<char*>(block);
    setp(begin, begin + size);
}

CNonCopyOutStreamBuf::~CNonCopyOutStreamBuf() = default;

std::streamsize CNonCopyOutStreamBuf::xsputn(const char* bytes, std::streamsize count)
{
    // The base copies what fits and then asks overflow(), which accepts
    // nothing: the block never grows.
    const std::streamsize copied = std::streambuf::xsputn(bytes, count);
    m_count += copied;
    return copied;
}

CNonCopyInStreamBuf::CNonCopyInStreamBuf(const void* block, size_t size)
{
    // The get area is only read; std::streambuf merely wants non-const pointers.
    char* begin = const_cast<char*>(static_cast<const char*>(block));
    setg(begin, begin, begin + size);
}

CNonCopyInStreamBuf::~CNonCopyInStreamBuf() = default;

std::streamsize CNonCopyInStreamBuf::xsgetn(char* target, std::streamsize count)
{
    const std::streamsize delivered = std::streambuf::xsgetn(target, count);
    m_count += delivered;
    return delivered;
}

} // namespace Zavez
