// What a seated player sends: actions and game commands, the automatic
// top-up, table chat with texts, quick messages and seat emoji, the lobby
// chat behind its flood guard, insurance decisions, the insurance time bank,
// rabbit hunting and a player's statistics.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/LoggedRequest.h"
#include "cdm/NewMessage.h"
#include "hol/base/logging/Logger.h"

#include <utility>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("ClientDM.Requests");

enum EPlayerCommand : int32_t
{
    kAutoTopUpEnable = 39,
    kAutoTopUpDisable = 40,
};

enum EChatMessageType : int8_t
{
    kFastMessage = 28,
    kSeatEmoji = 29,
};

CStringUtf8 ids(uint32_t first)
{
    return CStringUtf8::fromUInt32(first);
}

CStringUtf8 ids(uint32_t first, uint32_t second)
{
    return CStringUtf8::fromUInt32(first) + ", " + CStringUtf8::fromUInt32(second);
}

// Card positions travel as their low 32 bits.
std::vector<int> cardPositions(const std::vector<int64_t>& cardIndexes)
{
    std::vector<int> positions;
    positions.reserve(cardIndexes.size());
    for (const int64_t index : cardIndexes)
        positions.push_back(static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(index))));
    return positions;
}

CChatMessageInfo chatRecord(const CStringUtf8& text, const CStringUtf8& colour)
{
    CChatMessageInfo chat;
    chat.message = text;
    chat.mColor = colour;
    return chat;
}

CChatMessageInfo typedChatRecord(EChatMessageType type, uint32_t id)
{
    CChatMessageInfo chat;
    chat.messageType = type;
    chat.message = CStringUtf8::fromUInt32(id);
    return chat;
}

std::unique_ptr<CMessage> playerCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                        const std::vector<int64_t>& cardIndexes, int64_t amount1,
                                        int64_t amount2)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kPlayerCommand);
    setField<unsigned int>(*request, "tableId", tableId);
    setField<int>(*request, "command", command);
    setField<unsigned int>(*request, "playerEntryIdx", playerEntryIdx);
    numberList<int>(*request, "cardIndexes") = cardPositions(cardIndexes);
    setField<long long>(*request, "amount1", amount1);
    setField<long long>(*request, "amount2", amount2);
    return request;
}

std::unique_ptr<CMessage> chatMessage(uint32_t tableId, uint32_t playerEntryIdx, const CChatMessageInfo& chat)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kChat);
    setField<unsigned int>(*request, "tableId", tableId);
    setField<bool>(*request, "history", false);
    recordList<CChatMessageInfo>(*request, "chatMessage").push_back(chat);
    setField<unsigned int>(*request, "playerEntryIdx", playerEntryIdx);
    return request;
}

} // namespace

void CClientDataModel::requestPlayAction(uint32_t tableId, uint32_t playerEntryIdx, int32_t action,
                                         int64_t funds, const std::vector<int64_t>& cardIndexes,
                                         const void* requester)
{
    sendToTableServer(
        "requestPlayAction", tableId,
        [&]
        {
            std::unique_ptr<CMessage> request = newMessage(msg::kPlayEx);
            setField<unsigned int>(*request, "tableId", tableId);
            setField<unsigned int>(*request, "playerEntryIdx", playerEntryIdx);
            setField<int>(*request, "action", action);
            setField<long long>(*request, "funds", funds);
            numberList<int>(*request, "cardIndexes") = cardPositions(cardIndexes);
            return request;
        },
        requester);
}

void CClientDataModel::requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                                const void* requester)
{
    requestPlayerGameCommand(tableId, playerEntryIdx, command, std::vector<int64_t>(), requester);
}

void CClientDataModel::requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                                const std::vector<int64_t>& cardIndexes,
                                                const void* requester)
{
    sendToTableServer(
        "requestPlayerGameCommand", tableId,
        [&] { return playerCommand(tableId, playerEntryIdx, command, cardIndexes, 0, 0); }, requester);
}

void CClientDataModel::requestTableAutoTopUpEnable(uint32_t tableId, uint32_t playerEntryIdx, int64_t amount1,
                                                   int64_t amount2, const void* requester)
{
    sendToTableServer(
        "requestTableAutoTopUpEnable", tableId,
        [&] { return playerCommand(tableId, playerEntryIdx, kAutoTopUpEnable, {}, amount1, amount2); },
        requester);
}

void CClientDataModel::requestTableAutoTopUpDisable(uint32_t tableId, uint32_t playerEntryIdx,
                                                    const void* requester)
{
    sendToTableServer(
        "requestTableAutoTopUpDisable", tableId,
        [&] { return playerCommand(tableId, playerEntryIdx, kAutoTopUpDisable, {}, 0, 0); }, requester);
}

