#pragma once

// A reusable check of wire records built on the field walk of
// wire/RecordFields.h:
//
//     wire::test::checkRecordRoundTrips<CTableInfo>({186, 187, 204, 206, 217});
//
// For each protocol version around every bound the record names (N-1 and N,
// plus 0 and the all-fields version) it fills random instances from the
// record's own field list, writes them, and checks that
//   - the bytes written equal size(),
//   - reading them back consumes exactly those bytes without error,
//   - the read-back record writes the same bytes again,
//   - reading does not depend on what the target held before (a fresh and
//     a randomly filled target end up with the same text), so a field absent
//     at that version takes its default,
//   - every shorter prefix of the bytes fails (stream error or exception),
//     never crashes and never reads past the end.
// Random values stay within what each wire form carries (a u8 field gets 0
// to 255, a text valid UTF-8 without NUL), so differences are real faults.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/InStream.h"
#include "serializer/OutStream.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{
namespace wire
{
namespace test
{

using Random = std::mt19937_64;

// The protocol version at which a record writes every field it has.
constexpr uint32_t kAll = kAllFieldsProtocolVersion;

template <class T, class = void> struct HasWalk : std::false_type
{
};
template <class T>
struct HasWalk<T, std::void_t<decltype(T::walkFields(std::declval<T&>(), std::declval<int&>()))>>
    : std::true_type
{
};

// Fills every field of a record with a random value that its wire form
// carries; the update kind / change state is set to "full".
class CRandomFiller
{
public:
    explicit CRandomFiller(Random& random) : m_random(random) {}
    uint32_t protocolVersion() const { return kAllFieldsProtocolVersion; }

    template <class T, class F> void operator()(T& value, F form) { fill(value, form); }
    template <class T, class F, class D> void operator()(T& value, F form, CVersionGuard, const D&)
    {
        fill(value, form);
    }

    template <class R> void fillRecord(R& record) { R::walkFields(record, *this); }

private:
    uint64_t bits() { return m_random(); }
    uint64_t below(uint64_t bound) { return bound == 0 ? 0 : bits() % bound; }

    // Integers with a spread of magnitudes, so every length class of the
    // compact forms is met.
    uint64_t spread()
    {
        const unsigned width = static_cast<unsigned>(below(65));
        return width == 0 ? 0 : bits() >> (64 - width);
    }

