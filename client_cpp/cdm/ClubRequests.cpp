// The request builders of clubs and club unions. Every one goes to the lobby
// and is filed with the lobby dispatcher; the club handlers apply the answers.
#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/Dispatcher.h"
#include "cdm/NewMessage.h"
#include "config/MiniConfig.h"
#include "hol/base/Exception.h"

#include <limits>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

constexpr int32_t kDefaultClubListUpdateInterval = 30;

// Ids and other unsigned 32-bit fields.
void setId(CMessage& message, const char* name, uint32_t value)
{
    setField(message, name, static_cast<unsigned int>(value));
}

void setAmount(CMessage& message, const char* name, int64_t amount)
{
    setField(message, name, static_cast<long long>(amount));
}

void setPeriod(CMessage& message, const CStringUtf8& dateFrom, const CStringUtf8& dateTo)
{
    setText(message, "dateFrom", dateFrom);
    setText(message, "dateTo", dateTo);
}

} // namespace

bool CClientDataModel::isListRequestRecent(int32_t typeId, uint32_t clubId, const char* intervalOption)
{
    double age = 0;
    if (!m_lobbyDispatcher->findRequestByField(typeId, static_cast<int32_t>(clubId), "clubId", age))
        return false;
    return age < m_miniConfig->getIntOption(intervalOption, kDefaultClubListUpdateInterval);
}

