#include "cdm/GameServers.h"

#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Dispatcher.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "cdm/ServerList.h"
#include "cdm/Translator.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
hol::base::logging::CLogger s_log("CDM.GameServers");

// The letter '_': no second factor on the automatic game-server logins.
constexpr int32_t kNoTfaType = 95;

[[noreturn]] void throwTranslated(const char* key, uint32_t id)
{
    throw hol::base::ELogicError(translate(key).arg(id));
}

[[noreturn]] void throwTranslated(const char* key)
{
    throw hol::base::ELogicError(translate(key));
}
} // namespace

CGameServers::CGameServers(CClientDataModel* model) : m_model(model) {}

CGameServers::~CGameServers() = default;

void CGameServers::setTableLookup(ObjectLookup lookup)
{
    CMutexLocker lock(m_mutex);
    m_tableLookup = std::move(lookup);
}

void CGameServers::setTournamentLookup(ObjectLookup lookup)
{
    CMutexLocker lock(m_mutex);
    m_tournamentLookup = std::move(lookup);
}

template <class Match> CServerCB* CGameServers::findFirst(Match match)
{
    CMutexLocker lock(m_mutex);
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
    {
        if (match(*block))
            return block.get();
    }
    return nullptr;
}

CServerCB* CGameServers::findByObjectId(uint32_t id)
{
    return findFirst([id](CServerCB& block) { return block.getObjectId() == id; });
}

CServerCB* CGameServers::findByAddress(const CServerAddress& address)
{
    return findFirst([&address](CServerCB& block) { return block.getAddress() == address; });
}

CServerCB* CGameServers::getAppServer()
{
    return findFirst([](CServerCB& block) { return block.isAppServer(); });
}

namespace
{
CHostedObject lookUp(hol::base::system::CMutex& mutex, const CGameServers::ObjectLookup& lookup, uint32_t id)
{
    CGameServers::ObjectLookup copy;
    {
        CMutexLocker lock(mutex);
        copy = lookup;
    }
    // Called without the set's mutex, which the lookup does not need (the
    // set's mutex comes before the caches', so holding it would be allowed).
    return copy ? copy(id) : CHostedObject();
}
} // namespace

CServerCB* CGameServers::getServerForTable(uint32_t tableId)
{
    if (CServerCB* block = findByObjectId(tableId))
        return block;
    const CHostedObject table = lookUp(m_mutex, m_tableLookup, tableId);
    if (table.id == 0)
        return nullptr;
    if (table.tournamentId != 0)
        return getServerForTournament(table.tournamentId);
    const CServerEntry entry = m_model->serverList().getServerInfoById(table.gameServerId);
    if (entry.info.id != 0)
        return findByAddress(entry.address);
    HOL_LOG_WARN(s_log,
                 "getServerForTable not found serverId=" + CStringUtf8::fromUInt32(table.gameServerId) +
                     " for tableId=" + CStringUtf8::fromUInt32(tableId));
    return nullptr;
}

CServerCB* CGameServers::getServerForTournament(uint32_t tournamentId)
{
    if (CServerCB* block = findByObjectId(tournamentId))
        return block;
    const CHostedObject tournament = lookUp(m_mutex, m_tournamentLookup, tournamentId);
    if (tournament.id == 0)
        return nullptr;
    const CServerEntry entry = m_model->serverList().getServerInfoById(tournament.gameServerId);
    return entry.info.id != 0 ? findByAddress(entry.address) : nullptr;
}

CServerCB* CGameServers::requireServerForTable(uint32_t tableId)
{
    if (CServerCB* block = getServerForTable(tableId))
        return block;
    throwTranslated("error-message.cant-determine-table", tableId);
}

CServerCB* CGameServers::requireServerForTournament(uint32_t tournamentId)
{
    if (CServerCB* block = getServerForTournament(tournamentId))
        return block;
    throwTranslated("error-message.cant-determine-tournament", tournamentId);
}

CServerCB* CGameServers::requireAppServer()
{
    if (CServerCB* block = getAppServer())
        return block;
    throwTranslated("error-message.cant-determine-appserver");
}

bool CGameServers::getServerStateForTable(uint32_t tableId)
{
    CServerCB* block = getServerForTable(tableId);
    return block && block->getConnectionState();
}

bool CGameServers::getServerStateForTournament(uint32_t tournamentId)
{
    CServerCB* block = getServerForTournament(tournamentId);
    return block && block->getConnectionState();
}