void CClientDataModel::postTableChatMessage(uint32_t tableId, uint32_t playerEntryIdx,
                                            const CChatMessageInfo& chat, const void* requester)
{
    CServerCB& server = *m_gameServers->requireServerForTable(tableId);
    sendRequest(server, chatMessage(tableId, playerEntryIdx, chat), requester);
}

void CClientDataModel::requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx,
                                            const CStringUtf8& message, const CStringUtf8& colour,
                                            const void* requester)
{
    runLoggedRequest(
        s_log, "requestPostTableChat", ids(tableId),
        [&] { postTableChatMessage(tableId, playerEntryIdx, chatRecord(message, colour), requester); });
}

void CClientDataModel::requestPostFastMessage(uint32_t tableId, uint32_t playerEntryIdx,
                                              uint32_t fastMessageId, const void* requester)
{
    runLoggedRequest(s_log, "requestPostFastMessage", ids(tableId),
                     [&] {
                         postTableChatMessage(tableId, playerEntryIdx,
                                              typedChatRecord(kFastMessage, fastMessageId), requester);
                     });
}

void CClientDataModel::requestPostSeatEmoji(uint32_t tableId, uint32_t playerEntryIdx, uint32_t emojiId,
                                            const void* requester)
{
    runLoggedRequest(
        s_log, "requestPostSeatEmoji", ids(tableId),
        [&]
        { postTableChatMessage(tableId, playerEntryIdx, typedChatRecord(kSeatEmoji, emojiId), requester); });
}

void CClientDataModel::requestChat(const CStringUtf8& message, const CStringUtf8& colour,
                                   const void* requester)
{
    if (!m_lobbyChat->canSendMessage())
        return;
    sendRequest(m_lobbyServer, chatMessage(0, 0, chatRecord(message, colour)), requester);
    m_lobbyChat->noteMessageSent();
}

void CClientDataModel::requestTableBroadcastChat(const CStringUtf8& message, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kTableBroadcastChat);
    CChatMessageInfo chat;
    chat.message = message;
    recordList<CChatMessageInfo>(*request, "chatMessage").push_back(chat);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestInsuranceDecision(uint32_t tableId, uint32_t potIdx, int64_t insuranceAmount,
                                                int64_t subAmount, const std::vector<uint32_t>& outs,
                                                const void* requester)
{
    sendToTableServer(
        "requestInsuranceDecision", tableId,
        [&]
        {
            std::unique_ptr<CMessage> request = newMessage(msg::kInsuranceDecision);
            setField<unsigned int>(*request, "tableId", tableId);
            setField<unsigned int>(*request, "potIdx", potIdx);
            setField<long long>(*request, "insuranceAmount", insuranceAmount);
            setField<long long>(*request, "subAmount", subAmount);
            numberList<unsigned int>(*request, "outs").assign(outs.begin(), outs.end());
            return request;
        },
        requester);
}

void CClientDataModel::requestActivateInsuranceTimeBank(uint32_t tableId, uint32_t productId, int32_t time,
                                                        const void* requester)
{
    runLoggedRequest(s_log, "requestActivateInsuranceTimeBank",
                     ids(tableId, productId) + ", " + CStringUtf8::fromInt32(time),
                     [&]
                     {
                         CServerCB& server = *m_gameServers->requireServerForTable(tableId);
                         std::unique_ptr<CMessage> request = newMessage(msg::kActivateInsuranceTimeBank);
                         setField<unsigned int>(*request, "tableId", tableId);
                         setField<unsigned int>(*request, "productId", productId);
                         setField<int>(*request, "time", time);
                         sendRequest(server, std::move(request), requester);
                     });
}

void CClientDataModel::requestActivateRabbitHunting(uint32_t tableId, uint32_t productId,
                                                    const void* requester)
{
    runLoggedRequest(s_log, "requestActivateRabbitHunting", ids(tableId, productId),
                     [&]
                     {
                         CServerCB& server = *m_gameServers->requireServerForTable(tableId);
                         std::unique_ptr<CMessage> request = newMessage(msg::kActivateRabbitHunting);
                         setField<unsigned int>(*request, "tableId", tableId);
                         setField<unsigned int>(*request, "productId", productId);
                         sendRequest(server, std::move(request), requester);
                     });
}

void CClientDataModel::requestPlayerStatistic(uint32_t playerId, uint32_t tableId)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kPlayerStatisticRequest);
    setField<unsigned int>(*request, "playerId", playerId);
    setField<unsigned int>(*request, "tableId", tableId);
    m_lobbyServer.send(request.release());
}

} // namespace Zavez::cdm
