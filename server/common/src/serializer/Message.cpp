#include "serializer/Message.h"

#include <charconv>
#include <new>

#include "HolderDispatch.h"
#include "serializer/Serializer.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{
void appendNumber(CStringUtf8& text, int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits - 1, value);
    *result.ptr = '\0';
    text.append(digits);
}
} // namespace

size_t CMessage::inlineHoldersOffset()
{
    constexpr size_t alignment = CMessageType::kHoldersBlockAlignment;
    return (sizeof(CMessage) + alignment - 1) / alignment * alignment;
}

CMessage::CMessage(const CMessageType* type, IMessageConnection* connection) : CMessage(type, connection, 0)
{
}

CMessage::CMessage(const CMessageType* type, IMessageConnection* connection, uint32_t messageId)
    : m_type(type), m_connection(connection), m_messageId(messageId),
      m_holderCount(static_cast<uint32_t>(type->fieldCount())), m_holders(nullptr)
{
    void* block = ::operator new(type->holdersBlockSize());
    try
    {
        m_holders = type->constructHolders(block);
    }
    catch (...)
    {
        ::operator delete(block);
        throw;
    }
    m_ownBlock = block;
}

CMessage::CMessage(const CMessageType* type, IMessageConnection* connection, uint32_t messageId,
                   void* holdersBlock, SInline)
    : m_type(type), m_connection(connection), m_messageId(messageId),
      m_holderCount(static_cast<uint32_t>(type->fieldCount())),
      m_holders(type->constructHolders(holdersBlock))
{
}

CMessage* CMessage::create(const CMessageType* type, IMessageConnection* connection, uint32_t messageId)
{
    const size_t offset = inlineHoldersOffset();
    char* memory = static_cast<char*>(::operator new(offset + type->holdersBlockSize()));
    try
    {
        return ::new (memory) CMessage(type, connection, messageId, memory + offset, SInline());
    }
    catch (...)
    {
        ::operator delete(memory);
        throw;
    }
}

CMessage::~CMessage()
{
    m_type->destroyHolders(m_holders);
    if (m_ownBlock)
        ::operator delete(m_ownBlock);
}

void CMessage::throwWrongHolderType(const char* fieldName)
{
    CStringUtf8 text("Wrong holder type:");
    text.append(fieldName);
    throw hol::base::ELogicError(text);
}

