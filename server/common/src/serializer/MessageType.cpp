#include "serializer/MessageType.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "HolderDispatch.h"
#include "hol/base/Exception.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{
// Wire bytes of a scalar kind whose size never depends on its value; 0 for
// the others.
uint64_t fixedWidth(EHolderKind kind)
{
    switch (kind)
    {
    case EHolderKind::UInt:
    case EHolderKind::Int:
        return 4;
    case EHolderKind::Double:
        return 8;
    case EHolderKind::IntAsChar:
    case EHolderKind::BoolAsChar:
        return 1;
    case EHolderKind::Funds:
    case EHolderKind::String:
    case EHolderKind::Password:
    case EHolderKind::Other:
        break;
    }
    return 0;
}

size_t alignUp(size_t value, size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}
} // namespace

CMessageType::CMessageType(int32_t typeId, const char* name, size_t fieldCount,
                           CFieldDescriptor* const* fields)
    : m_typeId(typeId)
{
    // Own the descriptors before anything else can fail.
    std::vector<std::unique_ptr<CFieldDescriptor>> owned;
    owned.reserve(fieldCount);
    for (size_t i = 0; i < fieldCount; ++i)
        owned.emplace_back(fields[i]);
    m_name = CStringUtf8(name);
    m_fields.reserve(fieldCount);
    for (auto& field : owned)
    {
        if (!field)
            throw hol::base::ELogicError(CStringUtf8("ERROR: null field descriptor in message type ") +
                                         m_name);
        if (field->holderAlignment() > kHoldersBlockAlignment)
            throw hol::base::ELogicError(CStringUtf8("ERROR: over-aligned field holder in message type ") +
                                         m_name);
    }
    for (auto& field : owned)
        m_fields.push_back(field.release());
    computeLayout();
}

CMessageType::CMessageType(int32_t typeId, const char* name) : m_typeId(typeId), m_name(name)
{
    computeLayout();
}

CMessageType::~CMessageType()
{
    for (CFieldDescriptor* field : m_fields)
        delete field;
}

void CMessageType::computeLayout()
{
    size_t offset = alignUp(m_fields.size() * sizeof(CHolder*), kHoldersBlockAlignment);
    m_offsets.reserve(m_fields.size());
    m_kinds.reserve(m_fields.size());
    for (const CFieldDescriptor* field : m_fields)
    {
        m_kinds.push_back(field->holderKind());
        const uint32_t index = static_cast<uint32_t>(m_kinds.size() - 1);
        if (fixedWidth(m_kinds.back()) == 0)
            m_variableFields.push_back(index);
        if (m_kinds.back() == EHolderKind::Other)
            m_scalarsOnly = false;
        if (m_kinds.back() == EHolderKind::String || m_kinds.back() == EHolderKind::Password ||
            m_kinds.back() == EHolderKind::Other)
            m_destroyFields.push_back(index);
        if (field->isRemoved())
            m_allPresentBelow = std::min<uint64_t>(m_allPresentBelow, field->versionBound());
        else
            m_allPresentFrom = std::max(m_allPresentFrom, field->versionBound());
        offset = alignUp(offset, field->holderAlignment());
        m_offsets.push_back(offset);
        offset += field->holderSize();
    }
    m_blockSize = alignUp(offset, kHoldersBlockAlignment);
}

uint64_t CMessageType::computeFixedFieldsSize(uint32_t protocolVersion) const
{
    uint64_t total = 0;
    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        const CFieldDescriptor* field = m_fields[i];
        const bool present = field->isRemoved() ? protocolVersion < field->versionBound()
                                                : protocolVersion >= field->versionBound();
        if (present)
            total += fixedWidth(m_kinds[i]);
    }
    m_fixedSizeCache.store((static_cast<uint64_t>(protocolVersion) << 32) | (total + 1),
                           std::memory_order_relaxed);
    return total;
}

int32_t CMessageType::fieldIndex(const char* fieldName) const
{
    if (!fieldName)
        fieldName = "";
    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        if (std::strcmp(m_fields[i]->name(), fieldName) != 0)
            continue;
        if (m_fields[i]->isRemoved())
        {
            CStringUtf8 text("ERROR: deleted field: ");
            text += m_name;
            text.append(".");
            text.append(fieldName);
            throw hol::base::ELogicError(text);
        }
        return static_cast<int32_t>(i);
    }
    CStringUtf8 text("ERROR: unknown field: ");
    text += m_name;
    text.append(".");
    text.append(fieldName);
    throw hol::base::ELogicError(text);
}

bool CMessageType::hasField(const char* fieldName) const
{
    if (!fieldName)
        return false;
    for (const CFieldDescriptor* field : m_fields)
        if (std::strcmp(field->name(), fieldName) == 0)
            return true;
    return false;
}

CHolder** CMessageType::constructHolders(void* block) const
{
    return buildHolders<false>(block, nullptr);
}

CHolder** CMessageType::constructHolders(void* block, CInStream& stream) const
{
    return buildHolders<true>(block, &stream);
}

