#include "../gui/GuiTestSupport.h"
#include "FormatterFixture.h"

#include "cards/CardsSet.h"
#include "utils/PeriodPattern.h"
#include "utils/PeriodTexts.h"

#include <string>

namespace formatter_test
{

namespace ZF = Zavez::utils::ZavezFormatter;

// Every optional pattern present (full) or only the ones a skin must have
// (bare); the numbers are written so that a test sees which ones were used.
class PeriodTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        guitest::fill(full.skinDictionary(), {"common-format.date-time-period:=%dd %dh %dm %ds",
                                              "common-format.date-time-period-no-days:=%02d:%02d:%02d",
                                              "common-format.date-time-period-no-hours:=%d:%02d",
                                              "common-format.date-time-period-no-mins:=%d sec",
                                              "common-format.date-time-period-now:=now",
                                              "common-format.date-time-period-no-days-only-hours:=%d hours",
                                              "common-format.date-time-period-no-days-no-secs:=%dh %02dm",
                                              "common-format.date-time-period-no-hours-only-mins:=%d min",
                                              "common-format.date-time-period-only-days:=%d days",
                                              "common-format.date-time-period-days-no-mins:=%dd %dh",
                                              "dlg.tournament-lobby.lbl-tournament-time-period:=in %1",
                                              "dlg.tournament-lobby.lbl-tournament-time-period-past:=%1 ago",
                                              "common-string.seconds.short:=%1s"});
        guitest::fill(bare.skinDictionary(), {"common-format.date-time-period:=%dd %dh %dm %ds",
                                              "common-format.date-time-period-no-days:=%02d:%02d:%02d",
                                              "common-format.date-time-period-no-hours:=%d:%02d",
                                              "common-format.date-time-period-no-mins:=%d sec"});
    }

    guitest::CGlobalStrings global;
    guitest::CSkinStrings full;
    guitest::CSkinStrings bare;
};

TEST_F(PeriodTextsTest, PeriodTextsChooseTheRichestPatternTheSkinHas)
{
    struct SCase
    {
        int seconds;
        const char* full;
        const char* bare;
    };
    const SCase cases[] = {
        {0, "now", "0 sec"},
        {59, "59 sec", "59 sec"},
        {60, "1 min", "1:00"},
        {61, "1:01", "1:01"},
        {3600, "1 hours", "01:00:00"},
        {3660, "1h 01m", "01:01:00"},
        {3661, "01:01:01", "01:01:01"},
        // One day and less than a minute reads as 24 hours.
        {86400, "24 hours", "24:00:00"},
        {86400 + 59, "24:00:59", "24:00:59"},
        // From one day and a minute on, days.
        {86400 + 60, "1 days", "1d 0h 1m 0s"},
        {86400 + 3600, "1d 1h", "1d 1h 0m 0s"},
        {2 * 86400, "2 days", "2d 0h 0m 0s"},
        {2 * 86400 + 3725, "2 days", "2d 1h 2m 5s"},
        // The sign only says that the period lies in the past.
        {-61, "1:01", "1:01"},
        {-(2 * 86400), "2 days", "2d 0h 0m 0s"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ZF::formatDateTimePeriod(full, c.seconds, false), CStringUtf8(c.full));
        EXPECT_EQ(ZF::formatDateTimePeriod(bare, c.seconds, false), CStringUtf8(c.bare));
    }
    // The smallest int has no int magnitude.
    EXPECT_EQ(ZF::formatDateTimePeriod(full, INT32_MIN, false), CStringUtf8("24855 days"));
}

TEST_F(PeriodTextsTest, TournamentPeriodsAndShortForms)
{
    EXPECT_EQ(ZF::formatDateTimePeriod(full, 600, true), CStringUtf8("in 10 min"));
    EXPECT_EQ(ZF::formatDateTimePeriod(full, -600, true), CStringUtf8("10 min ago"));
    EXPECT_EQ(ZF::formatDateTimePeriod(full, 0, true), CStringUtf8("in now"));
    EXPECT_EQ(ZF::formatSecondsShort(0, full), CStringUtf8("0s"));
    EXPECT_EQ(ZF::formatSecondsShort(-75, full), CStringUtf8("1:15"));
    // A skin without the short zero shows its key, as every missing text.
    EXPECT_EQ(ZF::formatSecondsShort(0, bare), CStringUtf8("common-string.seconds.short"));
}

