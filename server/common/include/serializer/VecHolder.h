#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "hol/base/Exception.h"
#include "serializer/Holder.h"

namespace Zavez
{

namespace detail
{
[[noreturn]] void throwVectorTooLong();
hol::base::CStringUtf8 arrayHeaderText(size_t count);
void appendArrayElementText(hol::base::CStringUtf8& text, size_t index,
                            const hol::base::CStringUtf8& element);
} // namespace detail

// A vector field: a 2-byte count, then the elements with the element encoder S
// (records through their own operations, scalars through their encoder).
template <class T, class S> class CVecHolder : public CHolder
{
    static constexpr bool kRecords = std::is_base_of_v<CSerializer<ISerializable>, S>;

public:
    using ElementType = T;
    using Elements = std::vector<T>;
    // The most elements one field carries, both ways.
    static constexpr size_t kMaxElements = 10000;

    CVecHolder(uint32_t versionBound, bool removed) : CHolder(versionBound, removed) {}

    Elements& elements() { return m_elements; }
    const Elements& elements() const { return m_elements; }
    const std::vector<bool>& readFlags() const { return m_readFlags; }

    // True when every element was read from a stream (also for no element);
    // elements placed by other code carry no read flag.
    bool isSet() const override
    {
        if (m_readFlags.size() < m_elements.size())
            return false;
        for (size_t i = 0; i < m_elements.size(); ++i)
            if (!m_readFlags[i])
                return false;
        return true;
    }

    // A vector longer than kMaxElements is refused (hol::base::ELogicError)
    // before anything is written: the count must match what follows.
    void write(COutStream& stream) const override
    {
        if (!isPresent(stream.protocolVersion()))
            return;
        if (m_elements.size() > kMaxElements)
            detail::throwVectorTooLong();
        CSerializer<unsigned short>::write(stream, static_cast<unsigned short>(m_elements.size()));
        for (const T& element : m_elements)
        {
            if constexpr (kRecords)
                S::write(stream, static_cast<const ISerializable&>(element));
            else
                S::write(stream, element);
        }
    }

    // A count above kMaxElements is refused before any element is read; a
    // count that the bytes left cannot hold leaves the stream in error
    // without allocating for it.
    void read(CInStream& stream) override
    {
        if (!isPresent(stream.protocolVersion()))
            return;
        unsigned short count = 0;
        CSerializer<unsigned short>::read(stream, count);
        if (count > kMaxElements)
            detail::throwVectorTooLong();
        if (stream.hasError())
            return;
        if constexpr (S::kMinWireSize > 0)
        {
            if (static_cast<size_t>(count) * S::kMinWireSize > stream.remaining())
            {
                stream.setTruncated();
                return;
            }
        }
        while (m_elements.size() > count)
            m_elements.pop_back();
        m_readFlags.resize(count);
        m_elements.reserve(std::min<size_t>(count, stream.remaining()));
        for (size_t i = 0; i < count; ++i)
        {
            if (i == m_elements.size())
                m_elements.emplace_back();
            if constexpr (kRecords)
                S::read(stream, static_cast<ISerializable&>(m_elements[i]));
            else
                S::read(stream, m_elements[i]);
            if (stream.hasError())
            {
                // Truncated: the rest is meaningless and will be refused.
                while (m_elements.size() > i + 1)
                    m_elements.pop_back();
                m_readFlags.resize(m_elements.size());
                return;
            }
            m_readFlags[i] = true;
        }
    }

    uint64_t size(uint32_t protocolVersion) const override
    {
        if (!isPresent(protocolVersion))
            return 0;
        uint64_t total = 2;
        for (const T& element : m_elements)
        {
            if constexpr (kRecords)
                total += S::size(static_cast<const ISerializable&>(element), protocolVersion);
            else
                total += S::size(element);
        }
        return total;
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override
    {
        hol::base::CStringUtf8 text = detail::arrayHeaderText(m_elements.size());
        for (size_t i = 0; i < m_elements.size(); ++i)
        {
            if constexpr (kRecords)
                detail::appendArrayElementText(
                    text, i, S::toString(static_cast<const ISerializable&>(m_elements[i]), protocolVersion));
            else
                detail::appendArrayElementText(text, i, S::toString(m_elements[i]));
        }
        return text;
    }

private:
    Elements m_elements;
    std::vector<bool> m_readFlags;
};

} // namespace Zavez
