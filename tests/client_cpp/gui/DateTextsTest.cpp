#include "GuiTestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CNLSDictionary;
using Zavez::gui::CSkinLS;

// A Thursday afternoon in UTC, the form the data model hands out.
const char* const kDateTime = "2026-03-05 14:07:09";

class DateTextsTest : public ::testing::Test
{
protected:
    // Local times equal UTC unless a test says otherwise.
    static void SetUpTestSuite()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    static void useLocale(QLocale::Language language, QLocale::Country country)
    {
        QLocale::setDefault(QLocale(language, country));
    }

    guitest::CGlobalStrings m_global;
    guitest::CSkinStrings m_strings;
};

struct SHintCase
{
    const char* hint;
    const char* pattern;
    const char* text;
};

TEST_F(DateTextsTest, DatePatternsFollowTheHintInEnglish)
{
    useLocale(QLocale::English, QLocale::UnitedStates);
    const SHintCase cases[] = {
        // The long format "dddd, MMMM d, yyyy" cut to "d MMM": no weekday,
        // short then no year, three-letter month, the trailing comma trimmed.
        {"d MMM", "MMM d,", "Mar 5"},
        {"dddd, MMMM d, yyyy", "dddd, MMMM d, yyyy", "Thursday, March 5, 2026"},
        {"d/MMM", "MMM d,", "Mar 5"},
        {"ddd d MMM", "ddd MMM d,", "Thu Mar 5"},
        {"dd.MM.yyyy", "MM/d/yyyy", "03/5/2026"},
        {"", "M/d/yy", "3/5/26"},
        // Without "d" or without "M" the hint is the pattern.
        {"MMM yyyy", "MMM yyyy", "Mar 2026"},
        {"HH:mm", "HH:mm", "14:07"},
    };
    for (const SHintCase& c : cases)
    {
        EXPECT_EQ(CSkinLS::datePattern(c.hint), c.pattern) << c.hint;
        EXPECT_EQ(m_strings.formatDate(kDateTime, c.hint), c.text) << c.hint;
    }
}

TEST_F(DateTextsTest, DatePatternsFollowTheHintInGerman)
{
    useLocale(QLocale::German, QLocale::Germany);
    const SHintCase cases[] = {
        {"d MMM", "d. MMM", "5. März"},
        {"dddd, MMMM d, yyyy", "dddd, d. MMMM yyyy", "Donnerstag, 5. März 2026"},
        {"", "dd.MM.yy", "05.03.26"},
        {"dd.MM.yyyy", "dd.MM.yyyy", "05.03.2026"},
    };
    for (const SHintCase& c : cases)
    {
        EXPECT_EQ(CSkinLS::datePattern(c.hint), c.pattern) << c.hint;
        EXPECT_EQ(m_strings.formatDate(kDateTime, c.hint), c.text) << c.hint;
    }
}

TEST_F(DateTextsTest, TimesTakeTheShortOrLongFormWithoutTheZone)
{
    struct SCase
    {
        QLocale::Language language;
        QLocale::Country country;
        const char* hint;
        const char* text;
    };
    const SCase cases[] = {
        {QLocale::English, QLocale::UnitedStates, "h:mm", "2:07 PM"},
        {QLocale::English, QLocale::UnitedStates, "HH:mm:ss", "2:07:09 PM"},
        {QLocale::English, QLocale::UnitedStates, "", "2:07:09 PM"},
        {QLocale::German, QLocale::Germany, "h:mm", "14:07"},
        {QLocale::German, QLocale::Germany, "HH:mm:ss", "14:07:09"},
    };
    for (const SCase& c : cases)
    {
        useLocale(c.language, c.country);
        EXPECT_EQ(m_strings.formatTime(kDateTime, c.hint), c.text) << c.hint;
        EXPECT_FALSE(QString::fromUtf8(CSkinLS::timePattern(c.hint).c_str()).contains(QLatin1Char('t')))
            << c.hint;
    }
}

