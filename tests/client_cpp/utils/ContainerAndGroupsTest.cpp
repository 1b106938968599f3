#include "LobbyListsFixture.h"

#include "utils/GameTypeGroups.h"
#include "utils/LabelStyle.h"
#include "utils/TTContainer.h"
#include "utils/TTFilter.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfoEx.h"

#include <vector>

namespace
{

using Zavez::CTableInfo;
using Zavez::CTournamentInfoEx;
using Zavez::utils::LabelStyle;
using Zavez::utils::TTContainer;
using Zavez::utils::TTFilter;
namespace groups = Zavez::utils::QtZavezUtils;

CTableInfo tableWithId(uint32_t id)
{
    CTableInfo table;
    table.tableId = id;
    table.MT = 'R';
    table.name = ("Table " + std::to_string(id)).c_str();
    return table;
}

// Counts the passes and accepts the ids it is given.
class CCountingFilter : public TTFilter
{
public:
    explicit CCountingFilter(std::set<uint32_t> accepted) : TTFilter("", false, '_', 0), m_accepted(accepted)
    {
    }
    void prepare() override { ++prepared; }
    bool matchTable(const CTableInfo& table, const LabelStyle&) override
    {
        return m_accepted.count(table.tableId) != 0;
    }
    bool matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style) override
    {
        lastStyleLabel = style.label.c_str();
        return m_accepted.count(tournament.id) != 0;
    }
    int prepared = 0;
    std::string lastStyleLabel;

private:
    std::set<uint32_t> m_accepted;
};

class TTContainerTest : public zavez::test::CLobbyListsFixture
{
protected:
    // Six tables with ids 10..15 at indices 0..5.
    void SetUp() override
    {
        CLobbyListsFixture::SetUp();
        for (uint32_t id = 10; id < 16; ++id)
            list.Add(tableWithId(id), LabelStyle());
    }
    std::vector<uint32_t> shownIds() const
    {
        std::vector<uint32_t> ids;
        for (size_t row = 0; row < list.m_vOrder.size(); ++row)
            ids.push_back(list.FltAt(row).tableId);
        return ids;
    }
    TTContainer<CTableInfo> list;
};

TEST_F(TTContainerTest, RemovingKeepsTheViewPointingAtTheSameRecords)
{
    list.m_vOrder = {5, 3, 0};
    EXPECT_TRUE(list.RemoveAt(3));
    EXPECT_EQ(list.m_vOrder, (std::vector<uint64_t>{4, 0}));
    EXPECT_EQ(list.m_vInfo.size(), 5u);
    EXPECT_EQ(list.FltAt(0).tableId, 15u);

    list.m_vOrder = {5 - 1, 0};
    EXPECT_FALSE(list.RemoveAt(2)) << "not in the view";
    EXPECT_EQ(list.m_vOrder, (std::vector<uint64_t>{3, 0}));

    EXPECT_TRUE(list.RemoveById(15));
    EXPECT_EQ(shownIds(), std::vector<uint32_t>{10});
    EXPECT_FALSE(list.RemoveById(99));
    EXPECT_EQ(list.GetIdxById(10), 0);
    EXPECT_EQ(list.GetIdxById(11), -1) << "not in the view";
}

TEST_F(TTContainerTest, FilterPassesPrepareOnceAndKeepTheAddedOrder)
{
    CCountingFilter filter({14, 11, 12});
    list.ApplyFilter(&filter);
    EXPECT_EQ(filter.prepared, 1);
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{11, 12, 14}));
    EXPECT_EQ(list.GetIdxById(14), 2);

    list.Sort([](const CTableInfo& a, const CTableInfo& b) { return a.tableId > b.tableId; });
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{14, 12, 11}));
    EXPECT_EQ(list.AllAt(0).tableId, 10u) << "sorting a view leaves the records in place";

    list.ApplyFilter(nullptr);
    EXPECT_EQ(list.m_vOrder.size(), 3u) << "no filter: nothing changes";

    list.Clear();
    list.ApplyFilter(&filter);
    EXPECT_EQ(filter.prepared, 1) << "no pass over an empty list";
    EXPECT_TRUE(list.m_vOrder.empty());

    // Without a view the records themselves are sorted.
    for (uint32_t id : {3, 1, 2})
        list.Add(tableWithId(id), LabelStyle());
    list.Sort([](const CTableInfo& a, const CTableInfo& b) { return a.tableId < b.tableId; });
    EXPECT_EQ(list.AllAt(0).tableId, 1u);
    EXPECT_EQ(list.AllAt(2).tableId, 3u);
}

