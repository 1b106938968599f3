// The cashier, history, option and referral requests, the position notices
// of tables and tournaments, the referral list and the model's money
// queries, against a loopback lobby and game server.
#include "ModelHarness.h"
#include "RequestFixture.h"
#include "catalogue/MessageTypeIds.h"

#include "catalogue/ProtocolCatalogue.h"
#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Clubs.h"
#include "cdm/Currencies.h"
#include "cdm/Dispatcher.h"
#include "cdm/Servers.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "config/MiniConfig.h"
#include "logic/GameParameters.h"
#include "logic/Money.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "wire/CurrencyInfoSource.h"
#include "wire/PlayerOptionInfo.h"
#include "wire/ReferalInfo.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CPlayerOptionInfo;
using Zavez::CReferalInfo;
using Zavez::CVHolder;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CServerAddress;
using Zavez::cdm::CServerCB;
using namespace zavez::test;

namespace
{

TEST_F(RequestFixture, CashierHistoryAndReferralRequestsCarryTheirFields)
{
    model.accountData().setPlayerId(77);
    const std::vector<SRequestCase> cases = {
        {"transfer",
         [](auto& m, auto r) { m.requestMoneyTransferToPlayer(1500, "bob", 'R', "rent", r); },
         msg::kRequestMoneyTransferToPlayer,
         {{"playerNick", "bob"},
          {"playerCity", ""},
          {"amount", "1500"},
          {"moneyType", "82"},
          {"notes", "rent"}}},
        {"hands",
         [](auto& m, auto r) { m.requestHandsHistory(900, 12, "2026-01-01", "2026-01-31", r); },
         msg::kGetHandsHistory,
         {{"tableId", "12"}, {"tournamentId", "900"}, {"dateFrom", "2026-01-01"}, {"dateTo", "2026-01-31"}}},
        {"table hands",
         [](auto& m, auto r) { m.requestTableHandsHistory(12, r); },
         msg::kGetHandsHistory,
         {{"tableId", "12"}, {"tournamentId", "0"}, {"dateFrom", ""}, {"dateTo", ""}}},
        {"tournament history",
         [](auto& m, auto r) { m.requestHistoryPlayerInTournament("d1", "d2", r); },
         msg::kHistoryPlayerInTournamentReqest,
         {{"dateFrom", "d1"}, {"dateTo", "d2"}}},
        {"report",
         [](auto& m, auto r) { m.requestGameReport(4000000000u, r); },
         msg::kGetGameReport,
         {{"gameId", "4000000000"}}},
        {"replay", [](auto& m, auto r) { m.requestGameReplay(31, r); }, 457, {{"gameId", "31"}}},
        {"scoreboard",
         [](auto& m, auto r) { m.requestTbtTablesHistory(12, "d1", "d2", true, false, r); },
         msg::kGetTbtTablesHistory,
         {{"tableId", "12"},
          {"dateFrom", "d1"},
          {"dateTo", "d2"},
          {"onlySessionPlayerHistory", "true"},
          {"onlyClosedTableHistory", "false"}}},
        {"nick search",
         [](auto& m, auto r) { m.requestPlayersByPartOfNick("an", r); },
         msg::kGetPlayersByPartOfNick,
         {{"pattern", "an"}}},
        {"nick by id",
         [](auto& m, auto r) { m.requestPlayerNickById(5, r); },
         msg::kGetPlayerNickById,
         {{"playerId", "5"}, {"skinKey", ""}}},
        {"id by nick",
         [](auto& m, auto r) { m.requestPlayerIdByNick("anna", r); },
         msg::kGetPlayerIdByNick,
         {{"playerNick", "anna"}, {"skinKey", ""}}},
        {"change referrer",
         [](auto& m, auto r) { m.requestReferalControl(8, 77, r); },
         msg::kReferalControl,
         {{"refererPlayerId", "8"}, {"referalPlayerId", "77"}, {"initiatorPlayerId", "77"}, {"action", "0"}}},
        {"referrer action 1",
         [](auto& m, auto r) { m.requestReferalControlAction1(8, 9, r); },
         msg::kReferalControl,
         {{"refererPlayerId", "8"}, {"referalPlayerId", "9"}, {"initiatorPlayerId", "77"}, {"action", "1"}}},
        {"referrals", [](auto& m, auto r) { m.requestReferalsList(77, r); }, 627, {{"playerId", "77"}}},
        {"all options", [](auto& m, auto r) { m.requestFullPlayerOptionsList(r); }, 387, {}},
        {"templates", [](auto& m, auto r) { m.requestManualTableTemplatesList(r); }, 661, {}},
        {"raw to lobby",
         [](auto& m, auto r)
         {
             CMessage* report = Zavez::messageRegistry().createMessage(nullptr, msg::kGetGameReport);
             report->getHolder<CVHolder<unsigned int>>("gameId").setValue(9);
             m.sendRawLobbyMessage(report, r);
         },
         msg::kGetGameReport,
         {{"gameId", "9"}}},
    };
    expectLobbyRequests(cases);

    // Money types travel in the order given.
    model.requestTransactions({'R', 'E', 'P'}, "2026-01-01 00:00:00", "2026-02-01 00:00:00", requester);
    MessagePtr transactions = room.lobby.expect(msg::kGetTransactions);
    ASSERT_NE(transactions, nullptr);
    EXPECT_EQ(numbers<int>(*transactions, "moneyTypes"), (std::vector<int>{'R', 'E', 'P'}));
    EXPECT_EQ(fieldText(*transactions, "fromStamp"), "2026-01-01 00:00:00");
    EXPECT_EQ(fieldText(*transactions, "toStamp"), "2026-02-01 00:00:00");
}

struct SOptionCase
{
    const char* what;
    Send send;
    char operation;
    std::vector<std::pair<std::string, std::string>> options;
};

TEST_F(RequestFixture, PlayerOptionsTravelAsTextsWithTheirOperation)
{
    model.accountData().setPlayerId(77);
    const std::vector<SOptionCase> cases = {
        {"bool true",
         [](auto& m, auto r) { m.setPlayerOptionBool("sound", true, r); },
         'I',
         {{"sound", "1"}}},
        {"bool false",
         [](auto& m, auto r) { m.setPlayerOptionBool("sound", false, r); },
         'I',
         {{"sound", "0"}}},
        {"negative int", [](auto& m, auto r) { m.setPlayerOptionInt("x", -7, r); }, 'I', {{"x", "-7"}}},
        {"large unsigned",
         [](auto& m, auto r) { m.setPlayerOptionUInt("u", 4000000000u, r); },
         'I',
         {{"u", "4000000000"}}},
        {"half", [](auto& m, auto r) { m.setPlayerOptionDouble("d", 0.5, r); }, 'I', {{"d", "0.5"}}},
        {"thirteen digits",
         [](auto& m, auto r) { m.setPlayerOptionDouble("d", 2.0 / 3.0, r); },
         'I',
         {{"d", "0.6666666666667"}}},
        {"exponent",
         [](auto& m, auto r) { m.setPlayerOptionDouble("d", -1.5e20, r); },
         'I',
         {{"d", "-1.5e+20"}}},
        {"int64",
         [](auto& m, auto r) { m.setPlayerOptionInt64("big", -9000000000LL, r); },
         'I',
         {{"big", "-9000000000"}}},
        {"one option",
         [](auto& m, auto r) { m.requestCustomOptionsQuery("note.5", "fish", r); },
         'I',
         {{"note.5", "fish"}}},
        {"several",
         [](auto& m, auto r) {
             m.requestSetCustomOptions({option("a", "1"), option("b", "")}, r);
         },
         'I',
         {{"a", "1"}, {"b", ""}}},
        {"remove one",
         [](auto& m, auto r) { m.requestRemoveCustomOption("note.5", r); },
         'R',
         {{"note.5", ""}}},
        {"remove three",
         [](auto& m, auto r) {
             m.requestRemoveCustomOptions({"c", "a", "b"}, r);
         },
         'R',
         {{"c", ""}, {"a", ""}, {"b", ""}}},
        {"get",
         [](auto& m, auto r) {
             m.requestGetCustomOptions({"a", "b"}, r);
         },
         'G',
         {{"a", ""}, {"b", ""}}},
    };
    for (const SOptionCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.send(model, requester);
        MessagePtr sent = room.lobby.expect(msg::kCustomOptionsQuery);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->getHolder<CVHolder<unsigned int>>("playerId").value(), 77u);
        EXPECT_EQ(sent->getHolder<CVHolder<unsigned int>>("operation").value(),
                  static_cast<unsigned int>(c.operation));
        std::vector<std::pair<std::string, std::string>> options;
        for (const CPlayerOptionInfo& o : records<CPlayerOptionInfo>(*sent, "optionsList"))
            options.emplace_back(o.key.c_str(), o.value.c_str());
        EXPECT_EQ(options, c.options);
    }
}