TEST_F(PeriodTextsTest, RoundingCoarsensLongPeriodsAndKeepsTheSign)
{
    const std::pair<int, int> cases[] = {
        {3599, 3599},
        {3600 + 59, 3600},
        {86399, 86340},
        {86400 + 3599, 86400},
        {604799, 604800 - 3600},
        {604800 + 86399, 604800},
        {-(3600 + 59), -3600},
        {-(604800 + 5), -604800},
        {0, 0},
        {INT32_MAX, 2147472000},
        {INT32_MIN, -2147472000},
    };
    for (const auto& [seconds, rounded] : cases)
        EXPECT_EQ(ZF::roundPeriodForDisplay(seconds), rounded) << seconds;
}

TEST_F(PeriodTextsTest, PluralEndings)
{
    struct SCase
    {
        const char* language;
        uint32_t number;
        const char* key;
    };
    const SCase cases[] = {
        {"en", 1, "k-ending1"},  {"en", 0, "k-ending0"},   {"en", 21, "k-ending0"},  {"", 1, "k-ending1"},
        {"ru", 1, "k-ending1"},  {"ru", 11, "k-ending0"},  {"ru", 21, "k-ending1"},  {"ru", 22, "k-ending2"},
        {"ru", 25, "k-ending0"}, {"ru", 112, "k-ending0"}, {"ru", 104, "k-ending2"}, {"de", 1, "k"},
        {"de", 22, "k"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ZF::pluralEnding(CStringUtf8("k"), CStringUtf8(c.language), c.number), CStringUtf8(c.key))
            << c.language << " " << c.number;
}

TEST_F(PeriodTextsTest, CardSetTexts)
{
    guitest::fill(Zavez::gui::CNLSDictionary::instance(),
                  {"card.value.A:=A", "card.value.K:=K", "card.value.2:=2", "card.suit.clubs:=c",
                   "card.suit.diamonds:=d", "card.suit.hearts:=h", "card.suit.spades:=s"});
    // Rank 12 is the ace, suit 2 hearts (code = rank * 4 + suit).
    const int32_t aceHearts = 12 * 4 + 2;
    const int32_t kingSpades = 11 * 4 + 3;
    const int32_t twoClubs = 0;
    EXPECT_EQ(ZF::cardsSetText(Zavez::CCardsSet({aceHearts, kingSpades})), CStringUtf8("AhKs"));
    EXPECT_EQ(ZF::cardsSetText(Zavez::CCardsSet({-1, -1})), CStringUtf8("####"));
    EXPECT_EQ(ZF::cardsSetText(Zavez::CCardsSet()), CStringUtf8());
    Zavez::CCardsSet grouped({aceHearts, -1, kingSpades, twoClubs, -1});
    grouped.setGroups({1, 2, 2});
    EXPECT_EQ(ZF::cardsSetText(grouped), CStringUtf8("Ah | ##Ks | 2c##"));
}

// Skin texts never reach printf: anything but an int conversion is text.
TEST(PeriodPatternTest, OnlyIntConversionsTakeNumbers)
{
    struct SCase
    {
        const char* pattern;
        const char* text;
    };
    const int numbers[] = {7, -3, 12};
    const SCase cases[] = {
        {"%d:%02d:%03d", "7:-3:012"},     {"%i|%5d|%-4d|", "7|   -3|12  |"},
        {"%+d % d %05d", "+7 -3 00012"},  {"%u", "7"},
        {"%d %u", "7 4294967293"},        {"100%% %d", "100% 7"},
        {"%s %n %x %d", "%s %n %x 7"},    {"%d %d %d %d %d", "7 -3 12 %d %d"},
        {"%ld %.2d %*d", "%ld %.2d %*d"}, {"%999999999999d|%d", "%999999999999d|7"},
        {"trailing %", "trailing %"},     {"%0", "%0"},
        {"%\xc3\xa9 %d", "%\xc3\xa9 7"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Zavez::utils::formatPeriodPattern(CStringUtf8(c.pattern), numbers, 3), CStringUtf8(c.text))
            << c.pattern;
    EXPECT_EQ(Zavez::utils::formatPeriodPattern(CStringUtf8("%64d"), numbers, 1).byteSize(), 64u);
}

TEST(PeriodPatternTest, OutputIsCappedAtACharacterBoundary)
{
    std::string pattern;
    for (int i = 0; i < 3000; ++i)
        pattern += "\xc3\xa9%64d";
    const int numbers[] = {1};
    const CStringUtf8 text = Zavez::utils::formatPeriodPattern(CStringUtf8(pattern.c_str()), numbers, 1);
    EXPECT_LE(text.byteSize(), Zavez::utils::kMaxPeriodText);
    EXPECT_GT(text.byteSize(), Zavez::utils::kMaxPeriodText - 4);
    EXPECT_TRUE(text.isValid());
}

} // namespace formatter_test
