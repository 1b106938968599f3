#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "serializer/Holder.h"
#include "serializer/PlaceholderRecord.h"
#include "serializer/SelfHolder.h"
#include "serializer/VecHolder.h"

namespace Zavez
{

// The scalar holder kinds that messages write, read, size, build and destroy
// without a virtual call (they are most fields of most messages); Other
// goes through the holder's virtual operations.
enum class EHolderKind : uint8_t
{
    Other,
    UInt,
    Int,
    Funds,
    Double,
    String,
    Password,
    IntAsChar,
    BoolAsChar,
};

// Describes one field of a message type: its name, wire kind, the protocol
// version at which it appeared (or, when removed, disappeared) and its
// default. Immutable once the catalogue is built; shared by all threads.
class CFieldDescriptor
{
public:
    CFieldDescriptor(const char* name, const char* description, uint32_t versionBound, bool removed)
        : m_name(name ? name : ""), m_description(description ? description : ""),
          m_versionBound(versionBound), m_removed(removed)
    {
    }
    virtual ~CFieldDescriptor() = default;

    CFieldDescriptor(const CFieldDescriptor&) = delete;
    CFieldDescriptor& operator=(const CFieldDescriptor&) = delete;

    // The kind's name ("uint", "Funds", "IntList", ...).
    virtual const char* typeName() const = 0;
    // A new holder with the field's default; the caller owns it.
    virtual CHolder* createHolder() const = 0;

    // The same holder built in storage the caller provides (at least
    // holderSize() bytes aligned to holderAlignment()), so that a message can
    // keep all its holders in one allocation. The caller destroys it with
    // ~CHolder() and frees the storage.
    virtual CHolder* constructHolder(void* storage) const = 0;
    virtual size_t holderSize() const = 0;
    virtual size_t holderAlignment() const = 0;
    // The exact holder class for the scalar kinds (see EHolderKind).
    virtual EHolderKind holderKind() const { return EHolderKind::Other; }

    // True when the field carries a record class that is still a placeholder
    // (see CPlaceholderRecord): such a field cannot travel yet.
    virtual bool isPlaceholder() const { return false; }

    const char* name() const { return m_name; }
    const char* description() const { return m_description; }
    uint32_t versionBound() const { return m_versionBound; }
    bool isRemoved() const { return m_removed; }

private:
    const char* m_name;
    const char* m_description;
    uint32_t m_versionBound;
    bool m_removed;
};

namespace detail
{

// What every descriptor kind shares: the holder type H and how it is built.
template <class H> class CHolderDescriptor : public CFieldDescriptor
{
public:
    using HolderType = H;
    using CFieldDescriptor::CFieldDescriptor;

    CHolder* createHolder() const final
    {
        void* storage = ::operator new(sizeof(H));
        try
        {
            return constructHolder(storage);
        }
        catch (...)
        {
            ::operator delete(storage);
            throw;
        }
    }
    size_t holderSize() const final { return sizeof(H); }
    size_t holderAlignment() const final { return alignof(H); }
};

template <class T> constexpr const char* valueTypeName()
{
    if constexpr (std::is_same_v<T, unsigned int>)
        return "uint";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, long long>)
        return "Funds";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, hol::base::CStringUtf8>)
        return "string";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else
        static_assert(sizeof(T) == 0, "no value field of this type");
}

template <class T> constexpr EHolderKind valueHolderKind()
{
    if constexpr (std::is_same_v<T, unsigned int>)
        return EHolderKind::UInt;
    else if constexpr (std::is_same_v<T, int>)
        return EHolderKind::Int;
    else if constexpr (std::is_same_v<T, long long>)
        return EHolderKind::Funds;
    else if constexpr (std::is_same_v<T, double>)
        return EHolderKind::Double;
    else if constexpr (std::is_same_v<T, hol::base::CStringUtf8>)
        return EHolderKind::String;
    else
        return EHolderKind::Other;
}

template <class T> constexpr const char* simpleVectorTypeName()
{
    if constexpr (std::is_same_v<T, int>)
        return "IntList";
    else if constexpr (std::is_same_v<T, unsigned int>)
        return "UIntList";
    else if constexpr (std::is_same_v<T, long long>)
        return "FundsList";
    else if constexpr (std::is_same_v<T, hol::base::CStringUtf8>)
        return "StringList";
    else
        return "";
}

} // namespace detail