TEST_F(RequestFixture, RawGameAndTournamentMessagesNeedTheirServer)
{
    // No application server and no server for the tournament: both are
    // dropped (and freed) without an exception.
    model.sendRawGameMessage(Zavez::messageRegistry().createMessage(nullptr, msg::kGetGameReport), 0,
                             requester);
    model.sendRawTournamentMessage(Zavez::messageRegistry().createMessage(nullptr, msg::kGetGameReport), 900,
                                   requester);
    EXPECT_FALSE(model.hasPendingRequests(2));

    // A tournament hosted on the loopback game server gets its message.
    hostOnGameServer();
    Zavez::CTournamentInfoEx tournament;
    tournament.id = 900;
    tournament.gameServerId = kGameServerId;
    model.tournaments().storeTournamentInfo(tournament);
    CMessage* report = Zavez::messageRegistry().createMessage(nullptr, msg::kGetGameReport);
    report->getHolder<CVHolder<unsigned int>>("gameId").setValue(12);
    model.sendRawTournamentMessage(report, 900, requester);
    MessagePtr sent = room.game.expect(msg::kGetGameReport);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(fieldText(*sent, "gameId"), "12");
    EXPECT_TRUE(model.isRequestPending(msg::kGetGameReport, 2));
    EXPECT_FALSE(room.lobby.hasReceived(msg::kGetGameReport));
}

