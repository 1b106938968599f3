#include "RequestFixture.h"

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Clubs.h"
#include "cdm/NewMessage.h"
#include "config/MiniConfig.h"
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "serializer/Message.h"
#include "wire/ClubUnionInfo.h"
#include "wire/TableInfo.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CClubUnionInfo;
using Zavez::CMessage;
using Zavez::CTableInfo;
using Zavez::cdm::CClientDataModel;
using namespace zavez::test;
using namespace std::chrono_literals;

struct ClubRequestsTest : RequestFixture
{
    void SetUp() override
    {
        RequestFixture::SetUp();
        model.accountData().setPlayerId(1234);
    }

    // Sends a request of another kind and waits for it: whatever the model
    // sent before has arrived by then.
    void fence()
    {
        model.requestClubNoticeText(999, nullptr);
        ASSERT_NE(room.lobby.expect(msg::kGetClubNoticeText), nullptr);
    }

    // Whether the lobby got a message of the type since it was last asked.
    bool sent(int32_t typeId)
    {
        fence();
        return room.lobby.expect(typeId, 0ms) != nullptr;
    }

    // The list intervals and the club balance option of the test.
    void loadConfiguration(const char* tablesInterval, const char* tournamentsInterval, bool partitioning)
    {
        loadMiniConfig(
            std::string(R"(<property-bool name="UseBalancePartitioningBetweenClubs" value=")") +
                (partitioning ? "true" : "false") + R"("/>)",
            {{R"(<option name="TablesListUpdateInterval" value="100" use-in-client="true"/>)",
              std::string(R"(<option name="TablesListUpdateInterval" value=")") + tablesInterval +
                  R"(" use-in-client="true"/><option name="TournamentsListUpdateInterval" value=")" +
                  tournamentsInterval + R"(" use-in-client="true"/>)"}});
    }
};

TEST_F(ClubRequestsTest, BuildersSendTheirTypeAndFieldsToTheLobby)
{
    const std::vector<SRequestCase> cases = {
        {"owner clubs",
         [](CClientDataModel& m, const void* r) { m.requestOwnerClubsList(false, r); },
         msg::kGetOwerClubsList,
         {{"ownerPlayerId", "0"}}},
        {"player clubs",
         [](CClientDataModel& m, const void* r) { m.requestPlayerClubsList(false, r); },
         msg::kGetPlayerClubsList,
         {{"playerId", "0"}}},
        {"club tables",
         [](CClientDataModel& m, const void* r) { m.requestClubTablesList(5, false, r); },
         msg::kGetClubTablesList,
         {{"clubId", "5"}, {"playerId", "0"}}},
        {"club tournaments",
         [](CClientDataModel& m, const void* r) { m.requestClubTournamentsList(5, r); },
         msg::kGetClubTournamentsList,
         {{"clubId", "5"}}},
        {"members",
         [](CClientDataModel& m, const void* r) { m.requestClubMembersList(5, r); },
         msg::kGetClubMembersList,
         {{"clubId", "5"}}},
        {"create",
         [](CClientDataModel& m, const void* r) { m.requestCreateClub("Aces", r); },
         msg::kCreateClub,
         {{"name", "Aces"}, {"ownerPlayerId", "0"}}},
        {"update",
         [](CClientDataModel& m, const void* r) { m.requestUpdateClub(5, "Kings", r); },
         msg::kUpdateClub,
         {{"clubId", "5"}, {"name", "Kings"}}},
        {"destroy",
         [](CClientDataModel& m, const void* r) { m.requestDestroyClub(5, r); },
         msg::kDestroyClub,
         {{"clubId", "5"}}},
        {"membership",
         [](CClientDataModel& m, const void* r) { m.requestClubMembership(5, "let me in", 77, r); },
         msg::kClubMembershipRequest,
         {{"clubId", "5"}, {"requestText", "let me in"}, {"playerId", "0"}, {"agentPlayerId", "77"}}},
        {"membership requests",
         [](CClientDataModel& m, const void* r) { m.requestClubMembershipRequestList(5, r); },
         msg::kGetClubMembershipRequestList,
         {{"clubId", "5"}}},
        {"membership decision",
         [](CClientDataModel& m, const void* r)
         { m.requestDecisionForClubMembershipRequest(5, 8, true, "ok", r); },
         494,
         {{"clubId", "5"}, {"playerId", "8"}, {"decision", "true"}, {"decisionComment", "ok"}}},
        {"delete member",
         [](CClientDataModel& m, const void* r) { m.requestDelClubMember(5, 8, r); },
         msg::kDelClubMember,
         {{"clubId", "5"}, {"playerId", "8"}}},
        {"search club",
         [](CClientDataModel& m, const void* r) { m.requestSearchClub(4711, r); },
         msg::kSearchClub,
         {{"searchId", "4711"}, {"srcMsgId", "0"}}},
        {"set notice",
         [](CClientDataModel& m, const void* r) { m.requestSetClubNoticeText(5, "news", r); },
         msg::kSetClubNoticeText,
         {{"clubId", "5"}, {"notice", "news"}}},
        {"invitation",
         [](CClientDataModel& m, const void* r) { m.requestClubInvitationText(5, r); },
         msg::kGetClubInvitationText,
         {{"clubId", "5"}}},
        {"player club info",
         [](CClientDataModel& m, const void* r) { m.requestPlayerClubInfo(5, r); },
         msg::kGetPlayerClubInfo,
         {{"playerId", "0"}, {"clubId", "5"}}},
        {"game validation",
         [](CClientDataModel& m, const void* r) { m.requestCreateClubGameValidation(5, 9, r); },
         msg::kCreateClubGameValidation,
         {{"clubId", "5"}, {"creatorPlayerId", "9"}}},
        {"resume table",
         [](CClientDataModel& m, const void* r) { m.requestResumeClubTableByOwner(5, 50, r); },
         msg::kResumeClubTableByOwner,
         {{"clubId", "5"}, {"tableId", "50"}}},
        {"destroy table",
         [](CClientDataModel& m, const void* r) { m.requestDestroyTableForClub(5, 50, r); },
         msg::kDestroyTableForClub,
         {{"clubId", "5"}, {"tableId", "50"}}},
        {"extend table",
         [](CClientDataModel& m, const void* r) { m.requestExtendClubTableDuration(5, 50, 3600, r); },
         msg::kExtendClubTableDuration,
         {{"clubId", "5"}, {"tableId", "50"}, {"extraTimeValue", "3600"}}},
        {"participation requests",
         [](CClientDataModel& m, const void* r) { m.requestClubTableParticipationRequestList(5, 50, r); },
         msg::kGetClubTableParticipationRequestList,
         {{"clubId", "5"}, {"tableId", "50"}}},
        {"participation decision",
         [](CClientDataModel& m, const void* r)
         { m.requestDecisionForClubTableParticipationRequest(5, 50, 8, false, r); },
         519,
         {{"clubId", "5"}, {"tableId", "50"}, {"playerId", "8"}, {"decision", "false"}}},
        {"kick out",
         [](CClientDataModel& m, const void* r) { m.requestClubKickOutPlayerFromTable(5, 50, 8, r); },
         msg::kClubKickOutPlayerFromTable,
         {{"clubId", "5"}, {"tableId", "50"}, {"playerId", "8"}, {"kickoutPlayerId", "0"}}},
        {"registration requests",
         [](CClientDataModel& m, const void* r) { m.requestClubTournamentRegistrationRequestList(5, 60, r); },
         msg::kGetClubTournamentRegistrationRequestList,
         {{"clubId", "5"}, {"tournamentId", "60"}}},
        {"registration decision",
         [](CClientDataModel& m, const void* r)
         { m.requestDecisionForClubTournamentRegistrationRequest(5, 60, 8, true, r); },
         570,
         {{"clubId", "5"}, {"tournamentId", "60"}, {"playerId", "8"}, {"decision", "true"}}},
        {"assign role",
         [](CClientDataModel& m, const void* r) { m.requestClubAssignRole(5, 8, 'A', r); },
         msg::kClubAssignRole,
         {{"clubId", "5"}, {"playerId", "8"}, {"assignRolePlayerId", "1234"}, {"role", "65"}}},
        {"assign agent",
         [](CClientDataModel& m, const void* r) { m.requestClubAssignAgent(5, 8, 9, r); },
         msg::kClubAssignAgent,
         {{"clubId", "5"},
          {"playerId", "8"},
          {"assignAgentPlayerId", "1234"},
          {"agentPlayerId", "9"},
          {"operation", "0"}}},
        {"assign agent, operation 1",
         [](CClientDataModel& m, const void* r) { m.requestClubAssignAgentOperation1(5, 8, 9, r); },
         msg::kClubAssignAgent,
         {{"assignAgentPlayerId", "1234"}, {"agentPlayerId", "9"}, {"operation", "1"}}},
        {"agent options",
         [](CClientDataModel& m, const void* r) { m.requestClubSetAgentOptions(5, 8, true, r); },
         msg::kClubSetAgentOptions,
         {{"clubId", "5"},
          {"playerId", "8"},
          {"assignOptionsPlayerId", "1234"},
          {"canApproveMemberRequests", "true"}}},
        {"owner to player",
         [](CClientDataModel& m, const void* r)
         { m.requestClubOwnerToPlayerTransfer(5, 8, 'R', -250, true, false, 3, "gift", r); },
         512,
         {{"clubId", "5"},
          {"playerId", "8"},
          {"initiatorPlayerId", "0"},
          {"moneyType", "82"},
          {"amount", "-250"},
          {"toAgentTransfer", "true"},
          {"fromAgentTransfer", "false"},
          {"transferOption", "3"},
          {"paramNotes", "gift"}}},
        // The agent flags come the other way round here.
        {"player to owner",
         [](CClientDataModel& m, const void* r)
         { m.requestClubPlayerToOwnerTransfer(5, 8, 'R', 250, true, false, 2, "back", r); },
         513,
         {{"amount", "250"},
          {"fromAgentTransfer", "true"},
          {"toAgentTransfer", "false"},
          {"transferOption", "2"},
          {"paramNotes", "back"},
          {"initiatorPlayerId", "0"}}},
        {"player history",
         [](CClientDataModel& m, const void* r)
         { m.requestClubPlayerHistory("2026-01-01 00:00:00", "2026-02-01 00:00:00", r); },
         536,
         {{"dateFrom", "2026-01-01 00:00:00"}, {"dateTo", "2026-02-01 00:00:00"}, {"playerId", "0"}}},
        {"owner history",
         [](CClientDataModel& m, const void* r) { m.requestClubOwnerHistory(5, "a", "b", r); },
         msg::kGetClubOwnerHistory,
         {{"dateFrom", "a"}, {"dateTo", "b"}, {"clubId", "5"}, {"ownerPlayerId", "0"}}},
        {"owner history step 1",
         [](CClientDataModel& m, const void* r) { m.requestClubOwnerHistoryStep1Total(5, 8, "a", "b", r); },
         msg::kGetClubOwnerHistoryStep1Total,
         {{"dateFrom", "a"}, {"dateTo", "b"}, {"clubId", "5"}, {"userId", "8"}, {"ownerPlayerId", "0"}}},
        {"owner history table details",
         [](CClientDataModel& m, const void* r)
         { m.requestClubOwnerHistoryStep2TableDetails(5, 8, 50, "a", "b", r); },
         683,
         {{"clubId", "5"}, {"userId", "8"}, {"tableId", "50"}, {"ownerPlayerId", "0"}, {"dateTo", "b"}}},
        {"owner history tournament details",
         [](CClientDataModel& m, const void* r)
         { m.requestClubOwnerHistoryStep2TournamentDetails(5, 8, 60, "a", "b", r); },
         685,
         {{"clubId", "5"},
          {"userId", "8"},
          {"tournamentId", "60"},
          {"ownerPlayerId", "0"},
          {"dateFrom", "a"}}},
        {"owner table history",
         [](CClientDataModel& m, const void* r) { m.requestClubOwnerTableHistory(5, 50, r); },
         msg::kGetClubOwnerTableHistory,
         {{"clubId", "5"}, {"tableId", "50"}}},
        {"member statistics",
         [](CClientDataModel& m, const void* r)
         { m.requestClubMemberInfoStatistics(5, 8, "a", "b", true, r); },
         657,
         {{"dateFrom", "a"}, {"dateTo", "b"}, {"clubId", "5"}, {"playerId", "8"}, {"withReferals", "true"}}},
        {"agent details",
         [](CClientDataModel& m, const void* r) { m.requestClubAgentDetailsInfo(5, 8, r); },
         msg::kGetClubAgentDetailsInfo,
         {{"clubId", "5"}, {"playerId", "8"}}},
        {"financial history",
         [](CClientDataModel& m, const void* r) { m.requestClubFinancialHistory(5, "a", "b", true, r); },
         msg::kGetClubFinancialHistory,
         {{"clubId", "5"}, {"ownerPlayerId", "0"}, {"onlyAgentsCredits", "true"}, {"dateFrom", "a"}}},
        {"union create",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionCreate(5, "Union", r); },
         msg::kClubUnionCreate,
         {{"unionOwnerClubId", "5"}, {"unionOwnerPlayerId", "1234"}, {"name", "Union"}}},
        {"union create validation",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionCreateValidation(5, r); },
         msg::kClubUnionCreateValidation,
         {{"unionOwnerClubId", "5"}, {"unionOwnerPlayerId", "1234"}}},
        {"search union",
         [](CClientDataModel& m, const void* r) { m.requestSearchClubUnion(4712, r); },
         msg::kSearchClubUnion,
         {{"searchId", "4712"}, {"srcMsgId", "0"}}},
        {"union membership",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionMembership(7, 5, "join", r); },
         msg::kClubUnionMembershipRequest,
         {{"unionId", "7"}, {"requestText", "join"}, {"requestedPlayerId", "0"}, {"requestedClubId", "5"}}},
        {"union membership validation",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionMembershipRequestValidation(5, r); },
         msg::kClubUnionMembershipRequestValidation,
         {{"requestedPlayerId", "0"}, {"requestedClubId", "5"}}},
        {"union membership requests",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionMembershipRequestList(7, r); },
         msg::kGetClubUnionMembershipRequestList,
         {{"unionId", "7"}, {"unionOwnerPlayerId", "0"}}},
        {"union membership decision",
         [](CClientDataModel& m, const void* r)
         { m.requestDecisionForClubUnionMembershipRequest(7, 5, true, "welcome", r); },
         589,
         {{"unionOwnerPlayerId", "0"},
          {"unionId", "7"},
          {"requestedClubId", "5"},
          {"decision", "true"},
          {"decisionComment", "welcome"}}},
        {"union members",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionMembersList(7, r); },
         msg::kGetClubUnionMembersList,
         {{"unionId", "7"}, {"unionOwnerPlayerId", "0"}}},
        {"delete union member",
         [](CClientDataModel& m, const void* r) { m.requestDelClubUnionMember(7, 5, r); },
         msg::kDelClubUnionMember,
         {{"unionId", "7"}, {"clubId", "5"}, {"unionOwnerPlayerId", "0"}}},
        {"union info",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionInfo(7, r); },
         msg::kGetClubUnionInfo,
         {{"unionId", "7"}, {"unionOwnerPlayerId", "0"}}},
        {"jackpot transfer",
         [](CClientDataModel& m, const void* r)
         { m.requestUnionOwnerClubToJackpotTransfer(7, 2, 'R', 900, 'P', r); },
         659,
         {{"unionId", "7"},
          {"jackpotType", "2"},
          {"jackpotMoneyType", "82"},
          {"amount", "900"},
          {"unionOwnerClubMoneyType", "80"},
          {"paramNotes", ""}}},
        {"union financial history",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionFinancialHistory(7, "a", "b", r); },
         msg::kGetClubUnionFinancialHistory,
         {{"dateFrom", "a"}, {"dateTo", "b"}, {"unionId", "7"}, {"ownerPlayerId", "0"}}},
        {"union destroy",
         [](CClientDataModel& m, const void* r) { m.requestClubUnionDestroy(7, r); },
         msg::kClubUnionDestroy,
         {{"unionOwnerPlayerId", "0"}, {"unionId", "7"}}},
    };
    expectLobbyRequests(cases);
}

