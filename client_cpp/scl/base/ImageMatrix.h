#pragma once

// A skin picture cut into a grid of equal cells (state images, icon sets),
// and the character image tables that let skins draw short texts with
// picture glyphs. Cells are cut with copyPart, so each keeps its own part of
// the file and can release and restore its pixels alone.

#include "scl/base/Image.h"

#include "hol/base/StringUtf8.h"

#include <map>
#include <vector>

class QRegion;

namespace Zavez::scl
{

class CImageMatrix
{
public:
    CImageMatrix() = default;

    bool loadImage(const CImage& image, unsigned cols, unsigned rows);
    bool loadImage(const hol::base::CStringUtf8& path, unsigned cols, unsigned rows);
    void setImage(const CImage& image);

    CImage& imageAt(int col, int row);
    const CImage& imageAt(int col, int row) const;
    QRegion maskRegionAt(int col, int row) const;

    void clear();
    void resizeCells(int width, int height);
    void trimCell(int col, int row, int left, int top, int right, int bottom);
    void updateCellSize();
    void preparePixmaps();

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    bool isEmpty() const { return m_imgs.empty(); }
    const CImage& image() const { return m_image; }

private:
    int cellIndex(int col, int row) const;
    void cutCells();

    int32_t m_rows = 0;
    int32_t m_cols = 0;
    int32_t m_cellWidth = 0;
    int32_t m_cellHeight = 0;
    CImage m_image;
    std::vector<CImage> m_imgs;
};

// One-character keys in byte order.
using CCharImages = std::map<hol::base::CStringUtf8, CImage>;

void setCharImage(CCharImages& table, const hol::base::CStringUtf8& key, const CImage& image);
void clearCharImages(CCharImages& table);
// The glyphs of the text's known characters side by side, top-aligned.
CImage composeCharImages(const CCharImages& table, const hol::base::CStringUtf8& text);

} // namespace Zavez::scl