TEST_F(DateTextsTest, DateAndTimeJoinBothPatternsUntrimmed)
{
    useLocale(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(m_strings.formatDateAndTime(kDateTime, "d MMM", "h:mm"), "Mar 5, 2:07 PM");
    useLocale(QLocale::German, QLocale::Germany);
    EXPECT_EQ(m_strings.formatDateAndTime(kDateTime, "d MMM", "h:mm"), "5. März 14:07");
}

TEST_F(DateTextsTest, TextsThatAreNoDateTimeComeBackUnchanged)
{
    for (const char* text :
         {"", "not a date", "2026-13-05 10:00:00", "0000-00-00 00:00:00", "2026-03-05 25:00"})
    {
        EXPECT_EQ(m_strings.formatTime(text, "h:mm"), text);
        EXPECT_EQ(m_strings.formatDate(text, "d MMM"), text);
        EXPECT_EQ(m_strings.formatDateAndTime(text, "d MMM", "h:mm"), text);
    }
    // The special forms show nothing for the empty and the null date-time.
    for (const char* text : {"", "0000-00-00 00:00:00"})
    {
        EXPECT_EQ(m_strings.formatSpecialDateTime(text), "");
        EXPECT_EQ(m_strings.formatSpecialTime(text), "");
    }
    EXPECT_EQ(m_strings.formatSpecialDateTime("not a date"), "not a date");
    EXPECT_EQ(m_strings.formatSpecialTime("not a date"), "not a date");
}

TEST_F(DateTextsTest, SpecialFormsTakeTheSkinsKeysOrTheDefaults)
{
    useLocale(QLocale::English, QLocale::UnitedStates);
    // Defaults "d/MMM" and "h:mm".
    EXPECT_EQ(m_strings.formatSpecialDateTime(kDateTime), "Mar 5, 2:07 PM");
    EXPECT_EQ(m_strings.formatSpecialTime(kDateTime), "2:07 PM");

    guitest::fill(CNLSDictionary::instance(),
                  {"common-format.date.special:=dd.MM.yyyy", "common-format.time.special:=HH:mm:ss"});
    EXPECT_EQ(m_strings.formatSpecialDateTime(kDateTime), "03/5/2026 2:07:09 PM");
    EXPECT_EQ(m_strings.formatSpecialTime(kDateTime), "2:07:09 PM");

    // A whole pattern wins, the skin's before the global one.
    guitest::fill(CNLSDictionary::instance(), {"common-format.date-time.special:=yyyy-MM-dd"});
    guitest::fill(m_strings.skinDictionary(), {"common-format.date-time.special:=d.M. hh:mm ap"});
    EXPECT_EQ(m_strings.formatSpecialDateTime(kDateTime), "5.3. 02:07 pm");
}

TEST_F(DateTextsTest, TranslatedMonthNamesAreUsedOnlyInTheLocalesScript)
{
    useLocale(QLocale::German, QLocale::Germany);
    guitest::fill(CNLSDictionary::instance(), {"common-format.month.full.3:=Maerz (lokal)"});
    EXPECT_EQ(m_strings.formatDate(kDateTime, "dddd, MMMM d, yyyy"), "Donnerstag, 5. Maerz (lokal) 2026");
    EXPECT_EQ(m_strings.formatDateAndTime(kDateTime, "MMMM d", "h:mm"), "5. Maerz (lokal) 14:07");

    // The skin's name comes first; a quote in it is shown as it is.
    guitest::fill(m_strings.skinDictionary(), {"common-format.month.full.3:=M'rz"});
    EXPECT_EQ(m_strings.formatDate(kDateTime, "MMMM d"), "5. M'rz");

    // A name in another script than the locale's month names is ignored.
    guitest::fill(m_strings.skinDictionary(), {"common-format.month.full.3:=Март"});
    EXPECT_EQ(m_strings.formatDate(kDateTime, "MMMM d"), "5. März");

    // Only the month of the date counts: no key for April, Qt's name.
    EXPECT_EQ(m_strings.formatDate("2026-04-05 14:07:09", "MMMM d"), "5. April");
}

TEST_F(DateTextsTest, TheUtcTextIsShownInLocalTime)
{
    useLocale(QLocale::German, QLocale::Germany);
    const char* const oldZone = std::getenv("TZ");
    const std::string saved = oldZone != nullptr ? oldZone : "";
    ::setenv("TZ", "UTC-3", 1); // three hours east of UTC, no daylight saving
    ::tzset();
    EXPECT_EQ(m_strings.formatDateAndTime("2026-03-05 22:30:00", "dd.MM.yyyy", "HH:mm"), "06.03.2026 01:30");
    // A text that names its own offset keeps it.
    EXPECT_EQ(m_strings.formatTime("2026-03-05T22:30:00+01:00", "HH:mm:ss"), "00:30:00");
    EXPECT_EQ(m_strings.formatTime("2026-03-05T22:30:00-01:30", "HH:mm:ss"), "03:00:00");
    EXPECT_EQ(m_strings.formatTime("2026-03-05T22:30:00Z", "HH:mm:ss"), "01:30:00");
    EXPECT_EQ(m_strings.formatDate("2026-03-05", "dd.MM.yyyy"), "05.03.2026");
    ::setenv("TZ", saved.c_str(), 1);
    ::tzset();
    EXPECT_EQ(m_strings.formatTime("2026-03-05 22:30:00", "HH:mm"), "22:30");
}

} // namespace
