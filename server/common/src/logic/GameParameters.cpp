#include "logic/GameParameters.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{

hol::base::logging::CLogger& logChannel()
{
    static hol::base::logging::CLogger s_log("Zavez.Common.Logic.CGameParameters");
    return s_log;
}
// The channel exists from program start, as every class channel does.
[[maybe_unused]] const bool kChannelCreated = (logChannel(), true);

bool isOneOf(int32_t value, const char* letters)
{
    return value > 0 && value < 128 && std::strchr(letters, static_cast<char>(value)) != nullptr;
}

struct SLayout
{
    const char* types;
    uint64_t board, flop, preFlop, maxBoardInHand, perPlayer, initial, discards, front, middle, back,
        maxHoleInHand;
    // Open flags: `openFirst` true flags, then `closedAfter` false ones; stud
    // has its own pattern.
    uint64_t openFirst, closedAfter;
};

const SLayout kLayouts[] = {
    {"6HZ", 5, 3, 0, 5, 2, 2, 0, 0, 0, 0, 2, 0, 2},     {"J", 5, 3, 0, 5, 2, 3, 1, 0, 0, 0, 2, 0, 3},
    {"OP", 5, 3, 0, 3, 4, 4, 0, 0, 0, 0, 2, 0, 4},      {"GX", 5, 3, 0, 3, 5, 5, 0, 0, 0, 0, 2, 0, 5},
    {"Y", 5, 3, 1, 3, 5, 5, 0, 0, 0, 0, 2, 0, 5},       {"[]", 5, 3, 0, 3, 6, 6, 0, 0, 0, 0, 2, 0, 6},
    {"B", 0, 0, 0, 0, 4, 4, 0, 0, 0, 0, 4, 0, 4},       {"CDEKQ^", 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, 0, 5},
    {"RST", 0, 0, 0, 1, 7, 3, 0, 0, 0, 0, 7, 0, 0},     {"FU", 0, 0, 0, 0, 13, 5, 0, 3, 5, 5, 5, 13, 0},
    {"N", 0, 0, 0, 0, 13, 13, 0, 3, 5, 5, 5, 0, 13},    {"I", 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, 5, 9},
    {"L", 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, 5, 10},     {"M", 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, 5, 12},
    {"AVW", 0, 0, 0, 0, 13, 13, 0, 0, 0, 0, 13, 0, 13},
};

} // namespace

CGameParameters::CGameParameters(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind,
                                 int64_t ante)
{
    try
    {
        initBy(gameType, potType, smallBlind, bigBlind, ante);
    }
    catch (const hol::base::ELogicError& error)
    {
        CStringUtf8 text("Exception caught in CGameParameters::initBy(): ");
        text.append(error.what());
        HOL_LOG_ERROR(logChannel(), text);
        {
            hol::base::CSentryEvent report(hol::base::CSentryEvent::LevelError,
                                           CStringUtf8("Exception caught in CGameParameters::initBy()"));
            report.addExtra(CStringUtf8("error"), CStringUtf8(error.what()));
        }
        std::cerr << text.c_str() << std::endl;
    }
}

CGameParameters CGameParameters::makeDefault(int32_t gameType)
{
    return CGameParameters(gameType, 'F', 100, 200, 0);
}

CGameParameters CGameParameters::makeDefault(int32_t gameType, int32_t potType)
{
    return CGameParameters(gameType, potType, 100, 200, 0);
}

void CGameParameters::clearRules()
{
    m_fixedTwo = 0;
    m_smallBet = m_bigBet = m_smallBlind = m_bigBlind = m_ante = m_bringIn = 0;
    m_boardCards = m_flopCards = m_preFlopBoardCards = m_maxBoardCardsInHand = 0;
    m_cardsPerPlayer = m_initialCards = m_discards = 0;
    m_frontRowCards = m_middleRowCards = m_backRowCards = 0;
    m_maxHoleCardsInHand = 0;
    m_cardOpen.clear();
    m_notStud = false;
    m_roundNames.clear();
    m_showDownRound = 0;
}

