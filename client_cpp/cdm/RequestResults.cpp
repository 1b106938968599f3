// The answers to what the player asks of tables and tournaments: passwords
// of private tables, wait lists, seat reservations, tournament commands,
// live-update subscriptions and registrations. The dispatcher's own
// time-out answer (a Result with code 1) changes nothing here.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/NewMessage.h"
#include "cdm/NewMessage.h"
#include "wire/TableInfo.h"

#include <string>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

bool isResult(const CMessage& answer)
{
    return answer.type().typeId() == msg::kResult;
}

bool succeeded(const CMessage& answer)
{
    return isResult(answer) && field<int>(answer, "resultCode") == 0;
}

} // namespace

void CClientDataModel::onSelectTableResponse(CServerCB&, CMessage& request, CMessage& answer, const void*)
{
    const CStringUtf8 password = field<CStringUtf8>(request, "password");
    if (password.isEmpty())
        return;
    const int32_t requestType = request.type().typeId();
    const bool admitted = (requestType == msg::kSubscribeTable && succeeded(answer)) ||
                          (requestType == msg::kSelectTable && answer.type().typeId() == msg::kGoToTable);
    if (admitted)
        m_tables->setTablePassword(field<unsigned int>(request, "tableId"), password);
}

void CClientDataModel::onJoinWaitListResponse(CServerCB&, CMessage& request, CMessage& answer,
                                              const void* requester)
{
    if (!succeeded(answer))
        return;
    const uint32_t tableId = field<unsigned int>(request, "tableId");
    const uint32_t playerId = m_accountData->getPlayerId();
    if (field<bool>(request, "join"))
    {
        const CPlayerProfile profile = m_accountData->getPlayerProfile();
        m_tables->addWaitingPlayer(tableId, playerId, profile.nickName, profile.displayName);
        // The connection stays while the player waits.
        m_tables->holdTableServer(tableId);
    }
    else
    {
        m_tables->removeWaitingPlayer(tableId, playerId);
        m_tables->releaseTableServer(tableId, 0);
    }
    m_notifications->push(makeNotification(ntTableUpdated, tableId, requester));
}

void CClientDataModel::onReserveSeatResponse(CServerCB&, CMessage& request, CMessage& answer,
                                             const void* requester)
{
    if (!succeeded(answer))
        return;
    auto reserved =
        makeNotification(ntTableReserveSeatResponse, field<unsigned int>(request, "tableId"), requester);
    reserved->setIntParam(field<int>(request, "seatIdx"));
    m_notifications->push(std::move(reserved));
}

void CClientDataModel::onTournamentPlayerCommandResponse(CServerCB&, CMessage& request, CMessage& answer,
                                                         const void* requester)
{
    if (!isResult(answer))
        return;
    auto done = makeNotification(field<int>(answer, "resultCode") == 0 ? ntTournamentPlayerCommandSucceeded
                                                                       : ntTournamentPlayerCommandFailed,
                                 field<unsigned int>(request, "tournamentId"), requester);
    done->setUIntParam(field<unsigned int>(request, "playerEntryIdx"));
    done->setIntParam(static_cast<int32_t>(field<unsigned int>(request, "command")));
    m_notifications->push(std::move(done));
}

void CClientDataModel::onSubscribeTournamentResponse(CServerCB&, CMessage& request, CMessage& answer,
                                                     const void* requester)
{
    if (!succeeded(answer))
        return;
    const uint32_t tournamentId = field<unsigned int>(request, "tournamentId");
    hol::base::system::CMutexLocker lock(m_mutex);
    m_tournamentSubscriptions[tournamentId].insert(requester);
}

void CClientDataModel::onUnsubscribeTournamentResponse(CServerCB&, CMessage&, CMessage&, const void*)
{
    // The subscriber left when the request was made.
}

void CClientDataModel::onRegisterInTournamentResponse(CServerCB&, CMessage& request, CMessage& answer,
                                                      const void*)
{
    if (!succeeded(answer))
        return;
    const uint32_t playerId = m_accountData->getPlayerId();
    m_tournaments->addPlayerRegistration(playerId, field<unsigned int>(request, "tournamentId"));
    m_notifications->pushNew(ntPlayerTournamentsUpdated, playerId);
}

void CClientDataModel::onUnregisterInTournamentResponse(CServerCB&, CMessage& request, CMessage& answer,
                                                        const void*)
{
    if (!succeeded(answer))
        return;
    // The Result carries no tournament id: the request names it.
    const uint32_t playerId = m_accountData->getPlayerId();
    m_tournaments->removePlayerRegistration(playerId, field<unsigned int>(request, "tournamentId"));
    m_notifications->pushNew(ntPlayerTournamentsUpdated, playerId);
}

void CClientDataModel::onClientPlayNowRequestResponse(CServerCB&, CMessage& request, CMessage& answer,
                                                      const void*)
{
    if (answer.type().typeId() != msg::kClientPlayNowResponse)
        return;
    // Tables found for a template are kept out of the lobby lists.
    const bool kept = std::string(field<CStringUtf8>(request, "strategy").c_str()).find("TemplateTableId") !=
                      std::string::npos;
    for (const CTableInfo& table : recordList<CTableInfo>(answer, "tables"))
    {
        if (table.updateKind != CTableInfo::kUnchanged)
            m_tables->storeTableInfoMarked(table, kept);
    }
}

} // namespace Zavez::cdm
