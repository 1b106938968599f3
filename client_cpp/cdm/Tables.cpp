#include "cdm/Tables.h"

#include "cdm/CacheLog.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "hol/base/logging/Logger.h"

#include <algorithm>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
hol::base::logging::CLogger s_log("CDM.Tables");

bool isCashTable(const CTables::TableEntry& entry)
{
    return entry.permanentInfo.tour == 0;
}

bool matchesGameType(const CTables::TableEntry& entry, int32_t gameType)
{
    return gameType == 0 || entry.permanentInfo.GT == gameType;
}

// The entry's three parts as one record; its table id is the settings'
// (0 until a record with settings was stored).
CTableInfo makeTableInfo(const CTables::TableEntry& entry)
{
    CTableInfo info;
    static_cast<CTableInfoState&>(info) = entry.stateInfo;
    static_cast<CTableInfoGroupActivity&>(info) = entry.groupActivity;
    static_cast<CTableInfoPermanent&>(info) = entry.permanentInfo;
    info.updateKind = CTableInfo::kFull;
    return info;
}

// Sorted ids of a received list, for the membership test of a merge.
std::vector<uint32_t> sortedIds(const std::vector<CTableInfo>& tables)
{
    std::vector<uint32_t> ids;
    ids.reserve(tables.size());
    for (const CTableInfo& table : tables)
        ids.push_back(table.tableId);
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

hol::base::logging::CLogger& cachesLog()
{
    return s_log;
}

CTables::CTables(CClientDataModel* model) : m_model(model) {}

CTables::~CTables()
{
    CMutexLocker lock(m_mutex);
    m_tables.clear();
}

CTables::TableEntry* CTables::findTableEntry(uint32_t tableId)
{
    return m_tables.find(tableId);
}

const CTables::TableEntry* CTables::findTableEntry(uint32_t tableId) const
{
    return m_tables.find(tableId);
}

CTables::TableEntry& CTables::getOrCreateTableEntry(uint32_t tableId)
{
    return m_tables.getOrCreate(tableId);
}

template <class Keep> std::vector<CTableInfo> CTables::cashTablesLocked(int32_t gameType, Keep keep) const
{
    std::vector<CTableInfo> tables;
    // Records are large: one allocation up front instead of moves on growth.
    tables.reserve(m_tables.size());
    for (const auto& [id, entry] : m_tables)
    {
        if (!entry.removed && isCashTable(entry) && matchesGameType(entry, gameType) && keep(entry))
            tables.push_back(makeTableInfo(entry));
    }
    return tables;
}

std::vector<CTableInfo> CTables::getCashTables(int32_t gameType) const
{
    CMutexLocker lock(m_mutex);
    return cashTablesLocked(gameType, [](const TableEntry&) { return true; });
}

std::vector<CTableInfo> CTables::getClubCashTables(uint32_t clubId, int32_t gameType) const
{
    CMutexLocker lock(m_mutex);
    return cashTablesLocked(gameType,
                            [clubId](const TableEntry& entry) {
                                return entry.permanentInfo.isClubTable && entry.permanentInfo.club == clubId;
                            });
}

CTableInfo CTables::getTableInfo(uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const TableEntry* entry = findTableEntry(tableId);
    return entry ? makeTableInfo(*entry) : CTableInfo();
}

CTableInfoPermanent CTables::getTableInfoPermanent(uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    return m_tables.copyOr<CTableInfoPermanent>(tableId, [](const TableEntry& e) { return e.permanentInfo; });
}

CTableInfoState CTables::getTableInfoState(uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    return m_tables.copyOr<CTableInfoState>(tableId, [](const TableEntry& e) { return e.stateInfo; });
}

std::pair<int64_t, int64_t> CTables::getTableLimits(uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    return m_tables.copyOr<std::pair<int64_t, int64_t>>(tableId,
                                                        [](const TableEntry& e)
                                                        {
                                                            using Limits = std::pair<int64_t, int64_t>;
                                                            if (e.permanentInfo.club != 0)
                                                                return Limits(e.permanentInfo.minBuyinAmount,
                                                                              e.permanentInfo.maxBuyinAmount);
                                                            return Limits(e.minBuyIn, e.maxBuyIn);
                                                        },
                                                        {0, 0});
}

CStringUtf8 CTables::getTablePassword(uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    return m_tables.copyOr<CStringUtf8>(tableId, [](const TableEntry& e) { return e.tablePassword; });
}

std::vector<uint32_t> CTables::getTableIds() const
{
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t> ids;
    ids.reserve(m_tables.size());
    for (const auto& [id, entry] : m_tables)
        ids.push_back(id);
    return ids;
}

void CTables::storePermanentLocked(const CTableInfoPermanent& info)
{
    TableEntry& entry = getOrCreateTableEntry(info.tableId);
    entry.permanentInfo = info;
    entry.removed = false;
}

void CTables::storeStateLocked(const CTableInfoState& info)
{
    TableEntry& entry = getOrCreateTableEntry(info.tableId);
    const int64_t minCash = entry.stateInfo.minCash;
    const int64_t maxCash = entry.stateInfo.maxCash;
    const int64_t avgCash = entry.stateInfo.avgCash;
    entry.stateInfo = info;
    entry.stateInfo.minCash = minCash;
    entry.stateInfo.maxCash = maxCash;
    entry.stateInfo.avgCash = avgCash;
    entry.removed = false;
}

void CTables::storeLocked(const CTableInfo& info)
{
    if (info.updateKind == CTableInfo::kUnchanged)
        return;
    storePermanentLocked(info);
    storeStateLocked(info);
    TableEntry& entry = getOrCreateTableEntry(info.tableId);
    entry.groupActivity = info;
    // A lobby list carries a cash table's buy-in range in the first two cash
    // amounts; tournament and club tables keep their limits elsewhere.
    if (info.tour == 0 && info.club == 0)
    {
        entry.minBuyIn = info.minCash;
        entry.maxBuyIn = info.maxCash;
    }
}

void CTables::storeTableInfo(const CTableInfo& info)
{
    CMutexLocker lock(m_mutex);
    storeLocked(info);
}

void CTables::storeTableInfoMarked(const CTableInfo& info, bool removed)
{
    CMutexLocker lock(m_mutex);
    storeLocked(info);
    if (TableEntry* entry = findTableEntry(info.tableId))
        entry->removed = removed;
}

void CTables::storeTableInfoPermanent(const CTableInfoPermanent& info)
{
    CMutexLocker lock(m_mutex);
    storePermanentLocked(info);
}

void CTables::storeTableInfoState(const CTableInfoState& info)
{
    CMutexLocker lock(m_mutex);
    storeStateLocked(info);
}

void CTables::storeTableGroupActivity(const CTableInfoGroupActivity& activity, uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    TableEntry& entry = getOrCreateTableEntry(tableId);
    entry.groupActivity.gaFlags = activity.gaFlags;
    entry.groupActivity.gactivities = activity.gactivities;
}

void CTables::setTableBuyInLimits(uint32_t tableId, int64_t minimum, int64_t maximum)
{
    CMutexLocker lock(m_mutex);
    TableEntry& entry = getOrCreateTableEntry(tableId);
    entry.minBuyIn = minimum;
    entry.maxBuyIn = maximum;
}

void CTables::setTableCashStats(uint32_t tableId, int64_t smallest, int64_t largest, int64_t average)
{
    CMutexLocker lock(m_mutex);
    if (TableEntry* entry = findTableEntry(tableId))
    {
        entry->stateInfo.minCash = smallest;
        entry->stateInfo.maxCash = largest;
        entry->stateInfo.avgCash = average;
    }
}

void CTables::setTablePassword(uint32_t tableId, const CStringUtf8& password)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTableEntry(tableId).tablePassword = password;
}

