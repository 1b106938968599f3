#include "FormatterFixture.h"

#include "logic/HandCombination.h"
#include "utils/QtZavezUtils.h"
#include "valuetext/ValueTextConverters.h"

#include <QDate>

#include <cstdlib>
#include <ctime>

namespace formatter_test
{

namespace QZU = Zavez::utils::QtZavezUtils;

class QtZavezUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadProgramStrings();
        Zavez::registerValueTextConverters();
        Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8());
    }
    void TearDown() override { Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8()); }
};

TEST_F(QtZavezUtilsTest, MnemonicMarks)
{
    EXPECT_EQ(QZU::removeAmpersand(CStringUtf8("&File")), CStringUtf8("File"));
    EXPECT_EQ(QZU::removeAmpersand(CStringUtf8("A&B&C")), CStringUtf8("AB&C"));
    EXPECT_EQ(QZU::removeAmpersand(CStringUtf8("None")), CStringUtf8("None"));
    EXPECT_EQ(QZU::escapeAmpersands(CStringUtf8("Fish & Chips")), CStringUtf8("Fish && Chips"));
    EXPECT_EQ(QZU::escapeAmpersands(CStringUtf8("a&&b")), CStringUtf8("a&&b"));
    EXPECT_EQ(QZU::escapeAmpersands(QZU::escapeAmpersands(CStringUtf8("&a&"))), CStringUtf8("&&a&&"));
}

TEST_F(QtZavezUtilsTest, DateRangesEndTodayAndStartSevenOrThirtyDaysBack)
{
    struct
    {
        QDate today;
        const char* weekFrom;
        const char* monthFrom;
    } cases[] = {
        {QDate(2024, 3, 1), "2024-02-23 00:00:00", "2024-01-31 00:00:00"},
        {QDate(2023, 3, 1), "2023-02-22 00:00:00", "2023-01-30 00:00:00"},
        {QDate(2024, 1, 5), "2023-12-29 00:00:00", "2023-12-06 00:00:00"},
        {QDate(2024, 12, 31), "2024-12-24 00:00:00", "2024-12-01 00:00:00"},
    };
    for (const auto& c : cases)
    {
        const CStringUtf8 end =
            CStringUtf8(c.today.toString(QStringLiteral("yyyy-MM-dd")).toUtf8().constData()) + " 23:59:59";
        CStringUtf8 from, to;
        QZU::todayRange(from, to, c.today);
        EXPECT_EQ(from, CStringUtf8(c.today.toString(QStringLiteral("yyyy-MM-dd")).toUtf8().constData()) +
                            " 00:00:00");
        EXPECT_EQ(to, end);
        QZU::lastWeekRange(from, to, c.today);
        EXPECT_EQ(from, CStringUtf8(c.weekFrom));
        EXPECT_EQ(to, end);
        QZU::lastMonthRange(from, to, c.today);
        EXPECT_EQ(from, CStringUtf8(c.monthFrom));
        EXPECT_EQ(to, end);
    }
    CStringUtf8 from, to;
    QZU::todayRange(from, to);
    EXPECT_EQ(from.byteSize(), 19u);
    EXPECT_TRUE(to.endsWith(CStringUtf8(" 23:59:59")));
}

