#include "wire/RummyHandResults.h"

#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "hol/base/Exception.h"

namespace Zavez
{
namespace
{

using namespace test;
using wire::test::bytesAt;
using wire::test::readAt;

TEST(RummyHandResults, RoundTripsAtEveryVersion)
{
    wire::test::checkRecordRoundTrips<CRummyHandResults>({0});
}

TEST(RummyHandResults, BytesSizesAndTexts)
{
    const CRummyHandResults empty(4);
    CRummyHandResults one(200);
    one.setSeatResult(2, -3, 1, -40, 200);
    one.results[2].lostBatch = true;
    CRummyHandResults two(9);
    two.setSeatResult(5, 80, 0, 1000000, 1);
    two.setSeatResult(0, 0, 1, 31, 0);

    struct SCase
    {
        const char* what;
        const CRummyHandResults& record;
        const char* bytes;
        const char* text;
    };
    const SCase cases[] = {
        {"no entries", empty, "04 00", "CRummyHandResults( handNumber=4 )"},
        // won before score; -3 as 0xFFFD, -40 in the 3-byte compact form.
        {"one entry", one, "C8 01 02 01 00 FD FF 68 01 00 C8 01",
         "CRummyHandResults( handNumber=200, [seat=2, type=200, score=-3, won=1, funds=-40, lostBatch=1] )"},
        // Entries in ascending seat order, whatever order they were set in.
        {"two entries", two, "09 02 00 01 00 00 00 1F 00 00 05 00 00 50 00 40 12 7A 01 00",
         "CRummyHandResults( handNumber=9, [seat=0, type=0, score=0, won=1, funds=31, lostBatch=0], "
         "[seat=5, type=1, score=80, won=0, funds=1000000, lostBatch=0] )"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string bytes = bytesAt(c.record, 235);
        EXPECT_EQ(hex(bytes), c.bytes);
        EXPECT_EQ(str(c.record.toString(235)), c.text);
        // Two bytes, then 7 per entry plus its compact amount.
        uint64_t expected = 2;
        for (const auto& entry : c.record.results)
            expected += 7 + CSerializer<long long>::size(entry.second.funds);
        EXPECT_EQ(bytes.size(), expected);
        const CRummyHandResults back = readAt<CRummyHandResults>(bytes, 235);
        EXPECT_EQ(back, c.record);
    }

    // Read back: the score sign-extended, the type and hand number zero-extended.
    const CRummyHandResults back = readAt<CRummyHandResults>(bytesAt(one, 0), 0);
    EXPECT_EQ(back.handNumber, 200);
    EXPECT_EQ(back.getSeatResult(2).score, -3);
    EXPECT_EQ(back.getSeatResult(2).type, 200);
    EXPECT_TRUE(back.getSeatResult(2).lostBatch);
    // Any byte but 0 is true.
    EXPECT_TRUE(
        readAt<CRummyHandResults>(unhex("01 01 03 00 00 00 00 00 07 02"), 0).getSeatResult(3).lostBatch);
}

TEST(RummyHandResults, SeatResults)
{
    CRummyHandResults results(1);
    const CRummyHandResults::SeatResult none = results.getSeatResult(4);
    EXPECT_EQ(none.type, 7);
    EXPECT_EQ(none.funds, 0);
    EXPECT_EQ(none.score, 0);
    EXPECT_FALSE(none.lostBatch);
    EXPECT_TRUE(results.results.empty());

    results.setSeatResult(4, 12, 0, -500, 1);
    results.results[4].lostBatch = true;
    results.setSeatResult(4, 20, 1, 700, 0);
    const CRummyHandResults::SeatResult now = results.getSeatResult(4);
    EXPECT_EQ(now.score, 20);
    EXPECT_EQ(now.won, 1);
    EXPECT_EQ(now.funds, 700);
    EXPECT_EQ(now.type, 0);
    EXPECT_FALSE(now.lostBatch) << "setting a result clears lostBatch";

    // Equality: hand number and every entry, seat by seat.
    CRummyHandResults other = results;
    EXPECT_EQ(other, results);
    other.results[4].lostBatch = true;
    EXPECT_NE(other, results);
    other = results;
    other.setSeatResult(5, 0, 0, 0, 7);
    EXPECT_NE(other, results);
    other = results;
    other.handNumber = 2;
    EXPECT_NE(other, results);
}

TEST(RummyHandResults, ReadingReplacesTheEntries)
{
    // A record read in place (as the list of a game state is) keeps no seat
    // that the new bytes lack.
    CRummyHandResults old(3);
    old.setSeatResult(1, 5, 0, 10, 1);
    old.setSeatResult(6, 9, 1, 20, 0);
    CRummyHandResults sent(4);
    sent.setSeatResult(6, -2, 0, -20, 5);
    const CRummyHandResults read = readAt<CRummyHandResults>(bytesAt(sent, 0), 0, old);
    EXPECT_EQ(read, sent);

    // A seat that comes twice keeps the later entry.
    const CRummyHandResults twice =
        readAt<CRummyHandResults>(unhex("01 02 03 00 00 05 00 00 07 00 03 00 00 06 00 00 07 00"), 0);
    ASSERT_EQ(twice.results.size(), 1u);
    EXPECT_EQ(twice.getSeatResult(3).score, 6);
}

TEST(RummyHandResults, BadInputFails)
{
    CRummyHandResults results(7);
    results.setSeatResult(1, 3, 1, 1LL << 40, 0);
    const std::string bytes = bytesAt(results, 0);
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_TRUE(readFails<CRummyHandResults>(bytes.substr(0, cut), 0)) << "cut at " << cut;
    // A count that the bytes cannot hold.
    EXPECT_TRUE(readFails<CRummyHandResults>(unhex("01 FF 00 00 00 00 00 07 00"), 0));

    // More entries than the one-byte count carries are refused on writing.
    CRummyHandResults many(1);
    for (unsigned long long seat = 0; seat < 256; ++seat)
        many.setSeatResult(seat, 0, 0, 0, 7);
    COutStream out(0);
    EXPECT_THROW(many.write(out), hol::base::ELogicError);
}

} // namespace
} // namespace Zavez
