// The combo box, the date-time picker, the progress bar and the swipe
// view's factory over real widgets offscreen, heard by recording listeners.

#include "ControlsFixture.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/SwipeView.h"
#include "scl/ui/widgets/WidgetComboBox.h"
#include "scl/ui/widgets/WidgetDateTimePicker.h"
#include "scl/ui/widgets/WidgetEdit.h"
#include "scl/ui/widgets/WidgetProgressBar.h"

#include "hol/base/DateTime.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;

class CComboRecorder : public IComboBoxEvents
{
public:
    void comboBoxSelChanged(IComboBox* source, int index) override
    {
        (void)source;
        selections.push_back(index);
    }
    void comboBoxPopupWillShow(IComboBox* source) override
    {
        (void)source;
        ++popups;
    }

    std::vector<int> selections;
    int popups = 0;
};

class ComboBoxTest : public scltest::CParentFixture
{
protected:
    void makeCombo(CWidgetComboBox& box)
    {
        box.create(m_parent.get(), CPosition(10, 10, 160, 24), textFont(), 0, 7);
        ASSERT_TRUE(box.isWindow());
    }

    QComboBox* qbox(CWidgetComboBox& box) { return qobject_cast<QComboBox*>(box.qObject()); }

    CComboRecorder m_events;
    struct CSilentPickerEvents : IDateTimePickerEvents
    {
    } m_pickerEvents;
};

TEST_F(ComboBoxTest, ItemValuesAre64BitAndZeroIsStoredAsNone)
{
    CWidgetComboBox box(&m_events);
    makeCombo(box);
    box.addItem("A", 0);
    box.addItem("B", -5);
    box.addItem("C", int64_t(1) << 40);
    EXPECT_EQ(box.getItemData(0), 0);
    EXPECT_FALSE(qbox(box)->itemData(0, Qt::UserRole).isValid());
    EXPECT_EQ(box.getItemData(1), -5);
    EXPECT_EQ(box.getItemData(2), int64_t(1) << 40);
    box.setItemData(0, 9);
    EXPECT_EQ(box.getItemData(0), 9);
    EXPECT_EQ(box.getItemText(1), CStringUtf8("B"));
    EXPECT_TRUE(box.getItemImage(0).isNull());
    EXPECT_TRUE(m_events.selections.empty()) << "setters raise no events";
}

TEST_F(ComboBoxTest, SetTextIsCaseSensitiveAndFallsBackToTheLineEdit)
{
    CWidgetComboBox box(&m_events);
    makeCombo(box);
    box.addItem("A", 1);
    box.addItem("B", 2);
    box.setText("B");
    EXPECT_EQ(box.getCurrentIndex(), 1);
    box.setCurrentIndex(0);
    box.setText("b");
    EXPECT_EQ(box.getCurrentIndex(), 0) << "no item is named b";
    EXPECT_EQ(box.getText(), CStringUtf8("A"));

    box.setEditable(true);
    box.setText("b");
    EXPECT_EQ(box.getCurrentIndex(), 0);
    ASSERT_NE(qbox(box)->lineEdit(), nullptr);
    EXPECT_EQ(qbox(box)->lineEdit()->text(), QStringLiteral("b"));
    EXPECT_TRUE(m_events.selections.empty());
}

