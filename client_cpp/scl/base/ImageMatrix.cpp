#include "scl/base/ImageMatrix.h"

#include "scl/base/Assert.h"

#include <QRegion>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

bool CImageMatrix::loadImage(const CImage& image, unsigned nCols, unsigned nRows)
{
    SCL_ASSERT(nRows > 0);
    SCL_ASSERT(nCols > 0);
    const unsigned cols = nCols;
    const unsigned rows = nRows;
    if (image.isNull())
        return false;
    m_image.clear();
    m_imgs.clear();
    m_rows = static_cast<int32_t>(rows);
    m_cols = static_cast<int32_t>(cols);
    m_imgs.resize(static_cast<size_t>(rows) * cols);
    m_cellWidth = static_cast<int32_t>(static_cast<float>(image.width()) / static_cast<float>(cols));
    m_cellHeight = static_cast<int32_t>(static_cast<float>(image.height()) / static_cast<float>(rows));
    setImage(image);
    return true;
}

bool CImageMatrix::loadImage(const CStringUtf8& path, unsigned nCols, unsigned nRows)
{
    SCL_ASSERT(nRows > 0);
    SCL_ASSERT(nCols > 0);
    CImage image;
    if (!image.load(path))
        return false;
    return loadImage(image, nCols, nRows);
}

void CImageMatrix::setImage(const CImage& image)
{
    if (m_image.isNull() || m_image.size() == image.size())
        m_image = image;
    else
        image.scaled(m_image.width(), m_image.height(), m_image);
    cutCells();
}

void CImageMatrix::cutCells()
{
    for (int r = 0; r < m_rows; ++r)
    {
        for (int c = 0; c < m_cols; ++c)
        {
            CImage& cell = m_imgs[static_cast<size_t>(c + r * m_cols)];
            cell.clear();
            m_image.copyPart(CPosition(c * m_cellWidth, r * m_cellHeight, m_cellWidth, m_cellHeight), cell);
        }
    }
}

int CImageMatrix::cellIndex(int col, int row) const
{
    const int idx = col + row * m_cols;
    SCL_ASSERT(idx >= 0);
    SCL_ASSERT(idx < (int)m_imgs.size());
    return idx;
}

CImage& CImageMatrix::imageAt(int col, int row)
{
    return m_imgs[static_cast<size_t>(cellIndex(col, row))];
}

const CImage& CImageMatrix::imageAt(int col, int row) const
{
    return m_imgs[static_cast<size_t>(cellIndex(col, row))];
}

QRegion CImageMatrix::maskRegionAt(int col, int row) const
{
    if (m_imgs.empty())
        return QRegion();
    return imageAt(col, row).maskRegion();
}

void CImageMatrix::clear()
{
    m_rows = 0;
    m_cols = 0;
    m_cellWidth = 0;
    m_cellHeight = 0;
    m_imgs.clear();
}

void CImageMatrix::resizeCells(int width, int height)
{
    if (m_imgs.empty())
        return;
    for (CImage& cell : m_imgs)
    {
        const int w =
            cell.width() == m_cellWidth || m_cellWidth == 0 ? width : cell.width() * width / m_cellWidth;
        const int h = cell.height() == m_cellHeight || m_cellHeight == 0
                          ? height
                          : cell.height() * height / m_cellHeight;
        cell.scaled(w, h, cell);
    }
    m_cellWidth = width;
    m_cellHeight = height;
    if (m_image.size() != CSize(m_cols * width, m_rows * height))
        m_image.scaled(m_cols * width, m_rows * height, m_image);
}

void CImageMatrix::trimCell(int col, int row, int left, int top, int right, int bottom)
{
    if (m_imgs.empty() || (left == 0 && top == 0 && right == 0 && bottom == 0))
        return;
    CImage& cell = imageAt(col, row);
    const CPosition part(left, top, cell.width() - left - right, cell.height() - bottom - top);
    CImage trimmed;
    cell.copyPart(part, trimmed);
    cell = trimmed;
}

void CImageMatrix::updateCellSize()
{
    int w = 0;
    int h = 0;
    for (const CImage& cell : m_imgs)
    {
        w = std::max(w, cell.width());
        h = std::max(h, cell.height());
    }
    m_cellWidth = w;
    m_cellHeight = h;
}

void CImageMatrix::preparePixmaps()
{
    for (CImage& cell : m_imgs)
        if (!cell.isDeferred())
            cell.pixmap();
}

void setCharImage(CCharImages& table, const CStringUtf8& key, const CImage& image)
{
    table[key] = image;
}

void clearCharImages(CCharImages& table)
{
    table.clear();
}

CImage composeCharImages(const CCharImages& table, const CStringUtf8& text)
{
    CImage result;
    for (const char* p = text.begin(); p < text.end();)
    {
        const size_t length = CStringUtf8::sequenceLength[static_cast<unsigned char>(*p)];
        const size_t step = length == 0 ? 1 : std::min<size_t>(length, static_cast<size_t>(text.end() - p));
        const CStringUtf8 key(p, step);
        p += step;
        auto it = table.find(key);
        if (it == table.end())
            continue;
        const CImage& glyph = it->second;
        const int w = result.width();
        CImage canvas;
        result.placedOnCanvas(0, w + glyph.width(), 0, std::max(result.height(), glyph.height()), canvas);
        result = canvas;
        glyph.copyPart(glyph.rect(), result, CPoint(w, 0));
    }
    return result;
}

} // namespace Zavez::scl
