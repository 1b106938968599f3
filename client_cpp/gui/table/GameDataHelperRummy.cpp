#include "gui/table/GameDataHelperRummy.h"

#include "gui/base/ResLoader.h"
#include "gui/table/PokerTableRules.h"

namespace Zavez::gui
{

using hol::base::CStringUtf8;

namespace
{

const CRummyClientGameState& asRummyState(const CGameDataHelperBase::StatePtr& state)
{
    return dynamic_cast<const CRummyClientGameState&>(*state);
}

} // namespace

CGameDataHelperRummy::CGameDataHelperRummy(const CTableInfoPermanent& table, uint32_t playerEntryIdx,
                                           cdm::CClientDataModel* model, bool replayMode, bool preview)
    : CGameDataHelperBase(table, playerEntryIdx, model, replayMode, preview)
{
}

CGameDataHelperRummy::~CGameDataHelperRummy() = default;

CStringUtf8 CGameDataHelperRummy::formName(CResLoader& loader, int orientation, bool* verticalAvailable) const
{
    return tableFormName(loader, m_isPreview, "/table_rummy", "/table_rummy_preview", phoneFormSuffix(),
                         "table", m_tableInfo.seats, orientation, verticalAvailable);
}

bool CGameDataHelperRummy::showsAbsentAsDisconnected() const
{
    return true;
}

const CRummyClientGameState& CGameDataHelperRummy::clientGameState() const
{
    return asRummyState(m_gameState);
}

const CRummyClientGameState& CGameDataHelperRummy::clientStateBefore() const
{
    return asRummyState(m_stepState.before);
}

const CRummyClientGameState& CGameDataHelperRummy::clientStateDuring() const
{
    return asRummyState(m_stepState.during);
}

const CRummyClientGameState& CGameDataHelperRummy::clientStateAfter() const
{
    return asRummyState(m_stepState.after);
}

std::shared_ptr<CRummyClientGameState> CGameDataHelperRummy::detachClientGameState()
{
    return detachGameState<CRummyClientGameState>();
}

std::shared_ptr<CRummyClientGameState> CGameDataHelperRummy::detachClientStateBefore()
{
    return detachStateBefore<CRummyClientGameState>();
}

std::shared_ptr<CRummyClientGameState> CGameDataHelperRummy::detachClientStateDuring()
{
    return detachStateDuring<CRummyClientGameState>();
}

std::shared_ptr<CRummyClientGameState> CGameDataHelperRummy::detachClientStateAfter()
{
    return detachStateAfter<CRummyClientGameState>();
}

bool CGameDataHelperRummy::getRummyGameState(CRummyClientGameState& out) const
{
    return getGameState(out);
}

bool CGameDataHelperRummy::getRummyGameStateOfGame(CRummyClientGameState& out, uint32_t gameId) const
{
    return getGameStateOfGame(out, gameId);
}

bool CGameDataHelperRummy::hasRummyLayoutVariant(int orientation, CResLoader& loader,
                                                 const CStringUtf8& path) const
{
    return m_rummyLayout &&
           hasPanelLayoutVariant(loader, path, orientation, "_vertical_rummy", "_rummy", m_isPhoneLayout);
}

} // namespace Zavez::gui
