#pragma once

#include "cdm/ClientDataModel.h"
#include "cdm/Dispatcher.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "wire/TableInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    // Hands the model an answer to the request the way a server's answer
    // arrives: the request is filed as pending with the dispatcher, the
    // answer names it by "srcMsgId", and the dispatcher runs the response
    // handler registered for the request's type. The dispatcher's own begin,
    // response and end notices of this request are taken off the queue, so
    // that it holds what was queued before and what the handler raised.
    void respondTo(Zavez::cdm::CDispatcher& dispatcher, Zavez::cdm::CServerCB& server,
                   const Zavez::CMessage& request, Zavez::CMessage& answer, const void* requester)
    {
        using namespace Zavez::cdm;
        dispatcher.registerRequest(CServerRef(&server), request, requester);
        answer.getHolder<Zavez::CVHolder<unsigned int>>("srcMsgId").setValue(request.messageId());
        dispatcher.dispatch(server, answer);
        bool dropped[3] = {false, false, false};
        const NotificationType bookkeeping[3] = {ntBeginRequest, ntResponse, ntEndRequest};
        std::vector<std::unique_ptr<CNotification>> kept;
        while (CNotification* notification = model->notifications().pop())
        {
            std::unique_ptr<CNotification> owned(notification);
            bool drop = false;
            for (int i = 0; i < 3 && !drop; ++i)
            {
                if (!dropped[i] && owned->kind == bookkeeping[i] && owned->requester == requester)
                    drop = dropped[i] = true;
            }
            if (!drop)
                kept.push_back(std::move(owned));
        }
        for (std::unique_ptr<CNotification>& notification : kept)
            model->notifications().push(std::move(notification));
    }

    std::unique_ptr<Zavez::cdm::CClientDataModel> model;
};

} // namespace zavez::test
