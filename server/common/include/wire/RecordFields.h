#pragma once

// How a wire record lists its fields once and gets write, read and size from
// that one list.
//
// A record declares a static template that walks its fields in wire order:
//
//     template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
//     {
//         sink(self.tour, wire::u32);                          // always present
//         sink(self.seats, wire::u8);                          // u64 held, one byte sent
//         sink(self.numOfTables, wire::vu32, wire::from(206), 1ull); // guarded, default
//     }
//
// and its operations become one line each:
//
//     void write(COutStream& s) const override { wire::writeFields(*this, s); }
//     void read(CInStream& s) override { wire::readFields(*this, s); }
//     uint64_t size(uint32_t v) const override { return wire::fieldsSize(*this, v); }
//
// The writer, the reader and the byte counter are sinks over the same walk,
// so size() cannot drift from write(): a drift is what makes the framing
// refuse the whole message. Each wire form (u8, i8, vu32, text, ...) is an
// object below whose type says how a value travels; a field held wider than
// its form is narrowed on writing and widened back on reading (zero-extended,
// or sign-extended for the signed forms).
//
// Version guards: `wire::from(N)` puts a field on the wire when the stream's
// protocol version is at least N, `wire::until(M)` while it is below M,
// `wire::between(N, M)` both. A guarded field names its default: a reader of
// a stream that lacks the field sets it, whatever the field held before
// (`wire::keepWhenAbsent` instead leaves the field as it was).
//
// Counts from the wire never size an allocation or a loop beyond what the
// bytes left can hold: a count above kMaxElements throws
// hol::base::ELogicError, one that the bytes left cannot hold puts the
// stream in error before anything is allocated, and reading stops at the
// first element that fails.

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/InStream.h"
#include "serializer/OutStream.h"
#include "serializer/Serializable.h"
#include "serializer/Serializer.h"