TEST_F(ComboBoxTest, EditableModeOwnsExactlyOneEdit)
{
    CWidgetComboBox box(&m_events);
    makeCombo(box);
    box.setEditable(true);
    box.setEditable(true);
    ASSERT_NE(box.edit(), nullptr);
    EXPECT_TRUE(box.isEditable());
    EXPECT_EQ(qbox(box)->lineEdit(), box.edit()->qObject());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(qbox(box)->findChildren<QLineEdit*>().size(), 1);
    // The combo box draws the field's background.
    EXPECT_NE(std::string(box.edit()->makeStyleSheet().c_str()).find("background-color: transparent; }"),
              std::string::npos);

    box.setEditable(false);
    box.setEditable(false);
    EXPECT_EQ(box.edit(), nullptr);
    EXPECT_FALSE(box.isEditable());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(qbox(box)->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(ComboBoxTest, RecreationKeepsItemsIndexAndEditableState)
{
    CWidgetComboBox box(&m_events);
    makeCombo(box);
    EXPECT_FALSE(box.isEditable()) << "a first creation ends up not editable";
    box.addItem("One", 11);
    box.addItem("Two", 0);
    box.addItem("Three", -3);
    box.setCurrentIndex(2);
    box.setEditable(true);
    QObject* old = box.qObject();

    makeCombo(box);
    EXPECT_NE(box.qObject(), old);
    ASSERT_EQ(box.getCount(), 3);
    EXPECT_EQ(box.getItemText(0), CStringUtf8("One"));
    EXPECT_EQ(box.getItemData(0), 11);
    EXPECT_EQ(box.getItemData(1), 0);
    EXPECT_EQ(box.getItemData(2), -3);
    EXPECT_EQ(box.getCurrentIndex(), 2);
    EXPECT_TRUE(box.isEditable());
    ASSERT_NE(box.edit(), nullptr);
    EXPECT_EQ(qbox(box)->lineEdit(), box.edit()->qObject());
    EXPECT_TRUE(m_events.selections.empty());
}

TEST_F(ComboBoxTest, PopupSheetHoldsTheColoursAndTheItemHeight)
{
    CWidgetComboBox box(&m_events);
    makeCombo(box);
    // 10 points are 13 pixels; items are 1.75 times that.
    EXPECT_EQ(box.makeStyleSheet(), CStringUtf8("QAbstractItemView::item { height: 23px; } "));

    box.setPopupSelectionColor(0xff0000ffu);
    const std::string sheet = box.makeStyleSheet().c_str();
    const std::string wrapped = std::string(box.CWidgetControl::makeStyleSheet().c_str()) +
                                " } QAbstractItemView { selection-background-color: rgb( 255, 0, 0 ); "
                                "outline: none; } ";
    EXPECT_EQ(sheet, wrapped + "QAbstractItemView::item { height: 23px; } "
                               "QAbstractItemView::item:selected { background-color: rgb( 255, 0, 0 ); } ");
    EXPECT_EQ(qbox(box)->styleSheet().toStdString(),
              std::string(box.makeStyleSheet().c_str()).substr(0, sheet.size() - 1));

    box.setPopupBackgroundColor(0xff00ff00u);
    QWidget* frame = qbox(box)->view()->parentWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->palette().color(QPalette::Active, QPalette::Window), QColor(0, 255, 0));

    box.setStyleSheet("QComboBox { color: red; }");
    EXPECT_EQ(box.makeStyleSheet(), CStringUtf8("QComboBox { color: red; }"));
    box.resetPopupColors();
    EXPECT_EQ(box.m_popupSelectionColor, 0u);
}

TEST_F(ComboBoxTest, PopupFlagMarksTheDrawingState)
{
    CWidgetComboBox box(&m_events);
    makeCombo(box);
    EXPECT_EQ(box.drawState() & 0x8, 0);
    box.setPopupShown(true);
    EXPECT_EQ(box.drawState() & 0x8, 0x8);
    box.setPopupShown(false);
    EXPECT_EQ(box.drawState() & 0x8, 0);
    EXPECT_EQ(IComboBox::imageRowCount(0), 2);
    EXPECT_EQ(IComboBox::imageRowCount(0x20 | 0x8), 4);
}

TEST_F(ComboBoxTest, PlayerChoicesAreReportedOnce)
{
    CWidgetComboBox box(&m_events);
    makeCombo(box);
    box.addItem("A", 1);
    box.addItem("B", 2);
    box.setCurrentIndex(0);
    QComboBox* q = qbox(box);
    q->setFocus();
    // Another item: one report.
    QTest::keyClick(q, Qt::Key_Down);
    EXPECT_EQ(m_events.selections, std::vector<int>({1}));
    // The current item again: one report.
    emit q->activated(1);
    EXPECT_EQ(m_events.selections, std::vector<int>({1, 1}));

    box.setPopupBackgroundColor(0xff402010u);
    box.setPopupTextColor(0xffffffffu);
    box.setPopupSelectionColor(0xff2080c0u);
    CWidgetDateTimePicker picker(&m_pickerEvents, 2);
    picker.create(m_parent.get(), CPosition(10, 50, 200, 24), textFont(), 0, 8);
    picker.setDateTimeText("2020-01-31 23:30:00");
    CWidgetProgressBar bar(1);
    bar.create(m_parent.get(), CPosition(10, 90, 200, 20), textFont(), 0, 9);
    bar.setValue(42);
    q->showPopup();
    EXPECT_EQ(m_events.popups, 1);
    // A look at the controls: the test run names a folder for the pictures.
    const QString shots = qEnvironmentVariable("ZAVEZ_GRAB_DIR");
    if (!shots.isEmpty())
    {
        m_widget->grab().save(shots + QStringLiteral("/inputs.png"));
        q->view()->window()->grab().save(shots + QStringLiteral("/combo-popup.png"));
    }
    q->hidePopup();
    EXPECT_FALSE(box.m_popupShown);
}

TEST_F(ComboBoxTest, SkinnedBoxDrawsItsStateImageAndCaption)
{
    CWidgetComboBox box(&m_events);
    QImage strip(160, 48, QImage::Format_ARGB32);
    strip.fill(QColor(200, 200, 255));
    {
        QPainter painter(&strip);
        painter.fillRect(0, 24, 160, 24, QColor(255, 200, 200));
    }
    CImage image;
    image.setPixmap(QPixmap::fromImage(strip));
    box.m_images.loadImage(image, 1, 2);
    box.create(m_parent.get(), CPosition(10, 10, 160, 24), textFont(0xff000000u, 14), 0, 7);
    box.addItem("Stakes", 1);
    box.setCurrentIndex(0);
    QWidget* w = qbox(box);
    EXPECT_EQ(scltest::grabbedColor(w, 2, 2), QColor(200, 200, 255));
    // Dark caption pixels in the middle.
    const QImage grab = w->grab().toImage();
    bool dark = false;
    for (int x = 0; x < grab.width() && !dark; ++x)
        for (int y = 0; y < grab.height() && !dark; ++y)
            dark = qGray(grab.pixel(x, y)) < 100;
    EXPECT_TRUE(dark);
    box.setPopupShown(true);
    EXPECT_EQ(scltest::grabbedColor(w, 2, 2), QColor(255, 200, 200)) << "pressed row";
}

TEST_F(ComboBoxTest, ItemImageShrinksToANarrowBox)
{
    CWidgetComboBox box(&m_events);
    CImage strip;
    strip.setPixmap(QPixmap::fromImage(
        []
        {
            QImage image(40, 48, QImage::Format_ARGB32);
            image.fill(QColor(255, 255, 255));
            return image;
        }()));
    box.m_images.loadImage(strip, 1, 2);
    box.create(m_parent.get(), CPosition(10, 10, 40, 24), textFont(), 0, 7);
    QImage icon(40, 20, QImage::Format_ARGB32);
    icon.fill(QColor(255, 0, 0));
    CImage iconImage;
    iconImage.setPixmap(QPixmap::fromImage(icon));
    box.addItem("", 1);
    box.setItemImage(0, iconImage);
    box.setCurrentIndex(0);
    EXPECT_EQ(box.getItemImage(0).width(), 40);
    // 30 by 15 at x 5, centred in the 24 pixels.
    QWidget* w = qbox(box);
    EXPECT_EQ(scltest::grabbedColor(w, 6, 12), QColor(255, 0, 0));
    EXPECT_EQ(scltest::grabbedColor(w, 34, 5), QColor(255, 0, 0));
    EXPECT_EQ(scltest::grabbedColor(w, 36, 12), QColor(255, 255, 255));
    EXPECT_EQ(scltest::grabbedColor(w, 20, 2), QColor(255, 255, 255));
    EXPECT_EQ(scltest::grabbedColor(w, 20, 20), QColor(255, 255, 255));
}

// ---- date-time picker

class CPickerRecorder : public IDateTimePickerEvents
{
public:
    void dateChanged(IDateTimePicker* source) override
    {
        (void)source;
        ++dates;
    }

    int dates = 0;
};

// Runs the test two hours east of UTC.
class DateTimePickerTest : public scltest::CParentFixture
{
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (m_hadTz)
            m_oldTz = tz;
        setenv("TZ", "Etc/GMT-2", 1);
        tzset();
        scltest::CParentFixture::SetUp();
    }
    void TearDown() override
    {
        scltest::CParentFixture::TearDown();
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        QLocale::setDefault(QLocale::system());
    }

    void makePicker(CWidgetDateTimePicker& picker)
    {
        picker.create(m_parent.get(), CPosition(10, 50, 200, 24), textFont(), 0, 8);
        ASSERT_TRUE(picker.isWindow());
    }
    QDateTimeEdit* editor(CWidgetDateTimePicker& picker)
    {
        return qobject_cast<QDateTimeEdit*>(picker.qObject());
    }

    CPickerRecorder m_events;
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(DateTimePickerTest, UtcTextsGoInAsLocalTimeAndComeBackOut)
{
    CWidgetDateTimePicker picker(&m_events, 2);
    makePicker(picker);
    ASSERT_TRUE(picker.setDateTimeText("2020-01-31 23:30:00"));
    EXPECT_EQ(editor(picker)->dateTime(), QDateTime(QDate(2020, 2, 1), QTime(1, 30, 0)));
    EXPECT_EQ(picker.getDateTime(), CStringUtf8("2020-02-01 01:30:00"));
    EXPECT_EQ(picker.getDateTimeUtc(), CStringUtf8("2020-01-31 23:30:00"));

    CWidgetDateTimePicker dateOnly(&m_events, 1);
    makePicker(dateOnly);
    ASSERT_TRUE(dateOnly.setDateTimeText("2019-06-01 12:00:00"));
    const QTime timeBefore = editor(dateOnly)->time();
    ASSERT_TRUE(dateOnly.setDateTimeText("2020-01-31 23:30:00"));
    EXPECT_EQ(editor(dateOnly)->date(), QDate(2020, 2, 1));
    EXPECT_EQ(editor(dateOnly)->time(), timeBefore) << "mode 1 sets only the date";
    EXPECT_GT(m_events.dates, 0) << "program changes reach the listener";

    for (const char* bad : {"", "2020-13-01 00:00:00", "yesterday", "2020-02-30 10:00:00"})
    {
        EXPECT_FALSE(picker.setDateTimeText(bad)) << bad;
        EXPECT_EQ(picker.getDateTimeUtc(), CStringUtf8("2020-01-31 23:30:00")) << bad;
    }
}

TEST_F(DateTimePickerTest, ComponentSettersRefuseImpossibleDates)
{
    CWidgetDateTimePicker picker(&m_events, 2);
    makePicker(picker);
    editor(picker)->setDateTime(QDateTime(QDate(2021, 1, 31), QTime(10, 20, 30)));
    EXPECT_FALSE(picker.setMonth(2)) << "31 February";
    EXPECT_EQ(editor(picker)->date(), QDate(2021, 1, 31));
    EXPECT_FALSE(picker.setYear(CStringUtf8("20x1")));
    EXPECT_FALSE(picker.setHour(CStringUtf8("")));
    EXPECT_TRUE(picker.setYear(CStringUtf8("2024")));
    EXPECT_TRUE(picker.setMinute(5));
    EXPECT_FALSE(picker.setSecond(60));
    EXPECT_EQ(editor(picker)->dateTime(), QDateTime(QDate(2024, 1, 31), QTime(10, 5, 30)));
    // Mode 2 keeps its own month; the given one only limits the day.
    EXPECT_TRUE(picker.setDay(31, 2, 2021));
    EXPECT_EQ(editor(picker)->date(), QDate(2024, 1, 28));
    EXPECT_FALSE(picker.setDay(1, 13, 2021));

    CWidgetDateTimePicker dateOnly(&m_events, 1);
    makePicker(dateOnly);
    EXPECT_TRUE(dateOnly.setDay(31, 2, 2021));
    EXPECT_EQ(editor(dateOnly)->date(), QDate(2021, 2, 28));
    EXPECT_FALSE(dateOnly.setHour(3)) << "no time in mode 1";

    CWidgetDateTimePicker timeOnly(&m_events, 0);
    makePicker(timeOnly);
    EXPECT_FALSE(timeOnly.setDay(3));
    EXPECT_TRUE(timeOnly.setHour(7));
    EXPECT_EQ(editor(timeOnly)->time().hour(), 7);
}

TEST_F(DateTimePickerTest, CreationShowsNowAndRecreationKeepsTheValue)
{
    CWidgetDateTimePicker picker(&m_events, 2);
    makePicker(picker);
    const int64_t drift = hol::base::timeDiff64(picker.getDateTimeUtc(), hol::base::utcNowAsString());
    EXPECT_LE(std::llabs(drift), 5);
    ASSERT_TRUE(picker.setDateTimeText("2022-05-06 07:08:09"));
    makePicker(picker);
    EXPECT_EQ(picker.getDateTimeUtc(), CStringUtf8("2022-05-06 07:08:09"));
    EXPECT_EQ(editor(picker)->displayFormat().toStdString(), std::string(picker.dateTimeFormat().c_str()));
    EXPECT_TRUE(editor(picker)->calendarPopup());
}

TEST_F(DateTimePickerTest, PopUpMonthArrowsArePointerGlyphsSwappedRightToLeft)
{
    CWidgetDateTimePicker picker(&m_events, 1);
    makePicker(picker);
    picker.setDisplayFormat(true, "dd.MM.yyyy");
    picker.setCalendarStyleSheet("QToolButton { color: #204060; }");
    QCalendarWidget* calendar = editor(picker)->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    auto icon = [&](QStyle::StandardPixmap which, const QWidget* asking)
    { return calendar->style()->standardIcon(which, nullptr, asking).pixmap(QSize(64, 64)).toImage(); };
    const QImage left = icon(QStyle::SP_ArrowLeft, calendar);
    const QImage right = icon(QStyle::SP_ArrowRight, calendar);
    ASSERT_FALSE(left.isNull());
    EXPECT_NE(left, right);
    EXPECT_NE(left,
              QApplication::style()->standardIcon(QStyle::SP_ArrowLeft).pixmap(QSize(64, 64)).toImage());
    // The navigation buttons show them, not the arrows they were made with.
    auto* previous = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->icon().pixmap(QSize(64, 64)).toImage(), left);
    // With ZAVEZ_GRAB_DIR set the open pop-up is saved for a look.
    if (const QString folder = qEnvironmentVariable("ZAVEZ_GRAB_DIR"); !folder.isEmpty())
    {
        calendar->resize(280, 200);
        calendar->grab().save(folder + QStringLiteral("/calendar-popup.png"));
    }

    // A widget outside the pop-up gets the application's arrows.
    EXPECT_EQ(icon(QStyle::SP_ArrowLeft, m_widget.get()),
              QApplication::style()
                  ->standardIcon(QStyle::SP_ArrowLeft, nullptr, m_widget.get())
                  .pixmap(QSize(64, 64))
                  .toImage());

    // Right to left the left arrow is the next-month pointer: the glyph the
    // right arrow shows left to right.
    calendar->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(icon(QStyle::SP_ArrowLeft, calendar), right);
    EXPECT_EQ(icon(QStyle::SP_ArrowRight, calendar), left);
}