struct SPositionCase
{
    const char* what;
    std::function<void(CClientDataModel&)> send;
    bool toLobby;
    bool toGame;
};

TEST_F(RequestFixture, PositionGoesWhereTheTableOrItsTournamentAsksForIt)
{
    CServerCB* game = hostOnGameServer();
    const auto table = [](uint32_t id, uint32_t tournamentId, char mode)
    {
        Zavez::CTableInfo info;
        info.tableId = id;
        info.tour = tournamentId;
        info.gpsRestrictionMode = mode;
        info.gameServerId = kGameServerId;
        return info;
    };
    const auto tournament = [](uint32_t id, char mode)
    {
        Zavez::CTournamentInfoEx info;
        info.id = id;
        info.gpsRestrictionMode = mode;
        info.gameServerId = kGameServerId;
        return info;
    };
    model.tables().storeTableInfo(table(10, 0, 'E'));
    model.tables().storeTableInfo(table(11, 0, '_'));
    model.tables().storeTableInfo(table(12, 900, '_'));
    model.tables().storeTableInfo(table(13, 901, 'E'));
    model.tournaments().storeTournamentInfo(tournament(900, 'E'));
    model.tournaments().storeTournamentInfo(tournament(901, '_'));

    // Sends the marker after the case: what the case sent arrived before it.
    const auto expectNotices = [&](const SPositionCase& c)
    {
        SCOPED_TRACE(c.what);
        c.send(model);
        model.requestLobbyState(nullptr);
        game->sendIfConnected(Zavez::messageRegistry().createMessage(nullptr, msg::kClientPing));
        ASSERT_NE(room.lobby.expect(msg::kGetLobbyState), nullptr);
        ASSERT_NE(room.game.expect(msg::kClientPing), nullptr);
        for (CRoomServer* server : {&room.lobby, &room.game})
        {
            const bool expected = server == &room.lobby ? c.toLobby : c.toGame;
            if (!expected)
            {
                EXPECT_FALSE(server->hasReceived(msg::kSetDeviceGPSCoordinates));
                continue;
            }
            MessagePtr notice = server->expect(msg::kSetDeviceGPSCoordinates);
            ASSERT_NE(notice, nullptr);
            EXPECT_DOUBLE_EQ(notice->getHolder<CVHolder<double>>("latitude").value(), 53.35);
            EXPECT_DOUBLE_EQ(notice->getHolder<CVHolder<double>>("longitude").value(), -6.26);
        }
    };

    expectNotices({"position unknown", [](auto& m) { m.sendTableGPSCoordinates(10); }, false, false});
    model.setLocation(53.35, -6.26);
    const std::vector<SPositionCase> cases = {
        {"table asks", [](auto& m) { m.sendTableGPSCoordinates(10); }, true, true},
        {"table does not ask", [](auto& m) { m.sendTableGPSCoordinates(11); }, false, false},
        {"tournament table, tournament asks", [](auto& m) { m.sendTableGPSCoordinates(12); }, true, true},
        {"tournament table, only the table asks", [](auto& m) { m.sendTableGPSCoordinates(13); }, false,
         false},
        {"unknown table", [](auto& m) { m.sendTableGPSCoordinates(99); }, false, false},
        {"tournament asks", [](auto& m) { m.sendTournamentGPSCoordinates(900); }, true, true},
        {"tournament does not ask", [](auto& m) { m.sendTournamentGPSCoordinates(901); }, false, false},
        {"unknown tournament", [](auto& m) { m.sendTournamentGPSCoordinates(902); }, false, false},
    };
    for (const SPositionCase& c : cases)
        expectNotices(c);
}

