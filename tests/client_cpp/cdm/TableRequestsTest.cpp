#include "ModelTime.h"
#include "TableRoomFixture.h"

#include "cdm/AccountData.h"
#include "cdm/GameServers.h"
#include "cdm/ModelClock.h"
#include "cdm/Tables.h"
#include "config/MiniConfig.h"
#include "hol/base/xml/XmlElem.h"
#include "serializer/SelfHolder.h"
#include "support/LogLines.h"
#include "valuetext/ValueTextConverters.h"

#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CTableInfo;
using Zavez::CTableInfoPermanent;
using Zavez::cdm::CClientDataModel;
using namespace zavez::test;

namespace
{
using zavez::test::kSecond;

constexpr uint32_t kTable = 501;

using PlayerCommands = Zavez::CVecHolder<unsigned int, Zavez::CListSpecificSerializer<unsigned int>>;

std::string text(const CMessage& message, const char* name)
{
    return fieldOf<CStringUtf8>(message, name).c_str();
}

struct SConversion
{
    bool use;
    unsigned int currency;
    long long rate;
    unsigned int precision;
};

void expectConversion(const CMessage& sitDown, const SConversion& expected, const char* name)
{
    EXPECT_EQ(fieldOf<bool>(sitDown, "useCurrencyConversion"), expected.use) << name;
    EXPECT_EQ(fieldOf<unsigned int>(sitDown, "srcCurrencyId"), expected.currency) << name;
    EXPECT_EQ(fieldOf<long long>(sitDown, "acceptedExchangeRate"), expected.rate) << name;
    EXPECT_EQ(fieldOf<unsigned int>(sitDown, "acceptedPrecision"), expected.precision) << name;
}

// The seat-taking forms: one entry, no paying club, no return flag, no
// commands.
void expectSingleEntrySitDown(const CMessage& sitDown, uint32_t entry, int seat, long long cash,
                              const char* password, const char* name)
{
    EXPECT_EQ(fieldOf<unsigned int>(sitDown, "tableId"), kTable) << name;
    EXPECT_EQ(fieldOf<unsigned int>(sitDown, "playerEntryIdx"), entry) << name;
    EXPECT_EQ(fieldOf<int>(sitDown, "seatIdx"), seat) << name;
    EXPECT_EQ(fieldOf<long long>(sitDown, "cash"), cash) << name;
    EXPECT_EQ(text(sitDown, "password"), password) << name;
    EXPECT_EQ(fieldOf<unsigned int>(sitDown, "entryCnt"), 1u) << name;
    EXPECT_EQ(fieldOf<unsigned int>(sitDown, "paymentClubId"), 0u) << name;
    EXPECT_FALSE(fieldOf<bool>(sitDown, "returnAfterLeaveWithoutCalculation")) << name;
    EXPECT_TRUE(sitDown.getHolder<PlayerCommands>("playerCommands").elements().empty()) << name;
}

struct TableRequestsTest : TableRoomTest
{
    void SetUp() override
    {
        TableRoomTest::SetUp();
        model.tables().storeTableInfo(hostedTable(kTable));
    }

    // Everything the model sent the game server before has arrived once the
    // marker has.
    void syncGame()
    {
        model.requestTableSpectators(kTable, requester);
        ASSERT_NE(room.game.expect(msg::kGetTableSpectators), nullptr);
    }

