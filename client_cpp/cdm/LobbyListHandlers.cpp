// The handlers of the lobby's lists of cash tables and tournaments, and of
// the messages that take a table out of them.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/NewMessage.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/SelfHolder.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"
#include "wire/TableEvent.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("CDM.Handlers");

// Table events after which the table is gone.
constexpr int32_t kTableEventClosed = 1;
constexpr int32_t kTableEventDisbanded = 21;
// Tournaments with this flag go to a club's second list.
constexpr unsigned int kSecondListFlag = 0x04000000;

bool isKept(const CTableInfo& table)
{
    return table.updateKind == CTableInfo::kUnchanged || table.gameServerId != 0;
}

} // namespace

void CClientDataModel::onGetTablesListResponse(CServerCB&, CMessage& request, CMessage& answer, const void*)
{
    if (answer.type().typeId() != msg::kTablesList)
        return;
    const int32_t gameType = request.getHolder<CVHolder<int>>("gameType").value();
    applyTablesList(recordList<CTableInfo>(answer, "tables"), gameType, false);
    auto notification = std::make_unique<CNotification>(ntTablesListUpdated);
    notification->setObjectId(0);
    notification->setIntParam(gameType);
    m_notifications->push(std::move(notification));
}

void CClientDataModel::applyTablesList(const std::vector<CTableInfo>& tables, int32_t gameType,
                                       bool tournamentList)
{
    // A table no game server hosts could be opened nowhere. The usual list
    // has none, so it is handed on as it came, without a copy.
    const auto firstDropped = std::find_if_not(tables.begin(), tables.end(), isKept);
    if (firstDropped == tables.end())
    {
        m_tables->applyTablesList(tables, gameType, tournamentList);
        return;
    }
    std::vector<CTableInfo> kept(tables.begin(), firstDropped);
    kept.reserve(tables.size());
    for (auto table = firstDropped; table != tables.end(); ++table)
    {
        if (isKept(*table))
        {
            kept.push_back(*table);
            continue;
        }
        HOL_LOG_WARN(s_log, "Applying tables: ignore table ID = " + CStringUtf8::fromUInt32(table->tableId) +
                                ", game server ID = " + CStringUtf8::fromUInt32(table->gameServerId));
    }
    m_tables->applyTablesList(kept, gameType, tournamentList);
}

void CClientDataModel::onTableClosed(CServerCB&, CMessage& message)
{
    closeTable(message.getHolder<CVHolder<unsigned int>>("tableId").value());
}

void CClientDataModel::onTableEvent(CServerCB&, CMessage& message)
{
    const CTableEvent& event = message.getHolder<CSelfHolder<CTableEvent>>("event").value();
    if (event.eventType == kTableEventClosed || event.eventType == kTableEventDisbanded)
        closeTable(event.tableId);
}

void CClientDataModel::closeTable(uint32_t tableId)
{
    m_tables->markTableRemoved(tableId);
    const uint32_t clubId = m_clubs->removeTableFromClubs(tableId);
    const uint32_t tournamentId = m_tournaments->removeTableFromTournaments(tableId);
    // Raised after every cache change, so a window that reads the caches on
    // the first of them already sees the table gone everywhere.
    if (clubId != 0)
        m_notifications->pushNew(ntClubTablesUpdated, clubId);
    if (tournamentId != 0)
        m_notifications->pushNew(ntTournamentUpdated, tournamentId);
    m_notifications->pushNew(ntTableClosed, tableId);
    m_notifications->pushNew(ntTablesListUpdated, tournamentId);
}

void CClientDataModel::onTournamentsList(CServerCB&, CMessage& message)
{
    applyTournamentsList(recordList<CTournamentInfo>(message, "tournaments"), 0);
    m_notifications->pushNew(ntTournamentsListUpdated);
}

void CClientDataModel::applyTournamentsList(const std::vector<CTournamentInfo>& tournaments, uint32_t clubId)
{
    std::vector<uint32_t> firstList;
    std::vector<uint32_t> secondList;
    std::vector<uint32_t> received;
    received.reserve(tournaments.size());
    for (const CTournamentInfo& tournament : tournaments)
    {
        m_tournaments->applyTournamentInfo(tournament);
        m_tournaments->restoreTournament(tournament.id);
        (tournament.flags & kSecondListFlag ? secondList : firstList).push_back(tournament.id);
        received.push_back(tournament.id);
    }
    std::sort(received.begin(), received.end());
    const std::vector<uint32_t> known =
        clubId != 0 ? m_clubs->getClubTournamentIds(clubId, false) : m_tournaments->getTournamentIds();
    for (const uint32_t id : known)
    {
        if (std::binary_search(received.begin(), received.end(), id))
            continue;
        // A list speaks only for its own club's tournaments (club 0: those
        // of no club).
        const CTournamentInfoEx cached = m_tournaments->getTournamentInfo(id);
        if (cached.id == id && cached.club == clubId)
            m_tournaments->removeTournament(id);
    }
    if (clubId != 0)
        m_clubs->storeClubTournamentIds(clubId, firstList, secondList);
}

void CClientDataModel::onGrantTicketTournamentSatteliteRequestResponse(CServerCB&, CMessage& request,
                                                                       CMessage& answer, const void*)
{
    if (answer.type().typeId() != msg::kGrantTicketTournamentSatteliteResponse)
        return;
    const uint32_t tournamentId = request.getHolder<CVHolder<unsigned int>>("tournamentId").value();
    std::vector<uint32_t> satelliteIds;
    for (const CTournamentInfo& satellite : recordList<CTournamentInfo>(answer, "tournaments"))
    {
        m_tournaments->applyTournamentInfo(satellite, false);
        satelliteIds.push_back(satellite.id);
    }
    m_tournaments->setSatelliteTournamentIds(tournamentId, satelliteIds);
    m_notifications->pushNew(ntTournamentsListUpdated);
    m_notifications->pushNew(ntTournamentSatellitesUpdated, tournamentId);
}

} // namespace Zavez::cdm
