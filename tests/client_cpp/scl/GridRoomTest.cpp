// The grid end to end: a data model logged into the loopback room fetches
// the room's cash tables, and a grid whose sink copies the model's tables
// cache shows them by name; a table the room adds later shows after the
// form's next sortRows.

#include "LoopbackSession.h"

#include "cdm/Tables.h"
#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/QtGridView.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CTableInfo;
using namespace Zavez::scl;
using namespace zavez::test;

namespace
{

// The id under which the lobby announces the loopback game server.
constexpr uint32_t kGameServerId = 3;

// What a lobby form's sink does: on every sort it copies the cash tables of
// its game type from the model's cache and orders the copy; cells are read
// from the copy.
class CTablesCacheSink : public IGridEvents
{
public:
    CTablesCacheSink(Zavez::cdm::CClientDataModel& model, int gameType) : m_model(model), m_gameType(gameType)
    {
    }

    int gridRowCount(CGrid*) override { return static_cast<int>(rows.size()); }

    CStringUtf8 gridRowColData(CGrid*, int row, const CStringUtf8& columnId) override
    {
        const CTableInfo& table = rows[static_cast<size_t>(row)];
        askedRows.insert(row);
        if (columnId == CStringUtf8("name"))
            return table.name;
        if (columnId == CStringUtf8("stakes"))
            return CStringUtf8::fromUInt64(static_cast<uint64_t>(table.smallBlind)) + "/" +
                   CStringUtf8::fromUInt64(static_cast<uint64_t>(table.bigBlind));
        return CStringUtf8::fromUInt64(table.seats);
    }

    bool gridIsSortable(CGrid*) override { return true; }

    void gridSortRows(CGrid*, const CStringUtf8& columnId, bool ascending) override
    {
        rows = m_model.tables().getCashTables(m_gameType);
        const bool byName = columnId == CStringUtf8("name");
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const CTableInfo& a, const CTableInfo& b)
                         {
                             const bool less = byName
                                                   ? std::string(a.name.c_str()) < std::string(b.name.c_str())
                                                   : a.bigBlind < b.bigBlind;
                             const bool greater =
                                 byName ? std::string(b.name.c_str()) < std::string(a.name.c_str())
                                        : b.bigBlind < a.bigBlind;
                             return ascending ? less : greater;
                         });
    }

    std::vector<CTableInfo> rows;
    std::set<int> askedRows;

private:
    Zavez::cdm::CClientDataModel& m_model;
    int m_gameType;
};

CTableInfo roomTable(uint32_t id, const char* name, long long smallBlind, long long bigBlind)
{
    CTableInfo table;
    table.tableId = id;
    table.gameServerId = kGameServerId;
    table.GT = 'H';
    table.name = name;
    table.smallBlind = smallBlind;
    table.bigBlind = bigBlind;
    table.seats = 9;
    return table;
}

