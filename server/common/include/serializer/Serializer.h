#pragma once

// The wire encoders: how every value travels on the game-server protocol.
// All multi-byte values are little-endian. Each encoder is stateless; its
// operations are static, so `CSerializer<int>::write(stream, v)` and a call
// through an instance are the same thing, and the derived encoders replace
// write/read/size (and so also writeIfVersion/readIfVersion) of their base.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "hol/base/StringUtf8.h"
#include "serializer/InStream.h"
#include "serializer/OutStream.h"
#include "serializer/Serializable.h"
#include "serializer/WireInline.h"

namespace Zavez
{

namespace detail
{

template <class T> inline T toLittleEndian(T value)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    if constexpr (sizeof(T) > 1)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (size_t i = 0; i < sizeof(T) / 2; ++i)
        {
            const unsigned char b = bytes[i];
            bytes[i] = bytes[sizeof(T) - 1 - i];
            bytes[sizeof(T) - 1 - i] = b;
        }
        std::memcpy(&value, bytes, sizeof(T));
    }
#endif
    return value;
}

template <class T> inline void writeFixed(COutStream& stream, T value)
{
    value = toLittleEndian(value);
    stream.write(&value, sizeof(T));
}

template <class T> inline void readFixed(CInStream& stream, T& target)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    T value = target;
    stream.read(&value, sizeof(T));
    target = toLittleEndian(value);
#else
    stream.read(&target, sizeof(T));
#endif
}

// "[<code>] <decimal>" texts of the numeric encoders.
hol::base::CStringUtf8 codedText(char code, int64_t value);
hol::base::CStringUtf8 codedText(char code, uint64_t value);
hol::base::CStringUtf8 codedText(char code, double value);
hol::base::CStringUtf8 decimalText(int64_t value);

// Type code of the fixed-width numeric encoders.
template <class T> constexpr char typeCode()
{
    if constexpr (std::is_same_v<T, int>)
        return 'i';
    else if constexpr (std::is_same_v<T, unsigned int>)
        return 'j';
    else if constexpr (std::is_same_v<T, short>)
        return 's';
    else if constexpr (std::is_same_v<T, unsigned short>)
        return 't';
    else if constexpr (std::is_same_v<T, unsigned char>)
        return 'h';
    else if constexpr (std::is_same_v<T, unsigned long>)
        return 'm';
    else if constexpr (std::is_same_v<T, unsigned long long>)
        return 'y';
    else if constexpr (std::is_same_v<T, double>)
        return 'd';
    else
        static_assert(sizeof(T) == 0, "no fixed-width encoder for this type");
}

} // namespace detail