TEST_F(DateTimePickerTest, FormatTemplatesTakeLengthsFromTheTemplate)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CWidgetDateTimePicker picker(&m_events, 1);
    makePicker(picker);
    const CStringUtf8 shortFormat = fromQString(QLocale().dateFormat(QLocale::ShortFormat));
    ASSERT_EQ(shortFormat, CStringUtf8("dd.MM.yy"));
    picker.setDateFormat("dd/MM/yyyy");
    EXPECT_EQ(picker.dateFormat(), CStringUtf8("dd.MM.yyyy"));
    EXPECT_EQ(editor(picker)->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    picker.setDateFormat("");
    EXPECT_EQ(picker.dateFormat(), shortFormat);
    picker.setDateFormat("d MMMM yyyy");
    EXPECT_EQ(picker.dateFormat(), fromQString(QLocale().dateFormat(QLocale::LongFormat)));

    picker.setTimeFormat("HH:mm");
    EXPECT_EQ(picker.timeFormat().find(CStringUtf8("ss")), picker.timeFormat().end());
    picker.setTimeFormat("");
    EXPECT_NE(picker.timeFormat().find(CStringUtf8("ss")), picker.timeFormat().end());
    EXPECT_EQ(picker.dateTimeFormat(), picker.dateFormat() + CStringUtf8(" ") + picker.timeFormat());
}

