#include "serializer/MessageType.h"

#include <cstring>
#include <memory>

#include "hol/base/Exception.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{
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
    for (const CFieldDescriptor* field : m_fields)
    {
        offset = alignUp(offset, field->holderAlignment());
        m_offsets.push_back(offset);
        offset += field->holderSize();
    }
    m_blockSize = alignUp(offset, kHoldersBlockAlignment);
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
    char* base = static_cast<char*>(block);
    CHolder** holders = reinterpret_cast<CHolder**>(base);
    size_t built = 0;
    try
    {
        for (; built < m_fields.size(); ++built)
            holders[built] = m_fields[built]->constructHolder(base + m_offsets[built]);
    }
    catch (...)
    {
        while (built > 0)
            holders[--built]->~CHolder();
        throw;
    }
    return holders;
}

void CMessageType::destroyHolders(CHolder** holders) const
{
    for (size_t i = m_fields.size(); i > 0; --i)
        holders[i - 1]->~CHolder();
}

} // namespace Zavez