// Fixed-width numbers: int, unsigned int, short, unsigned short, unsigned char,
// double (IEEE 754), unsigned long and unsigned long long (the last two only as
// bases: 8 bytes).
template <class T> class CSerializer
{
public:
    using ValueType = T;
    // The fewest bytes one value takes on the wire.
    static constexpr size_t kMinWireSize = sizeof(T);

    ZAVEZ_WIRE_INLINE static void write(COutStream& stream, T value) { detail::writeFixed(stream, value); }
    static void read(CInStream& stream, T& target) { detail::readFixed(stream, target); }
    static void writeIfVersion(COutStream& stream, T value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    static void readIfVersion(CInStream& stream, T& target, T defaultValue, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
        else
            target = defaultValue;
    }
    static uint64_t size(T) { return sizeof(T); }
    static hol::base::CStringUtf8 toString(T value)
    {
        if constexpr (std::is_floating_point_v<T>)
            return detail::codedText(detail::typeCode<T>(), static_cast<double>(value));
        else if constexpr (std::is_signed_v<T>)
            return detail::codedText(detail::typeCode<T>(), static_cast<int64_t>(value));
        else
            return detail::codedText(detail::typeCode<T>(), static_cast<uint64_t>(value));
    }
};

// One byte; its text is the character itself.
template <> class CSerializer<char>
{
public:
    using ValueType = char;
    static constexpr size_t kMinWireSize = 1;

    static void write(COutStream& stream, char value) { stream.writeByte(value); }
    static void read(CInStream& stream, char& target) { stream.readByte(target); }
    static void writeIfVersion(COutStream& stream, char value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    static void readIfVersion(CInStream& stream, char& target, char defaultValue, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
        else
            target = defaultValue;
    }
    static uint64_t size(char) { return 1; }
    // A byte that is not UTF-8 on its own throws hol::base::EUtf8EncodingException.
    static hol::base::CStringUtf8 toString(char value) { return hol::base::CStringUtf8(&value, 1); }
};

// One byte, 1 or 0; any non-zero byte reads as true.
template <> class CSerializer<bool>
{
public:
    using ValueType = bool;
    static constexpr size_t kMinWireSize = 1;

    static void write(COutStream& stream, bool value) { stream.writeByte(value ? 1 : 0); }
    static void read(CInStream& stream, bool& target)
    {
        char byte = target ? 1 : 0;
        stream.readByte(byte);
        target = byte != 0;
    }
    static void writeIfVersion(COutStream& stream, bool value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    static void readIfVersion(CInStream& stream, bool& target, bool defaultValue, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
        else
            target = defaultValue;
    }
    static uint64_t size(bool) { return 1; }
    static hol::base::CStringUtf8 toString(bool value)
    {
        return hol::base::CStringUtf8(value ? "true" : "false");
    }
};

// The compact signed 64-bit form of money amounts: 1, 3, 5 or 9 bytes. The
// first byte holds the low 5 bits of the magnitude, the sign (bit 5) and the
// length class (bits 6-7); the rest of the magnitude follows in 0, 2, 4 or 8
// little-endian bytes. The magnitude is computed unsigned, so even the lowest
// value (whose magnitude is 2^63) goes out and comes back unchanged.
template <> class CSerializer<long long>
{
    static uint64_t toLittleEndianImage(uint64_t value) { return detail::toLittleEndian(value); }
    template <class W> static uint64_t readRest(CInStream& stream)
    {
        W rest = 0;
        stream.read(&rest, sizeof(W));
        return detail::toLittleEndian(rest);
    }

public:
    using ValueType = long long;
    static constexpr size_t kMinWireSize = 1;

    ZAVEZ_WIRE_INLINE static void write(COutStream& stream, long long value)
    {
        const bool negative = value < 0;
        const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const uint64_t rest = magnitude >> 5;
        const uint64_t first = (magnitude & 0x1F) | (negative ? 0x20 : 0);
        // Assembled in a register and copied once: the bytes of the form are
        // the little-endian image of first | rest << 8.
        if (rest == 0)
            stream.writeByte(static_cast<int>(first));
        else if (rest <= 0xFFFF)
        {
            const uint64_t image = toLittleEndianImage(first | 0x40 | (rest << 8));
            stream.write(&image, 3);
        }
        else if (rest <= 0xFFFFFFFFull)
        {
            const uint64_t image = toLittleEndianImage(first | 0x80 | (rest << 8));
            stream.write(&image, 5);
        }
        else
        {
            stream.writeByte(static_cast<int>(first | 0xC0));
            detail::writeFixed(stream, rest);
        }
    }
    // The form written straight into memory with room for it (size(value)
    // bytes); returns the bytes written.
    static size_t encode(char* out, long long value)
    {
        const bool negative = value < 0;
        const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const uint64_t rest = magnitude >> 5;
        const uint64_t first = (magnitude & 0x1F) | (negative ? 0x20 : 0);
        if (rest == 0)
        {
            *out = static_cast<char>(first);
            return 1;
        }
        if (rest <= 0xFFFFFFFFull)
        {
            const size_t count = rest <= 0xFFFF ? 3 : 5;
            const uint64_t image = toLittleEndianImage(first | (count == 3 ? 0x40 : 0x80) | (rest << 8));
            std::memcpy(out, &image, count);
            return count;
        }
        *out = static_cast<char>(first | 0xC0);
        const uint64_t image = toLittleEndianImage(rest);
        std::memcpy(out + 1, &image, 8);
        return 9;
    }
    ZAVEZ_WIRE_INLINE static void read(CInStream& stream, long long& target)
    {
        char firstByte = 0;
        stream.readByte(firstByte);
        const unsigned char first = static_cast<unsigned char>(firstByte);
        // One fixed-width read per length class: a copy of a width known at
        // compile time is a single load, where a width from a table is a
        // call to memcpy. A short block stores what is left at the start of
        // the value, as a read of the whole width does.
        uint64_t rest = 0;
        switch (first >> 6)
        {
        case 1:
            rest = readRest<uint16_t>(stream);
            break;
        case 2:
            rest = readRest<uint32_t>(stream);
            break;
        case 3:
            rest = readRest<uint64_t>(stream);
            break;
        default:
            break;
        }
        const uint64_t magnitude = (first & 0x1Fu) | (rest << 5);
        target = static_cast<long long>((first & 0x20) ? 0 - magnitude : magnitude);
    }
    ZAVEZ_WIRE_INLINE static uint64_t size(long long value)
    {
        const uint64_t magnitude =
            value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        if (magnitude < 32)
            return 1;
        if (magnitude < 0x200000)
            return 3;
        if (magnitude <= 0x1FFFFFFFFFull)
            return 5;
        return 9;
    }
    static void writeIfVersion(COutStream& stream, long long value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    static void readIfVersion(CInStream& stream, long long& target, long long defaultValue,
                              uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
        else
            target = defaultValue;
    }
    static hol::base::CStringUtf8 toString(long long value) { return detail::decimalText(value); }
};

// Texts: a 2-byte length (up to 0x7FFF) or two 2-byte words (bit 15 of the
// first set), then the UTF-8 bytes. A text read from the wire ends at its
// first zero byte and must be valid UTF-8.
template <> class CSerializer<hol::base::CStringUtf8>
{
public:
    using ValueType = hol::base::CStringUtf8;
    static constexpr size_t kMinWireSize = 2;
    // The longest text a reader accepts; a longer one fails the read.
    static constexpr size_t kMaxReadLength = 2000000;
    // The longest text the length prefix can express.
    static constexpr size_t kMaxWriteLength = 0x7FFFFFFF;

    ZAVEZ_WIRE_INLINE static void write(COutStream& stream, const hol::base::CStringUtf8& value)
    {
        const size_t length = value.byteSize();
        if (length > 0x7FFF)
        {
            writeLong(stream, value);
            return;
        }
        detail::writeFixed(stream, static_cast<uint16_t>(length));
        stream.write(value.c_str(), length);
    }
    // Throws hol::base::ELogicError for a length over kMaxReadLength and
    // hol::base::EUtf8EncodingException for bytes that are not UTF-8. A length
    // beyond the bytes left in a block leaves the stream in error, the target
    // unchanged and allocates nothing.
    static void read(CInStream& stream, hol::base::CStringUtf8& target);
    static void writeIfVersion(COutStream& stream, const hol::base::CStringUtf8& value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    static void readIfVersion(CInStream& stream, hol::base::CStringUtf8& target,
                              const hol::base::CStringUtf8& defaultValue, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
        else
            target = defaultValue;
    }
    static uint64_t size(const hol::base::CStringUtf8& value)
    {
        const size_t length = value.byteSize();
        return length <= 0x7FFF ? length + 2 : length + 4;
    }
    static hol::base::CStringUtf8 toString(const hol::base::CStringUtf8& value) { return value; }

private:
    static void writeLong(COutStream& stream, const hol::base::CStringUtf8& value);
};

// Records: whatever the record's own operations produce.
template <> class CSerializer<ISerializable>
{
public:
    using ValueType = ISerializable;
    // A record may take no byte at all for some protocol versions.
    static constexpr size_t kMinWireSize = 0;

    static void write(COutStream& stream, const ISerializable& value) { value.write(stream); }
    static void read(CInStream& stream, ISerializable& target) { target.read(stream); }
    static void writeIfVersion(COutStream& stream, const ISerializable& value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    // Below the minimum version the target is left as it is.
    static void readIfVersion(CInStream& stream, ISerializable& target, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
    }
    // Below the minimum version the default is copied into the target through
    // a memory stream of the all-fields protocol version.
    static void readIfVersion(CInStream& stream, ISerializable& target, const ISerializable& defaultValue,
                              uint32_t minVersion);
    static uint64_t size(const ISerializable& value, uint32_t protocolVersion)
    {
        return value.size(protocolVersion);
    }
    static hol::base::CStringUtf8 toString(const ISerializable& value, uint32_t protocolVersion)
    {
        return value.toString(protocolVersion);
    }
};

// The element encoder of vectors of client seats: the record encoder itself.
class CSerializerAsNonObject : public CSerializer<ISerializable>
{
};

// The element encoder of simple vectors (int, unsigned int, long long).
template <class T> class CListSpecificSerializer : public CSerializer<T>
{
};

// A T sent as a W: write truncates silently to W, read widens (sign extension
// from a signed W, zero extension from an unsigned one; for <bool, char> any
// non-zero byte is true). The text is T's.
template <class T, class W> class CAsSerializer : public CSerializer<T>
{
public:
    static constexpr size_t kMinWireSize = CSerializer<W>::kMinWireSize;

    static void write(COutStream& stream, T value)
    {
        if constexpr (std::is_same_v<T, bool>)
            CSerializer<W>::write(stream, static_cast<W>(value ? 1 : 0));
        else
            CSerializer<W>::write(stream, static_cast<W>(static_cast<std::make_unsigned_t<W>>(value)));
    }
    static void read(CInStream& stream, T& target)
    {
        W wire{};
        CSerializer<W>::read(stream, wire);
        if constexpr (std::is_same_v<T, bool>)
            target = wire != 0;
        else if constexpr (std::is_same_v<W, char>)
            target = static_cast<T>(static_cast<signed char>(wire));
        else
            target = static_cast<T>(wire);
    }
    static void writeIfVersion(COutStream& stream, T value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    static void readIfVersion(CInStream& stream, T& target, T defaultValue, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
        else
            target = defaultValue;
    }
    static uint64_t size(T) { return sizeof(W); }
};

namespace detail
{
[[noreturn]] void throwOverlongCompactUnsigned();
}

// Compact unsigned form: 7-bit groups, least significant first, bit 7 set on
// every byte but the last. A 32-bit value takes at most 5 bytes, a 64-bit one
// at most 10; a longer form is refused with hol::base::ELogicError.
template <class T> class CVarUIntMSBSerializer : public CSerializer<T>
{
    static_assert(std::is_unsigned_v<T>, "the compact unsigned form is for unsigned types");

public:
    static constexpr size_t kMinWireSize = 1;
    static constexpr size_t kMaxBytes = (sizeof(T) * 8 + 6) / 7;
    static constexpr unsigned kContinuation = 0x80;

    static void write(COutStream& stream, T value)
    {
        unsigned char bytes[kMaxBytes];
        size_t count = 0;
        while (value >= kContinuation)
        {
            bytes[count++] = static_cast<unsigned char>((value | kContinuation) & 0xFF);
            value >>= 7;
        }
        bytes[count++] = static_cast<unsigned char>(value);
        stream.write(bytes, count);
    }
    static void read(CInStream& stream, T& target)
    {
        T value = 0;
        unsigned shift = 0;
        for (size_t i = 0; i < kMaxBytes; ++i)
        {
            char byte = 0;
            stream.readByte(byte);
            const unsigned char b = static_cast<unsigned char>(byte);
            value |= static_cast<T>(static_cast<T>(b & 0x7F) << shift);
            if ((b & kContinuation) == 0)
            {
                target = value;
                return;
            }
            shift += 7;
        }
        detail::throwOverlongCompactUnsigned();
    }
    static void writeIfVersion(COutStream& stream, T value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    static void readIfVersion(CInStream& stream, T& target, T defaultValue, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
        else
            target = defaultValue;
    }
    static uint64_t size(T value)
    {
        uint64_t count = 1;
        while (value >= kContinuation)
        {
            value >>= 7;
            ++count;
        }
        return count;
    }
};

// Compact signed form: zigzag (0, -1, 1, -2, 2 become 0, 1, 2, 3, 4), then the
// compact unsigned form.
template <class T, class U> class CVarSignIntMSBSerializer : public CSerializer<T>
{
    static_assert(std::is_signed_v<T> && std::is_unsigned_v<U> && sizeof(T) == sizeof(U),
                  "a signed type and its unsigned twin");

public:
    static constexpr size_t kMinWireSize = 1;

    static U zigzag(T value)
    {
        return static_cast<U>(static_cast<U>(value) << 1) ^
               static_cast<U>(value < 0 ? ~static_cast<U>(0) : static_cast<U>(0));
    }
    static T unzigzag(U value) { return static_cast<T>((value >> 1) ^ (0 - (value & 1))); }

    static void write(COutStream& stream, T value) { CVarUIntMSBSerializer<U>::write(stream, zigzag(value)); }
    static void read(CInStream& stream, T& target)
    {
        U wire = zigzag(target);
        CVarUIntMSBSerializer<U>::read(stream, wire);
        target = unzigzag(wire);
    }
    static void writeIfVersion(COutStream& stream, T value, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            write(stream, value);
    }
    static void readIfVersion(CInStream& stream, T& target, T defaultValue, uint32_t minVersion)
    {
        if (stream.protocolVersion() >= minVersion)
            read(stream, target);
        else
            target = defaultValue;
    }
    static uint64_t size(T value) { return CVarUIntMSBSerializer<U>::size(zigzag(value)); }
};

} // namespace Zavez
