#include "gui/PlayerRating.h"

#include "gui/base/ResLoader.h"
#include "gui/base/SkinLS.h"
#include "scl/base/Assert.h"

#include <algorithm>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

bool CPlayerRating::loadImages(const CResLoader& loader, const CStringUtf8& path)
{
    return loader.loadImageMatrix(path, m_ratingImages, "imgm");
}

bool CPlayerRating::hasImages() const
{
    return !m_ratingImages.isEmpty() && m_ratingImages.cols() > 0 && m_ratingImages.rows() > 0;
}

const scl::CImage& CPlayerRating::getImage(uint32_t level, int subLevel) const
{
    SCL_ASSERT(!m_ratingImages.isEmpty());
    const uint32_t cols = static_cast<uint32_t>(m_ratingImages.cols());
    const uint32_t rows = static_cast<uint32_t>(m_ratingImages.rows());
    const uint32_t n = level - 1;
    uint32_t col = 0;
    uint32_t row = 0;
    if (subLevel < 0)
    {
        col = n % cols;
        row = n / cols;
    }
    else
    {
        col = std::min(static_cast<uint32_t>(subLevel), cols - 1);
        row = std::min(n, rows - 1);
    }
    col = std::min(col, cols - 1);
    row = std::min(row, rows - 1);
    return m_ratingImages.imageAt(static_cast<int>(col), static_cast<int>(row));
}

void CPlayerRating::loadTexts(const CSkinLS& strings)
{
    m_levelNames.clear();
    m_levelNames.emplace_back();
    for (int i = 1;; ++i)
    {
        const CStringUtf8 key = CStringUtf8("common-value.rating_%1").arg(i);
        if (!strings.hasString(key))
            break;
        m_levelNames.push_back(strings.getString(key));
    }
}

CStringUtf8 CPlayerRating::ratingText(uint32_t level, int subLevel, const CSkinLS* strings) const
{
    CStringUtf8 name;
    if (level < m_levelNames.size())
        name = m_levelNames[level];
    else if (!m_levelNames.empty())
        name = m_levelNames.front();
    if (strings != nullptr && subLevel >= 0)
    {
        const CStringUtf8 key = CStringUtf8("common-value.subrating_%1").arg(subLevel);
        if (strings->hasString(key))
            return strings->getFormatString(key).arg(name);
    }
    return name;
}

} // namespace Zavez::gui
