// The request builders of the cashier, the histories, the player's options
// stored on the server, player searches and referrals, and the sends of
// messages the caller built.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/Dispatcher.h"
#include "cdm/NewMessage.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "wire/PlayerOptionInfo.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("ClientDM.Requests");

// The operations of CustomOptionsQuery.
enum EOptionOperation : unsigned int
{
    kStoreOptions = 'I',
    kRemoveOptions = 'R',
    kGetOptions = 'G',
};

CPlayerOptionInfo option(const CStringUtf8& key, const CStringUtf8& value)
{
    CPlayerOptionInfo record;
    record.key = key;
    record.value = value;
    return record;
}

// Options named by key only, as removal and reading take them.
std::vector<CPlayerOptionInfo> keysOnly(const std::vector<CStringUtf8>& keys)
{
    std::vector<CPlayerOptionInfo> options;
    options.reserve(keys.size());
    for (const CStringUtf8& key : keys)
        options.push_back(option(key, CStringUtf8()));
    return options;
}

} // namespace

void CClientDataModel::requestTransactions(const std::vector<int32_t>& moneyTypes,
                                           const CStringUtf8& fromStamp, const CStringUtf8& toStamp,
                                           const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetTransactions);
    for (const int32_t moneyType : moneyTypes)
        appendNumber<int>(*request, "moneyTypes", moneyType);
    setText(*request, "fromStamp", fromStamp);
    setText(*request, "toStamp", toStamp);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestMoneyTransferToPlayer(int64_t amount, const CStringUtf8& playerNick,
                                                    int32_t moneyType, const CStringUtf8& notes,
                                                    const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kRequestMoneyTransferToPlayer);
    setText(*request, "playerNick", playerNick);
    setText(*request, "playerCity", CStringUtf8());
    setField(*request, "amount", static_cast<long long>(amount));
    setField(*request, "moneyType", static_cast<int>(moneyType));
    setText(*request, "notes", notes);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestHandsHistory(uint32_t tournamentId, uint32_t tableId,
                                           const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                           const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetHandsHistory);
    setField(*request, "tableId", static_cast<unsigned int>(tableId));
    setField(*request, "tournamentId", static_cast<unsigned int>(tournamentId));
    setText(*request, "dateFrom", dateFrom);
    setText(*request, "dateTo", dateTo);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestTableHandsHistory(uint32_t tableId, const void* requester)
{
    requestHandsHistory(0, tableId, CStringUtf8(), CStringUtf8(), requester);
}

void CClientDataModel::requestHistoryPlayerInTournament(const CStringUtf8& dateFrom,
                                                        const CStringUtf8& dateTo, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kHistoryPlayerInTournamentReqest);
    setText(*request, "dateFrom", dateFrom);
    setText(*request, "dateTo", dateTo);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestGameReport(uint32_t gameId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetGameReport);
    setField(*request, "gameId", static_cast<unsigned int>(gameId));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestGameReplay(uint32_t gameId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetGameReplay);
    setField(*request, "gameId", static_cast<unsigned int>(gameId));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestTbtTablesHistory(uint32_t tableId, const CStringUtf8& dateFrom,
                                               const CStringUtf8& dateTo, bool onlySessionPlayerHistory,
                                               bool onlyClosedTableHistory, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetTbtTablesHistory);
    setText(*request, "dateFrom", dateFrom);
    setText(*request, "dateTo", dateTo);
    setField(*request, "tableId", static_cast<unsigned int>(tableId));
    setField(*request, "onlySessionPlayerHistory", onlySessionPlayerHistory);
    setField(*request, "onlyClosedTableHistory", onlyClosedTableHistory);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestPlayersByPartOfNick(const CStringUtf8& pattern, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayersByPartOfNick);
    setText(*request, "pattern", pattern);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestPlayerNickById(uint32_t playerId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerNickById);
    setField(*request, "playerId", static_cast<unsigned int>(playerId));
    setText(*request, "skinKey", CStringUtf8());
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestPlayerIdByNick(const CStringUtf8& playerNick, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerIdByNick);
    setText(*request, "playerNick", playerNick);
    setText(*request, "skinKey", CStringUtf8());
    sendRequest(m_lobbyServer, std::move(request), requester);
}

namespace
{
std::unique_ptr<CMessage> referalControl(uint32_t refererPlayerId, uint32_t referalPlayerId,
                                         uint32_t initiatorPlayerId, unsigned int action)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kReferalControl);
    setField(*request, "refererPlayerId", static_cast<unsigned int>(refererPlayerId));
    setField(*request, "referalPlayerId", static_cast<unsigned int>(referalPlayerId));
    setField(*request, "initiatorPlayerId", static_cast<unsigned int>(initiatorPlayerId));
    setField(*request, "action", action);
    return request;
}
} // namespace