TEST_F(QtZavezUtilsTest, DateComparison)
{
    struct
    {
        const char* first;
        const char* second;
        bool firstLargerOrEqual;
    } cases[] = {
        {"2024-01-01 10:00:00", "2024-01-01 10:00:00", true},
        {"2024-01-02 00:00:00", "2024-01-01 23:59:59", true},
        {"2024-01-01 23:59:59", "2024-01-02 00:00:00", false},
        {"2024-01-01 10:00:00.250", "2024-01-01 10:00:00", true},
        // Inside the spring-forward gap of central Europe: read as UTC, the
        // later wall time stays later.
        {"2024-03-31 02:30:00", "2024-03-31 01:59:59", true},
        {"2024-03-31 01:59:59", "2024-03-31 02:30:00", false},
        // The null date-time is the earliest.
        {"0000-00-00 00:00:00", "1970-01-01 00:00:00", false},
        {"1970-01-01 00:00:00", "0000-00-00 00:00:00", true},
        {"0000-00-00 00:00:00", "0000-00-00 00:00:00", true},
        {"no date", "0000-00-00 00:00:00", true},
        {"99999999999999999999999-01-01 00:00:00", "9999-12-31 23:59:59", true},
    };
    const char* zone = std::getenv("TZ");
    const CStringUtf8 savedZone(zone != nullptr ? zone : "");
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    for (const auto& c : cases)
        EXPECT_EQ(QZU::datesFirstLargerOrEqual(CStringUtf8(c.first), CStringUtf8(c.second)),
                  c.firstLargerOrEqual)
            << c.first << " / " << c.second;
    if (zone != nullptr)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(QtZavezUtilsTest, DurationTexts)
{
    struct
    {
        uint32_t seconds;
        int precision;
        const char* text;
    } cases[] = {
        {0, 3, ""},
        {59, 2, ""},
        {3600, 3, "1 h"},
        {90061, 3, "1 d 1 h 1 min 1 s"},
        {90061, 0, "1 d"},
        {90061, 1, "1 d 1 h"},
        {90061, -1, ""},
        {86399, 0, ""},
        {86399, 3, "23 h 59 min 59 s"},
        {4294967295u, 3, "49710 d 6 h 28 min 15 s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QZU::secondsToString(c.seconds, c.precision), CStringUtf8(c.text)) << c.seconds;
    Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8("de"));
    EXPECT_EQ(QZU::secondsToString(90061, 2), CStringUtf8("1 T 1 Std. 1 min"));
}

TEST_F(QtZavezUtilsTest, CombinationNames)
{
    struct
    {
        int32_t gameType;
        bool low;
        int32_t kind;
        const char* name;
    } cases[] = {
        {'H', false, 1, "Pair"},
        {'H', false, 9, "Royal flush"},
        {'H', false, 0, "High card"},
        {'H', false, 10, "Unknown"},
        {'H', false, -5, "Unknown"},
        {'H', false, -79, "Wheel"},
        {'H', false, -89, "Badugi"},
        {'H', false, -111, "Number one"},
        {'H', false, -93, "Nine perfect"},
        {'H', false, -95, "card.comb.27td.noname17"},
        // The ace-to-five half of a split game names no paired hands.
        {'C', true, 1, ""},
        {'C', true, 7, ""},
        {'C', true, 4, "Straight"},
        {'C', false, 1, "Pair"},
        {'R', false, 2, ""},
        {'R', false, -4, "Five low"},
    };
    for (const auto& c : cases)
    {
        Zavez::CHandCombination combination(c.gameType, 0, {}, !c.low);
        combination.setCards({}, c.kind);
        EXPECT_EQ(QZU::combinationName(combination), CStringUtf8(c.name)) << c.kind;
    }
}

TEST_F(QtZavezUtilsTest, CardAndRunItTwiceNames)
{
    EXPECT_EQ(QZU::cardValueName(12), CStringUtf8("Ace"));
    EXPECT_EQ(QZU::cardValueName(13), CStringUtf8("Joker"));
    EXPECT_EQ(QZU::cardValueName(0), CStringUtf8("card.value.2"));
    EXPECT_EQ(QZU::cardValueName(14), CStringUtf8());
    EXPECT_EQ(QZU::cardValueName(-1), CStringUtf8());
    EXPECT_EQ(QZU::cardSuitName(2), CStringUtf8("Hearts"));
    EXPECT_EQ(QZU::cardSuitName(4), CStringUtf8());

    // No translation of the off mode: the converter's own text.
    EXPECT_EQ(QZU::runItTwiceModeName('_'), CStringUtf8("Off"));
    EXPECT_EQ(QZU::runItTwiceModeName('A'), CStringUtf8("Always"));
    EXPECT_EQ(QZU::runItTwiceModeName('X'), CStringUtf8("unknown"));
    EXPECT_EQ(QZU::runItTwiceModeIndex('_'), 0);
    EXPECT_EQ(QZU::runItTwiceModeIndex('P'), 1);
    EXPECT_EQ(QZU::runItTwiceModeIndex('S'), 3);
    EXPECT_EQ(QZU::runItTwiceModeIndex('X'), 0);
    EXPECT_EQ(QZU::runItTwiceModeIndex(0x100 | 'A'), 2);
}

} // namespace formatter_test
