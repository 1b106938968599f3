// The room operator's commands, built with the operator build option.
#include "RequestFixture.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/AccountData.h"

#include <gtest/gtest.h>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CVHolder;
using namespace zavez::test;

namespace
{

TEST_F(RequestFixture, OperatorRequestsCarryTheirTypesAndFields)
{
    Zavez::cdm::CPlayerProfile profile;
    profile.nickName = "anna";
    profile.firstName = "Anna";
    profile.familyName = "Byrne";
    profile.countryId = 353;
    profile.eMail = "anna@example.org";
    profile.gender = 'F';
    profile.playerLevel = 4;
    profile.needApprove = false;
    profile.pro = true;
    profile.proColor = 0x00ff00;
    profile.verified = true;
    profile.playerRateFloor = 2;
    profile.notes = "vip";
    const std::vector<SRequestCase> cases = {
        {"set password",
         [](auto& m, auto r) { m.requestSetPassword(5, "n3w", r); },
         msg::kSetPassword,
         {{"playerId", "5"}, {"newPassword", "***"}}},
        {"lobby chat on", [](auto& m, auto r) { m.requestEnableLobbyChat(r); }, 100, {}},
        {"lobby chat off", [](auto& m, auto r) { m.requestDisableLobbyChat(r); }, 99, {}},
        {"config file", [](auto& m, auto r) { m.requestConfigFile(3, r); }, 107, {{"fileType", "3"}}},
        {"set config file",
         [](auto& m, auto r) { m.requestSetConfigFile(3, "<x/>", r); },
         msg::kSetConfigFile,
         {{"fileType", "3"}, {"fileText", "<x/>"}}},
        {"update configuration", [](auto& m, auto r) { m.requestUpdateConfiguration(r); }, 98, {}},
        {"stop server", [](auto& m, auto r) { m.requestStopServer(r); }, 87, {}},
        {"stop game server", [](auto& m, auto r) { m.requestStopGameServer(7, r); }, 88, {{"serverId", "7"}}},
        {"soft pause",
         [](auto& m, auto r) { m.requestSetGameserverSoftPauseState(true, r); },
         msg::kSetGameserverSoftPauseState,
         {{"paused", "true"}}},
        {"block",
         [](auto& m, auto r) { m.requestBlockPlayer(5, -1, r); },
         msg::kBlockPlayer,
         {{"playerId", "5"}, {"clockLimit", "-1"}}},
        {"unblock", [](auto& m, auto r) { m.requestUnblockPlayer(5, r); }, 86, {{"playerId", "5"}}},
        {"ban chat",
         [](auto& m, auto r) { m.requestBanPlayerChat(5, 600, r); },
         msg::kBanPlayerChat,
         {{"playerId", "5"}, {"clockLimit", "600"}}},
        {"unban chat", [](auto& m, auto r) { m.requestUnbanPlayerChat(5, r); }, 225, {{"playerId", "5"}}},
        {"kick", [](auto& m, auto r) { m.requestKickPlayer(5, r); }, 91, {{"playerId", "5"}}},
        {"player chat on",
         [](auto& m, auto r) { m.requestEnablePlayerChat(7, 12, 3, r); },
         msg::kEnablePlayerChat,
         {{"serverId", "7"}, {"tableId", "12"}, {"seatIdx", "3"}}},
        {"player chat off",
         [](auto& m, auto r) { m.requestDisablePlayerChat(7, 12, 3, r); },
         msg::kDisablePlayerChat,
         {{"serverId", "7"}, {"tableId", "12"}, {"seatIdx", "3"}}},
        {"table chat on",
         [](auto& m, auto r) { m.requestEnableTableChat(7, 12, r); },
         msg::kEnableTableChat,
         {{"serverId", "7"}, {"tableId", "12"}}},
        {"table chat off",
         [](auto& m, auto r) { m.requestDisableTableChat(7, 12, r); },
         msg::kDisableTableChat,
         {{"serverId", "7"}, {"tableId", "12"}}},
        {"break table",
         [](auto& m, auto r) { m.requestBreakTable(7, 12, r); },
         msg::kBreakTable,
         {{"serverId", "7"}, {"tableId", "12"}}},
        {"resume table",
         [](auto& m, auto r) { m.requestResumeTable(7, 12, r); },
         msg::kResumeTable,
         {{"serverId", "7"}, {"tableId", "12"}, {"resumeByClubOwner", "false"}}},
        {"stop table",
         [](auto& m, auto r) { m.requestStopTable(7, 12, r); },
         msg::kStopTable,
         {{"serverId", "7"}, {"tableId", "12"}}},
        {"pause tournament",
         [](auto& m, auto r) { m.requestPauseTournament(900, r); },
         msg::kPauseTournament,
         {{"tournamentId", "900"}}},
        {"resume tournament",
         [](auto& m, auto r) { m.requestResumeTournament(900, r); },
         msg::kResumeTournament,
         {{"tournamentId", "900"}}},
        {"delete tournament",
         [](auto& m, auto r) { m.requestDeleteTournament(900, r); },
         msg::kDeleteTournament,
         {{"tournamentId", "900"}}},
        {"cancel tournament",
         [](auto& m, auto r) { m.requestCancelTournament(900, r); },
         msg::kCancelTournament,
         {{"tournamentId", "900"}, {"terminatePlanType", "1"}}},
        {"start tournament",
         [](auto& m, auto r) { m.requestStartTournamentCommand(900, r); },
         msg::kStartTournamentCommand,
         {{"tournamentId", "900"}}},
        {"prize schemes", [](auto& m, auto r) { m.requestTournamentPrizeSchemeList(r); }, 220, {}},
        {"players",
         [](auto& m, auto r) { m.requestPlayersList("an", true, r); },
         msg::kGetPlayersList,
         {{"pattern", "an"}, {"unapprovedOnly", "true"}}},
        {"balance", [](auto& m, auto r) { m.requestPlayerBalance(5, r); }, 97, {{"playerId", "5"}}},
        {"money operation",
         [](auto& m, auto r) { m.requestExternalMoneyOperation(2, 'R', 5, -2500, "refund", r); },
         msg::kExternalMoneyOperation,
         {{"transactionType", "2"},
          {"moneyType", "82"},
          {"playerId", "5"},
          {"amount", "-2500"},
          {"paramNotes", "refund"}}},
        {"change details",
         [&profile](auto& m, auto r) { m.requestSrvChangeDetails(5, profile, r); },
         119,
         {{"playerId", "5"},
          {"nickName", "anna"},
          {"firstName", "Anna"},
          {"familyName", "Byrne"},
          {"countryId", "353"},
          {"eMail", "anna@example.org"},
          {"gender", "70"},
          {"playerLevel", "4"},
          {"needApprove", "false"},
          {"pro", "true"},
          {"proColor", "65280"},
          {"notes", "vip"},
          {"verified", "true"},
          {"playerRateFloor", "2"},
          {"numRemainingRegistrationSteps", "0"},
          {"legalCountryId", "0"},
          {"legalState", ""},
          {"legalAddress", ""}}},
    };
    expectLobbyRequests(cases);
}

TEST_F(RequestFixture, OperatorPasswordTravelsButNeverShows)
{
    model.requestSetPassword(5, "n3w-secret", requester);
    MessagePtr sent = room.lobby.expect(msg::kSetPassword);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->getHolder<CVHolder<CStringUtf8>>("newPassword").value(), "n3w-secret");
    EXPECT_EQ(std::string(sent->toString(235).c_str()).find("n3w-secret"), std::string::npos);
}

} // namespace