void CClientDataModel::requestOwnerClubsList(bool force, const void* requester)
{
    double age = 0;
    if (!force && m_lobbyDispatcher->findRequest(msg::kGetOwerClubsList, age))
        return;
    std::unique_ptr<CMessage> request = newMessage(msg::kGetOwerClubsList);
    setId(*request, "ownerPlayerId", 0);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestPlayerClubsList(bool force, const void* requester)
{
    double age = 0;
    if (!force && m_lobbyDispatcher->findRequest(msg::kGetPlayerClubsList, age))
        return;
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerClubsList);
    setId(*request, "playerId", 0);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubTablesList(uint32_t clubId, bool force, const void* requester)
{
    if (!force && isListRequestRecent(msg::kGetClubTablesList, clubId, "TablesListUpdateInterval"))
        return;
    std::unique_ptr<CMessage> request = newMessage(msg::kGetClubTablesList);
    setId(*request, "clubId", clubId);
    setId(*request, "playerId", 0);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubTournamentsList(uint32_t clubId, const void* requester)
{
    // Built before the guard; the unique pointer destroys it unsent when the
    // guard blocks or the lobby is not connected.
    std::unique_ptr<CMessage> request = newMessage(msg::kGetClubTournamentsList);
    setId(*request, "clubId", clubId);
    if (isListRequestRecent(msg::kGetClubTournamentsList, clubId, "TournamentsListUpdateInterval"))
        return;
    if (!m_lobbyServer.getConnectionState())
        return;
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::sendClubRequest(int32_t typeId, IdFields ids, const void* requester,
                                       const std::function<void(CMessage&)>& more)
{
    std::unique_ptr<CMessage> request = withIds(typeId, ids);
    if (more)
        more(*request);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubMembersList(uint32_t clubId, const void* requester)
{
    sendClubRequest(msg::kGetClubMembersList, {{"clubId", clubId}}, requester);
}

void CClientDataModel::requestCreateClub(const CStringUtf8& name, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kCreateClub);
    setText(*request, "name", name);
    setId(*request, "ownerPlayerId", 0);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUpdateClub(uint32_t clubId, const CStringUtf8& name, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kUpdateClub);
    setId(*request, "clubId", clubId);
    setText(*request, "name", name);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestDestroyClub(uint32_t clubId, const void* requester)
{
    sendClubRequest(msg::kDestroyClub, {{"clubId", clubId}}, requester);
}

void CClientDataModel::requestClubMembership(uint32_t clubId, const CStringUtf8& requestText,
                                             uint32_t agentPlayerId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kClubMembershipRequest);
    setId(*request, "clubId", clubId);
    setText(*request, "requestText", requestText);
    setId(*request, "playerId", 0);
    setId(*request, "agentPlayerId", agentPlayerId);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubMembershipRequestList(uint32_t clubId, const void* requester)
{
    sendClubRequest(msg::kGetClubMembershipRequestList, {{"clubId", clubId}}, requester);
}

void CClientDataModel::requestDecisionForClubMembershipRequest(uint32_t clubId, uint32_t playerId,
                                                               bool decision,
                                                               const CStringUtf8& decisionComment,
                                                               const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kDecisionForClubMembershipRequest);
    setId(*request, "clubId", clubId);
    setId(*request, "playerId", playerId);
    setField(*request, "decision", decision);
    setText(*request, "decisionComment", decisionComment);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestDelClubMember(uint32_t clubId, uint32_t playerId, const void* requester)
{
    sendClubRequest(msg::kDelClubMember, {{"clubId", clubId}, {"playerId", playerId}}, requester);
}

void CClientDataModel::requestSearchClub(uint32_t searchId, const void* requester)
{
    sendClubRequest(msg::kSearchClub, {{"searchId", searchId}, {"srcMsgId", 0}}, requester);
}

void CClientDataModel::requestSetClubNoticeText(uint32_t clubId, const CStringUtf8& notice,
                                                const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kSetClubNoticeText);
    setId(*request, "clubId", clubId);
    setText(*request, "notice", notice);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubNoticeText(uint32_t clubId, const void* requester)
{
    sendClubRequest(msg::kGetClubNoticeText, {{"clubId", clubId}}, requester);
}

void CClientDataModel::requestClubInvitationText(uint32_t clubId, const void* requester)
{
    sendClubRequest(msg::kGetClubInvitationText, {{"clubId", clubId}}, requester);
}

void CClientDataModel::requestPlayerClubInfo(uint32_t clubId, const void* requester)
{
    sendClubRequest(msg::kGetPlayerClubInfo, {{"playerId", 0}, {"clubId", clubId}}, requester);
}

void CClientDataModel::requestCreateClubGameValidation(uint32_t clubId, uint32_t creatorPlayerId,
                                                       const void* requester)
{
    sendClubRequest(msg::kCreateClubGameValidation,
                    {{"clubId", clubId}, {"creatorPlayerId", creatorPlayerId}}, requester);
}

void CClientDataModel::requestResumeClubTableByOwner(uint32_t clubId, uint32_t tableId, const void* requester)
{
    sendClubRequest(msg::kResumeClubTableByOwner, {{"clubId", clubId}, {"tableId", tableId}}, requester);
}

void CClientDataModel::requestUpdateTableForClub(const CTableInfo& info, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kUpdateTableForClub);
    setId(*request, "clubId", info.club);
    setId(*request, "tableId", info.tableId);
    setRecordField(*request, "info", info);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestDestroyTableForClub(uint32_t clubId, uint32_t tableId, const void* requester)
{
    sendClubRequest(msg::kDestroyTableForClub, {{"clubId", clubId}, {"tableId", tableId}}, requester);
}

void CClientDataModel::requestExtendClubTableDuration(uint32_t clubId, uint32_t tableId,
                                                      uint32_t extraTimeValue, const void* requester)
{
    sendClubRequest(msg::kExtendClubTableDuration,
                    {{"clubId", clubId}, {"tableId", tableId}, {"extraTimeValue", extraTimeValue}},
                    requester);
}

void CClientDataModel::requestClubTableParticipationRequestList(uint32_t clubId, uint32_t tableId,
                                                                const void* requester)
{
    sendClubRequest(msg::kGetClubTableParticipationRequestList, {{"clubId", clubId}, {"tableId", tableId}},
                    requester);
}

void CClientDataModel::requestDecisionForClubTableParticipationRequest(uint32_t clubId, uint32_t tableId,
                                                                       uint32_t playerId, bool decision,
                                                                       const void* requester)
{
    sendClubRequest(msg::kDecisionForClubTableParticipationRequest,
                    {{"clubId", clubId}, {"tableId", tableId}, {"playerId", playerId}}, requester,
                    [decision](CMessage& request) { setField(request, "decision", decision); });
}

void CClientDataModel::requestClubKickOutPlayerFromTable(uint32_t clubId, uint32_t tableId, uint32_t playerId,
                                                         const void* requester)
{
    sendClubRequest(
        msg::kClubKickOutPlayerFromTable,
        {{"clubId", clubId}, {"tableId", tableId}, {"playerId", playerId}, {"kickoutPlayerId", 0}},
        requester);
}

void CClientDataModel::requestClubTournamentRegistrationRequestList(uint32_t clubId, uint32_t tournamentId,
                                                                    const void* requester)
{
    sendClubRequest(msg::kGetClubTournamentRegistrationRequestList,
                    {{"clubId", clubId}, {"tournamentId", tournamentId}}, requester);
}

void CClientDataModel::requestDecisionForClubTournamentRegistrationRequest(uint32_t clubId,
                                                                           uint32_t tournamentId,
                                                                           uint32_t playerId, bool decision,
                                                                           const void* requester)
{
    sendClubRequest(msg::kDecisionForClubTournamentRegistrationRequest,
                    {{"clubId", clubId}, {"tournamentId", tournamentId}, {"playerId", playerId}}, requester,
                    [decision](CMessage& request) { setField(request, "decision", decision); });
}

void CClientDataModel::requestClubAssignRole(uint32_t clubId, uint32_t playerId, uint32_t role,
                                             const void* requester)
{
    sendClubRequest(msg::kClubAssignRole,
                    {{"clubId", clubId},
                     {"playerId", playerId},
                     {"assignRolePlayerId", m_accountData->getPlayerId()},
                     {"role", role}},
                    requester);
}

void CClientDataModel::requestClubAssignAgent(uint32_t clubId, uint32_t playerId, uint32_t agentPlayerId,
                                              const void* requester)
{
    sendClubRequest(msg::kClubAssignAgent,
                    {{"clubId", clubId},
                     {"playerId", playerId},
                     {"assignAgentPlayerId", m_accountData->getPlayerId()},
                     {"agentPlayerId", agentPlayerId},
                     {"operation", 0}},
                    requester);
}

void CClientDataModel::requestClubAssignAgentOperation1(uint32_t clubId, uint32_t playerId,
                                                        uint32_t agentPlayerId, const void* requester)
{
    sendClubRequest(msg::kClubAssignAgent,
                    {{"clubId", clubId},
                     {"playerId", playerId},
                     {"assignAgentPlayerId", m_accountData->getPlayerId()},
                     {"agentPlayerId", agentPlayerId},
                     {"operation", 1}},
                    requester);
}

void CClientDataModel::requestClubSetAgentOptions(uint32_t clubId, uint32_t playerId,
                                                  bool canApproveMemberRequests, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kClubSetAgentOptions);
    setId(*request, "clubId", clubId);
    setId(*request, "playerId", playerId);
    setId(*request, "assignOptionsPlayerId", m_accountData->getPlayerId());
    setField(*request, "canApproveMemberRequests", canApproveMemberRequests);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::sendClubTransfer(int32_t typeId, uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                        int64_t amount, bool toAgentTransfer, bool fromAgentTransfer,
                                        uint8_t transferOption, const CStringUtf8& paramNotes,
                                        const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(typeId);
    setId(*request, "clubId", clubId);
    setId(*request, "playerId", playerId);
    setField(*request, "moneyType", static_cast<int>(moneyType));
    setAmount(*request, "amount", amount);
    setField(*request, "toAgentTransfer", toAgentTransfer);
    setField(*request, "fromAgentTransfer", fromAgentTransfer);
    setId(*request, "transferOption", transferOption);
    setText(*request, "paramNotes", paramNotes);
    setId(*request, "initiatorPlayerId", 0);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubOwnerToPlayerTransfer(uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                                        int64_t amount, bool toAgentTransfer,
                                                        bool fromAgentTransfer, uint8_t transferOption,
                                                        const CStringUtf8& paramNotes, const void* requester)
{
    sendClubTransfer(msg::kClubOwnerToPlayerTransfer, clubId, playerId, moneyType, amount, toAgentTransfer,
                     fromAgentTransfer, transferOption, paramNotes, requester);
}

void CClientDataModel::requestClubPlayerToOwnerTransfer(uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                                        int64_t amount, bool fromAgentTransfer,
                                                        bool toAgentTransfer, uint8_t transferOption,
                                                        const CStringUtf8& paramNotes, const void* requester)
{
    sendClubTransfer(msg::kClubPlayerToOwnerTransfer, clubId, playerId, moneyType, amount, toAgentTransfer,
                     fromAgentTransfer, transferOption, paramNotes, requester);
}

void CClientDataModel::sendClubPeriodRequest(int32_t typeId, const CStringUtf8& dateFrom,
                                             const CStringUtf8& dateTo, IdFields ids, const void* requester)
{
    sendClubRequest(typeId, {}, requester,
                    [&](CMessage& request)
                    {
                        setPeriod(request, dateFrom, dateTo);
                        for (const auto& id : ids)
                            setId(request, id.first, id.second);
                    });
}

void CClientDataModel::requestClubPlayerHistory(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                const void* requester)
{
    sendClubPeriodRequest(msg::kGetClubPlayerHistory, dateFrom, dateTo, {{"playerId", 0}}, requester);
}

void CClientDataModel::requestClubOwnerHistory(uint32_t clubId, const CStringUtf8& dateFrom,
                                               const CStringUtf8& dateTo, const void* requester)
{
    sendClubPeriodRequest(msg::kGetClubOwnerHistory, dateFrom, dateTo,
                          {{"clubId", clubId}, {"ownerPlayerId", 0}}, requester);
}

void CClientDataModel::requestClubOwnerHistoryStep1Total(uint32_t clubId, uint32_t userId,
                                                         const CStringUtf8& dateFrom,
                                                         const CStringUtf8& dateTo, const void* requester)
{
    sendClubPeriodRequest(msg::kGetClubOwnerHistoryStep1Total, dateFrom, dateTo,
                          {{"clubId", clubId}, {"userId", userId}, {"ownerPlayerId", 0}}, requester);
}

void CClientDataModel::requestClubOwnerHistoryStep2TableDetails(uint32_t clubId, uint32_t userId,
                                                                uint32_t tableId, const CStringUtf8& dateFrom,
                                                                const CStringUtf8& dateTo,
                                                                const void* requester)
{
    sendClubPeriodRequest(
        msg::kGetClubOwnerHistoryStep2TableDetails, dateFrom, dateTo,
        {{"clubId", clubId}, {"userId", userId}, {"tableId", tableId}, {"ownerPlayerId", 0}}, requester);
}

void CClientDataModel::requestClubOwnerHistoryStep2TournamentDetails(uint32_t clubId, uint32_t userId,
                                                                     uint32_t tournamentId,
                                                                     const CStringUtf8& dateFrom,
                                                                     const CStringUtf8& dateTo,
                                                                     const void* requester)
{
    sendClubPeriodRequest(
        msg::kGetClubOwnerHistoryStep2TournamentDetails, dateFrom, dateTo,
        {{"clubId", clubId}, {"userId", userId}, {"tournamentId", tournamentId}, {"ownerPlayerId", 0}},
        requester);
}

void CClientDataModel::requestClubOwnerTableHistory(uint32_t clubId, uint32_t tableId, const void* requester)
{
    sendClubRequest(msg::kGetClubOwnerTableHistory, {{"clubId", clubId}, {"tableId", tableId}}, requester);
}

void CClientDataModel::requestClubMemberInfoStatistics(uint32_t clubId, uint32_t playerId,
                                                       const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                       bool withReferals, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetClubMemberInfoStatistics);
    setPeriod(*request, dateFrom, dateTo);
    setId(*request, "clubId", clubId);
    setId(*request, "playerId", playerId);
    setField(*request, "withReferals", withReferals);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubAgentDetailsInfo(uint32_t clubId, uint32_t playerId, const void* requester)
{
    sendClubRequest(msg::kGetClubAgentDetailsInfo, {{"clubId", clubId}, {"playerId", playerId}}, requester);
}

void CClientDataModel::requestClubFinancialHistory(uint32_t clubId, const CStringUtf8& dateFrom,
                                                   const CStringUtf8& dateTo, bool onlyAgentsCredits,
                                                   const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetClubFinancialHistory);
    setPeriod(*request, dateFrom, dateTo);
    setId(*request, "clubId", clubId);
    setId(*request, "ownerPlayerId", 0);
    setField(*request, "onlyAgentsCredits", onlyAgentsCredits);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

// Unions ----------------------------------------------------------------------

void CClientDataModel::requestClubUnionCreate(uint32_t unionOwnerClubId, const CStringUtf8& name,
                                              const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kClubUnionCreate);
    setId(*request, "unionOwnerClubId", unionOwnerClubId);
    setId(*request, "unionOwnerPlayerId", m_accountData->getPlayerId());
    setText(*request, "name", name);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubUnionCreateValidation(uint32_t unionOwnerClubId, const void* requester)
{
    sendClubRequest(
        msg::kClubUnionCreateValidation,
        {{"unionOwnerClubId", unionOwnerClubId}, {"unionOwnerPlayerId", m_accountData->getPlayerId()}},
        requester);
}

void CClientDataModel::requestSearchClubUnion(uint32_t searchId, const void* requester)
{
    sendClubRequest(msg::kSearchClubUnion, {{"searchId", searchId}, {"srcMsgId", 0}}, requester);
}

void CClientDataModel::requestClubUnionMembership(uint32_t unionId, uint32_t requestedClubId,
                                                  const CStringUtf8& requestText, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kClubUnionMembershipRequest);
    setId(*request, "unionId", unionId);
    setText(*request, "requestText", requestText);
    setId(*request, "requestedPlayerId", 0);
    setId(*request, "requestedClubId", requestedClubId);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubUnionMembershipRequestValidation(uint32_t requestedClubId,
                                                                   const void* requester)
{
    sendClubRequest(msg::kClubUnionMembershipRequestValidation,
                    {{"requestedPlayerId", 0}, {"requestedClubId", requestedClubId}}, requester);
}

void CClientDataModel::requestClubUnionMembershipRequestList(uint32_t unionId, const void* requester)
{
    sendClubRequest(msg::kGetClubUnionMembershipRequestList,
                    {{"unionId", unionId}, {"unionOwnerPlayerId", 0}}, requester);
}

void CClientDataModel::requestDecisionForClubUnionMembershipRequest(uint32_t unionId,
                                                                    uint32_t requestedClubId, bool decision,
                                                                    const CStringUtf8& decisionComment,
                                                                    const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kDecisionForClubUnionMembershipRequest);
    setId(*request, "unionOwnerPlayerId", 0);
    setId(*request, "unionId", unionId);
    setId(*request, "requestedClubId", requestedClubId);
    setField(*request, "decision", decision);
    setText(*request, "decisionComment", decisionComment);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubUnionMembersList(uint32_t unionId, const void* requester)
{
    sendClubRequest(msg::kGetClubUnionMembersList, {{"unionId", unionId}, {"unionOwnerPlayerId", 0}},
                    requester);
}

void CClientDataModel::requestDelClubUnionMember(uint32_t unionId, uint32_t clubId, const void* requester)
{
    sendClubRequest(msg::kDelClubUnionMember,
                    {{"unionId", unionId}, {"clubId", clubId}, {"unionOwnerPlayerId", 0}}, requester);
}

void CClientDataModel::requestClubUnionInfo(uint32_t unionId, const void* requester)
{
    sendClubRequest(msg::kGetClubUnionInfo, {{"unionId", unionId}, {"unionOwnerPlayerId", 0}}, requester);
}

void CClientDataModel::sendClubUnionUpdate(uint32_t unionId,
                                           const std::function<void(CClubUnionInfo&)>& change,
                                           const void* requester)
{
    CClubUnionInfo changed = m_clubs->getUnionInfo(unionId);
    // Only a cached union can be sent whole.
    if (changed.id != unionId)
        return;
    change(changed);
    std::unique_ptr<CMessage> request = newMessage(msg::kClubUnionUpdate);
    setId(*request, "unionOwnerPlayerId", 0);
    setRecordField(*request, "union", changed);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubUnionUpdateName(uint32_t unionId, const CStringUtf8& name,
                                                  const void* requester)
{
    sendClubUnionUpdate(
        unionId, [&name](CClubUnionInfo& changed) { changed.name = name; }, requester);
}

void CClientDataModel::requestClubUnionUpdateGamePermissionSchema(uint32_t unionId, char gamePermissionSchema,
                                                                  const void* requester)
{
    sendClubUnionUpdate(
        unionId,
        [gamePermissionSchema](CClubUnionInfo& changed)
        { changed.gamePermissionSchema = gamePermissionSchema; },
        requester);
}

void CClientDataModel::requestClubUnionUpdateJackpotSettings(uint32_t unionId, bool useSeparateJackpotBank,
                                                             bool jackpotAutoTopUp, const void* requester)
{
    sendClubUnionUpdate(
        unionId,
        [=](CClubUnionInfo& changed)
        {
            changed.useSeparateJackpotBank = useSeparateJackpotBank;
            changed.jackpotAutoTopUp = jackpotAutoTopUp;
        },
        requester);
}

void CClientDataModel::requestUnionToClubTransfer(uint32_t unionId, uint32_t clubId, int32_t moneyType,
                                                  int64_t amount, bool reverse, const void* requester)
{
    // The smallest amount has no negation: refused rather than sent as a
    // transfer in the wrong direction.
    if (reverse && amount == std::numeric_limits<int64_t>::min())
        throw hol::base::EInvalidArgument("ERROR: union transfer amount cannot be reversed");
    std::unique_ptr<CMessage> request = newMessage(msg::kUnionToClubTransfer);
    setId(*request, "unionId", unionId);
    setId(*request, "clubId", clubId);
    setField(*request, "moneyType", static_cast<int>(moneyType));
    setAmount(*request, "amount", reverse ? -amount : amount);
    setText(*request, "paramNotes", CStringUtf8());
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUnionOwnerClubToJackpotTransfer(uint32_t unionId, int32_t jackpotType,
                                                              int32_t jackpotMoneyType, int64_t amount,
                                                              int32_t unionOwnerClubMoneyType,
                                                              const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kUnionOwnerClubToJackpotTransfer);
    setId(*request, "unionId", unionId);
    setField(*request, "jackpotType", static_cast<int>(jackpotType));
    setField(*request, "jackpotMoneyType", static_cast<int>(jackpotMoneyType));
    setAmount(*request, "amount", amount);
    setField(*request, "unionOwnerClubMoneyType", static_cast<int>(unionOwnerClubMoneyType));
    setText(*request, "paramNotes", CStringUtf8());
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClubUnionFinancialHistory(uint32_t unionId, const CStringUtf8& dateFrom,
                                                        const CStringUtf8& dateTo, const void* requester)
{
    sendClubPeriodRequest(msg::kGetClubUnionFinancialHistory, dateFrom, dateTo,
                          {{"unionId", unionId}, {"ownerPlayerId", 0}}, requester);
}

void CClientDataModel::requestClubUnionDestroy(uint32_t unionId, const void* requester)
{
    sendClubRequest(msg::kClubUnionDestroy, {{"unionOwnerPlayerId", 0}, {"unionId", unionId}}, requester);
}

} // namespace Zavez::cdm
