// The record classes that message fields carry, and how a descriptor of each
// is made: one function per class and kind, so that the table of fields
// itself stays plain data.

#include "RecordClasses.h"

#include "serializer/FieldDescriptor.h"

// clang-format off
#include "wire/AnimationEvent.h"
#include "wire/BatchTransactionItem.h"
#include "wire/BountyKnockoutInfo.h"
#include "wire/BountyPlayerInfo.h"
#include "cards/CardsSet.h"
#include "wire/CashInfo.h"
#include "wire/ChatMessageInfo.h"
#include "logic/ClientGameState.h"
#include "logic/ClientSeat.h"
#include "wire/ClubFeatureInfo.h"
#include "wire/ClubFinancialHistoryInfo.h"
#include "wire/ClubInfo.h"
#include "wire/ClubMemberInfo.h"
#include "wire/ClubMembershipInviteInfo.h"
#include "wire/ClubMembershipRequestInfo.h"
#include "wire/ClubOwnerHistoryInfoForTable.h"
#include "wire/ClubOwnerHistoryInfoForTournament.h"
#include "wire/ClubPlayerHistoryInfoForTable.h"
#include "wire/ClubPlayerHistoryInfoForTournament.h"
#include "wire/ClubPlayerOfAgentInfo.h"
#include "wire/ClubTableParticipationRequestInfo.h"
#include "wire/ClubTablePlayerInfoEx.h"
#include "wire/ClubTournamentRegistrationRequestInfo.h"
#include "wire/ClubUnionFinancialHistoryInfo.h"
#include "wire/ClubUnionInfo.h"
#include "wire/ClubUnionMembershipRequestInfo.h"
#include "wire/ConnectedPlayerInfo.h"
#include "wire/CountryInfo.h"
#include "wire/CouponInfo.h"
#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"
#include "wire/EntityCollectionGroupInfo.h"
#include "wire/EntityCollectionPermissionInfo.h"
#include "wire/FastMessageInfo.h"
#include "wire/FinancialLimitsInfo.h"
#include "wire/GameDoneCallback.h"
#include "wire/GameInfo.h"
#include "logic/GameReplayInfo.h"
#include "wire/GrantTicketInfo.h"
#include "wire/HandHistoryRec.h"
#include "wire/HistoryPlayerInTournamentRec.h"
#include "wire/InsuranceHistoryInfo.h"
#include "wire/InsuranceOffer.h"
#include "wire/InterserverAchievement.h"
#include "wire/InterserverCurrencyCacheCurrencyInfo.h"
#include "wire/InterserverTournamentsCacheTournamentInfoEx.h"
#include "wire/JackpotCandidateInfo.h"
#include "wire/JackpotGameInfo.h"
#include "wire/LevelsConfig.h"
#include "wire/ListenerInfo.h"
#include "wire/LobbyStatDetail.h"
#include "wire/NameTranslation.h"
#include "wire/ParticipationInfo.h"
#include "wire/PersonalJackpot.h"
#include "wire/PlayerAchievement.h"
#include "wire/PlayerFeatureInfo.h"
#include "wire/PlayerGroupAssignment.h"
#include "wire/PlayerInTournamentInfo.h"
#include "wire/PlayerInfo.h"
#include "wire/PlayerInfoLight.h"
#include "wire/PlayerLevelInfo.h"
#include "wire/PlayerLimitsInfo.h"
#include "wire/PlayerOptionInfo.h"
#include "wire/PlayerStatisticInfo.h"
#include "wire/PrizeConfig.h"
#include "wire/ReferalInfo.h"
#include "wire/RndBlock.h"
#include "logic/RummyClientGameState.h"
#include "wire/RunItTwiceOffer.h"
#include "wire/ServerInfo.h"
#include "wire/SpinTournamentBankInfo.h"
#include "wire/TableEvent.h"
#include "wire/TableInfo.h"
#include "wire/TableInfoState.h"
#include "wire/TablePlayerInfo.h"
#include "wire/TablePlayerInfoEx.h"
#include "wire/TableSeat.h"
#include "wire/TableSpectatorInfo.h"
#include "wire/TbtHistoryInfoForTable.h"
#include "wire/TournamentFuturePrizeDistribution.h"
#include "wire/TournamentGroupActivityAssignementInfo.h"
#include "wire/TournamentInfo.h"
#include "wire/TournamentInfoEx.h"
#include "wire/TournamentPlayerSeatedDown.h"
#include "wire/TournamentPrizeDistribution.h"
#include "wire/TournamentPrizeScheme.h"
#include "wire/TournamentShootoutRoundInfo.h"
#include "wire/TransHistoryRec.h"
#include "wire/TransactionNotificationInfo.h"
#include "wire/Translation.h"
// clang-format on