namespace Zavez
{
namespace wire
{

// The most elements one container of a record carries.
constexpr size_t kMaxElements = 10000;

// The value of `updateKind` / change state that means "unchanged": only the
// key fields and the kind are on the wire.
constexpr int kUnchanged = 2;

// The scalar forms' reads and writes and the sinks' per-field calls are
// marked ZAVEZ_WIRE_INLINE (serializer/WireInline.h).

// ---------------------------------------------------------------- guards

class CVersionGuard
{
public:
    constexpr CVersionGuard(uint32_t fromVersion, bool hasUntil, uint32_t untilVersion)
        : m_from(fromVersion), m_until(untilVersion), m_hasUntil(hasUntil)
    {
    }
    // Unsigned comparison: the all-fields version 0xFFFFFFFF includes every
    // field that was not dropped.
    constexpr bool includes(uint32_t protocolVersion) const
    {
        return protocolVersion >= m_from && (!m_hasUntil || protocolVersion < m_until);
    }

private:
    uint32_t m_from;
    uint32_t m_until;
    bool m_hasUntil;
};

constexpr CVersionGuard from(uint32_t version)
{
    return CVersionGuard(version, false, 0);
}
constexpr CVersionGuard until(uint32_t version)
{
    return CVersionGuard(0, true, version);
}
constexpr CVersionGuard between(uint32_t fromVersion, uint32_t untilVersion)
{
    return CVersionGuard(fromVersion, true, untilVersion);
}

// In place of a guarded field's default: a reader of a stream that lacks the
// field leaves it as it was.
struct CKeepWhenAbsent
{
};
inline constexpr CKeepWhenAbsent keepWhenAbsent{};

namespace detail
{
[[noreturn]] void throwTooManyElements();

// Reads a container's count with the count form C and checks it against the
// limit and the bytes left (at least minElementSize per element). Returns
// false, with the stream in error, when the elements cannot follow.
template <class C> bool readCount(CInStream& stream, size_t minElementSize, uint64_t& count)
{
    count = 0;
    C::read(stream, count);
    if (stream.hasError())
        return false;
    if (count > kMaxElements)
        throwTooManyElements();
    if (minElementSize != 0 && count > stream.remaining() / minElementSize)
    {
        stream.setTruncated();
        return false;
    }
    return true;
}
} // namespace detail

// ---------------------------------------------------------------- scalar forms
//
// Every form has: kMinWireSize, write(stream, value), read(stream, value),
// size(value, protocolVersion). The value types are templates so that one
// form serves every width of member.

// A value sent as the fixed-width W (truncated on writing), read back with
// zero extension (unsigned W) or sign extension (signed W).
template <class W> struct CFixedForm
{
    static constexpr size_t kMinWireSize = sizeof(W);
    template <class T> ZAVEZ_WIRE_INLINE static void write(COutStream& stream, const T& value)
    {
        CSerializer<W>::write(stream, static_cast<W>(value));
    }
    template <class T> ZAVEZ_WIRE_INLINE static void read(CInStream& stream, T& value)
    {
        W wire{};
        CSerializer<W>::read(stream, wire);
        if (stream.hasError())
            return;
        if constexpr (std::is_floating_point_v<T> && sizeof(T) < sizeof(W))
        {
            // A float member sent as a double: narrowing a finite value
            // beyond the float range is undefined, so it becomes infinite.
            if (std::isfinite(wire) && std::fabs(wire) > std::numeric_limits<T>::max())
            {
                value = std::copysign(std::numeric_limits<T>::infinity(), static_cast<T>(wire < 0 ? -1 : 1));
                return;
            }
        }
        value = static_cast<T>(wire);
    }
    template <class T> static uint64_t size(const T&, uint32_t) { return sizeof(W); }
};

// One byte: the low byte on writing; reading zero-extends (kSigned false) or
// sign-extends (kSigned true, the letter codes and small signed numbers).
template <bool kSigned> struct CByteForm
{
    static constexpr size_t kMinWireSize = 1;
    template <class T> ZAVEZ_WIRE_INLINE static void write(COutStream& stream, const T& value)
    {
        stream.writeByte(static_cast<int>(static_cast<unsigned char>(value)));
    }
    template <class T> ZAVEZ_WIRE_INLINE static void read(CInStream& stream, T& value)
    {
        if (stream.hasError())
            return;
        char byte = 0;
        stream.readByte(byte);
        if (stream.hasError())
            return;
        if constexpr (kSigned)
            value = static_cast<T>(static_cast<signed char>(byte));
        else
            value = static_cast<T>(static_cast<unsigned char>(byte));
    }
    template <class T> static uint64_t size(const T&, uint32_t) { return 1; }
};

// One byte, 0 or 1 on writing; any non-zero byte reads as true.
struct CBoolForm
{
    static constexpr size_t kMinWireSize = 1;
    ZAVEZ_WIRE_INLINE static void write(COutStream& stream, bool value)
    {
        CSerializer<bool>::write(stream, value);
    }
    ZAVEZ_WIRE_INLINE static void read(CInStream& stream, bool& value)
    {
        if (!stream.hasError())
            CSerializer<bool>::read(stream, value);
    }
    static uint64_t size(bool, uint32_t) { return 1; }
};

// The compact signed 64-bit form of money amounts (1, 3, 5 or 9 bytes).
struct CCompact64Form
{
    static constexpr size_t kMinWireSize = 1;
    template <class T> ZAVEZ_WIRE_INLINE static void write(COutStream& stream, const T& value)
    {
        CSerializer<long long>::write(stream, static_cast<long long>(value));
    }
    template <class T> ZAVEZ_WIRE_INLINE static void read(CInStream& stream, T& value)
    {
        if (stream.hasError())
            return;
        long long wire = 0;
        CSerializer<long long>::read(stream, wire);
        if (!stream.hasError())
            value = static_cast<T>(wire);
    }
    template <class T> ZAVEZ_WIRE_INLINE static uint64_t size(const T& value, uint32_t)
    {
        return CSerializer<long long>::size(static_cast<long long>(value));
    }
};

// 7-bit groups, least significant first, over the unsigned U (unsigned int
// for vu32, unsigned long long for vu64); a wider member sends its low bits.
template <class U> struct CVarUnsignedForm
{
    static constexpr size_t kMinWireSize = 1;
    template <class T> static void write(COutStream& stream, const T& value)
    {
        CVarUIntMSBSerializer<U>::write(stream, static_cast<U>(value));
    }
    template <class T> static void read(CInStream& stream, T& value)
    {
        if (stream.hasError())
            return;
        U wire = 0;
        CVarUIntMSBSerializer<U>::read(stream, wire);
        if (!stream.hasError())
            value = static_cast<T>(wire);
    }
    template <class T> static uint64_t size(const T& value, uint32_t)
    {
        return CVarUIntMSBSerializer<U>::size(static_cast<U>(value));
    }
};

// Zigzag, then 7-bit groups, over the signed S and its unsigned twin U.
template <class S, class U> struct CVarSignedForm
{
    static constexpr size_t kMinWireSize = 1;
    template <class T> static void write(COutStream& stream, const T& value)
    {
        CVarSignIntMSBSerializer<S, U>::write(stream, static_cast<S>(value));
    }
    template <class T> static void read(CInStream& stream, T& value)
    {
        if (stream.hasError())
            return;
        S wire = 0;
        CVarSignIntMSBSerializer<S, U>::read(stream, wire);
        if (!stream.hasError())
            value = static_cast<T>(wire);
    }
    template <class T> static uint64_t size(const T& value, uint32_t)
    {
        return CVarSignIntMSBSerializer<S, U>::size(static_cast<S>(value));
    }
};

// A UTF-8 text with its 2- or 4-byte length.
struct CTextForm
{
    static constexpr size_t kMinWireSize = 2;
    ZAVEZ_WIRE_INLINE static void write(COutStream& stream, const hol::base::CStringUtf8& value)
    {
        CSerializer<hol::base::CStringUtf8>::write(stream, value);
    }
    static void read(CInStream& stream, hol::base::CStringUtf8& value)
    {
        if (!stream.hasError())
            CSerializer<hol::base::CStringUtf8>::read(stream, value);
    }
    static uint64_t size(const hol::base::CStringUtf8& value, uint32_t)
    {
        return CSerializer<hol::base::CStringUtf8>::size(value);
    }
};

// A nested record, by its own operations, with no prefix.
struct CRecordForm
{
    static constexpr size_t kMinWireSize = 0;
    static void write(COutStream& stream, const ISerializable& value) { value.write(stream); }
    static void read(CInStream& stream, ISerializable& value)
    {
        if (!stream.hasError())
            value.read(stream);
    }
    static uint64_t size(const ISerializable& value, uint32_t protocolVersion)
    {
        return value.size(protocolVersion);
    }
};

// ---------------------------------------------------------------- containers

namespace detail
{
[[noreturn]] void throwCountTooLong();

// The largest count the count form C can carry.
template <class C> struct CCountLimit
{
    static constexpr uint64_t value = 0xFFFFFFFFull;
};
template <bool kSigned> struct CCountLimit<CByteForm<kSigned>>
{
    static constexpr uint64_t value = kSigned ? 0x7F : 0xFF;
};
template <class W> struct CCountLimit<CFixedForm<W>>
{
    static constexpr uint64_t value = static_cast<uint64_t>(std::numeric_limits<W>::max());
};

// Writes a container's count; refuses one that its form would cut or that a
// reader would refuse, so the elements never follow a count that differs.
template <class C> void writeCount(COutStream& stream, size_t count)
{
    if (count > kMaxElements || count > CCountLimit<C>::value)
        throwCountTooLong();
    C::write(stream, static_cast<uint64_t>(count));
}
} // namespace detail

// A std::vector (or another sequence with resize and indexing, such as a
// std::deque): the count in form C, then each element in form E. Reading
// keeps the elements already there (read in place, so an element whose
// change state says "unchanged" keeps its content) and drops the surplus.
template <class C, class E> struct CVectorForm
{
    static constexpr size_t kMinWireSize = C::kMinWireSize;
    template <class Seq> static void write(COutStream& stream, const Seq& value)
    {
        detail::writeCount<C>(stream, value.size());
        for (const auto& element : value)
            E::write(stream, element);
    }
    template <class Seq> static void read(CInStream& stream, Seq& value)
    {
        if (stream.hasError())
            return;
        uint64_t count = 0;
        if (!detail::readCount<C>(stream, E::kMinWireSize, count))
            return;
        if (value.size() > count)
            value.resize(static_cast<size_t>(count));
        for (size_t i = 0; i < count; ++i)
        {
            if (i == value.size())
                value.emplace_back();
            E::read(stream, value[i]);
            if (stream.hasError())
            {
                value.resize(i);
                return;
            }
        }
    }
    template <class Seq> static uint64_t size(const Seq& value, uint32_t protocolVersion)
    {
        uint64_t total = C::size(static_cast<uint64_t>(value.size()), protocolVersion);
        for (const auto& element : value)
            total += E::size(element, protocolVersion);
        return total;
    }
};

namespace detail
{
// Adds up the least bytes of each field that is on the wire at every
// version: what one element of a list takes at the very least.
class CMinimumCounter
{
public:
    uint32_t protocolVersion() const { return 0; }
    uint64_t total() const { return m_total; }
    template <class T, class F> void operator()(const T&, F) { m_total += F::kMinWireSize; }
    template <class T, class F, class D> void operator()(const T&, F, CVersionGuard, const D&) {}

private:
    uint64_t m_total = 0;
};

template <class R> size_t minimumFieldsSize()
{
    static const size_t s_size = []
    {
        CMinimumCounter sink;
        const R record{};
        R::walkFields(record, sink);
        return static_cast<size_t>(sink.total());
    }();
    return s_size;
}
} // namespace detail

// A std::set, in ascending order. A record read twice holds only what the
// second read brought; the first read's nodes are reused for it, so reading
// into the same record again allocates nothing when the set has not grown.
template <class C, class E> struct CSetForm
{
    static constexpr size_t kMinWireSize = C::kMinWireSize;
    template <class T> static void write(COutStream& stream, const std::set<T>& value)
    {
        detail::writeCount<C>(stream, value.size());
        for (const T& element : value)
            E::write(stream, element);
    }
    template <class T> static void read(CInStream& stream, std::set<T>& value)
    {
        if (stream.hasError())
            return;
        std::set<T> previous;
        previous.swap(value);
        uint64_t count = 0;
        if (!detail::readCount<C>(stream, E::kMinWireSize, count))
            return;
        for (uint64_t i = 0; i < count; ++i)
        {
            T element{};
            E::read(stream, element);
            if (stream.hasError())
                return;
            // Ascending on the wire: the end is the right place but for a
            // disordered sender, which the hint only slows down.
            if (previous.empty())
                value.insert(value.end(), std::move(element));
            else
            {
                auto node = previous.extract(previous.begin());
                node.value() = std::move(element);
                value.insert(value.end(), std::move(node));
            }
        }
    }
    template <class T> static uint64_t size(const std::set<T>& value, uint32_t protocolVersion)
    {
        uint64_t total = C::size(static_cast<uint64_t>(value.size()), protocolVersion);
        for (const T& element : value)
            total += E::size(element, protocolVersion);
        return total;
    }
};

// A std::map, key then value per entry, in key order. Reading replaces the
// entries, reusing the nodes of those it held, as the set does.
template <class C, class K, class V> struct CMapForm
{
    static constexpr size_t kMinWireSize = C::kMinWireSize;
    template <class Key, class Value> static void write(COutStream& stream, const std::map<Key, Value>& value)
    {
        detail::writeCount<C>(stream, value.size());
        for (const auto& entry : value)
        {
            K::write(stream, entry.first);
            V::write(stream, entry.second);
        }
    }
    template <class Key, class Value> static void read(CInStream& stream, std::map<Key, Value>& value)
    {
        if (stream.hasError())
            return;
        std::map<Key, Value> previous;
        previous.swap(value);
        uint64_t count = 0;
        if (!detail::readCount<C>(stream, K::kMinWireSize + V::kMinWireSize, count))
            return;
        for (uint64_t i = 0; i < count; ++i)
        {
            Key key{};
            Value element{};
            K::read(stream, key);
            V::read(stream, element);
            if (stream.hasError())
                return;
            // A repeated key: the later entry wins, as it always has.
            const auto found = value.find(key);
            if (found != value.end())
                found->second = std::move(element);
            else if (previous.empty())
                value.emplace_hint(value.end(), std::move(key), std::move(element));
            else
            {
                auto node = previous.extract(previous.begin());
                node.key() = std::move(key);
                node.mapped() = std::move(element);
                value.insert(value.end(), std::move(node));
            }
        }
    }
    template <class Key, class Value>
    static uint64_t size(const std::map<Key, Value>& value, uint32_t protocolVersion)
    {
        uint64_t total = C::size(static_cast<uint64_t>(value.size()), protocolVersion);
        for (const auto& entry : value)
            total += K::size(entry.first, protocolVersion) + V::size(entry.second, protocolVersion);
        return total;
    }
};

// A std::pair, first then second (the element of a list of key/value texts).
template <class A, class B> struct CPairForm
{
    static constexpr size_t kMinWireSize = A::kMinWireSize + B::kMinWireSize;
    template <class T, class U> static void write(COutStream& stream, const std::pair<T, U>& value)
    {
        A::write(stream, value.first);
        B::write(stream, value.second);
    }
    template <class T, class U> static void read(CInStream& stream, std::pair<T, U>& value)
    {
        A::read(stream, value.first);
        B::read(stream, value.second);
    }
    template <class T, class U> static uint64_t size(const std::pair<T, U>& value, uint32_t protocolVersion)
    {
        return A::size(value.first, protocolVersion) + B::size(value.second, protocolVersion);
    }
};

// ---------------------------------------------------------------- the form words

using U8Form = CByteForm<false>;
using I8Form = CByteForm<true>;
using U16Form = CFixedForm<unsigned short>;
using I16Form = CFixedForm<short>;
using U32Form = CFixedForm<unsigned int>;
using I32Form = CFixedForm<int>;
using U64Form = CFixedForm<unsigned long long>;
using I64Form = CFixedForm<long long>;
using F64Form = CFixedForm<double>;
using VU32Form = CVarUnsignedForm<unsigned int>;
using VU64Form = CVarUnsignedForm<unsigned long long>;
using VI32Form = CVarSignedForm<int, unsigned int>;
using VI64Form = CVarSignedForm<long long, unsigned long long>;

// A std::vector of records with a field walk, behind a u32 count. Reading
// replaces the list: each element is read into a new record, a count that
// the bytes left cannot hold is refused before anything is allocated, and a
// failed read leaves the list empty rather than keeping the elements read
// from a message that is rejected anyway.
struct CRecordListForm : CVectorForm<U32Form, CRecordForm>
{
    template <class T> static void read(CInStream& stream, std::vector<T>& value)
    {
        if (stream.hasError())
            return;
        value.clear();
        uint64_t count = 0;
        if (!detail::readCount<U32Form>(stream, detail::minimumFieldsSize<T>(), count))
            return;
        value.reserve(static_cast<size_t>(count));
        for (uint64_t i = 0; i < count; ++i)
        {
            T element;
            element.read(stream);
            if (stream.hasError())
            {
                value.clear();
                return;
            }
            value.push_back(std::move(element));
        }
    }
};

// The change state / update kind: a signed 32-bit member in one byte.
struct CUpdateKindForm : I8Form
{
};

inline constexpr U8Form u8{};
inline constexpr I8Form i8{};
// A letter code (game type 'H', money type 'P'): one byte, sign-extended.
inline constexpr I8Form letter{};
inline constexpr CBoolForm boolean{};
inline constexpr U16Form u16{};
inline constexpr I16Form i16{};
inline constexpr U32Form u32{};
inline constexpr I32Form i32{};
inline constexpr U64Form u64{};
inline constexpr I64Form i64{};
inline constexpr F64Form f64{};
// Money amounts and other compact signed 64-bit values.
inline constexpr CCompact64Form c64{};
inline constexpr VU32Form vu32{};
inline constexpr VU64Form vu64{};
inline constexpr VI32Form vi32{};
inline constexpr VI64Form vi64{};
inline constexpr CTextForm text{};
inline constexpr CRecordForm record{};
inline constexpr CUpdateKindForm updateKind{};

template <class C, class E> inline constexpr CVectorForm<C, E> vectorOf{};
inline constexpr CRecordListForm recordList{};
template <class C, class E> inline constexpr CSetForm<C, E> setOf{};
template <class C, class K, class V> inline constexpr CMapForm<C, K, V> mapOf{};
template <class A, class B> inline constexpr CPairForm<A, B> pairOf{};

// ---------------------------------------------------------------- sinks

// Appends every present field to the stream.
class CFieldWriter
{
public:
    explicit CFieldWriter(COutStream& stream) : m_stream(stream) {}
    uint32_t protocolVersion() const { return m_stream.protocolVersion(); }

