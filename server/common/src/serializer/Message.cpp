#include "serializer/Message.h"

#include <cstring>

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
                   void* holdersBlock, CInStream* stream)
    : m_type(type), m_connection(connection), m_messageId(messageId),
      m_holderCount(static_cast<uint32_t>(type->fieldCount())),
      m_holders(stream ? type->constructHolders(holdersBlock, *stream) : type->constructHolders(holdersBlock))
{
}

CMessage* CMessage::createInline(const CMessageType* type, IMessageConnection* connection, uint32_t messageId,
                                 CInStream* stream)
{
    const size_t offset = inlineHoldersOffset();
    char* memory = static_cast<char*>(::operator new(offset + type->holdersBlockSize()));
    try
    {
        return ::new (memory) CMessage(type, connection, messageId, memory + offset, stream);
    }
    catch (...)
    {
        ::operator delete(memory);
        throw;
    }
}

CMessage* CMessage::create(const CMessageType* type, IMessageConnection* connection, uint32_t messageId)
{
    return createInline(type, connection, messageId, nullptr);
}

CMessage* CMessage::restore(const CMessageType* type, IMessageConnection* connection, CInStream& stream)
{
    uint32_t messageId = 0;
    CSerializer<unsigned int>::read(stream, messageId);
    return createInline(type, connection, messageId, &stream);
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

// The present fields of a message of scalars and texts, written through a
// local pointer into [at, end); null when the room is too short (what was
// put there then is not counted as written).
template <bool kCheckPresence> inline char* CMessage::putScalars(char* at, char* end, uint32_t version) const
{
    if (end - at < 6)
        return nullptr;
    // Copied to locals: the byte stores below could alias any member.
    const EHolderKind* const kinds = m_type->holderKinds();
    CHolder* const* const holders = m_holders;
    const uint32_t count = m_holderCount;
    at = putFixed(at, static_cast<uint16_t>(static_cast<uint32_t>(m_type->typeId())));
    at = putFixed(at, m_messageId);
    for (uint32_t i = 0; i < count; ++i)
    {
        const CHolder* holder = holders[i];
        if (kCheckPresence && !holder->isPresent(version))
            continue;
        const size_t room = static_cast<size_t>(end - at);
        switch (kinds[i])
        {
        case EHolderKind::UInt:
            if (room < 4)
                return nullptr;
            at = putFixed(at, static_cast<const CVHolder<unsigned int>*>(holder)->value());
            break;
        case EHolderKind::Int:
            if (room < 4)
                return nullptr;
            at = putFixed(at, static_cast<const CVHolder<int>*>(holder)->value());
            break;
        case EHolderKind::Funds:
        {
            const long long value = static_cast<const CVHolder<long long>*>(holder)->value();
            if (room < CSerializer<long long>::size(value))
                return nullptr;
            at += CSerializer<long long>::encode(at, value);
            break;
        }
        case EHolderKind::Double:
            if (room < 8)
                return nullptr;
            at = putFixed(at, static_cast<const CVHolder<double>*>(holder)->value());
            break;
        case EHolderKind::String:
        case EHolderKind::Password:
        {
            const CStringUtf8& text = static_cast<const CVHolder<CStringUtf8>*>(holder)->value();
            if (room < CSerializer<CStringUtf8>::size(text))
                return nullptr;
            at = putText(at, text);
            break;
        }
        case EHolderKind::IntAsChar:
            if (room < 1)
                return nullptr;
            *at++ = static_cast<char>(
                static_cast<unsigned char>(static_cast<const CVHolder<int>*>(holder)->value()));
            break;
        case EHolderKind::BoolAsChar:
            if (room < 1)
                return nullptr;
            *at++ = static_cast<const CVHolder<bool>*>(holder)->value() ? 1 : 0;
            break;
        case EHolderKind::Other:
            break;
        }
    }
    return at;
}

bool CMessage::writeScalarsGrowing(COutStream& stream) const
{
    // Short of room: an own buffer grows to the exact size; a block without
    // the room makes reserve() fail and the caller go field by field.
    const uint32_t version = stream.protocolVersion();
    const uint64_t total = size(version);
    char* at = stream.reserve(static_cast<size_t>(total));
    return at && putScalars<true>(at, at + total, version);
}

void CMessage::write(COutStream& stream) const
{
    // Most messages hold only scalars and texts: written through a local
    // pointer, checked field by field against the end of the room. The
    // framing layer hands a block of exactly the message's size, so the
    // message is not sized a second time. Otherwise, or without the room,
    // field by field.
    if (m_type->scalarsOnly())
    {
        const uint32_t version = stream.protocolVersion();
        // Most messages have every field at the peer's version: no field
        // needs its presence checked then.
        if (char* at = m_type->allFieldsPresent(version)
                           ? putScalars<false>(stream.position(), stream.limit(), version)
                           : putScalars<true>(stream.position(), stream.limit(), version))
        {
            stream.advanceTo(at);
            return;
        }
        if (writeScalarsGrowing(stream))
            return;
    }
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

namespace
{
// The size of a holder of any kind; kept out of line so that the loop over
// the common kinds stays small.
[[gnu::noinline]] uint64_t holderSize(EHolderKind kind, const CHolder* holder, uint32_t protocolVersion)
{
    return detail::withHolder(kind, const_cast<CHolder*>(holder),
                              [&](auto* typed) -> uint64_t
                              {
                                  using H = std::remove_pointer_t<decltype(typed)>;
                                  if constexpr (detail::kIsDirect<H>)
                                      return typed->H::size(protocolVersion);
                                  else
                                      return typed->size(protocolVersion);
                              });
}
} // namespace

uint64_t CMessage::size(uint32_t protocolVersion) const
{
    // Fixed-width fields cost the same in every message of the type.
    uint64_t total = 6 + m_type->fixedFieldsSize(protocolVersion);
    const EHolderKind* const kinds = m_type->holderKinds();
    CHolder* const* const holders = m_holders;
    const bool allPresent = m_type->allFieldsPresent(protocolVersion);
    for (const uint32_t i : m_type->variableSizeFields())
    {
        const CHolder* holder = holders[i];
        // Texts are the commonest variable field.
        if (kinds[i] == EHolderKind::String || kinds[i] == EHolderKind::Password)
        {
            if (allPresent || holder->isPresent(protocolVersion))
                total += CSerializer<CStringUtf8>::size(
                    static_cast<const CVHolder<CStringUtf8>*>(holder)->value());
            continue;
        }
        total += holderSize(kinds[i], holder, protocolVersion);
    }
    return total;
}

namespace
{
// Fields that carry a secret in the clear on the wire (passwords, table
// passwords, authorization and session tokens, activation, security and
// bonus codes): message texts go to logs, so they show "***" for any value.
// Every text field of the catalogue whose name speaks of a password, code,
// token, key or PIN is here, unless it plainly names no secret (postal codes,
// the name of a skin or of an outside system).
bool isSecretField(const char* name)
{
    static const char* const kSecretFields[] = {
        "password", "passwords",   "davPassword", "oldPassword",    "newPassword",   "auth",     "clientAuth",
        "oldAuth",  "sessionAuth", "tfaAuth",     "activationCode", "externalSCode", "bonusCode"};
    for (const char* secret : kSecretFields)
    {
        if (std::strcmp(name, secret) == 0)
            return true;
    }
    return false;
}
} // namespace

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
        const CStringUtf8 value = m_holders[i]->toString(protocolVersion);
        if (isSecretField(m_type->field(i).name()) && !value.isEmpty())
            text.append("***");
        else
            text += value;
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