template <bool kRead> CHolder** CMessageType::buildHolders(void* block, CInStream* stream) const
{
    char* base = static_cast<char*>(block);
    CHolder** holders = reinterpret_cast<CHolder**>(base);
    // Copied to locals: the holders built below could alias the members.
    CFieldDescriptor* const* const fields = m_fields.data();
    const size_t* const offsets = m_offsets.data();
    const EHolderKind* const kinds = m_kinds.data();
    const size_t count = m_fields.size();
    size_t built = 0;
    try
    {
        for (; built < count; ++built)
            holders[built] =
                constructHolder<kRead>(fields[built], kinds[built], base + offsets[built], stream);
    }
    catch (...)
    {
        while (built > 0)
        {
            --built;
            destroyHolder(built, holders[built]);
        }
        throw;
    }
    return holders;
}

namespace
{
// Builds a holder of the exact class H and, when reading, fills it from the
// stream through H's own read (no virtual call). A read that throws destroys
// the holder it built.
template <bool kRead, class H, class... A>
CHolder* makeHolder(void* storage, CInStream* stream, A&&... arguments)
{
    H* holder = new (storage) H(std::forward<A>(arguments)...);
    if constexpr (kRead)
    {
        try
        {
            holder->H::read(*stream);
        }
        catch (...)
        {
            holder->H::~H();
            throw;
        }
    }
    return holder;
}
} // namespace

template <bool kRead>
inline CHolder* CMessageType::constructHolder(const CFieldDescriptor* field, EHolderKind kind, void* storage,
                                              CInStream* stream)
{
    const uint32_t bound = field->versionBound();
    const bool removed = field->isRemoved();
    switch (kind)
    {
    case EHolderKind::UInt:
        return makeHolder<kRead, CVHolder<unsigned int>>(
            storage, stream, bound, removed,
            static_cast<const CValueFieldDescriptor<unsigned int>*>(field)->defaultValue());
    case EHolderKind::Int:
        return makeHolder<kRead, CVHolder<int>>(
            storage, stream, bound, removed,
            static_cast<const CValueFieldDescriptor<int>*>(field)->defaultValue());
    case EHolderKind::Funds:
        return makeHolder<kRead, CVHolder<long long>>(
            storage, stream, bound, removed,
            static_cast<const CValueFieldDescriptor<long long>*>(field)->defaultValue());
    case EHolderKind::Double:
        return makeHolder<kRead, CVHolder<double>>(
            storage, stream, bound, removed,
            static_cast<const CValueFieldDescriptor<double>*>(field)->defaultValue());
    case EHolderKind::String:
    {
        // Most texts start empty: no copy of the default then.
        const CStringUtf8& defaultValue =
            static_cast<const CValueFieldDescriptor<CStringUtf8>*>(field)->defaultValue();
        if (defaultValue.isEmpty())
            return makeHolder<kRead, CVHolder<CStringUtf8>>(storage, stream, bound, removed);
        return makeHolder<kRead, CVHolder<CStringUtf8>>(storage, stream, bound, removed, defaultValue);
    }
    case EHolderKind::Password:
        return makeHolder<kRead, CPasswordStringHolder>(storage, stream, bound, removed);
    case EHolderKind::IntAsChar:
        return makeHolder<kRead, CAsHolder<int, char>>(
            storage, stream, bound, removed,
            static_cast<const CValueAsFieldDescriptor<int, char>*>(field)->defaultValue());
    case EHolderKind::BoolAsChar:
        return makeHolder<kRead, CAsHolder<bool, char>>(
            storage, stream, bound, removed,
            static_cast<const CValueAsFieldDescriptor<bool, char>*>(field)->defaultValue());
    case EHolderKind::Other:
        break;
    }
    CHolder* holder = field->constructHolder(storage);
    if constexpr (kRead)
    {
        try
        {
            holder->read(*stream);
        }
        catch (...)
        {
            holder->~CHolder();
            throw;
        }
    }
    return holder;
}

inline void CMessageType::destroyHolder(size_t index, CHolder* holder) const
{
    switch (m_kinds[index])
    {
    case EHolderKind::String:
        static_cast<CVHolder<CStringUtf8>*>(holder)->CVHolder<CStringUtf8>::~CVHolder();
        return;
    case EHolderKind::Password:
        static_cast<CPasswordStringHolder*>(holder)->CPasswordStringHolder::~CPasswordStringHolder();
        return;
    case EHolderKind::UInt:
    case EHolderKind::Int:
    case EHolderKind::Funds:
    case EHolderKind::Double:
    case EHolderKind::IntAsChar:
    case EHolderKind::BoolAsChar:
        // Plain values: nothing to release.
        return;
    case EHolderKind::Other:
        break;
    }
    holder->~CHolder();
}

void CMessageType::destroyHolders(CHolder** holders) const
{
    // Only the holders that own something need their destructor.
    for (size_t n = m_destroyFields.size(); n > 0; --n)
    {
        const uint32_t i = m_destroyFields[n - 1];
        destroyHolder(i, holders[i]);
    }
}

} // namespace Zavez
