// Applying a received tables list: records of tables no game server hosts
// are dropped with a warning, the rest merge into the tables cache.
#include "cdm/ClientDataModel.h"
#include "hol/base/logging/Logger.h"
#include "wire/TableInfo.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("CDM.Handlers");
} // namespace

void CClientDataModel::applyTablesList(const std::vector<CTableInfo>& tables, int32_t gameType,
                                       bool tournament)
{
    std::vector<CTableInfo> kept;
    kept.reserve(tables.size());
    for (const CTableInfo& table : tables)
    {
        if (table.updateKind == CTableInfo::kUnchanged || table.gameServerId != 0)
            kept.push_back(table);
        else
            HOL_LOG_WARN(s_log,
                         "Applying tables: ignore table ID = " + CStringUtf8::fromUInt32(table.tableId) +
                             ", game server ID = " + CStringUtf8::fromUInt32(table.gameServerId));
    }
    m_tables.applyTablesList(kept, gameType, tournament);
}

} // namespace Zavez::cdm
