// The selection area over a real picture static, and the calendar, as real
// Qt widgets offscreen.

#include "ControlsFixture.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/Calendar.h"
#include "scl/ui/widgets/SelectionArea.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTableView>

#include <string>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace
{

CPosition plain(const CPosition& p)
{
    return CPosition(p.x, p.y, p.width, p.height);
}

CImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    CImage result;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

class CSelectionSink : public ISelectionAreaEvents
{
public:
    void selectionChanged(CSelectionArea*, CPosition selection) override
    {
        changes.push_back(plain(selection));
    }
    std::vector<CPosition> changes;
};

class CSelectionAreaTest : public CParentFixture
{
protected:
    void makeTarget(int width, int height)
    {
        m_target.create(m_parent.get(), CPosition(20, 30, width, height), CStringUtf8(), textFont(),
                        picture(width, height), 0, 5);
    }

    void key(QWidget* widget, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, k, modifiers);
        QApplication::sendEvent(widget, &event);
    }

    void drag(QWidget* widget, QPoint from, QPoint to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }

    CWidgetStatic m_target;
    CSelectionSink m_sink;
};

TEST_F(CSelectionAreaTest, ASquareSelectionSizeCentresTheLargestSquareOverAWidePicture)
{
    makeTarget(300, 200);
    CSelectionArea area(&m_target, &m_sink);
    area.setSelectionSize(CSize(100, 100));
    area.create(m_parent.get(), textFont(), 0, 6);
    EXPECT_EQ(area.area()->geometry(), QRect(18, 28, 304, 204));
    EXPECT_TRUE(area.isSquare());
    EXPECT_EQ(plain(area.selectionBounds()), CPosition(50, 0, 204, 204));
    EXPECT_EQ(plain(area.dragBounds()), CPosition(0, 0, 304, 204));
    EXPECT_EQ(plain(area.selectionFrame()), CPosition(50, 0, 204, 204));
    EXPECT_EQ(plain(area.selection()), CPosition(52, 2, 200, 200));
    EXPECT_EQ(area.area()->selectionSize(), CSize(100, 100));
    EXPECT_TRUE(m_sink.changes.empty());
}

TEST_F(CSelectionAreaTest, CreatingWithoutATargetStops)
{
    CSelectionArea area(nullptr, &m_sink);
    EXPECT_DEATH(area.create(m_parent.get(), textFont(), 0, 6),
                 "create: Assertion \"m_targetControl != NULL\"");
}

TEST_F(CSelectionAreaTest, WithoutASelectionSizeTheTargetsShapeDecides)
{
    makeTarget(300, 200);
    CSelectionArea wide(&m_target, nullptr);
    wide.create(m_parent.get(), textFont(), 0, 6);
    EXPECT_FALSE(wide.isSquare());
    EXPECT_EQ(plain(wide.selection()), CPosition(2, 2, 300, 200));

    CWidgetStatic square;
    square.create(m_parent.get(), CPosition(0, 0, 120, 120), CStringUtf8(), textFont(), picture(120, 120), 0,
                  7);
    CSelectionArea area(&square, nullptr);
    area.create(m_parent.get(), textFont(), 0, 8);
    EXPECT_TRUE(area.isSquare());
    EXPECT_EQ(plain(area.selection()), CPosition(2, 2, 120, 120));
}

TEST_F(CSelectionAreaTest, ALetterBoxedPictureBoundsTheSelectionAndOffsetsIt)
{
    m_target.setKeepAspectRatio(true);
    CPosition place(20, 30, 300, 200);
    place.widthGiven = true;
    place.heightGiven = true;
    m_target.create(m_parent.get(), place, CStringUtf8(), textFont(), picture(100, 100), 0, 5);
    CSelectionArea area(&m_target, nullptr);
    area.create(m_parent.get(), textFont(), 0, 6);
    // The picture fills 200 × 200 in the middle of the 300 × 200 static.
    EXPECT_EQ(plain(area.selectionBounds()), CPosition(50, 0, 204, 204));
    EXPECT_EQ(plain(area.dragBounds()), CPosition(50, 0, 204, 204));
    EXPECT_EQ(plain(area.selectionFrame()), CPosition(50, 0, 204, 204));
    // Less the picture's offset inside the static.
    EXPECT_EQ(plain(area.selection()), CPosition(2, 2, 200, 200));
}