    MessagePtr expectGame(int32_t typeId)
    {
        MessagePtr message = room.game.expect(typeId);
        EXPECT_NE(message, nullptr) << typeId;
        return message;
    }
};

struct SBuilderCase
{
    const char* name;
    std::function<void(CClientDataModel&, const void*)> call;
    int32_t typeId;
    std::function<void(const CMessage&)> check;
};

TEST_F(TableRequestsTest, TableBuildersSendTheirFieldsToTheTableServer)
{
    const SBuilderCase cases[] = {
        {"join wait list", [](CClientDataModel& m, const void* r) { m.requestJoinWaitList(kTable, "pw", r); },
         msg::kJoinWaitList,
         [](const CMessage& m)
         {
             EXPECT_TRUE(fieldOf<bool>(m, "join"));
             EXPECT_EQ(text(m, "password"), "pw");
         }},
        {"leave wait list", [](CClientDataModel& m, const void* r) { m.requestLeaveWaitList(kTable, r); },
         msg::kJoinWaitList,
         [](const CMessage& m)
         {
             EXPECT_FALSE(fieldOf<bool>(m, "join"));
             EXPECT_EQ(text(m, "password"), "");
         }},
        {"reserve seat", [](CClientDataModel& m, const void* r) { m.requestReserveSeat(kTable, 4, r); },
         msg::kReserveSeat, [](const CMessage& m) { EXPECT_EQ(fieldOf<int>(m, "seatIdx"), 4); }},
        {"unreserve", [](CClientDataModel& m, const void* r) { m.requestUnreserve(kTable, r); },
         msg::kUnreserveSeat, [](const CMessage&) {}},
        {"stand up", [](CClientDataModel& m, const void* r) { m.requestStandUpFromTable(kTable, 2, 'S', r); },
         msg::kLeaveTableWithoutUnsubsribe,
         [](const CMessage& m)
         {
             EXPECT_EQ(fieldOf<unsigned int>(m, "playerEntryIdx"), 2u);
             EXPECT_EQ(fieldOf<int>(m, "tbtLeaveMethod"), 'S');
         }},
        {"leave table",
         [](CClientDataModel& m, const void* r) { m.requestUnsubscribeTable(kTable, 1, 'L', r); },
         msg::kLeaveTable,
         [](const CMessage& m)
         {
             EXPECT_EQ(fieldOf<unsigned int>(m, "playerEntryIdx"), 1u);
             EXPECT_EQ(fieldOf<int>(m, "tbtLeaveMethod"), 'L');
         }},
        {"away", [](CClientDataModel& m, const void* r) { m.requestGotoAway(kTable, 3, r); }, msg::kGoToAway,
         [](const CMessage& m) { EXPECT_EQ(fieldOf<unsigned int>(m, "playerEntryIdx"), 3u); }},
        {"back", [](CClientDataModel& m, const void* r) { m.requestReturnFromAway(kTable, 3, r); },
         msg::kReturnFromAway,
         [](const CMessage& m) { EXPECT_EQ(fieldOf<unsigned int>(m, "playerEntryIdx"), 3u); }},
        {"buy-in range",
         [](CClientDataModel& m, const void* r) { m.requestTableSitDownBuyInRange(kTable, 5, r); },
         msg::kTableSitDownBuyInRangeRequest,
         [](const CMessage& m) { EXPECT_EQ(fieldOf<unsigned int>(m, "playerEntryIdx"), 5u); }},
        {"statistic", [](CClientDataModel& m, const void* r) { m.requestTablePlayerStatistic(kTable, 6, r); },
         msg::kTablePlayerStatisticRequest,
         [](const CMessage& m) { EXPECT_EQ(fieldOf<unsigned int>(m, "playerEntryIdx"), 6u); }},
        {"sit down",
         [](CClientDataModel& m, const void* r) {
             m.requestSitDown(kTable, 1, 3, 2500, "pw", true, 9, 123456, 4, true, 77, {5, 6}, r);
         },
         msg::kSitDown,
         [](const CMessage& m)
         {
             EXPECT_EQ(fieldOf<int>(m, "seatIdx"), 3);
             EXPECT_EQ(fieldOf<long long>(m, "cash"), 2500);
             EXPECT_EQ(text(m, "password"), "pw");
             EXPECT_EQ(fieldOf<unsigned int>(m, "entryCnt"), 1u);
             EXPECT_EQ(fieldOf<unsigned int>(m, "playerEntryIdx"), 0u);
             expectConversion(m, {true, 9, 123456, 4}, "sit down");
             EXPECT_EQ(fieldOf<unsigned int>(m, "paymentClubId"), 77u);
             EXPECT_TRUE(fieldOf<bool>(m, "returnAfterLeaveWithoutCalculation"));
             EXPECT_EQ(m.getHolder<PlayerCommands>("playerCommands").elements(),
                       (std::vector<unsigned int>{5, 6}));
         }},
        {"seat again",
         [](CClientDataModel& m, const void* r) { m.requestSeatReconnect(kTable, 2, 1, "pw", r); },
         msg::kSitDown,
         [](const CMessage& m)
         {
             expectSingleEntrySitDown(m, 2, 1, 0, "pw", "seat again");
             expectConversion(m, {false, 0, 100000, 5}, "seat again");
         }},
        {"add cash",
         [](CClientDataModel& m, const void* r)
         { m.requestAddSeatCash(kTable, 2, 1, 900, r, true, 8, 5000, 2); },
         msg::kSitDown,
         [](const CMessage& m)
         {
             expectSingleEntrySitDown(m, 2, 1, 900, "", "add cash");
             expectConversion(m, {true, 8, 5000, 2}, "add cash");
         }},
    };
    for (const SBuilderCase& c : cases)
    {
        const size_t from = collector.size();
        c.call(model, requester);
        MessagePtr message = expectGame(c.typeId);
        ASSERT_NE(message, nullptr) << c.name;
        EXPECT_EQ(fieldOf<unsigned int>(*message, "tableId"), kTable) << c.name;
        c.check(*message);
        // Filed with the game dispatcher for the requester.
        EXPECT_NE(
            collector.waitFor([&](const auto& n)
                              { return n.kind == Zavez::cdm::ntBeginRequest && n.requester == requester; },
                              from),
            nullptr)
            << c.name;
    }
}

TEST_F(TableRequestsTest, MultiEntrySitDownIsRememberedForTheNextSeat)
{
    struct SStep
    {
        const char* name;
        uint32_t entryCnt;
        SConversion accepted;
        SConversion reconnect;
    };
    // One entry leaves the memory alone; two or more replace it.
    const SStep steps[] = {
        {"single entry", 1, {true, 4, 111, 2}, {false, 0, 100000, 5}},
        {"three entries", 3, {true, 7, 987, 3}, {true, 7, 987, 3}},
        {"one more single entry", 1, {true, 4, 111, 2}, {true, 7, 987, 3}},
        {"two entries", 2, {false, 0, 100000, 5}, {false, 0, 100000, 5}},
    };
    for (const SStep& step : steps)
    {
        model.requestSitDown(kTable, step.entryCnt, 2, 1000, "", step.accepted.use, step.accepted.currency,
                             step.accepted.rate, step.accepted.precision, false, 0, {}, requester);
        ASSERT_NE(expectGame(msg::kSitDown), nullptr) << step.name;
        model.requestSeatReconnectWithRememberedConversion(kTable, 1, 2, "pw", requester);
        MessagePtr remembered = expectGame(msg::kSitDown);
        ASSERT_NE(remembered, nullptr) << step.name;
        expectSingleEntrySitDown(*remembered, 1, 2, 0, "pw", step.name);
        expectConversion(*remembered, step.reconnect, step.name);
        // The other form never uses the memory.
        model.requestSeatReconnect(kTable, 1, 2, "pw", requester);
        MessagePtr neutral = expectGame(msg::kSitDown);
        ASSERT_NE(neutral, nullptr) << step.name;
        expectConversion(*neutral, {false, 0, 100000, 5}, step.name);
    }
}

TEST_F(TableRequestsTest, TableStateIsAskedOnceWithTheTablesKind)
{
    CTableInfo fastFold = hostedTable(502);
    fastFold.flags |= CTableInfoPermanent::kFastFold;
    model.tables().storeTableInfo(fastFold);

    struct SStateCase
    {
        const char* name;
        uint32_t tableId;
        bool isRealTable;
    };
    // A table the cache does not know goes to the application server.
    const SStateCase cases[] = {
        {"cash table", kTable, true}, {"fast-fold pool", 502, false}, {"unknown", 9999, true}};
    for (const SStateCase& c : cases)
    {
        model.requestTableState(c.tableId, requester);
        MessagePtr state = expectGame(msg::kGetTableState);
        ASSERT_NE(state, nullptr) << c.name;
        EXPECT_EQ(fieldOf<unsigned int>(*state, "tableId"), c.tableId) << c.name;
        EXPECT_EQ(fieldOf<unsigned int>(*state, "playerEntryIdx"), 0u) << c.name;
        EXPECT_EQ(fieldOf<bool>(*state, "isRealTable"), c.isRealTable) << c.name;
    }

    // Unanswered state requests hold back new ones for their tables: two
    // selections and a subscription send their own messages and no state.
    model.requestSelectTable(kTable, 0, "pw", requester);
    model.requestSelectTable(kTable, 1, "", requester);
    model.requestSubscribeTable(502, 2, "sub", requester);
    MessagePtr first = expectGame(msg::kSelectTable);
    MessagePtr second = expectGame(msg::kSelectTable);
    MessagePtr subscribe = expectGame(msg::kSubscribeTable);
    ASSERT_TRUE(first && second && subscribe);
    EXPECT_EQ(text(*first, "password"), "pw");
    EXPECT_EQ(fieldOf<unsigned int>(*second, "playerEntryIdx"), 1u);
    EXPECT_EQ(fieldOf<unsigned int>(*subscribe, "tableId"), 502u);
    EXPECT_EQ(fieldOf<unsigned int>(*subscribe, "playerEntryIdx"), 2u);
    EXPECT_EQ(text(*subscribe, "password"), "sub");
    syncGame();
    EXPECT_FALSE(room.game.hasReceived(msg::kGetTableState));

    // A fresh table's selection brings its state along.
    model.tables().storeTableInfo(hostedTable(503));
    model.requestSelectTable(503, 0, "", requester);
    ASSERT_NE(expectGame(msg::kSelectTable), nullptr);
    MessagePtr state = expectGame(msg::kGetTableState);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(fieldOf<unsigned int>(*state, "tableId"), 503u);
}

TEST_F(TableRequestsTest, AServerThatCannotBeDeterminedIsLoggedAndNothingIsSent)
{
    CTableInfo tournamentTable = hostedTable(600);
    tournamentTable.tour = 4242;
    model.tables().storeTableInfo(tournamentTable);

    struct SFailCase
    {
        const char* name;
        std::function<void()> call;
        const char* line;
    };
    const SFailCase cases[] = {
        {"sit down at an unknown table",
         [&] { model.requestSitDown(1234, 1, 0, 100, "", false, 0, 100000, 5, false, 0, {}, requester); },
         "CClientDataModel::requestSitDown( 1234 ): error-message.cant-determine-table"},
        {"state of a tournament table without its server", [&] { model.requestTableState(600, requester); },
         "CClientDataModel::requestTableState( 600 ): Server for tournament table not found"},
        {"wait list of an unknown table", [&] { model.requestJoinWaitList(77, "", requester); },
         "CClientDataModel::requestJoinWaitList( 77 ): error-message.cant-determine-table"},
        {"subscription to an unknown table", [&] { model.requestSubscribeTable(78, 0, "", requester); },
         "CClientDataModel::requestSubscribeTable( 78 ): error-message.cant-determine-table"},
    };
    for (const SFailCase& c : cases)
    {
        CLogLines lines;
        c.call();
        EXPECT_EQ(lines.count(c.line), 1u) << c.name << "\n" << lines.text();
    }
    syncGame();
    for (int32_t typeId : {msg::kSitDown, msg::kGetTableState, msg::kJoinWaitList, msg::kSubscribeTable})
        EXPECT_FALSE(room.game.hasReceived(typeId)) << typeId;

    // The money return is not logged: the caller hears of the missing server.
    EXPECT_THROW(model.requestTableMoneyReturn(1, 1234, 50), hol::base::ELogicError);
}

TEST_F(TableRequestsTest, LeavingATableWhoseServerIsDownSendsNothing)
{
    // A stopped clock keeps the lost connection from coming back.
    Zavez::cdm::freezeModelClock(true);
    const size_t from = collector.size();
    room.game.closeConnections();
    ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kConnectionClosed); }, from),
              nullptr);
    CLogLines lines;
    model.requestUnsubscribeTable(kTable, 0, 'L', requester);
    EXPECT_EQ(lines.count("requestUnsubscribeTable"), 0u) << lines.text();
    EXPECT_FALSE(model.isTableRequestPending(msg::kLeaveTable, kTable));
    Zavez::cdm::freezeModelClock(false);
}

