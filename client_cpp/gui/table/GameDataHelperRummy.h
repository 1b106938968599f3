#pragma once

// The game data helper of rummy tables ("A" points, "V" deals, "W" pool):
// the base's view of the stored game with typed access to rummy states, the
// rummy table forms and the rummy variants of the table panels' forms. An
// absent player is always shown disconnected. GUI thread only.

#include <cstdint>
#include <memory>

#include "gui/table/GameDataHelperBase.h"
#include "logic/RummyClientGameState.h"

namespace Zavez::gui
{

class CGameDataHelperRummy : public CGameDataHelperBase
{
public:
    CGameDataHelperRummy(const CTableInfoPermanent& table, uint32_t playerEntryIdx,
                         cdm::CClientDataModel* model, bool replayMode, bool preview);
    ~CGameDataHelperRummy() override;

    // "/table_rummy_preview" when a preview's skin has it, else "/table_rummy",
    // with the base's layout suffixes.
    hol::base::CStringUtf8 formName(CResLoader& loader, int orientation,
                                    bool* verticalAvailable) const override;
    bool showsAbsentAsDisconnected() const override;

    // ---- typed states: std::bad_cast for a state of another kind
    const CRummyClientGameState& clientGameState() const;
    const CRummyClientGameState& clientStateBefore() const;
    const CRummyClientGameState& clientStateDuring() const;
    const CRummyClientGameState& clientStateAfter() const;
    std::shared_ptr<CRummyClientGameState> detachClientGameState();
    std::shared_ptr<CRummyClientGameState> detachClientStateBefore();
    std::shared_ptr<CRummyClientGameState> detachClientStateDuring();
    std::shared_ptr<CRummyClientGameState> detachClientStateAfter();
    // The newest stored state of this table and entry (of the game): false,
    // out untouched, for a game the store does not know; hol::base::ELogicError
    // "GameState casting failed" for a stored state of another kind. The
    // store's lock is released on every way out.
    bool getRummyGameState(CRummyClientGameState& out) const;
    bool getRummyGameStateOfGame(CRummyClientGameState& out, uint32_t gameId) const;

    // False while m_rummyLayout is clear; orientation 1 asks path +
    // "_vertical_rummy", 2 path + "_rummy" (with "_xphone" on a phone layout).
    bool hasRummyLayoutVariant(int orientation, CResLoader& loader, const hol::base::CStringUtf8& path) const;

    bool m_rummyLayout = false;
};

} // namespace Zavez::gui