    template <class T, class F> ZAVEZ_WIRE_INLINE void operator()(const T& value, F)
    {
        F::write(m_stream, value);
    }
    template <class T, class F, class D>
    ZAVEZ_WIRE_INLINE void operator()(const T& value, F, CVersionGuard guard, const D&)
    {
        if (guard.includes(m_stream.protocolVersion()))
            F::write(m_stream, value);
    }

private:
    COutStream& m_stream;
};

// Reads every present field; a guarded field absent at the stream's version
// takes its default. After a failed read the stream stays in error and the
// following fields keep what they held.
class CFieldReader
{
public:
    explicit CFieldReader(CInStream& stream) : m_stream(stream) {}
    uint32_t protocolVersion() const { return m_stream.protocolVersion(); }

    template <class T, class F> ZAVEZ_WIRE_INLINE void operator()(T& value, F) { F::read(m_stream, value); }
    template <class T, class F, class D>
    ZAVEZ_WIRE_INLINE void operator()(T& value, F, CVersionGuard guard, const D& defaultValue)
    {
        if (guard.includes(m_stream.protocolVersion()))
            F::read(m_stream, value);
        else
            value = static_cast<T>(defaultValue);
    }
    template <class T, class F>
    ZAVEZ_WIRE_INLINE void operator()(T& value, F, CVersionGuard guard, const CKeepWhenAbsent&)
    {
        if (guard.includes(m_stream.protocolVersion()))
            F::read(m_stream, value);
    }

private:
    CInStream& m_stream;
};

// Adds up the bytes the writer would append at one protocol version.
class CFieldCounter
{
public:
    explicit CFieldCounter(uint32_t protocolVersion) : m_protocolVersion(protocolVersion) {}
    uint32_t protocolVersion() const { return m_protocolVersion; }
    uint64_t total() const { return m_total; }