TEST_F(ClubRequestsTest, ClubsListsWaitForThePendingOneUnlessForced)
{
    struct SCase
    {
        const char* name;
        int32_t typeId;
        std::function<void(bool force)> call;
    };
    const SCase cases[] = {
        {"owner", msg::kGetOwerClubsList,
         [this](bool force) { model.requestOwnerClubsList(force, requester); }},
        {"player", msg::kGetPlayerClubsList,
         [this](bool force) { model.requestPlayerClubsList(force, requester); }},
    };
    for (const SCase& c : cases)
    {
        c.call(false);
        ASSERT_NE(room.lobby.expect(c.typeId), nullptr) << c.name;
        c.call(false);
        EXPECT_FALSE(sent(c.typeId)) << c.name;
        c.call(true);
        EXPECT_TRUE(sent(c.typeId)) << c.name;
    }
}

TEST_F(ClubRequestsTest, ClubTableAndTournamentListsWaitPerClubWithinTheInterval)
{
    struct SCase
    {
        const char* name;
        int32_t typeId;
        std::function<void(uint32_t clubId)> call;
    };
    const SCase cases[] = {
        {"tables", msg::kGetClubTablesList,
         [this](uint32_t clubId) { model.requestClubTablesList(clubId, false, requester); }},
        {"tournaments", msg::kGetClubTournamentsList,
         [this](uint32_t clubId) { model.requestClubTournamentsList(clubId, requester); }},
    };
    for (const SCase& c : cases)
    {
        // Within the default 30 seconds a pending list of the same club
        // blocks; another club's does not.
        c.call(5);
        EXPECT_TRUE(sent(c.typeId)) << c.name;
        c.call(6);
        EXPECT_TRUE(sent(c.typeId)) << c.name;
        c.call(5);
        EXPECT_FALSE(sent(c.typeId)) << c.name;
    }
    model.requestClubTablesList(5, true, requester);
    EXPECT_TRUE(sent(msg::kGetClubTablesList));

    // An interval below zero (whatever its spread) leaves every pending list
    // old enough.
    loadConfiguration("-10", "-10", false);
    for (const SCase& c : cases)
    {
        c.call(5);
        EXPECT_TRUE(sent(c.typeId)) << c.name;
    }
}

