#pragma once

// The game data helper of poker tables (hold'em, Omaha, stud, draw games,
// Chinese poker and mixed tables): the base's view of the stored game plus
// the client's own combinations and, per board, the best combinations at the
// table and each seat's, recomputed on every change of the shown state; the
// captions of combinations, Chinese poker and mixed tables; the table skin's
// form names with the Chinese variants; game-rule queries; and typed access
// to poker states. GUI thread only.

#include <cstdint>
#include <memory>

#include "gui/table/GameDataHelperBase.h"
#include "gui/table/TableCombinations.h"
#include "logic/ClientGameState.h"
#include "logic/HandCombination.h"

namespace Zavez::gui
{

class CGameDataHelper : public CGameDataHelperBase
{
public:
    CGameDataHelper(const CTableInfoPermanent& table, uint32_t playerEntryIdx, cdm::CClientDataModel* model,
                    bool replayMode, bool preview);
    ~CGameDataHelper() override;

    // ---- the base's slots
    bool hasCardsInPlay() const override;
    using CGameDataHelperBase::isClientInHand;
    // The base's answer; with requireNotFolded the client's seat of the
    // shown state must not have folded either.
    bool isClientInHand(const CClientGameStateBase& state, bool requireNotFolded) const override;
    void combinationTexts(hol::base::CStringUtf8& high, hol::base::CStringUtf8& low) const override;
    hol::base::CStringUtf8 stakesText(const CSkinLS& skin) const override;
    hol::base::CStringUtf8 mixedTableCaption(const CSkinLS& skin,
                                             const hol::base::CStringUtf8& caption) const override;
    hol::base::CStringUtf8 formName(CResLoader& loader, int orientation,
                                    bool* verticalAvailable) const override;
    hol::base::CStringUtf8 handNumberText(const CSkinLS& skin) const override;
    bool resetForTable(const CTableInfoPermanent& table, uint32_t playerEntryIdx) override;
    void setGameState(const StatePtr& state, double a, double b) override;

    // ---- typed states: std::bad_cast for a state of another kind
    const CClientGameState& clientGameState() const;
    const CClientGameState& clientStateBefore() const;
    const CClientGameState& clientStateDuring() const;
    const CClientGameState& clientStateAfter() const;
    // Private copies (see the base's detach): "Casting from %1 to %2
    // failed" for a state of another kind, the pointer left as it was.
    std::shared_ptr<CClientGameState> detachClientGameState();
    std::shared_ptr<CClientGameState> detachClientStateBefore();
    std::shared_ptr<CClientGameState> detachClientStateDuring();
    std::shared_ptr<CClientGameState> detachClientStateAfter();
    // The newest stored state of this table and entry (of the game): false,
    // out untouched, for a game the store does not know; hol::base::ELogicError
    // "GameState casting failed" for a stored state of another kind.
    bool getClientGameState(CClientGameState& out) const;
    bool getClientGameStateOfGame(CClientGameState& out, uint32_t gameId) const;

    // ---- queries
    uint64_t clientDrawsLeft() const;
    // Card -1 never matches; seat 255 asks the best combinations, another
    // seat its own (none beyond the seat list).
    bool isCardInHighCombination(int32_t card, uint64_t seatIndex) const;
    bool isCardInSecondBoardHighCombination(int32_t card, uint64_t seatIndex) const;
    bool isCardInLowCombination(int32_t card, uint64_t seatIndex) const;
    bool isCardInSecondBoardLowCombination(int32_t card, uint64_t seatIndex) const;
    bool hasRememberedOwnCards(uint64_t seatIndex) const;
    bool showsRememberedOwnCards(uint64_t seatIndex) const;
    Funds potAfterCall() const;
    bool hasChineseCombinations() const;
    bool showsAnteInCaption() const;
    bool hasChineseLayoutVariant(int orientation, CResLoader& loader,
                                 const hol::base::CStringUtf8& path) const;
    // Switches the game parameters to the game of the hand being drawn on
    // mixed tables; true only when they changed.
    bool updateMixedGameParameters();
    void updateCombinations();

    // The game type every rule reads: that of the game parameters.
    int32_t gameType() const { return m_gameParameters.m_gameType; }

    bool m_chineseLayout = false;
    CHandCombination m_ownHighCombination;
    CHandCombination m_ownLowCombination;
    CombinationList m_bestHigh;
    CombinationList m_bestHighSecondBoard;
    CombinationList m_bestLow;
    CombinationList m_bestLowSecondBoard;
    CombinationList m_seatHigh;
    CombinationList m_seatHighSecondBoard;
    CombinationList m_seatLow;
    CombinationList m_seatLowSecondBoard;

private:
    // Own combinations empty and one empty combination per best list.
    void resetCombinations(int32_t gameType);

    // The inputs of the board and seat combinations last evaluated.
    CCombinationInputs m_evaluatedInputs;
};

} // namespace Zavez::gui
