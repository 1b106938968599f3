// The Quick date-time picker in a real Quick form on the software scene
// graph, under a fixed time zone and locale: the tumbler lists, the columns
// by mode, the value written back when the pop-up closes by a press outside
// (only the columns the player moved), Escape writing nothing, and the
// pop-up kept inside the window.

#include "QuickPickerFixtures.h"

#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickDateTimePicker.h"
#include "scl/private/Quick/TimeFormat.h"
#include "scl/ui/quick/QuickDateTimePicker.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <ctime>
#include <memory>
#include <string>

namespace Zavez::scl::test
{
namespace
{

// A zone with summer time, so that the local value and its UTC text differ.
const bool g_pickerZoneSet = [] {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return true;
}();

class CSilentPickerEvents : public IDateTimePickerEvents
{
public:
    void dateTimeChanged(IDateTimePicker*) override { ++calls; }
    void dateChanged(IDateTimePicker*) override { ++calls; }
    void timeChanged(IDateTimePicker*) override { ++calls; }
    int calls = 0;
};

class QuickDateTimePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_pickerZoneSet);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(shown.show());
    }
    void TearDown() override
    {
        picker.reset();
        QLocale::setDefault(QLocale::system());
    }

    void makePicker(int mode, const CPosition& position = CPosition(20, 20, 120, 30))
    {
        picker = std::make_unique<CQuickDateTimePicker>(&events, mode);
        CFont font;
        font.setColor(0xFF000000);
        picker->create(&shown.form, position, font, 0, 13);
        ASSERT_TRUE(picker->isWindow());
    }
    void useTimeFormat(const char* format)
    {
        picker->m_timeFormat = format;
        picker->setDisplayFormat(false, format);
    }
    QtQuickDateTimePicker* host() const { return picker->quickPicker(); }
    QObject* popup() const { return host()->popup(); }
    QQuickItem* tumbler(const char* name) const { return host()->tumbler(name); }
    QStringList listOf(const char* name) const { return tumbler(name)->property("model").toStringList(); }
    bool popupOpen() const { return popup()->property("opened").toBool(); }
    // Closed, the exit transition over.
    bool popupGone() const { return !popup()->property("visible").toBool(); }

    void openPopup()
    {
        clickItem(picker->qItem());
        ASSERT_TRUE(waitUntil([&] { return popupOpen(); }));
    }
    void move(const char* name, int index) { tumbler(name)->setProperty("currentIndex", index); }
    int indexOf(const char* name) const { return tumbler(name)->property("currentIndex").toInt(); }
    // A press on the form outside the pop-up closes it.
    void pressOutside()
    {
        QTest::mouseClick(shown.window(), Qt::LeftButton, Qt::NoModifier, QPoint(316, 236));
        ASSERT_TRUE(waitUntil([&] { return popupGone(); }));
    }
    void pressEscape()
    {
        pressKey(shown.window(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return popupGone(); }));
    }

    CShownQuickForm shown;
    CSilentPickerEvents events;
    std::unique_ptr<CQuickDateTimePicker> picker;
};

TEST(QuickTimeFormat, ClockColumnsFollowTheFormatText)
{
    const struct
    {
        const char* format;
        bool twelve;
        bool capital;
        const char* hour;
        const char* minute;
    } cases[] = {
        {"h:mm AP", true, true, "h", "mm"},  {"HH:mm", false, false, "hh", "mm"},
        {"h:mm:ss ap", true, false, "h", "mm"}, {"hh:m aP", true, false, "hh", "m"},
        {"", false, false, "h", "m"},         {"HHHHH mmmm AP", true, true, "hh", "mm"},
    };
    for (const auto& c : cases)
    {
        const CTimeFormatInfo info = analyzeTimeFormat(QString::fromLatin1(c.format));
        EXPECT_EQ(info.twelveHour, c.twelve) << c.format;
        EXPECT_EQ(info.capitalAmPm, c.capital) << c.format;
        EXPECT_EQ(info.hourFormat, c.hour) << c.format;
        EXPECT_EQ(info.minuteFormat, c.minute) << c.format;
        EXPECT_EQ(info.amPmFormat, c.capital ? "AP" : "ap") << c.format;
    }
}