bool CGameServers::getAppServerState()
{
    CServerCB* block = getAppServer();
    return block && block->getConnectionState();
}

std::vector<CServerCB*> CGameServers::getServers()
{
    CMutexLocker lock(m_mutex);
    std::vector<CServerCB*> blocks;
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
        blocks.push_back(block.get());
    return blocks;
}

void CGameServers::notify(uint32_t kind, uint32_t objectId)
{
    auto notification = std::make_unique<CNotification>(kind);
    if (kind == ntTournamentServerReceived)
        notification->setObjectId(objectId);
    m_model->notifications().push(std::move(notification));
}

CServerCB* CGameServers::appendBlock(uint32_t objectId, bool appServer)
{
    auto block = std::make_unique<CServerCB>(m_model, "game");
    block->setObjectId(objectId);
    block->setAppServer(appServer);
    CMutexLocker lock(m_mutex);
    m_blocks.push_back(std::move(block));
    return m_blocks.back().get();
}

void CGameServers::requestActiveServersOnce()
{
    double age = 0;
    if (!m_model->lobbyDispatcher().findRequest(msg::kGetActiveServers, age))
        m_model->requestActiveServers(nullptr);
}

CServerCB* CGameServers::getOrCreateServerForTable(uint32_t tableId)
{
    if (CServerCB* block = getServerForTable(tableId))
    {
        if (!block->getConnectionState())
        {
            block->connectIfNeeded(false);
            notify(ntGameServerReceived, 0);
        }
        return block;
    }
    const CHostedObject table = lookUp(m_mutex, m_tableLookup, tableId);
    if (table.id != 0)
    {
        if (table.tournamentId != 0)
            return getOrCreateServerForTournament(table.tournamentId);
        const CServerEntry entry = m_model->serverList().getServerInfoById(table.gameServerId);
        if (entry.info.id != 0)
            return createServer(entry.address, 0, true, false);
    }
    CServerCB* block = appendBlock(0, false);
    requestActiveServersOnce();
    return block;
}

CServerCB* CGameServers::getOrCreateServerForTournament(uint32_t tournamentId)
{
    if (CServerCB* block = getServerForTournament(tournamentId))
    {
        if (block->getConnectionState())
            notify(ntTournamentServerReceived, tournamentId);
        else
            block->connectIfNeeded(false);
        return block;
    }
    const CHostedObject tournament = lookUp(m_mutex, m_tournamentLookup, tournamentId);
    if (tournament.gameServerId != 0)
        return setTournamentServer(tournamentId, tournament.gameServerId, true, false);
    return appendBlock(tournamentId, false);
}

CServerCB* CGameServers::getOrCreateAppServer()
{
    if (CServerCB* block = getAppServer())
    {
        if (!block->getConnectionState())
        {
            block->connectIfNeeded(false);
            notify(ntGameServerReceived, 0);
        }
        return block;
    }
    CServerCB* block = appendBlock(0, true);
    requestActiveServersOnce();
    return block;
}

CServerCB* CGameServers::createServer(const CServerAddress& address, uint32_t objectId, bool connectNow,
                                      bool delayFirstAttempt)
{
    if (CServerCB* block = findByAddress(address))
    {
        if (!block->getConnectionState())
            block->connect(address, delayFirstAttempt);
        return block;
    }
    auto made = std::make_unique<CServerCB>(m_model, "game");
    made->setAddress(address);
    made->setObjectId(objectId);
    CServerCB* block = made.get();
    {
        CMutexLocker lock(m_mutex);
        m_blocks.push_back(std::move(made));
    }
    if (connectNow)
        block->connectIfNeeded(delayFirstAttempt);
    HOL_LOG_INFO(s_log, "CServerCB for " + address.toString() + " created. server=" + block->toString());
    return block;
}