void CGameParameters::initBy(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind,
                             int64_t ante)
{
    m_valid = false;
    if (smallBlind < 0)
        throw hol::base::ELogicError("Not positive small blind");
    if (smallBlind > bigBlind)
        throw hol::base::ELogicError("Small blind is greater than big blind");
    m_gameType = gameType;
    m_potType = potType;
    if (!isKnownGameType(gameType))
    {
        clearRules();
        // The letter itself, as one character (all known ones are ASCII; an
        // unknown byte beyond ASCII prints as its code so the text stays UTF-8).
        CStringUtf8 letter;
        if (gameType > 0 && gameType < 128)
        {
            const char one[2] = {static_cast<char>(gameType), 0};
            letter = CStringUtf8(one);
        }
        else
        {
            letter = CStringUtf8::fromInt32(gameType);
        }
        throw hol::base::ELogicError(CStringUtf8("Unknown game type: %1").arg(letter));
    }
    clearRules();
    m_fixedTwo = 2;

    // Stakes by pot type.
    if (potType == 'F')
    {
        m_smallBet = std::max<int64_t>(bigBlind / 2, 1);
        m_bigBet = bigBlind;
        m_smallBlind = std::max<int64_t>(smallBlind / 2, 1);
        m_bigBlind = std::max<int64_t>(bigBlind / 2, 1);
    }
    else if (isOneOf(potType, "OTW"))
    {
        m_smallBet = m_bigBet = smallBlind;
        m_smallBlind = m_bigBlind = 0;
    }
    else
    {
        m_smallBet = m_bigBet = bigBlind;
        m_smallBlind = smallBlind;
        m_bigBlind = bigBlind;
    }

    // Amounts by family.
    const int64_t betUnit = m_smallBet;
    if (isBlindGame(gameType))
    {
        m_ante = ante >= 0 ? ante : 0;
        m_bringIn = 0;
    }
    else if (isStudGame(gameType))
    {
        m_smallBlind = m_bigBlind = 0;
        m_ante = ante >= 1 ? ante : betUnit / 5;
        if (m_ante == 0)
            m_ante = 1;
        m_bringIn = betUnit >= 2 ? betUnit / 2 : 1;
    }
    else if (isRummyGame(gameType))
    {
        m_smallBet = m_bigBet = m_smallBlind = m_bigBlind = smallBlind;
        m_ante = m_bringIn = 0;
    }
    else
    {
        // Chinese games and the mixed table: no blinds, ante or bring-in.
        m_smallBlind = m_bigBlind = m_ante = m_bringIn = 0;
    }

    // Card layout.
    for (const SLayout& layout : kLayouts)
    {
        if (!isOneOf(gameType, layout.types))
            continue;
        m_boardCards = layout.board;
        m_flopCards = layout.flop;
        m_preFlopBoardCards = layout.preFlop;
        m_maxBoardCardsInHand = layout.maxBoardInHand;
        m_cardsPerPlayer = layout.perPlayer;
        m_initialCards = layout.initial;
        m_discards = layout.discards;
        m_frontRowCards = layout.front;
        m_middleRowCards = layout.middle;
        m_backRowCards = layout.back;
        m_maxHoleCardsInHand = layout.maxHoleInHand;
        if (isStudGame(gameType))
            m_cardOpen = {false, false, true, true, true, true, false};
        else
        {
            m_cardOpen.assign(static_cast<size_t>(layout.openFirst), true);
            m_cardOpen.insert(m_cardOpen.end(), static_cast<size_t>(layout.closedAfter), false);
        }
        break;
    }

    // Rounds.
    auto addRound = [this](const char* name) { m_roundNames.push_back(CStringUtf8(name)); };
    if (gameType == 'K' || gameType == 'Q')
    {
        for (const char* name : {"round-name.bring-in", "round-name.draw1", "round-name.river",
                                 "round-name.show-down", "round-name.finished"})
            addRound(name);
        m_showDownRound = 4;
        m_notStud = true;
    }
    else if (isBlindGame(gameType))
    {
        const bool draws = isDrawGame(gameType);
        addRound("round-name.blinds");
        addRound("round-name.bring-in");
        if (draws)
            addRound("round-name.draw1");
        addRound("round-name.flop");
        if (draws)
            addRound("round-name.draw2");
        addRound("round-name.turn");
        if (draws)
            addRound("round-name.draw3");
        addRound("round-name.river");
        m_showDownRound = m_roundNames.size();
        addRound("round-name.show-down");
        addRound("round-name.finished");
        m_notStud = true;
    }
    else if (isStudGame(gameType))
    {
        for (const char* name :
             {"round-name.ante", "round-name.bring-in", "round-name.fourth-street", "round-name.fifth-street",
              "round-name.sixth-street", "round-name.seventh-street"})
            addRound(name);
        m_showDownRound = m_roundNames.size();
        addRound("round-name.show-down");
        addRound("round-name.finished");
        m_notStud = false;
    }
    else if (isChineseGame(gameType))
    {
        const int turns = gameType == 'F' ? 9 : gameType == 'U' ? 3 : gameType == 'N' ? 1 : 5;
        for (int i = 0; i < turns; ++i)
            addRound("round-name.turn");
        m_showDownRound = m_roundNames.size();
        addRound("round-name.show-down");
        addRound("round-name.finished");
        m_notStud = true;
    }
    else if (isRummyGame(gameType))
    {
        m_notStud = true;
    }
    m_valid = true;
}

