// The room operator's commands: account control, chat bans, server and
// table control, tournament control and configuration files. The client's
// windows never send them; they are compiled only with the operator build
// option.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/NewMessage.h"
#include "cdm/ProfileFields.h"

#include <initializer_list>
#include <utility>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

// Tournament cancellation plan of CancelTournament.
constexpr int kTerminatePlanType = 1;

} // namespace

void CClientDataModel::requestSetPassword(uint32_t playerId, const CStringUtf8& newPassword,
                                          const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(msg::kSetPassword, {{"playerId", playerId}});
    setText(*request, "newPassword", newPassword);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestEnableLobbyChat(const void* requester)
{
    sendToLobby(msg::kEnableLobbyChat, requester);
}

void CClientDataModel::requestDisableLobbyChat(const void* requester)
{
    sendToLobby(msg::kDisableLobbyChat, requester);
}

void CClientDataModel::requestConfigFile(int32_t fileType, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetConfigFile);
    setField(*request, "fileType", static_cast<int>(fileType));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestSetConfigFile(int32_t fileType, const CStringUtf8& fileText,
                                            const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kSetConfigFile);
    setField(*request, "fileType", static_cast<int>(fileType));
    setText(*request, "fileText", fileText);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUpdateConfiguration(const void* requester)
{
    sendToLobby(msg::kUpdateConfiguration, requester);
}

void CClientDataModel::requestStopServer(const void* requester)
{
    sendToLobby(msg::kStopServer, requester);
}

void CClientDataModel::requestStopGameServer(uint32_t serverId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kStopGameServer, {{"serverId", serverId}}), requester);
}

void CClientDataModel::requestSetGameserverSoftPauseState(bool paused, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kSetGameserverSoftPauseState);
    setField(*request, "paused", paused);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestBlockPlayer(uint32_t playerId, int32_t clockLimit, const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(msg::kBlockPlayer, {{"playerId", playerId}});
    setField(*request, "clockLimit", static_cast<int>(clockLimit));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUnblockPlayer(uint32_t playerId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kUnblockPlayer, {{"playerId", playerId}}), requester);
}

void CClientDataModel::requestBanPlayerChat(uint32_t playerId, int32_t clockLimit, const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(msg::kBanPlayerChat, {{"playerId", playerId}});
    setField(*request, "clockLimit", static_cast<int>(clockLimit));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUnbanPlayerChat(uint32_t playerId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kUnbanPlayerChat, {{"playerId", playerId}}), requester);
}

void CClientDataModel::requestKickPlayer(uint32_t playerId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kKickPlayer, {{"playerId", playerId}}), requester);
}

void CClientDataModel::requestEnablePlayerChat(uint32_t serverId, uint32_t tableId, int32_t seatIdx,
                                               const void* requester)
{
    std::unique_ptr<CMessage> request =
        withIds(msg::kEnablePlayerChat, {{"serverId", serverId}, {"tableId", tableId}});
    setField(*request, "seatIdx", static_cast<int>(seatIdx));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestDisablePlayerChat(uint32_t serverId, uint32_t tableId, int32_t seatIdx,
                                                const void* requester)
{
    std::unique_ptr<CMessage> request =
        withIds(msg::kDisablePlayerChat, {{"serverId", serverId}, {"tableId", tableId}});
    setField(*request, "seatIdx", static_cast<int>(seatIdx));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestEnableTableChat(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kEnableTableChat, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestDisableTableChat(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer,
                withIds(msg::kDisableTableChat, {{"serverId", serverId}, {"tableId", tableId}}), requester);
}

void CClientDataModel::requestBreakTable(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kBreakTable, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestResumeTable(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kResumeTable, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestStopTable(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kStopTable, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestPauseTournament(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kPauseTournament, {{"tournamentId", tournamentId}}), requester);
}

void CClientDataModel::requestResumeTournament(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kResumeTournament, {{"tournamentId", tournamentId}}), requester);
}

void CClientDataModel::requestDeleteTournament(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kDeleteTournament, {{"tournamentId", tournamentId}}), requester);
}

void CClientDataModel::requestCancelTournament(uint32_t tournamentId, const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(msg::kCancelTournament, {{"tournamentId", tournamentId}});
    setField(*request, "terminatePlanType", kTerminatePlanType);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestStartTournamentCommand(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kStartTournamentCommand, {{"tournamentId", tournamentId}}),
                requester);
}

void CClientDataModel::requestTournamentPrizeSchemeList(const void* requester)
{
    sendToLobby(msg::kTournamentPrizeSchemeListRequest, requester);
}

void CClientDataModel::requestPlayersList(const CStringUtf8& pattern, bool unapprovedOnly,
                                          const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayersList);
    setText(*request, "pattern", pattern);
    setField(*request, "unapprovedOnly", unapprovedOnly);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestPlayerBalance(uint32_t playerId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(msg::kGetPlayerBalance, {{"playerId", playerId}}), requester);
}

void CClientDataModel::requestExternalMoneyOperation(int32_t transactionType, int32_t moneyType,
                                                     uint32_t playerId, int64_t amount,
                                                     const CStringUtf8& paramNotes, const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(msg::kExternalMoneyOperation, {{"playerId", playerId}});
    setField(*request, "transactionType", static_cast<int>(transactionType));
    setField(*request, "moneyType", static_cast<int>(moneyType));
    setField(*request, "amount", static_cast<long long>(amount));
    setText(*request, "paramNotes", paramNotes);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestSrvChangeDetails(uint32_t playerId, const CPlayerProfile& profile,
                                               const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(msg::kSrvChangeDetails, {{"playerId", playerId}});
    CMessage& m = *request;
    setProfileFields(m, profile);
    setField(m, "playerLevel", static_cast<int>(profile.playerLevel));
    setField(m, "needApprove", profile.needApprove);
    setField(m, "affiliate", profile.affiliate);
    setText(m, "notes", profile.notes);
    setText(m, "pendedEmail", profile.pendedEmail);
    setField(m, "verified", profile.verified);
    setField(m, "playerRateFloor", static_cast<unsigned int>(profile.playerRateFloor));
    // The operator changes the details, never the registration state or the
    // legal address.
    setNoLegalDetails(m);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

} // namespace Zavez::cdm