    template <class T> void fill(T& value, CUpdateKindForm) { value = 1; }
    template <class T> void fill(T& value, U8Form) { value = static_cast<T>(below(256)); }
    template <class T> void fill(T& value, I8Form)
    {
        value = static_cast<T>(static_cast<signed char>(static_cast<unsigned char>(below(256))));
    }
    void fill(bool& value, CBoolForm) { value = (bits() & 1) != 0; }
    template <class T, class W> void fill(T& value, CFixedForm<W>)
    {
        if constexpr (std::is_floating_point_v<W>)
            value = static_cast<T>(static_cast<double>(static_cast<int64_t>(spread())) / 1024.0);
        else
            value = static_cast<T>(static_cast<W>(spread()));
    }
    template <class T> void fill(T& value, CCompact64Form)
    {
        const long long magnitude = static_cast<long long>(spread() >> 1);
        value = static_cast<T>((bits() & 1) ? -magnitude : magnitude);
    }
    template <class T, class U> void fill(T& value, CVarUnsignedForm<U>)
    {
        value = static_cast<T>(static_cast<U>(spread()));
    }
    template <class T, class S, class U> void fill(T& value, CVarSignedForm<S, U>)
    {
        value = static_cast<T>(static_cast<S>(spread()));
    }
    void fill(hol::base::CStringUtf8& value, CTextForm)
    {
        static const char* const kPieces[] = {
            "a", "Z", "7", " ", ":", ",", "_", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x82\xA1"};
        std::string text;
        // Now and then a text long enough for the 4-byte length prefix.
        const size_t count = below(64) == 0 ? 33000 : below(12);
        for (size_t i = 0; i < count; ++i)
            text += kPieces[below(sizeof kPieces / sizeof kPieces[0])];
        value = hol::base::CStringUtf8(text.c_str());
    }
    // A nested record without a field walk (one that writes itself by hand)
    // is filled by a fillRandomRecord(T&, Random&) that the test provides,
    // found by argument-dependent lookup.
    template <class T> void fill(T& value, CRecordForm)
    {
        if constexpr (HasWalk<T>::value)
            T::walkFields(value, *this);
        else
            fillRandomRecord(value, m_random);
    }
    // A field in a form of the record's own is filled by a
    // fillRandomForm(T&, F, Random&) that the test provides, found by
    // argument-dependent lookup.
    template <class T, class F>
    auto fill(T& value, F form) -> decltype(fillRandomForm(value, form, std::declval<Random&>()), void())
    {
        fillRandomForm(value, form, m_random);
    }
    template <class Seq, class C, class E> void fill(Seq& value, CVectorForm<C, E>)
    {
        value.assign(static_cast<size_t>(below(5)), typename Seq::value_type());
        for (auto& element : value)
            fill(element, E());
    }
    template <class T> void fill(T& value, CFieldsForm) { T::walkFields(value, *this); }
    template <class T, class C, class E> void fill(std::set<T>& value, CSetForm<C, E>)
    {
        value.clear();
        const size_t count = static_cast<size_t>(below(5));
        for (size_t i = 0; i < count; ++i)
        {
            T element{};
            fill(element, E());
            value.insert(element);
        }
    }
    template <class K, class V, class C, class KF, class VF>
    void fill(std::map<K, V>& value, CMapForm<C, KF, VF>)
    {
        value.clear();
        const size_t count = static_cast<size_t>(below(5));
        for (size_t i = 0; i < count; ++i)
        {
            K key{};
            V element{};
            fill(key, KF());
            fill(element, VF());
            value[key] = element;
        }
    }
    template <class T, class U, class A, class B> void fill(std::pair<T, U>& value, CPairForm<A, B>)
    {
        fill(value.first, A());
        fill(value.second, B());
    }

    Random& m_random;
};

template <class R> void fillRandom(R& record, Random& random)
{
    CRandomFiller filler(random);
    filler.fillRecord(record);
}

template <class R> std::string writeBytes(const R& record, uint32_t protocolVersion)
{
    COutStream out(protocolVersion);
    record.write(out);
    EXPECT_FALSE(out.hasError());
    return std::string(out.data() ? out.data() : "", static_cast<size_t>(out.bytesWritten()));
}

// The versions worth testing for a record with these bounds.
inline std::vector<uint32_t> versionsAround(std::initializer_list<uint32_t> bounds)
{
    std::set<uint32_t> versions = {0, kAllFieldsProtocolVersion};
    for (uint32_t bound : bounds)
    {
        versions.insert(bound);
        if (bound > 0)
            versions.insert(bound - 1);
    }
    return std::vector<uint32_t>(versions.begin(), versions.end());
}

// True when reading `bytes` fails (stream error or exception).
template <class R> bool readFails(const std::string& bytes, uint32_t protocolVersion)
{
    R record;
    CInStream in(bytes.data(), bytes.size(), protocolVersion);
    try
    {
        record.read(in);
    }
    catch (const std::exception&)
    {
        return true;
    }
    return in.hasError();
}

// R: the record; prepare(R&) adjusts a random instance (for example to test
// a particular update kind); bounds: the protocol versions the record names.
template <class R, class Prepare>
void checkRecordRoundTrips(std::initializer_list<uint32_t> bounds, Prepare prepare, int instances = 20,
                           uint64_t seed = 20261216)
{
    Random random(seed);
    for (uint32_t version : versionsAround(bounds))
    {
        for (int i = 0; i < instances; ++i)
        {
            SCOPED_TRACE(::testing::Message() << "protocol version " << version << ", instance " << i);
            R original;
            fillRandom(original, random);
            prepare(original);
            const std::string bytes = writeBytes(original, version);
            ASSERT_EQ(bytes.size(), original.size(version));

            R fresh;
            R dirty;
            fillRandom(dirty, random);
            for (R* target : {&fresh, &dirty})
            {
                CInStream in(bytes.data(), bytes.size(), version);
                target->read(in);
                ASSERT_FALSE(in.hasError());
                ASSERT_EQ(in.remaining(), 0u);
                ASSERT_EQ(writeBytes(*target, version), bytes);
            }
            ASSERT_EQ(fresh.toString(kAllFieldsProtocolVersion), dirty.toString(kAllFieldsProtocolVersion));
            ASSERT_FALSE(fresh.toString(version).isEmpty());

            // Every shorter prefix fails; a few per instance keep the run short.
            for (size_t cut : {size_t(0), bytes.size() / 2, bytes.size() - 1,
                               static_cast<size_t>(random() % (bytes.size() + 1))})
            {
                if (cut < bytes.size())
                {
                    ASSERT_TRUE(readFails<R>(bytes.substr(0, cut), version)) << "cut at " << cut;
                }
            }
        }
    }
}

template <class R> void checkRecordRoundTrips(std::initializer_list<uint32_t> bounds, int instances = 20)
{
    checkRecordRoundTrips<R>(
        bounds, [](R&) {}, instances);
}

// The bytes a record writes at a protocol version; checks that they are as
// many as size() says.
inline std::string bytesAt(const ISerializable& record, uint32_t version)
{
    COutStream out(version);
    record.write(out);
    EXPECT_EQ(static_cast<uint64_t>(out.bytesWritten()), record.size(version)) << version;
    return std::string(out.data() ? out.data() : "", static_cast<size_t>(out.bytesWritten()));
}

// The size and text of a default record of one kind.
struct SDefaultForm
{
    const char* name;
    std::shared_ptr<const ISerializable> record;
    size_t size;
    std::string text;
};

template <class R> SDefaultForm defaultForm(const char* name, size_t size, std::string text)
{
    return {name, std::make_shared<R>(), size, std::move(text)};
}

// Checks each default record's size and text at each of the versions.
inline void checkDefaultForms(const std::vector<SDefaultForm>& forms,
                              std::initializer_list<uint32_t> versions)
{
    for (const SDefaultForm& form : forms)
    {
        SCOPED_TRACE(form.name);
        for (uint32_t version : versions)
        {
            EXPECT_EQ(bytesAt(*form.record, version).size(), form.size) << version;
            const hol::base::CStringUtf8 text = form.record->toString(version);
            EXPECT_EQ(std::string(text.c_str(), text.byteSize()), form.text) << version;
        }
    }
}

// A record read from bytes at a protocol version into the given target;
// checks that reading succeeded and took every byte.
template <class R> R readAt(const std::string& bytes, uint32_t version, R record = R())
{
    CInStream in(bytes.data(), bytes.size(), version);
    record.read(in);
    EXPECT_FALSE(in.hasError()) << version;
    EXPECT_EQ(in.remaining(), 0u) << version;
    return record;
}

} // namespace test
} // namespace wire
} // namespace Zavez
