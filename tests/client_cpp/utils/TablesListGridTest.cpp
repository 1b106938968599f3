// A lobby grid filled from a tables list through the presentation texts and
// order: real CGrid widgets offscreen, grabbed as the player sees them.
#include "../gui/GuiTestSupport.h"
#include "LobbyListsFixture.h"
#include "TablesListGridSink.h"

#include "scl/base/ControlText.h"
#include "scl/base/Font.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/QtGridView.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <QApplication>
#include <QImage>
#include <QTextDocument>
#include <QWidget>

#include <memory>
#include <vector>

namespace zavez::test
{

using hol::base::CStringUtf8;
using Zavez::CTableInfo;
using namespace Zavez::scl;

class TablesListGridTest : public CLobbyListsFixture
{
protected:
    void SetUp() override
    {
        CLobbyListsFixture::SetUp();
        guitest::fill(skin.skinDictionary(),
                      {"common-string.none-value:=-", "common-string.table-stakes-fmt:=%1/%2",
                       "common-string.table-players-fmt:=%1 of %2",
                       "common-string.table-sub-type-straddle:=Straddle",
                       "common-string.table-sub-type-private:=Private", "gt-mixed.potType:=Mixed"});
        CFont font;
        font.setFace("DejaVu Sans");
        font.setPointSize(10);
        font.setColor(0xff000000u);
        widget.resize(kWidth, kHeight);
        window = std::make_unique<CWidgetWindow>(&widget, false);
        grid.evenRowColor() = 0xfff0f0f0u;
        grid.hasEvenRowColor() = true;
        grid.create(window.get(), CPosition(0, 0, kWidth, kHeight), font, font, 0, 1);
        const std::pair<const char*, int> columns[] = {
            {"name", 150}, {"stakes", 110}, {"players", 80}, {"game-pot", 130}, {"sub-type", 130}};
        for (const auto& [id, width] : columns)
            grid.addColumn(id, id, width, 0, 0, 0xff000000u, false);
    }

    void TearDown() override
    {
        grid.destroyWindow();
        CLobbyListsFixture::TearDown();
    }

    void add(uint32_t id, const char* name, int gameType, int64_t smallBlind, unsigned long long players,
             unsigned flags = 0)
    {
        CTableInfo table = makeTable(id, name, gameType, smallBlind, players);
        table.flags = flags;
        if (gameType == '#')
            table.mixedGameTypeName = CStringUtf8("HORSE");
        sink.list.Add(table, Zavez::utils::LabelStyle());
    }

    CStringUtf8 shown(int row, int column)
    {
        return fromQString(grid.view()->model()->index(row, column).data(Qt::DisplayRole).toString());
    }

    static constexpr int kWidth = 604;
    static constexpr int kHeight = 200;
    guitest::CGlobalStrings global;
    guitest::CSkinStrings skin;
    QWidget widget;
    std::unique_ptr<CWidgetWindow> window;
    CTablesListGridSink sink{skin};
    CGrid grid{&sink};
};

TEST_F(TablesListGridTest, GridShowsSortedPresentationTextsAndNamesLiterally)
{
    add(1, "Amber", 'H', 100, 5, Zavez::CTableInfoPermanent::kStraddle);
    add(2, "<b>x</b>", 'O', 50, 2, Zavez::CTableInfoPermanent::kPrivate);
    add(3, "Cobalt", '#', 200, 0);
    add(4, "Dune", 'H', 100, 5);
    sink.list.m_vOrder = {0, 1, 2, 3};
    grid.setSorting("players", false);
    widget.show();
    grid.sortRows();
    QApplication::processEvents();

    // Players descending: five (fewer seats equal, lower stakes first in
    // this direction, then names down), two, none.
    ASSERT_EQ(grid.getRowCount(), 4);
    EXPECT_EQ(shown(0, 0), CStringUtf8("Dune"));
    EXPECT_EQ(shown(1, 0), CStringUtf8("Amber"));
    EXPECT_EQ(shown(2, 2), CStringUtf8("2 of 6"));
    EXPECT_EQ(shown(3, 3), CStringUtf8("HORSE"));
    EXPECT_EQ(shown(1, 4), CStringUtf8("Straddle"));
    EXPECT_EQ(shown(2, 3), CStringUtf8("Omaha NL"));

    // The room's name shows as the characters it is made of, read the way
    // the grid reads a cell: laid out as markup when it looks like markup,
    // else as plain text (then entities would show as they are).
    const CStringUtf8 name = shown(2, 0);
    QString seen = toQString(name);
    if (looksLikeMarkup(name))
    {
        QTextDocument document;
        document.setHtml(seen);
        seen = document.toPlainText();
    }
    EXPECT_EQ(seen, QStringLiteral("<b>x</b>"));

    const QImage image = widget.grab().toImage();
    const QByteArray folder = qgetenv("ZAVEZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QString::fromUtf8(folder) + QStringLiteral("/tables-list-grid.png"));
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    // Text was painted in the name column of each row: dark pixels there.
    const int rowHeight = grid.getRowHeight();
    const int top = grid.getHeaderHeight();
    for (int row = 0; row < 4; ++row)
    {
        int dark = 0;
        for (int y = top + row * rowHeight; y < top + (row + 1) * rowHeight; ++y)
            for (int x = 2; x < 148; ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(dark, 10) << row;
    }
}

} // namespace zavez::test