namespace
{

template <class T> char* putFixed(char* at, T value)
{
    value = detail::toLittleEndian(value);
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

char* putText(char* at, const CStringUtf8& text)
{
    const size_t length = text.byteSize();
    if (length <= 0x7FFF)
        at = putFixed(at, static_cast<uint16_t>(length));
    else
        at = putFixed(at,
                      static_cast<uint32_t>(0x8000u | (length & 0x7FFF) | (((length >> 15) & 0xFFFF) << 16)));
    if (length != 0)
        std::memcpy(at, text.c_str(), length);
    return at + length;
}

} // namespace

bool CMessage::writeScalarsInPlace(COutStream& stream) const
{
    const uint32_t version = stream.protocolVersion();
    const uint64_t total = size(version);
    char* at = stream.reserve(static_cast<size_t>(total));
    if (!at)
        return false;
    // The same forms as the encoders, written through a local pointer with
    // one bounds check for the whole message.
    at = putFixed(at, static_cast<uint16_t>(static_cast<uint32_t>(m_type->typeId())));
    at = putFixed(at, m_messageId);
    const EHolderKind* kinds = m_type->holderKinds();
    for (uint32_t i = 0; i < m_holderCount; ++i)
    {
        const CHolder* holder = m_holders[i];
        if (!holder->isPresent(version))
            continue;
        switch (kinds[i])
        {
        case EHolderKind::UInt:
            at = putFixed(at, static_cast<const CVHolder<unsigned int>*>(holder)->value());
            break;
        case EHolderKind::Int:
            at = putFixed(at, static_cast<const CVHolder<int>*>(holder)->value());
            break;
        case EHolderKind::Funds:
            at +=
                CSerializer<long long>::encode(at, static_cast<const CVHolder<long long>*>(holder)->value());
            break;
        case EHolderKind::Double:
            at = putFixed(at, static_cast<const CVHolder<double>*>(holder)->value());
            break;
        case EHolderKind::String:
        case EHolderKind::Password:
            at = putText(at, static_cast<const CVHolder<CStringUtf8>*>(holder)->value());
            break;
        case EHolderKind::IntAsChar:
            *at++ = static_cast<char>(
                static_cast<unsigned char>(static_cast<const CVHolder<int>*>(holder)->value()));
            break;
        case EHolderKind::BoolAsChar:
            *at++ = static_cast<const CVHolder<bool>*>(holder)->value() ? 1 : 0;
            break;
        case EHolderKind::Other:
            break;
        }
    }
    return true;
}

void CMessage::write(COutStream& stream) const
{
    // Most messages hold only scalars and texts: one bounds check for all of
    // them. Otherwise, or without the room, field by field.
    if (m_type->scalarsOnly() && writeScalarsInPlace(stream))
        return;
    // The 2-byte type id and the 4-byte message id, built in a register: a
    // byte-by-byte header would stall the copy that follows.
    const uint64_t header =
        detail::toLittleEndian((static_cast<uint64_t>(static_cast<uint32_t>(m_type->typeId())) & 0xFFFF) |
                               (static_cast<uint64_t>(m_messageId) << 16));
    stream.write(&header, 6);
    const EHolderKind* kinds = m_type->holderKinds();
    for (uint32_t i = 0; i < m_holderCount; ++i)
        detail::withHolder(kinds[i], m_holders[i],
                           [&](auto* holder)
                           {
                               using H = std::remove_pointer_t<decltype(holder)>;
                               if constexpr (detail::kIsDirect<H>)
                                   holder->H::write(stream);
                               else
                                   holder->write(stream);
                           });
}

void CMessage::read(CInStream& stream)
{
    CSerializer<unsigned int>::read(stream, m_messageId);
    const EHolderKind* kinds = m_type->holderKinds();
    for (uint32_t i = 0; i < m_holderCount; ++i)
        detail::withHolder(kinds[i], m_holders[i],
                           [&](auto* holder)
                           {
                               using H = std::remove_pointer_t<decltype(holder)>;
                               if constexpr (detail::kIsDirect<H>)
                                   holder->H::read(stream);
                               else
                                   holder->read(stream);
                           });
}

uint64_t CMessage::size(uint32_t protocolVersion) const
{
    // Fixed-width fields cost the same in every message of the type.
    uint64_t total = 6 + m_type->fixedFieldsSize(protocolVersion);
    const EHolderKind* kinds = m_type->holderKinds();
    for (const uint32_t i : m_type->variableSizeFields())
    {
        // Texts are the commonest variable field.
        if (kinds[i] == EHolderKind::String || kinds[i] == EHolderKind::Password)
        {
            const CVHolder<CStringUtf8>* text = static_cast<const CVHolder<CStringUtf8>*>(m_holders[i]);
            total += text->isPresent(protocolVersion) ? CSerializer<CStringUtf8>::size(text->value()) : 0;
            continue;
        }
        total += detail::withHolder(kinds[i], m_holders[i],
                                    [&](auto* holder) -> uint64_t
                                    {
                                        using H = std::remove_pointer_t<decltype(holder)>;
                                        if constexpr (detail::kIsDirect<H>)
                                            return holder->H::size(protocolVersion);
                                        else
                                            return holder->size(protocolVersion);
                                    });
    }
    return total;
}

CStringUtf8 CMessage::toString(uint32_t protocolVersion) const
{
    CStringUtf8 text("MESSAGE ");
    text += m_type->name();
    text.append("[id=");
    appendNumber(text, m_messageId);
    if (m_connection)
    {
        text.append(" sid=");
        appendNumber(text, m_connection->connectionId());
        if (const uint32_t second = m_connection->secondConnectionId())
        {
            text.append(" srid=");
            appendNumber(text, second);
        }
    }
    text.append(" size=");
    appendNumber(text, static_cast<int64_t>(size(protocolVersion)));
    text.append("]");
    for (uint32_t i = 0; i < m_holderCount; ++i)
    {
        text.append("\n  ");
        text.append(m_type->field(i).name());
        text.append("=");
        text += m_holders[i]->toString(protocolVersion);
    }
    return text;
}

CStringUtf8 CMessage::toShortString(uint32_t protocolVersion) const
{
    CStringUtf8 text("MSG[t=");
    appendNumber(text, m_type->typeId());
    text.append(";id=");
    appendNumber(text, m_messageId);
    text.append(";size=");
    appendNumber(text, static_cast<int64_t>(size(protocolVersion)));
    if (m_connection)
    {
        text.append(";sid=");
        appendNumber(text, m_connection->connectionId());
    }
    text.append("]");
    return text;
}

CMessage* CMessage::clone() const
{
    CMessage* copy = create(m_type, m_connection, m_messageId);
    try
    {
        COutStream out(kAllFieldsProtocolVersion);
        write(out);
        CInStream in(out.data(), static_cast<size_t>(out.bytesWritten()), kAllFieldsProtocolVersion);
        char skippedTypeId[2];
        in.read(skippedTypeId, sizeof skippedTypeId);
        copy->read(in);
    }
    catch (...)
    {
        delete copy;
        throw;
    }
    return copy;
}

} // namespace Zavez
