#include "gui/table/GameDataHelper.h"

#include <utility>

#include "cdm/Tables.h"
#include "config/MiniConfig.h"
#include "config/MixedGamesConfig.h"
#include "gui/base/SkinLS.h"
#include "gui/table/PokerTableRules.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

namespace Zavez::gui
{

using hol::base::CStringUtf8;

namespace
{

hol::base::logging::CLogger s_log("Client.GameDataHelper");

const CClientGameState& asPokerState(const CGameDataHelperBase::StatePtr& state)
{
    return dynamic_cast<const CClientGameState&>(*state);
}

} // namespace

CGameDataHelper::CGameDataHelper(const CTableInfoPermanent& table, uint32_t playerEntryIdx,
                                 cdm::CClientDataModel* model, bool replayMode, bool preview)
    : CGameDataHelperBase(table, playerEntryIdx, model, replayMode, preview), m_ownHighCombination(table.GT),
      m_ownLowCombination(table.GT)
{
    resetCombinations(table.GT);
}

CGameDataHelper::~CGameDataHelper() = default;

void CGameDataHelper::resetCombinations(int32_t type)
{
    const CHandCombination empty(type);
    m_ownHighCombination = empty;
    m_ownLowCombination = empty;
    m_bestHigh.assign(1, empty);
    m_bestHighSecondBoard.assign(1, empty);
    m_bestLow.assign(1, empty);
    m_bestLowSecondBoard.assign(1, empty);
    m_evaluatedInputs.clear();
}

// ---- the base's slots

bool CGameDataHelper::hasCardsInPlay() const
{
    return gui::hasCardsInPlay(clientGameState(), gameType());
}

bool CGameDataHelper::isClientInHand(const CClientGameStateBase& state, bool requireNotFolded) const
{
    if (!CGameDataHelperBase::isClientInHand(state, requireNotFolded))
        return false;
    if (!requireNotFolded)
        return true;
    const CClientSeat* seat = clientSeatOf(clientGameState());
    return seat == nullptr || !seat->hasFlag(CBaseSeat::fFolded);
}

void CGameDataHelper::combinationTexts(CStringUtf8& high, CStringUtf8& low) const
{
    clientCombinationTexts(clientGameState(), gameType(), high, low);
}

CStringUtf8 CGameDataHelper::stakesText(const CSkinLS& skin) const
{
    if (!CGameParameters::isChineseGame(gameType()))
        return CGameDataHelperBase::stakesText(skin);
    const int64_t limit = m_dataModel != nullptr ? m_dataModel->tables().getTableLimits(tableId()).first : 0;
    return chineseStakesText(m_tableInfo.smallBlind, m_tableInfo.MT, limit);
}

CStringUtf8 CGameDataHelper::mixedTableCaption(const CSkinLS& skin, const CStringUtf8& caption) const
{
    const CClientGameState& state = clientGameState();
    return skin.getFormatString("dlg.table.window-caption.base.mixed-table")
        .arg(caption, stakesText(skin), state.mixedBatchIndex, state.mixedBatchTotal);
}

CStringUtf8 CGameDataHelper::handNumberText(const CSkinLS& skin) const
{
    const CStringUtf8 text = CGameDataHelperBase::handNumberText(skin);
    if (!CGameParameters::isChineseGame(gameType()))
        return text;
    CClientGameState latest;
    if (!getClientGameState(latest))
        latest = clientGameState();
    return chineseHandCaption(text, latest);
}

CStringUtf8 CGameDataHelper::formName(CResLoader& loader, int orientation, bool* verticalAvailable) const
{
    CStringUtf8 suffix;
    if (m_chineseLayout)
        suffix += "_chinese";
    if (m_isPhoneLayout)
        suffix += "_xphone";
    const char* tablesNode = CGameParameters::isChineseGame(gameType()) ? "table_chinese" : "table";
    return tableFormName(loader, m_isPreview, "/table", "/table_preview", suffix, tablesNode,
                         m_tableInfo.seats, orientation, verticalAvailable);
}

bool CGameDataHelper::resetForTable(const CTableInfoPermanent& table, uint32_t playerEntryIdx)
{
    if (!CGameDataHelperBase::resetForTable(table, playerEntryIdx))
        return false;
    resetCombinations(table.GT);
    return true;
}

void CGameDataHelper::setGameState(const StatePtr& state, double a, double b)
{
    CGameDataHelperBase::setGameState(state, a, b);
    updateCombinations();
}

// ---- typed states

const CClientGameState& CGameDataHelper::clientGameState() const
{
    return asPokerState(m_gameState);
}

const CClientGameState& CGameDataHelper::clientStateBefore() const
{
    return asPokerState(m_stepState.before);
}

const CClientGameState& CGameDataHelper::clientStateDuring() const
{
    return asPokerState(m_stepState.during);
}

const CClientGameState& CGameDataHelper::clientStateAfter() const
{
    return asPokerState(m_stepState.after);
}

std::shared_ptr<CClientGameState> CGameDataHelper::detachClientGameState()
{
    return detachGameState<CClientGameState>();
}

std::shared_ptr<CClientGameState> CGameDataHelper::detachClientStateBefore()
{
    return detachStateBefore<CClientGameState>();
}

std::shared_ptr<CClientGameState> CGameDataHelper::detachClientStateDuring()
{
    return detachStateDuring<CClientGameState>();
}

std::shared_ptr<CClientGameState> CGameDataHelper::detachClientStateAfter()
{
    return detachStateAfter<CClientGameState>();
}

bool CGameDataHelper::getClientGameState(CClientGameState& out) const
{
    return getGameState(out);
}

bool CGameDataHelper::getClientGameStateOfGame(CClientGameState& out, uint32_t gameId) const
{
    return getGameStateOfGame(out, gameId);
}

// ---- queries

uint64_t CGameDataHelper::clientDrawsLeft() const
{
    return gui::clientDrawsLeft(clientGameState(), m_gameParameters);
}

bool CGameDataHelper::isCardInHighCombination(int32_t card, uint64_t seatIndex) const
{
    return isCardInCombinations(m_bestHigh, m_seatHigh, card, seatIndex);
}

bool CGameDataHelper::isCardInSecondBoardHighCombination(int32_t card, uint64_t seatIndex) const
{
    return isCardInCombinations(m_bestHighSecondBoard, m_seatHighSecondBoard, card, seatIndex);
}

bool CGameDataHelper::isCardInLowCombination(int32_t card, uint64_t seatIndex) const
{
    return isCardInCombinations(m_bestLow, m_seatLow, card, seatIndex);
}

bool CGameDataHelper::isCardInSecondBoardLowCombination(int32_t card, uint64_t seatIndex) const
{
    return isCardInCombinations(m_bestLowSecondBoard, m_seatLowSecondBoard, card, seatIndex);
}

bool CGameDataHelper::hasRememberedOwnCards(uint64_t seatIndex) const
{
    const CClientGameState& state = clientGameState();
    const CClientSeat* seat = clientSeatOf(state);
    if (seat == nullptr || seatIndex != state.clientIdx || seat->cards.cardsCount() != 0)
        return false;
    return ownCardsOfGame().cardsCount() != 0;
}

bool CGameDataHelper::showsRememberedOwnCards(uint64_t seatIndex) const
{
    if (CGameParameters::isChineseGame(gameType()) || !m_ownCardsPeek)
        return false;
    const CClientGameState& state = clientGameState();
    const CClientSeat* seat = clientSeatOf(state);
    return seat != nullptr && seatIndex == state.clientIdx && seat->cards.cardsCount() == 0 &&
           !seat->hasFlag(CBaseSeat::fInHand);
}

Funds CGameDataHelper::potAfterCall() const
{
    return gui::potAfterCall(clientGameState());
}

bool CGameDataHelper::hasChineseCombinations() const
{
    return gui::hasChineseCombinations(clientGameState(), gameType());
}

bool CGameDataHelper::showsAnteInCaption() const
{
    return gui::showsAnteInCaption(m_tableInfo, gameType());
}

bool CGameDataHelper::hasChineseLayoutVariant(int orientation, CResLoader& loader,
                                              const CStringUtf8& path) const
{
    return m_chineseLayout &&
           hasPanelLayoutVariant(loader, path, orientation, "_vertical_chinese", "_chinese", m_isPhoneLayout);
}

bool CGameDataHelper::updateMixedGameParameters()
{
    const CClientGameStateBase& drawn = *m_stepState.during;
    if (drawn.gameType == 0)
        return false;
    if (isMixedTable(m_tableInfo))
    {
        m_tableInfo.GT = drawn.gameType;
        m_tableInfo.PType = drawn.potType;
    }
    if (drawn.gameType == '#')
        return false;
    if (m_tableInfo.GT == m_gameParameters.m_gameType && m_tableInfo.PType == m_gameParameters.m_potType)
        return false;
    // Built aside: stakes the rules refuse leave the current game in place.
    CGameParameters next = m_gameParameters;
    try
    {
        if (m_tableInfo.mixedGameTypeName.isEmpty())
            next.initBy(m_tableInfo.GT, m_tableInfo.PType, m_tableInfo.smallBlind, m_tableInfo.bigBlind,
                        m_tableInfo.ante);
        else
        {
            bool mixHasFixedLimit = false;
            if (m_dataModel != nullptr)
            {
                // A copy taken under the configuration's lock.
                const CMixedGamesConfig mixedGames = m_dataModel->miniConfig().getMixedGamesConfig();
                for (const CMixedGamesConfig::Game& game : mixedGames.getGames(m_tableInfo.mixedGameTypeName))
                    mixHasFixedLimit = mixHasFixedLimit || game.potType == 'F';
            }
            next.initForMixedGame(m_tableInfo.GT, m_tableInfo.PType, m_tableInfo.smallBlind,
                                  m_tableInfo.bigBlind, m_tableInfo.ante, mixHasFixedLimit,
                                  m_tableInfo.tour != 0);
        }
    }
    catch (const hol::base::ELogicError& e)
    {
        HOL_LOG_ERROR(s_log,
                      CStringUtf8("updateMixedGameParameters: table #%1: %2").arg(tableId(), e.what()));
        return false;
    }
    m_gameParameters = std::move(next);
    return true;
}

void CGameDataHelper::updateCombinations()
{
    const CClientGameState& state = clientGameState();
    const int32_t type = gameType();
    // Everything is computed first and stored at the end: an evaluator error
    // leaves the previous combinations whole.
    const CClientSeat* seat = clientSeatOf(state);
    const bool ownCards = seat != nullptr && seat->cards.cardsCount() != 0;
    CHandCombination ownHigh =
        ownCards ? CHandCombination::fromText(state.highCMnemo) : CHandCombination(type);
    CHandCombination ownLow = ownCards ? CHandCombination::fromText(state.lowCMnemo) : CHandCombination(type);
    if (m_evaluatedInputs.matches(state, m_gameParameters))
    {
        // Chips moved, cards did not: the board and seat combinations stand.
        m_ownHighCombination = std::move(ownHigh);
        m_ownLowCombination = std::move(ownLow);
        return;
    }
    SBoardCombinations first = evaluateBoardCombinations(state, m_gameParameters, 0);
    SBoardCombinations second = evaluateBoardCombinations(state, m_gameParameters, 1);

    m_ownHighCombination = std::move(ownHigh);
    m_ownLowCombination = std::move(ownLow);
    m_bestHigh = std::move(first.bestHigh);
    m_bestLow = std::move(first.bestLow);
    m_seatHigh = std::move(first.seatHigh);
    m_seatLow = std::move(first.seatLow);
    m_bestHighSecondBoard = std::move(second.bestHigh);
    m_bestLowSecondBoard = std::move(second.bestLow);
    m_seatHighSecondBoard = std::move(second.seatHigh);
    m_seatLowSecondBoard = std::move(second.seatLow);
    m_evaluatedInputs.capture(state, m_gameParameters);
}

} // namespace Zavez::gui