namespace Zavez::catalogue
{

namespace
{

template <class R> CFieldDescriptor* makeSelf(const SFieldRow& row, const char* typeName)
{
    return new CSelfFieldDescriptor<R>(row.name, row.description, row.versionBound, row.removed, typeName);
}

template <class R> CFieldDescriptor* makeList(const SFieldRow& row, const char* typeName)
{
    return new CVectorFieldDescriptor<R>(row.name, row.description, row.versionBound, row.removed, typeName);
}

// In the order of ERecord. A null maker: the catalogue has no such field.
// clang-format off
const SRecordClass kRecordClasses[kRecordCount] = {
    {"CAnimationEvent", "CAnimationEvent", nullptr, &makeList<CAnimationEvent>},
    {"CBatchTransactionItem", "CBatchTransactionList", nullptr, &makeList<CBatchTransactionItem>},
    {"CBountyKnockoutInfo", "CBountyKnockoutList", nullptr, &makeList<CBountyKnockoutInfo>},
    {"CBountyPlayerInfo", "CBountyPlayersList", nullptr, &makeList<CBountyPlayerInfo>},
    {"CCardsSet", "", &makeSelf<CCardsSet>, nullptr},
    {"CCashInfo", "CCashInfo", nullptr, &makeList<CCashInfo>},
    {"CChatMessageInfo", "CChatMessagesInfo", nullptr, &makeList<CChatMessageInfo>},
    {"CClientGameState", "", &makeSelf<CClientGameState>, nullptr},
    {"CClientSeat", "", nullptr, nullptr},
    {"CClubFeatureInfo", "CClubFeatureInfoList", nullptr, &makeList<CClubFeatureInfo>},
    {"CClubFinancialHistoryInfo", "CClubFinancialHistoryList", nullptr, &makeList<CClubFinancialHistoryInfo>},
    {"CClubInfo", "CClubInfoList", nullptr, &makeList<CClubInfo>},
    {"CClubMemberInfo", "CClubMemberInfoList", &makeSelf<CClubMemberInfo>, &makeList<CClubMemberInfo>},
    {"CClubMembershipInviteInfo", "CClubMembershipInviteList", nullptr, &makeList<CClubMembershipInviteInfo>},
    {"CClubMembershipRequestInfo", "CClubMembershipRequestList", nullptr, &makeList<CClubMembershipRequestInfo>},
    {"CClubOwnerHistoryForTable", "CClubOwnerHistoryForTableList", &makeSelf<CClubOwnerHistoryInfoForTable>, &makeList<CClubOwnerHistoryInfoForTable>},
    {"CClubOwnerHistoryForTournament", "CClubOwnerHistoryForTournamentList", &makeSelf<CClubOwnerHistoryInfoForTournament>, &makeList<CClubOwnerHistoryInfoForTournament>},
    {"CClubPlayerHistoryInfoForTable", "CClubPlayerHistoryForTableList", nullptr, &makeList<CClubPlayerHistoryInfoForTable>},
    {"CClubPlayerHistoryInfoForTournament", "CClubPlayerHistoryForTournamentList", nullptr, &makeList<CClubPlayerHistoryInfoForTournament>},
    {"CClubPlayerOfAgentInfo", "CClubPlayerOfAgentList", nullptr, &makeList<CClubPlayerOfAgentInfo>},
    {"CClubTableParticipationRequestInfo", "CClubTableParticipationRequestList", nullptr, &makeList<CClubTableParticipationRequestInfo>},
    {"CClubTablePlayerInfoEx", "CClubTablePlayerInfoExList", nullptr, &makeList<CClubTablePlayerInfoEx>},
    {"CClubTournamentRegistrationRequestInfo", "CClubTournamentRegistrationRequestList", nullptr, &makeList<CClubTournamentRegistrationRequestInfo>},
    {"CClubUnionFinancialHistoryInfo", "CClubUnionFinancialHistoryList", nullptr, &makeList<CClubUnionFinancialHistoryInfo>},
    {"CClubUnion", "CClubUnionInfoList", &makeSelf<CClubUnionInfo>, &makeList<CClubUnionInfo>},
    {"CClubUnionMembershipRequestInfo", "CClubUnionMembershipRequestList", nullptr, &makeList<CClubUnionMembershipRequestInfo>},
    {"CConnectedPlayerInfo", "CConnectedPlayerInfoList", nullptr, &makeList<CConnectedPlayerInfo>},
    {"CCountryInfo", "CCountryInfoList", &makeSelf<CCountryInfo>, &makeList<CCountryInfo>},
    {"CCouponInfo", "CCouponInfo", nullptr, &makeList<CCouponInfo>},
    {"CCurrencyExchangeRateInfo", "CCurrencyExchangeRateList", nullptr, &makeList<CCurrencyExchangeRateInfo>},
    {"CCurrencyInfo", "CCurrencyList", &makeSelf<CCurrencyInfo>, &makeList<CCurrencyInfo>},
    {"CEntityCollectionGroupInfo", "CEntityCollectionGroupList", nullptr, &makeList<CEntityCollectionGroupInfo>},
    {"CEntityCollectionPermissionInfo", "CEntityCollectionPermissionList", nullptr, &makeList<CEntityCollectionPermissionInfo>},
    {"CFastMessageInfoDescriptor", "CFastMessageInfoList", &makeSelf<CFastMessageInfo>, &makeList<CFastMessageInfo>},
    {"CFinancialLimitsInfo", "CFinancialLimitsInfo", nullptr, &makeList<CFinancialLimitsInfo>},
    {"CGameDoneCallback", "CGameDoneCallbackListDescriptor", nullptr, &makeList<CGameDoneCallback>},
    {"CGameInfo", "", &makeSelf<CGameInfo>, nullptr},
    {"CGameReplayInfo", "", &makeSelf<CGameReplayInfo>, nullptr},
    {"CGrantTicketInfo", "CGrantTicketInfoList", nullptr, &makeList<CGrantTicketInfo>},
    {"CHandHistoryRec", "CHandHistoryList", nullptr, &makeList<CHandHistoryRec>},
    {"CHistoryPlayerInTournamentRec", "CHistoryPlayerInTournamentList", nullptr, &makeList<CHistoryPlayerInTournamentRec>},
    {"CInsuranceHistoryInfo", "CInsuranceHistoryList", nullptr, &makeList<CInsuranceHistoryInfo>},
    {"CInsuranceOffer", "", &makeSelf<CInsuranceOffer>, nullptr},
    {"CInterserverAchievement", "InterserverAchievements", nullptr, &makeList<CInterserverAchievement>},
    {"CInterserverCurrencyCacheCurrencyInfo", "CInterserverCurrencyCacheCurrencyInfoList", &makeSelf<CInterserverCurrencyCacheCurrencyInfo>, &makeList<CInterserverCurrencyCacheCurrencyInfo>},
    {"CInterserverTournamentsCacheTournamentInfoEx", "CInterserverTournamentsCacheTournamentInfoExList", &makeSelf<CInterserverTournamentsCacheTournamentInfoEx>, &makeList<CInterserverTournamentsCacheTournamentInfoEx>},
    {"CJackpotCandidateInfo", "CJackpotCandidateList", nullptr, &makeList<CJackpotCandidateInfo>},
    {"CJackpotGameInfo", "", &makeSelf<CJackpotGameInfo>, nullptr},
    {"LevelsConfig", "", &makeSelf<CLevelsConfig>, nullptr},
    {"CListenerInfo", "CListenerInfo", nullptr, &makeList<CListenerInfo>},
    {"CLobbyStatDetail", "CLobbyStatDetail", nullptr, &makeList<CLobbyStatDetail>},
    {"CNameTranslation", "CNameTranslationList", nullptr, &makeList<CNameTranslation>},
    {"CParticipationInfo", "CParticipationInfo", nullptr, &makeList<CParticipationInfo>},
    {"CPersonalJackpot", "CPersonalJackpotList", nullptr, &makeList<CPersonalJackpot>},
    {"CPlayerAchievement", "PlayerAchievements", nullptr, &makeList<CPlayerAchievement>},
    {"CPlayerFeatureInfo", "CPlayerFeatureInfoList", nullptr, &makeList<CPlayerFeatureInfo>},
    {"CPlayerGroupAssignment", "PlayerGroupAssignmentList", nullptr, &makeList<CPlayerGroupAssignment>},
    {"CPlayerInTournamentInfo", "CPlayersInTournamentInfo", &makeSelf<CPlayerInTournamentInfo>, &makeList<CPlayerInTournamentInfo>},
    {"CPlayerInfo", "CPlayersInfo", &makeSelf<CPlayerInfo>, &makeList<CPlayerInfo>},
    {"CPlayerInfoLight", "CPlayerInfoLightList", nullptr, &makeList<CPlayerInfoLight>},
    {"CPlayerLevelInfo", "CPlayerLevelInfoList", &makeSelf<CPlayerLevelInfo>, &makeList<CPlayerLevelInfo>},
    {"PlayerLimits", "", &makeSelf<CPlayerLimitsInfo>, nullptr},
    {"CPlayerOptionInfo", "CPlayerOptionsInfoList", nullptr, &makeList<CPlayerOptionInfo>},
    {"CPlayerStatisticInfo", "CPlayerStatisticInfo", nullptr, &makeList<CPlayerStatisticInfo>},
    {"PrizeConfig", "", &makeSelf<CPrizeConfig>, nullptr},
    {"CReferalInfo", "CReferalList", nullptr, &makeList<CReferalInfo>},
    {"CRndBlock", "RndBlocks", nullptr, &makeList<CRndBlock>},
    {"CRummyClientGameState", "", &makeSelf<CRummyClientGameState>, nullptr},
    {"CRunItTwiceOffer", "", &makeSelf<CRunItTwiceOffer>, nullptr},
    {"CServerInfo", "CServerInfo", &makeSelf<CServerInfo>, &makeList<CServerInfo>},
    {"CSpinTournamentBankInfo", "CSpinTournamentBankList", nullptr, &makeList<CSpinTournamentBankInfo>},
    {"CTableEvent", "", &makeSelf<CTableEvent>, nullptr},
    {"CTableInfo", "CTablesInfo", &makeSelf<CTableInfo>, &makeList<CTableInfo>},
    {"CTableInfoState", "CTableInfoState", nullptr, &makeList<CTableInfoState>},
    {"CTablePlayerInfo", "CTablePlayerInfo", nullptr, &makeList<CTablePlayerInfo>},
    {"CTablePlayerInfoEx", "CTablePlayerInfoEx", nullptr, &makeList<CTablePlayerInfoEx>},
    {"CTableSeat", "TableSeatList", nullptr, &makeList<CTableSeat>},
    {"CTableSpectatorInfo", "CTableSpectatorList", &makeSelf<CTableSpectatorInfo>, &makeList<CTableSpectatorInfo>},
    {"CTbtHistoryForTable", "CTbtHistoryForTableList", &makeSelf<CTbtHistoryInfoForTable>, &makeList<CTbtHistoryInfoForTable>},
    {"CTournamentFuturePrizeDistribution", "TournamentFuturePrizeDistributionList", nullptr, &makeList<CTournamentFuturePrizeDistribution>},
    {"CTournamentGroupActivityAssignementInfo", "CTournamentGroupActivityAssignementInfoList", &makeSelf<CTournamentGroupActivityAssignementInfo>, &makeList<CTournamentGroupActivityAssignementInfo>},
    {"CTournamentInfo", "CTournamentsInfo", nullptr, &makeList<CTournamentInfo>},
    {"CTournamentInfoEx", "", &makeSelf<CTournamentInfoEx>, nullptr},
    {"CTournamentPlayerSeatedDown", "CTournamentPlayerSeatedDownList", nullptr, &makeList<CTournamentPlayerSeatedDown>},
    {"CTournamentPrizeDistribution", "TournamentPrizeDistributionList", nullptr, &makeList<CTournamentPrizeDistribution>},
    {"CTournamentPrizeScheme", "CTournamentPrizeSchemeList", nullptr, &makeList<CTournamentPrizeScheme>},
    {"CTournamentShootoutRoundInfo", "CTournamentShootoutRoundList", nullptr, &makeList<CTournamentShootoutRoundInfo>},
    {"CTransHistoryRec", "CTransHistoryList", nullptr, &makeList<CTransHistoryRec>},
    {"CTransactionNotificationInfo", "CTransactionNotificationInfoList", nullptr, &makeList<CTransactionNotificationInfo>},
    {"CTranslation", "Translations", nullptr, &makeList<CTranslation>},
};
// clang-format on

} // namespace

const SRecordClass& recordClass(ERecord record)
{
    return kRecordClasses[record];
}

const char* recordTypeName(ERecord record)
{
    return record < kRecordCount ? kRecordClasses[record].typeName : "";
}

const char* recordListTypeName(ERecord record)
{
    return record < kRecordCount ? kRecordClasses[record].listTypeName : "";
}

} // namespace Zavez::catalogue