TEST_F(DateTimePickerTest, CalendarSheetShowsTheGridOnlyWithAGridColour)
{
    CWidgetDateTimePicker picker(&m_events, 1);
    makePicker(picker);
    QCalendarWidget* calendar = editor(picker)->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    auto* grid = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(grid, nullptr);
    picker.setCalendarStyleSheet("QCalendarWidget { background: white; }");
    EXPECT_FALSE(grid->showGrid());
    picker.setCalendarStyleSheet("QTableView { gridline-color: #808080; }");
    EXPECT_TRUE(grid->showGrid());
    picker.setCalendarStyleSheet("");
    EXPECT_TRUE(calendar->styleSheet().isEmpty());
    EXPECT_TRUE(grid->showGrid()) << "an empty sheet leaves the grid as it was";
}

// ---- progress bar and swipe view

class ProgressBarTest : public scltest::CParentFixture
{
protected:
    QProgressBar* qbar(CWidgetProgressBar& bar) { return qobject_cast<QProgressBar*>(bar.qObject()); }
};

TEST_F(ProgressBarTest, NewBarShowsZeroOfHundredAndRecreationKeepsTheRange)
{
    CWidgetProgressBar bar(1);
    bar.create(m_parent.get(), CPosition(10, 90, 200, 20), textFont(), 0, 9);
    ASSERT_TRUE(bar.isWindow());
    EXPECT_EQ(bar.getMinimum(), 0);
    EXPECT_EQ(bar.getMaximum(), 100);
    EXPECT_EQ(bar.getValue(), 0);
    EXPECT_EQ(qbar(bar)->orientation(), Qt::Horizontal);
    EXPECT_TRUE(bar.isTextVisible());

    bar.setMaximum(20);
    bar.setMinimum(10);
    bar.setValue(15);
    bar.setTextVisible(false);
    bar.create(m_parent.get(), CPosition(10, 90, 200, 20), textFont(), 0, 9);
    EXPECT_EQ(bar.getMinimum(), 10);
    EXPECT_EQ(bar.getMaximum(), 20);
    EXPECT_EQ(bar.getValue(), 15);
    EXPECT_FALSE(bar.isTextVisible());
}