TEST_F(TableRequestsTest, LobbyAndApplicationServerRequests)
{
    CTableInfo table = hostedTable(0);
    table.name = "Created";

    model.requestCreateTable(table, "pw", requester);
    MessagePtr created = room.lobby.expect(msg::kCreateTable);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getHolder<Zavez::CSelfHolder<CTableInfo>>("info").value().name, "Created");
    EXPECT_EQ(text(*created, "password"), "pw");

    table.club = 31;
    model.requestCreateTable(table, "", requester);
    MessagePtr forClub = room.lobby.expect(msg::kCreateTableForClub);
    ASSERT_NE(forClub, nullptr);
    EXPECT_EQ(fieldOf<unsigned int>(*forClub, "clubId"), 31u);
    EXPECT_EQ(fieldOf<unsigned int>(*forClub, "creatorPlayerId"), model.accountData().getPlayerId());
    EXPECT_EQ(forClub->getHolder<Zavez::CSelfHolder<CTableInfo>>("info").value().club, 31u);

    table.name = "Renamed";
    model.requestUpdateTable(table, requester);
    MessagePtr updated = room.lobby.expect(msg::kUpdateTable);
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->getHolder<Zavez::CSelfHolder<CTableInfo>>("table").value().name, "Renamed");

    model.requestDeleteTable(kTable, requester);
    MessagePtr deleted = room.lobby.expect(msg::kDeleteTable);
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(fieldOf<unsigned int>(*deleted, "tableId"), kTable);

    model.requestClientPlayNow("fast", true, requester);
    MessagePtr playNow = expectGame(msg::kClientPlayNowRequest);
    ASSERT_NE(playNow, nullptr);
    EXPECT_EQ(text(*playNow, "strategy"), "fast");
    EXPECT_TRUE(fieldOf<bool>(*playNow, "withSitdown"));

    // Unregistered: nothing stands behind it in the dispatcher.
    model.requestTableMoneyReturn(44, kTable, 1500);
    MessagePtr returned = expectGame(msg::kTableMoneyReturn);
    ASSERT_NE(returned, nullptr);
    EXPECT_EQ(fieldOf<unsigned int>(*returned, "playerId"), 44u);
    EXPECT_EQ(fieldOf<long long>(*returned, "amount"), 1500);
    EXPECT_FALSE(model.isTableRequestPending(msg::kTableMoneyReturn, kTable));
}

