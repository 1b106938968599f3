#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "serializer/InStream.h"
#include "serializer/Message.h"
#include "serializer/MessageType.h"

namespace Zavez
{

class CMessageRegistry;

// A catalogue registers its message types with registerType(); it is run
// once, while the registry is built.
using MessageCatalogue = void (*)(CMessageRegistry& registry);

// All message types by id and by name; creates messages with fresh ids and
// restores messages from their bytes.
//
// The process-wide registry (instance()) is built on first use: it runs every
// catalogue added with addCatalogue() before then, in the order added. The
// protocol catalogue library adds itself this way before the registry is
// first used (for example from the function through which the program reaches
// the registry). A catalogue that fails (a repeated type id, say) makes
// instance() throw hol::base::ELogicError with a clear text; nothing is left
// half-built, and the next call tries again.
//
// After it is built, the maps are only read (from any thread, without a
// lock); only the message id counter changes, under the mutex.
class CMessageRegistry
{
public:
    // An empty registry (tests, tools).
    CMessageRegistry();
    // A registry filled by one catalogue.
    explicit CMessageRegistry(MessageCatalogue catalogue);
    ~CMessageRegistry();

    CMessageRegistry(const CMessageRegistry&) = delete;
    CMessageRegistry& operator=(const CMessageRegistry&) = delete;

    // The process-wide registry, built on first use.
    static CMessageRegistry& instance();
    // Adds a catalogue for the process-wide registry. Throws
    // hol::base::ELogicError once the registry is built (its maps are no
    // longer written then). Adding the same catalogue twice runs it once.
    static void addCatalogue(MessageCatalogue catalogue);

    // Takes ownership of the type (also when it throws). Throws
    // hol::base::ELogicError "ERROR: Message type already exists!!!" for an id
    // already registered; the registry is then unchanged. A name already
    // registered is mapped to the new type.
    void registerType(CMessageType* type);

    const CMessageType* findType(int32_t typeId) const;
    const CMessageType* findType(const hol::base::CStringUtf8& name) const;
    // The type's name, or the empty string for an id not registered.
    hol::base::CStringUtf8 typeName(int32_t typeId) const;

    // 1, 2, ..., 0xFFFFFFFF, then 1 again; never 0.
    uint32_t nextMessageId();

    // A new message of the type with the next message id; the caller owns it.
    // Throws hol::base::ELogicError "ERROR: Trying create message of unknown
    // type" for an id not registered.
    CMessage* createMessage(IMessageConnection* connection, int32_t typeId);

    // Reads the 2-byte type id and then the message; the caller owns the
    // result. Throws hol::base::ELogicError "ERROR: Trying restore from stream
    // message of unknown type" for an id not registered, and passes on the
    // error of a field that fails to read (the message is destroyed then).
    // The caller checks the stream's hasError() (truncated input) and its
    // bytesRead() against the frame length before trusting the message.
    CMessage* readMessage(IMessageConnection* connection, CInStream& stream);
    // As readMessage, then the message gets the next message id.
    CMessage* readMessageWithNewId(IMessageConnection* connection, CInStream& stream);

protected:
    // The last message id issued (tests reach the counter's wrap through it).
    void setLastMessageId(uint32_t messageId);

private:
    std::unordered_map<int32_t, CMessageType*> m_typesById;
    std::unordered_map<hol::base::CStringUtf8, CMessageType*> m_typesByName;
    // The ids that a 2-byte wire id can name, looked up by index: one lookup
    // per message received or created.
    static constexpr int32_t kDirectTypeIds = 0x8000;
    std::vector<CMessageType*> m_typesByWireId;
    uint32_t m_lastMessageId = 0;
    hol::base::system::CMutex m_mutex;
};

} // namespace Zavez