CServerCB* CGameServers::setTournamentServer(uint32_t tournamentId, uint32_t serverId, bool connectNow,
                                             bool delayFirstAttempt)
{
    CServerCB* placeholder = findByObjectId(tournamentId);
    const CServerEntry entry = m_model->serverList().getServerInfoById(serverId);
    // An empty address names no block, not the address-less placeholders.
    CServerCB* existing = entry.address.isEmpty() ? nullptr : findByAddress(entry.address);
    CServerCB* result = nullptr;
    if (placeholder && existing && placeholder != existing)
    {
        mergeServers(placeholder, existing);
        result = existing;
    }
    else if (placeholder && !existing)
    {
        placeholder->setAddress(entry.address);
        result = placeholder;
    }
    else if (existing)
    {
        result = existing;
    }
    else
    {
        result = createServer(entry.address, 0, connectNow, delayFirstAttempt);
    }
    if (result != nullptr && connectNow && !result->getConnectionState())
        result->connect(entry.address, delayFirstAttempt);
    notify(ntTournamentServerReceived, tournamentId);
    return result;
}

void CGameServers::mergeServers(CServerCB* from, CServerCB* into)
{
    if (from == into)
        return;
    CMutexLocker lock(m_mutex);
    const auto found =
        std::find_if(m_blocks.begin(), m_blocks.end(),
                     [from](const std::unique_ptr<CServerCB>& block) { return block.get() == from; });
    if (found == m_blocks.end())
        throwTranslated("error-message.merge-unknown");
    into->mergeFrom(*from);
    std::unique_ptr<CServerCB> doomed = std::move(*found);
    m_blocks.erase(found);
}

void CGameServers::tickAll()
{
    CMutexLocker lock(m_mutex);
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
        block->tick();
}

void CGameServers::dispatchAll()
{
    CMutexLocker lock(m_mutex);
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
        m_model->dispatchReceivedMessages(*block, m_model->gameDispatcher());
}

void CGameServers::killIdleConnections()
{
    CMutexLocker lock(m_mutex);
    const auto idle = std::find_if(m_blocks.begin(), m_blocks.end(),
                                   [](const std::unique_ptr<CServerCB>& block) { return block->isIdle(); });
    if (idle == m_blocks.end())
        return;
    HOL_LOG_INFO(s_log,
                 "Before server->disconnect() from killIdleConnections. server=" + (*idle)->toString());
    (*idle)->disconnect();
    std::unique_ptr<CServerCB> doomed = std::move(*idle);
    m_blocks.erase(idle);
}

void CGameServers::disconnectAll()
{
    CMutexLocker lock(m_mutex);
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
    {
        HOL_LOG_INFO(s_log, "Before server->disconnect() from disconnectAll. server=" + block->toString());
        block->disconnect();
    }
}

void CGameServers::destroyAll()
{
    std::vector<std::unique_ptr<CServerCB>> blocks;
    {
        CMutexLocker lock(m_mutex);
        blocks.swap(m_blocks);
    }
    for (std::unique_ptr<CServerCB>& block : blocks)
    {
        HOL_LOG_INFO(s_log, "Before server->disconnect() from destroyAll. server=" + block->toString());
        block->disconnect();
        if (block->getReferenceCount() != 0)
            HOL_LOG_WARN(s_log, translate("error-message.try-delete-server"));
        // Handles that outlive the block must not reach it any more.
        block->detachReferences();
        block.reset();
    }
}

void CGameServers::loginAll(const CStringUtf8& login, const CStringUtf8& password, const CStringUtf8& oldAuth,
                            const void* requester)
{
    CMutexLocker lock(m_mutex);
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
    {
        if (!block->getConnectionState() || block->isLoggedIn())
            continue;
        block->sendLogin(m_model->gameDispatcher(), login, password, CStringUtf8(), kNoTfaType, oldAuth,
                         requester, true);
        block->setLoginState(true);
    }
}

void CGameServers::logoutAll(const void* requester)
{
    CMutexLocker lock(m_mutex);
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
    {
        if (block->getConnectionState() && block->isLoggedIn())
            block->sendLogout(m_model->gameDispatcher(), requester);
    }
}

void CGameServers::sendSoftLogout()
{
    CMutexLocker lock(m_mutex);
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
    {
        if (!block->getConnectionState() || !block->isLoggedIn())
            continue;
        std::unique_ptr<CMessage> message(
            messageRegistry().createMessage(nullptr, msg::kGameServerSoftLogout));
        m_model->gameDispatcher().registerRequest(CServerRef(block.get()), *message, nullptr);
        block->send(message.release());
    }
}

void CGameServers::sendClientVersion()
{
    CMutexLocker lock(m_mutex);
    for (const std::unique_ptr<CServerCB>& block : m_blocks)
    {
        if (block->getConnectionState())
            block->sendIfConnected(m_model->makeClientVersion());
    }
}

} // namespace Zavez::cdm