TEST_F(CSelectionAreaTest, KeysMoveInsideTheBoundsAndReportEachStep)
{
    makeTarget(300, 200);
    CSelectionArea area(&m_target, &m_sink);
    area.setSelectionSize(CSize(100, 100));
    area.create(m_parent.get(), textFont(), 0, 6);
    QWidget* w = area.area();

    struct SStep
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int x;
        int y;
    };
    const SStep steps[] = {
        {Qt::Key_Right, Qt::NoModifier, 51, 0},     {Qt::Key_Right, Qt::ControlModifier, 61, 0},
        {Qt::Key_Left, Qt::NoModifier, 60, 0},      {Qt::Key_Down, Qt::NoModifier, 60, 0},
        {Qt::Key_Home, Qt::NoModifier, 0, 0},       {Qt::Key_Left, Qt::ControlModifier, 0, 0},
        {Qt::Key_End, Qt::ControlModifier, 100, 0}, {Qt::Key_PageUp, Qt::NoModifier, 100, 0},
        {Qt::Key_Home, Qt::ControlModifier, 0, 0},
    };
    for (const SStep& step : steps)
    {
        key(w, step.key, step.modifiers);
        SCOPED_TRACE(step.key);
        EXPECT_EQ(plain(area.selectionFrame()), CPosition(step.x, step.y, 204, 204));
    }
    ASSERT_EQ(m_sink.changes.size(), sizeof(steps) / sizeof(steps[0]));
    EXPECT_EQ(m_sink.changes.front(), CPosition(53, 2, 200, 200));
}

TEST_F(CSelectionAreaTest, DragsMoveAndResizeWithinTheBounds)
{
    CWidgetStatic square;
    square.create(m_parent.get(), CPosition(0, 0, 120, 120), CStringUtf8(), textFont(), picture(120, 120), 0,
                  7);
    CSelectionArea area(&square, &m_sink);
    area.create(m_parent.get(), textFont(), 0, 8);
    QtSelectionArea* w = area.area();
    ASSERT_EQ(plain(area.selectionFrame()), CPosition(0, 0, 124, 124));

    // The bottom-right grip follows the mouse sideways only; the height follows the width.
    drag(w, QPoint(121, 121), QPoint(121, 100));
    EXPECT_EQ(plain(area.selectionFrame()), CPosition(0, 0, 124, 124));
    drag(w, QPoint(121, 121), QPoint(101, 121));
    EXPECT_EQ(plain(area.selectionFrame()), CPosition(0, 0, 104, 104));

    // A move beyond the left edge stops at the bounds.
    drag(w, QPoint(50, 50), QPoint(70, 60));
    EXPECT_EQ(plain(area.selectionFrame()), CPosition(20, 10, 104, 104));
    drag(w, QPoint(50, 50), QPoint(-100, 50));
    EXPECT_EQ(plain(area.selectionFrame()), CPosition(0, 10, 104, 104));

    // A press outside the frame starts nothing.
    const size_t reported = m_sink.changes.size();
    drag(w, QPoint(118, 2), QPoint(60, 60));
    EXPECT_EQ(m_sink.changes.size(), reported);
    EXPECT_EQ(plain(area.selectionFrame()), CPosition(0, 10, 104, 104));
}

TEST_F(CSelectionAreaTest, TextsWrapOnLineFeedsAndTheDashesTurn)
{
    makeTarget(300, 200);
    CSelectionArea area(&m_target, nullptr);
    area.create(m_parent.get(), textFont(), 0, 6);
    area.setText("Drag the frame\nover your face");
    EXPECT_TRUE(area.area()->wordWrap());
    EXPECT_EQ(area.text(), CStringUtf8("Drag the frame\nover your face"));
    area.setText("One line");
    EXPECT_FALSE(area.area()->wordWrap());
    EXPECT_EQ(area.area()->text(), QString("One line"));
    const qreal offset = area.area()->outlinePen().dashOffset();
    QTRY_VERIFY_WITH_TIMEOUT(area.area()->outlinePen().dashOffset() != offset, 2000);
    if (const QByteArray dir = qgetenv("ZAVEZ_GRAB_DIR"); !dir.isEmpty())
        m_widget->grab().save(QString::fromLocal8Bit(dir) + "/zavez_selection_area.png");
}

class CCalendarSink : public ICalendarEvents
{
public:
    void calendarPageChanged(CCalendar*, int year, int month) override
    {
        log.push_back("page " + std::to_string(year) + "-" + std::to_string(month));
    }
    void calendarSelectionChanged(CCalendar*, const CStringUtf8& text) override
    {
        log.push_back("selected " + std::string(text.c_str()));
    }
    void calendarClicked(CCalendar*) override { log.push_back("clicked"); }
    std::vector<std::string> log;
};

class CCalendarTest : public CParentFixture
{
protected:
    CCalendarSink m_sink;
};

