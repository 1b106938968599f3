#include "serializer/Serializer.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "hol/base/Exception.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace detail
{

namespace
{
CStringUtf8 prefixed(char code, const char* digits, size_t count)
{
    char text[48] = {'[', code, ']', ' '};
    std::memcpy(text + 4, digits, count);
    return CStringUtf8(text, 4 + count);
}
} // namespace

CStringUtf8 codedText(char code, int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return prefixed(code, digits, static_cast<size_t>(result.ptr - digits));
}

CStringUtf8 codedText(char code, uint64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return prefixed(code, digits, static_cast<size_t>(result.ptr - digits));
}

CStringUtf8 codedText(char code, double value)
{
    char digits[40];
    const int count = std::snprintf(digits, sizeof digits, "%0.13g", value);
    return prefixed(code, digits, count > 0 ? static_cast<size_t>(count) : 0);
}

CStringUtf8 decimalText(int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return CStringUtf8(digits, static_cast<size_t>(result.ptr - digits));
}

void throwOverlongCompactUnsigned()
{
    throw hol::base::ELogicError("ERROR: Compact unsigned value is too long");
}

} // namespace detail

void CSerializer<CStringUtf8>::writeLong(COutStream& stream, const CStringUtf8& value)
{
    const size_t length = value.byteSize();
    if (length > kMaxWriteLength)
        throw hol::base::ELogicError("ERROR: The length of serialized string exceed");
    const uint32_t low = 0x8000u | (length & 0x7FFF);
    const uint32_t high = (length >> 15) & 0xFFFF;
    detail::writeFixed(stream, low | (high << 16));
    stream.write(value.c_str(), length);
}

void CSerializer<CStringUtf8>::read(CInStream& stream, CStringUtf8& target)
{
    uint16_t first = 0;
    detail::readFixed(stream, first);
    size_t length = first;
    if (length & 0x8000)
    {
        uint16_t second = 0;
        detail::readFixed(stream, second);
        length = (length & 0x7FFF) | (static_cast<size_t>(second) << 15);
    }
    if (stream.hasError())
        return;
    // Reading on would take the following fields out of step with the sender.
    if (length > kMaxReadLength)
        throw hol::base::ELogicError("ERROR: The maximum length of serialized string exceed");
    if (length > stream.remaining())
    {
        stream.setTruncated();
        return;
    }
    if (length == 0)
    {
        if (!target.isEmpty())
            target.clear();
        return;
    }
    const char* bytes = stream.take(length);
    std::string copy;
    if (!bytes)
    {
        // A std::istream of unknown length: take the bytes in pieces, so a
        // false length never reserves more than what really arrives.
        constexpr size_t kPiece = 64 * 1024;
        while (copy.size() < length)
        {
            const size_t piece = std::min(kPiece, length - copy.size());
            const size_t at = copy.size();
            copy.resize(at + piece);
            stream.read(&copy[at], piece);
            if (stream.hasError())
                return;
        }
        bytes = copy.data();
    }
    // The text ends at its first zero byte.
    const void* zero = length != 0 ? std::memchr(bytes, 0, length) : nullptr;
    const size_t textLength = zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : length;
    target.assignBytes(bytes, textLength);
}

void CSerializer<ISerializable>::readIfVersion(CInStream& stream, ISerializable& target,
                                               const ISerializable& defaultValue, uint32_t minVersion)
{
    if (stream.protocolVersion() >= minVersion)
    {
        read(stream, target);
        return;
    }
    COutStream copyOut(kAllFieldsProtocolVersion);
    defaultValue.write(copyOut);
    CInStream copyIn(copyOut.data(), static_cast<size_t>(copyOut.bytesWritten()), kAllFieldsProtocolVersion);
    target.read(copyIn);
}

} // namespace Zavez
