#include "utils/GameTypeGroups.h"

#include "logic/GameParameters.h"
#include "utils/TTFilter.h"

#include <algorithm>

namespace Zavez::utils::QtZavezUtils
{

namespace
{

// Hold'em, the Omaha family with Courchevel, the stud family with razz.
const GameTypeList kClassic = {'H', 'O', 'P', 'X', 'G', '[', ']', 'Y', 'S', 'T', 'R'};
const GameTypeList kStud = {'S', 'T', 'R'};

bool isIn(const GameTypeList& list, int32_t gameType)
{
    return std::find(list.begin(), list.end(), gameType) != list.end();
}

} // namespace

const GameTypeList& filterGameTypes()
{
    static const GameTypeList list = kClassic;
    return list;
}

const GameTypeList& holdemGameTypes()
{
    static const GameTypeList list = {'H'};
    return list;
}

const GameTypeList& omahaGameTypes()
{
    static const GameTypeList list = {'O', 'P', 'X', 'G', '[', ']', 'Y'};
    return list;
}

const GameTypeList& studGameTypes()
{
    static const GameTypeList list = kStud;
    return list;
}

const GameTypeList& studFamilyGameTypes()
{
    static const GameTypeList list = kStud;
    return list;
}

const GameTypeList& classicGameTypes()
{
    static const GameTypeList list = kClassic;
    return list;
}

const GameTypeList& spareGameTypesA()
{
    static const GameTypeList list;
    return list;
}

const GameTypeList& spareGameTypesB()
{
    static const GameTypeList list;
    return list;
}

const GameTypeList& spareGameTypesC()
{
    static const GameTypeList list;
    return list;
}

const GameTypeList& spareGameTypesD()
{
    static const GameTypeList list;
    return list;
}

bool isHoldemGameType(int32_t gameType)
{
    return isIn(holdemGameTypes(), gameType);
}

bool isOmahaGameType(int32_t gameType)
{
    return isIn(omahaGameTypes(), gameType);
}

bool isStudGameType(int32_t gameType)
{
    return isIn(studGameTypes(), gameType);
}

bool isStudFamilyGameType(int32_t gameType)
{
    return isIn(studFamilyGameTypes(), gameType);
}

bool isInClassicGameTypes(int32_t gameType)
{
    return isIn(classicGameTypes(), gameType);
}

bool isClassicGameType(int32_t gameType)
{
    return isIn(kClassic, gameType);
}

bool isSpareGameTypeA(int32_t gameType)
{
    return isIn(spareGameTypesA(), gameType);
}

bool isSpareGameTypeC(int32_t gameType)
{
    return isIn(spareGameTypesC(), gameType);
}

bool isSpareGameTypeD(int32_t gameType)
{
    return isIn(spareGameTypesD(), gameType);
}

bool isChineseGameType(int32_t gameType)
{
    return gameType != 0 && CGameParameters::isChineseGame(TTFilter::resolveGameType(gameType));
}

bool isTablesFilterHoldem()
{
    return isHoldemGameType(TTFilter::tablesGameType());
}

bool isTablesFilterOmaha()
{
    return isOmahaGameType(TTFilter::tablesGameType());
}

bool isTablesFilterStud()
{
    return isStudGameType(TTFilter::tablesGameType());
}

bool isTablesFilterSpareA()
{
    return isSpareGameTypeA(TTFilter::tablesGameType());
}

bool isTablesFilterSpareD()
{
    return isSpareGameTypeD(TTFilter::tablesGameType());
}

bool isTablesFilterStudFamilyOrAll()
{
    const int32_t gameType = TTFilter::tablesGameType();
    return gameType == 0 || isStudFamilyGameType(gameType);
}

bool isTablesFilterChinese()
{
    return isChineseGameType(TTFilter::tablesGameType());
}

} // namespace Zavez::utils::QtZavezUtils