    template <class T, class F> ZAVEZ_WIRE_INLINE void operator()(const T& value, F)
    {
        m_total += F::size(value, m_protocolVersion);
    }
    template <class T, class F, class D>
    ZAVEZ_WIRE_INLINE void operator()(const T& value, F, CVersionGuard guard, const D&)
    {
        if (guard.includes(m_protocolVersion))
            m_total += F::size(value, m_protocolVersion);
    }

private:
    uint32_t m_protocolVersion;
    uint64_t m_total = 0;
};

// ---------------------------------------------------------------- record helpers
//
// R::walkFields(self, sink) lists R's fields; W selects another walk of the
// same record (a part's own fields without the shared key, for example).

template <class R> void writeFields(const R& record, COutStream& stream)
{
    CFieldWriter sink(stream);
    R::walkFields(record, sink);
}

template <class R> void readFields(R& record, CInStream& stream)
{
    CFieldReader sink(stream);
    R::walkFields(record, sink);
}

template <class R> uint64_t fieldsSize(const R& record, uint32_t protocolVersion)
{
    CFieldCounter sink(protocolVersion);
    R::walkFields(record, sink);
    return sink.total();
}

// A plain structure that is not a record of its own (an entry of a record's
// map or list) but lists its fields with a walk like one: its fields in
// place, with no prefix.
struct CFieldsForm
{
    static constexpr size_t kMinWireSize = 0;
    template <class T> static void write(COutStream& stream, const T& value) { writeFields(value, stream); }
    template <class T> static void read(CInStream& stream, T& value)
    {
        if (!stream.hasError())
            readFields(value, stream);
    }
    template <class T> static uint64_t size(const T& value, uint32_t protocolVersion)
    {
        return fieldsSize(value, protocolVersion);
    }
};
inline constexpr CFieldsForm fields{};

namespace detail
{
// Notes where each field of one record is, in walk order.
class CFieldLocator
{
public:
    uint32_t protocolVersion() const { return kAllFieldsProtocolVersion; }
    template <class T, class... Rest> void operator()(const T& value, const Rest&...)
    {
        fields.push_back(&value);
    }
    std::vector<const void*> fields;
};

// Compares each field of another record of the same class with the one at
// the same place in the walk.
class CFieldComparer
{
public:
    explicit CFieldComparer(const std::vector<const void*>& fields) : m_fields(fields) {}
    uint32_t protocolVersion() const { return kAllFieldsProtocolVersion; }
    bool equal() const { return m_equal; }
    template <class T, class... Rest> void operator()(const T& value, const Rest&...)
    {
        m_equal = m_equal && value == *static_cast<const T*>(m_fields[m_next]);
        ++m_next;
    }

private:
    const std::vector<const void*>& m_fields;
    size_t m_next = 0;
    bool m_equal = true;
};
} // namespace detail

// True when every field of the walk at the all-fields version compares
// equal with ==: a NaN never equals anything, containers compare element by
// element (maps entry by entry, whatever their order on the wire).
template <class R> bool fieldsEqual(const R& a, const R& b)
{
    detail::CFieldLocator locator;
    R::walkFields(a, locator);
    detail::CFieldComparer comparer(locator.fields);
    R::walkFields(b, comparer);
    return comparer.equal();
}

} // namespace wire
} // namespace Zavez