TEST(ClubRequestsOffline, ClubTournamentsListNeedsAConnectedLobby)
{
    CClientDataModel model{CStringUtf8(), CStringUtf8()};
    model.requestClubTournamentsList(5, nullptr);
    EXPECT_FALSE(model.isRequestPending(msg::kGetClubTournamentsList, 0));
    // The other lists are held for the lobby instead.
    model.requestClubTablesList(5, false, nullptr);
    EXPECT_TRUE(model.isRequestPending(msg::kGetClubTablesList, 1));
}

TEST_F(ClubRequestsTest, UnionUpdatesSendTheCachedUnionWithOnlyTheNamedFieldsChanged)
{
    CClubUnionInfo cached;
    cached.id = 7;
    cached.name = "Old name";
    cached.unionOwnerClubId = 5;
    cached.gamePermissionSchema = 'U';
    cached.maxRoleForUnionMembers = 'M';
    cached.useSeparateJackpotBank = false;
    cached.jackpotAutoTopUp = true;
    cached.smartJackpot = 1200;
    cached.setBalance('R', 5000);
    model.clubs().storeUnionInfo(cached);

    struct SCase
    {
        const char* name;
        std::function<void()> call;
        std::function<void(CClubUnionInfo&)> change;
    };
    const SCase cases[] = {
        {"name", [this] { model.requestClubUnionUpdateName(7, "New name", requester); },
         [](CClubUnionInfo& u) { u.name = "New name"; }},
        {"permission schema", [this] { model.requestClubUnionUpdateGamePermissionSchema(7, 'M', requester); },
         [](CClubUnionInfo& u) { u.gamePermissionSchema = 'M'; }},
        {"jackpot settings",
         [this] { model.requestClubUnionUpdateJackpotSettings(7, true, false, requester); },
         [](CClubUnionInfo& u)
         {
             u.useSeparateJackpotBank = true;
             u.jackpotAutoTopUp = false;
         }},
    };
    for (const SCase& c : cases)
    {
        c.call();
        MessagePtr update = room.lobby.expect(msg::kClubUnionUpdate);
        ASSERT_NE(update, nullptr) << c.name;
        CClubUnionInfo expected = cached;
        c.change(expected);
        EXPECT_EQ(fieldText(*update, "unionOwnerPlayerId"), "0") << c.name;
        EXPECT_EQ(Zavez::cdm::recordField<CClubUnionInfo>(*update, "union").toString(235),
                  expected.toString(235))
            << c.name;
        // The cache waits for the server's word.
        EXPECT_EQ(model.clubs().getUnionInfo(7).toString(235), cached.toString(235)) << c.name;
    }

    // A union the cache does not hold sends nothing.
    model.requestClubUnionUpdateName(8, "Nobody", requester);
    model.requestClubUnionUpdateGamePermissionSchema(8, 'M', requester);
    model.requestClubUnionUpdateJackpotSettings(8, true, true, requester);
    EXPECT_FALSE(sent(msg::kClubUnionUpdate));
}

