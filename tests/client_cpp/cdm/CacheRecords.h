#pragma once

#include "cdm/ClientDataModel.h"
#include "cdm/Notification.h"
#include "wire/TableInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zavez::test
{

// A table record as a lobby, tournament or club list carries it.
struct STableRow
{
    uint32_t id = 0;
    int32_t gameType = 'H';
    uint32_t tournamentId = 0;
    uint32_t clubId = 0;
    int64_t minCash = 0;
    int64_t maxCash = 0;
};

inline Zavez::CTableInfo tableRecord(const STableRow& row)
{
    Zavez::CTableInfo info;
    info.tableId = row.id;
    info.GT = row.gameType;
    info.tour = row.tournamentId;
    info.club = row.clubId;
    info.isClubTable = row.clubId != 0;
    info.minCash = row.minCash;
    info.maxCash = row.maxCash;
    info.name = ("Table " + std::to_string(row.id)).c_str();
    info.gameServerId = 40 + row.id;
    return info;
}

// The change mark that leaves the receiver's copy in force.
inline Zavez::CTableInfo unchangedTable(uint32_t id)
{
    Zavez::CTableInfo info;
    info.tableId = id;
    info.updateKind = Zavez::CTableInfo::kUnchanged;
    return info;
}

// A model without a lobby: its thread runs, nothing connects, and the caches
// it owns queue their notifications where the test reads them.
class CModelFixture
{
public:
    CModelFixture() : model(std::make_unique<Zavez::cdm::CClientDataModel>("", "")) {}

    // Takes every queued notification and counts those of the kind.
    size_t drainKind(uint32_t kind)
    {
        size_t count = 0;
        while (Zavez::cdm::CNotification* notification = model->notifications().pop())
        {
            count += notification->kind == kind ? 1 : 0;
            delete notification;
        }
        return count;
    }

    std::unique_ptr<Zavez::cdm::CClientDataModel> model;
};

} // namespace zavez::test