void CGameParameters::initForMixedGame(int32_t gameType, int32_t potType, int64_t smallBlind,
                                       int64_t bigBlind, int64_t ante, bool mixHasFixedLimit,
                                       bool fixedLimitStakes)
{
    if (fixedLimitStakes)
    {
        if (potType == 'F')
        {
            smallBlind *= 2;
            bigBlind *= 2;
        }
        else if (potType == 'P' || potType == 'U')
        {
            smallBlind /= 2;
            bigBlind /= 2;
        }
    }
    else if (mixHasFixedLimit && isBlindGame(gameType) && (potType == 'P' || potType == 'U'))
    {
        smallBlind /= 4;
        bigBlind /= 4;
    }
    initBy(gameType, potType, smallBlind, bigBlind, ante);
}

uint64_t CGameParameters::maxPlayers() const
{
    if (isStudGame(m_gameType) || isOneOf(m_gameType, "GX"))
        return 8;
    if (isOneOf(m_gameType, "6HJOPYZ"))
        return m_initialCards == 0 || m_boardCards > 52 ? 0 : (52 - m_boardCards) / m_initialCards;
    if (isOneOf(m_gameType, "[]"))
        return 7;
    if (isOneOf(m_gameType, "ABCDEKQVW^"))
        return 6;
    if (isOneOf(m_gameType, "FNU"))
        return 4;
    if (isOneOf(m_gameType, "ILM"))
        return 3;
    return 0;
}

uint8_t CGameParameters::drawCount() const
{
    if (isOneOf(m_gameType, "BCDE"))
        return 3;
    if (isOneOf(m_gameType, "KQ^"))
        return 1;
    return 0;
}

uint64_t CGameParameters::maxDrawCards() const
{
    if (isOneOf(m_gameType, "BCDQ^"))
        return m_cardsPerPlayer;
    if (m_gameType == 'E')
        return 5;
    if (m_gameType == 'K')
        return 4;
    if (m_gameType == 'J')
        return 1;
    return 0;
}

