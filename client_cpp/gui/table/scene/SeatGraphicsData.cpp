#include "gui/table/scene/SeatGraphicsData.h"

#include "gui/TimeBar.h"

namespace Zavez::gui
{

namespace
{

scl::CPosition centred()
{
    scl::CPosition position;
    position.hAnchor = 1;
    return position;
}

scl::CPosition unset()
{
    return scl::CPosition(INT_MIN, INT_MIN, 0, 0);
}

scl::CPosition placeAt(const std::vector<scl::CPosition>& places, size_t index)
{
    if (index < places.size())
        return places[index];
    return scl::CPosition(-1000, -1000, 0, 0);
}

} // namespace

CSeatViewData::CSeatViewData()
    : m_hiddenCardsPos(centred()), m_shownCardsPos(centred()), m_betChipsPos(centred()),
      m_subOwnChipsPos(centred()), m_anteChipsPos(centred()), m_winAnimationStartPos(unset()),
      m_winAnimationEndPos(unset())
{
    m_actionPositions.max_load_factor(1.0f);
}

CSeatGraphicsData::CSeatGraphicsData() : m_openFaceCardsPos(centred()) {}

CSeatGraphicsData::CSeatGraphicsData(int x, int y, int width, int height)
    : scl::CPosition(x, y, width, height), m_openFaceCardsPos(centred())
{
}

CSeatGraphicsData::~CSeatGraphicsData() = default;

scl::CPosition CSeatGraphicsData::chatTextPosition(size_t index) const
{
    return placeAt(m_chatTextPositions, index);
}

scl::CPosition CSeatGraphicsData::chatImagePosition(size_t index) const
{
    return placeAt(m_chatImagePositions, index);
}

} // namespace Zavez::gui
