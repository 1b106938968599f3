#include "QuickListFixtures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace Zavez::scl::test
{

void CListSource::listViewCellData(ITouchedListView*, int row, int, bool, CTouchedListViewCellData& data)
{
    dataRows.push_back(row);
    for (const auto& [name, text] : texts)
        if (CTouchedListViewSubCellData* subCell = data.findSubCell(hol::base::CStringUtf8(name.c_str())))
            subCell->text = text;
    if (!ownBackground.isNull())
        data.image = ownBackground;
}

void CListSource::listViewHeaderCellData(ITouchedListView*, int, CTouchedListViewHeaderCellData& data)
{
    if (!headerBackground.isNull())
        data.image = headerBackground;
}

CImage colourGrid(int cols, int rows, int cellWidth, int cellHeight, const std::vector<QColor>& colours)
{
    QImage picture(cols * cellWidth, rows * cellHeight, QImage::Format_ARGB32);
    QPainter painter(&picture);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            painter.fillRect(col * cellWidth, row * cellHeight, cellWidth, cellHeight,
                             colours[static_cast<size_t>(row * cols + col)]);
    painter.end();
    CImage image;
    image.setPixmap(QPixmap::fromImage(picture));
    return image;
}

namespace
{

CFont listTextFont(uint32_t color)
{
    CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(9);
    font.setColor(color);
    return font;
}

} // namespace

void setTestCellLayout(ITouchedListView& list, int width, int height)
{
    CTouchedListCellDesc& desc = list.cellDesc(hol::base::CStringUtf8());
    desc.size = CSize(width, height);
    desc.bkgndImages.loadImage(colourGrid(2, 2, 20, 10, {kEvenRow, kOddRow, kEvenSelected, kOddSelected}), 2,
                               2);
    desc.bkgndColor = 0xFF808080u;
    desc.selBkgndColor = 0xFF404040u;
    desc.selTextColor = 0xFFFFFFFFu;
    CTouchedListSubCellDesc* text = desc.findSubCellDesc("leftText");
    text->pos = CPosition(4, 2, 150, height - 4);
    text->pos.widthGiven = true;
    text->pos.heightGiven = true;
    text->font = listTextFont(0xFF000000u);
}

void setTestHeaderLayout(ITouchedListView& list, int width, int height)
{
    CTouchedListHeaderCellDesc& desc = list.headerCellDesc(hol::base::CStringUtf8());
    desc.size = CSize(width, height);
    desc.bkgndImages.loadImage(colourGrid(1, 2, 20, 10, {kHeaderNormal, kHeaderPressed}), 1, 2);
    CTouchedListSubCellDesc* text = desc.findSubCellDesc("text");
    text->pos = CPosition(4, 2, 100, height - 4);
    text->pos.widthGiven = true;
    text->pos.heightGiven = true;
    text->font = listTextFont(0xFFFFFFFFu);
}

} // namespace Zavez::scl::test