TEST_F(CCalendarTest, TextIsTheSelectedDayAtMidnight)
{
    CCalendar calendar(&m_sink, true);
    EXPECT_EQ(calendar.text(), CStringUtf8("1900-01-01 00:00:00"));
    calendar.setSelectedDate("2020-02-29 10:00:00");
    calendar.create(m_parent.get(), CPosition(0, 0, 300, 220), textFont(), 0, 9);
    EXPECT_EQ(calendar.text(), CStringUtf8("2020-02-29 00:00:00"));
    EXPECT_EQ(calendar.monthShown(), 2);

    const CStringUtf8 today = CCalendar::dateText(QDate::currentDate());
    struct SCase
    {
        const char* text;
        const char* expected;
    };
    const SCase cases[] = {{"2024-03-05", "2024-03-05 00:00:00"},
                           {"", nullptr},
                           {"yesterday", nullptr},
                           {"2021-02-30 00:00:00", nullptr},
                           {"1999-12-31T23:59", "1999-12-31 00:00:00"}};
    for (const SCase& c : cases)
    {
        calendar.setSelectedDate(c.text);
        EXPECT_EQ(calendar.text(), c.expected != nullptr ? CStringUtf8(c.expected) : today) << c.text;
    }
    EXPECT_TRUE(m_sink.log.empty());

    // Made again, the calendar keeps its date.
    calendar.setSelectedDate("2011-07-04");
    calendar.create(m_parent.get(), CPosition(0, 0, 300, 220), textFont(), 0, 9);
    EXPECT_EQ(calendar.text(), CStringUtf8("2011-07-04 00:00:00"));
    EXPECT_TRUE(m_sink.log.empty());
}

TEST_F(CCalendarTest, PageTurnsAreSilentUnlessAskedAndUserSelectionsReport)
{
    CCalendar calendar(&m_sink, false);
    calendar.create(m_parent.get(), CPosition(0, 0, 300, 220), textFont(), 0, 9);
    calendar.setSelectedDate("2024-03-05");
    calendar.showNextMonth(false);
    calendar.showYear(2030);
    calendar.showMonth(11);
    EXPECT_TRUE(m_sink.log.empty());
    EXPECT_EQ(calendar.yearShown(), 2030);
    EXPECT_EQ(calendar.monthShown(), 11);
    calendar.showNextMonth(true);
    calendar.showSelectedDate(true);
    EXPECT_EQ(m_sink.log, (std::vector<std::string>{"page 2030-12", "page 2024-3"}));

    m_sink.log.clear();
    calendar.calendar()->setSelectedDate(QDate(2024, 3, 6));
    EXPECT_EQ(m_sink.log, (std::vector<std::string>{"selected 2024-03-06"}));

    m_sink.log.clear();
    auto* table = calendar.calendar()->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    const QModelIndex index = table->model()->index(3, 3);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
    ASSERT_FALSE(m_sink.log.empty());
    EXPECT_EQ(m_sink.log.back(), "clicked");
}

TEST_F(CCalendarTest, NavigationBarHeightAndColour)
{
    CCalendar calendar(&m_sink, false);
    calendar.setNavigationBarColor(0xff3366ccu);
    calendar.create(m_parent.get(), CPosition(0, 0, 300, 220), textFont(), 0, 9);
    QWidget* bar = QtCustomCalendar::navigationBar(calendar.calendar());
    ASSERT_NE(bar, nullptr);
    for (QWidget* child : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(child->isHidden()) << child->objectName().toStdString();
    EXPECT_TRUE(calendar.calendar()->styleSheet().contains(
        "QWidget#qt_calendar_navigationbar { background-color: rgba( 204, 102, 51, 1 ); }"));

    calendar.setNavigationBarHeight(0);
    EXPECT_TRUE(bar->isHidden());
    calendar.setNavigationBarHeight(36);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->minimumHeight(), 36);
    if (const QByteArray dir = qgetenv("ZAVEZ_GRAB_DIR"); !dir.isEmpty())
        calendar.calendar()->grab().save(QString::fromLocal8Bit(dir) + "/zavez_calendar.png");
    calendar.setNavigationBarHeight(-1);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->minimumHeight(), 0);

    calendar.setNavigationBarColor(0);
    EXPECT_FALSE(calendar.calendar()->styleSheet().contains("qt_calendar_navigationbar"));

    CCalendar standard(&m_sink, true);
    standard.create(m_parent.get(), CPosition(0, 230, 300, 220), textFont(), 0, 10);
    QWidget* standardBar = QtCustomCalendar::navigationBar(standard.calendar());
    ASSERT_NE(standardBar, nullptr);
    EXPECT_FALSE(standardBar->findChild<QWidget*>("qt_calendar_nextmonth")->isHidden());
}

TEST(CCalendarStyle, TheFocusMarkIsSoftAndSkipsSelectedDays)
{
    QtCustomCalendarProxyStyle* style = QtCustomCalendarProxyStyle::sharedStyle();
    EXPECT_EQ(style, QtCustomCalendarProxyStyle::sharedStyle());
    for (const bool selected : {false, true})
    {
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionFocusRect option;
        option.rect = QRect(0, 0, 10, 10);
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, nullptr);
        painter.end();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        // A faint grey: 15 of alpha (the colour rounds on the way through the raster).
        const QColor mark = image.pixelColor(5, 5);
        EXPECT_EQ(mark.alpha(), selected ? 0 : 15);
        EXPECT_TRUE(mark.red() == mark.green() && mark.green() == mark.blue());
    }
}

} // namespace
