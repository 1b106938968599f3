#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "hol/base/Exception.h"
#include "logic/Desk.h"

namespace Zavez
{
namespace
{

using namespace test;

TEST(Desk, MoneyOperations)
{
    using Op = std::function<void(CDesk&)>;
    const struct
    {
        const char* name;
        Op op;
        Funds pot;
        Funds rake;
        const char* error;
    } cases[] = {
        {"add 0", [](CDesk& d) { d.addFundsToPot(0); }, 100, 10, nullptr},
        {"add 50", [](CDesk& d) { d.addFundsToPot(50); }, 150, 10, nullptr},
        {"add -1", [](CDesk& d) { d.addFundsToPot(-1); }, 100, 10, "CDesk::addFundsToPot funds < 0"},
        {"move all", [](CDesk& d) { d.moveFundsFromPot(100); }, 0, 10, nullptr},
        {"move one more", [](CDesk& d) { d.moveFundsFromPot(101); }, 100, 10,
         "CDesk::moveFundsFromPot funds > m_pot"},
        {"move -1", [](CDesk& d) { d.moveFundsFromPot(-1); }, 100, 10, "CDesk::moveFundsFromPot funds < 0"},
        {"rake all", [](CDesk& d) { d.moveFundsFromPotToRake(100); }, 0, 110, nullptr},
        {"rake too much", [](CDesk& d) { d.moveFundsFromPotToRake(101); }, 100, 10,
         "CDesk::moveFundsFromPotToRake funds > m_pot"},
        {"rake -1", [](CDesk& d) { d.moveFundsFromPotToRake(-1); }, 100, 10,
         "CDesk::moveFundsFromPotToRake funds < 0"},
        {"add to rake", [](CDesk& d) { d.addFundsToRake(-3); }, 100, 7, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDesk desk;
        desk.addFundsToPot(100);
        desk.addFundsToRake(10);
        if (c.error)
        {
            try
            {
                c.op(desk);
                ADD_FAILURE() << "no exception";
            }
            catch (const hol::base::ELogicError& error)
            {
                EXPECT_STREQ(error.what(), c.error);
            }
        }
        else
            c.op(desk);
        EXPECT_EQ(desk.pot(), c.pot);
        EXPECT_EQ(desk.rake(), c.rake);
    }
}

TEST(Desk, BoardsClearAndCompare)
{
    CDesk desk;
    desk.boardCards(0) = {0, 5, 10};
    EXPECT_FALSE(desk.hasSecondBoard());
    EXPECT_EQ(&desk.boardCards(2), &desk.boardCards(0));
    EXPECT_EQ(&desk.boardCards(-1), &desk.boardCards(0));
    EXPECT_NE(&desk.boardCards(1), &desk.boardCards(0));
    desk.copyBoardToSecondBoard();
    EXPECT_TRUE(desk.hasSecondBoard());
    EXPECT_EQ(desk.boardCards(1), (std::vector<int32_t>{0, 5, 10}));

    CDesk other = desk;
    EXPECT_TRUE(other == desk);
    other.setRh(true);
    EXPECT_FALSE(other == desk);
    other.addFundsToPot(5);
    other.addFundsToRake(1);
    other.clear();
    EXPECT_TRUE(other.boardCards(0).empty());
    EXPECT_FALSE(other.hasSecondBoard());
    EXPECT_EQ(other.pot(), 0);
    EXPECT_EQ(other.rake(), 0);
    EXPECT_TRUE(other.rh());
}

TEST(Desk, WireForm)
{
    CDesk desk;
    EXPECT_EQ(hex(wire::test::bytesAt(desk, 0)), "00 00 00 00 00");
    EXPECT_EQ(desk.size(235), 5u);

    desk.boardCards(0) = {0, 5, 10};
    desk.boardCards(1) = {-1};
    desk.addFundsToPot(1500);
    desk.addFundsToRake(75);
    desk.setRh(true);
    const std::string bytes = wire::test::bytesAt(desk, 235);
    EXPECT_EQ(hex(bytes), "03 00 05 0A 01 FF 5C 2E 00 4B 02 00 01");
    EXPECT_TRUE(readBack<CDesk>(bytes, 235) == desk);

    // Any non-zero flag byte reads as true and is written back as 1.
    const CDesk flagged = readBack<CDesk>(unhex("00 00 00 00 02"), 235);
    EXPECT_TRUE(flagged.rh());
    EXPECT_EQ(hex(wire::test::bytesAt(flagged, 235)), "00 00 00 00 01");

    EXPECT_TRUE(readFails<CDesk>(unhex("03 00 05"), 235));
    wire::test::checkRecordRoundTrips<CDesk>({});
}

TEST(Desk, BoardTooLongForItsCount)
{
    CDesk desk;
    desk.boardCards(1).assign(256, 0);
    COutStream out(235);
    try
    {
        desk.write(out);
        ADD_FAILURE() << "no exception";
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ(error.what(), "vector size too long");
    }
    desk.boardCards(1).assign(255, 0);
    EXPECT_EQ(wire::test::bytesAt(desk, 235).size(), 1u + 1 + 255 + 3);
}

TEST(Desk, Text)
{
    CDesk desk;
    desk.boardCards(0) = {0, 5, 10};
    desk.addFundsToPot(1500);
    desk.addFundsToRake(75);
    EXPECT_EQ(str(desk.toString(235)), "CDesk({2c 3d 4h}, {} pot = 1500, rake = 75, rh = 0)");
}

} // namespace
} // namespace Zavez
