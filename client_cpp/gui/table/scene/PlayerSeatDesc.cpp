#include "gui/table/scene/PlayerSeatDesc.h"

namespace Zavez::gui
{

// Every member copies itself: pictures and matrices keep pixel data that
// is copied on the first write, lists copy element by element. The level
// icons share their pictures, which nothing changes in place: a new load
// replaces one record's map and leaves the other's alone.
CPlayerSeatGraphics::CPlayerSeatGraphics() = default;
CPlayerSeatGraphics::CPlayerSeatGraphics(const CPlayerSeatGraphics& other) = default;
CPlayerSeatGraphics& CPlayerSeatGraphics::operator=(const CPlayerSeatGraphics& other) = default;
CPlayerSeatGraphics::~CPlayerSeatGraphics() = default;

CPlayerSeatDesc::CPlayerSeatDesc() = default;
CPlayerSeatDesc::CPlayerSeatDesc(const CPlayerSeatDesc& other) = default;
CPlayerSeatDesc& CPlayerSeatDesc::operator=(const CPlayerSeatDesc& other) = default;
CPlayerSeatDesc::~CPlayerSeatDesc() = default;

CChineseHandPointsInfo::CChineseHandPointsInfo() = default;
CChineseHandPointsInfo::CChineseHandPointsInfo(const CChineseHandPointsInfo& other) = default;
CChineseHandPointsInfo& CChineseHandPointsInfo::operator=(const CChineseHandPointsInfo& other) = default;
CChineseHandPointsInfo::~CChineseHandPointsInfo() = default;

} // namespace Zavez::gui
