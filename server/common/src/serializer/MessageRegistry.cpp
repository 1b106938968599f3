#include "serializer/MessageRegistry.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "hol/base/Exception.h"
#include "serializer/Serializer.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{

// The catalogues of the process-wide registry, and whether it was built.
struct SCatalogues
{
    std::mutex mutex;
    std::vector<MessageCatalogue> list;
    bool built = false;
};

SCatalogues& catalogues()
{
    static SCatalogues instance;
    return instance;
}

CMessageRegistry* buildProcessRegistry()
{
    SCatalogues& state = catalogues();
    std::vector<MessageCatalogue> list;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        list = state.list;
    }
    try
    {
        auto registry = std::make_unique<CMessageRegistry>();
        for (MessageCatalogue catalogue : list)
            catalogue(*registry);
        std::lock_guard<std::mutex> lock(state.mutex);
        state.built = true;
        return registry.release();
    }
    catch (const hol::base::EException& error)
    {
        CStringUtf8 text("ERROR: The message registry could not be built: ");
        text.append(error.what());
        throw hol::base::ELogicError(text);
    }
    catch (const std::exception& error)
    {
        CStringUtf8 text("ERROR: The message registry could not be built: ");
        text.append(error.what());
        throw hol::base::ELogicError(text);
    }
}

} // namespace

CMessageRegistry::CMessageRegistry()
{
    m_typesById.max_load_factor(1.0f);
    m_typesByName.max_load_factor(1.0f);
}

CMessageRegistry::CMessageRegistry(MessageCatalogue catalogue) : CMessageRegistry()
{
    if (catalogue)
        catalogue(*this);
}

CMessageRegistry::~CMessageRegistry()
{
    for (auto& entry : m_typesById)
        delete entry.second;
}

CMessageRegistry& CMessageRegistry::instance()
{
    // Built on first use (thread-safe); a failed build throws and the next
    // call tries again. The registry lives until the process ends.
    static CMessageRegistry* registry = buildProcessRegistry();
    return *registry;
}

void CMessageRegistry::addCatalogue(MessageCatalogue catalogue)
{
    SCatalogues& state = catalogues();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.built)
        throw hol::base::ELogicError(
            "ERROR: A message catalogue was added after the message registry was built");
    if (catalogue && std::find(state.list.begin(), state.list.end(), catalogue) == state.list.end())
        state.list.push_back(catalogue);
}

void CMessageRegistry::registerType(CMessageType* type)
{
    std::unique_ptr<CMessageType> owned(type);
    if (!type)
        throw hol::base::ELogicError("ERROR: Null message type");
    if (m_typesById.count(type->typeId()) != 0)
        throw hol::base::ELogicError("ERROR: Message type already exists!!!");
    m_typesById.emplace(type->typeId(), type);
    try
    {
        m_typesByName[type->name()] = type;
        if (type->typeId() >= 0 && type->typeId() < kDirectTypeIds)
        {
            const size_t index = static_cast<size_t>(type->typeId());
            if (m_typesByWireId.size() <= index)
                m_typesByWireId.resize(index + 1, nullptr);
            m_typesByWireId[index] = type;
        }
    }
    catch (...)
    {
        m_typesById.erase(type->typeId());
        throw;
    }
    owned.release();
}

const CMessageType* CMessageRegistry::findType(int32_t typeId) const
{
    if (typeId >= 0 && typeId < kDirectTypeIds)
    {
        const size_t index = static_cast<size_t>(typeId);
        return index < m_typesByWireId.size() ? m_typesByWireId[index] : nullptr;
    }
    const auto found = m_typesById.find(typeId);
    return found == m_typesById.end() ? nullptr : found->second;
}

const CMessageType* CMessageRegistry::findType(const CStringUtf8& name) const
{
    const auto found = m_typesByName.find(name);
    return found == m_typesByName.end() ? nullptr : found->second;
}

CStringUtf8 CMessageRegistry::typeName(int32_t typeId) const
{
    const CMessageType* type = findType(typeId);
    return type ? type->name() : CStringUtf8();
}

uint32_t CMessageRegistry::nextMessageId()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    if (++m_lastMessageId == 0)
        m_lastMessageId = 1;
    return m_lastMessageId;
}

void CMessageRegistry::setLastMessageId(uint32_t messageId)
{
    hol::base::system::CMutexLocker lock(m_mutex);
    m_lastMessageId = messageId;
}

CMessage* CMessageRegistry::createMessage(IMessageConnection* connection, int32_t typeId)
{
    const CMessageType* type = findType(typeId);
    if (!type)
        throw hol::base::ELogicError("ERROR: Trying create message of unknown type");
    return CMessage::create(type, connection, nextMessageId());
}

CMessage* CMessageRegistry::readMessage(IMessageConnection* connection, CInStream& stream)
{
    short typeId = 0;
    CSerializer<short>::read(stream, typeId);
    const CMessageType* type = findType(typeId);
    if (!type)
        throw hol::base::ELogicError("ERROR: Trying restore from stream message of unknown type");
    return CMessage::restore(type, connection, stream);
}

CMessage* CMessageRegistry::readMessageWithNewId(IMessageConnection* connection, CInStream& stream)
{
    CMessage* message = readMessage(connection, stream);
    message->setMessageId(nextMessageId());
    return message;
}

} // namespace Zavez
