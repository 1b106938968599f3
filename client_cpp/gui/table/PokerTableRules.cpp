#include "gui/table/PokerTableRules.h"

#include <cstring>

#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "logic/ClientGameState.h"
#include "logic/GameParameters.h"
#include "utils/ZavezFormatter.h"
#include "wire/TableInfoPermanent.h"

namespace Zavez::gui
{

using hol::base::CStringUtf8;

namespace
{

bool isGameOf(int32_t gameType, const char* letters)
{
    return gameType > 0 && gameType < 128 && std::strchr(letters, gameType) != nullptr;
}

} // namespace

const CClientSeat* clientSeatOf(const CClientGameState& state)
{
    if (state.clientIdx == CClientGameStateBase::kNoSeat)
        return nullptr;
    return &state.seats.at(static_cast<size_t>(state.clientIdx));
}

bool isSplitPotGame(int32_t gameType)
{
    return isGameOf(gameType, "CEGPT]");
}

bool isBoardGame(int32_t gameType)
{
    return isGameOf(gameType, "6GHJOPXYZ[]");
}

SCombinationTextKeys combinationTextKeys(int32_t gameType)
{
    static const char kHigh[] = "dlg.table.tablegraphics.high-combination";
    static const char kLow[] = "dlg.table.tablegraphics.low-combination";
    static const char kBadugi[] = "dlg.table.tablegraphics.low-combination-badugi";
    static const char kRazz[] = "dlg.table.tablegraphics.low-combination-razz";
    static const char kTripleDraw[] = "dlg.table.tablegraphics.low-combination-27tripledraw";
    if (isGameOf(gameType, "BDR^"))
        return {kLow, nullptr};
    if (gameType == 'C')
        return {kBadugi, kRazz};
    if (gameType == 'E')
        return {kBadugi, kTripleDraw};
    if (isGameOf(gameType, "PG]T"))
        return {kHigh, kLow};
    return {kHigh, nullptr};
}

void clientCombinationTexts(const CClientGameState& state, int32_t gameType, CStringUtf8& highText,
                            CStringUtf8& lowText)
{
    highText.clear();
    lowText.clear();
    if (CGameParameters::isChineseGame(gameType))
        return;
    const CClientSeat* seat = clientSeatOf(state);
    if (seat == nullptr || seat->cards.cardsCount() == 0)
        return;
    const SCombinationTextKeys keys = combinationTextKeys(gameType);
    highText = CNLSDictionary::translate(keys.high).arg(state.highCName);
    if (keys.low != nullptr)
        lowText = CNLSDictionary::translate(keys.low).arg(state.lowCName);
}

CStringUtf8 chineseStakesText(Funds unit, int moneyType, Funds limit)
{
    CStringUtf8 text = CNLSDictionary::translate("common-string.table-stakes-chinese-fmt-ext")
                           .arg(utils::ZavezFormatter::formatMoney(unit, moneyType));
    // The limit counts units: without a positive unit there is no such count.
    if (unit > 0)
        text += CNLSDictionary::translate("dlg.table.window-caption.chinese-unit-limit")
                    .arg(static_cast<int64_t>(limit / unit));
    return text;
}

CStringUtf8 chineseHandCaption(const CStringUtf8& base, const CClientGameState& state)
{
    if (state.chineseBatchIndex == 0)
        return base;
    return CStringUtf8("%1 (%2/%3)").arg(base, state.chineseBatchIndex, state.chineseBatchTotal);
}

bool hasPanelLayoutVariant(const CResLoader& loader, const CStringUtf8& path, int orientation,
                           const char* verticalSuffix, const char* horizontalSuffix, bool phoneLayout)
{
    const char* variant = orientation == 1 ? verticalSuffix : orientation == 2 ? horizontalSuffix : nullptr;
    if (variant == nullptr)
        return false;
    return loader.hasNode(path + variant + (phoneLayout ? "_xphone" : ""));
}

bool hasCardsInPlay(const CClientGameState& state, int32_t gameType)
{
    if (state.tableState != 0 && state.tableState != 2 && state.tableState != 3)
        return false;
    if (CGameParameters::isDrawGame(gameType) || CGameParameters::isStudGame(gameType))
        return true;
    return !state.desk.boardCards(0).empty();
}

uint64_t clientDrawsLeft(const CClientGameState& state, const CGameParameters& params)
{
    const uint64_t draws = params.drawsLeft(state.roundN);
    if (draws == 0)
        return 0;
    const CClientSeat* seat = clientSeatOf(state);
    if (seat == nullptr || !params.isDrawRound(state.roundN))
        return draws;
    // Flag B: the client has drawn in this round already; Turkish poker's
    // single draw is spent the moment its round starts.
    return seat->hasFlag(CBaseSeat::fB) || state.gameType == 'K' ? draws - 1 : draws;
}

Funds potAfterCall(const CClientGameState& state)
{
    Funds pot = state.desk.pot() + state.callFunds;
    for (const CClientSeat& seat : state.seats)
        pot += seat.bet;
    return pot;
}

bool hasChineseCombinations(const CClientGameState& state, int32_t gameType)
{
    if (gameType == 'N')
        return true;
    if (!isGameOf(gameType, "FILMU"))
        return false;
    const CClientSeat* seat = clientSeatOf(state);
    return seat != nullptr && (seat->flags & (CBaseSeat::fL0 | CBaseSeat::fL1 | CBaseSeat::fL2)) != 0;
}

bool isMixedTable(const CTableInfoPermanent& table)
{
    return table.GT == '#' || !table.mixedGameTypeName.isEmpty();
}

bool showsAnteInCaption(const CTableInfoPermanent& table, int32_t gameType)
{
    if (table.tour != 0)
        return false;
    if (isMixedTable(table))
        return true;
    if (CGameParameters::isStudGame(gameType))
        return false;
    return table.ante > 0;
}

} // namespace Zavez::gui
