#include "ClubsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Zavez::cdm;
using zavez::test::clubRecord;
using zavez::test::memberRecord;

namespace
{

constexpr uint32_t kClub = 1;
constexpr uint32_t kUnion = 7;
constexpr uint32_t kPlayer = 100;
constexpr int kGenerations = 600;
constexpr int kResetEvery = 40;

// What the model thread does on each batch of club messages: every list of
// generation g holds g only, so a reader that sees two generations in one
// copy saw a store half done.
void writeGeneration(CClubs& clubs, uint32_t g)
{
    Zavez::CClubInfo club = clubRecord(kClub, 'M', kUnion);
    club.setBalance('R', g);
    club.setPlayerBalance('R', g);
    clubs.storeClubInfo(club);
    clubs.storeClubTableIds(kClub, {g, g, g}, {g});
    std::vector<Zavez::CClubTablePlayerInfoEx> members;
    for (uint32_t player = 1; player <= 3; ++player)
    {
        Zavez::CClubTablePlayerInfoEx member = memberRecord(player);
        member.clubSumOnTable = g;
        members.push_back(member);
    }
    clubs.storeClubMembers(kClub, members);
    Zavez::CClubUnionInfo unionInfo;
    unionInfo.id = kUnion;
    unionInfo.badBeatMonteCarloBoardJackpot = g;
    clubs.storeUnionInfo(unionInfo);
    clubs.clearReferals(kPlayer);
    Zavez::CReferalInfo link;
    link.rrplr = kPlayer;
    link.rlplr = g;
    clubs.storeReferal(kPlayer, link);
    clubs.setTablePaymentClub(g, kClub);
}

TEST(ClubsThreads, ReadersSeeEveryStoreAndResetWholeWhileTheModelThreadWrites)
{
    zavez::test::CClubsFixture fixture;
    CClubs& clubs = fixture.clubs;
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};

    std::thread writer(
        [&]
        {
            for (uint32_t g = 1; g <= kGenerations; ++g)
            {
                writeGeneration(clubs, g);
                if (g % kResetEvery == 0)
                    clubs.resetClubs();
            }
            done.store(true);
        });

    auto reader = [&]
    {
        while (!done.load())
        {
            const std::vector<uint32_t> ids = clubs.getClubTableIds(kClub, true);
            if (!ids.empty() && (ids.size() != 4 || ids[0] != ids[1] || ids[0] != ids[2] || ids[0] != ids[3]))
                ++torn;
            const std::vector<Zavez::CClubTablePlayerInfoEx> members = clubs.getClubMembers(kClub);
            for (const auto& member : members)
            {
                if (members.size() != 3 || member.clubSumOnTable != members.front().clubSumOnTable)
                    ++torn;
            }
            const Zavez::CClubInfo club = clubs.getClubInfo(kClub);
            if (club.id != 0 && club.balanceList != club.playerBalanceList)
                ++torn;
            for (const Zavez::CClubInfo& listed : clubs.getClubs(false))
            {
                if (listed.id != kClub)
                    ++torn;
            }
            char ownerRole = 0;
            char maxRole = 0;
            clubs.getClubUnionRoles(kClub, ownerRole, maxRole);
            if (clubs.getReferals(kPlayer).size() > 1)
                ++torn;
            clubs.getUnionJackpotBalance(kUnion);
            ++reads;
        }
    };
    std::thread readerA(reader);
    std::thread readerB(reader);

    // The notification pump: a reset's kinds arrive together and in order.
    std::vector<uint32_t> kinds;
    std::thread pump(
        [&]
        {
            for (;;)
            {
                const bool finished = done.load();
                while (CNotification* popped = fixture.queue.pop())
                {
                    kinds.push_back(popped->kind);
                    delete popped;
                }
                if (finished)
                    return;
                std::this_thread::yield();
            }
        });

    writer.join();
    readerA.join();
    readerB.join();
    pump.join();

    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(reads.load(), 0);
    std::vector<uint32_t> oneReset;
    for (const zavez::test::SRaised& raised : zavez::test::clubResetKinds(kClub))
        oneReset.push_back(raised.kind);
    oneReset.push_back(ntClubsListUpdated);
    std::vector<uint32_t> expected;
    for (int reset = 0; reset < kGenerations / kResetEvery; ++reset)
        expected.insert(expected.end(), oneReset.begin(), oneReset.end());
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(clubs.getClubInfo(kClub).id, 0u);
}

} // namespace