TEST_F(RequestFixture, ReferralListReplacesThePlayersLinks)
{
    const auto link = [](uint32_t referrer, uint32_t referred, const char* name)
    {
        CReferalInfo info;
        info.rrplr = referrer;
        info.rlplr = referred;
        info.rlplnr = name;
        return info;
    };
    const auto referralList =
        [](uint32_t playerId, std::vector<CReferalInfo> referals, std::vector<CReferalInfo> referrers)
    {
        MessagePtr message = CRoomServer::create(msg::kReferalsList);
        message->getHolder<CVHolder<unsigned int>>("playerId").setValue(playerId);
        records<CReferalInfo>(*message, "referals") = std::move(referals);
        records<CReferalInfo>(*message, "referrers") = std::move(referrers);
        return message;
    };

    pushAndSync(referralList(0, {link(5, 6, "six")}, {}));
    EXPECT_EQ(count(Zavez::cdm::ntReferalsListUpdated), 0u) << "no player: nothing";
    EXPECT_TRUE(model.clubs().getReferals(0).empty());

    pushAndSync(referralList(5, {link(5, 6, "six"), link(5, 7, "seven"), link(5, 6, "six again")},
                             {link(2, 5, "five")}));
    const NotificationPtr updated = collector.waitForKind(Zavez::cdm::ntReferalsListUpdated);
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->getObjectId(), 5u);
    auto referals = model.clubs().getReferals(5);
    ASSERT_EQ(referals.size(), 2u);
    EXPECT_STREQ(referals[6].rlplnr.c_str(), "six again") << "a later record of the same player wins";
    ASSERT_EQ(model.clubs().getReferrers(5).size(), 1u);
    EXPECT_EQ(model.clubs().getReferrers(5).count(2), 1u);

    pushAndSync(referralList(5, {link(5, 8, "eight")}, {}));
    referals = model.clubs().getReferals(5);
    ASSERT_EQ(referals.size(), 1u) << "replaced, not merged";
    EXPECT_EQ(referals.count(8), 1u);
    EXPECT_TRUE(model.clubs().getReferrers(5).empty());
    EXPECT_EQ(count(Zavez::cdm::ntReferalsListUpdated), 2u);
}

