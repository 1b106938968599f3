#pragma once

#include <cstdint>
#include <vector>

// The poker variants the lobby groups under one game-type tab, with their
// membership tests, and the same tests applied to the game type remembered
// by the tables filter. Game types are letters held in an int; 0 means all.
namespace Zavez::utils::QtZavezUtils
{

using GameTypeList = std::vector<int32_t>;

// The game types the lobby filters offer (hold'em, the Omaha family,
// Courchevel, the stud family and razz).
const GameTypeList& filterGameTypes();

const GameTypeList& holdemGameTypes();
const GameTypeList& omahaGameTypes();
const GameTypeList& studGameTypes();
const GameTypeList& studFamilyGameTypes();
const GameTypeList& classicGameTypes();
// Empty: they serve lobby tabs that hold no game types.
const GameTypeList& spareGameTypesA();
const GameTypeList& spareGameTypesB();
const GameTypeList& spareGameTypesC();
const GameTypeList& spareGameTypesD();

bool isHoldemGameType(int32_t gameType);
bool isOmahaGameType(int32_t gameType);
bool isStudGameType(int32_t gameType);
bool isStudFamilyGameType(int32_t gameType);
bool isInClassicGameTypes(int32_t gameType);
bool isClassicGameType(int32_t gameType);
bool isSpareGameTypeA(int32_t gameType);
bool isSpareGameTypeC(int32_t gameType);
bool isSpareGameTypeD(int32_t gameType);
// A Chinese-poker variant ('N', 'F', 'U', 'I', 'L', 'M'); 0 is none.
bool isChineseGameType(int32_t gameType);

// The tables filter's game type (TTFilter::tablesGameType) in a group.
bool isTablesFilterHoldem();
bool isTablesFilterOmaha();
bool isTablesFilterStud();
bool isTablesFilterSpareA();
bool isTablesFilterSpareD();
// Also true while the tables filter shows all game types (0).
bool isTablesFilterStudFamilyOrAll();
bool isTablesFilterChinese();

} // namespace Zavez::utils::QtZavezUtils
