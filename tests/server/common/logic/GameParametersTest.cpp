#include "logic/GameParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"

namespace Zavez
{
namespace
{

std::string parametersText(const hol::base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

// One row per game type: the card layout, seats, rounds and family flags.
struct SLayoutCase
{
    char type;
    uint64_t board, flop, preFlop, maxBoard, perPlayer, initial, discards, front, middle, back, maxHole;
    std::vector<bool> open;
    uint64_t seats;
    size_t roundCount;
    uint64_t showDown;
    bool notStud;
    int64_t flopRound;
    uint8_t drawCount;
};

const std::vector<bool> kStudOpen = {false, false, true, true, true, true, false};

std::vector<bool> flags(size_t open, size_t closed)
{
    std::vector<bool> result(open, true);
    result.insert(result.end(), closed, false);
    return result;
}

TEST(GameParameters, LayoutSeatsAndRoundsOfEveryGameType)
{
    const std::vector<SLayoutCase> cases = {
        {'H', 5, 3, 0, 5, 2, 2, 0, 0, 0, 0, 2, flags(0, 2), 23, 7, 5, true, 2, 0},
        {'6', 5, 3, 0, 5, 2, 2, 0, 0, 0, 0, 2, flags(0, 2), 23, 7, 5, true, 2, 0},
        {'Z', 5, 3, 0, 5, 2, 2, 0, 0, 0, 0, 2, flags(0, 2), 23, 7, 5, true, 2, 0},
        {'J', 5, 3, 0, 5, 2, 3, 1, 0, 0, 0, 2, flags(0, 3), 15, 7, 5, true, 2, 0},
        {'O', 5, 3, 0, 3, 4, 4, 0, 0, 0, 0, 2, flags(0, 4), 11, 7, 5, true, 2, 0},
        {'P', 5, 3, 0, 3, 4, 4, 0, 0, 0, 0, 2, flags(0, 4), 11, 7, 5, true, 2, 0},
        {'X', 5, 3, 0, 3, 5, 5, 0, 0, 0, 0, 2, flags(0, 5), 8, 7, 5, true, 2, 0},
        {'G', 5, 3, 0, 3, 5, 5, 0, 0, 0, 0, 2, flags(0, 5), 8, 7, 5, true, 2, 0},
        {'Y', 5, 3, 1, 3, 5, 5, 0, 0, 0, 0, 2, flags(0, 5), 9, 7, 5, true, 2, 0},
        {'[', 5, 3, 0, 3, 6, 6, 0, 0, 0, 0, 2, flags(0, 6), 7, 7, 5, true, 2, 0},
        {']', 5, 3, 0, 3, 6, 6, 0, 0, 0, 0, 2, flags(0, 6), 7, 7, 5, true, 2, 0},
        {'B', 0, 0, 0, 0, 4, 4, 0, 0, 0, 0, 4, flags(0, 4), 6, 10, 8, true, -1, 3},
        {'C', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(0, 5), 6, 10, 8, true, -1, 3},
        {'D', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(0, 5), 6, 10, 8, true, -1, 3},
        {'E', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(0, 5), 6, 10, 8, true, -1, 3},
        {'^', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(0, 5), 6, 10, 8, true, -1, 1},
        {'K', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(0, 5), 6, 5, 4, true, -1, 1},
        {'Q', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(0, 5), 6, 5, 4, true, -1, 1},
        {'S', 0, 0, 0, 1, 7, 3, 0, 0, 0, 0, 7, kStudOpen, 8, 8, 6, false, -1, 0},
        {'T', 0, 0, 0, 1, 7, 3, 0, 0, 0, 0, 7, kStudOpen, 8, 8, 6, false, -1, 0},
        {'R', 0, 0, 0, 1, 7, 3, 0, 0, 0, 0, 7, kStudOpen, 8, 8, 6, false, -1, 0},
        {'N', 0, 0, 0, 0, 13, 13, 0, 3, 5, 5, 5, flags(0, 13), 4, 3, 1, true, -1, 0},
        {'F', 0, 0, 0, 0, 13, 5, 0, 3, 5, 5, 5, flags(13, 0), 4, 11, 9, true, -1, 0},
        {'U', 0, 0, 0, 0, 13, 5, 0, 3, 5, 5, 5, flags(13, 0), 4, 5, 3, true, -1, 0},
        {'I', 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, flags(5, 9), 3, 7, 5, true, -1, 0},
        {'L', 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, flags(5, 10), 3, 7, 5, true, -1, 0},
        {'M', 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, flags(5, 12), 3, 7, 5, true, -1, 0},
        {'A', 0, 0, 0, 0, 13, 13, 0, 0, 0, 0, 13, flags(0, 13), 6, 0, 0, true, -1, 0},
        {'V', 0, 0, 0, 0, 13, 13, 0, 0, 0, 0, 13, flags(0, 13), 6, 0, 0, true, -1, 0},
        {'W', 0, 0, 0, 0, 13, 13, 0, 0, 0, 0, 13, flags(0, 13), 6, 0, 0, true, -1, 0},
        {'#', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0, false, -1, 0},
    };
    ASSERT_EQ(cases.size(), 31u);
    for (const SLayoutCase& c : cases)
    {
        SCOPED_TRACE(std::string("game type ") + c.type);
        const CGameParameters p = CGameParameters::makeDefault(c.type);
        EXPECT_TRUE(p.isValid());
        EXPECT_TRUE(CGameParameters::isKnownGameType(c.type));
        EXPECT_EQ(p.m_fixedTwo, 2u);
        EXPECT_EQ(p.m_boardCards, c.board);
        EXPECT_EQ(p.m_flopCards, c.flop);
        EXPECT_EQ(p.m_preFlopBoardCards, c.preFlop);
        EXPECT_EQ(p.m_maxBoardCardsInHand, c.maxBoard);
        EXPECT_EQ(p.m_cardsPerPlayer, c.perPlayer);
        EXPECT_EQ(p.m_initialCards, c.initial);
        EXPECT_EQ(p.m_discards, c.discards);
        EXPECT_EQ(p.m_frontRowCards, c.front);
        EXPECT_EQ(p.m_middleRowCards, c.middle);
        EXPECT_EQ(p.m_backRowCards, c.back);
        EXPECT_EQ(p.m_maxHoleCardsInHand, c.maxHole);
        EXPECT_EQ(p.m_cardOpen, c.open);
        EXPECT_EQ(p.maxPlayers(), c.seats);
        EXPECT_EQ(p.m_roundNames.size(), c.roundCount);
        EXPECT_EQ(p.m_showDownRound, c.showDown);
        EXPECT_EQ(p.m_notStud, c.notStud);
        EXPECT_EQ(p.flopRound(), c.flopRound);
        EXPECT_EQ(p.drawCount(), c.drawCount);
        if (c.roundCount != 0)
        {
            EXPECT_EQ(parametersText(p.m_roundNames.back()), "round-name.finished");
            EXPECT_EQ(parametersText(p.m_roundNames[c.roundCount - 2]), "round-name.show-down");
        }
    }
}

TEST(GameParameters, RoundNamesOfEachFamily)
{
    auto names = [](char type)
    {
        std::vector<std::string> result;
        for (const auto& name : CGameParameters::makeDefault(type).m_roundNames)
            result.push_back(parametersText(name));
        return result;
    };
    EXPECT_EQ(names('H'), (std::vector<std::string>{"round-name.blinds", "round-name.bring-in",
                                                    "round-name.flop", "round-name.turn", "round-name.river",
                                                    "round-name.show-down", "round-name.finished"}));
    EXPECT_EQ(names('D'), (std::vector<std::string>{"round-name.blinds", "round-name.bring-in",
                                                    "round-name.draw1", "round-name.flop", "round-name.draw2",
                                                    "round-name.turn", "round-name.draw3", "round-name.river",
                                                    "round-name.show-down", "round-name.finished"}));
    EXPECT_EQ(names('K'),
              (std::vector<std::string>{"round-name.bring-in", "round-name.draw1", "round-name.river",
                                        "round-name.show-down", "round-name.finished"}));
    EXPECT_EQ(names('S'), (std::vector<std::string>{"round-name.ante", "round-name.bring-in",
                                                    "round-name.fourth-street", "round-name.fifth-street",
                                                    "round-name.sixth-street", "round-name.seventh-street",
                                                    "round-name.show-down", "round-name.finished"}));
    EXPECT_EQ(names('N'),
              (std::vector<std::string>{"round-name.turn", "round-name.show-down", "round-name.finished"}));
    EXPECT_TRUE(names('A').empty());
}

struct SStakesCase
{
    char game;
    char pot;
    int64_t smallBlindIn, bigBlindIn, anteIn;
    int64_t smallBet, bigBet, smallBlind, bigBlind, ante, bringIn;
};

TEST(GameParameters, StakesByPotTypeAndFamily)
{
    const std::vector<SStakesCase> cases = {
        {'H', 'F', 100, 200, 0, 100, 200, 50, 100, 0, 0},
        {'H', 'U', 100, 200, 0, 200, 200, 100, 200, 0, 0},
        {'H', 'P', 100, 200, 5, 200, 200, 100, 200, 5, 0},
        {'H', 'F', 1, 1, 0, 1, 1, 1, 1, 0, 0},
        {'H', 'U', 0, 0, -3, 0, 0, 0, 0, 0, 0},
        {'H', 'O', 30, 60, 0, 30, 30, 0, 0, 0, 0},
        {'H', 0, 30, 60, 0, 60, 60, 30, 60, 0, 0},
        {'S', 'F', 100, 200, 0, 100, 200, 0, 0, 20, 50},
        {'S', 'F', 100, 200, 7, 100, 200, 0, 0, 7, 50},
        {'S', 'U', 100, 200, 0, 200, 200, 0, 0, 40, 100},
        {'R', 'U', 3, 3, 0, 3, 3, 0, 0, 1, 1},
        {'T', 'F', 1, 2, 0, 1, 2, 0, 0, 1, 1},
        {'N', 'T', 10, 20, 4, 10, 10, 0, 0, 0, 0},
        {'F', 'F', 100, 200, 4, 100, 200, 0, 0, 0, 0},
        {'A', 'U', 25, 50, 4, 25, 25, 25, 25, 0, 0},
        {'#', 'F', 100, 200, 4, 100, 200, 0, 0, 0, 0},
    };
    for (const SStakesCase& c : cases)
    {
        SCOPED_TRACE(std::string("game ") + c.game + " pot " + (c.pot ? c.pot : '0') + " blinds " +
                     std::to_string(c.smallBlindIn) + "/" + std::to_string(c.bigBlindIn));
        const CGameParameters p(c.game, c.pot, c.smallBlindIn, c.bigBlindIn, c.anteIn);
        EXPECT_TRUE(p.isValid());
        EXPECT_EQ(p.m_smallBet, c.smallBet);
        EXPECT_EQ(p.m_bigBet, c.bigBet);
        EXPECT_EQ(p.m_smallBlind, c.smallBlind);
        EXPECT_EQ(p.m_bigBlind, c.bigBlind);
        EXPECT_EQ(p.m_ante, c.ante);
        EXPECT_EQ(p.m_bringIn, c.bringIn);
    }
}

TEST(GameParameters, InitByRefusesBadInputInOrder)
{
    struct SCase
    {
        int32_t game;
        int64_t small, big;
        const char* message;
    };
    const std::vector<SCase> cases = {
        {'H', -1, 200, "Not positive small blind"},
        {'?', -1, 200, "Not positive small blind"},
        {'H', 300, 200, "Small blind is greater than big blind"},
        {'?', 300, 200, "Small blind is greater than big blind"},
        {'?', 100, 200, "Unknown game type: ?"},
        {'h', 100, 100, "Unknown game type: h"},
    };
    for (const SCase& c : cases)
    {
        CGameParameters p = CGameParameters::makeDefault('H');
        try
        {
            p.initBy(c.game, 'F', c.small, c.big, 0);
            ADD_FAILURE() << "no error for " << c.message;
        }
        catch (const hol::base::ELogicError& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_FALSE(p.isValid());
    }
}

TEST(GameParameters, ConstructorNeverThrowsAndReportsEachFailureOnce)
{
    hol::base::CSentryEvent::initialize();
    hol::base::CSentryEvent::clearSentReports();
    int unknown = 0;
    for (int type = 0; type < 256; ++type)
    {
        const bool known = CGameParameters::isKnownGameType(type);
        unknown += known ? 0 : 1;
        const size_t before = hol::base::CSentryEvent::sentReports().size();
        CGameParameters p(type, 'F', 100, 200, 0);
        EXPECT_EQ(p.isValid(), known) << type;
        EXPECT_EQ(hol::base::CSentryEvent::sentReports().size() - before, known ? 0u : 1u) << type;
        if (!known)
        {
            // The letters stay, everything else is cleared.
            EXPECT_EQ(p.m_gameType, type);
            EXPECT_EQ(p.m_potType, 'F');
            EXPECT_EQ(p.m_fixedTwo, 0u);
            EXPECT_EQ(p.m_smallBet, 0);
            EXPECT_TRUE(p.m_roundNames.empty());
            EXPECT_EQ(p.maxPlayers(), 0u);
        }
    }
    EXPECT_EQ(unknown, 256 - 31);
    const auto reports = hol::base::CSentryEvent::sentReports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(parametersText(reports.back().message), "Exception caught in CGameParameters::initBy()");
    ASSERT_EQ(reports.back().extra.size(), 1u);
    EXPECT_EQ(parametersText(reports.back().extra[0].key), "error");
    EXPECT_EQ(parametersText(reports.back().extra[0].text), "Unknown game type: 255");

    CGameParameters badBlinds('H', 'F', 300, 200, 0);
    EXPECT_FALSE(badBlinds.isValid());
    EXPECT_EQ(badBlinds.m_gameType, 0);
    EXPECT_EQ(badBlinds.m_potType, 0);
    EXPECT_EQ(parametersText(hol::base::CSentryEvent::sentReports().back().extra[0].text),
              "Small blind is greater than big blind");
    hol::base::CSentryEvent::clearSentReports();
    hol::base::CSentryEvent::shutdown();
}

TEST(GameParameters, InitByAgainHoldsOnlyTheNewGame)
{
    CGameParameters p = CGameParameters::makeDefault('M');
    p.initBy('H', 'U', 10, 20, 0);
    EXPECT_EQ(p.m_cardOpen, flags(0, 2));
    EXPECT_EQ(p.m_roundNames.size(), 7u);
    EXPECT_EQ(p.m_frontRowCards, 0u);
    EXPECT_EQ(p.m_discards, 0u);
    p.initBy('#', 'U', 10, 20, 0);
    EXPECT_TRUE(p.m_cardOpen.empty());
    EXPECT_TRUE(p.m_roundNames.empty());
    EXPECT_FALSE(p.m_notStud);
}

TEST(GameParameters, MixedGameStakes)
{
    struct SCase
    {
        char game, pot;
        bool mixHasFixed, fixedStakes;
        int64_t smallBet, smallBlind, bigBlind;
    };
    // Stakes 100/200 in; results after the adjustment and initBy.
    const std::vector<SCase> cases = {
        {'H', 'F', false, true, 200, 100, 200},  // doubled, then fixed-limit halves the blinds
        {'H', 'U', false, true, 100, 50, 100},   // halved
        {'H', 'P', true, true, 100, 50, 100},    // fixed stakes win over the mix rule
        {'H', 'U', true, false, 50, 25, 50},     // a quarter
        {'S', 'U', true, false, 200, 0, 0},      // not a blind game: unchanged
        {'H', 'U', false, false, 200, 100, 200}, // unchanged
    };
    for (const SCase& c : cases)
    {
        CGameParameters p = CGameParameters::makeDefault('H');
        p.initForMixedGame(c.game, c.pot, 100, 200, 0, c.mixHasFixed, c.fixedStakes);
        EXPECT_EQ(p.m_smallBet, c.smallBet) << c.game << c.pot << c.mixHasFixed << c.fixedStakes;
        EXPECT_EQ(p.m_smallBlind, c.smallBlind) << c.game << c.pot << c.mixHasFixed << c.fixedStakes;
        EXPECT_EQ(p.m_bigBlind, c.bigBlind) << c.game << c.pot << c.mixHasFixed << c.fixedStakes;
    }
    CGameParameters p = CGameParameters::makeDefault('H');
    EXPECT_THROW(p.initForMixedGame('?', 'U', 100, 200, 0, false, false), hol::base::ELogicError);
}

TEST(GameParameters, DrawsAndHalves)
{
    const CGameParameters triple = CGameParameters::makeDefault('B');
    const std::vector<uint64_t> tripleLeft = {3, 3, 3, 2, 2, 1, 1, 0, 0};
    for (uint32_t round = 0; round < tripleLeft.size(); ++round)
        EXPECT_EQ(triple.drawsLeft(round), tripleLeft[round]) << round;
    const CGameParameters single = CGameParameters::makeDefault('K');
    EXPECT_EQ(single.drawsLeft(2), 1u);
    EXPECT_EQ(single.drawsLeft(3), 0u);
    EXPECT_TRUE(single.isDrawRound(4));
    EXPECT_FALSE(single.isDrawRound(3));
    EXPECT_FALSE(CGameParameters::makeDefault('H').isDrawRound(2));
    EXPECT_FALSE(triple.canStillDraw(0, 0));
    EXPECT_TRUE(triple.canStillDraw(6, 4));
    EXPECT_FALSE(triple.canStillDraw(7, 4));

    const std::vector<std::pair<char, uint64_t>> maxDraw = {{'B', 4}, {'C', 5}, {'D', 5}, {'Q', 5}, {'^', 5},
                                                            {'E', 5}, {'K', 4}, {'J', 1}, {'H', 0}, {'S', 0}};
    for (const auto& entry : maxDraw)
        EXPECT_EQ(CGameParameters::makeDefault(entry.first).maxDrawCards(), entry.second) << entry.first;

    EXPECT_EQ(CGameParameters::makeDefault('C').evaluationGameType(0), 'B');
    EXPECT_EQ(CGameParameters::makeDefault('C').evaluationGameType(1), 'R');
    EXPECT_EQ(CGameParameters::makeDefault('E').evaluationGameType(1), 'D');
    EXPECT_EQ(CGameParameters::makeDefault('P').evaluationGameType(1), 'P');
    EXPECT_TRUE(CGameParameters::makeDefault('E').isDeuceToSevenLow(true));
    EXPECT_FALSE(CGameParameters::makeDefault('E').isDeuceToSevenLow(false));
    EXPECT_TRUE(CGameParameters::makeDefault('^').isDeuceToSevenLow(false));
    EXPECT_TRUE(CGameParameters::makeDefault('R').isAceLow(false));
    EXPECT_TRUE(CGameParameters::makeDefault('P').isAceLow(true));
    EXPECT_FALSE(CGameParameters::makeDefault('P').isAceLow(false));
    EXPECT_FALSE(CGameParameters::makeDefault('D').isAceLow(true));
    EXPECT_EQ(CGameParameters::makeDefault('6').shortDeckKind(), 1);
    EXPECT_EQ(CGameParameters::makeDefault('Q').shortDeckKind(), 2);
    EXPECT_EQ(CGameParameters::makeDefault('H').shortDeckKind(), 0);
}

TEST(GameParameters, CardOrder)
{
    // Codes: As 51, Ac 48, Kh 46, 2c 0, 2h 2, 2s 3.
    struct SCase
    {
        char game;
        int32_t a, b;
        int sign;
    };
    const std::vector<SCase> cases = {
        {'H', 51, 46, 1}, {'H', 0, 48, -1}, {'R', 48, 0, -1}, {'B', 48, 0, -1}, {'C', 51, 46, -1},
        {'H', 3, 2, 1},   {'K', 3, 2, -1},  {'K', 2, 0, 1},   {'H', 7, 7, 0},
    };
    for (const SCase& c : cases)
    {
        const int32_t result = CGameParameters::makeDefault(c.game).compareCards(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.game << " " << c.a << " " << c.b;
    }
}

TEST(GameParameters, FamilyPredicates)
{
    auto letters = [](bool (*predicate)(int32_t))
    {
        std::string result;
        for (int type = 0; type < 256; ++type)
            if (predicate(type))
                result += static_cast<char>(type);
        return result;
    };
    EXPECT_EQ(letters(&CGameParameters::isChineseGame), "FILMNU");
    EXPECT_EQ(letters(&CGameParameters::isHoldemGame), "6HZ");
    EXPECT_EQ(letters(&CGameParameters::isHoldemOrOmaha), "HO");
    EXPECT_EQ(letters(&CGameParameters::isOmahaGame), "GOPX[]");
    EXPECT_EQ(letters(&CGameParameters::isHoldemOmahaOrOmahaFive), "6HOPXZ");
    EXPECT_EQ(letters(&CGameParameters::isKnownGameType), "#6ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^");
    EXPECT_EQ(CGameParameters::chineseGameTypes(), (std::vector<int32_t>{'N', 'F', 'U', 'I', 'L', 'M'}));
}

} // namespace
} // namespace Zavez