TEST_F(QuickDateTimePickerTest, ColumnsByMode)
{
    const struct
    {
        int mode;
        const char* format;
        const char* visible;
    } cases[] = {
        {0, "h:mm AP", "hour mins amPm"},
        {0, "HH:mm", "hour mins"},
        {1, "h:mm AP", "day month year"},
        {2, "h:mm AP", "date hour mins amPm"},
        {2, "HH:mm", "date hour mins"},
    };
    for (const auto& c : cases)
    {
        makePicker(c.mode);
        useTimeFormat(c.format);
        openPopup();
        std::string visible;
        for (const char* name : {"day", "month", "year", "date", "hour", "mins", "amPm"})
        {
            QQuickItem* column = tumbler((std::string(name) + "Tumbler").c_str());
            ASSERT_NE(column, nullptr) << name;
            if (column->isVisible())
                visible += (visible.empty() ? "" : " ") + std::string(name);
            else
                EXPECT_TRUE(column->property("model").toStringList().isEmpty()) << name;
        }
        EXPECT_EQ(visible, c.visible) << c.mode << " " << c.format;
        pressEscape();
    }
}

TEST_F(QuickDateTimePickerTest, TwelveAndTwentyFourHourLists)
{
    makePicker(0);
    useTimeFormat("h:mm AP");
    QStringList twelve;
    for (int hour = 1; hour <= 12; ++hour)
        twelve << QString::number(hour);
    EXPECT_EQ(listOf("hourTumbler"), twelve);
    EXPECT_EQ(listOf("amPmTumbler"), (QStringList{"AM", "PM"}));
    EXPECT_EQ(listOf("minsTumbler").size(), 60);
    EXPECT_EQ(listOf("minsTumbler").at(5), "05");

    useTimeFormat("HH:mm");
    const QStringList hours = listOf("hourTumbler");
    ASSERT_EQ(hours.size(), 24);
    EXPECT_EQ(hours.front(), "00");
    EXPECT_EQ(hours.back(), "23");

    useTimeFormat("h:mm ap");
    EXPECT_EQ(listOf("amPmTumbler"), (QStringList{"am", "pm"}));
}

TEST_F(QuickDateTimePickerTest, TwelveHourIndexElevenIsMidnightOrNoon)
{
    makePicker(0);
    useTimeFormat("h:mm AP");
    const struct
    {
        int amPm;
        const char* expected;
    } cases[] = {{0, "00:30:00"}, {1, "12:30:00"}};
    for (const auto& c : cases)
    {
        picker->setTime(QTime(5, 30, 0));
        openPopup();
        EXPECT_EQ(indexOf("hourTumbler"), 4);
        EXPECT_EQ(indexOf("amPmTumbler"), 0);
        move("hourTumbler", 11);
        move("amPmTumbler", c.amPm);
        pressOutside();
        EXPECT_EQ(picker->getTimeIso(), c.expected);
    }
    EXPECT_EQ(events.calls, 0) << "the picker reports nothing to the form";
}

TEST_F(QuickDateTimePickerTest, MonthPickedOnTheThirtyFirstIsCutToTheMonthsLength)
{
    const struct
    {
        int year;
        const char* expected;
    } cases[] = {{2023, "2023-02-28"}, {2024, "2024-02-29"}};
    for (const auto& c : cases)
    {
        makePicker(1);
        picker->setDate(QDate(c.year, 1, 31));
        useTimeFormat("HH:mm");
        EXPECT_EQ(listOf("dayTumbler").size(), 31);
        EXPECT_EQ(listOf("monthTumbler").size(), 12);
        EXPECT_EQ(listOf("monthTumbler").at(1), "February");
        EXPECT_EQ(listOf("yearTumbler").size(), 400);
        openPopup();
        shown.keepGrab("scl_quick_date_picker");
        EXPECT_EQ(indexOf("dayTumbler"), 30);
        EXPECT_EQ(indexOf("monthTumbler"), 0);
        move("monthTumbler", 1);
        pressOutside();
        EXPECT_EQ(picker->getDateIso(), c.expected);
    }
}

TEST_F(QuickDateTimePickerTest, DatePickedFromTheDateColumn)
{
    makePicker(2);
    useTimeFormat("HH:mm");
    const QDate today = QDate::currentDate();
    const QDate marchEnd = QDate(today.year(), 3, 31) >= today ? QDate(today.year(), 3, 31)
                                                                 : QDate(today.year() + 1, 3, 31);
    const QDate february(marchEnd.year(), 2, 15);
    picker->setDateTime(QDateTime(february, QTime(18, 45, 0)));
    const QStringList dates = listOf("dateTumbler");
    ASSERT_EQ(dates.size(), 365);
    EXPECT_EQ(dates.front(), QLocale().toString(today, "ddd d MMM"));
    openPopup();
    move("dateTumbler", static_cast<int>(today.daysTo(marchEnd)));
    pressOutside();
    EXPECT_EQ(picker->getDateTime(), fromQString(QString("%1 18:45:00").arg(marchEnd.toString(Qt::ISODate))));
}