template <class Drop>
void CTables::applyListLocked(const std::vector<CTableInfo>& tables, const std::vector<uint32_t>& candidates,
                              Drop drop)
{
    const std::vector<uint32_t> listed = sortedIds(tables);
    for (const uint32_t tableId : candidates)
    {
        if (!std::binary_search(listed.begin(), listed.end(), tableId))
            drop(tableId);
    }
    for (const CTableInfo& table : tables)
    {
        storeLocked(table);
        // An unchanged record keeps a cached table in the list, and a table
        // that comes back is shown again.
        if (TableEntry* entry = findTableEntry(table.tableId))
            entry->removed = false;
    }
}

template <class Keep> std::vector<uint32_t> CTables::cashTableIdsLocked(int32_t gameType, Keep keep) const
{
    std::vector<uint32_t> ids;
    for (const auto& [id, entry] : m_tables)
    {
        if (!entry.removed && isCashTable(entry) && matchesGameType(entry, gameType) && keep(entry))
            ids.push_back(id);
    }
    return ids;
}

void CTables::applyTablesList(const std::vector<CTableInfo>& tables, int32_t gameType, bool tournamentList)
{
    HOL_LOG_INFO(s_log, "Applying tables, size = " + CStringUtf8::fromUInt64(tables.size(), 10) +
                            ", game type = " + CStringUtf8::fromInt32(gameType) +
                            ", is tournament = " + (tournamentList ? "1" : "0"));
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t> candidates;
    if (!tournamentList)
    {
        candidates = cashTableIdsLocked(gameType, [](const TableEntry&) { return true; });
        HOL_LOG_INFO(s_log, "Checking existing cash tables, size = " +
                                CStringUtf8::fromUInt64(candidates.size(), 10));
    }
    applyListLocked(tables, candidates,
                    [this](uint32_t tableId)
                    {
                        TableEntry* entry = findTableEntry(tableId);
                        // Club tables leave only through their club's list.
                        if (!entry || entry->removed || entry->permanentInfo.isClubTable)
                            return;
                        HOL_LOG_WARN(s_log,
                                     "Cash table with ID = " + CStringUtf8::fromUInt32(tableId) + " removed");
                        entry->removed = true;
                    });
}

