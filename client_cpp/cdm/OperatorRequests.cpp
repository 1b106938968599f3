// The room operator's commands: account control, chat bans, server and
// table control, tournament control and configuration files. The client's
// windows never send them; they are compiled only with the operator build
// option.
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

enum EOperatorRequest : int32_t
{
    kBlockPlayer = 85,
    kUnblockPlayer = 86,
    kStopServer = 87,
    kStopGameServer = 88,
    kStopTable = 90,
    kKickPlayer = 91,
    kDisablePlayerChat = 92,
    kEnablePlayerChat = 93,
    kDisableTableChat = 94,
    kEnableTableChat = 95,
    kPlayersList = 96,
    kPlayerBalance = 97,
    kUpdateConfiguration = 98,
    kDisableLobbyChat = 99,
    kEnableLobbyChat = 100,
    kDeleteTournament = 103,
    kCancelTournament = 104,
    kBreakTable = 105,
    kResumeTable = 106,
    kConfigFile = 107,
    kSetConfigFile = 108,
    kExternalMoneyOperation = 111,
    kSrvChangeDetails = 119,
    kSetGameserverSoftPauseState = 135,
    kPauseTournament = 144,
    kResumeTournament = 145,
    kStartTournamentCommand = 152,
    kSetPassword = 186,
    kTournamentPrizeSchemeList = 220,
    kBanPlayerChat = 224,
    kUnbanPlayerChat = 225,
};

// Tournament cancellation plan of CancelTournament.
constexpr int kTerminatePlanType = 1;

} // namespace

void CClientDataModel::requestSetPassword(uint32_t playerId, const CStringUtf8& newPassword,
                                          const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(kSetPassword, {{"playerId", playerId}});
    setText(*request, "newPassword", newPassword);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestEnableLobbyChat(const void* requester)
{
    sendToLobby(kEnableLobbyChat, requester);
}

void CClientDataModel::requestDisableLobbyChat(const void* requester)
{
    sendToLobby(kDisableLobbyChat, requester);
}

void CClientDataModel::requestConfigFile(int32_t fileType, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(kConfigFile);
    setField(*request, "fileType", static_cast<int>(fileType));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestSetConfigFile(int32_t fileType, const CStringUtf8& fileText,
                                            const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(kSetConfigFile);
    setField(*request, "fileType", static_cast<int>(fileType));
    setText(*request, "fileText", fileText);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUpdateConfiguration(const void* requester)
{
    sendToLobby(kUpdateConfiguration, requester);
}

void CClientDataModel::requestStopServer(const void* requester)
{
    sendToLobby(kStopServer, requester);
}

void CClientDataModel::requestStopGameServer(uint32_t serverId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kStopGameServer, {{"serverId", serverId}}), requester);
}

void CClientDataModel::requestSetGameserverSoftPauseState(bool paused, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(kSetGameserverSoftPauseState);
    setField(*request, "paused", paused);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestBlockPlayer(uint32_t playerId, int32_t clockLimit, const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(kBlockPlayer, {{"playerId", playerId}});
    setField(*request, "clockLimit", static_cast<int>(clockLimit));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUnblockPlayer(uint32_t playerId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kUnblockPlayer, {{"playerId", playerId}}), requester);
}

void CClientDataModel::requestBanPlayerChat(uint32_t playerId, int32_t clockLimit, const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(kBanPlayerChat, {{"playerId", playerId}});
    setField(*request, "clockLimit", static_cast<int>(clockLimit));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUnbanPlayerChat(uint32_t playerId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kUnbanPlayerChat, {{"playerId", playerId}}), requester);
}

void CClientDataModel::requestKickPlayer(uint32_t playerId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kKickPlayer, {{"playerId", playerId}}), requester);
}

void CClientDataModel::requestEnablePlayerChat(uint32_t serverId, uint32_t tableId, int32_t seatIdx,
                                               const void* requester)
{
    std::unique_ptr<CMessage> request =
        withIds(kEnablePlayerChat, {{"serverId", serverId}, {"tableId", tableId}});
    setField(*request, "seatIdx", static_cast<int>(seatIdx));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestDisablePlayerChat(uint32_t serverId, uint32_t tableId, int32_t seatIdx,
                                                const void* requester)
{
    std::unique_ptr<CMessage> request =
        withIds(kDisablePlayerChat, {{"serverId", serverId}, {"tableId", tableId}});
    setField(*request, "seatIdx", static_cast<int>(seatIdx));
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestEnableTableChat(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kEnableTableChat, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestDisableTableChat(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kDisableTableChat, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestBreakTable(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kBreakTable, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestResumeTable(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kResumeTable, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestStopTable(uint32_t serverId, uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kStopTable, {{"serverId", serverId}, {"tableId", tableId}}),
                requester);
}

void CClientDataModel::requestPauseTournament(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kPauseTournament, {{"tournamentId", tournamentId}}), requester);
}

void CClientDataModel::requestResumeTournament(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kResumeTournament, {{"tournamentId", tournamentId}}), requester);
}

void CClientDataModel::requestDeleteTournament(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kDeleteTournament, {{"tournamentId", tournamentId}}), requester);
}

void CClientDataModel::requestCancelTournament(uint32_t tournamentId, const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(kCancelTournament, {{"tournamentId", tournamentId}});
    setField(*request, "terminatePlanType", kTerminatePlanType);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestStartTournamentCommand(uint32_t tournamentId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kStartTournamentCommand, {{"tournamentId", tournamentId}}), requester);
}

void CClientDataModel::requestTournamentPrizeSchemeList(const void* requester)
{
    sendToLobby(kTournamentPrizeSchemeList, requester);
}

void CClientDataModel::requestPlayersList(const CStringUtf8& pattern, bool unapprovedOnly,
                                          const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(kPlayersList);
    setText(*request, "pattern", pattern);
    setField(*request, "unapprovedOnly", unapprovedOnly);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestPlayerBalance(uint32_t playerId, const void* requester)
{
    sendRequest(m_lobbyServer, withIds(kPlayerBalance, {{"playerId", playerId}}), requester);
}

void CClientDataModel::requestExternalMoneyOperation(int32_t transactionType, int32_t moneyType,
                                                     uint32_t playerId, int64_t amount,
                                                     const CStringUtf8& paramNotes, const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(kExternalMoneyOperation, {{"playerId", playerId}});
    setField(*request, "transactionType", static_cast<int>(transactionType));
    setField(*request, "moneyType", static_cast<int>(moneyType));
    setField(*request, "amount", static_cast<long long>(amount));
    setText(*request, "paramNotes", paramNotes);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestSrvChangeDetails(uint32_t playerId, const CPlayerProfile& profile,
                                               const void* requester)
{
    std::unique_ptr<CMessage> request = withIds(kSrvChangeDetails, {{"playerId", playerId}});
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