TEST_F(ProgressBarTest, TextFormatShowsThePercentage)
{
    CWidgetProgressBar bar(1);
    EXPECT_EQ(bar.getTextFormat(), CStringUtf8("%1%%"));
    EXPECT_EQ(bar.formattedText(42), CStringUtf8("42%"));
    bar.create(m_parent.get(), CPosition(10, 90, 200, 20), textFont(), 0, 9);
    bar.setValue(42);
    bar.setTextFormat("%1%%");
    EXPECT_EQ(qbar(bar)->text(), QStringLiteral("42%"));
    bar.setTextFormat("done: %1 of 100%");
    EXPECT_EQ(qbar(bar)->text(), QStringLiteral("done: 42 of 100"));
    EXPECT_EQ(IProgressBar::orientationFromStyle(0x4000), 1);
    EXPECT_EQ(IProgressBar::orientationFromStyle(0), 2);
    EXPECT_EQ(ISwipeView::createInstance(WindowingSubsystem::wsWidgets), nullptr);
    EXPECT_EQ(IProgressBar::createInstance(static_cast<WindowingSubsystem>(5), 1), nullptr);
}

TEST_F(ProgressBarTest, SkinnedBarFillsItsShareUnscaled)
{
    CWidgetProgressBar bar(1);
    QImage strip(100, 40, QImage::Format_ARGB32);
    strip.fill(QColor(230, 230, 230));
    {
        QPainter painter(&strip);
        painter.fillRect(0, 20, 100, 20, QColor(0, 0, 255));
    }
    CImage image;
    image.setPixmap(QPixmap::fromImage(strip));
    bar.m_images.loadImage(image, 1, 2);
    bar.create(m_parent.get(), CPosition(10, 120, 100, 20), textFont(), 0, 10);
    bar.setTextVisible(false);
    bar.setMaximum(200);
    bar.setValue(50);
    QWidget* w = qbar(bar);
    EXPECT_EQ(scltest::grabbedColor(w, 5, 10), QColor(0, 0, 255));
    EXPECT_EQ(scltest::grabbedColor(w, 23, 10), QColor(0, 0, 255));
    EXPECT_EQ(scltest::grabbedColor(w, 26, 10), QColor(230, 230, 230));
    EXPECT_EQ(scltest::grabbedColor(w, 90, 10), QColor(230, 230, 230));
}

} // namespace