void CClientDataModel::requestReferalControl(uint32_t refererPlayerId, uint32_t referalPlayerId,
                                             const void* requester)
{
    sendRequest(m_lobbyServer,
                referalControl(refererPlayerId, referalPlayerId, m_accountData->getPlayerId(), 0), requester);
}

void CClientDataModel::requestReferalControlAction1(uint32_t refererPlayerId, uint32_t referalPlayerId,
                                                    const void* requester)
{
    sendRequest(m_lobbyServer,
                referalControl(refererPlayerId, referalPlayerId, m_accountData->getPlayerId(), 1), requester);
}

void CClientDataModel::requestReferalsList(uint32_t playerId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetReferalsList);
    setField(*request, "playerId", static_cast<unsigned int>(playerId));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestFullPlayerOptionsList(const void* requester)
{
    sendToLobby(msg::kGetFullPlayerOptionsList, requester);
}

namespace
{
std::unique_ptr<CMessage> customOptionsQuery(uint32_t playerId, unsigned int operation,
                                             const std::vector<CPlayerOptionInfo>& options)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kCustomOptionsQuery);
    setField(*request, "playerId", static_cast<unsigned int>(playerId));
    setField(*request, "operation", operation);
    for (const CPlayerOptionInfo& record : options)
        appendRecord(*request, "optionsList", record);
    return request;
}
} // namespace

void CClientDataModel::requestCustomOptionsQuery(const CStringUtf8& key, const CStringUtf8& value,
                                                 const void* requester)
{
    requestSetCustomOptions({option(key, value)}, requester);
}

void CClientDataModel::requestSetCustomOptions(const std::vector<CPlayerOptionInfo>& options,
                                               const void* requester)
{
    sendRequest(m_lobbyServer, customOptionsQuery(m_accountData->getPlayerId(), kStoreOptions, options),
                requester);
}

void CClientDataModel::requestRemoveCustomOption(const CStringUtf8& key, const void* requester)
{
    requestRemoveCustomOptions({key}, requester);
}

void CClientDataModel::requestRemoveCustomOptions(const std::vector<CStringUtf8>& keys, const void* requester)
{
    sendRequest(m_lobbyServer,
                customOptionsQuery(m_accountData->getPlayerId(), kRemoveOptions, keysOnly(keys)), requester);
}

void CClientDataModel::requestGetCustomOptions(const std::vector<CStringUtf8>& keys, const void* requester)
{
    sendRequest(m_lobbyServer, customOptionsQuery(m_accountData->getPlayerId(), kGetOptions, keysOnly(keys)),
                requester);
}

void CClientDataModel::setPlayerOptionBool(const CStringUtf8& key, bool value, const void* requester)
{
    requestCustomOptionsQuery(key, CStringUtf8(value ? "1" : "0"), requester);
}

void CClientDataModel::setPlayerOptionInt(const CStringUtf8& key, int32_t value, const void* requester)
{
    requestCustomOptionsQuery(key, CStringUtf8::fromInt32(value), requester);
}

void CClientDataModel::setPlayerOptionUInt(const CStringUtf8& key, uint32_t value, const void* requester)
{
    requestCustomOptionsQuery(key, CStringUtf8::fromUInt32(value), requester);
}

void CClientDataModel::setPlayerOptionDouble(const CStringUtf8& key, double value, const void* requester)
{
    // "%0.13g" in the C locale whatever the program's locale (a GUI sets
    // the user's, which may write a decimal comma): the server and other
    // clients read the text back.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(13) << value;
    requestCustomOptionsQuery(key, CStringUtf8(text.str().c_str()), requester);
}

void CClientDataModel::setPlayerOptionInt64(const CStringUtf8& key, int64_t value, const void* requester)
{
    requestCustomOptionsQuery(key, CStringUtf8::fromInt64(value), requester);
}

void CClientDataModel::requestManualTableTemplatesList(const void* requester)
{
    sendToLobby(msg::kGetManualTableTemplatesList, requester);
}

void CClientDataModel::sendRawLobbyMessage(CMessage* message, const void* requester)
{
    sendRequest(m_lobbyServer, std::unique_ptr<CMessage>(message), requester);
}

void CClientDataModel::sendRawGameMessage(CMessage* message, int32_t, const void* requester)
{
    std::unique_ptr<CMessage> owned(message);
    try
    {
        sendRequest(*m_gameServers->requireAppServer(), std::move(owned), requester);
    }
    catch (const hol::base::ELogicError& e)
    {
        HOL_LOG_WARN(s_log, CStringUtf8("CClientDataModel::sendRawGameMessage(): ") + e.what());
    }
}

void CClientDataModel::sendRawTournamentMessage(CMessage* message, uint32_t tournamentId,
                                                const void* requester)
{
    std::unique_ptr<CMessage> owned(message);
    CServerCB* server = m_gameServers->getServerForTournament(tournamentId);
    if (server == nullptr)
        return;
    sendRequest(*server, std::move(owned), requester);
}

} // namespace Zavez::cdm
