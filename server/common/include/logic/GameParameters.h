#pragma once

// The rules of a game derived from its game type, pot type, blinds and ante:
// bet units, the card layout of a hand, the rows of Chinese poker, the names
// of the betting rounds and small queries on draws, seats, card order and the
// halves of split games.
//
// Game types are single ASCII letters held in an int: 31 are known
// ('A'..'Z', '#', '6', '[', ']', '^'). Pot types are letters too: 'F' fixed
// limit, 'P' pot limit, 'U' no limit, 'O', 'T', 'W' scoring pots.

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"

namespace Zavez
{

class CGameParameters
{
public:
    // Runs initBy and never lets its error escape: an invalid game is logged,
    // reported and written to the standard error stream, and the object keeps
    // what initBy had set. isValid() tells whether initBy succeeded.
    CGameParameters(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind, int64_t ante);

    // Validates and derives every member; throws hol::base::ELogicError
    // ("Not positive small blind", "Small blind is greater than big blind",
    // "Unknown game type: X").
    void initBy(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind, int64_t ante);
    // Pot type 'F' (or the one given), blinds 100 and 200, no ante.
    static CGameParameters makeDefault(int32_t gameType);
    static CGameParameters makeDefault(int32_t gameType, int32_t potType);
    // The stakes of one game of a mixed table adjusted to its pot type, then
    // initBy, whose error passes to the caller.
    void initForMixedGame(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind,
                          int64_t ante, bool mixHasFixedLimit, bool fixedLimitStakes);

    // True once initBy has accepted the input; false after a failed one.
    bool isValid() const { return m_valid; }

    uint64_t maxPlayers() const;
    uint8_t drawCount() const;
    uint64_t maxDrawCards() const;
    uint64_t drawsLeft(uint32_t round) const;
    bool isDrawRound(uint32_t round) const;
    bool canStillDraw(uint32_t round, uint64_t cardCount) const;
    int64_t flopRound() const;
    // The game type whose rules evaluate half 0 or 1 of a split game.
    int32_t evaluationGameType(uint8_t half) const;
    bool isDeuceToSevenLow(bool half) const;
    bool isAceLow(bool lowHalf) const;
    // The game's card order: rank first (an ace low in badugi, badacey and
    // razz), then suit; the sign of the result orders a against b.
    int32_t compareCards(int32_t a, int32_t b) const;
    // 1 for the six-plus decks ('6', 'K', 'Z'), 2 for the seven-up deck ('Q').
    uint8_t shortDeckKind() const;

    static bool isKnownGameType(int32_t gameType);
    static bool isChineseGame(int32_t gameType);
    static bool isHoldemGame(int32_t gameType);
    static bool isHoldemOrOmaha(int32_t gameType);
    static bool isOmahaGame(int32_t gameType);
    static bool isHoldemOmahaOrOmahaFive(int32_t gameType);
    static bool isBlindGame(int32_t gameType);
    static bool isStudGame(int32_t gameType);
    static bool isRummyGame(int32_t gameType);
    static bool isDrawGame(int32_t gameType);
    // 'N', 'F', 'U', 'I', 'L', 'M'.
    static std::vector<int32_t> chineseGameTypes();

    int32_t m_gameType = 0;
    int32_t m_potType = 0;
    uint64_t m_fixedTwo = 0;
    int64_t m_smallBet = 0;
    int64_t m_bigBet = 0;
    int64_t m_smallBlind = 0;
    int64_t m_bigBlind = 0;
    int64_t m_ante = 0;
    int64_t m_bringIn = 0;
    uint64_t m_boardCards = 0;
    uint64_t m_flopCards = 0;
    uint64_t m_preFlopBoardCards = 0;
    uint64_t m_maxBoardCardsInHand = 0;
    uint64_t m_cardsPerPlayer = 0;
    uint64_t m_initialCards = 0;
    uint64_t m_discards = 0;
    uint64_t m_frontRowCards = 0;
    uint64_t m_middleRowCards = 0;
    uint64_t m_backRowCards = 0;
    uint64_t m_maxHoleCardsInHand = 0;
    std::vector<bool> m_cardOpen;
    bool m_notStud = false;
    std::vector<hol::base::CStringUtf8> m_roundNames;
    uint64_t m_showDownRound = 0;

private:
    void clearRules();

    bool m_valid = false;
};

} // namespace Zavez
