#pragma once

// The rating images and rating names of the client skin: one image row per
// rating level (row 0 for level 1), one column per sub-level, and the names
// "common-value.rating_N". Owned by value by the forms that show ratings.

#include "scl/base/ImageMatrix.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Zavez::gui
{

class CResLoader;
class CSkinLS;

class CPlayerRating
{
public:
    // The "imgm" image matrix of the element at the path; false without it.
    bool loadImages(const CResLoader& loader, const hol::base::CStringUtf8& path);
    bool hasImages() const;
    // Levels count from 1. Without a sub-level (below 0) the levels run row
    // by row through the matrix; with one, the row is the level's and the
    // column the sub-level's. Indexes stop at the last column and row. The
    // matrix must not be empty.
    const scl::CImage& getImage(uint32_t level, int subLevel = -1) const;
    // Entry 0 empty, then the skin's "common-value.rating_1", "_2", ... up
    // to the first missing one.
    void loadTexts(const CSkinLS& strings);
    // The level's name (empty beyond the names); with strings and a
    // sub-level, "common-value.subrating_<sub-level>" filled with it when
    // the skin has that pattern.
    hol::base::CStringUtf8 ratingText(uint32_t level, int subLevel, const CSkinLS* strings) const;
    const std::vector<hol::base::CStringUtf8>& levelNames() const { return m_levelNames; }

    scl::CImageMatrix m_ratingImages;

private:
    std::vector<hol::base::CStringUtf8> m_levelNames;
};

} // namespace Zavez::gui