TEST_F(TTContainerTest, TheFirstValidStyleStaysAndAnInvalidOneRemovesIt)
{
    TTContainer<CTournamentInfoEx> tournaments;
    CTournamentInfoEx tournament;
    tournament.id = 7;
    tournaments.Add(tournament, LabelStyle(R"({"label": "first"})"));
    tournaments.Add(tournament, LabelStyle(R"({"label": "second"})"));
    EXPECT_EQ(tournaments.GetExtraById(7).label, "first");

    CCountingFilter filter({7});
    tournaments.ApplyFilter(&filter);
    EXPECT_EQ(filter.lastStyleLabel, "first") << "the match gets the record's style";

    tournaments.Add(tournament, LabelStyle("[]"));
    EXPECT_FALSE(tournaments.GetExtraById(7).valid);
    EXPECT_FALSE(tournaments.GetExtraById(7).hasLabel());
    EXPECT_EQ(tournaments.m_extraById.size(), 0u);

    tournaments.Add(tournament, LabelStyle(R"({"label": "third"})"));
    EXPECT_TRUE(tournaments.RemoveById(7));
    EXPECT_EQ(tournaments.m_extraById.count(7), 0u) << "removing a record removes its style";
}

TEST_F(TTContainerTest, BrokenIndicesEndTheProcessWithTheAssertion)
{
    EXPECT_DEATH(list.AllAt(6), "i < m_vInfo.size\\(\\)");
    list.m_vOrder = {9};
    EXPECT_DEATH(list.FltAt(0), "m_vOrder.at\\(i\\) < m_vInfo.size\\(\\)");
    EXPECT_DEATH(list.GetIdxById(10), "m_vOrder\\[i\\] < m_vInfo.size\\(\\)");
    list.m_vOrder.clear();
    EXPECT_DEATH(list.FltAt(0), "i < m_vOrder.size\\(\\)");
}

TEST(GameTypeGroupsTest, MembershipOfEachGroup)
{
    struct SCase
    {
        int gameType;
        bool holdem, omaha, stud, classic, chinese;
    };
    const SCase cases[] = {
        {'H', true, false, false, true, false},   {'Y', false, true, false, true, false},
        {'R', false, false, true, true, false},   {'O', false, true, false, true, false},
        {']', false, true, false, true, false},   {'T', false, false, true, true, false},
        {'N', false, false, false, false, true},  {'F', false, false, false, false, true},
        {'M', false, false, false, false, true},  {'D', false, false, false, false, false},
        {'B', false, false, false, false, false}, {'J', false, false, false, false, false},
        {'#', false, false, false, false, false}, {'A', false, false, false, false, false},
        {'V', false, false, false, false, false}, {0, false, false, false, false, false},
    };
    for (const SCase& c : cases)
    {
        const char letter = static_cast<char>(c.gameType);
        EXPECT_EQ(groups::isHoldemGameType(c.gameType), c.holdem) << letter;
        EXPECT_EQ(groups::isOmahaGameType(c.gameType), c.omaha) << letter;
        EXPECT_EQ(groups::isStudGameType(c.gameType), c.stud) << letter;
        EXPECT_EQ(groups::isStudFamilyGameType(c.gameType), c.stud) << letter;
        EXPECT_EQ(groups::isInClassicGameTypes(c.gameType), c.classic) << letter;
        EXPECT_EQ(groups::isClassicGameType(c.gameType), c.classic) << letter;
        EXPECT_EQ(groups::isChineseGameType(c.gameType), c.chinese) << letter;
        EXPECT_FALSE(groups::isSpareGameTypeA(c.gameType) || groups::isSpareGameTypeC(c.gameType) ||
                     groups::isSpareGameTypeD(c.gameType))
            << letter;
    }
    EXPECT_EQ(groups::classicGameTypes(), groups::filterGameTypes());
    EXPECT_TRUE(groups::spareGameTypesB().empty());
}

TEST_F(TTContainerTest, TablesFilterGroupTests)
{
    struct SCase
    {
        int gameType;
        bool holdem, omaha, stud, studOrAll, chinese;
    };
    const SCase cases[] = {
        {0, false, false, false, true, false},   {'H', true, false, false, false, false},
        {'P', false, true, false, false, false}, {'S', false, false, true, true, false},
        {'U', false, false, false, false, true}, {'B', false, false, false, false, false},
    };
    for (const SCase& c : cases)
    {
        TTFilter::tablesGameType() = c.gameType;
        EXPECT_EQ(groups::isTablesFilterHoldem(), c.holdem) << c.gameType;
        EXPECT_EQ(groups::isTablesFilterOmaha(), c.omaha) << c.gameType;
        EXPECT_EQ(groups::isTablesFilterStud(), c.stud) << c.gameType;
        EXPECT_EQ(groups::isTablesFilterStudFamilyOrAll(), c.studOrAll) << c.gameType;
        EXPECT_EQ(groups::isTablesFilterChinese(), c.chinese) << c.gameType;
        EXPECT_FALSE(groups::isTablesFilterSpareA() || groups::isTablesFilterSpareD());
    }
}

} // namespace
