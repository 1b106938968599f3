// The lobby's chat room, one game's replay and the player's hand history:
// lists the lobby sends that feed the lobby chat and the games store.
#include "cdm/ClientDataModel.h"
#include "cdm/MessageFields.h"
#include "logic/GameReplayInfo.h"
#include "wire/HandHistoryRec.h"
#include "wire/TableInfo.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

void CClientDataModel::onChat(CServerCB&, CMessage& message)
{
    // Table chats are the table windows' own.
    if (fieldValue<unsigned int>(message, "tableId") != 0)
        return;
    for (const CChatMessageInfo& chat : recordList<CChatMessageInfo>(message, "chatMessage"))
        m_lobbyChat.addMessage(chat);
}

void CClientDataModel::onGameReplay(CServerCB&, CMessage& message)
{
    const CGameReplayInfo& replay = recordField<CGameReplayInfo>(message, "replay");
    if (replay.snapshots.empty())
        return;
    m_tables.storeTableOfGame(replay.gameId, replay.tableInfo);
    m_games->applyGameReplay(replay.gameId, replay.snapshots);
    auto received = std::make_unique<CNotification>(ntGameReplayReceived);
    received->setObjectId(replay.gameId);
    received->setTag(CStringUtf8::fromUInt32(replay.tableInfo.tableId));
    m_notifications.push(std::move(received));
}

void CClientDataModel::onHandsHistory(CServerCB&, CMessage& message)
{
    for (const CHandHistoryRec& rec : recordList<CHandHistoryRec>(message, "recs"))
    {
        // Known only by its name: a table the cache holds keeps its record.
        CTableInfo table;
        table.tableId = rec.tableId;
        table.name = rec.tableName;
        table.GT = 0;
        m_tables.storeTableOfGame(rec.gameId, table);
        m_games->applyHandHistoryRecord(rec);
    }
}

} // namespace Zavez::cdm