void CTables::applyClubTablesList(const std::vector<CTableInfo>& tables, int32_t gameType, uint32_t clubId,
                                  bool tournamentList)
{
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t> candidates;
    if (!tournamentList)
        candidates = cashTableIdsLocked(
            gameType, [clubId](const TableEntry& entry)
            { return entry.permanentInfo.isClubTable && entry.permanentInfo.club == clubId; });
    applyListLocked(tables, candidates, [this](uint32_t tableId) { removeTableLocked(tableId); });
}

void CTables::storeTableOfGame(uint32_t gameId, const CTableInfo& info)
{
    CMutexLocker lock(m_mutex);
    const TableEntry* known = findTableEntry(info.tableId);
    // A placeholder stored from a hand history carries game type 0: a real
    // record may replace it, never the other way round.
    if (!known || known->permanentInfo.GT == 0)
    {
        storeLocked(info);
        if (TableEntry* entry = findTableEntry(info.tableId))
            entry->removed = true;
    }
    addTableGame(info.tableId, 0, gameId);
}

void CTables::markTableRemoved(uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    if (TableEntry* entry = findTableEntry(tableId))
        entry->removed = true;
}

void CTables::removeTableLocked(uint32_t tableId)
{
    m_tables.erase(tableId);
    m_sitDownConversions.erase(tableId);
}

void CTables::removeTable(uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    removeTableLocked(tableId);
}

void CTables::resetTableStates()
{
    CMutexLocker lock(m_mutex);
    for (auto& [id, entry] : m_tables)
    {
        entry.seatedPlayers.clear();
        entry.waitingPlayers.clear();
        const uint32_t gameServerId = entry.stateInfo.gameServerId;
        entry.stateInfo = CTableInfoState();
        entry.stateInfo.tableId = entry.tableId;
        entry.stateInfo.gameServerId = gameServerId;
    }
    if (!m_tables.empty() && m_model)
        m_model->notifications().pushNew(ntTablesListUpdated);
}

} // namespace Zavez::cdm
