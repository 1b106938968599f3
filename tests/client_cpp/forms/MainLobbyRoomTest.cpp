// The lobby asks the loopback room for the list of the selected game type:
// every game type for "all games", the tab's letter once the counts are
// known, the tournaments list of every type for a tournaments tab, and
// nothing without an application server.

#include "client_cpp/cdm/TableRoomFixture.h"

#include "clientcore/NotificationPump.h"
#include "forms/MainLobby.h"
#include "support/LogLines.h"

#include <gtest/gtest.h>

namespace
{

namespace msg = Zavez::msg;
using namespace zavez::test;

class CRequestingLobby : public Zavez::forms::CMainLobby
{
public:
    using CMainLobby::CMainLobby;
    void select(int index) { m_gameTypeIndex = index; }
    void setCountsKnown() { m_tableCountsByGameType[0] = 1; }
};

struct MainLobbyLists : TableRoomTest
{
    // The pump stays held: the collector takes the model's notifications.
    Zavez::cc::CNotificationPump pump{&model, false};
};

TEST_F(MainLobbyLists, AsksForTheListOfTheSelectedTab)
{
    CRequestingLobby lobby(&model, &pump);
    struct SCase
    {
        int index;
        bool countsKnown;
        int gameType;
    };
    // Indexes of all games and the last cash-game type; letters by index.
    const SCase tables[] = {{0, false, 0}, {30, true, 'W'}, {1, true, 'H'}, {2, false, 'O'}};
    for (const SCase& c : tables)
    {
        SCOPED_TRACE(c.index);
        lobby.select(c.index);
        if (c.countsKnown)
            lobby.setCountsKnown();
        lobby.requestLists(true, true);
        MessagePtr request = room.game.expect(msg::kGetTablesList);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(fieldOf<int>(*request, "gameType"), c.gameType);
    }

    // A tournaments tab asks for every tournament type.
    lobby.select(31);
    lobby.requestLists(true, true);
    MessagePtr tournaments = room.game.expect(msg::kGetTournamentsList);
    ASSERT_NE(tournaments, nullptr);
    EXPECT_EQ(fieldOf<int>(*tournaments, "tournamentType"), -1);
}

TEST(MainLobbyWithoutServers, AsksNothingWithoutAnApplicationServer)
{
    Zavez::cdm::CClientDataModel model{testPki().client.combined.c_str(), testPki().ca.certificate.c_str()};
    Zavez::cc::CNotificationPump pump{&model, false};
    CRequestingLobby lobby(&model, &pump);
    CLogLines lines;
    for (bool onlyWhenConnected : {true, false})
        lobby.requestLists(onlyWhenConnected, true);
    EXPECT_FALSE(model.hasPendingRequests(0));
    EXPECT_EQ(lines.count("requestTablesList"), 0u) << lines.text();
}

} // namespace
