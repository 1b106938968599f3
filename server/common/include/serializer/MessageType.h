#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/FieldDescriptor.h"

namespace Zavez
{

// One message type: its id, name and field descriptors in wire order (removed
// fields keep their place). Owns its descriptors; immutable once registered.
class CMessageType
{
public:
    // Takes the fieldCount descriptors in array order and owns them (also
    // when construction fails).
    CMessageType(int32_t typeId, const char* name, size_t fieldCount, CFieldDescriptor* const* fields);
    CMessageType(int32_t typeId, const char* name);
    ~CMessageType();

    CMessageType(const CMessageType&) = delete;
    CMessageType& operator=(const CMessageType&) = delete;

    int32_t typeId() const { return m_typeId; }
    const hol::base::CStringUtf8& name() const { return m_name; }
    size_t fieldCount() const { return m_fields.size(); }
    const CFieldDescriptor& field(size_t index) const { return *m_fields[index]; }

    // Position of the field of that exact name. Throws hol::base::ELogicError
    // "ERROR: deleted field: <type>.<field>" for a removed field and
    // "ERROR: unknown field: <type>.<field>" when there is none.
    int32_t fieldIndex(const char* fieldName) const;
    // True when a field of that exact name exists, removed or not.
    bool hasField(const char* fieldName) const;

    // Holders of a message live in one block laid out by the type: first the
    // array of holder pointers, then each holder at its offset.
    size_t holdersBlockSize() const { return m_blockSize; }
    static constexpr size_t kHoldersBlockAlignment = alignof(std::max_align_t);
    // Builds the pointer array and every holder (with its default) in the
    // block; on failure destroys what was built and passes the error on.
    CHolder** constructHolders(void* block) const;
    // The same, each holder reading its field from the stream right after
    // it is built (one pass over the fields for a received message). A field
    // that throws leaves nothing built behind.
    CHolder** constructHolders(void* block, CInStream& stream) const;
    void destroyHolders(CHolder** holders) const;
    // Per field, the holder kind that messages dispatch on without a
    // virtual call.
    const EHolderKind* holderKinds() const { return m_kinds.data(); }
    // The bytes of the fixed-width scalar fields present for the version
    // (the same for every message of the type), and the fields whose size
    // depends on their value.
    uint64_t fixedFieldsSize(uint32_t protocolVersion) const
    {
        const uint64_t cached = m_fixedSizeCache.load(std::memory_order_relaxed);
        if (cached != 0 && static_cast<uint32_t>(cached >> 32) == protocolVersion)
            return (cached & 0xFFFFFFFFu) - 1;
        return computeFixedFieldsSize(protocolVersion);
    }
    const std::vector<uint32_t>& variableSizeFields() const { return m_variableFields; }
    // True when every field is a scalar or a text (no vector, no record).
    bool scalarsOnly() const { return m_scalarsOnly; }
    // True when every field is on the wire at the version.
    bool allFieldsPresent(uint32_t protocolVersion) const
    {
        return protocolVersion >= m_allPresentFrom && protocolVersion < m_allPresentBelow;
    }

private:
    void computeLayout();
    uint64_t computeFixedFieldsSize(uint32_t protocolVersion) const;
    template <bool kRead> CHolder** buildHolders(void* block, CInStream* stream) const;
    template <bool kRead>
    static CHolder* constructHolder(const CFieldDescriptor* field, EHolderKind kind, void* storage,
                                    CInStream* stream);
    void destroyHolder(size_t index, CHolder* holder) const;

    int32_t m_typeId;
    hol::base::CStringUtf8 m_name;
    std::vector<CFieldDescriptor*> m_fields;
    std::vector<size_t> m_offsets;
    std::vector<EHolderKind> m_kinds;
    std::vector<uint32_t> m_variableFields;
    // The fields whose holders own something (texts, vectors, records).
    std::vector<uint32_t> m_destroyFields;
    bool m_scalarsOnly = true;
    // Every field is present from the highest bound of the kept fields up to
    // the lowest bound of the removed ones.
    uint32_t m_allPresentFrom = 0;
    uint64_t m_allPresentBelow = uint64_t(1) << 32;
    // The last version asked and its fixed size + 1, in one word so that
    // threads sharing the type read a consistent pair; 0 when empty.
    mutable std::atomic<uint64_t> m_fixedSizeCache{0};
    size_t m_blockSize = 0;
};

} // namespace Zavez