uint64_t CGameParameters::drawsLeft(uint32_t round) const
{
    if (isOneOf(m_gameType, "BCDE"))
        return round <= 2 ? 3 : round <= 4 ? 2 : round <= 6 ? 1 : 0;
    if (isOneOf(m_gameType, "KQ^"))
        return round <= 2 ? 1 : 0;
    return 0;
}

bool CGameParameters::isDrawRound(uint32_t round) const
{
    return isDrawGame(m_gameType) && (round == 2 || round == 4 || round == 6);
}

bool CGameParameters::canStillDraw(uint32_t round, uint64_t cardCount) const
{
    return cardCount != 0 && drawsLeft(round) > 0;
}

int64_t CGameParameters::flopRound() const
{
    return isBlindGame(m_gameType) && m_boardCards > 2 ? 2 : -1;
}

int32_t CGameParameters::evaluationGameType(uint8_t half) const
{
    if (m_gameType == 'C')
        return half == 0 ? 'B' : half == 1 ? 'R' : m_gameType;
    if (m_gameType == 'E')
        return half == 0 ? 'B' : half == 1 ? 'D' : m_gameType;
    return m_gameType;
}

bool CGameParameters::isDeuceToSevenLow(bool half) const
{
    if (m_gameType == 'D' || m_gameType == '^')
        return true;
    if (m_gameType == 'E')
        return half;
    return false;
}

bool CGameParameters::isAceLow(bool lowHalf) const
{
    if (isOneOf(m_gameType, "BCR"))
        return true;
    if (isOneOf(m_gameType, "GPT]"))
        return lowHalf;
    return false;
}

int32_t CGameParameters::compareCards(int32_t a, int32_t b) const
{
    if (a == b)
        return 0;
    const bool aceLow = isOneOf(m_gameType, "BCR");
    auto rankOf = [aceLow](int32_t card)
    {
        const int32_t rank = card >> 2;
        return aceLow && rank == 12 ? -1 : rank;
    };
    if (rankOf(a) != rankOf(b))
        return rankOf(a) - rankOf(b);
    static const int32_t kTurkishSuits[4] = {0, 1, 3, 2};
    if (m_gameType == 'K')
        return kTurkishSuits[a & 3] - kTurkishSuits[b & 3];
    return (a & 3) - (b & 3);
}

uint8_t CGameParameters::shortDeckKind() const
{
    if (isOneOf(m_gameType, "6KZ"))
        return 1;
    if (m_gameType == 'Q')
        return 2;
    return 0;
}

bool CGameParameters::isKnownGameType(int32_t gameType)
{
    return (gameType >= 'A' && gameType <= 'Z') || isOneOf(gameType, "#6[]^");
}

bool CGameParameters::isChineseGame(int32_t gameType)
{
    return isOneOf(gameType, "FILMNU");
}

bool CGameParameters::isHoldemGame(int32_t gameType)
{
    return isOneOf(gameType, "6HZ");
}

bool CGameParameters::isHoldemOrOmaha(int32_t gameType)
{
    return isOneOf(gameType, "HO");
}

bool CGameParameters::isOmahaGame(int32_t gameType)
{
    return isOneOf(gameType, "GOPX[]");
}

bool CGameParameters::isHoldemOmahaOrOmahaFive(int32_t gameType)
{
    return isOneOf(gameType, "6HOPXZ");
}

bool CGameParameters::isBlindGame(int32_t gameType)
{
    return isOneOf(gameType, "6HZJOPXG[]YBCDE^KQ");
}

bool CGameParameters::isStudGame(int32_t gameType)
{
    return isOneOf(gameType, "RST");
}

bool CGameParameters::isRummyGame(int32_t gameType)
{
    return isOneOf(gameType, "AVW");
}

bool CGameParameters::isDrawGame(int32_t gameType)
{
    return isOneOf(gameType, "BCDEKQ^");
}

std::vector<int32_t> CGameParameters::chineseGameTypes()
{
    return {'N', 'F', 'U', 'I', 'L', 'M'};
}

} // namespace Zavez