// A configuration whose tables-list interval is the given text.
std::string configWithInterval(const std::string& interval)
{
    std::ifstream file(ZAVEZ_TEST_DATA_DIR "/config/mini-config.xml", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    std::string xml = content.str();
    const std::string option = R"(name="TablesListUpdateInterval" value="100")";
    const size_t at = xml.find(option);
    EXPECT_NE(at, std::string::npos);
    xml.replace(at, option.size(), R"(name="TablesListUpdateInterval" value=")" + interval + "\"");
    return xml;
}

void loadConfiguration(CClientDataModel& model, const std::string& xml)
{
    // The built-in texts the configuration's sections name their keys by.
    Zavez::registerValueTextConverters();
    TiXmlDocument document;
    document.Parse(xml.c_str());
    ASSERT_FALSE(document.Error());
    model.miniConfig().load(hol::base::xml::CXmlElem(document.RootElement()));
}

TEST_F(TableRequestsTest, TablesListWaitsForThePendingOneUntilTheIntervalEnds)
{
    // The next list of the game type is the one expected now.
    auto expectList = [&](int32_t gameType, const char* name)
    {
        MessagePtr list = expectGame(msg::kGetTablesList);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(fieldOf<int>(*list, "gameType"), gameType) << name;
    };
    struct SIntervalCase
    {
        const char* name;
        std::string interval;
    };
    // A malformed interval counts as the default of 30 seconds.
    const SIntervalCase intervals[] = {{"default", "30"}, {"malformed", "soon"}};
    int32_t gameType = 'A';
    for (const SIntervalCase& c : intervals)
    {
        loadConfiguration(model, configWithInterval(c.interval));
        ++gameType;
        CLogLines lines;
        model.requestTablesList(gameType, false, requester);
        expectList(gameType, c.name);
        Zavez::cdm::advanceModelClock(10 * kSecond);
        // Blocked while younger than the interval; another game type and a
        // forced call pass.
        model.requestTablesList(gameType, false, requester);
        model.requestTablesList('Z', true, requester);
        expectList('Z', c.name);
        model.requestTablesList(gameType, true, requester);
        expectList(gameType, c.name);
        // The interval is spread up to a quarter above its value.
        Zavez::cdm::advanceModelClock(40 * kSecond);
        model.requestTablesList(gameType, false, requester);
        expectList(gameType, c.name);
        if (c.interval == "soon")
        {
            EXPECT_GE(lines.count("TablesListUpdateInterval is no number"), 1u) << lines.text();
        }
    }
}

TEST(TableRequestsWithoutServersTest, TablesListWithoutAnApplicationServerIsLogged)
{
    CClientDataModel model(testPki().client.combined.c_str(), testPki().ca.certificate.c_str());
    CLogLines lines;
    model.requestTablesList('O', false, nullptr);
    EXPECT_EQ(
        lines.count("CClientDataModel::requestTablesList( 79 ): error-message.cant-determine-appserver"), 1u)
        << lines.text();
    EXPECT_FALSE(model.hasPendingRequests(0));
    // Without an application server play-now does nothing at all.
    model.requestClientPlayNow("any", false, nullptr);
    EXPECT_FALSE(model.hasPendingRequests(0));
}

} // namespace
