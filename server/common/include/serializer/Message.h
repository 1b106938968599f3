#pragma once

#include <cstddef>
#include <cstdint>

#include "hol/base/Exception.h"
#include "serializer/MessageConnection.h"
#include "serializer/MessageType.h"

namespace Zavez
{

// One protocol message: a type, a message id and one holder per field.
// Wire form: the low 16 bits of the type id and the 4-byte message id, both
// little-endian, then every holder present for the stream's protocol version.
//
// A message and all its holders live in one allocation when made by create()
// (the registry's way); the constructors keep the holders in a block of their
// own. Either way `delete message` frees everything.
class CMessage final : public ISerializable
{
public:
    CMessage(const CMessageType* type, IMessageConnection* connection);
    CMessage(const CMessageType* type, IMessageConnection* connection, uint32_t messageId);
    ~CMessage() override;

    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;

    // A new message with its holders in the same allocation; the caller owns it.
    static CMessage* create(const CMessageType* type, IMessageConnection* connection, uint32_t messageId);
    // A message of the type read from the stream (the message id, then the
    // fields), built in one pass and one allocation; the caller owns it.
    // Passes on the error of a field that fails to read (nothing is left
    // allocated then).
    static CMessage* restore(const CMessageType* type, IMessageConnection* connection, CInStream& stream);

    static void* operator new(size_t size) { return ::operator new(size); }
    static void operator delete(void* memory) { ::operator delete(memory); }

    const CMessageType& type() const { return *m_type; }
    IMessageConnection* connection() const { return m_connection; }
    uint32_t messageId() const { return m_messageId; }
    void setMessageId(uint32_t messageId) { m_messageId = messageId; }

    size_t holderCount() const { return m_holderCount; }
    CHolder& holder(size_t index) { return *m_holders[index]; }
    const CHolder& holder(size_t index) const { return *m_holders[index]; }

    // The holder of the named field as a T. Throws the errors of
    // CMessageType::fieldIndex, and hol::base::ELogicError "Wrong holder
    // type:<field>" when the field's holder is not a T.
    template <class T> T& getHolder(const char* fieldName)
    {
        const int32_t index = m_type->fieldIndex(fieldName);
        T* typed = dynamic_cast<T*>(m_holders[index]);
        if (!typed)
            throwWrongHolderType(fieldName);
        return *typed;
    }
    template <class T> const T& getHolder(const char* fieldName) const
    {
        return const_cast<CMessage*>(this)->getHolder<T>(fieldName);
    }

    void write(COutStream& stream) const override;
    // Reads the message id and the fields; the type id was read by the
    // registry to choose the type.
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    // "MESSAGE <type>[id=<id> size=<size>]" and one line per field.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // "MSG[t=<type id>;id=<id>;size=<size>]", as the connection layer logs it.
    hol::base::CStringUtf8 toShortString(uint32_t protocolVersion) const;

    // A copy equal in type, connection, id and every field that is not
    // removed (removed fields hold their defaults); the caller owns it.
    CMessage* clone() const;

private:
    // Holders in the given block; read from the stream unless it is null.
    CMessage(const CMessageType* type, IMessageConnection* connection, uint32_t messageId, void* holdersBlock,
             CInStream* stream);
    static CMessage* createInline(const CMessageType* type, IMessageConnection* connection,
                                  uint32_t messageId, CInStream* stream);
    [[noreturn]] static void throwWrongHolderType(const char* fieldName);
    bool writeScalarsGrowing(COutStream& stream) const;
    template <bool kCheckPresence> char* putScalars(char* at, char* end, uint32_t version) const;
    static size_t inlineHoldersOffset();

    const CMessageType* m_type;
    IMessageConnection* m_connection;
    uint32_t m_messageId;
    uint32_t m_holderCount;
    CHolder** m_holders;
    // Set when the holders sit in a block of their own.
    void* m_ownBlock = nullptr;
};

} // namespace Zavez