TEST_F(QuickDateTimePickerTest, EscapeWritesNothingAndDismissingWritesOnlyTheMovedColumn)
{
    makePicker(1);
    useTimeFormat("HH:mm");
    // A year outside the 400 listed: its column cannot show it.
    picker->setDate(QDate(1700, 5, 20));
    openPopup();
    move("dayTumbler", 2);
    pressEscape();
    EXPECT_EQ(picker->getDateIso(), "1700-05-20") << "Escape writes nothing";

    openPopup();
    pressOutside();
    EXPECT_EQ(picker->getDateIso(), "1700-05-20") << "nothing moved, nothing written";

    openPopup();
    move("monthTumbler", 7);
    pressOutside();
    EXPECT_EQ(picker->getDateIso(), "1700-08-20") << "only the month changes";
}

TEST_F(QuickDateTimePickerTest, ValueGettersAndTheInitialLabel)
{
    makePicker(2);
    EXPECT_FALSE(picker->getText().isEmpty()) << "the initial value is shown";
    picker->setDateTime(QDateTime(QDate(2026, 7, 4), QTime(9, 5, 7)));
    EXPECT_EQ(picker->getDateIso(), "2026-07-04");
    EXPECT_EQ(picker->getTimeIso(), "09:05:07");
    EXPECT_EQ(picker->getDateTime(), "2026-07-04 09:05:07");
    EXPECT_EQ(picker->getDateTimeUtc(), "2026-07-04 07:05:07") << "Berlin summer time is UTC+2";
    EXPECT_EQ(picker->getText(), picker->getDateTimeText());

    // A re-creation keeps the value.
    picker->create(&shown.form, CPosition(20, 20, 120, 30), CFont(), 0, 13);
    ASSERT_TRUE(picker->isWindow());
    EXPECT_EQ(picker->getDateTime(), "2026-07-04 09:05:07");
    EXPECT_EQ(picker->getText(), picker->getDateTimeText());
}

TEST_F(QuickDateTimePickerTest, RightAnchoredPopupAlignsRightInsideTheWindow)
{
    const struct
    {
        int mode;
        CPosition position;
        int expectedRight;
    } cases[] = {
        {0, CPosition(260, 120, 60, 30, 2, 0), 260},
        {2, CPosition(40, 120, 30, 30, 2, 0), -1}, // too little room: pushed in at the left edge
    };
    for (const auto& c : cases)
    {
        makePicker(c.mode, c.position);
        useTimeFormat(c.mode == 0 ? "HH:mm" : "h:mm AP");
        openPopup();
        shown.keepGrab(c.mode == 0 ? "scl_quick_time_picker" : "scl_quick_date_time_picker");
        const double x = popup()->property("x").toDouble();
        const double width = popup()->property("width").toDouble();
        const double y = popup()->property("y").toDouble();
        const double height = popup()->property("height").toDouble();
        EXPECT_GT(width, c.position.width) << "the pop-up is wider than the control";
        EXPECT_EQ(width, host()->placedWidth());
        if (c.expectedRight >= 0)
            EXPECT_NEAR(x + width, c.expectedRight, 1.0);
        else
            EXPECT_NEAR(x, 0.0, 1.0);
        EXPECT_GE(x, 0.0);
        EXPECT_LE(x + width, 320.0 + 1.0);
        EXPECT_GE(y, 0.0);
        EXPECT_LE(y + height, 240.0 + 1.0);
        pressEscape();
    }
}

TEST_F(QuickDateTimePickerTest, DisabledWithoutADisabledImageIsDimmed)
{
    picker = std::make_unique<CQuickDateTimePicker>(&events, 1);
    picker->m_images.loadImage(filledImage(120, 60, 0xFF808080u), 1, 2);
    picker->create(&shown.form, CPosition(20, 20, 120, 30), CFont(), 0, 13);
    ASSERT_TRUE(picker->isWindow());
    picker->setEnabled(false);
    EXPECT_DOUBLE_EQ(picker->qItem()->opacity(), 144.0 / 255.0);
    picker->setEnabled(true);
    EXPECT_DOUBLE_EQ(picker->qItem()->opacity(), 1.0);
}

} // namespace
} // namespace Zavez::scl::test
