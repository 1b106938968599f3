#pragma once

// The poker table's rules and texts that need no helper object: captions of
// the client's combinations, the Chinese-poker stakes and hand captions, the
// table skin's form names with their layout variants, draws left, the pot
// after a call and the family tests the table drawing asks.

#include <cstdint>

#include "gui/table/TableFormNames.h"
#include "hol/base/StringUtf8.h"
#include "wire/Funds.h"

namespace Zavez
{
class CClientGameState;
class CClientSeat;
class CGameParameters;
class CTableInfoPermanent;
} // namespace Zavez

namespace Zavez::gui
{
class CResLoader;

// The client's seat of a state; null without one. An index beyond the
// seats is the seat lookup's std::out_of_range.
const CClientSeat* clientSeatOf(const CClientGameState& state);

// Game families by game-type letter.
bool isSplitPotGame(int32_t gameType);
bool isBoardGame(int32_t gameType);

// The translation keys of the high and the low combination caption; null
// where the game shows no such caption.
struct SCombinationTextKeys
{
    const char* high;
    const char* low;
};
SCombinationTextKeys combinationTextKeys(int32_t gameType);

// Both texts emptied, then filled from the process-wide translations with
// the server's "highCName" and "lowCName" as they are, unless the game is
// Chinese poker or the client has no seat with cards. A client seat index
// beyond the seats throws std::out_of_range.
void clientCombinationTexts(const CClientGameState& state, int32_t gameType, hol::base::CStringUtf8& highText,
                            hol::base::CStringUtf8& lowText);

// The stakes of a Chinese-poker table: the unit, then the limit in units.
// A unit of 0 or less has no limit in units: the stakes part stands alone.
hol::base::CStringUtf8 chineseStakesText(Funds unit, int moneyType, Funds limit);
// The hand caption with " (position/size)" of the Chinese batch when the
// position is not 0.
hol::base::CStringUtf8 chineseHandCaption(const hol::base::CStringUtf8& base, const CClientGameState& state);

// Whether a panel form has a game family's variant: orientation 1 asks
// path + verticalSuffix, 2 path + horizontalSuffix, each with "_xphone" on a
// phone layout; any other orientation has none.
bool hasPanelLayoutVariant(const CResLoader& loader, const hol::base::CStringUtf8& path, int orientation,
                           const char* verticalSuffix, const char* horizontalSuffix, bool phoneLayout);

// Rules read from a poker state; gameType and params are the table's
// current game (on mixed tables the game of the hand).
bool hasCardsInPlay(const CClientGameState& state, int32_t gameType);
uint64_t clientDrawsLeft(const CClientGameState& state, const CGameParameters& params);
Funds potAfterCall(const CClientGameState& state);
bool hasChineseCombinations(const CClientGameState& state, int32_t gameType);
bool showsAnteInCaption(const CTableInfoPermanent& table, int32_t gameType);
// Whether the table runs a mixed game ("#" or a named mix).
bool isMixedTable(const CTableInfoPermanent& table);

} // namespace Zavez::gui
