// The questions the table windows ask the helper, over a real data model's
// caches: turns and countdowns, blinds with their fallbacks, club roles,
// rebinding to another table, detached states and the client's own cards.

#include "HelperFixture.h"

#include "cdm/Clubs.h"
#include "cdm/ModelClock.h"
#include "cdm/Tournaments.h"
#include "datetime/DateTime.h"
#include "hol/base/Exception.h"
#include "logic/RummyClientGameState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using Zavez::CBaseSeat;
using Zavez::CAnimationEvent;
using Zavez::CClientGameState;
using Zavez::gui::CGameDataHelperBase;
using helpertest::CHelperModel;
using helpertest::tableRecord;

namespace
{

constexpr uint32_t kQuestionTable = 31;

// A dealing state of kQuestionTable: the client at seat 0, in the hand and
// acting, three seats taken.
std::shared_ptr<CClientGameState> actingClientState()
{
    auto state = std::make_shared<CClientGameState>(6);
    state->tableId = kQuestionTable;
    state->gameId = 3100;
    state->tableState = 2;
    for (size_t i = 0; i < 3; ++i)
    {
        state->seats[i].id = 100 + static_cast<uint32_t>(i);
        state->seats[i].flags = CBaseSeat::fInHand;
    }
    state->clientIdx = 0;
    state->activeIdx = 0;
    state->available = {1, 2, 3};
    state->secPerMove = 20;
    return state;
}

TEST(GameDataHelperQuestions, TurnTimeLeftIsTheWindowsCountdownForTheActingSeatElseWhatTheSeatHasLeft)
{
    CHelperModel store;
    CGameDataHelperBase helper(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
    helper.m_turnTimeLeftMs = 7777;
    struct SCase
    {
        const char* name;
        uint64_t seat;
        uint32_t spent;
        int64_t receivedSecondsAgo; // -1: never received
        int32_t expected;
    };
    const std::vector<SCase> cases = {
        {"no seat", 255, 0, 3, 7777},
        {"the acting seat", 0, 5, 3, 7777},
        {"another seat received 3 s ago", 1, 5, 3, 12000},
        {"another seat long overdue", 2, 5, 30, -15000},
        {"a state never received", 1, 5, -1, 15000},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CClientGameState> state = actingClientState();
        if (c.seat != 255)
            state->seats[c.seat].spentSec = c.spent;
        const CStringUtf8 before = Zavez::utcNowAsString();
        state->receivedAt =
            c.receivedSecondsAgo < 0 ? CStringUtf8() : hol::base::addSecondsToDateTime(before, -c.receivedSecondsAgo);
        const int32_t left = helper.turnTimeLeftMs(*state, c.seat);
        // The clock may pass a whole second between the stamp and the
        // helper's reading: then one second less is the exact answer.
        const bool ticked = Zavez::utcNowAsString() != before && c.receivedSecondsAgo >= 0 && c.seat != 255 &&
                            c.seat != state->activeIdx;
        if (ticked)
            EXPECT_TRUE(left == c.expected || left == c.expected - 1000) << left;
        else
            EXPECT_EQ(left, c.expected);
    }
    EXPECT_THROW(helper.turnTimeLeftMs(*actingClientState(), 6), std::out_of_range);
}

TEST(GameDataHelperQuestions, ClientTurnNeedsTheHandTheActiveSeatActionsAndTimeLeft)
{
    CHelperModel store;
    CGameDataHelperBase helper(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
    struct SCase
    {
        const char* name;
        std::function<void(CClientGameState&)> change;
        int32_t countdown;
        bool expected;
    };
    const std::vector<SCase> cases = {
        {"acting with actions", [](CClientGameState&) {}, 5000, true},
        {"empty Available", [](CClientGameState& s) { s.available.clear(); }, 5000, false},
        {"countdown run out", [](CClientGameState&) {}, 0, false},
        {"another seat acts", [](CClientGameState& s) { s.activeIdx = 1; }, 5000, false},
        {"sitting out", [](CClientGameState& s) { s.seats[0].flags |= CBaseSeat::fSitOut; }, 5000, false},
        {"not dealt in", [](CClientGameState& s) { s.seats[0].flags = 0; }, 5000, false},
        {"waiting for players", [](CClientGameState& s) { s.tableState = 0; }, 5000, false},
        {"no client seat", [](CClientGameState& s) { s.clientIdx = 255; }, 5000, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CClientGameState> state = actingClientState();
        c.change(*state);
        helper.m_turnTimeLeftMs = c.countdown;
        helper.setGameState(state, 0, 0);
        EXPECT_EQ(helper.isClientTurn(), c.expected);
        EXPECT_EQ(helper.isClientTurn(*state), c.expected);
    }
}

TEST(GameDataHelperQuestions, TurnCountdownAndPauseFollowTheModelClock)
{
    CHelperModel store;
    CGameDataHelperBase helper(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
    std::shared_ptr<CClientGameState> state = actingClientState();
    state->pausedSec = 30;
    helper.setGameState(state, 0, 0);
    EXPECT_EQ(helper.turnTimeMs(), 20000);

    Zavez::cdm::freezeModelClock(true);
    helper.m_turnTimeMs = helper.turnTimeMs();
    helper.stampTurnTimer();
    helper.markPauseStart();
    Zavez::cdm::advanceModelClock(4500000);
    EXPECT_EQ(helper.turnElapsedMs(), 4500);
    helper.updateTurnTimeLeft();
    EXPECT_EQ(helper.m_turnTimeLeftMs, 15500);
    EXPECT_EQ(helper.pauseSecondsLeft(), 26);
    Zavez::cdm::advanceModelClock(60000000);
    helper.updateTurnTimeLeft();
    EXPECT_EQ(helper.m_turnTimeLeftMs, 0);
    EXPECT_EQ(helper.pauseSecondsLeft(), 0);
    helper.restampTurnTimer();
    EXPECT_EQ(helper.turnElapsedMs(), 0);
    helper.clearPauseStart();
    EXPECT_EQ(helper.m_pauseStart, 0);
    Zavez::cdm::freezeModelClock(false);
}

TEST(GameDataHelperQuestions, BlindsFallBackFromTheWindowsLevelToTheCachedLevelToTheStakes)
{
    constexpr uint32_t kTournament = 700;
    struct SCase
    {
        const char* name;
        unsigned int tournamentId;
        int64_t windowBigBlind;
        int64_t cachedBigBlind;
        int64_t expectedSmall;
        int64_t expectedBig;
    };
    const std::vector<SCase> cases = {
        {"cash table ignores any level", 0, 400, 300, 10, 20},
        {"the window's level", kTournament, 400, 300, 200, 400},
        {"the cached level", kTournament, 0, 300, 150, 300},
        {"all-zero level, none cached", kTournament, 0, 0, 10, 20},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CHelperModel store;
        if (c.cachedBigBlind > 0)
        {
            Zavez::cdm::CTournamentLevelState level;
            level.level = 3;
            level.currentBlind = c.cachedBigBlind / 2;
            level.currentBigBlind = c.cachedBigBlind;
            store.model->tournaments().setTournamentLevelState(kTournament, level);
        }
        // No limit: the stakes are the blinds.
        Zavez::CTableInfoPermanent table = tableRecord(kQuestionTable, 6, 'H', c.tournamentId);
        table.PType = 'U';
        CGameDataHelperBase helper(table, 0, store.model.get(), false, false);
        helper.m_levelState.currentBlind = c.windowBigBlind / 2;
        helper.m_levelState.currentBigBlind = c.windowBigBlind;
        EXPECT_EQ(helper.smallBlind(), c.expectedSmall);
        EXPECT_EQ(helper.bigBlind(), c.expectedBig);
    }
}

TEST(GameDataHelperQuestions, ClubManagerTakesTheUnionRoleOnlyWithThePermissionSchemaWhenAsked)
{
    constexpr unsigned int kClub = 10;
    constexpr unsigned int kOwnerClub = 20;
    constexpr unsigned int kUnion = 50;
    struct SCase
    {
        const char* name;
        char ownerClubRole;
        char maxRole;
        char schema;
        bool withPermission;
        bool withoutPermission;
    };
    const std::vector<SCase> cases = {
        {"union role M, schema not M", 'X', 'M', 'U', false, true},
        {"union role M, schema M", 'X', 'M', 'M', true, true},
        {"owner club role O", 'O', 'X', 'U', true, true},
        {"no manager role", 'X', 'P', 'M', false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CHelperModel store;
        Zavez::cdm::CClubs& clubs = store.model->clubs();
        Zavez::CClubInfo club;
        club.id = kClub;
        club.unionId = kUnion;
        clubs.storeClubInfo(club);
        Zavez::CClubInfo owner;
        owner.id = kOwnerClub;
        owner.unionId = kUnion;
        owner.playerRole = c.ownerClubRole;
        clubs.storeClubInfo(owner);
        Zavez::CClubUnionInfo clubUnion;
        clubUnion.id = kUnion;
        clubUnion.unionOwnerClubId = kOwnerClub;
        clubUnion.maxRoleForUnionMembers = c.maxRole;
        clubUnion.gamePermissionSchema = c.schema;
        clubs.storeUnionInfo(clubUnion);

        Zavez::CTableInfoPermanent table = tableRecord(kQuestionTable, 6);
        table.club = kClub;
        CGameDataHelperBase helper(table, 0, store.model.get(), false, false);
        EXPECT_EQ(helper.m_clubInfo.id, kClub);
        EXPECT_EQ(helper.m_unionInfo.id, kUnion);
        EXPECT_EQ(helper.isClubManager(true), c.withPermission);
        EXPECT_EQ(helper.isClubManager(false), c.withoutPermission);
    }
    // A club of no union manages nothing through a union.
    CHelperModel store;
    CGameDataHelperBase helper(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
    EXPECT_FALSE(helper.isClubManager(false));
}

TEST(GameDataHelperQuestions, ResetForTableRebindsOnlyAWindowOfTheSameShape)
{
    CHelperModel store;
    CClientGameState other(6);
    other.gameId = 3300;
    other.tableId = 33;
    store.record({{{}, other}});

    Zavez::CTableInfoPermanent base = tableRecord(kQuestionTable, 6, 'O');
    base.PType = 'P';
    struct SCase
    {
        const char* name;
        std::function<void(Zavez::CTableInfoPermanent&)> change;
        uint32_t entry;
        bool accepted;
        int gameType;
        int potType;
        uint32_t cursorGame;
    };
    const std::vector<SCase> cases = {
        {"same table and entry refreshes the record", [](auto& t) { t.name = "Renamed"; }, 0, true, 'O', 'P', 0},
        {"same table, mixed record keeps game and pot type",
         [](auto& t)
         {
             t.GT = '#';
             t.PType = 'U';
             t.name = "Renamed";
         },
         0, true, 'O', 'P', 0},
        {"another seat count", [](auto& t) { t.tableId = 33, t.seats = 9; }, 0, false, 'O', 'P', 0},
        {"another game type", [](auto& t) { t.tableId = 33, t.GT = 'H'; }, 0, false, 'O', 'P', 0},
        {"another table of the same shape", [](auto& t) { t.tableId = 33, t.name = "Renamed"; }, 0, true, 'O',
         'P', 3300},
        {"another entry of the same table", [](auto& t) { t.name = "Renamed"; }, 1, true, 'O', 'P', 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGameDataHelperBase helper(base, 0, store.model.get(), false, true);
        helper.m_isPhoneLayout = true;
        helper.m_ownCardsPeek = true;
        helper.m_prevRoundN = 4;
        helper.m_firstLevel = 2;
        helper.m_ownCardsGameId = 99;
        helper.setGameState(actingClientState(), 0, 0);
        Zavez::CTableInfoPermanent table = base;
        c.change(table);
        EXPECT_EQ(helper.resetForTable(table, c.entry), c.accepted);
        EXPECT_EQ(helper.m_tableInfo.GT, c.gameType);
        EXPECT_EQ(helper.m_tableInfo.PType, c.potType);
        EXPECT_EQ(helper.m_tableInfo.name, c.accepted ? CStringUtf8("Renamed") : base.name);
        const bool rebound = c.accepted && (table.tableId != base.tableId || c.entry != 0);
        EXPECT_EQ(helper.m_playerEntryIdx, rebound ? c.entry : 0u);
        EXPECT_EQ(helper.m_eventCursor.gameId, c.cursorGame);
        EXPECT_EQ(helper.m_prevRoundN, rebound ? -1 : 4);
        EXPECT_EQ(helper.m_firstLevel, rebound ? -1 : 2);
        EXPECT_EQ(helper.m_ownCardsGameId, rebound ? 0u : 99u);
        EXPECT_EQ(helper.gameState()->gameId, rebound ? 0u : 3100u);
        // What belongs to the window stays.
        EXPECT_TRUE(helper.m_isPreview);
        EXPECT_TRUE(helper.m_isPhoneLayout);
        EXPECT_TRUE(helper.m_ownCardsPeek);
    }
}

TEST(GameDataHelperQuestions, DetachedStatesAreTheHelpersOwnAndLeaveTheStoreUntouched)
{
    CHelperModel store;
    CClientGameState first = *actingClientState();
    first.seats[0].stack = 1000;
    CClientGameState second = first;
    second.roundN = 1;
    store.record({{{}, first}, {{}, second}});
    const std::vector<Zavez::cdm::GameStatePtr> stored = store.storedStates(first.gameId);

    CGameDataHelperBase helper(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
    ASSERT_TRUE(helper.moveToNextStep());
    helper.finishStepAnimation();
    ASSERT_EQ(helper.stateAfter(), stored.back());

    std::shared_ptr<CClientGameState> after = helper.detachStateAfter<CClientGameState>();
    after->seats[0].stack = 1;
    std::shared_ptr<Zavez::CClientGameStateBase> shown = helper.detachGameState();
    shown->seats[0].stack = 2;
    helper.detachStateBefore()->seats[0].stack = 3;
    helper.detachStateDuring()->seats[0].stack = 4;

    EXPECT_EQ(helper.stateAfter(), after);
    EXPECT_EQ(helper.gameState(), shown);
    EXPECT_EQ(helper.stateBefore()->seats[0].stack, 3);
    EXPECT_EQ(helper.stateDuring()->seats[0].stack, 4);
    for (const Zavez::cdm::GameStatePtr& state : store.storedStates(first.gameId))
        EXPECT_EQ(state->seats[0].stack, 1000);
    CClientGameState newest;
    ASSERT_TRUE(helper.getGameState(newest));
    EXPECT_EQ(newest.seats[0].stack, 1000);
    EXPECT_EQ(newest.roundN, 1u);

    // A poker state is no rummy state: the copy is refused by name.
    try
    {
        helper.detachStateAfter<Zavez::CRummyClientGameState>();
        ADD_FAILURE() << "no exception";
    }
    catch (const hol::base::EException& e)
    {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Casting from ", 0), 0u) << text;
        EXPECT_NE(text.find(" failed"), std::string::npos) << text;
    }
    EXPECT_EQ(helper.stateAfter(), after);
}

TEST(GameDataHelperQuestions, RummyTablesGetRummyStatesAndARoundChangeIsRemembered)
{
    CHelperModel store;
    for (const int gameType : {'A', 'V', 'W'})
    {
        CGameDataHelperBase rummy(tableRecord(kQuestionTable, 6, gameType), 0, store.model.get(), false, false);
        EXPECT_NE(dynamic_cast<const Zavez::CRummyClientGameState*>(rummy.gameState().get()), nullptr);
        EXPECT_NE(dynamic_cast<const Zavez::CRummyClientGameState*>(rummy.stateAfter().get()), nullptr);
        // The shown state and the stepping record's start are two objects.
        EXPECT_NE(rummy.gameState(), rummy.stateAfter());
    }
    CGameDataHelperBase helper(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
    EXPECT_NE(dynamic_cast<const CClientGameState*>(helper.gameState().get()), nullptr);
    EXPECT_EQ(helper.m_seatLastActions.size(), 6u);

    std::shared_ptr<CClientGameState> state = actingClientState();
    state->roundN = 2;
    helper.setGameState(state, 0, 0);
    EXPECT_EQ(helper.m_prevRoundN, 0);
    std::shared_ptr<CClientGameState> sameRound = actingClientState();
    sameRound->roundN = 2;
    helper.setGameState(sameRound, 0, 0);
    EXPECT_EQ(helper.m_prevRoundN, 0);
    EXPECT_EQ(helper.gameState(), sameRound);
}

TEST(GameDataHelperQuestions, OwnCardsComeFromTheNewestPictureThatShowedThemOnlyForTheRememberedGame)
{
    struct SCase
    {
        const char* name;
        std::vector<int32_t> secondCards;
        std::vector<int32_t> thirdCards;
        std::vector<int32_t> expected;
    };
    const std::vector<SCase> cases = {
        {"the newest message shows them", {12, 25}, {12, 25}, {12, 25}},
        {"the newest message hides them again", {12, 25}, {}, {12, 25}},
        {"the newest message shows other cards", {12, 25}, {3, 4}, {3, 4}},
        {"never dealt", {}, {}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CHelperModel store;
        CClientGameState first = *actingClientState();
        CClientGameState second = first;
        second.seats[0].cards.setCards(c.secondCards);
        CClientGameState third = second;
        third.roundN = 1;
        third.seats[0].bet = 20;
        third.seats[0].cards.setCards(c.thirdCards);
        store.record({{{}, first},
                      {{CAnimationEvent(Zavez::atCardToPlayer)}, second},
                      {{CAnimationEvent(Zavez::atChangeBet), CAnimationEvent(Zavez::atChangeBet)}, third}});

        CGameDataHelperBase helper(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
        helper.setGameState(std::make_shared<CClientGameState>(third), 0, 0);
        EXPECT_EQ(helper.ownCardsOfGame().cardsCount(), 0u);
        helper.m_ownCardsGameId = third.gameId;
        EXPECT_EQ(helper.ownCardsOfGame().cards(), c.expected);
        helper.m_ownCardsGameId = third.gameId + 1;
        EXPECT_EQ(helper.ownCardsOfGame().cardsCount(), 0u);
        // The private walk told no window anything.
        EXPECT_EQ(store.model->notifications().pop(), nullptr);
    }
}

TEST(GameDataHelperQuestions, TournamentTableQuestionsReadTheEntryAndRebuyRecords)
{
    constexpr uint32_t kTournament = 710;
    CHelperModel store;
    Zavez::cdm::CTournaments& tournaments = store.model->tournaments();
    Zavez::cdm::CPlayerInTournamentStatus status;
    status.sharedPrizeAvaliable = true;
    status.finalTournamentTableId = kQuestionTable;
    tournaments.storePlayerInTournamentStatus(kTournament, 0, status);
    Zavez::cdm::CPlayersAwaitingRebuy rebuy;
    rebuy.tableId = kQuestionTable;
    rebuy.secondsLeft = 30;
    rebuy.players[100] = {0};
    rebuy.players[101] = {1};
    tournaments.storePlayersAwaitingRebuy(kTournament, rebuy);

    CGameDataHelperBase helper(tableRecord(kQuestionTable, 6, 'H', kTournament), 0, store.model.get(), false,
                               false);
    std::shared_ptr<CClientGameState> state = actingClientState();
    helper.setGameState(state, 0, 0);
    EXPECT_TRUE(helper.isEntryAtThisTable());
    EXPECT_TRUE(helper.showsAbsentAsDisconnected());
    EXPECT_EQ(helper.tournamentTableTimerMs(), 30000);
    const int32_t left = helper.tournamentTableTimerLeftMs(0);
    EXPECT_TRUE(left == 30000 || left == 29000) << left;
    // Seat 1's player waits with another entry; seat 2's not at all.
    EXPECT_EQ(helper.tournamentTableTimerLeftMs(1), -1);
    EXPECT_EQ(helper.tournamentTableTimerLeftMs(2), -1);
    EXPECT_EQ(helper.tournamentTableTimerLeftMs(255), -1);
    EXPECT_THROW(helper.tournamentTableTimerLeftMs(6), std::out_of_range);

    // Share prize: shown unless the client acts with actions to choose.
    EXPECT_FALSE(helper.isSharePrizeMode());
    state->available.clear();
    EXPECT_TRUE(helper.isSharePrizeMode());
    std::shared_ptr<CClientGameState> waiting = actingClientState();
    waiting->activeIdx = 1;
    helper.setGameState(waiting, 0, 0);
    EXPECT_TRUE(helper.isSharePrizeMode());
    waiting->seats[0].flags |= CBaseSeat::fSitOut;
    EXPECT_FALSE(helper.isSharePrizeMode());

    // Another entry of the same player is elsewhere.
    CGameDataHelperBase second(tableRecord(kQuestionTable, 6, 'H', kTournament), 1, store.model.get(), false,
                               false);
    EXPECT_FALSE(second.isEntryAtThisTable());
    CGameDataHelperBase cash(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
    EXPECT_FALSE(cash.isEntryAtThisTable());
    EXPECT_EQ(cash.tournamentState(), 'A');
    EXPECT_EQ(cash.tournamentTableTimerMs(), 0);
}

TEST(GameDataHelperQuestions, TablePlayersAreMatchedByTheirSeatsEntry)
{
    CHelperModel store;
    std::vector<Zavez::CTablePlayerInfo> players(3);
    players[0].playerId = 100;
    players[0].playerEntryIdx = 0;
    players[0].entryCnt = 2;
    players[0].playerRate = 7;
    players[1].playerId = 100;
    players[1].playerEntryIdx = 1;
    players[1].entryCnt = 2;
    players[1].playerRate = 8;
    players[2].playerId = 102;
    players[2].playerRate = 9;
    store.model->tables().setTablePlayers(kQuestionTable, players);
    std::vector<Zavez::CTablePlayerInfo> waiting(1);
    waiting[0].playerId = 300;
    waiting[0].playerRate = 4;
    store.model->tables().setTableWaitingPlayers(kQuestionTable, waiting);

    CGameDataHelperBase helper(tableRecord(kQuestionTable, 6), 0, store.model.get(), false, false);
    std::shared_ptr<CClientGameState> state = actingClientState();
    state->seats[0].pei = 1;
    helper.setGameState(state, 0, 0);
    EXPECT_EQ(helper.tablePlayerInfo(100).playerEntryIdx, 1u);
    EXPECT_EQ(helper.tablePlayerInfo(102).playerId, 102u);
    EXPECT_EQ(helper.tablePlayerInfo(555).playerId, 0u);
    EXPECT_EQ(helper.playerRate(100), 7u);
    EXPECT_EQ(helper.playerRate(300), 4u);
    EXPECT_EQ(helper.playerRate(555), 0u);
    EXPECT_EQ(helper.playerCountry(555).id, 0u);
    EXPECT_TRUE(helper.isClientSeat(0));
    EXPECT_FALSE(helper.isClientSeat(1));
    EXPECT_FALSE(helper.isClientSeat(255));
}

} // namespace