TEST_F(ClubRequestsTest, ReverseUnionTransfersNegateTheAmount)
{
    struct SCase
    {
        int64_t amount;
        bool reverse;
        const char* sentAmount;
    };
    const SCase cases[] = {
        {500, false, "500"},
        {500, true, "-500"},
        {-300, true, "300"},
        {std::numeric_limits<int64_t>::max(), true, "-9223372036854775807"},
        {std::numeric_limits<int64_t>::min(), false, "-9223372036854775808"},
    };
    for (const SCase& c : cases)
    {
        model.requestUnionToClubTransfer(7, 5, 'R', c.amount, c.reverse, requester);
        MessagePtr transfer = room.lobby.expect(msg::kUnionToClubTransfer);
        ASSERT_NE(transfer, nullptr) << c.amount;
        EXPECT_EQ(fieldText(*transfer, "amount"), c.sentAmount) << c.amount;
        EXPECT_EQ(fieldText(*transfer, "unionId"), "7");
        EXPECT_EQ(fieldText(*transfer, "clubId"), "5");
        EXPECT_EQ(fieldText(*transfer, "moneyType"), "82");
        EXPECT_EQ(fieldText(*transfer, "paramNotes"), "");
    }
    // The smallest amount has no negation: refused, nothing sent.
    EXPECT_THROW(
        model.requestUnionToClubTransfer(7, 5, 'R', std::numeric_limits<int64_t>::min(), true, requester),
        hol::base::EInvalidArgument);
    EXPECT_FALSE(sent(msg::kUnionToClubTransfer));
}

TEST_F(ClubRequestsTest, TableUpdateTakesBothIdsFromTheRecord)
{
    struct SCase
    {
        uint32_t club;
        const char* sentClub;
    };
    for (const SCase& c : {SCase{5, "5"}, SCase{0, "0"}})
    {
        CTableInfo table;
        table.tableId = 50;
        table.club = c.club;
        table.name = "Club table";
        model.requestUpdateTableForClub(table, requester);
        MessagePtr update = room.lobby.expect(msg::kUpdateTableForClub);
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(fieldText(*update, "clubId"), c.sentClub);
        EXPECT_EQ(fieldText(*update, "tableId"), "50");
        const CTableInfo& sentTable = Zavez::cdm::recordField<CTableInfo>(*update, "info");
        EXPECT_EQ(sentTable.name, "Club table");
        EXPECT_EQ(sentTable.club, c.club);
    }
}