TEST_F(RequestFixture, MoneyQueriesReadTheAccountAndTheSession)
{
    pushCurrencies();
    Zavez::cdm::CAccountData& account = model.accountData();
    Zavez::cdm::CPlayerProfile profile;
    profile.preferedCurrencyId = 2; // euros
    account.setPlayerProfile(profile);
    account.setBalance('R', 1000);

    // Not logged in: no own currency, whatever the profile says.
    EXPECT_EQ(model.getUserCurrencyId(), 0);
    EXPECT_EQ(model.getRealMoneyTypeGroupName(false, true, " games", "Real money"), "Real money");
    model.servers().setLoggedIn(true);
    EXPECT_EQ(model.getUserCurrencyId(), 2);
    EXPECT_EQ(model.getRealMoneyTypeGroupName(false, true, " games", "Real money"), "Euro games");
    EXPECT_EQ(model.getRealMoneyTypeGroupName(true, false, "", "Real money"), "Dollar in full")
        << "the one real currency holding money";
    EXPECT_EQ(model.getRealMoneyBalanceAsStr(), "$10");

    // A buy-in of 'R' paid from euros: exactly covered needs no rate.
    Zavez::cdm::CCurrencyExchangeRateInfoEx rate;
    EXPECT_FALSE(model.getConversionRateForBuyIn('R', 900, 100, rate));
    EXPECT_TRUE(model.getConversionRateForBuyIn('R', 900, 101, rate));
    EXPECT_EQ(rate.cf, 2u);
    EXPECT_EQ(rate.ct, 1u);
    Zavez::CTournamentInfoEx tournament;
    tournament.MT = 'R';
    tournament.buyIn = 1000;
    tournament.entryFee = 1;
    EXPECT_TRUE(model.getTournamentExchangeRate(tournament, rate));
    tournament.entryFee = 0;
    EXPECT_FALSE(model.getTournamentExchangeRate(tournament, rate));
    // Amounts that cannot add up never wrap into a covered buy-in.
    EXPECT_TRUE(model.getConversionRateForBuyIn('R', INT64_MAX, 1, rate));
    Zavez::CTableInfoPermanent cashTable;
    cashTable.MT = 'R';
    EXPECT_FALSE(model.getTableConversionRate(cashTable, 1000, rate));
    EXPECT_TRUE(model.getTableConversionRate(cashTable, 1001, rate));
    EXPECT_TRUE(model.isBigBlindDisplayAllowed(cashTable, Zavez::CGameParameters::makeDefault('H')));

    // The play-now texts take the player's cash from the account.
    account.setBalance('E', -500);
    EXPECT_EQ(model.buildTemplateTablePlayNowStrategy(42, 'E', "seated4-bankroll", ""),
              "TemplateTableId=42;PossibleMoneyTypes=69;PlayerCash=-500;SortBy=seated4-bankroll");
    account.setBalance('E', 100);
    // 1000 of 'R' and 100 euros worth 120 of 'R'.
    EXPECT_EQ(model.buildPlayNowCriteria('R', 0, 0, {}, {}, -1, -1, 0, {}, ""),
              "PossibleMoneyTypes=82;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;PlayerCash=1120;");
    EXPECT_EQ(model.buildPlayNowCriteria('_', 20, 0, {'N'}, {6, 9}, 2, 1, 0, {'H'}, "seats"),
              "PossibleMoneyTypes=80;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;BaseStakes=20;"
              "BaseStakesMoneyTypes=80;PlayerCash=0;PotTypes=78;TableAllowedSeats=6,9;MinPlayers=2;"
              "GameTypes=72;NumberOfTables=1;SortBy=seats;");
}

TEST_F(RequestFixture, TournamentChipsGroupDigitsAsTheConfigurationSays)
{
    EXPECT_STREQ(Zavez::fundsToString(1234567, 'T').c_str(), "1234567");
    loadMiniConfig(R"(<property-bool name="UseTournamentDigitGroupSeparator" value="true"/>)");
    ASSERT_TRUE(model.miniConfig().getUseTournamentDigitGroupSeparator());
    Zavez::CCurrencyInfo chips;
    ASSERT_TRUE(Zavez::currencyInfoSourceHolder().getCurrencyInfo(chips, 'T'));
    EXPECT_EQ(chips.digitGroupType, 'A');
    EXPECT_EQ(chips.digitGroupSep, "common-format.num-thousand-separator")
        << "the translated separator; a key is its own text while no dictionary is bound";
}

} // namespace
