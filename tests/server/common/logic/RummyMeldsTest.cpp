#include "logic/RummyMelds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandTestCards.h"
#include "hol/base/logging/LoggingManager.h"

namespace Zavez
{
namespace
{

using test::card;
using test::cards;

constexpr int32_t kNone = -1;
constexpr int32_t kJoker = 52;

TEST(RummyMelds, WildCardsAndJokers)
{
    struct SCase
    {
        const char* card;
        int32_t wildJoker;
        bool wild;
        bool jokerOrWild;
    };
    const SCase cases[] = {
        {"7s", kNone, false, false},
        {"Jk", kNone, false, true},
        {"7s", card("7d"), true, true},
        {"7s", card("8d"), false, false},
        {"Jk", card("7d"), false, true},
        // A printed joker as wild joker: printed jokers and aces are wild.
        {"Jk", kJoker, true, true},
        {"As", kJoker, true, true},
        {"Ks", kJoker, false, false},
        {"As", card("7d"), false, false},
        {"As", card("Ad"), true, true},
        {"##", card("7d"), false, false},
        {"##", kNone, false, false},
    };
    for (const SCase& c : cases)
    {
        const int32_t code = cards(c.card).front();
        EXPECT_EQ(isWildCard(code, c.wildJoker), c.wild) << c.card << " with wild " << c.wildJoker;
        EXPECT_EQ(isJokerOrWildCard(code, c.wildJoker), c.jokerOrWild)
            << c.card << " with wild " << c.wildJoker;
    }

    EXPECT_EQ(rummyRankKey(card("As"), true), -1);
    EXPECT_EQ(rummyRankKey(card("As"), false), 12);
    EXPECT_EQ(rummyRankKey(card("5s"), true), 3);
    EXPECT_EQ(rummyRankKey(kJoker, true), 13);
}

TEST(RummyMelds, GroupKinds)
{
    struct SCase
    {
        const char* group;
        int32_t wildJoker;
        int32_t kind;
    };
    const SCase cases[] = {
        {"5s 6s 7s", kNone, rgPureSequence},
        {"7s 5s 6s", kNone, rgPureSequence},
        // The wild card at its own place keeps the run pure.
        {"5s 6s 7s", card("6d"), rgPureSequence},
        {"5s 7s Jk", kNone, rgSequenceWithJokers},
        {"5s 8s Jk", kNone, rgNotAMeld},
        {"5s 8s Jk Jk", kNone, rgSequenceWithJokers},
        // A wild card away from its own place fills the gap: not pure.
        {"5s 9d 7s", card("9c"), rgSequenceWithJokers},
        {"Ah 2h 3h", kNone, rgPureSequence},
        {"Ac 2c 3c 4c 5c", kNone, rgPureSequence},
        {"Qh Kh Ah", kNone, rgPureSequence},
        {"Kh Ah 2h", kNone, rgNotAMeld},
        {"Kh Ah 2h Jk", kNone, rgNotAMeld},
        {"Ah 3h Jk", kNone, rgSequenceWithJokers},
        {"Qh Ah Jk", kNone, rgSequenceWithJokers},
        {"5s 6h 7s", kNone, rgNotAMeld},
        {"5s 5s 6s Jk", kNone, rgNotAMeld},
        {"9c 9d 9h", kNone, rgSet},
        {"9c 9d 9h 9s", kNone, rgSet},
        {"9c 9c 9h", kNone, rgNotAMeld},
        {"9c 9h Jk Jk", kNone, rgSet},
        {"9c 9d 9h 9s Jk Jk", kNone, rgNotAMeld},
        {"9c 9d 9h 9s 5d", card("5c"), rgSet},
        {"9c 9d 10h", kNone, rgNotAMeld},
        // One natural with jokers is a sequence before it is a set.
        {"5s Jk Jk", kNone, rgSequenceWithJokers},
        {"Jk Jk Jk", kNone, rgSet},
        {"5s 6s", kNone, rgNotAMeld},
        {"", kNone, rgNotAMeld},
        // With the printed joker as wild joker every ace is a joker.
        {"5s As 7s", kJoker, rgSequenceWithJokers},
        {"As Ac 9d", kJoker, rgSequenceWithJokers},
        {"9c 9d Ah", kJoker, rgSet},
        // A hidden card is no card of a meld.
        {"5s 6s ##", kNone, rgNotAMeld},
        {"## ## ##", kNone, rgNotAMeld},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(classifyRummyGroup(cards(c.group), c.wildJoker), c.kind) << "{" << c.group << "}";
}

CCardsSet hand(const std::string& text, const std::vector<uint64_t>& groups)
{
    CCardsSet set(cards(text));
    set.setGroups(groups);
    return set;
}

TEST(RummyMelds, HandPoints)
{
    struct SCase
    {
        const char* what;
        CCardsSet hand;
        int32_t wildJoker;
        int32_t points;
    };
    const SCase cases[] = {
        {"no groups", hand("Kd Qd Ks", {}), kNone, 0},
        {"cards outside the groups", hand("Kd Qd Ks", {1}), kNone, 10},
        {"no pure sequence: every group", hand("9c 9d 9h Kd Qc", {3, 2}), kNone, 47},
        {"no pure sequence: jokers count nothing", hand("5s 7s Jk 2c 4d", {3, 2}), kNone, 18},
        {"two sequences: only the groups that are no meld",
         hand("5s 6s 7s 8h 10h Jk 9c 9d 9h Kd 2c", {3, 3, 3, 2}), kNone, 12},
        {"the pure sequence alone: all but it", hand("5s 6s 7s 9c 9d 9h Kd 2c", {3, 3, 2}), kNone, 39},
        {"two pure sequences", hand("5s 6s 7s 2d 3d 4d Kd", {3, 3, 1}), kNone, 10},
        {"capped at 80", hand("Kd Qd Jc Kc Qc 10s Ks Qs Jh Kh Qh 10d", {3, 3, 3, 3}), kNone, 80},
        {"wild cards count nothing", hand("Ah 2h 3h Kd Ac", {3, 2}), kJoker, 10},
        {"wild rank", hand("Kd Ks 4c 5d", {2, 2}), card("Kh"), 9},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(rummyHandPoints(c.hand, c.wildJoker), c.points) << c.what;
}

TEST(RummyMelds, HiddenCardsScoreNothingAndAreLoggedOnce)
{
    hol::base::logging::CBufferAppender& log = hol::base::logging::CLoggingManager::instance().initBuffer();
    log.clear();
    EXPECT_EQ(rummyHandPoints(hand("## Kd ## 3c", {2, 2}), kNone), 13);
    EXPECT_EQ(rummyHandPoints(hand("## 5d", {2}), kNone), 5);
    CCardsSet unknown;
    unknown.setCards({card("Kd"), 60, -7});
    unknown.setGroups({3});
    EXPECT_EQ(rummyHandPoints(unknown, kNone), 10);

    const std::string text = log.text().c_str();
    size_t lines = 0;
    for (size_t at = text.find("scores nothing"); at != std::string::npos;
         at = text.find("scores nothing", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << text;
    log.clear();
}

} // namespace
} // namespace Zavez