// A scalar field: unsigned int, int, long long ("Funds"), double or a text.
template <class T> class CValueFieldDescriptor final : public detail::CHolderDescriptor<CVHolder<T>>
{
public:
    CValueFieldDescriptor(const char* name, const char* description, uint32_t versionBound, bool removed,
                          const T& defaultValue)
        : detail::CHolderDescriptor<CVHolder<T>>(name, description, versionBound, removed),
          m_default(defaultValue)
    {
    }

    const char* typeName() const override { return detail::valueTypeName<T>(); }
    EHolderKind holderKind() const override { return detail::valueHolderKind<T>(); }
    CHolder* constructHolder(void* storage) const override
    {
        return new (storage) CVHolder<T>(this->versionBound(), this->isRemoved(), m_default);
    }
    const T& defaultValue() const { return m_default; }

private:
    T m_default;
};

// A scalar sent in a narrower wire type: <int, char> and <bool, char>.
template <class T, class W>
class CValueAsFieldDescriptor final : public detail::CHolderDescriptor<CAsHolder<T, W>>
{
public:
    CValueAsFieldDescriptor(const char* name, const char* description, uint32_t versionBound, bool removed,
                            const T& defaultValue)
        : detail::CHolderDescriptor<CAsHolder<T, W>>(name, description, versionBound, removed),
          m_default(defaultValue)
    {
    }

    const char* typeName() const override { return detail::valueTypeName<T>(); }
    EHolderKind holderKind() const override
    {
        if constexpr (std::is_same_v<T, int> && std::is_same_v<W, char>)
            return EHolderKind::IntAsChar;
        else if constexpr (std::is_same_v<T, bool> && std::is_same_v<W, char>)
            return EHolderKind::BoolAsChar;
        else
            return EHolderKind::Other;
    }
    CHolder* constructHolder(void* storage) const override
    {
        return new (storage) CAsHolder<T, W>(this->versionBound(), this->isRemoved(), m_default);
    }
    const T& defaultValue() const { return m_default; }

private:
    T m_default;
};

// A secret text; its holder starts empty.
class CPasswordStringDescriptor final : public detail::CHolderDescriptor<CPasswordStringHolder>
{
public:
    using detail::CHolderDescriptor<CPasswordStringHolder>::CHolderDescriptor;

    const char* typeName() const override { return "PasswordString"; }
    EHolderKind holderKind() const override { return EHolderKind::Password; }
    CHolder* constructHolder(void* storage) const override
    {
        return new (storage) CPasswordStringHolder(versionBound(), isRemoved());
    }
};

// A vector of records R; typeName is the catalogue's name of the list.
template <class R>
class CVectorFieldDescriptor : public detail::CHolderDescriptor<CVecHolder<R, CSerializer<ISerializable>>>
{
    using Holder = CVecHolder<R, CSerializer<ISerializable>>;

public:
    CVectorFieldDescriptor(const char* name, const char* description, uint32_t versionBound, bool removed,
                           const char* typeName = "")
        : detail::CHolderDescriptor<Holder>(name, description, versionBound, removed), m_typeName(typeName)
    {
    }

    const char* typeName() const override { return m_typeName; }
    CHolder* constructHolder(void* storage) const override
    {
        return new (storage) Holder(this->versionBound(), this->isRemoved());
    }
    bool isPlaceholder() const override { return kIsPlaceholderRecord<R>; }

private:
    const char* m_typeName;
};

// A vector of scalars (or of client seats) with the element encoder S.
template <class T, class S>
class CSimpleVectorFieldDescriptor : public detail::CHolderDescriptor<CVecHolder<T, S>>
{
    using Holder = CVecHolder<T, S>;

public:
    CSimpleVectorFieldDescriptor(const char* name, const char* description, uint32_t versionBound,
                                 bool removed, const char* typeName = detail::simpleVectorTypeName<T>())
        : detail::CHolderDescriptor<Holder>(name, description, versionBound, removed), m_typeName(typeName)
    {
    }

    const char* typeName() const override { return m_typeName; }
    CHolder* constructHolder(void* storage) const override
    {
        return new (storage) Holder(this->versionBound(), this->isRemoved());
    }
    bool isPlaceholder() const override { return kIsPlaceholderRecord<T>; }

private:
    const char* m_typeName;
};

// An embedded record R, default-constructed with its holder.
template <class R> class CSelfFieldDescriptor : public detail::CHolderDescriptor<CSelfHolder<R>>
{
public:
    CSelfFieldDescriptor(const char* name, const char* description, uint32_t versionBound, bool removed,
                         const char* typeName = "")
        : detail::CHolderDescriptor<CSelfHolder<R>>(name, description, versionBound, removed),
          m_typeName(typeName)
    {
    }

    const char* typeName() const override { return m_typeName; }
    CHolder* constructHolder(void* storage) const override
    {
        return new (storage) CSelfHolder<R>(this->versionBound(), this->isRemoved());
    }
    bool isPlaceholder() const override { return kIsPlaceholderRecord<R>; }

private:
    const char* m_typeName;
};

} // namespace Zavez
