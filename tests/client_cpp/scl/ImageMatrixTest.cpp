#include "scl/base/ImageMatrix.h"
#include "scl/base/QtText.h"

#include "ImageFiles.h"

#include <gtest/gtest.h>

#include <QRegion>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

QColor matrixProbe(const CImage& image, int x, int y)
{
    const QImage pixels = image.pixmap().toImage();
    const qreal ratio = pixels.devicePixelRatio();
    return pixels.pixelColor(int(x * ratio), int(y * ratio));
}

class ImageMatrixTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CImage::clearCaches();
        stripPath = fromQString(folder.write("states.png", scltest::quarterStrip(120, 40)));
    }

    scltest::CImageFolder folder;
    CStringUtf8 stripPath;
};

TEST_F(ImageMatrixTest, CellsAreCutFromTheirOwnPartOfTheFile)
{
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(stripPath, 4, 1));
    EXPECT_EQ(matrix.cellWidth(), 30);
    EXPECT_EQ(matrix.cellHeight(), 40);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    for (int col = 0; col < 4; ++col)
    {
        const CImage& cell = matrix.imageAt(col, 0);
        EXPECT_EQ(cell.sourceRect(), CPosition(col * 30, 0, 30, 40));
        EXPECT_EQ(cell.size(), CSize(30, 40));
        EXPECT_EQ(cell.path(), stripPath);
        EXPECT_EQ(matrixProbe(cell, 15, 20), colours[col]);
    }
    // A cell releases and restores its pixels alone.
    CImage& last = matrix.imageAt(3, 0);
    last.unload();
    EXPECT_FALSE(matrix.imageAt(2, 0).isUnloaded());
    last.reload();
    EXPECT_EQ(matrixProbe(last, 29, 39), QColor(Qt::white));
    EXPECT_EQ(matrix.maskRegionAt(1, 0).boundingRect(), QRect(0, 0, 30, 40));

    // Remainders are dropped: 100 wide in 3 columns gives 33 each.
    CImageMatrix odd;
    ASSERT_TRUE(odd.loadImage(CImage(100, 10), 3, 2));
    EXPECT_EQ(odd.cellWidth(), 33);
    EXPECT_EQ(odd.cellHeight(), 5);
    EXPECT_EQ(odd.imageAt(2, 1).sourceRect(), CPosition(66, 5, 33, 5));

    CImageMatrix failed;
    EXPECT_FALSE(failed.loadImage(fromQString(folder.path("missing.png")), 2, 2));
    EXPECT_FALSE(failed.loadImage(CImage(), 2, 2));
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(failed.maskRegionAt(0, 0).isEmpty());
}

TEST_F(ImageMatrixTest, ResizingTrimmingAndReplacingCells)
{
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(stripPath, 4, 1));
    matrix.trimCell(1, 0, 5, 0, 5, 10);
    EXPECT_EQ(matrix.imageAt(1, 0).size(), CSize(20, 30));
    EXPECT_EQ(matrix.imageAt(1, 0).sourceRect(), CPosition(35, 0, 20, 30));
    matrix.updateCellSize();
    EXPECT_EQ(matrix.cellWidth(), 30);

    matrix.resizeCells(60, 80);
    EXPECT_EQ(matrix.imageAt(0, 0).size(), CSize(60, 80));
    EXPECT_EQ(matrix.imageAt(1, 0).size(), CSize(40, 60)); // keeps its share of the cell
    EXPECT_EQ(matrix.image().size(), CSize(240, 80));
    EXPECT_EQ(matrixProbe(matrix.imageAt(3, 0), 59, 79), QColor(Qt::white));

    matrix.trimCell(2, 0, 30, 0, 30, 0);
    EXPECT_TRUE(matrix.imageAt(2, 0).isNull());

    // A new whole picture of another size is scaled to the grid's.
    matrix.setImage(CImage(120, 40, 0xff0000ff));
    EXPECT_EQ(matrix.image().size(), CSize(240, 80));
    EXPECT_EQ(matrixProbe(matrix.imageAt(2, 0), 10, 10), QColor(Qt::red));

    CImageMatrix empty;
    empty.resizeCells(10, 10);
    EXPECT_EQ(empty.cellWidth(), 0);
    matrix.clear();
    EXPECT_TRUE(matrix.isEmpty());
    EXPECT_EQ(matrix.image().size(), CSize(240, 80));
}

TEST_F(ImageMatrixTest, ACellOutsideTheGridStopsTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(stripPath, 4, 1));
    EXPECT_DEATH(matrix.imageAt(4, 0), "idx < \\(int\\)m_imgs.size\\(\\)");
    EXPECT_DEATH(matrix.loadImage(stripPath, 0, 1), "nCols > 0");
}

TEST_F(ImageMatrixTest, CharacterImagesStandSideBySide)
{
    CCharImages table;
    setCharImage(table, "1", CImage(4, 6, 0xff0000ff));
    setCharImage(table, "5", CImage(3, 9, 0xff00ff00));
    setCharImage(table, "\xE2\x82\xAC", CImage(2, 2, 0xffff0000)); // the euro sign
    const CImage text = composeCharImages(table, "1,5\xE2\x82\xAC");
    EXPECT_EQ(text.size(), CSize(9, 9));
    EXPECT_EQ(matrixProbe(text, 1, 1), QColor(Qt::red));
    EXPECT_EQ(matrixProbe(text, 1, 7).alpha(), 0); // below the shorter glyph
    EXPECT_EQ(matrixProbe(text, 5, 7), QColor(Qt::green));
    EXPECT_EQ(matrixProbe(text, 8, 0), QColor(Qt::blue));
    EXPECT_TRUE(composeCharImages(table, ",;").isNull());
    EXPECT_TRUE(composeCharImages(table, "").isNull());
    clearCharImages(table);
    EXPECT_TRUE(table.empty());
}

} // namespace
} // namespace Zavez::scl