class GridRoomTest : public CLoopbackSessionTest
{
protected:
    void SetUp() override
    {
        CLoopbackSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        logIn();
        // The lobby names the loopback game server as the application
        // server, which the tables list is asked of.
        const size_t from = collector.size();
        room.lobby.push(activeServers({serverInfo(kGameServerId, true, room.game.port())}));
        ASSERT_NE(
            collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kConnectionOpened); }, from),
            nullptr);
        ASSERT_NE(model.appServer(), nullptr);
        // Logged in on the lobby, the model logs in on the application
        // server too; its requests wait for that answer.
        MessagePtr appLogin = room.game.expect(msg::kLogin);
        ASSERT_NE(appLogin, nullptr);
        room.game.reply(*appLogin, result(2, "1234"));

        m_widget = std::make_unique<QWidget>();
        m_widget->resize(500, 300);
        m_widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_widget.get()));
        m_parent = std::make_unique<CWidgetWindow>(m_widget.get(), false);
        CFont font;
        font.setFace("DejaVu Sans");
        font.setPointSize(10);
        font.setColor(0xff000000u);
        m_grid.create(m_parent.get(), CPosition(0, 0, 500, 300), font, font, 0, 7);
        ASSERT_TRUE(m_grid.isWindow());
        m_grid.addColumn("Table", "name", 200, 0, 0, 0xff000000u, false);
        m_grid.addColumn("Stakes", "stakes", 120, 1, 0, 0xff000000u, false);
        m_grid.addColumn("Seats", "seats", 80, 1, 0, 0xff000000u, false);
    }

    void TearDown() override
    {
        m_grid.destroyWindow();
        m_parent.reset();
        m_widget.reset();
        CLoopbackSessionTest::TearDown();
    }

    // The room answers the model's next tables list request with the tables
    // and the model announces the merged list.
    void roomListsTables(const std::vector<CTableInfo>& list)
    {
        model.requestTablesList('H', true, requester);
        MessagePtr request = room.game.expect(msg::kGetTablesList);
        ASSERT_NE(request, nullptr);
        MessagePtr answer = CRoomServer::create(msg::kTablesList);
        Zavez::cdm::recordList<CTableInfo>(*answer, "tables") = list;
        const size_t from = collector.size();
        room.game.reply(*request, std::move(answer));
        ASSERT_NE(collector.waitForKind(Zavez::cdm::ntTablesListUpdated, from), nullptr);
    }

    // The names the grid's view shows, top to bottom.
    std::vector<std::string> shownNames()
    {
        QAbstractItemModel* viewModel = m_grid.view()->model();
        std::vector<std::string> names;
        for (int row = 0; row < viewModel->rowCount(); ++row)
            names.push_back(viewModel->index(row, 0).data(Qt::DisplayRole).toString().toStdString());
        return names;
    }

    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<CWidgetWindow> m_parent;
    CTablesCacheSink m_sink{model, 'H'};
    CGrid m_grid{&m_sink};
};

TEST_F(GridRoomTest, ShowsTheRoomsTablesByNameAndATableTheRoomAddsAfterTheNextSort)
{
    const std::vector<CTableInfo> tables{roomTable(11, "Maple", 1, 2), roomTable(12, "Birch", 5, 10),
                                         roomTable(13, "Cedar", 2, 4)};
    roomListsTables(tables);

    m_grid.sortRows();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Birch", "Cedar", "Maple"}));
    EXPECT_EQ(m_grid.view()->model()->index(0, 1).data(Qt::DisplayRole).toString(), QString("5/10"));

    // Painted: the view asked the sink for its rows and drew dark text on
    // the first row.
    m_sink.askedRows.clear();
    const QImage picture = m_widget->grab().toImage();
    EXPECT_EQ(m_sink.askedRows, (std::set<int>{0, 1, 2}));
    const QRect firstName = m_grid.view()->visualRect(m_grid.view()->model()->index(0, 0));
    const QPoint origin = m_grid.view()->viewport()->mapTo(m_widget.get(), firstName.topLeft());
    int darkPixels = 0;
    for (int y = origin.y(); y < origin.y() + firstName.height(); ++y)
        for (int x = origin.x(); x < origin.x() + firstName.width(); ++x)
            darkPixels += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(darkPixels, 20);
    picture.save(QDir::temp().filePath("zavez_grid_room.png"));

    // The room opens a table: the cache has it at once, the grid once the
    // form sorts again.
    m_grid.setSelectedRow(2);
    std::vector<CTableInfo> more = tables;
    more.push_back(roomTable(14, "Aspen", 10, 20));
    roomListsTables(more);
    EXPECT_EQ(m_grid.getRowCount(), 3);
    m_grid.sortRows();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Aspen", "Birch", "Cedar", "Maple"}));

    // Sorting by stakes descending through the sink's own order.
    m_grid.setSorting("stakes", false);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Aspen", "Birch", "Cedar", "Maple"}));
    m_grid.setSorting("stakes", true);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Maple", "Cedar", "Birch", "Aspen"}));
}

} // namespace
