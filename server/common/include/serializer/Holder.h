#pragma once

#include <cstdint>

#include "serializer/Serializer.h"

namespace Zavez
{

// The value of one message field. It applies the presence rule: a field that
// is not removed is on the wire from its version bound on; a removed field
// only below it. An absent field writes and reads nothing and has size 0.
class CHolder : public ISerializable
{
public:
    CHolder(uint32_t versionBound, bool removed) : m_removed(removed), m_versionBound(versionBound) {}
    ~CHolder() override = default;

    virtual bool isSet() const { return m_isSet; }
    bool isRemoved() const { return m_removed; }
    uint32_t versionBound() const { return m_versionBound; }
    void setIsSet(bool isSet) { m_isSet = isSet; }

    bool isPresent(uint32_t protocolVersion) const
    {
        return m_removed ? protocolVersion < m_versionBound : protocolVersion >= m_versionBound;
    }

protected:
    bool m_isSet = false;

private:
    const bool m_removed;
    const uint32_t m_versionBound;
};

// One scalar value (unsigned int, int, long long, double or a text).
template <class T> class CVHolder : public CHolder
{
public:
    using ValueType = T;

    CVHolder(uint32_t versionBound, bool removed, const T& defaultValue)
        : CHolder(versionBound, removed), m_value(defaultValue)
    {
    }
    // Holding a value-initialised T (0, or the empty text).
    CVHolder(uint32_t versionBound, bool removed) : CHolder(versionBound, removed), m_value() {}

    const T& value() const { return m_value; }
    T& value() { return m_value; }
    // Stores the value and marks the field as set.
    void setValue(const T& value)
    {
        m_value = value;
        m_isSet = true;
    }

    void write(COutStream& stream) const override
    {
        if (isPresent(stream.protocolVersion()))
            CSerializer<T>::write(stream, m_value);
    }
    void read(CInStream& stream) override
    {
        if (isPresent(stream.protocolVersion()))
            CSerializer<T>::read(stream, m_value);
        m_isSet = true;
    }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return isPresent(protocolVersion) ? CSerializer<T>::size(m_value) : 0;
    }
    hol::base::CStringUtf8 toString(uint32_t) const override { return CSerializer<T>::toString(m_value); }

protected:
    T m_value;
};

// A scalar sent in a narrower wire type (an int in one byte, a bool as a byte).
template <class T, class W> class CAsHolder : public CVHolder<T>
{
    using Encoder = CAsSerializer<T, W>;

public:
    using CVHolder<T>::CVHolder;

    void write(COutStream& stream) const override
    {
        if (this->isPresent(stream.protocolVersion()))
            Encoder::write(stream, this->m_value);
    }
    void read(CInStream& stream) override
    {
        if (this->isPresent(stream.protocolVersion()))
            Encoder::read(stream, this->m_value);
        this->m_isSet = true;
    }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return this->isPresent(protocolVersion) ? Encoder::size(this->m_value) : 0;
    }
};

// A secret text: it travels like any text, but its text form never shows it.
class CPasswordStringHolder : public CVHolder<hol::base::CStringUtf8>
{
public:
    CPasswordStringHolder(uint32_t versionBound, bool removed)
        : CVHolder<hol::base::CStringUtf8>(versionBound, removed)
    {
    }

    // "***" when a value is held, empty otherwise: neither the content nor
    // the length of the secret reaches a log line.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
